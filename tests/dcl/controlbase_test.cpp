/*
 * Tests the shared base of the DCL controls on a live form: image index and update counting, bevel
 * frames and the flat look, see-through backgrounds and their change notices, theme state, delayed
 * enter and exit events, caret shapes, stored default image lists, face controllers and themed
 * frames. The fixture gives each test a new application and a 200 by 150 blue form. Place creates
 * a control owned by the form, parents it, sets its bounds and runs the form's LoadTree. Small
 * subclasses count Changed or BackgroundChanged calls, or offer a picture as the background their
 * children copy. Pixels are read from the control's canvas or from a grab of its widget.
 */
#include "doubles/recordingthemeservice.h"

#include "dcl/dclcaret.h"
#include "dcl/dclgraphiccontrol.h"
#include "dcl/dclpanel.h"
#include "dcl/facecontroller.h"
#include "dcl/imagelists.h"
#include "platform/themes.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace {

// Counts each Changed call and then lets the base class handle it, so tests can see which setters
// report a change.
struct CountingPanel : TDclCustomBevelPanel {
    explicit CountingPanel(TComponent* owner) : TDclCustomBevelPanel(owner) {}
    int changes = 0;
    void Changed(TDclObject* sender) override
    {
        ++changes;
        TDclCustomBevelPanel::Changed(sender);
    }
};

// A parent that offers a picture of its own as the background of its children.
struct PicturePanel : TDclCustomPanel {
    // Each pixel is RGB(x * 4, y * 6, 7), so any copied pixel points back to one place in the
    // picture.
    explicit PicturePanel(TComponent* owner) : TDclCustomPanel(owner), picture(60, 40)
    {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                picture.Canvas()->SetPixel(x, y, RGB(x * 4, y * 6, 7));
    }
    TBitmap picture;
    // Offers the picture to its children, with the active flag on and child positions passed
    // through unchanged.
    TBitmap* BackgroundProvider() override { return &picture; }
    bool BackgroundActive() override { return true; }
    TPoint ChildOffset(const TPoint& p) override { return p; }
};

class ControlBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        form->SetBounds(0, 0, 200, 150);
        form->SetColor(clBlue);
    }
    template <class T>
    T* Place(TWinControl* parent, int left, int top, int width, int height)
    {
        // The form owns the control while the given parent shows it, and LoadTree runs after each
        // placement.
        auto* c = new T(form);
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        form->LoadTree();
        return c;
    }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
};

QRgb Pixel(const QImage& image, int x, int y)
{
    // Drops the alpha byte, so results compare as plain 0xRRGGBB.
    return image.pixelColor(x, y).rgb() & 0xFFFFFF;
}

} // namespace

TEST_F(ControlBase, ImageIndexIgnoresNegativeAndUnchangedValuesAndUpdatesNeverGoBelowZero)
{
    auto* panel = Place<CountingPanel>(form, 0, 0, 50, 30);
    TDclImageList list(form);
    panel->SetImageList(&list);
    // Placing the panel and attaching the list may already report changes, so the count restarts
    // here.
    panel->changes = 0;
    panel->SetImageIndex(3);
    EXPECT_EQ(panel->changes, 1);
    panel->SetImageIndex(-1);
    // -1 is ignored, and setting 3 again is no change, so neither call adds to the count.
    panel->SetImageIndex(3);
    EXPECT_EQ(panel->ImageIndex(), 3);
    EXPECT_EQ(panel->changes, 1);

    // With no BeginUpdate, the count stays at 0 and the ending still reports one change.
    panel->EndUpdate(true);   // without a BeginUpdate
    EXPECT_EQ(panel->UpdateCount(), 0);
    EXPECT_EQ(panel->changes, 2);
    panel->BeginUpdate();
    panel->BeginUpdate();
    // Two begins and one end leave the count at 1, so the change waits; the final EndUpdate(false)
    // reaches 0 without reporting one.
    panel->EndUpdate(true);
    EXPECT_EQ(panel->changes, 2);   // still updating
    panel->EndUpdate(false);
    EXPECT_EQ(panel->changes, 2);
}

TEST_F(ControlBase, ARemovedImageListIsLetGo)
{
    auto* panel = Place<CountingPanel>(form, 0, 0, 50, 30);
    auto* list = new TDclImageList(form);
    panel->SetImageList(list);
    // Deleting the list clears the panel's pointer to it.
    delete list;
    EXPECT_EQ(panel->ImageList(), nullptr);
}

