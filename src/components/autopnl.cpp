#include "components/autopnl.h"

#include "toolkit/stdctrls.h"
#include "toolkit/sysutils.h"

#include <algorithm>

void TAutoPanel::Loaded()
{
    TPanel::Loaded();
    if ((ComponentState() & csDesigning) || w0_ != -1 || h0_ != -1)
        return;
    for (TControl* c : Controls())
        children_.push_back({c, c->Left(), c->Top(), c->Width(), c->Height()});
    w0_ = Width();
    h0_ = Height();
}

namespace {

// The position and size along one axis from the recorded ones, scaled by now / recorded.
void Scale(int recordedPos, int recordedSize, int now, int recorded, bool scaleSize, int& pos, int& size)
{
    if (scaleSize) {
        pos = MulDiv(recordedPos, now, recorded);
        size = MulDiv(recordedSize, now, recorded);
        return;
    }
    // The child keeps its size and its centre moves with the scale.
    pos = int(Round(double(recordedPos * now) / recorded + (double(recordedSize) * now / recorded - recordedSize) / 2));
    size = recordedSize;
}

// A label that sizes itself to its text keeps that size: its font may have changed since the
// panel recorded it, and a scaled width would cut its caption off.
bool SizesItself(const TControl* c)
{
    const auto* label = dynamic_cast<const TLabel*>(c);
    return label && label->AutoSize();
}

} // namespace

void TAutoPanel::Resize()
{
    TPanel::Resize();
    if ((ComponentState() & csDesigning) || !(posLeft_ || posTop_ || width_ || height_))
        return;
    // An axis recorded at 0 or less (or not recorded) has nothing to scale from.
    const bool horizontal = posLeft_ && w0_ > 0;
    const bool vertical = posTop_ && h0_ > 0;
    if (!horizontal && !vertical)
        return;
    const int w = Width(), h = Height();
    for (const Recorded& r : children_) {
        // Children are matched by identity; one that left the panel is skipped.
        const auto& now = Controls();
        if (std::find(now.begin(), now.end(), r.control) == now.end())
            continue;
        int left = r.control->Left(), top = r.control->Top();
        int width = r.control->Width(), height = r.control->Height();
        if (horizontal)
            Scale(r.left, r.width, w, w0_, width_, left, width);
        if (vertical)
            Scale(r.top, r.height, h, h0_, height_, top, height);
        if (SizesItself(r.control)) {
            width = r.control->Width();
            height = r.control->Height();
        }
        r.control->SetBounds(left, top, width, height);
    }
}
