/*
 * Tests the correspondent lookup: LookupAddress builds the address of a callsign's page, and
 * Form35 shows that page in a web browser whose requests a RequestRecorder catches on the shared
 * TWebBrowser profile. The fixture sets TRV_LOOKUP_SERVICE to a test host before starting the
 * program and puts the saved value back in TearDown. Each browser test installs its recorder on
 * the profile before it acts and sets the interceptor back to nullptr at the end, because the
 * recorder is a local of the test. The tests cover leaving Form1's callsign field, empty
 * callsigns, the address bar, placement on showing, the title-bar button and running as root.
 */
#include "app/programfixture.h"
#include "windows/aids/tform35.h"
#include "windows/main/tform1.h"

#include "aids/lookupaddress.h"
#include "support/x11windows.h"
#include "toolkit/messages.h"
#include "toolkit/sysutils.h"
#include "support/waitfor.h"

#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <unistd.h>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace {

TEST(LookupAddress, CallsignIsPercentEncodedAfterTheBase)
{
    const struct { const char* callsign; const char* address; } cases[] = {
        {"UA3AA", "https://lookup.test/callsign.phtml?callsign=UA3AA"},
        {"UA3A/P", "https://lookup.test/callsign.phtml?callsign=UA3A%2FP"},
        {"", "https://lookup.test/callsign.phtml?callsign="},
        {"УА3А", "https://lookup.test/callsign.phtml?callsign=%D0%A3%D0%903%D0%90"},
        {"R3A-1 &x=y", "https://lookup.test/callsign.phtml?callsign=R3A%2D1%20%26x%3Dy"},
    };
    // The callsign is streamed after a failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(LookupAddress(QString::fromUtf8(c.callsign), QStringLiteral("https://lookup.test")),
                  QString::fromUtf8(c.address)) << c.callsign;
}

// Records and blocks every request the web engine makes, so no test reaches the network.
class RequestRecorder : public QWebEngineUrlRequestInterceptor {
public:
    // The mutex keeps Saw from reading the list while a request is being added. The fully encoded
    // form is stored so it compares with the literal addresses the tests expect, and blocking
    // keeps every request from leaving the machine.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        QMutexLocker lock(&mutex);
        urls << info.requestUrl().toString(QUrl::FullyEncoded);
        info.block(true);
    }
    // Exact string match against the addresses recorded so far; waitFor polls it until the
    // expected request arrives.
    bool Saw(const QString& url)
    {
        QMutexLocker lock(&mutex);
        return urls.contains(url);
    }
    QMutex mutex;
    QStringList urls;
};

class CorrespondentTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Kept so TearDown can put the environment back once the test is done.
        service_ = qgetenv("TRV_LOOKUP_SERVICE");
        qputenv("TRV_LOOKUP_SERVICE", "https://lookup.test");
        Start();
        // A fixed 1280x1024 screen lets the placement checks use exact pixel numbers.
        SetScreen(1280, 1024);
    }
    void TearDown() override
    {
        qputenv("TRV_LOOKUP_SERVICE", service_);
        ProgramTest::TearDown();
    }
    QByteArray service_;
};

// The lookup does not wait for the window: the page of the callsign is asked for while the
// window has never been shown.
TEST_F(CorrespondentTest, CallsignExitLooksUpWhileTheWindowWasNeverShown)
{
    RequestRecorder recorder;
    TWebBrowser::Profile()->setUrlRequestInterceptor(&recorder);
    // Setting the text and then calling the exit handler plays the operator leaving the callsign
    // field. The checks below require the callsign to be copied into Form35's Edit1 and the
    // browser pointed at its address, with Form35 still hidden.
    Form1->ComboBox4->SetText(QStringLiteral("UA3A/P"));
    Form1->ComboBox4Exit();
    EXPECT_EQ(Form35->Edit1->Text(), QStringLiteral("UA3A/P"));
    EXPECT_EQ(Form35->WebBrowser1->LocationURL(), QStringLiteral("https://lookup.test/callsign.phtml?callsign=UA3A%2FP"));
    // The page request is asynchronous, so it is polled for up to 30 seconds; on failure every
    // recorded address is printed.
    EXPECT_TRUE(waitFor([&] { return recorder.Saw(QStringLiteral("https://lookup.test/callsign.phtml?callsign=UA3A%2FP")); }, 30000))
        << recorder.urls.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(Form35->Visible());
    TWebBrowser::Profile()->setUrlRequestInterceptor(nullptr);
}