TEST_F(ControlBase, AFlatBevelPanelShowsItsFrameOnlyWhileHoveredOrFocused)
{
    auto* panel = Place<CountingPanel>(form, 10, 10, 60, 30);
    panel->Bevel()->SetStyleOuter(TDclBevelStyle::bvLowered);
    panel->SetFlat(true);
    form->Show();
    const TColor face = ColorToRGB(clBtnFace), shadow = ColorToRGB(clBtnShadow);
    QImage shot = panel->Widget()->grab().toImage();
    // Flat and neither hovered nor focused, the corner shows the button face instead of the
    // lowered frame's shadow.
    EXPECT_EQ(FromQColor(shot.pixelColor(0, 0)), face);

    panel->Perform(CM_MOUSEENTER);
    // Hovering draws the frame at once, so the canvas corner turns to shadow.
    EXPECT_EQ(panel->Canvas()->Pixels(0, 0), shadow);
    panel->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(panel->Canvas()->Pixels(0, 0), face);

    panel->SetFocus();
    ASSERT_TRUE(panel->Focused());
    panel->Perform(CM_MOUSEENTER);
    panel->Perform(CM_MOUSELEAVE);   // focused: the frame stays
    EXPECT_EQ(panel->Canvas()->Pixels(0, 0), shadow);
    shot = panel->Widget()->grab().toImage();
    // The grabbed widget agrees with the canvas.
    EXPECT_EQ(FromQColor(shot.pixelColor(0, 0)), shadow);
    form->Hide();
}

TEST_F(ControlBase, ATransparentControlCopiesItsParentsBackgroundOrElseFillsItsColour)
{
    auto* parent = Place<PicturePanel>(form, 0, 0, 60, 40);
    auto* child = Place<TDclCustomPanel>(parent, 10, 5, 20, 20);
    child->SetTransparent(true);
    auto* alone = Place<TDclCustomPanel>(form, 100, 10, 20, 20);
    alone->SetTransparent(true);
    alone->SetColor(clLime);
    form->Show();
    const QImage shot = child->Widget()->grab().toImage();
    // The child sits at (10, 5), so its corner copies picture pixel (10, 5) = RGB(40, 30, 7), and
    // its (7, 9) maps to (17, 14) = RGB(68, 84, 7).
    EXPECT_EQ(Pixel(shot, 0, 0), qRgb(40, 30, 7) & 0xFFFFFF);
    EXPECT_EQ(Pixel(shot, 7, 9), qRgb(68, 84, 7) & 0xFFFFFF);
    // With no parent offering a background, the see-through control fills with its own lime
    // colour.
    EXPECT_EQ(Pixel(alone->Widget()->grab().toImage(), 5, 5), 0x00FF00u);
    form->Hide();
}

namespace {
// A see-through panel that counts the notices that its background changed.
struct NoticedPanel : TDclCustomPanel {
    // Transparent from the start, so it copies the background its parent offers.
    explicit NoticedPanel(TComponent* owner) : TDclCustomPanel(owner) { SetTransparent(true); }
    int notices = 0;
    void BackgroundChanged() override
    {
        ++notices;
        TDclCustomPanel::BackgroundChanged();
    }
};
} // namespace

// A control whose background changes tells the controls on it, which copy it; two controls side
// by side on one panel never tell each other. A change of the panel's own background reaches each
// control once.
TEST_F(ControlBase, ABackgroundChangeReachesEachControlThatCopiesItOnce)
{
    auto* panel = Place<PicturePanel>(form, 0, 0, 60, 40);
    auto* first = Place<NoticedPanel>(panel, 0, 0, 25, 30);
    auto* second = Place<NoticedPanel>(panel, 30, 0, 25, 30);
    auto* inner = Place<NoticedPanel>(first, 2, 2, 10, 10);
    ASSERT_TRUE(first->UsesBackgroundProvider());
    // A size change of first tells first and inner, which copies from it, but not second, which
    // stands beside it.
    first->Perform(WM_SIZE);   // resized, on a panel that offers a background
    EXPECT_EQ(first->notices, 1);
    EXPECT_EQ(inner->notices, 1);
    EXPECT_EQ(second->notices, 0);

    // The panel's own change reaches each of the three once more.
    panel->BackgroundChanged();
    EXPECT_EQ(first->notices, 2);
    EXPECT_EQ(second->notices, 1);
    EXPECT_EQ(inner->notices, 2);
}

