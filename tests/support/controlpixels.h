#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class TControl;

// The control as painted, its children included, one image pixel to one widget pixel whatever
// the screen's scale.
QImage ControlImage(TControl* control);

// How many pixels of the area (the whole image when empty) lie within `tolerance` of the colour
// on every channel.
int PixelsNear(const QImage& image, const QColor& colour, int tolerance, const QRect& area = QRect());
