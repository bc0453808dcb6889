#include "toolkit/tcanvas.h"

#include "toolkit/shapedtext.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <limits>

TCanvas::TCanvas()
{
    font_.OnChange = [this] { qfont_.reset(); };
}

TCanvas::TCanvas(QImage* image) : TCanvas()
{
    image_ = image;
}

TCanvas::~TCanvas()
{
    Release();
}

void TCanvas::Attach(QPainter* painter)
{
    Release();
    external_ = painter;
    // The clip the painter comes with (a list item, a printed cell) bounds every clip of ours.
    painterClip_.reset();
    if (painter && painter->hasClipping())
        painterClip_ = painter->clipRegion();
}

void TCanvas::Detach()
{
    external_ = nullptr;
    painterClip_.reset();
}

namespace {

// A monochrome target holds black and white only: every colour drawn becomes the nearer one.
void SnapToBlackAndWhite(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qGray(line[x]) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
}

} // namespace

void TCanvas::Release()
{
    if (own_) {
        own_->end();
        own_.reset();
        if (monochrome_ && image_)
            SnapToBlackAndWhite(*image_);
    }
}

QPainter* TCanvas::Painter()
{
    if (external_)
        return external_;
    if (!image_ || image_->isNull())
        return nullptr;
    if (!own_) {
        own_ = std::make_unique<QPainter>(image_);
        ApplyClip(own_.get());
    }
    return own_.get();
}

const QFont& TCanvas::CurrentFont()
{
    if (!qfont_) {
        qfont_ = std::make_unique<QFont>(font_.ToQFont());
        if (modes_.charExtra)
            qfont_->setLetterSpacing(QFont::AbsoluteSpacing, modes_.charExtra);
    }
    return *qfont_;
}

void TCanvas::SetTextCharacterExtra(int pixels)
{
    modes_.charExtra = pixels;
    qfont_.reset();
}

QBrush TCanvas::FillBrush() const
{
    if (!brush_.Bitmap().isNull())
        return QBrush(brush_.Bitmap());
    return QBrush(ToQColor(brush_.Color()));
}

void TCanvas::ApplyClip(QPainter* p)
{
    std::optional<QRegion> clip = modes_.clip;
    if (p == external_ && painterClip_)
        clip = clip ? *clip & *painterClip_ : *painterClip_;
    if (clip)
        p->setClipRegion(*clip);
    else
        p->setClipping(false);
}

void TCanvas::SetClipRect(const TRect& r)
{
    // A rectangle larger than int holds clips where it can show.
    const bool huge = WideWidth(r) > std::numeric_limits<int>::max() || WideHeight(r) > std::numeric_limits<int>::max();
    const TRect c = huge ? VisibleRect(r) : r;
    modes_.clip = QRegion(c.Left, c.Top, int(std::max<std::int64_t>(0, WideWidth(c))),
                          int(std::max<std::int64_t>(0, WideHeight(c))));
    if (QPainter* p = external_ ? external_ : own_.get())
        ApplyClip(p);
}

void TCanvas::SetClipPolygon(const std::vector<TPoint>& points)
{
    QPolygon polygon;
    for (const TPoint& pt : points)
        polygon << QPoint(pt.X, pt.Y);
    modes_.clip = QRegion(polygon, Qt::OddEvenFill);
    if (QPainter* p = external_ ? external_ : own_.get())
        ApplyClip(p);
}

void TCanvas::RemoveClip()
{
    modes_.clip.reset();
    if (QPainter* p = external_ ? external_ : own_.get())
        ApplyClip(p);
}

