/*
 * Change reaches OnChange only while no update bracket is open; EndObjectUpdate closes the bracket
 * and notifies once if asked. The base Assign accepts no source.
 */
#include "dcl/dclobject.h"

#include "toolkit/sysutils.h"

void TDclObject::Change()
{
    if (!updating_ && OnChange)
        OnChange(this);
}

void TDclObject::ChildChanged(TDclObject*)
{
    Change();
}

void TDclObject::EndObjectUpdate(bool Notify)
{
    updating_ = false;
    if (Notify)
        Change();
}

void TDclObject::Assign(const TDclObject* Source)
{
    AssignError(Source);
}

void TDclObject::AssignError(const TDclObject* Source) const
{
    // A null source is named nil in the message.
    const QString from = Source ? Source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(from, ClassName()));
}
