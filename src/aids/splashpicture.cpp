/*
 * Draws the splash picture and lets it be drawn ahead on a worker thread: StartSplashPicture
 * launches one asynchronous draw into a shared future, and TakeSplashPicture collects that result
 * or, when none was started, draws on the spot.
 */
#include "aids/splashpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <future>

namespace {

std::future<QImage>& Started()
{
    static std::future<QImage> started;
    return started;
}

} // namespace

QSize SplashPictureSize()
{
    // Wide and high enough for the progress meter at (384, 336), 129 x 9.
    return {540, 360};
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
    p.drawText(QRect(0, 110, image.width(), 50), Qt::AlignCenter, QStringLiteral("< TRV >"));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 13));
    p.drawText(QRect(0, 170, image.width(), 40), Qt::AlignCenter, QStringLiteral("Аппаратный журнал"));
    // The meter's place: a dark strip for it to stand on.
    p.fillRect(QRect(376, 330, 145, 21), QColor(20, 20, 20));
    return image;
}

void StartSplashPicture()
{
    std::future<QImage>& started = Started();
    // A start while a draw is still pending or unclaimed is ignored, so at most one draw waits at
    // a time.
    if (!started.valid())
        started = std::async(std::launch::async, SplashPicture);
}

QImage TakeSplashPicture()
{
    std::future<QImage>& started = Started();
    // get() leaves the future empty, so a second take, or a start after it, draws a fresh picture.
    return started.valid() ? started.get() : SplashPicture();
}
