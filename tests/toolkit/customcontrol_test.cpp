/*
 * Tests drawn controls, TGraphicControl and TCustomControl, placed on a blue form. The Probe
 * template hooks the window procedure to log every message, then paints a red 4 x 4 square at (2,
 * 2). The fixture makes a fresh application and a 200 x 120 form for each test. Tests show the
 * form, send Qt mouse, key, enter and wheel events, and check message order, pixels, flush copies,
 * paint exceptions, focus messages, frame styles, broadcasts, accelerators and posted messages.
 */
#include "support/recordingresponder.h"
#include "toolkit/customcontrol.h"
#include "toolkit/stdctrls.h"
#include "toolkit/sysmetrics.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A drawn control that fills a 4 x 4 square at (2, 2) in red and records the messages it gets.
template <class Base>
class Probe : public Base {
public:
    explicit Probe(TComponent* owner) : Base(owner)
    {
        // The hook logs the message first and then passes it on through next, so normal handling
        // still happens.
        this->HookWndProc([this](TMessage& m, const TControl::TWndMethod& next) {
            messages.push_back(m.Msg);
            next(m);
        });
    }
    std::vector<unsigned> messages;
    bool throwInPaint = false;
    int paints = 0;
    // Handed over whole by CreateParams, so each test sets the window styles; RecreateWnd applies
    // changes.
    TCreateParams params;
    // Counts how often one message number arrived since messages was last cleared.
    int Count(unsigned msg) const { return int(std::count(messages.begin(), messages.end(), msg)); }
    using Base::RecreateWnd;

protected:
    void Paint() override
    {
        ++paints;
        if (throwInPaint)
            throw std::runtime_error("broken face");
        this->Canvas()->Brush()->SetColor(clRed);
        this->Canvas()->FillRect(Rect(2, 2, 6, 6));
    }
    // Replaces the base parameters entirely rather than adding to them.
    void CreateParams(TCreateParams& p) override { p = params; }
};
using GraphicProbe = Probe<TGraphicControl>;
using WindowedProbe = Probe<TCustomControl>;

class DrawnControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form is owned by the application, so both are freed when the fixture ends.
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        form->SetColor(clBlue);
        form->SetBounds(0, 0, 200, 120);
    }
    template <class T>
    T* Place(int left, int top, int width, int height)
    {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(left, top, width, height);
        return c;
    }
    static void Send(TControl* c, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // A press carries its button as held; a release or move carries no held buttons.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
        // The global position is mapped from the widget, so local and screen coordinates agree.
        QMouseEvent e(type, QPointF(at), c->Widget()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(c->Widget(), &e);
    }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
};

QRgb Pixel(const QImage& image, int x, int y)
{
    // Drops alpha so pixels compare as 0xRRGGBB.
    return image.pixelColor(x, y).rgb() & 0xFFFFFF;
}

} // namespace

TEST_F(DrawnControls, PaintErasesThenPaintsAndAGraphicControlShowsItsParentUnlessOpaque)
{
    auto* seeThrough = Place<GraphicProbe>(10, 10, 20, 20);
    auto* opaque = Place<GraphicProbe>(40, 10, 20, 20);
    opaque->SetControlStyle(opaque->ControlStyle() | csOpaque);
    opaque->SetColor(clLime);
    form->Show();
    // grab renders the form into an image, so pixels are read without the screen.
    const QImage shot = form->Widget()->grab().toImage();
    // The control starts at (10, 10), so its red square covers form pixels 12 to 15.
    EXPECT_EQ(Pixel(shot, 12, 12), 0xFF0000u);   // painted
    // (25, 25) lies inside the control but outside the square, where the form's blue shows.
    EXPECT_EQ(Pixel(shot, 25, 25), 0x0000FFu);   // the form's blue shows through
    EXPECT_EQ(Pixel(shot, 42, 12), 0xFF0000u);
    EXPECT_EQ(Pixel(shot, 55, 25), 0x00FF00u);   // the opaque control's own colour
    const auto erase = std::find(seeThrough->messages.begin(), seeThrough->messages.end(), WM_ERASEBKGND);
    ASSERT_NE(erase, seeThrough->messages.end());
    // WM_PAINT must come right after WM_ERASEBKGND, with no message between them.
    EXPECT_EQ(*std::next(erase), WM_PAINT);
    form->Hide();
}

