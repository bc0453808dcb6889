#pragma once

// Helpers shared by the library's windowed and graphic controls; not for their callers.

#include "toolkit/tcanvas.h"
#include "toolkit/tcomponent.h"

namespace dclcontrol_p {

// The outline a control shows while it is being designed.
inline void DrawDesignRectangle(TCanvas* c, const TRect& r)
{
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(r);
}

inline bool Loading(const TComponent* c)
{
    return c->ComponentState() & (TComponent::csLoading | TComponent::csDestroying);
}

} // namespace dclcontrol_p
