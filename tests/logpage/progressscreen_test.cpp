// The print progress window under a real window manager: the window must be on the screen while
// its bar runs, since the run blocks the program's loop.
#include "doubles/fixedclock.h"
#include "support/screensession.h"
#include "support/x11windows.h"

#include "windows/logpage/tform37.h"
#include "platform/clock.h"
#include "toolkit/tapplication.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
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

namespace {

// Waits for the window titled `title` to take the keys; the window, or 0.
unsigned long ActiveTitled(ScreenSession& s, const QString& title)
{
    unsigned long window = 0;
    s.WaitFor([&] { return (window = s.WindowTitled(title)) != 0 && s.ActiveWindow() == window; });
    return s.ActiveWindow() == window ? window : 0;
}

// Waits for the progress window to stand above the print window it was shown from, then cancels
// the file the job asks for, which closes the progress window.
void ProgressStandsAbove(ScreenSession& s, unsigned long printWindow)
{
    unsigned long progress = 0;
    EXPECT_TRUE(s.WaitFor([&] {
        return (progress = s.WindowTitled(QStringLiteral("Печать"))) != 0 && s.Viewable(progress)
            && s.StandsAbove(progress, printWindow);
    }));
    // No printer on this screen: the job goes to a PDF file, whose dialog comes after the run.
    const QString fileDialog = QStringLiteral("<TRV> Печать в файл PDF...");
    unsigned long dialog = 0;
    ASSERT_TRUE(s.WaitFor([&] { return (dialog = s.WindowTitled(fileDialog)) != 0; }));
    s.CloseWindow(dialog);
    EXPECT_TRUE(s.WaitFor([&] { return s.WindowTitled(QStringLiteral("Печать")) == 0; }));
}

} // namespace

// The program's print windows are modal, and the window manager keeps a modal window above the
// program's others; the progress window, the same size or smaller and centred like them, must
// not be hidden under the one it is shown from.
TEST(ProgressOnScreen, TheProgressWindowStandsAboveThePrintWindowItIsShownFrom)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    s.PressKey("F2");   // a new page; "Добавить" then adds a contact to print
    ASSERT_NE(ActiveTitled(s, QStringLiteral(" Страница журнала")), 0u);
    s.Click(s.MainWindow(), 667, 173);
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    QThread::msleep(300);
    const QString printTitle = QStringLiteral("Печать  страницы журнала");

    s.PressKey("p", "Control_L");
    unsigned long printWindow = ActiveTitled(s, printTitle);
    ASSERT_NE(printWindow, 0u);
    QThread::msleep(300);
    s.Click(printWindow, 200, 221);   // " Печатать все содержание страницы журнала"
    ProgressStandsAbove(s, printWindow);
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(printTitle) == 0; }));

    // The range window stays on top as well.
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    s.PressKey("p", "Control_L");
    printWindow = ActiveTitled(s, printTitle);
    ASSERT_NE(printWindow, 0u);
    QThread::msleep(300);
    s.Click(printWindow, 200, 311);   // "Печать выбранного диапазона строк страницы"
    const unsigned long rangeWindow = ActiveTitled(s, QStringLiteral("Выборочная печать"));
    ASSERT_NE(rangeWindow, 0u);
    QThread::msleep(300);
    s.Click(rangeWindow, 100, 493);   // "Печатать страницу"
    ProgressStandsAbove(s, rangeWindow);
}
