/*
 * Builds the paint style around its sub-settings and forwards change reports to an owner that is a
 * TstStyleListener.
 */
#include "components/passivepaintstyle.h"

TstPassivePaintStyle::TstPassivePaintStyle(TComponent* owner)
    : owner_(owner), background_(this), shadow_(this), painting_(this)
{
}

void TstPassivePaintStyle::NotifyOwner()
{
    if (auto* listener = dynamic_cast<TstStyleListener*>(owner_))
        listener->MarkCustom();
}
