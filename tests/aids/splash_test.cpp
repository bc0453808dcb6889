#include "aids/splashpicture.h"
#include "aids/tform33.h"
#include "toolkit/tapplication.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

// What the X server holds for the window once the run is over: the picture, painted before the
// window is hidden, rather than a black or empty rectangle.
TEST(Splash, ItsPictureIsOnTheScreenAfterTheRun)
{
    TApplication application;
    auto* splash = new TForm33(&application);
    splash->Show();   // activation runs the progress
    const QWidget* window = splash->Widget()->window();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    const QImage picture = SplashPicture();
    ASSERT_EQ(shot.size(), picture.size());
    int same = 0, samples = 0;
    // The upper part, where the title stands; the progress bar sits near the bottom.
    for (int y = 10; y < 150; y += 7)
        for (int x = 10; x < picture.width() - 10; x += 13, ++samples)
            same += shot.pixelColor(x, y).rgb() == picture.pixelColor(x, y).rgb();
    EXPECT_EQ(same, samples);
    splash->Hide();
}
