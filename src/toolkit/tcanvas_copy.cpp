/*
 * Copies raster images onto the canvas. CopyRect crops or stretches part of a bitmap and converts
 * it between colour and monochrome to suit the canvas. It then passes the result to DrawRop, which
 * combines it with the destination according to the canvas's copy mode. Draw uses a premultiplied
 * bitmap's own alpha, a plain CopyRect for an opaque bitmap, or a key colour made fully
 * transparent. Pixels are compared with alpha forced opaque, so stored alpha never affects a
 * colour match.
 */
#include "toolkit/tcanvas.h"

#include <QPainter>

namespace {

const QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);

QRgb Rgb(TColor color)
{
    return ToQColor(color).rgb() | 0xFF000000;
}

// Every pixel through f, as an opaque picture.
template <class F>
QImage Mapped(const QImage& source, F f)
{
    // RGB32 stores one QRgb per word, so scan lines can be read as QRgb arrays; alpha is set
    // before and after f so f sees and returns opaque values.
    QImage out = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = f(line[x] | 0xFF000000) | 0xFF000000;
    }
    return out;
}

} // namespace

// rop selects a raster operation against what the surface already holds; any unlisted value is a
// plain copy that replaces the destination. The painter state is saved and restored around it, so
// the composition mode does not leak into later drawing.
void TCanvas::DrawRop(const TRect& dest, const QImage& source, std::uint32_t rop)
{
    QPainter* p = Painter();
    if (!p || source.isNull())
        return;
    const QPoint at(dest.Left, dest.Top);
    p->save();
    switch (rop) {
    case cmSrcAnd:
        p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p->drawImage(at, source);
        break;
    case cmSrcPaint:
        p->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p->drawImage(at, source);
        break;
    case cmSrcInvert:
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p->drawImage(at, source);
        break;
    case cmBrushWhereSource: {
        // Bit for bit: the brush where the source has 1, the destination where it has 0, as
        // (D and not S) or (S and P).
        p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        // First pass: AND with the inverted source keeps the destination where the source bit is 0
        // and clears it where it is 1.
        p->drawImage(at, Mapped(source, [](QRgb s) { return ~s; }));
        QImage brush(source.size(), QImage::Format_RGB32);
        {
            QPainter fill(&brush);
            // The pattern stays aligned to the target.
            fill.setBrushOrigin(ClampToInt(-std::int64_t(dest.Left)), ClampToInt(-std::int64_t(dest.Top)));
            fill.fillRect(brush.rect(), FillBrush());
        }
        // The brush is masked to where the source is 1; ORed in below, it fills exactly the bits
        // the first pass cleared.
        for (int y = 0; y < brush.height(); ++y) {
            QRgb* b = reinterpret_cast<QRgb*>(brush.scanLine(y));
            const QRgb* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < brush.width(); ++x)
                b[x] = (b[x] & s[x]) | 0xFF000000;
        }
        p->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p->drawImage(at, brush);
        break;
    }
    default:
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->drawImage(at, source);
        break;
    }
    p->restore();
}

void TCanvas::CopyRect(const TRect& dest, TBitmap& source, const TRect& sourceRect)
{
    const std::int64_t dw = WideWidth(dest), dh = WideHeight(dest);
    if (dw <= 0 || dh <= 0 || WideWidth(sourceRect) <= 0 || WideHeight(sourceRect) <= 0 || source.Empty())
        return;
    // A copy pixel for pixel takes just the part that lands on the surface.
    QRect from(sourceRect.Left, sourceRect.Top, ClampToInt(WideWidth(sourceRect)), ClampToInt(WideHeight(sourceRect)));
    TRect to = VisibleRect(dest);
    if (to.Right <= to.Left)
        return;
    // Same size means a crop: the source origin shifts by how far the visible part lies inside
    // dest, so with dest.Left -10 and to.Left 0 the copy starts 10 pixels into sourceRect.
    if (dw == WideWidth(sourceRect) && dh == WideHeight(sourceRect)) {
        from = QRect(ClampToInt(sourceRect.Left + (std::int64_t(to.Left) - dest.Left)),
                     ClampToInt(sourceRect.Top + (std::int64_t(to.Top) - dest.Top)), to.Width(), to.Height());
    } else if (dw > std::numeric_limits<int>::max() || dh > std::numeric_limits<int>::max()) {
        return;   // stretched beyond the range of the canvas's coordinates: nothing to scale to
    } else {
        to = dest;
    }
    QImage picture = source.Image().copy(from).convertToFormat(QImage::Format_RGB32);
    // Monochrome onto colour: black pixels take the text colour, and every other pixel takes the
    // background colour.
    if (source.Monochrome() && !monochrome_) {
        const QRgb zero = Rgb(font_.Color()), one = Rgb(BkColor());
        picture = Mapped(picture, [&](QRgb c) { return (c & 0xFFFFFF) ? one : zero; });
    } else if (!source.Monochrome() && monochrome_) {
        // Colour onto monochrome: pixels matching the source canvas's brush colour turn white, and
        // all others turn black.
        const QRgb background = Rgb(source.Canvas()->Brush()->Color());
        picture = Mapped(picture, [&](QRgb c) { return c == background ? kWhite : kBlack; });
    }
    if (picture.size() != QSize(to.Width(), to.Height()))
        picture = picture.scaled(to.Width(), to.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    DrawRop(to, picture, modes_.copyMode);
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    if (bitmap.PixelFormat() == pf32bitPremultiplied) {
        // Its own alpha decides what shows through; a plain copy would turn the clear parts black.
        Draw(x, y, bitmap.Image());
        return;
    }
    if (!bitmap.Transparent()) {
        // The copy mode becomes a plain copy only for this call and is put back afterwards.
        const std::uint32_t mode = modes_.copyMode;
        modes_.copyMode = cmSrcCopy;
        CopyRect(Rect(x, y, x + bitmap.Width(), y + bitmap.Height()), bitmap, Rect(0, 0, bitmap.Width(), bitmap.Height()));
        modes_.copyMode = mode;
        return;
    }
    QPainter* p = Painter();
    if (!p)
        return;
    const QRgb key = Rgb(bitmap.TransparentColor());
    // Pixels equal to the key colour, with alpha ignored, become fully transparent; every other
    // pixel keeps its alpha.
    QImage picture = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < picture.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int col = 0; col < picture.width(); ++col)
            if ((line[col] | 0xFF000000) == key)
                line[col] = 0;
    }
    p->drawImage(QPoint(x, y), picture);
}