TRect TCanvas::VisibleRect(const TRect& r)
{
    QPainter* p = Painter();
    if (!p || !p->device() || r.Right <= r.Left || r.Bottom <= r.Top)
        return TRect();
    QRect surface(0, 0, p->device()->width(), p->device()->height());
    const QTransform t = p->combinedTransform();
    if (!t.isIdentity())   // every pixel partly over the device counts
        surface = t.inverted().mapRect(QRectF(surface)).toAlignedRect();
    const TRect v = Rect(std::max(r.Left, surface.left()), std::max(r.Top, surface.top()),
                         ClampToInt(std::min<std::int64_t>(r.Right, std::int64_t(surface.left()) + surface.width())),
                         ClampToInt(std::min<std::int64_t>(r.Bottom, std::int64_t(surface.top()) + surface.height())));
    return v.Right > v.Left && v.Bottom > v.Top ? v : TRect();
}

TRect TCanvas::VisibleSurface()
{
    return VisibleRect(Rect(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

void TCanvas::FillVisible(QPainter* p, const TRect& rect, const QColor& color)
{
    const TRect v = VisibleRect(rect);
    if (v.Right > v.Left)
        p->fillRect(QRect(v.Left, v.Top, v.Width(), v.Height()), color);
}

void TCanvas::FillVisible(QPainter* p, const TRect& rect, const QBrush& brush)
{
    const TRect v = VisibleRect(rect);
    if (v.Right > v.Left)
        p->fillRect(QRect(v.Left, v.Top, v.Width(), v.Height()), brush);
}

void TCanvas::Prepare(QPainter* p)
{
    p->setRenderHint(QPainter::Antialiasing, false);
}

void TCanvas::FillRect(const TRect& r)
{
    QPainter* p = Painter();
    if (!p || brush_.Style() == bsClear)
        return;
    // A plain colour fills without making a brush: drawn controls fill many small rectangles.
    if (brush_.Bitmap().isNull())
        FillVisible(p, r, ToQColor(brush_.Color()));
    else
        FillVisible(p, r, FillBrush());
}

void TCanvas::FrameRect(const TRect& r)
{
    QPainter* p = Painter();
    if (!p || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    const QColor c = ToQColor(brush_.Color());
    FillVisible(p, Rect(r.Left, r.Top, r.Right, r.Top + 1), c);
    FillVisible(p, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), c);
    FillVisible(p, Rect(r.Left, r.Top, r.Left + 1, r.Bottom), c);
    FillVisible(p, Rect(r.Right - 1, r.Top, r.Right, r.Bottom), c);
}

void TCanvas::Rectangle(int l, int t, int r, int b)
{
    QPainter* p = Painter();
    if (!p || r <= l || b <= t)
        return;
    const std::int64_t w = std::int64_t(r) - l, h = std::int64_t(b) - t;
    if (pen_.Style() == psClear) {
        // Without a pen the filled shape is one pixel smaller.
        if (brush_.Style() != bsClear && w > 1 && h > 1)
            FillVisible(p, Rect(l, t, r - 1, b - 1), FillBrush());
        return;
    }
    const int pw = int(std::min<std::int64_t>({pen_.Width(), (w + 1) / 2, (h + 1) / 2}));
    if (brush_.Style() != bsClear && w > 2 * pw && h > 2 * pw)
        FillVisible(p, Rect(l + pw, t + pw, r - pw, b - pw), FillBrush());
    if (pen_.Style() != psSolid && pen_.Width() == 1) {
        // A dashed outline: four lines, each leaving out the corner the next one starts at.
        const TPoint pos = penPos_;
        MoveTo(l, t);
        LineTo(r - 1, t);
        LineTo(r - 1, b - 1);
        LineTo(l, b - 1);
        LineTo(l, t);
        penPos_ = pos;
        return;
    }
    const QColor c = ToQColor(pen_.Color());
    FillVisible(p, Rect(l, t, r, t + pw), c);
    FillVisible(p, Rect(l, b - pw, r, b), c);
    FillVisible(p, Rect(l, t, l + pw, b), c);
    FillVisible(p, Rect(r - pw, t, r, b), c);
}

namespace {

// A dash pattern as one flag a pixel: on, off, on ... for the lengths given.
std::vector<bool> Dashes(std::initializer_list<int> lengths)
{
    std::vector<bool> on;
    bool drawn = true;
    for (const int length : lengths) {
        on.insert(on.end(), std::size_t(length), drawn);
        drawn = !drawn;
    }
    return on;
}

// The pixels of a one-pixel line from `from` up to, not including, `to`: one a step along the
// longer axis, the other coordinate rounded to the nearest pixel (halves away from the start).
// Every value is computed in 64 bits, so a line across the whole range of int neither
// overflows nor needs walking from its start.
class LineSteps {
public:
    LineSteps(TPoint from, TPoint to)
        : from_{from.X, from.Y}, step_{to.X < from.X ? -1 : 1, to.Y < from.Y ? -1 : 1},
          run_{std::abs(std::int64_t(to.X) - from.X), std::abs(std::int64_t(to.Y) - from.Y)},
          major_(run_[0] >= run_[1] ? 0 : 1)
    {
    }

    // The pixel at step i (0 <= i < the number of steps).
    std::array<std::int64_t, 2> At(std::int64_t i) const
    {
        std::array<std::int64_t, 2> offset;
        offset[major_] = i;
        offset[1 - major_] = Minor(i);
        return {from_[0] + step_[0] * offset[0], from_[1] + step_[1] * offset[1]};
    }

    // The steps [first, last) whose coordinate along the longer axis lies inside the rectangle.
    std::pair<std::int64_t, std::int64_t> StepsWithin(const TRect& r) const
    {
        const std::int64_t lo = major_ == 0 ? r.Left : r.Top, hi = major_ == 0 ? r.Right : r.Bottom;
        const std::int64_t start = from_[major_];
        std::int64_t first = step_[major_] > 0 ? lo - start : start - hi + 1;
        std::int64_t last = step_[major_] > 0 ? hi - start : start - lo + 1;
        first = std::max<std::int64_t>(first, 0);
        last = std::min(last, run_[major_]);
        return {first, std::max(first, last)};
    }

private:
    // round(i * minor run / major run), a half rounding up; the product stays below 2^64.
    std::int64_t Minor(std::int64_t i) const
    {
        const std::uint64_t major = std::uint64_t(run_[major_]), minor = std::uint64_t(run_[1 - major_]);
        const std::uint64_t product = std::uint64_t(i) * minor;
        const std::uint64_t whole = product / major, rest = product % major;
        return std::int64_t(whole + (2 * rest >= major ? 1 : 0));
    }

    std::array<std::int64_t, 2> from_;
    std::array<int, 2> step_;
    std::array<std::int64_t, 2> run_;
    int major_;
};

} // namespace

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    penPos_ = {x, y};
    QPainter* p = Painter();
    if (!p || pen_.Style() == psClear || (from.X == x && from.Y == y))
        return;
    if (pen_.Width() > 1) {
        QPen pen(ToQColor(pen_.Color()), pen_.Width(), Qt::SolidLine, Qt::FlatCap);
        p->setPen(pen);
        p->drawLine(from.X, from.Y, x, y);
        return;
    }
    // One-pixel lines leave out their end point, so joined lines do not overlap.
    if (pen_.Style() == psSolid && (from.X == x || from.Y == y) && p->transform().type() <= QTransform::TxTranslate) {
        // A straight solid line is a one-pixel strip: filled at once rather than point by point.
        // The strip runs from the start up to the end point, which it leaves out.
        auto span = [](int start, int end) {
            return end < start ? std::pair(end + 1, ClampToInt(std::int64_t(start) + 1)) : std::pair(start, end);
        };
        const auto [left, right] = from.Y == y ? span(from.X, x) : std::pair(x, ClampToInt(std::int64_t(x) + 1));
        const auto [top, bottom] = from.Y == y ? std::pair(y, ClampToInt(std::int64_t(y) + 1)) : span(from.Y, y);
        Prepare(p);
        FillVisible(p, Rect(left, top, right, bottom), ToQColor(pen_.Color()));
        return;
    }
    // Only the steps whose pixels lie over the surface are visited, each placed exactly where
    // walking the whole line would put it, and the dash pattern keeps its phase from the start.
    static const std::vector<bool> dashes[] = {{}, Dashes({18, 6}), Dashes({3, 3}), Dashes({9, 6, 3, 6}),
                                               Dashes({9, 3, 3, 3, 3, 3})};
    const std::vector<bool>& on = dashes[pen_.Style() <= psDashDotDot ? pen_.Style() : 0];
    const TRect surface = VisibleSurface();
    const LineSteps line(from, {x, y});
    const auto [first, last] = line.StepsWithin(surface);
    QPolygon points;
    for (std::int64_t i = first; i < last; ++i) {
        if (!on.empty() && !on[std::size_t(i % std::int64_t(on.size()))])
            continue;
        const auto [px, py] = line.At(i);
        if (px >= surface.Left && px < surface.Right && py >= surface.Top && py < surface.Bottom)
            points << QPoint(int(px), int(py));
    }
    p->setPen(QPen(ToQColor(pen_.Color()), 0));
    Prepare(p);
    p->drawPoints(points);
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    QPainter* p = Painter();
    const TRect v = VisibleRect(r);
    if (!p || v.Right <= v.Left)
        return;
    // Every other pixel of the edges, counted from the rectangle's corner; only the dots over
    // the surface are made, so the cost follows what shows, not the rectangle's size.
    auto each = [](std::int64_t start, std::int64_t end, std::int64_t lo, std::int64_t hi, auto dot) {
        const std::int64_t from = std::max(start, lo), to = std::min(end, hi);
        for (std::int64_t i = start + (from - start + 1) / 2 * 2; i < to; i += 2)
            dot(int(i));
    };
    auto shows = [&](int x, int y) { return x >= v.Left && x < v.Right && y >= v.Top && y < v.Bottom; };
    QPolygon dots;
    const int rows[] = {r.Top, r.Bottom - 1}, columns[] = {r.Left, r.Right - 1};
    for (int i = 0; i < 2; ++i) {
        const int row = rows[i];
        if ((i == 1 && row == r.Top) || !shows(v.Left, row))
            continue;
        each(r.Left, r.Right, v.Left, v.Right, [&](int x) { dots << QPoint(x, row); });
    }
    for (int i = 0; i < 2; ++i) {
        const int column = columns[i];
        if ((i == 1 && column == r.Left) || !shows(column, v.Top))
            continue;
        each(std::int64_t(r.Top) + 2, std::int64_t(r.Bottom) - 1, v.Top, v.Bottom, [&](int y) { dots << QPoint(column, y); });
    }
    p->save();
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->setPen(QPen(Qt::white, 0));
    p->drawPoints(dots);
    p->restore();
}

void TCanvas::DrawEdge(TRect& rect, unsigned edge, unsigned flags)
{
    QPainter* p = Painter();
    const bool soft = flags & BF_SOFT, mono = flags & BF_MONO, flat = mono || (flags & BF_FLAT);
    // Top-left and bottom-right tones by border (outer, inner), then raised or sunken, then
    // plain or soft; flat borders by border, then plain or mono.
    struct Tones { TColor topLeft, bottomRight; };
    static const Tones shaded[2][2][2] = {
        {{{cl3DLight, cl3DDkShadow}, {clBtnHighlight, cl3DDkShadow}},
         {{clBtnShadow, clBtnHighlight}, {cl3DDkShadow, clBtnHighlight}}},
        {{{clBtnHighlight, clBtnShadow}, {cl3DLight, clBtnShadow}},
         {{cl3DDkShadow, cl3DLight}, {clBtnShadow, cl3DLight}}},
    };
    static const Tones flatTones[2][2] = {{{clBtnShadow, clBtnShadow}, {clWindowFrame, clWindowFrame}},
                                          {{clBtnFace, clBtnFace}, {clWindow, clWindow}}};
    static const unsigned raisedBits[2] = {BDR_RAISEDOUTER, BDR_RAISEDINNER};
    static const unsigned sunkenBits[2] = {BDR_SUNKENOUTER, BDR_SUNKENINNER};
    // Outer border first, then the inner one a pixel further in; an inner border alone takes the
    // outermost pixels. The right and bottom lines cover the corners they share.
    TRect r = rect;
    for (int pass = 0; pass < 2; ++pass) {
        if (!(edge & (raisedBits[pass] | sunkenBits[pass])))
            continue;
        const bool sunken = edge & sunkenBits[pass];
        const Tones tones = flat ? flatTones[pass][mono] : shaded[pass][sunken][soft];
        if (p && r.Right > r.Left && r.Bottom > r.Top) {
            const QColor tl = ToQColor(tones.topLeft), br = ToQColor(tones.bottomRight);
            if (flags & BF_TOP)
                FillVisible(p, Rect(r.Left, r.Top, r.Right, r.Top + 1), tl);
            if (flags & BF_LEFT)
                FillVisible(p, Rect(r.Left, r.Top, r.Left + 1, r.Bottom), tl);
            if (flags & BF_BOTTOM)
                FillVisible(p, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), br);
            if (flags & BF_RIGHT)
                FillVisible(p, Rect(r.Right - 1, r.Top, r.Right, r.Bottom), br);
        }
        // Held at the limits of int: an edge there stays where it is.
        if (flags & BF_LEFT) r.Left = ClampToInt(std::int64_t(r.Left) + 1);
        if (flags & BF_TOP) r.Top = ClampToInt(std::int64_t(r.Top) + 1);
        if (flags & BF_RIGHT) r.Right = ClampToInt(std::int64_t(r.Right) - 1);
        if (flags & BF_BOTTOM) r.Bottom = ClampToInt(std::int64_t(r.Bottom) - 1);
    }
    if ((flags & BF_MIDDLE) && p)
        FillVisible(p, r, ToQColor(mono ? clWindow : clBtnFace));
    if (flags & BF_ADJUST)
        rect = r;
}

namespace {

// The part of a text that can show between x and the right edge: every character that shows
// takes at least one pixel, so a cell of megabytes costs only what fits in its width. A few
// characters more leave room for marks that take none.
QString VisiblePart(QStringView text, int x, int right)
{
    const qsizetype room = qsizetype(std::max<std::int64_t>(0, std::int64_t(right) - x)) + 64;
    if (text.size() <= room)
        return text.toString();
    qsizetype keep = room;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep).toString();
}

// A painter given a font resolves it afresh, and its next text looks the font's faces up again;
// a painter that holds an equal font keeps it, so cells drawn one after another share the lookup.
void UseFont(QPainter* p, const QFont& font)
{
    if (!(p->font() == font))
        p->setFont(font);
}

} // namespace

