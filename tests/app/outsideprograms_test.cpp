// Outside programs the operator starts from the callsign map (modal, maximised, on top): their
// windows come up above it and active, and once they close the map is active again. Real
// programs on a real window manager, read back from X11.
#include "app/windowmanagerfixture.h"
#include "windows/aids/tform38.h"
#include "windows/main/tform1.h"

#include "support/x11windows.h"
#include "support/waitfor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

// The window manager's client titled `title`, 0 for none.
unsigned long ClientTitled(const QString& title)
{
    for (const unsigned long window : X11Stacking())
        if (X11WindowTitle(window) == title)
            return window;
    return 0;
}

// What became of one outside program's window.
struct Outcome {
    bool mapActive = false;
    bool viewable = false;
    bool aboveMap = false;
    bool active = false;
    bool closed = false;
    bool mapActiveAgain = false;
};

class OutsideProgramTest : public WindowManagerTest {
protected:
    void SetUp() override
    {
        WindowManagerTest::SetUp();
        if (IsSkipped())
            return;
        // The real starters, and a magnifier that magnifies a fixed area at once: the real one
        // first waits for the operator to pick an area with the mouse.
        platform::installProcesses(nullptr);
        platform::installShell(nullptr);
        ASSERT_TRUE(bin_.isValid());
        QFile xmag(bin_.filePath(QStringLiteral("xmag")));
        ASSERT_TRUE(xmag.open(QIODevice::WriteOnly));
        xmag.write("#!/bin/sh\nexec /usr/bin/xmag -source 64x64+0+0 \"$@\"\n");
        xmag.close();
        xmag.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path_ = qgetenv("PATH");
        qputenv("PATH", bin_.path().toLocal8Bit() + ':' + path_);
        qputenv("TRV_DATETIME_SETTINGS", R"(xlogo -title "date and time")");
        StartWithRealBoxes();
        Form38->Image1->SetPicture(QImage(64, 64, QImage::Format_RGB32));   // no picture file beside the tests
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            qputenv("PATH", path_);
            qunsetenv("TRV_DATETIME_SETTINGS");
        }
        WindowManagerTest::TearDown();
    }

    // Shows the callsign map modally, starts the program from its pop-up once the map is active,
    // reads where the program's window stands, closes it as the program closes the magnifier at
    // its exit, and reads who is active then.
    Outcome FromCallsignMap(const std::function<void()>& start, const QString& title)
    {
        Outcome r;
        QTimer shown;   // the map's modal loop runs once it shows
        QObject::connect(&shown, &QTimer::timeout, [&] {
            if (!Form38->Visible())
                return;
            shown.stop();
            const unsigned long map = WindowOf(Form38);
            r.mapActive = waitFor([&] { return X11ActiveWindow() == map; }, kPatience);
            start();
            unsigned long outside = 0;
            waitFor([&] {
                outside = ClientTitled(title);
                return outside && X11WindowViewable(outside) && X11StandsAbove(outside, map) && X11ActiveWindow() == outside;
            }, kPatience);
            r.viewable = outside && X11WindowViewable(outside);
            r.aboveMap = X11StandsAbove(outside, map);
            r.active = outside && X11ActiveWindow() == outside;
            platform::processes().closeWindowByTitle(title);
            r.closed = waitFor([&] { return !ClientTitled(title); }, kPatience);
            r.mapActiveAgain = waitFor([&] { return X11ActiveWindow() == map; }, kPatience);
            Form38->Close();
        });
        shown.start(50);
        Form38->ShowModal();
        return r;
    }

    static constexpr int kPatience = 10000;   // ms for a program to start and the window manager to act

private:
    QTemporaryDir bin_;
    QByteArray path_;
};

TEST_F(OutsideProgramTest, AnOutsideProgramStandsAboveTheCallsignMapAndHandsItBack)
{
    const struct {
        const char* route;
        std::function<void()> start;
        QString title;
    } routes[] = {
        {"magnifier", [] { Form1->N84->Click(); }, platform::magnifierWindowTitle()},
        {"date and time", [] { Form1->N5->Click(); }, QStringLiteral("date and time")},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        const Outcome o = FromCallsignMap(route.start, route.title);
        EXPECT_TRUE(o.mapActive);
        EXPECT_TRUE(o.viewable);
        EXPECT_TRUE(o.aboveMap);
        EXPECT_TRUE(o.active);
        EXPECT_TRUE(o.closed);
        EXPECT_TRUE(o.mapActiveAgain);
    }
}

// With no window of the program on top, the started program is only brought forward: a browser
// or settings tool opened from the main window does not stay above every other window for good.
TEST_F(OutsideProgramTest, WithNoWindowOnTopAnOutsideProgramIsOnlyActivated)
{
    const unsigned long main = WindowOf(Form1);
    ASSERT_TRUE(waitFor([&] { return X11ActiveWindow() == main; }, kPatience));
    Form1->N5->Click();
    const QString title = QStringLiteral("date and time");
    unsigned long outside = 0;
    EXPECT_TRUE(waitFor([&] {
        outside = ClientTitled(title);
        return outside && X11WindowViewable(outside) && X11ActiveWindow() == outside;
    }, kPatience));
    // The request would follow the activation at once; a second is ample to see it granted.
    EXPECT_FALSE(waitFor([&] {
        return X11AtomNames(outside, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }, 1000));
    platform::processes().closeWindowByTitle(title);
    EXPECT_TRUE(waitFor([&] { return !ClientTitled(title); }, kPatience));
}

} // namespace