TEST_F(DrawnControls, AFlushCopiesTheImageOutAtOnceWithoutPaintingAgain)
{
    auto* c = Place<GraphicProbe>(10, 10, 20, 20);
    form->Show();
    form->Widget()->repaint();
    int copies = 0;
    struct Counter : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override { *n += e->type() == QEvent::Paint; return false; }
    } counter;
    counter.n = &copies;
    // Waits until the form is on screen and pending paints are done, so only the flush's paint is
    // counted.
    form->WaitUntilOnScreen();
    QCoreApplication::processEvents();
    c->Widget()->installEventFilter(&counter);
    const int paints = c->paints;
    c->Canvas()->Brush()->SetColor(clYellow);
    c->Canvas()->FillRect(Rect(0, 0, 20, 20));
    c->Flush();
    // One Paint event copies the image out, while the control's own Paint() is not called again.
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(c->paints, paints);
    form->Hide();
}

// A flush sends out only the pixels that differ from what the screen got last; a paint event in
// between puts its own pixels there, so the next flush sends everything again. (The screen itself
// is read back in the splash window's tests, which run alone.)
TEST_F(DrawnControls, AFlushSendsOnlyWhatChangedSinceTheScreenLastGotTheImage)
{
    auto* c = Place<GraphicProbe>(10, 10, 20, 20);
    form->Show();
    form->WaitUntilOnScreen();
    QCoreApplication::processEvents();
    struct Recorder : QObject {
        std::vector<QRect> copied;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                copied.push_back(static_cast<QPaintEvent*>(e)->rect());
            return false;
        }
    } recorder;
    c->Widget()->installEventFilter(&recorder);
    auto fill = [c](TColor colour, const TRect& r) {
        c->Canvas()->Brush()->SetColor(colour);
        c->Canvas()->FillRect(r);
        c->Flush();
    };

    fill(clYellow, Rect(0, 0, 20, 20));
    fill(clYellow, Rect(0, 0, 20, 20));   // the same pixels again
    fill(clLime, Rect(5, 7, 8, 9));
    // The second identical fill sends nothing. The lime Rect(5, 7, 8, 9) excludes its right and
    // bottom edges, so only QRect(5, 7, 3, 2) goes out.
    EXPECT_EQ(recorder.copied, (std::vector<QRect>{QRect(0, 0, 20, 20), QRect(5, 7, 3, 2)}));

    // The paint puts the red square on the form's blue; yellow drawn again must go out whole.
    recorder.copied.clear();
    // repaint sends its own 20 x 20 paint event, and Paint() puts red on blue. Yellow then differs
    // from what the screen holds, so the whole area goes out again.
    c->Widget()->repaint();
    fill(clYellow, Rect(0, 0, 20, 20));
    EXPECT_EQ(recorder.copied, (std::vector<QRect>{QRect(0, 0, 20, 20), QRect(0, 0, 20, 20)}));
    form->Hide();
}

TEST_F(DrawnControls, AnExceptionWhilePaintingIsShownOnceAndStopsThatControlsPainting)
{
    Responder().Clear();
    auto* c = Place<GraphicProbe>(10, 10, 20, 20);
    c->throwInPaint = true;
    form->Show();
    form->WaitUntilOnScreen();
    form->Widget()->repaint();
    QCoreApplication::processEvents();
    // The first exception produces exactly one message box that carries its text.
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].text.contains(QStringLiteral("broken face")));
    const int paints = c->paints;
    // After the exception, repaints no longer call Paint() and no further box appears.
    c->Repaint();
    form->Widget()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(c->paints, paints);
    EXPECT_EQ(Responder().boxes.size(), 1u);
    form->Hide();
}