void TCanvas::TextOut(int x, int y, QStringView whole)
{
    QPainter* p = Painter();
    if (!p)
        return;
    // A turned text may reach back into the device from anywhere.
    const QString text = modes_.textAngle ? whole.toString() : VisiblePart(whole, x, p->device()->width());
    const QFont& font = CurrentFont();
    const QFontMetrics fm(font, p->device());
    const int width = fm.horizontalAdvance(text);
    p->save();
    p->translate(x, y);
    if (modes_.textAngle)
        p->rotate(-modes_.textAngle / 10.0);
    if (brush_.Style() != bsClear)
        p->fillRect(QRect(0, 0, width, fm.height()), ToQColor(brush_.Color()));
    UseFont(p, font);
    p->setPen(ToQColor(font_.Color()));
    p->drawText(QPoint(0, fm.ascent()), text);
    p->restore();
    penPos_ = {ClampToInt(std::int64_t(x) + width), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, QStringView whole)
{
    QPainter* p = Painter();
    const TRect v = VisibleRect(r);
    if (!p || v.Right <= v.Left)
        return;
    const QRect clip(v.Left, v.Top, v.Width(), v.Height());
    if (brush_.Style() != bsClear)
        p->fillRect(clip, ToQColor(brush_.Color()));
    if (whole.isEmpty() || x >= r.Right)
        return;
    const QString text = VisiblePart(whole, x, r.Right);
    const QFont& font = CurrentFont();
    const QFontMetrics fm(font, p->device());
    const bool hadClip = p->hasClipping();
    const QRegion oldClip = hadClip ? p->clipRegion() : QRegion();
    p->setClipRect(clip, hadClip ? Qt::IntersectClip : Qt::ReplaceClip);
    p->setPen(ToQColor(font_.Color()));
    const QPoint baseline(x, y + fm.ascent());
    if (const auto shaped = ShapeText(text, font, p->device(), p->layoutDirection())) {
        DrawShapedText(*p, baseline, *shaped);
    } else {
        UseFont(p, font);
        p->drawText(baseline, text);
    }
    if (hadClip)
        p->setClipRegion(oldClip);
    else
        p->setClipping(false);
}

int TCanvas::TextWidth(const QString& text)
{
    QPainter* p = Painter();
    const QFontMetrics fm = p ? QFontMetrics(CurrentFont(), p->device()) : QFontMetrics(CurrentFont());
    return fm.horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text)
{
    Q_UNUSED(text);
    QPainter* p = Painter();
    const QFontMetrics fm = p ? QFontMetrics(CurrentFont(), p->device()) : QFontMetrics(CurrentFont());
    return fm.height();
}

TColor TCanvas::Pixels(int x, int y)
{
    if (external_ || !image_ || !image_->valid(x, y))
        return CLR_INVALID;
    Release();
    return FromQColor(QColor::fromRgb(image_->pixel(x, y)));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (external_ || !image_ || !image_->valid(x, y))
        return;
    Release();
    const QRgb c = ToQColor(color).rgb();
    image_->setPixel(x, y, !monochrome_ ? c : qGray(c) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
}

// ---------------------------------------------------------------- TBitmap

namespace {
QImage::Format QtFormat(TPixelFormat f)
{
    return f == pf32bitPremultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}
} // namespace

TBitmap::TBitmap(int width, int height, TPixelFormat format)
    : canvas_(std::make_unique<TCanvas>(&image_)), format_(format)
{
    canvas_->monochrome_ = format == pf1bit;
    SetSize(width, height);
}

void TBitmap::SetSize(int width, int height)
{
    canvas_->Release();
    if (width <= 0 || height <= 0 || std::int64_t(width) * height > kMaxBitmapPixels) {
        image_ = QImage();
        return;
    }
    image_ = QImage(width, height, QtFormat(format_));
    image_.fill(format_ == pf32bitPremultiplied ? QColor(Qt::transparent) : QColor(Qt::white));
}

void TBitmap::SetFormatOnly(TPixelFormat format)
{
    canvas_->Release();
    format_ = format;
    canvas_->monochrome_ = format == pf1bit;
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == format_)
        return;
    SetFormatOnly(format);
    if (!image_.isNull())
        SetImage(image_);
}

int TBitmap::BitsPerPixel() const
{
    switch (format_) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf32bitPremultiplied: return 32;
    default: return 24;
    }
}

TColor TBitmap::TransparentColor()
{
    if (transparentColor_ != clDefault || Empty())
        return transparentColor_;
    return FromQColor(QColor::fromRgb(Image().pixel(0, Height() - 1)));
}

void TBitmap::SetImage(const QImage& image)
{
    canvas_->Release();
    image_ = image.isNull() ? QImage() : image.convertToFormat(QtFormat(format_));
    if (format_ == pf1bit)
        SnapToBlackAndWhite(image_);
}

quint32* TBitmap::ScanLine(int y)
{
    canvas_->Release();
    if (y < 0 || y >= image_.height())
        return nullptr;
    return reinterpret_cast<quint32*>(image_.scanLine(y));
}

const QImage& TBitmap::Image()
{
    canvas_->Release();
    return image_;
}
