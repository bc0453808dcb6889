#include "aids/splashpicture.h"
#include "aids/tform33.h"
#include "toolkit/tapplication.h"
#include "toolkit/types.h"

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
    for (int y = 10; y < 250; y += 7)
        for (int x = 10; x < picture.width() - 10; x += 13, ++samples)
            same += shot.pixelColor(x, y).rgb() == picture.pixelColor(x, y).rgb();
    EXPECT_EQ(same, samples);

    // The meter at (384, 336), 129 x 9, after the run: its lowered frame, black inside, and 42
    // orange blocks, two pixels wide with one between, on the rows its vertical space leaves.
    EXPECT_EQ(splash->DclProgress1->Position(), 100);
    const QRgb orange = qRgb(255, 128, 0), black = qRgb(0, 0, 0);
    const QRgb shadow = ToQColor(clBtnShadow).rgb(), highlight = ToQColor(clBtnHighlight).rgb();
    EXPECT_EQ(shot.pixel(384, 336), shadow);
    EXPECT_EQ(shot.pixel(384 + 128, 336 + 8), highlight);
    for (int row : {3, 4, 5}) {
        QString pattern;
        for (int x = 1; x < 128; ++x) {
            const QRgb c = shot.pixel(384 + x, 336 + row);
            pattern += c == orange ? u'o' : c == black ? u'.' : u'?';
        }
        EXPECT_EQ(pattern, QStringLiteral(".") + QStringLiteral("oo.").repeated(42)) << "row " << row;
    }
    for (int row : {1, 2, 6, 7})
        for (int x = 1; x < 128; ++x)
            EXPECT_EQ(shot.pixel(384 + x, 336 + row), black) << x << "," << row;
    splash->Hide();
}
