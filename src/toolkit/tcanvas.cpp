#include "toolkit/tcanvas.h"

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
}

void TCanvas::Detach()
{
    external_ = nullptr;
}

void TCanvas::Release()
{
    if (own_) {
        own_->end();
        own_.reset();
    }
}

QPainter* TCanvas::Painter()
{
    if (external_)
        return external_;
    if (!image_ || image_->isNull())
        return nullptr;
    if (!own_)
        own_ = std::make_unique<QPainter>(image_);
    return own_.get();
}

const QFont& TCanvas::CurrentFont()
{
    if (!qfont_)
        qfont_ = std::make_unique<QFont>(font_.ToQFont());
    return *qfont_;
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
    p->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(brush_.Color()));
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
            p->fillRect(QRect(l, t, w - 1, h - 1), ToQColor(brush_.Color()));
        return;
    }
    const int pw = std::min({pen_.Width(), (w + 1) / 2, (h + 1) / 2});
    if (brush_.Style() != bsClear && w > 2 * pw && h > 2 * pw)
        p->fillRect(QRect(l + pw, t + pw, w - 2 * pw, h - 2 * pw), ToQColor(brush_.Color()));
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
    QPolygon points;
    int x0 = from.X, y0 = from.Y;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        points << QPoint(x0, y0);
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

void TCanvas::DrawEdge(const TRect& rect, unsigned edge, unsigned sides)
{
    QPainter* p = Painter();
    if (!p)
        return;
    struct Layer { unsigned bits; TColor topLeft, bottomRight; };
    // Outer border first, then the inner one a pixel further in; an inner border alone
    // takes the outermost pixels.
    const Layer layers[] = {
        {BDR_RAISEDOUTER, cl3DLight, cl3DDkShadow},
        {BDR_SUNKENOUTER, clBtnShadow, clBtnHighlight},
        {BDR_RAISEDINNER, clBtnHighlight, clBtnShadow},
        {BDR_SUNKENINNER, cl3DDkShadow, cl3DLight},
    };
    TRect r = rect;
    for (int pass = 0; pass < 2; ++pass) {
        const Layer* layer = nullptr;
        for (int i = pass * 2; i < pass * 2 + 2; ++i)
            if (edge & layers[i].bits)
                layer = &layers[i];
        if (!layer || r.Width() <= 0 || r.Height() <= 0)
            continue;
        const QColor tl = ToQColor(layer->topLeft), br = ToQColor(layer->bottomRight);
        if (sides & BF_TOP)
            p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), tl);
        if (sides & BF_LEFT)
            p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), tl);
        if (sides & BF_BOTTOM)
            p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), br);
        if (sides & BF_RIGHT)
            p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), br);
        if (sides & BF_LEFT) ++r.Left;
        if (sides & BF_TOP) ++r.Top;
        if (sides & BF_RIGHT) --r.Right;
        if (sides & BF_BOTTOM) --r.Bottom;
    }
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

} // namespace

void TCanvas::TextOut(int x, int y, QStringView whole)
{
    QPainter* p = Painter();
    if (!p)
        return;
    const QString text = VisiblePart(whole, x, p->device()->width());
    const QFont& font = CurrentFont();
    const QFontMetrics fm(font, p->device());
    const int width = fm.horizontalAdvance(text);
    if (brush_.Style() != bsClear)
        p->fillRect(QRect(x, y, width, fm.height()), ToQColor(brush_.Color()));
    p->setFont(font);
    p->setPen(ToQColor(font_.Color()));
    p->drawText(QPoint(x, y + fm.ascent()), text);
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
    p->setFont(font);
    p->setPen(ToQColor(font_.Color()));
    p->drawText(QPoint(x, y + fm.ascent()), text);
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
    image_->setPixel(x, y, ToQColor(color).rgb());
}

// ---------------------------------------------------------------- TBitmap

namespace {
QImage::Format QtFormat(TPixelFormat f)
{
    return f == pf24bit ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}
} // namespace

TBitmap::TBitmap(int width, int height, TPixelFormat format)
    : canvas_(std::make_unique<TCanvas>(&image_)), format_(format)
{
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
    image_.fill(format_ == pf24bit ? QColor(Qt::white) : QColor(Qt::transparent));
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == format_)
        return;
    canvas_->Release();
    format_ = format;
    if (!image_.isNull())
        image_ = image_.convertToFormat(QtFormat(format_));
}

void TBitmap::SetImage(const QImage& image)
{
    canvas_->Release();
    image_ = image.isNull() ? QImage() : image.convertToFormat(QtFormat(format_));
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
