/*
 * Setters for a shadow's settings: each stores a changed value through ST_SET and then reports the
 * change to the owning paint style.
 */
#include "components/passiveshadow.h"

#include "components/passivepaintstyle.h"
#include "components/stylesetter_p.h"

#include <algorithm>

// Without an owning paint style a change is only stored.
void TstPassiveShadow::Changed()
{
    if (owner_)
        owner_->NotifyOwner();
}

// Clamped before the comparison, so 150 on a transparency already at 100 counts as no change and
// reports nothing.
void TstPassiveShadow::SetTransparency(int v) { ST_SET(transparency_, std::clamp(v, 0, 100)); }
void TstPassiveShadow::SetEnabled(bool v) { ST_SET(enabled_, v); }
void TstPassiveShadow::SetColor(TColor v) { ST_SET(color_, v); }
void TstPassiveShadow::SetOffset(int v) { ST_SET(offset_, v); }
void TstPassiveShadow::SetBlur(int v) { ST_SET(blur_, v); }
