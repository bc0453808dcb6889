// The print progress window under a real window manager: the window must be on the screen while
// its bar runs, since the run blocks the program's loop.
#include "support/screensession.h"
#include "support/x11windows.h"

#include "logpage/tform37.h"
#include "platform/clock.h"
#include "toolkit/tapplication.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <string>

namespace {

// Pauses without waiting, and notes at the first pause (the bar's first step) how X11 finds the
// progress window: not made yet, not viewable, or viewable.
class FirstStepClock : public platform::FixedClock {
public:
    void sleep(int ms) override
    {
        if (paused == 0)
            firstStepState = WindowState();
        paused += ms;
        FixedClock::sleep(ms);
    }

    std::string firstStepState;
    int paused = 0;

private:
    static std::string WindowState()
    {
        QWidget* window = Form37->Widget()->window();
        if (!window->testAttribute(Qt::WA_WState_Created))
            return "not made";
        return X11WindowViewable(window->winId()) ? "viewable" : "not viewable";
    }
};

} // namespace

// Run by the test below on its screen, where openbox manages the windows.
TEST(ProgressOnScreen, DISABLED_TheFirstStepFindsTheWindowViewable)
{
    auto recording = std::make_unique<FirstStepClock>();
    FirstStepClock* clock = recording.get();
    platform::installClock(std::move(recording));
    TApplication app;
    Form37 = new TForm37(&app);
    Form37->ShowProgress();
    EXPECT_EQ(clock->firstStepState, "viewable");
    EXPECT_EQ(clock->paused, 101 * 7 + 101 * 15);   // the run keeps its length
    EXPECT_EQ(Form37->ProgressBar1->Position(), 100);
    EXPECT_EQ(Form37->Label1->Caption(), QStringLiteral("Готово"));
    Form37 = nullptr;
}

TEST(ProgressOnScreen, TheWindowIsViewableWhenItsBarStartsToRun)
{
    ScreenSession session;
    ASSERT_TRUE(session.Ready());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), session.DisplayName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ProgressOnScreen.DISABLED_TheFirstStepFindsTheWindowViewable")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}
