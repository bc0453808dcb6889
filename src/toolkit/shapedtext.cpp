#include "toolkit/shapedtext.h"

#include <QCache>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

struct Key {
    QString text;
    QFont font;
    int dpiX;
    int dpiY;
    Qt::LayoutDirection direction;
    friend bool operator==(const Key& a, const Key& b)
    {
        return a.dpiX == b.dpiX && a.dpiY == b.dpiY && a.direction == b.direction && a.text == b.text
            && a.font == b.font;
    }
    friend size_t qHash(const Key& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.text, k.font, k.dpiX, k.dpiY, int(k.direction));
    }
};

// Enough for the cells of a large screen several times over; the least used go first.
constexpr qsizetype kKeptTexts = 8192;

bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == QChar::LineSeparator || u == QChar::ParagraphSeparator;
}

ShapedText Shape(const QString& text, const QFont& font, QPaintDevice* device, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font, device);
    QTextOption option = layout.textOption();
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();   // the one line takes the whole text
    ShapedText shaped;
    if (line.isValid()) {
        shaped.runs = layout.glyphRuns();
        shaped.ascent = line.ascent();
    }
    return shaped;
}

} // namespace

std::optional<ShapedText> ShapeText(const QString& text, const QFont& font, QPaintDevice* device,
                                    Qt::LayoutDirection direction)
{
    // A line drawn under or through the text is drawn along each run of a shaped text, but along
    // the whole text by drawText.
    if (font.underline() || font.strikeOut() || font.overline() || std::any_of(text.begin(), text.end(), IsControl))
        return std::nullopt;
    thread_local QCache<Key, ShapedText> kept(kKeptTexts);
    Key key{text, font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0, direction};
    if (const ShapedText* found = kept.object(key))
        return *found;
    ShapedText shaped = Shape(text, font, device, direction);
    kept.insert(std::move(key), new ShapedText(shaped));
    return shaped;
}

void DrawShapedText(QPainter& painter, QPointF baseline, const ShapedText& shaped)
{
    const QPointF origin(baseline.x(), baseline.y() - shaped.ascent);
    for (const QGlyphRun& run : shaped.runs)
        painter.drawGlyphRun(origin, run);
}
