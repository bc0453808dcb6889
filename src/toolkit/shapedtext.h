#pragma once

#include <QGlyphRun>
#include <QList>
#include <Qt>

#include <optional>

class QFont;
class QPainter;
class QPaintDevice;
class QString;

// A line of text shaped for a font on a device: its glyph runs, placed from the line's top.
struct ShapedText {
    QList<QGlyphRun> runs;
    qreal ascent = 0;   // from the top of the line to its baseline
};

// Shaping (finding the glyphs of a text and placing them) is the dearest part of drawing it. A
// grid repaints every visible cell on each change, so the same texts are shaped over and over:
// each is shaped once and kept, with the thread that paints, as fonts are. Nothing comes back
// for a text that a laid-out line would not draw as QPainter::drawText does (line breaks, tabs
// and other controls, a line under or through it); drawText draws those.
std::optional<ShapedText> ShapeText(const QString& text, const QFont& font, QPaintDevice* device,
                                    Qt::LayoutDirection direction);

// Draws the shaped text with its baseline at `baseline`, in the painter's pen.
void DrawShapedText(QPainter& painter, QPointF baseline, const ShapedText& shaped);
