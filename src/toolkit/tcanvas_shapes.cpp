#include "toolkit/tcanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// The fill of a shape given as (l, t, r, b): pixel centres inside (l, t)..(r-1, b-1), so the
// pixels l..r-2 and t..b-2 are covered, as the classic platform fills a shape without pen.
QRectF FillArea(int l, int t, int r, int b)
{
    return QRectF(l, t, double(r) - l - 1, double(b) - t - 1);
}

// Curved outlines are rasterised with Qt's aliased half-pixel shift; taking it back keeps them
// inside the same pixels as a rectangle of the same coordinates.
QRectF CurvedFillArea(int l, int t, int r, int b)
{
    return FillArea(l, t, r, b).translated(-0.5, -0.5);
}

} // namespace

void TCanvas::RoundRect(int l, int t, int r, int b, int cw, int ch)
{
    QPainter* p = Painter();
    if (!p || r <= l || b <= t)
        return;
    p->save();
    Prepare(p);
    const QRectF area = FillArea(l, t, r, b);
    const qreal rx = std::min<qreal>(cw / 2.0, area.width() / 2), ry = std::min<qreal>(ch / 2.0, area.height() / 2);
    p->setPen(Qt::NoPen);
    if (brush_.Style() != bsClear) {
        p->setBrush(FillBrush());
        if (rx > 0 && ry > 0)
            p->drawRoundedRect(CurvedFillArea(l, t, r, b), rx, ry);
        else
            p->drawRect(area);
    }
    if (pen_.Style() != psClear) {
        p->setPen(QPen(ToQColor(pen_.Color()), 0));
        p->setBrush(Qt::NoBrush);
        const QRectF outline = FillArea(l, t, r, b);
        if (rx > 0 && ry > 0)
            p->drawRoundedRect(outline, rx, ry);
        else
            p->drawRect(outline);
    }
    p->restore();
}

void TCanvas::Ellipse(int l, int t, int r, int b)
{
    QPainter* p = Painter();
    if (!p || r <= l || b <= t)
        return;
    p->save();
    Prepare(p);
    p->setPen(Qt::NoPen);
    if (brush_.Style() != bsClear) {
        p->setBrush(FillBrush());
        p->drawEllipse(CurvedFillArea(l, t, r, b));
    }
    if (pen_.Style() != psClear) {
        p->setPen(QPen(ToQColor(pen_.Color()), 0));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(FillArea(l, t, r, b));
    }
    p->restore();
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    QPainter* p = Painter();
    if (!p || points.size() < 2)
        return;
    QPolygonF poly;
    for (const TPoint& pt : points)
        poly << QPointF(pt.X, pt.Y);
    p->save();
    Prepare(p);
    p->setPen(Qt::NoPen);
    if (brush_.Style() != bsClear) {
        p->setBrush(FillBrush());
        // Qt fills a pixel whose centre lies inside; half a pixel back, its top-left corner counts.
        p->translate(-0.5, -0.5);
        p->drawPolygon(poly, Qt::WindingFill);
        p->translate(0.5, 0.5);
    }
    if (pen_.Style() != psClear) {
        p->setPen(QPen(ToQColor(pen_.Color()), 0));
        p->setBrush(Qt::NoBrush);
        p->drawPolygon(poly);
    }
    p->restore();
}

namespace {

// One line of DrawText: the characters shown and the ampersand-marked index (-1 for none).
struct TextLine {
    QString text;
    int width = 0;
};

QString StripPrefixes(const QString& line)
{
    QString out;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('&') && i + 1 < line.size())
            ++i;
        else if (line[i] == QLatin1Char('&'))
            continue;
        out += line[i];
    }
    return out;
}

