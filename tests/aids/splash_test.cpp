#include "doubles/fixedclock.h"

#include "aids/splashpicture.h"
#include "windows/aids/tform33.h"
#include "platform/clock.h"
#include "toolkit/tapplication.h"
#include "toolkit/types.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <functional>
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

namespace {

// Reads the meter's blocks back from the screen at each pause of the run.
class ScreenReadingClock : public platform::FixedClock {
public:
    std::function<void()> onPause;
    void sleep(int ms) override
    {
        if (onPause)
            onPause();
        FixedClock::sleep(ms);
    }
};

} // namespace

// Every step reaches the screen before its pause: the blocks lit there are those of the position
// just set (42 blocks over 100 positions, so most steps light none more).
TEST(Splash, EachStepOfTheRunIsOnTheScreenBeforeItsPause)
{
    TApplication application;
    auto clock = std::make_unique<ScreenReadingClock>();
    ScreenReadingClock* pauses = clock.get();
    platform::installClock(std::move(clock));
    auto* splash = new TForm33(&application);
    std::vector<int> litOnScreen, expected;
    pauses->onPause = [&] {
        const QWidget* window = splash->Widget()->window();
        const QImage meter = QGuiApplication::primaryScreen()->grabWindow(window->winId(), 384, 336, 129, 9).toImage();
        int orange = 0;
        for (int x = 0; x < meter.width(); ++x)
            orange += meter.pixel(x, 4) == qRgb(255, 128, 0);
        litOnScreen.push_back(orange / 2);
        expected.push_back(int(std::nearbyint(splash->DclProgress1->Position() * 0.42)));
    };
    splash->Show();
    pauses->onPause = nullptr;
    platform::installClock(nullptr);
    ASSERT_EQ(litOnScreen.size(), 101u);
    EXPECT_EQ(litOnScreen, expected);
    EXPECT_EQ(litOnScreen.back(), 42);
    splash->Hide();
}

TEST(Splash, ThePictureDrawnAheadIsThePictureDrawnAtOnce)
{
    const QImage drawn = SplashPicture();
    StartSplashPicture();
    EXPECT_EQ(TakeSplashPicture(), drawn);
    EXPECT_EQ(TakeSplashPicture(), drawn);   // nothing started any more: drawn again
}
