#include "doubles/memorywindowframes.h"

#include "components/captionbtn.h"

#include "platform/x11display.h"
#include "platform/windowframes.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"
#include "toolkit/titlebar_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class CaptionButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        form->SetBorderStyle(bsSizeToolWin);
        form->SetBounds(100, 100, 300, 200);
        button = new TCaptionButton(form);
        button->SetRightMargin(40);
        button->OnClick = [this](TComponent*) { ++clicks; };
        form->RedrawNonClient();
    }

    // A screen point in the title bar, `x` pixels from the window's left edge.
    std::intptr_t Title(int x) { return MakeLParam(form->Left() + x, form->Top() + 10); }
    std::intptr_t OverButton() { return Title((button->ButtonRect().Left + button->ButtonRect().Right) / 2); }
    void Press(std::intptr_t at) { form->Perform(WM_NCLBUTTONDOWN, form->Perform(WM_NCHITTEST, 0, at), at); }
    void Release(std::intptr_t at) { form->Perform(WM_NCLBUTTONUP, form->Perform(WM_NCHITTEST, 0, at), at); }
    QRgb Pixel(int x, int y) { return form->WindowPicture().pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    TCaptionButton* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(CaptionButtonTest, PressAndReleaseOverTheButtonClicksOnce)
{
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, OverButton()), button->HitCode());
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, Title(40)), HTCAPTION);
    Press(OverButton());
    EXPECT_TRUE(button->Pressed());
    EXPECT_TRUE(button->MouseDown());
    Release(OverButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Pressed());
    EXPECT_FALSE(button->MouseDown());
}

TEST_F(CaptionButtonTest, ReleaseAwayFromTheButtonDoesNotClick)
{
    struct Case { const char* name; std::function<void()> away; };
    const Case cases[] = {
        // The title bar's hit test repaints it raised, then the release is on the caption.
        {"hit test off", [this] { form->Perform(WM_NCHITTEST, 0, Title(40)); Release(Title(40)); }},
        // The pointer was held by the capture: no hit test came, the release is elsewhere.
        {"captured", [this] { form->Perform(WM_NCLBUTTONUP, HTCAPTION, Title(40)); }},
        {"client", [this] { form->Perform(WM_LBUTTONUP, 0, MakeLParam(20, 50)); }},
    };
    for (const Case& c : cases) {
        Press(OverButton());
        c.away();
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_FALSE(button->Pressed()) << c.name;
        EXPECT_FALSE(button->MouseDown()) << c.name;
    }
    // Leaving and coming back before the release still clicks.
    Press(OverButton());
    form->Perform(WM_NCHITTEST, 0, Title(40));
    EXPECT_FALSE(button->Pressed());
    form->Perform(WM_NCHITTEST, 0, OverButton());
    EXPECT_TRUE(button->Pressed());
    Release(OverButton());
    EXPECT_EQ(clicks, 1);
}

TEST_F(CaptionButtonTest, ToolWindowButtonIsDrawnAtItsPlaceRaisedOrPressed)
{
    // Sizeable tool window, 300 wide, margin 40: Y = 4 + 2, X = 300 - 40 - 6 = 254, 7 x 8.
    const int X = 254, Y = 6, w = 7, h = 8;
    EXPECT_EQ(Pixel(X, Y + 4), 0xFFFFFFu);               // white left line
    EXPECT_EQ(Pixel(X + 3, Y), 0xFFFFFFu);               // white top line
    EXPECT_EQ(Pixel(X + 3, Y + h + 2), 0u);              // black bottom line
    EXPECT_EQ(Pixel(X + w + 2, Y + 4), 0u);              // black right line
    EXPECT_EQ(Pixel(X + w + 1, Y + 4), 0x808080u);       // grey inner right line
    EXPECT_EQ(button->ButtonRect().Top, Y);
    EXPECT_EQ(button->ButtonRect().Bottom, h + 2);
    EXPECT_EQ(button->ButtonRect().Width(), w + 3);

    Press(OverButton());
    EXPECT_EQ(Pixel(X, Y + 4), 0u);                      // pressed: black left line
    EXPECT_EQ(Pixel(X + w + 1, Y + 4), 0xC0C0C0u);       // silver inner right line
    EXPECT_EQ(Pixel(X + 1, Y + 4), 0x808080u);           // grey inner left line
}

TEST_F(CaptionButtonTest, RightMarginChangeMovesTheButtonAtOnce)
{
    const QRgb before = Pixel(234, 10);
    button->SetRightMargin(60);
    EXPECT_EQ(Pixel(234, 10), 0xFFFFFFu);
    EXPECT_NE(Pixel(254, 10), 0xFFFFFFu);
    EXPECT_NE(before, 0xFFFFFFu);
    button->SetVisible(false);
    EXPECT_NE(Pixel(234, 10), 0xFFFFFFu);
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, OverButton()), HTCAPTION);
}

