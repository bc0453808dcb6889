/*
 * Drives TDclSpeedButton and TDclSpecialButtons through window messages on a real form. Each test
 * gets a fresh application and a 200×100 form; Button() adds a 23×22 button in the given group and
 * logs every OnClick in clicks, which most assertions count. Press and Release send mouse messages
 * in button coordinates, and Tick fires timer slot 1 synchronously so repeat behaviour is checked
 * without waiting. The tests cover group latching, auto-repeat and its endings, the drop-down
 * split part, accelerators, owner notification for special buttons, legacy style names, painting,
 * hot tracking and content measurement.
 */
#include "dcl/bitmaps.h"
#include "dcl/specialbuttons.h"
#include "dcl/speedbutton.h"
#include "toolkit/extctrls.h"
#include "toolkit/formbuilder.h"
#include "toolkit/menus.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class SpeedButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        // The form takes the application as its owner.
        form = new TForm(app.get());
        form->SetBounds(0, 0, 200, 100);
    }
    TDclSpeedButton* Button(int left, int group = 0)
    {
        auto* b = new TDclSpeedButton(form);
        b->SetParent(form);
        b->SetBounds(left, 0, 23, 22);
        b->SetGroupIndex(group);
        form->LoadTree();
        // Captures the new button so each click is logged as that button; tests that replace
        // OnClick must log clicks themselves.
        b->OnClick = [this, b](TComponent*) { clicks.push_back(b); };
        return b;
    }
    // The default point (5, 5) lies inside a 23×22 button; MK_LBUTTON marks the left button as
    // held during the press.
    static void Press(TControl* b, int x = 5, int y = 5) { b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, y)); }
    static void Release(TControl* b, int x = 5, int y = 5) { b->Perform(WM_LBUTTONUP, 0, MakeLParam(x, y)); }
    static void ClickOn(TControl* b)
    {
        Press(b);
        Release(b);
    }
    // Timer slot 1 is the repeat timer; ticking its private timer directly runs the handler at
    // once.
    static void Tick(TDclBaseGraphicButton* b) { b->Timer(1)->PrivateTimer()->Tick(); }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    std::vector<TDclSpeedButton*> clicks;
};

} // namespace

TEST_F(SpeedButtons, AGroupLatchesOneButtonAtATime)
{
    // All three share group 1, so latching one releases the others.
    TDclSpeedButton* b[] = {Button(0, 1), Button(30, 1), Button(60, 1)};
    auto latched = [&] { return QString("%1%2%3").arg(b[0]->Pressed()).arg(b[1]->Pressed()).arg(b[2]->Pressed()); };
    ClickOn(b[0]);
    EXPECT_EQ(latched(), "100");
    ClickOn(b[2]);
    EXPECT_EQ(latched(), "001");
    EXPECT_EQ(b[0]->State(), bstUp);
    EXPECT_EQ(b[2]->State(), bstLatched);
    // clicks stays at 2, one for each earlier latch.
    ClickOn(b[2]);   // latched and not AllowAllUp: stays, and no click
    EXPECT_EQ(latched(), "001");
    EXPECT_EQ(clicks.size(), 2u);

    // Set on an unlatched button the flag does not spread; once b[1] latches, the group copies it
    // to the others, and clicking the latched b[1] then releases it, leaving none down.
    b[1]->SetAllowAllUp(true);   // the group takes it over from a latched sender only
    EXPECT_FALSE(b[2]->AllowAllUp());
    b[1]->SetPressed(true);
    EXPECT_EQ(latched(), "010");
    EXPECT_TRUE(b[0]->AllowAllUp());
    ClickOn(b[1]);
    EXPECT_EQ(latched(), "000");

    // Group 0 means no group, so SetPressed cannot latch it.
    auto* plain = Button(90);
    plain->SetPressed(true);
    EXPECT_FALSE(plain->Pressed());
}

