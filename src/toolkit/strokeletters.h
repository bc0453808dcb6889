#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QStringView>

// A few letters drawn as strokes rather than with a font: the program's small pictures (its icon,
// the layout button) show a word each, and loading a font for them alone would cost the start.
// The capitals stand `capHeight` high from `topLeft`; the small letters sit on the same line.
// Only the letters those pictures use are known; any other character is left out.
QPainterPath StrokeLetters(QStringView text, QPointF topLeft, qreal capHeight);