TEST_F(CaptionButtonTest, ButtonsChainAndUnhookInAnyOrder)
{
    auto* second = new TCaptionButton(form);
    second->SetRightMargin(120);
    auto* third = new TCaptionButton(form);
    third->SetRightMargin(200);
    form->RedrawNonClient();
    EXPECT_EQ(second->HitCode(), button->HitCode() + 1);
    EXPECT_EQ(third->HitCode(), button->HitCode() + 2);

    auto hitOf = [&](TCaptionButton* b) {
        return form->Perform(WM_NCHITTEST, 0, Title((b->ButtonRect().Left + b->ButtonRect().Right) / 2));
    };
    delete second;
    EXPECT_EQ(hitOf(button), button->HitCode());
    EXPECT_EQ(hitOf(third), third->HitCode());
    delete button;
    EXPECT_EQ(hitOf(third), third->HitCode());
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, Title(254 + 3)), HTCAPTION);
}

TEST_F(CaptionButtonTest, ClosingOnlyHidesTheWindowAndTheButtonGoesOn)
{
    form->Show();
    form->Perform(WM_CLOSE);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, OverButton()), button->HitCode());
    delete form;   // the window's end: the button goes with it, unhooking nothing
    form = nullptr;
}

// The drawn title bar stands in for the window manager's: the window asks for no frame at all,
// so its title bar is the only one and sits where the hit tests look for it.
TEST_F(CaptionButtonTest, WindowAsksTheWindowManagerForNoFrame)
{
    form->SetFormStyle(fsStayOnTop);
    form->Show();
    QWidget* window = form->Widget()->window();
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    Display* display = platform::programDisplay();
    if (!display)
        GTEST_SKIP() << "needs an X display";
    QGuiApplication::sync();
    // Motif hints: flags, functions, decorations; the decorations flag set and no decoration.
    constexpr unsigned long kAnyPropertyType = 0;
    const auto hints = platform::readCardinals(display, window->winId(), "_MOTIF_WM_HINTS", kAnyPropertyType);
    ASSERT_GE(hints.size(), 3u);
    EXPECT_TRUE(hints[0] & 2);
    EXPECT_EQ(hints[2], 0u);
}

namespace {

// Tells whether a widget's paint is running: the paint is delivered from inside the filter.
struct PaintWatch : QObject {
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || painting)
            return false;
        painting = true;
        QCoreApplication::sendEvent(target, e);
        painting = false;
        return true;
    }
    bool painting = false;
};

// The window manager's frame service as the real one answers a window it has not framed: it
// first syncs with the display, which runs the program's pending events. It notes which window
// it was asked about, and whether the title bar was being painted then.
struct SyncingFrames : platform::MemoryWindowFrames {
    platform::FrameExtents extents(unsigned long window) override
    {
        asked = window;
        if (titleBar && titleBar->painting)
            ++askedWhilePainting;
        QCoreApplication::processEvents();
        return frame;
    }
    PaintWatch* titleBar = nullptr;
    unsigned long asked = 0;
    int askedWhilePainting = 0;
};

QWidget* TitleBarOf(TForm* form)
{
    for (QWidget* child : form->Widget()->window()->findChildren<QWidget*>())
        if (dynamic_cast<TitleBarWidget*>(child))
            return child;
    return nullptr;
}

} // namespace

// A window whose stay-on-top hint changed while it was hidden gets a new native window from the
// display plugin when it shows again. It keeps its drawn title bar, its place and frame are
// asked of the window on the screen, and painting the bar asks nothing of the display: that
// would run the pending paint of the same window inside this one.
TEST_F(CaptionButtonTest, AWindowMadeAgainKeepsItsTitleBarAndItsPaintNeverRunsAnother)
{
    auto owned = std::make_unique<SyncingFrames>();
    SyncingFrames* frames = owned.get();
    platform::installWindowFrames(std::move(owned));

    form = new TForm(app.get());
    form->SetBorderStyle(bsSizeToolWin);
    form->SetBounds(100, 100, 300, 200);
    form->SetCaption(QStringLiteral("Информация о корреспонденте"));
    form->SetFormStyle(fsStayOnTop);
    button = new TCaptionButton(form);
    button->SetRightMargin(40);
    QWidget* window = form->Widget()->window();
    QWidget* titleBar = TitleBarOf(form);
    ASSERT_NE(titleBar, nullptr);
    PaintWatch watch;
    titleBar->installEventFilter(&watch);
    frames->titleBar = &watch;
    form->Show();
    form->WaitUntilOnScreen();
    const WId first = window->windowHandle()->winId();
    form->Hide();
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, false);
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
    form->Show();
    form->WaitUntilOnScreen();
    const WId second = window->windowHandle()->winId();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    titleBar->repaint();

    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_NE(second, first);   // the plugin made the window again
    }
    EXPECT_EQ(frames->askedWhilePainting, 0);
    form->Left();
    EXPECT_EQ(frames->asked, second);
    const QImage bar = titleBar->grab().toImage();
    // The caption's letters on the band, left of the caption button.
    const QRgb band = bar.pixel(8, 6) & 0xFFFFFF;
    EXPECT_TRUE(band == 0x000080u || band == 0x808080u) << std::hex << band;
    bool caption = false;
    for (int y = 6; y < 19 && !caption; ++y)
        for (int x = 8; x < 120 && !caption; ++x)
            caption = (bar.pixel(x, y) & 0xFFFFFF) != band;
    EXPECT_TRUE(caption);
    const TRect close = form->CloseButtonRect();
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, MakeLParam(form->Left() + close.Left + 2, form->Top() + close.Top + 2)), HTCLOSE);
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, OverButton()), button->HitCode());

    titleBar->removeEventFilter(&watch);
    form->Hide();
    platform::installWindowFrames(nullptr);
}