std::vector<TextLine> BreakText(const QString& text, const QFontMetrics& fm, int width, unsigned format)
{
    QString all = text;
    all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList paragraphs = (format & DT_SINGLELINE) ? QStringList{QString(all).replace(QLatin1Char('\n'), QLatin1Char(' '))}
                                                       : all.split(QLatin1Char('\n'));
    std::vector<TextLine> lines;
    for (QString para : paragraphs) {
        if (!(format & DT_NOPREFIX))
            para = StripPrefixes(para);
        if (format & DT_EXPANDTABS)
            para.replace(QLatin1Char('\t'), QStringLiteral("        "));
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            lines.push_back({para, fm.horizontalAdvance(para)});
            continue;
        }
        // Words go on a line while they fit; a word wider than the width stands alone.
        const QStringList words = para.split(QLatin1Char(' '));
        QString current;
        bool started = false;
        for (const QString& word : words) {
            const QString candidate = started ? current + QLatin1Char(' ') + word : word;
            if (started && fm.horizontalAdvance(candidate) > width) {
                lines.push_back({current, fm.horizontalAdvance(current)});
                current = word;
            } else {
                current = candidate;
            }
            started = true;
        }
        lines.push_back({current, fm.horizontalAdvance(current)});
    }
    return lines;
}

} // namespace

int TCanvas::DrawText(const QString& text, TRect& rect, unsigned format)
{
    QPainter* p = Painter();
    const QFont& font = CurrentFont();
    const QFontMetrics fm = p ? QFontMetrics(font, p->device()) : QFontMetrics(font);
    if (text.isEmpty()) {
        if (format & DT_CALCRECT) {
            rect.Right = rect.Left;
            rect.Bottom = rect.Top;
        }
        return 0;
    }
    // Positions are taken in 64 bits: a rectangle may reach the limits of int.
    const std::int64_t width = WideWidth(rect), lineHeight = fm.height();
    const std::vector<TextLine> lines = BreakText(text, fm, ClampToInt(width), format);
    const int height = ClampToInt(std::int64_t(lines.size()) * lineHeight);
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& l : lines)
            widest = std::max(widest, l.width);
        rect.Right = ClampToInt(std::int64_t(rect.Left) + widest);
        rect.Bottom = ClampToInt(std::int64_t(rect.Top) + height);
        return height;
    }
    if (!p)
        return height;
    // Clipped text draws only the lines over the visible part of its rectangle.
    const TRect shown = (format & DT_NOCLIP) ? Rect(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max(), std::numeric_limits<int>::max())
                                             : VisibleRect(rect);
    if (shown.Bottom <= shown.Top)
        return height;
    std::int64_t y = rect.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect.Top + (WideHeight(rect) - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect.Bottom - lineHeight;
    }
    p->save();
    if (!(format & DT_NOCLIP))
        p->setClipRect(QRect(shown.Left, shown.Top, shown.Width(), shown.Height()), Qt::IntersectClip);
    p->setFont(font);
    p->setPen(ToQColor(font_.Color()));
    p->setLayoutDirection((format & DT_RTLREADING) ? Qt::RightToLeft : Qt::LeftToRight);
    for (const TextLine& l : lines) {
        std::int64_t x = rect.Left;
        if (format & DT_CENTER)
            x = rect.Left + (width - l.width) / 2;
        else if (format & DT_RIGHT)
            x = std::int64_t(rect.Right) - l.width;
        if (y + lineHeight > shown.Top && y < shown.Bottom) {
            const TRect cell = Rect(ClampToInt(x), ClampToInt(y), ClampToInt(x + l.width), ClampToInt(y + lineHeight));
            if (brush_.Style() != bsClear)
                FillVisible(p, cell, ToQColor(brush_.Color()));
            p->drawText(QPointF(double(x), double(y + fm.ascent())), l.text);
        }
        y += lineHeight;
    }
    p->restore();
    return height;
}

void TCanvas::StrokeText(int x, int y, const QString& text)
{
    QPainter* p = Painter();
    if (!p || text.isEmpty() || pen_.Style() == psClear)
        return;
    const QFont& font = CurrentFont();
    QPainterPath path;
    path.addText(QPointF(x, y + QFontMetrics(font, p->device()).ascent()), font, text);
    p->save();
    Prepare(p);
    p->strokePath(path, QPen(ToQColor(pen_.Color()), pen_.Width() > 1 ? pen_.Width() : 0));
    p->restore();
}

