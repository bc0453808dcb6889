#pragma once

#include "toolkit/tcomponent.h"

#include <QString>

// The library's About text, published by its components and controls and never stored.
inline QString xcsAboutText()
{
    return QStringLiteral("XCS component library");
}

// The base of the library's components: a read-only About text that is not stored.
class TxcsComponent : public TComponent {
public:
    using TComponent::TComponent;
    QString About() const { return xcsAboutText(); }
    // This program has no form designer; a host that edits components marks them so.
    void SetDesigning(bool designing)
    {
        SetState(designing ? ComponentState() | csDesigning : ComponentState() & ~csDesigning);
    }

protected:
    bool Designing() const { return ComponentState() & csDesigning; }
    bool Loading() const { return ComponentState() & csLoading; }
};