TEST_F(SpeedButtons, AutoRepeatClicksAtThePressAfterTheDelayAndAtEachInterval)
{
    auto* b = Button(0);
    b->RepeatedClick = true;
    // The press clicks at once and arms the repeat timer at 500 ms; its first tick clicks and
    // shortens the interval to 100 ms.
    Press(b);
    EXPECT_EQ(clicks.size(), 1u);
    ASSERT_NE(b->Timer(1), nullptr);
    EXPECT_EQ(b->Timer(1)->Interval(), 500);
    Tick(b);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(b->Timer(1)->Interval(), 100);
    Tick(b);
    Tick(b);
    EXPECT_EQ(clicks.size(), 4u);
    // x 40 is past the 23-pixel width; moving back inside lets the ticks click again.
    b->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(40, 5));   // outside: the ticks do nothing
    Tick(b);
    EXPECT_EQ(clicks.size(), 4u);
    b->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(5, 5));
    Tick(b);
    EXPECT_EQ(clicks.size(), 5u);
    Release(b);   // no click on release
    EXPECT_EQ(clicks.size(), 5u);
    // The repeat timer is freed on release.
    EXPECT_EQ(b->Timer(1), nullptr);
}

TEST_F(SpeedButtons, AutoRepeatEndsWhereverThePressEnds)
{
    auto* b = Button(0);
    b->RepeatedClick = true;
    const struct {
        const char* how;
        std::function<void()> end;
    } endings[] = {
        {"released outside", [&] { Release(b, 60, 5); }},
        {"capture lost", [&] { b->Perform(WM_CAPTURECHANGED); }},
        {"disabled", [&] { b->SetEnabled(false); }},
        {"hidden", [&] { b->SetVisible(false); }},
    };
    for (const auto& e : endings) {
        // Restores a button that the previous ending disabled or hid.
        b->SetEnabled(true);
        b->SetVisible(true);
        clicks.clear();
        Press(b);
        e.end();
        EXPECT_EQ(b->Timer(1), nullptr) << e.how;
        EXPECT_FALSE(b->MouseHeld()) << e.how;
        EXPECT_NE(b->State(), bstPushed) << e.how;
        // The later release must not add a click, since the press has already ended.
        Release(b);
        EXPECT_EQ(clicks.size(), 1u) << e.how;   // the press's own, nothing more
    }
}

TEST_F(SpeedButtons, AClickMayFreeTheButtonWhoseTimerFiredIt)
{
    auto* b = Button(0);
    b->RepeatedClick = true;
    // The second click deletes the button while its own timer tick is running; processEvents then
    // lets any deferred work run, and the test expects exactly two clicks.
    b->OnClick = [&](TComponent*) {
        clicks.push_back(b);
        if (clicks.size() == 2)
            delete b;
    };
    Press(b);
    TTimer* timer = b->Timer(1)->PrivateTimer();
    timer->Tick();   // the second click frees the button from inside the timer's tick
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(SpeedButtons, TheSplitPartWidensTheButtonAndOpensTheMenu)
{
    auto* b = Button(0);
    auto* menu = new TPopupMenu(form);
    menu->Add(CreateMenuItem(form, "Item1", QStringLiteral("Один")));
    b->SetDropDownMenu(menu);
    b->SetDropDownCombo(true);
    // The split part adds 12 pixels to the 23-pixel face, giving 35, and a split width of 20 gives
    // 43; going back to 12 puts x 30 inside the split part, which spans 23 to 35.
    EXPECT_EQ(b->Width(), 35);
    b->SetDropDownComboWidth(20);
    EXPECT_EQ(b->Width(), 43);
    b->SetDropDownComboWidth(12);
    int dropped = 0;
    b->OnDropDown = [&](TComponent*) { ++dropped; };
    form->Show();

    ClickOn(b);   // the main part: a plain click
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(dropped, 0);
    // Pressing the split part fires OnDropDown, opens the menu and holds the dropped state instead
    // of clicking.
    Press(b, 30, 5);   // the split part
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(b->MenuOpen());
    EXPECT_EQ(b->State(), bstDropped);
    // Closing the menu returns the button to up without a click.
    menu->Items()->SubMenu()->hide();
    EXPECT_FALSE(b->MenuOpen());
    EXPECT_EQ(b->State(), bstUp);
    EXPECT_EQ(clicks.size(), 1u);

    b->SetDropDownCombo(false);
    EXPECT_EQ(b->Width(), 23);
    form->Hide();
}

TEST_F(SpeedButtons, AnAcceleratorClicksOrLatches)
{
    auto* plain = Button(0);
    plain->SetCaption(QStringLiteral("&Пуск"));
    auto* latch = Button(30, 2);
    latch->SetCaption(QStringLiteral("&Стоп"));
    form->Show();
    // The form routes Alt plus a character to the button whose caption marks it; lower-case п
    // matches &Пуск, and the result is 1 when handled and 0 for x.
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, QChar(u'п').unicode(), KF_ALTDOWN_LPARAM), 1);
    EXPECT_EQ(clicks, std::vector<TDclSpeedButton*>{plain});
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, QChar(u'С').unicode(), KF_ALTDOWN_LPARAM), 1);
    // A grouped button latches rather than only clicking.
    EXPECT_TRUE(latch->Pressed());
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'x', KF_ALTDOWN_LPARAM), 0);
    form->Hide();
}

