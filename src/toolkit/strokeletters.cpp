/*
 * Builds a vector outline of a short word from hand-placed line and curve strokes. AddLetter draws
 * each known letter in unit coordinates, where capital height is 1, and returns its width.
 * StrokeLetters shifts each letter right by the widths and gaps before it, then scales the whole
 * word and moves it to the requested corner.
 */
#include "toolkit/strokeletters.h"

#include <QTransform>

namespace {

// Between two letters, in capital heights.
constexpr qreal kGap = 0.25;

// Adds one letter in a box of capital height 1 with its top left at the origin; gives its width.
qreal AddLetter(QPainterPath& path, QChar letter)
{
    switch (letter.unicode()) {
    case 'E':
        path.moveTo(0.6, 0);
        path.lineTo(0, 0);
        path.lineTo(0, 1);
        path.lineTo(0.6, 1);
        path.moveTo(0, 0.5);
        path.lineTo(0.45, 0.5);
        return 0.6;
    case 'R':
        path.moveTo(0, 1);
        path.lineTo(0, 0);
        path.lineTo(0.375, 0);
        path.cubicTo(0.75, 0, 0.75, 0.5, 0.375, 0.5);
        path.lineTo(0, 0.5);
        path.moveTo(0.25, 0.5);
        path.lineTo(0.75, 1);
        return 0.75;
    case 'T':
        path.moveTo(0, 0);
        path.lineTo(0.75, 0);
        path.moveTo(0.375, 0);
        path.lineTo(0.375, 1);
        return 0.75;
    case 'V':
        path.moveTo(0, 0);
        path.lineTo(0.375, 1);
        path.lineTo(0.75, 0);
        return 0.75;
    case 'n':
        path.moveTo(0, 1);
        path.lineTo(0, 0.4);
        path.moveTo(0, 0.6);
        path.cubicTo(0.06, 0.35, 0.45, 0.35, 0.45, 0.6);
        path.lineTo(0.45, 1);
        return 0.45;
    case 'u':
        path.moveTo(0, 0.4);
        path.lineTo(0, 0.8);
        path.cubicTo(0, 1.05, 0.4, 1.05, 0.4, 0.8);
        path.moveTo(0.4, 0.4);
        path.lineTo(0.4, 1);
        return 0.4;
    // Returning minus the gap means the caller's advance of width plus gap adds nothing, so the
    // next letter takes this one's place.
    default:
        return -kGap;   // takes no room
    }
}

} // namespace

QPainterPath StrokeLetters(QStringView text, QPointF topLeft, qreal capHeight)
{
    QPainterPath word;
    qreal x = 0;
    for (const QChar letter : text) {
        QPainterPath one;
        const qreal width = AddLetter(one, letter);
        word.addPath(one.translated(x, 0));
        x += width + kGap;
    }
    // Translating and then scaling maps each point as scale first, then shift, so topLeft stays in
    // output units. For example, "Tu" at capHeight 10 from (5,5) starts u at unit x 1.0 (T's 0.75
    // plus the 0.25 gap), which lands at x 15.
    QTransform place;
    place.translate(topLeft.x(), topLeft.y());
    place.scale(capHeight, capHeight);
    return place.map(word);
}
