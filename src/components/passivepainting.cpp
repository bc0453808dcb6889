/*
 * Painting setters report each change to the owning paint style; SetColor wraps its index with & 3
 * into the four colour slots.
 */
#include "components/passivepainting.h"

#include "components/passivepaintstyle.h"
#include "components/stylesetter_p.h"

void TstPassivePainting::Changed()
{
    if (owner_)
        owner_->NotifyOwner();
}

void TstPassivePainting::SetBevel(TBevelCut v) { ST_SET(bevel_, v); }
void TstPassivePainting::SetTransparency(int v) { ST_SET(transparency_, v); }
void TstPassivePainting::SetColor(int index, TColor color) { ST_SET(colors_[index & 3], color); }