namespace {
struct ButtonOwner : TCustomControl, IDclSpecialButtonsOwner {
    explicit ButtonOwner(TComponent* owner) : TCustomControl(owner)
    {
        // Counts WM_SIZE before passing every message on, so resizes of the owner can be counted.
        HookWndProc([this](TMessage& m, const TWndMethod& next) {
            sizes += m.Msg == WM_SIZE;
            next(m);
        });
    }
    // Logs owner notifications so their order against the item's own OnClick can be checked.
    void CustomButtonClick(TDclSpecialButton*, int index) override { log << QStringLiteral("owner %1").arg(index); }
    QStringList log;
    int sizes = 0;
};
} // namespace

TEST_F(SpeedButtons, SpecialButtonsReportClicksToTheirOwnerAndAskForALayout)
{
    auto* owner = new ButtonOwner(form);
    owner->SetParent(form);
    TDclSpecialButtons buttons(owner, true);
    TDclSpecialButton* first = buttons.Add();
    TDclSpecialButton* second = buttons.Add();
    second->OnClick = [&](TDclSpecialButton*, int index) { owner->log << QStringLiteral("item %1").arg(index); };
    // Each button's Tag is its index, and its parent is the owner control.
    EXPECT_EQ(second->Button()->Tag(), 1);
    EXPECT_EQ(second->Button()->Parent(), owner);
    EXPECT_FALSE(second->Button()->CtlXP());
    EXPECT_FALSE(second->Button()->HideHint);
    // Runs pending events before the count is reset, so only resizes caused by the layout change
    // are counted.
    QCoreApplication::processEvents();
    owner->sizes = 0;
    // Changing an item's layout reaches its button's layout and, once events run, resizes the
    // owner exactly once.
    first->Layout()->SetSpacing(7);
    EXPECT_EQ(first->Button()->ButtonLayout()->Spacing(), 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(owner->sizes, 1);
    ClickOn(second->Button());
    // The item handler runs before the owner's CustomButtonClick, both with index 1.
    EXPECT_EQ(owner->log, (QStringList{"item 1", "owner 1"}));
}

TEST_F(SpeedButtons, AButtonWhoseClickClearsTheButtonsIsNotReportedToTheOwner)
{
    auto* owner = new ButtonOwner(form);
    owner->SetParent(form);
    TDclSpecialButtons buttons(owner, false);
    TDclSpecialButton* only = buttons.Add();
    only->OnClick = [&](TDclSpecialButton*, int index) {
        owner->log << QStringLiteral("item %1").arg(index);
        // Clearing the collection inside the click removes the item, and the owner is then not
        // notified.
        buttons.Clear();
    };
    ClickOn(only->Button());
    EXPECT_EQ(buttons.Count(), 0);
    EXPECT_EQ(owner->log, QStringList{"item 0"});
}

TEST_F(SpeedButtons, ARetiredStyleNameSetsTheStyleAndTheThemedLook)
{
    auto* b = Button(0);
    b->SetCtlXP(false);
    // A retired name sets the current style and the themed flag; the explorer face drops csOpaque,
    // flat restores it, and an unknown name returns false with the style unchanged.
    EXPECT_TRUE(b->ReadLegacyStyle(QStringLiteral("ubsWinXPTool")));
    EXPECT_EQ(b->ButtonStyle(), ubsExplorer);
    EXPECT_TRUE(b->CtlXP());
    EXPECT_FALSE(b->ControlStyle() & csOpaque);   // the explorer face is see-through
    EXPECT_TRUE(b->ReadLegacyStyle(QStringLiteral("ubsFlat")));
    EXPECT_TRUE(b->ControlStyle() & csOpaque);
    EXPECT_FALSE(b->ReadLegacyStyle(QStringLiteral("ubsNoSuch")));
    EXPECT_EQ(b->ButtonStyle(), ubsFlat);
}

TEST_F(SpeedButtons, TheFaceShowsTheStateAndTheCaptionMovesWhenDown)
{
    // Group 3 lets SetPressed latch the button.
    auto* b = Button(0, 3);
    b->SetBounds(0, 0, 40, 22);
    b->SetCaption(QStringLiteral("Ш"));
    b->Font()->SetColor(clRed);
    form->Show();
    auto shot = [&] { return b->Widget()->grab().toImage(); };
    // The red caption's first column, from the left.
    auto captionLeft = [](const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100)
                    return x;
        return -1;
    };
    const QImage up = shot();
    b->SetPressed(true);
    const QImage latched = shot();
    // The corner pixel differs between the raised and the latched face.
    EXPECT_NE(up.pixelColor(0, 0), latched.pixelColor(0, 0));   // raised, then sunk
    ASSERT_GE(captionLeft(up), 0);
    // When latched, the caption shifts one pixel to the right.
    EXPECT_EQ(captionLeft(latched), captionLeft(up) + 1);
    // Every style must paint something, both enabled and disabled.
    for (TDclUserButtonStyle style : {ubsWin31, ubsIdeFlat, ubsExplorer, ubsCombo, ubsOffice, ubsWin40Ext}) {
        b->SetButtonStyle(style);
        for (bool enabled : {true, false}) {
            b->SetEnabled(enabled);
            EXPECT_FALSE(shot().isNull()) << int(style);
        }
    }
    form->Hide();
}