TEST_F(ControlBase, ThemeStateFollowsFocusHoverAndEnabled)
{
    auto* panel = Place<TDclCustomPanel>(form, 0, 0, 50, 30);
    form->Show();
    // The states follow a precedence: hover outranks focus, and disabled outranks both.
    EXPECT_EQ(panel->GetThemeState(), 1);
    panel->SetFocus();
    EXPECT_EQ(panel->GetThemeState(), 5);
    panel->Perform(CM_MOUSEENTER);
    EXPECT_EQ(panel->GetThemeState(), 2);
    panel->SetEnabled(false);
    EXPECT_EQ(panel->GetThemeState(), 4);
    form->Hide();
}

TEST_F(ControlBase, AfterEnterAndAfterExitRunOnceTheFocusHasMoved)
{
    auto* a = Place<TDclCustomPanel>(form, 0, 0, 50, 30);
    auto* b = Place<TDclCustomPanel>(form, 60, 0, 50, 30);
    a->SetTabStop(true);
    b->SetTabStop(true);
    QStringList log;
    // Records whether b already has focus when a's after-exit runs.
    a->OnAfterExit = [&](TComponent*) { log << QStringLiteral("after exit a, b focused %1").arg(b->Focused()); };
    b->OnAfterEnter = [&](TComponent*) { log << QStringLiteral("after enter b"); };
    b->OnEnter = [&](TComponent*) { log << QStringLiteral("enter b"); };
    form->Show();
    QApplication::setActiveWindow(form->Widget()->window());
    a->SetFocus();
    QCoreApplication::processEvents();
    log.clear();
    b->SetFocus();
    // OnEnter runs inside SetFocus, while the after events wait for the event loop.
    EXPECT_EQ(log, QStringList{"enter b"});
    QCoreApplication::processEvents();
    // Once events are processed, a's after-exit runs first, with b already focused, and then b's
    // after-enter.
    EXPECT_EQ(log, (QStringList{"enter b", "after exit a, b focused 1", "after enter b"}));
    form->Hide();
}

TEST_F(ControlBase, AWindowsModeBevelGivesTheControlAClientEdge)
{
    auto* panel = Place<TDclCustomBevelPanel>(form, 0, 0, 50, 30);
    form->Show();
    EXPECT_EQ(panel->ClientWidth(), 50);
    panel->Bevel()->SetMode(bmWindows);
    // Windows mode gives a two-pixel edge on each side, so 50 - 2 * 2 = 46 pixels of client width
    // remain.
    EXPECT_EQ(panel->FrameWidth(), 2);
    EXPECT_EQ(panel->ClientWidth(), 46);
    panel->SetCtl3D(false);
    // Without 3D, the edge narrows to one pixel.
    EXPECT_EQ(panel->FrameWidth(), 1);
    form->Hide();
}

TEST_F(ControlBase, AGraphicControlReportsWhichBoundsChanged)
{
    auto* c = Place<TDclGraphicControl>(form, 0, 0, 30, 30);
    std::vector<unsigned> changes;
    c->OnBoundsChanged = [&](TComponent*, unsigned set) { changes.push_back(set); };
    c->SetBounds(5, 0, 30, 30);
    c->SetBounds(5, 0, 40, 30);
    // Moving and resizing together reports both flags in one set, and repeating the same bounds
    // reports nothing.
    c->SetBounds(6, 1, 41, 30);
    c->SetBounds(6, 1, 41, 30);
    EXPECT_EQ(changes, (std::vector<unsigned>{TDclControl::bcPosition, TDclControl::bcSize,
                                              TDclControl::bcPosition | TDclControl::bcSize}));
    // A graphic control is see-through and lacks csOpaque.
    EXPECT_TRUE(c->SeeThrough());
    EXPECT_FALSE(c->ControlStyle() & csOpaque);
}

