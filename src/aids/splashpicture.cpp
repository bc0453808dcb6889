#include "aids/splashpicture.h"

#include <QLinearGradient>
#include <QPainter>

QSize SplashPictureSize()
{
    return {420, 220};
}

QImage SplashPicture()
{
    QImage image(SplashPictureSize(), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(10, 36, 106));
    sky.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(image.rect(), sky);
    p.setPen(QColor(255, 128, 0));
    QFont title(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 40, image.width(), 50), Qt::AlignCenter, QStringLiteral("< TRV >"));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 13));
    p.drawText(QRect(0, 100, image.width(), 40), Qt::AlignCenter, QStringLiteral("Аппаратный журнал"));
    return image;
}