// Starting the program and leaving the callsign field empty start no browser engine; the empty
// lookup is asked for when the window shows.
TEST_F(CorrespondentTest, AnEmptyCallsignStartsNoEngineUntilTheWindowShows)
{
    // Processing events after Form1 shows lets queued start-up work run before the browser is
    // checked to have no view yet.
    Form1->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form35->WebBrowser1->View(), nullptr);
    // Neither an empty nor a one-space callsign creates a view. The address is still recorded, as
    // the check after the loop shows: it is the encoded space of the last case.
    for (const char* callsign : {"", " "}) {
        Form1->ComboBox4->SetText(QString::fromUtf8(callsign));
        Form1->ComboBox4Exit();
        EXPECT_EQ(Form35->WebBrowser1->View(), nullptr) << '"' << callsign << '"';
    }
    EXPECT_EQ(Form35->WebBrowser1->LocationURL(), QStringLiteral("https://lookup.test/callsign.phtml?callsign=%20"));

    RequestRecorder recorder;
    TWebBrowser::Profile()->setUrlRequestInterceptor(&recorder);
    // Leaving the field empty again sets the bare query address, and it is requested only once
    // Form35 shows.
    Form1->ComboBox4->SetText(QString());
    Form1->ComboBox4Exit();
    Form35->Show();
    EXPECT_TRUE(waitFor([&] { return recorder.Saw(QStringLiteral("https://lookup.test/callsign.phtml?callsign=")); }, 30000))
        << recorder.urls.join(QLatin1Char(' ')).toStdString();
    Form35->Hide();
    TWebBrowser::Profile()->setUrlRequestInterceptor(nullptr);
}

TEST_F(CorrespondentTest, ShownWindowRequestsTheLookupAndTheAddressBarsAddress)
{
    RequestRecorder recorder;
    TWebBrowser::Profile()->setUrlRequestInterceptor(&recorder);

    // Typing into Form35's own field and pressing Button1 sets the lookup address before the
    // window shows; showing then sends the request.
    Form35->Edit1->SetText(QStringLiteral("RA3QQ"));
    Form35->Button1Click();
    Form35->Show();
    EXPECT_TRUE(waitFor([&] { return recorder.Saw(QStringLiteral("https://lookup.test/callsign.phtml?callsign=RA3QQ")); }, 30000))
        << recorder.urls.join(QLatin1Char(' ')).toStdString();

    // The title-bar button opens AutoPanel1, the address bar. SpeedButton1 goes to the address
    // typed in Edit2, and SpeedButton2 closes the bar again.
    Form35->CaptionButton1Click();
    EXPECT_TRUE(Form35->AutoPanel1->Visible());
    Form35->Edit2->SetText(QStringLiteral("https://other.test/page"));
    Form35->SpeedButton1->Click();
    EXPECT_TRUE(waitFor([&] { return recorder.Saw(QStringLiteral("https://other.test/page")); }, 30000));
    Form35->SpeedButton2->Click();
    EXPECT_FALSE(Form35->AutoPanel1->Visible());

    Form35->Hide();
    TWebBrowser::Profile()->setUrlRequestInterceptor(nullptr);
}

TEST_F(CorrespondentTest, ShowingCoversThePictureAreaOrTakesTheRememberedRectangle)
{
    Form1->Show();
    // A window manager maximises the main window a moment after it shows, in steps, and its
    // panels follow: the place below them is known once the window is on the screen, covers the
    // work area, and the program has learnt the size the server holds. On a loaded machine the
    // steps take seconds.
    QWidget* main = Form1->Widget()->window();
    // With no window manager the work area stays null, and the wait then skips the comparison with
    // it.
    const QRect workArea = X11WindowManagerRuns() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    ASSERT_TRUE(waitFor([&] {
        return Form1->ReallyMaximized() && X11WindowViewable(main->winId()) && X11WindowSize(main->winId()) == main->size()
            && (workArea.isNull() || QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()) == workArea);
    }, 30000)) << Form1->Left() << ',' << Form1->Top() << ' ' << Form1->Width() << 'x' << Form1->Height();
    // The place below the panels starts 5 pixels above AutoPanel3 plus StatusBar1, measured up
    // from the bottom of Form1. It runs from x 2 to 1278 and is 5 pixels shorter than AutoPanel3.
    // With Form1 990 high, AutoPanel3 200 and StatusBar1 20, top is 990-225=765 and the bottom is
    // 765+195=960.
    const int top = Form1->Height() - (Form1->AutoPanel3->Height() + Form1->StatusBar1->Height() + 5);
    const TRect below = Rect(2, top, 2 + 1280 - 4, top + Form1->AutoPanel3->Height() - 5);

    // line48 is the first CorrespondentWindow settings line, and remember is the state of menu
    // item N93; the next three lines hold 30, 250 and 700. With remembering on and a number first,
    // the window takes top 200, left 30, height 250 and width 700. With remembering off, or a
    // first line that is not a number, it covers the place below.
    const struct { const char* line48; bool remember; TRect expected; } cases[] = {
        {"200", false, below},
        {"200", true, Rect(30, 200, 30 + 700, 200 + 250)},
        {"двести", true, below},   // a damaged line keeps the place below
    };
    for (const auto& c : cases) {
        Form1->Settings().setLine(SettingsLine::CorrespondentWindow, QString::fromUtf8(c.line48));
        Form1->Settings().setLine(SettingsLine::CorrespondentWindow + 1, QStringLiteral("30"));
        Form1->Settings().setLine(SettingsLine::CorrespondentWindow + 2, QStringLiteral("250"));
        Form1->Settings().setLine(SettingsLine::CorrespondentWindow + 3, QStringLiteral("700"));
        Form1->N93->SetChecked(c.remember);
        Form35->Show();
        EXPECT_EQ(Form35->BoundsRect(), c.expected) << c.line48 << c.remember;
        Form35->Hide();
    }
}

} // namespace