TEST_F(ControlBase, TheCaretShapeFollowsItsStyleAndShowingSetsTheBlinkTime)
{
    auto* owner = Place<TDclCustomPanel>(form, 0, 0, 50, 30);
    const int system = QGuiApplication::styleHints()->cursorFlashTime();
    struct Case {
        TDclCaretStyles style;
        QSize shape;
    } cases[] = {{csDefault, {1, 14}}, {csBlock, {2, 10}}, {csUnderBlock, {2, 10}}, {csUnder, {2, 1}}, {csOver, {2, 1}}};
    for (const Case& k : cases) {
        TDclCaret caret(owner);
        caret.SetStyle(k.style);
        // Every style gets the same 4 by 14 size, so the expected shapes show how each style
        // reshapes it.
        caret.SetSize(4, 14);
        caret.SetBlinkRate(300);
        caret.Show();
        EXPECT_EQ(caret.ShapeSize(), k.shape) << int(k.style);
        EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 600);   // both phases
        caret.Hide();
        // Hiding restores the flash time the system had before.
        EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), system);
    }
    TDclCaret disabled(owner);
    disabled.SetEnabled(false);
    disabled.Show();
    // A disabled caret is neither shown nor created.
    EXPECT_FALSE(disabled.Shown());
    EXPECT_FALSE(disabled.Created());
}

TEST_F(ControlBase, TheDefaultListsAreStoredByNameAndReadBack)
{
    auto* panel = Place<CountingPanel>(form, 0, 0, 50, 30);
    // With no list set, there is no stored name.
    EXPECT_EQ(panel->Images().InternalText(), QString());
    panel->Images().ReadInternal(QStringLiteral("DCLIML30"));
    ASSERT_NE(panel->ImageList(), nullptr);
    EXPECT_EQ(panel->Images().InternalText(), QStringLiteral("DCLIML30"));
    panel->Images().ReadInternal(QStringLiteral("DCLBML30"));
    EXPECT_EQ(panel->Images().InternalText(), QStringLiteral("DCLBML30"));
    // A name that matches neither stored list clears the image list.
    panel->Images().ReadInternal(QStringLiteral("OTHER"));
    EXPECT_EQ(panel->ImageList(), nullptr);
}

TEST_F(ControlBase, AFaceControllersHotLookShowsWhileTheMouseIsOver)
{
    TDclFaceController controller(form);
    auto colour = std::make_unique<TDclColorObject>();
    colour->SetColor(clLime);
    controller.AddSetting(std::move(colour), QStringLiteral("hot"));
    controller.AddState(4)->Settings = QStringList{"hot"};   // "Hot": mouse over, not focused
    controller.Loaded();
    auto* panel = Place<TDclCustomPanel>(form, 0, 0, 40, 20);
    panel->SetColor(clBlue);
    panel->SetFaceController(&controller);
    form->Show();
    form->WaitUntilOnScreen();
    // Grabs the widget fresh on each call and samples its centre pixel.
    auto centre = [&] { return Pixel(panel->Widget()->grab().toImage(), 20, 10); };
    EXPECT_EQ(centre(), 0x0000FFu);
    panel->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(panel->FaceHot());
    // Entering sets the hot face and repaints before control returns, so the canvas is already
    // lime.
    EXPECT_EQ(panel->Canvas()->Pixels(20, 10), clLime);   // repainted at once
    EXPECT_EQ(centre(), 0x00FF00u);
    panel->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(centre(), 0x0000FFu);
    panel->SetFaceController(nullptr);
    form->Hide();
}

namespace {
struct ThemedPanel : TDclCustomPanel {
    using TDclCustomPanel::TDclCustomPanel;
    // Claims theme support, so the frame can come from the theme service.
    bool SupportsThemes() override { return true; }
};
} // namespace

TEST_F(ControlBase, WithStylesActiveTheFrameIsTheEditThemePartInItsState)
{
    // The recording service keeps the draw calls; the raw pointer still reaches it after ownership
    // moves to the installer.
    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    auto* panel = Place<ThemedPanel>(form, 0, 0, 40, 20);
    panel->SetFlat(true);
    // Drops whatever placing and SetFlat drew, so only the frame below is recorded.
    themes->backgrounds.clear();
    panel->Perform(CM_MOUSEENTER);
    panel->SetEnabled(false);
    panel->DrawNormalFrame();
    using B = platform::RecordingThemeService::Background;
    // One themed EDIT background covers the whole 40 by 20 control, drawn in the state of the
    // hovered, disabled panel.
    EXPECT_EQ(themes->backgrounds, (std::vector<B>{{"EDIT", 1, 4, QRect(0, 0, 40, 20)}}));
    panel->SetCtlXP(false);   // not wanted: the classic frame again
    themes->backgrounds.clear();
    panel->DrawNormalFrame();
    EXPECT_TRUE(themes->backgrounds.empty());
    // The service is global, so it is removed again before the test ends.
    platform::installThemeService(nullptr);
}
