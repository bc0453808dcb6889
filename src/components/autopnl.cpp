#include "components/autopnl.h"

#include "toolkit/stdctrls.h"
#include "toolkit/sysutils.h"

#include <QFontMetrics>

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

// Self-sizing labels side by side keep a space's width between them: scaled down, their places
// draw closer while their widths stay those of their texts. One that comes too near the label
// before it moves right, and those that then pass the panel's right edge move back left.
void KeepLabelsApart(std::vector<TLabel*> labels, int panelWidth)
{
    std::sort(labels.begin(), labels.end(), [](const TLabel* a, const TLabel* b) { return a->Top() < b->Top(); });
    for (auto rowBegin = labels.begin(); rowBegin != labels.end();) {
        // A row: the labels that start above the bottom of its first one.
        const int rowBottom = (*rowBegin)->Top() + (*rowBegin)->Height();
        const auto rowEnd = std::find_if(rowBegin, labels.end(), [&](const TLabel* l) { return l->Top() >= rowBottom; });
        std::vector<TLabel*> row(rowBegin, rowEnd);
        rowBegin = rowEnd;
        std::sort(row.begin(), row.end(), [](const TLabel* a, const TLabel* b) { return a->Left() < b->Left(); });
        std::vector<int> left;
        for (const TLabel* l : row)
            left.push_back(l->Left());
        auto gap = [&](size_t i) { return QFontMetrics(row[i]->Widget()->font()).horizontalAdvance(QLatin1Char(' ')); };
        for (size_t i = 1; i < row.size(); ++i)
            left[i] = std::max(left[i], left[i - 1] + row[i - 1]->Width() + gap(i - 1));
        int limit = panelWidth;
        for (size_t i = row.size(); i-- > 0;) {
            left[i] = std::max(0, std::min(left[i], limit - row[i]->Width()));
            if (i > 0)
                limit = left[i] - gap(i - 1);   // the space of the label before, as going right
        }
        for (size_t i = 0; i < row.size(); ++i)
            if (left[i] != row[i]->Left())
                row[i]->SetLeft(left[i]);
    }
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
    std::vector<TLabel*> selfSizing;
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
            if (r.control->Visible())
                selfSizing.push_back(static_cast<TLabel*>(r.control));
        }
        r.control->SetBounds(left, top, width, height);
    }
    if (horizontal)
        KeepLabelsApart(std::move(selfSizing), w);
}