TEST_F(SpeedButtons, TheMouseOverMakesTheButtonHotAndAPollWatchesItLeave)
{
    auto* b = Button(0, 4);
    // Entering makes the button hot and starts a 100 ms poll in timer slot 0; a tick while the
    // cursor is elsewhere leaves the hot state and frees the poll.
    b->Perform(CM_MOUSEENTER);
    EXPECT_EQ(b->State(), bstHot);
    ASSERT_NE(b->Timer(0), nullptr);
    EXPECT_EQ(b->Timer(0)->Interval(), 100);
    b->Timer(0)->PrivateTimer()->Tick();   // the cursor is not over the button: it leaves the hot state
    EXPECT_EQ(b->State(), bstUp);
    EXPECT_EQ(b->Timer(0), nullptr);

    b->Perform(CM_MOUSEENTER);
    b->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(b->State(), bstUp);
    // A latched button ignores hover, and disabling it gives the disabled-latched state, which
    // ignores hover too.
    b->SetPressed(true);
    b->Perform(CM_MOUSEENTER);
    EXPECT_EQ(b->State(), bstLatched);
    b->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(b->State(), bstLatched);
    b->SetEnabled(false);
    EXPECT_EQ(b->State(), bstDisabledLatched);
    b->Perform(CM_MOUSEENTER);
    EXPECT_EQ(b->State(), bstDisabledLatched);
}

// The measured content holds every pixel that drawing glyph and caption in the same rectangle
// covers, and a glyph alone measures exactly the glyph's cell.
TEST_F(SpeedButtons, TheMeasuredContentIsWhereGlyphAndCaptionAreDrawn)
{
    TDclSpeedButton* b = Button(0);
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.setPixel(0, 15, qRgb(0, 255, 0));   // the transparent corner colour: one green pixel
    TBitmap glyph;
    SetBitmapImage(glyph, red);
    b->SetGlyph(&glyph);
    const TRect area = Rect(0, 0, 120, 60);
    // Runs once with the glyph alone and once with a caption beside it.
    for (const QString& caption : {QString(), QStringLiteral("Пуск")}) {
        SCOPED_TRACE(caption.toStdString());
        b->SetCaption(caption);
        TBitmap drawn(area.Width(), area.Height());
        drawn.Canvas()->Brush()->SetColor(clWhite);
        drawn.Canvas()->FillRect(area);
        b->DrawGlyphAndCaption(drawn.Canvas(), area);
        QRect inked;
        const QImage image = drawn.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    inked |= QRect(x, y, 1, 1);
        ASSERT_FALSE(inked.isEmpty());
        const TRect measured = b->MeasureContent(area);
        const QRect m(measured.Left, measured.Top, measured.Width(), measured.Height());
        EXPECT_TRUE(m.contains(inked)) << m.x() << "," << m.y() << " " << m.width() << "x" << m.height();
        // A glyph alone measures exactly its 16×16 cell; with a caption the width exceeds the
        // glyph by more than 10.
        if (caption.isEmpty())
            EXPECT_EQ(m.size(), QSize(16, 16));
        else
            EXPECT_GT(m.width(), 16 + 10);
    }
}
