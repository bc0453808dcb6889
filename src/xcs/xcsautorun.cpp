/*
 * Keeps the log-in start entry for fileName_ in step with autoRun_. SetAutoRun applies at once
 * unless designing or loading. After loading, Loaded applies only a true value, so a stored false
 * removes nothing.
 */
#include "xcs/xcsautorun.h"

#include <QCoreApplication>

TxcsAutoRun::TxcsAutoRun(TComponent* owner) : TxcsComponent(owner)
{
    if (!Designing())
        fileName_ = QCoreApplication::applicationFilePath();
}

void TxcsAutoRun::SetAutoRun(bool autoRun)
{
    autoRun_ = autoRun;
    if (!Designing() && !Loading())
        Apply();
}

void TxcsAutoRun::Loaded()
{
    TxcsComponent::Loaded();
    if (autoRun_ && !Designing())
        Apply();
}

void TxcsAutoRun::Apply()
{
    if (autoRun_)
        xcsRegisterAutoRun(kind_, fileName_);
    else
        xcsUnregisterAutoRun(kind_, fileName_);
}
