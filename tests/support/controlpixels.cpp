/*
 * Helpers for pixel checks of painted controls. ControlImage renders a control's widget into an
 * image, and PixelsNear counts the pixels of that image that lie close to a colour.
 */
#include "support/controlpixels.h"

#include "toolkit/tcontrol.h"

#include <QWidget>

#include <cstdlib>

QImage ControlImage(TControl* control)
{
    QWidget* w = control->Widget();
    QImage image(w->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    // Magenta marks every pixel the widget does not paint.
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

int PixelsNear(const QImage& image, const QColor& colour, int tolerance, const QRect& area)
{
    // The area is clipped to the image; an area lying wholly outside gives an empty rectangle and
    // a count of 0.
    const QRect r = area.isEmpty() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel may differ by at most tolerance, bounds included; alpha is ignored.
            if (std::abs(qRed(p) - colour.red()) <= tolerance && std::abs(qGreen(p) - colour.green()) <= tolerance
                && std::abs(qBlue(p) - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}