void TCanvas::Draw(int x, int y, const QImage& picture)
{
    if (QPainter* p = Painter(); p && !picture.isNull())
        p->drawImage(QPoint(x, y), picture);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& picture)
{
    QPainter* p = Painter();
    if (!p || picture.isNull() || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    // Doubles: the painter scales and clips a rectangle wider than int holds without a copy.
    p->drawImage(QRectF(r.Left, r.Top, double(WideWidth(r)), double(WideHeight(r))), picture);
}

void TCanvas::CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect)
{
    QPainter* p = Painter();
    if (!p || source.isNull() || dest.Right <= dest.Left || dest.Bottom <= dest.Top)
        return;
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QRectF(dest.Left, dest.Top, double(WideWidth(dest)), double(WideHeight(dest))), source,
                 QRectF(sourceRect.Left, sourceRect.Top, double(WideWidth(sourceRect)), double(WideHeight(sourceRect))));
    p->restore();
}

void TCanvas::Frame3D(TRect& r, TColor topColor, TColor bottomColor, int width)
{
    // Ring i runs along the rectangle i pixels in: its top row and left column in the top colour
    // up to (not into) the corners its bottom row and right column take. Rings do not overlap, so
    // only the rows and columns over the surface are filled, whatever the width.
    const std::int64_t l = r.Left, t = r.Top, right = std::int64_t(r.Right) - 1, bottom = std::int64_t(r.Bottom) - 1;
    const std::int64_t w = std::max(width, 0);
    if (QPainter* p = Painter(); p && w > 0 && right >= l && bottom >= t) {
        const std::int64_t rings = std::min({w, (right - l) / 2 + 1, (bottom - t) / 2 + 1});
        const TRect s = VisibleSurface();
        const QColor top = ToQColor(topColor), bottomTone = ToQColor(bottomColor);
        // Calls fill(i) for the rings i whose line at offset + sign * i lies in [lo, hi).
        auto each = [rings](std::int64_t offset, int sign, std::int64_t lo, std::int64_t hi, auto fill) {
            const std::int64_t from = std::max<std::int64_t>(0, sign > 0 ? lo - offset : offset - hi + 1);
            const std::int64_t to = std::min(rings, sign > 0 ? hi - offset : offset - lo + 1);
            for (std::int64_t i = from; i < to; ++i)
                fill(i);
        };
        auto fill = [&](std::int64_t left, std::int64_t up, std::int64_t rightEnd, std::int64_t down, const QColor& c) {
            if (rightEnd > left && down > up)
                FillVisible(p, Rect(int(left), int(up), int(rightEnd), int(down)), c);
        };
        each(t, 1, s.Top, s.Bottom, [&](std::int64_t i) { fill(l + i, t + i, right - i, t + i + 1, top); });
        each(l, 1, s.Left, s.Right, [&](std::int64_t i) { fill(l + i, t + i, l + i + 1, bottom - i, top); });
        each(bottom, -1, s.Top, s.Bottom, [&](std::int64_t i) { fill(l + i, bottom - i, right - i + 1, bottom - i + 1, bottomTone); });
        each(right, -1, s.Left, s.Right, [&](std::int64_t i) { fill(right - i, t + i, right - i + 1, bottom - i + 1, bottomTone); });
    }
    r = Rect(ClampToInt(std::int64_t(r.Left) + w), ClampToInt(std::int64_t(r.Top) + w),
             ClampToInt(std::int64_t(r.Right) - w), ClampToInt(std::int64_t(r.Bottom) - w));
}

void TCanvas::SaveState()
{
    TCanvasState state{pen_, brush_, TFont(), modes_, false};
    state.font.Assign(font_);
    if (QPainter* p = Painter()) {
        p->save();
        state.painterSaved = true;
    }
    saved_.push_back(state);
}

void TCanvas::RestoreState()
{
    if (saved_.empty())
        return;
    TCanvasState state = saved_.back();
    saved_.pop_back();
    pen_ = state.pen;
    brush_ = state.brush;
    font_.Assign(state.font);
    modes_ = state.modes;
    qfont_.reset();   // the character spacing may differ
    if (state.painterSaved)
        if (QPainter* p = Painter())
            p->restore();
    if (QPainter* p = external_ ? external_ : own_.get())
        ApplyClip(p);
}