TEST_F(DrawnControls, MouseInputArrivesAsMessagesAndClicksOnlyWhenReleasedInside)
{
    auto* c = Place<GraphicProbe>(10, 10, 20, 20);
    QStringList log;
    // The button prints as its number: left is 0 and right is 1 in the expected log.
    c->OnMouseDown = [&](TComponent*, TMouseButton b, TShiftState, int x, int y) { log << QStringLiteral("down %1 %2,%3").arg(b).arg(x).arg(y); };
    c->OnMouseUp = [&](TComponent*, TMouseButton, TShiftState, int x, int y) { log << QStringLiteral("up %1,%2").arg(x).arg(y); };
    c->OnClick = [&](TComponent*) { log << "click"; };
    c->OnMouseWheel = [&](TComponent*, TShiftState, int delta, TPoint, bool& handled) { log << QStringLiteral("wheel %1").arg(delta); handled = true; };
    form->Show();

    Send(c, QEvent::MouseButtonPress, {3, 4});
    Send(c, QEvent::MouseButtonRelease, {5, 6});
    Send(c, QEvent::MouseButtonPress, {3, 4}, Qt::RightButton);
    Send(c, QEvent::MouseButtonRelease, {3, 4}, Qt::RightButton);
    Send(c, QEvent::MouseButtonPress, {3, 4});
    // At x = 25 the release lies outside the 20-pixel-wide control: OnMouseUp fires but no click
    // does.
    Send(c, QEvent::MouseButtonRelease, {25, 6});   // outside: no click
    // 120 is one wheel notch, passed on unchanged as delta.
    QWheelEvent wheel(QPointF(3, 3), c->Widget()->mapToGlobal(QPointF(3, 3)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c->Widget(), &wheel);
    EXPECT_EQ(log, (QStringList{"down 0 3,4", "up 5,6", "click", "down 1 3,4", "up 3,4", "down 0 3,4", "up 25,6", "wheel 120"}));
    // Both left presses arrive as WM_LBUTTONDOWN, whether or not the release later clicks.
    EXPECT_EQ(c->Count(WM_LBUTTONDOWN), 2);
    EXPECT_EQ(c->Count(WM_RBUTTONUP), 1);

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(c->Widget(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(c->Widget(), &leave);
    EXPECT_EQ(c->Count(CM_MOUSEENTER), 1);
    EXPECT_EQ(c->Count(CM_MOUSELEAVE), 1);
    form->Hide();
}

TEST_F(DrawnControls, ALostCaptureIsReportedAndTheReleaseThenClicksNothing)
{
    auto* c = Place<GraphicProbe>(10, 10, 20, 20);
    int clicks = 0;
    c->OnClick = [&](TComponent*) { ++clicks; };
    form->Show();
    Send(c, QEvent::MouseButtonPress, {3, 4});
    // A press captures the mouse for the control.
    EXPECT_TRUE(c->MouseCapture());
    // Hiding the capturing control takes the capture away and reports it once with
    // WM_CAPTURECHANGED.
    c->Hide();
    EXPECT_EQ(c->Count(WM_CAPTURECHANGED), 1);
    EXPECT_FALSE(c->MouseCapture());
    c->Show();
    Send(c, QEvent::MouseButtonRelease, {3, 4});
    // The capture was lost before the release, so the release clicks nothing.
    EXPECT_EQ(clicks, 0);
    form->Hide();
}

TEST_F(DrawnControls, PropertyChangesArriveAsComponentMessages)
{
    auto* c = Place<GraphicProbe>(10, 10, 20, 20);
    form->Show();
    struct Case {
        const char* what;
        std::function<void()> change;
        unsigned msg;
    } cases[] = {
        {"enabled", [&] { c->SetEnabled(false); }, CM_ENABLEDCHANGED},
        {"font", [&] { c->Font()->SetSize(12); }, CM_FONTCHANGED},
        {"colour", [&] { c->SetColor(clAqua); }, CM_COLORCHANGED},
        {"caption", [&] { c->SetCaption(QStringLiteral("Пуск")); }, CM_TEXTCHANGED},
        {"size", [&] { c->SetBounds(10, 10, 30, 25); }, WM_SIZE},
        {"position", [&] { c->SetBounds(15, 12, 30, 25); }, WM_MOVE},
        {"visible", [&] { c->SetVisible(false); }, CM_VISIBLECHANGED},
    };
    for (const Case& k : cases) {
        // Cleared before each change, so a count belongs to that change alone.
        c->messages.clear();
        k.change();
        EXPECT_EQ(c->Count(k.msg), 1) << k.what;
    }
    c->messages.clear();
    // Setting the same caption again sends no CM_TEXTCHANGED.
    c->SetCaption(QStringLiteral("Пуск"));   // unchanged: no message
    EXPECT_EQ(c->Count(CM_TEXTCHANGED), 0);
    form->Hide();
}

TEST_F(DrawnControls, TheFocusTrackerSendsKillAndSetFocus)
{
    auto* a = Place<WindowedProbe>(10, 10, 40, 20);
    auto* b = Place<WindowedProbe>(60, 10, 40, 20);
    int enters = 0;
    b->OnEnter = [&](TComponent*) { ++enters; };
    form->Show();
    // Makes the form the active window, so focus moves are real Qt focus changes that focusWidget
    // reports.
    QApplication::setActiveWindow(form->Widget()->window());
    a->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), a->Widget());
    a->messages.clear();
    b->SetFocus();
    EXPECT_EQ(a->Count(WM_KILLFOCUS), 1);
    EXPECT_EQ(b->Count(WM_SETFOCUS), 1);
    EXPECT_EQ(enters, 1);
    // Hiding the form takes the focus away: the control hears it, OnExit does not fire.
    int exits = 0;
    b->OnExit = [&](TComponent*) { ++exits; };
    form->Hide();
    EXPECT_EQ(b->Count(WM_KILLFOCUS), 1);
    EXPECT_EQ(exits, 0);
}

TEST_F(DrawnControls, TheFrameFollowsTheWindowStylesAndRecreatingKeepsTheSettings)
{
    auto* c = Place<WindowedProbe>(10, 10, 40, 30);
    c->params.ExStyle = WS_EX_CLIENTEDGE;
    c->SetColor(clLime);
    c->SetControlStyle(c->ControlStyle() | csOpaque);
    c->SetCaption(QStringLiteral("Поле"));
    form->Show();
    // WS_EX_CLIENTEDGE gives a 2-pixel frame on each side: 40 - 2 * 2 = 36.
    EXPECT_EQ(c->FrameWidth(), 2);
    EXPECT_EQ(c->ClientWidth(), 36);
    QImage shot = c->Widget()->grab().toImage();
    EXPECT_EQ(Pixel(shot, 0, 0), 0x808080u);    // the sunken edge's shadow
    EXPECT_EQ(Pixel(shot, 1, 1), 0x404040u);    // its dark inner line
    EXPECT_EQ(Pixel(shot, 39, 29), 0xFFFFFFu);  // its highlight
    // Client (2, 2) lies at widget (4, 4) because of the 2-pixel frame.
    EXPECT_EQ(Pixel(shot, 4, 4), 0xFF0000u);    // client (2, 2) is painted red

    c->params = {};
    c->params.Style = WS_BORDER;
    // With WS_BORDER the frame is 1 pixel: 40 - 2 = 38. Colour and caption survive the recreation.
    c->RecreateWnd();
    EXPECT_EQ(c->ClientWidth(), 38);
    shot = c->Widget()->grab().toImage();
    EXPECT_EQ(Pixel(shot, 0, 0), 0x000000u);
    // (1, 1) is the client origin, filled with the opaque control's lime.
    EXPECT_EQ(Pixel(shot, 1, 1), 0x00FF00u);
    EXPECT_EQ(c->Color(), clLime);
    EXPECT_EQ(c->Caption(), QStringLiteral("Поле"));
    form->Hide();
}

TEST_F(DrawnControls, BroadcastStopsAtTheFirstAnswerAndAnAcceleratorTakesAltLetter)
{
    std::vector<WindowedProbe*> probes;
    for (const QString& caption : {QStringLiteral("&Открыть"), QStringLiteral("&Save"), QStringLiteral("&Stop")}) {
        auto* p = Place<WindowedProbe>(0, 0, 10, 10);
        p->SetCaption(caption);
        // Each probe answers CM_DIALOGCHAR with Result 1 when the character is its accelerator,
        // and passes it on otherwise.
        p->HookWndProc([p](TMessage& m, const TControl::TWndMethod& next) {
            if (m.Msg == CM_DIALOGCHAR && IsAccel(int(m.WParam), p->Caption())) {
                m.Result = 1;
                return;
            }
            next(m);
        });
        probes.push_back(p);
    }
    TMessage m{CM_BUTTONPRESSED, 1, 0, 0};
    // No probe answers CM_BUTTONPRESSED, so it reaches all three.
    form->Broadcast(m);
    for (auto* p : probes)
        EXPECT_EQ(p->Count(CM_BUTTONPRESSED), 1);

    QKeyEvent alt(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier, QStringLiteral("s"));
    form->Show();
    // Alt+S reaches "&Открыть" first, which passes it on. "&Save" answers, so "&Stop" never sees
    // it.
    QApplication::sendEvent(probes[0]->Widget(), &alt);
    EXPECT_TRUE(alt.isAccepted());
    EXPECT_EQ(probes[0]->Count(CM_DIALOGCHAR), 1);   // passed on
    EXPECT_EQ(probes[2]->Count(CM_DIALOGCHAR), 0);   // the second answered it first

    // The Latin 'o' does not match the Cyrillic letter after the ampersand.
    EXPECT_TRUE(IsAccel('o', QStringLiteral("&Открыть")) == false);
    EXPECT_TRUE(IsAccel(u'о', QStringLiteral("&Открыть")));
    // "&&" is a literal ampersand, not an accelerator; only the C after the single & counts.
    EXPECT_FALSE(IsAccel('a', QStringLiteral("Fish && &Chips")));
    EXPECT_TRUE(IsAccel('c', QStringLiteral("Fish && &Chips")));
    form->Hide();
}

TEST_F(DrawnControls, APostedMessageArrivesLaterAndNeverAtAFreedControl)
{
    auto* c = Place<GraphicProbe>(0, 0, 10, 10);
    // PostMessage only queues the message, which arrives once events are processed.
    PostMessage(c, WM_USER + 7);
    EXPECT_EQ(c->Count(WM_USER + 7), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(c->Count(WM_USER + 7), 1);
    PostMessage(c, WM_USER + 7);
    // The control is deleted while a message to it is still queued; that message must be dropped.
    delete c;
    QCoreApplication::processEvents();   // must not reach the freed control
}

TEST(SystemMetrics, ScrollBarArrowsAndEdgesHaveTheClassicSizes)
{
    // Scroll bars are 16 pixels across and edges are 2 pixels.
    EXPECT_EQ(GetSystemMetrics(SM_CXHSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYVSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
}
