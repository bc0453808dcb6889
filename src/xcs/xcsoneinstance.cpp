#include "xcs/xcsoneinstance.h"

#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/tapplication.h"
#include "xcs/xcsstrings.h"
#include "xcs/xcswindows.h"

#include <QCoreApplication>
#include <QFileInfo>

TxcsOneInstance::TxcsOneInstance(TComponent* owner) : TxcsComponent(owner)
{
}

TxcsOneInstance::~TxcsOneInstance() = default;

QString TxcsOneInstance::BaseName() const
{
    const QString program = ExeNameAsIdentifier ? QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper()
                                                : (Application ? Application->Title() : QString());
    return xcsReplaceChar(QStringLiteral(".OneInstance.") + Identifier + program, u'\\', u'/');
}

void TxcsOneInstance::Loaded()
{
    TxcsComponent::Loaded();
    if (!Designing())
        Check();
}

bool TxcsOneInstance::Check()
{
    if (held_)
        return false;
    platform::Instances& instances = platform::instances();
    const QString base = BaseName();
    const QString title = Application ? Application->Title() : QString();
    QString error;
    // The first lock lets two copies that start together decide one after the other.
    const auto deciding = instances.acquire(base + QLatin1String("CriticalSection"), true, &error);
    if (deciding)
        held_ = instances.acquire(base + QLatin1String("Default"), false, &error);
    if (!error.isEmpty()) {
        // Not knowing is no proof that no other copy runs: the operator is told, and this copy
        // goes on, since refusing to start over a lock would keep the log closed.
        held_.reset();
        dialogs::MessageBox(QStringLiteral("Не удалось проверить, не запущена ли уже программа «%1». %2").arg(title, error), title,
                            MB_OK | MB_ICONWARNING);
        return false;
    }
    alreadyRunning_ = !held_;
    if (!alreadyRunning_)
        return false;

    if (Application)
        Application->SetShowMainForm(false);
    if (ShowMessage) {
        if (OnShowMessage) {
            Fire(OnShowMessage, this);
        } else {
            const QString text = Message.isEmpty() ? QStringLiteral("Application \"%1\" is already running.").arg(title) : Message;
            dialogs::MessageBox(text, title, MB_OK | MB_ICONWARNING);
        }
    }
    if (ActivatePrevInstance)
        xcsActivatePrevInstance();
    if (Application)
        Application->Terminate();
    return true;
}
