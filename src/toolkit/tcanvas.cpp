#include "toolkit/tcanvas.h"

#include "toolkit/shapedtext.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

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
    modes_.clip = QRegion(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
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

void TCanvas::Prepare(QPainter* p)
{
    p->setRenderHint(QPainter::Antialiasing, false);
}

void TCanvas::FillRect(const TRect& r)
{
    QPainter* p = Painter();
    if (!p || brush_.Style() == bsClear || r.Width() <= 0 || r.Height() <= 0)
        return;
    const QRect rect(r.Left, r.Top, r.Width(), r.Height());
    // A plain colour fills without making a brush: drawn controls fill many small rectangles.
    if (brush_.Bitmap().isNull())
        p->fillRect(rect, ToQColor(brush_.Color()));
    else
        p->fillRect(rect, FillBrush());
}

void TCanvas::FrameRect(const TRect& r)
{
    QPainter* p = Painter();
    if (!p || r.Width() <= 0 || r.Height() <= 0)
        return;
    const QColor c = ToQColor(brush_.Color());
    p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::Rectangle(int l, int t, int r, int b)
{
    QPainter* p = Painter();
    if (!p || r <= l || b <= t)
        return;
    const int w = r - l, h = b - t;
    if (pen_.Style() == psClear) {
        // Without a pen the filled shape is one pixel smaller.
        if (brush_.Style() != bsClear && w > 1 && h > 1)
            p->fillRect(QRect(l, t, w - 1, h - 1), FillBrush());
        return;
    }
    const int pw = std::min({pen_.Width(), (w + 1) / 2, (h + 1) / 2});
    if (brush_.Style() != bsClear && w > 2 * pw && h > 2 * pw)
        p->fillRect(QRect(l + pw, t + pw, w - 2 * pw, h - 2 * pw), FillBrush());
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
    p->fillRect(QRect(l, t, w, pw), c);
    p->fillRect(QRect(l, b - pw, w, pw), c);
    p->fillRect(QRect(l, t, pw, h), c);
    p->fillRect(QRect(r - pw, t, pw, h), c);
}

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
        const QRect strip = from.Y == y ? QRect(QPoint(std::min(from.X, x < from.X ? x + 1 : x - 1), y), QSize(std::abs(x - from.X), 1))
                                        : QRect(QPoint(x, std::min(from.Y, y < from.Y ? y + 1 : y - 1)), QSize(1, std::abs(y - from.Y)));
        Prepare(p);
        p->fillRect(strip, ToQColor(pen_.Color()));
        return;
    }
    static const std::vector<int> dashes[] = {{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
    const std::vector<int>& pattern = dashes[pen_.Style() <= psDashDotDot ? pen_.Style() : 0];
    std::size_t segment = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    QPolygon points;
    int x0 = from.X, y0 = from.Y;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        if (pattern.empty() || segment % 2 == 0)
            points << QPoint(x0, y0);
        if (!pattern.empty() && --left == 0) {
            segment = (segment + 1) % pattern.size();
            left = pattern[segment];
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    p->setPen(QPen(ToQColor(pen_.Color()), 0));
    Prepare(p);
    p->drawPoints(points);
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    QPainter* p = Painter();
    if (!p || r.Width() <= 0 || r.Height() <= 0)
        return;
    p->save();
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPolygon dots;
    for (int x = r.Left; x < r.Right; x += 2) {
        dots << QPoint(x, r.Top);
        if (r.Bottom - 1 != r.Top)
            dots << QPoint(x, r.Bottom - 1);
    }
    for (int y = r.Top + 2; y < r.Bottom - 1; y += 2) {
        dots << QPoint(r.Left, y);
        if (r.Right - 1 != r.Left)
            dots << QPoint(r.Right - 1, y);
    }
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
        if (p && r.Width() > 0 && r.Height() > 0) {
            const QColor tl = ToQColor(tones.topLeft), br = ToQColor(tones.bottomRight);
            if (flags & BF_TOP)
                p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), tl);
            if (flags & BF_LEFT)
                p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), tl);
            if (flags & BF_BOTTOM)
                p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), br);
            if (flags & BF_RIGHT)
                p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), br);
        }
        if (flags & BF_LEFT) ++r.Left;
        if (flags & BF_TOP) ++r.Top;
        if (flags & BF_RIGHT) --r.Right;
        if (flags & BF_BOTTOM) --r.Bottom;
    }
    if ((flags & BF_MIDDLE) && p && r.Width() > 0 && r.Height() > 0)
        p->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(mono ? clWindow : clBtnFace));
    if (flags & BF_ADJUST)
        rect = r;
}

namespace {

// The part of a text that can show between x and the right edge: every character that shows
// takes at least one pixel, so a cell of megabytes costs only what fits in its width. A few
// characters more leave room for marks that take none.
QString VisiblePart(QStringView text, int x, int right)
{
    const qsizetype room = qsizetype(std::max(0, right - x)) + 64;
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
    penPos_ = {x + width, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, QStringView whole)
{
    QPainter* p = Painter();
    if (!p || r.Width() <= 0 || r.Height() <= 0)
        return;
    const QRect clip(r.Left, r.Top, r.Width(), r.Height());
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
    if (width <= 0 || height <= 0) {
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