namespace {

TEST_F(CorrespondentTest, AsRootWithTheSandboxOnTheWindowSaysWhyInsteadOfEndingTheProgram)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root starts the engine without its sandbox";
    // The variable is cleared only around Show, where the view would be created, and put back at
    // once. The browser must then have no view and carry the notice instead of the engine ending
    // the process.
    const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    Form35->Show();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
    EXPECT_EQ(Form35->WebBrowser1->View(), nullptr);
    EXPECT_EQ(Form35->WebBrowser1->Notice(),
              QStringLiteral("Просмотр веб-страниц недоступен: программа запущена от имени root."));
}

} // namespace

TEST_F(CorrespondentTest, TheTitleBarButtonShowsTheAddressBar)
{
    Form35->Show();
    Form35->RedrawNonClient();
    // The button rectangle is read after RedrawNonClient and must be non-empty, or a hit at its
    // centre would test nothing.
    const TRect r = Form35->CaptionButton1->ButtonRect();
    ASSERT_GT(r.Width(), 0);
    EXPECT_EQ(Form35->CaptionButton1->RightMargin(), 40);
    // Form35's Left and Top are added to the button rectangle's centre to make the screen point
    // packed into the lParam, which is how WM_NCHITTEST takes its point.
    const std::intptr_t at = MakeLParam(Form35->Left() + (r.Left + r.Right) / 2, Form35->Top() + (r.Top + r.Bottom) / 2);
    const auto hit = Form35->Perform(WM_NCHITTEST, 0, at);
    EXPECT_EQ(hit, Form35->CaptionButton1->HitCode());
    EXPECT_FALSE(Form35->AutoPanel1->Visible());
    // A press and then a release, the release carrying a fresh hit-test result, makes the click.
    // The bar is checked hidden before the press and shown after the release.
    Form35->Perform(WM_NCLBUTTONDOWN, hit, at);
    Form35->Perform(WM_NCLBUTTONUP, Form35->Perform(WM_NCHITTEST, 0, at), at);
    EXPECT_TRUE(Form35->AutoPanel1->Visible());
    Form35->Hide();
}

TEST_F(CorrespondentTest, TheAddressBarKeepsItsProportionsAsTheWindowGrows)
{
    Form1->Show();
    Form35->Show();
    Form35->CaptionButton1Click();
    // The bar's size is recorded when it first opens; 30 is its recorded height.
    const int recorded = Form35->AutoPanel1->RecordedWidth();
    ASSERT_GT(recorded, 0);
    EXPECT_EQ(Form35->AutoPanel1->RecordedHeight(), 30);
    // Growing Form35 to 1200 wide changes the bar's width, and Edit2's width and SpeedButton1's
    // left must scale from 560 and 568 by now/recorded through MulDiv. A bar recorded at 600 and
    // now 1190 gives 560*1190/600 = 1110.67, which rounds to 1111.
    Form35->SetBounds(2, 100, 1200, 300);
    const int now = Form35->AutoPanel1->Width();
    ASSERT_NE(now, recorded);
    EXPECT_EQ(Form35->Edit2->Width(), MulDiv(560, now, recorded));
    EXPECT_EQ(Form35->SpeedButton1->Left(), MulDiv(568, now, recorded));
    Form35->Hide();
}
