/*
 * Exercises how drawn controls receive keys: the On* events run first, then matching window
 * messages reach WndProc, filtered by the control's WM_GETDLGCODE answer and the form's dialog-key
 * handling. KeyProbe records which messages arrive, and the fixture places two probes side by side
 * on one form. Later tests check focus moves between tab stops and the blinking, inverting caret
 * that each control keeps.
 */
#include "toolkit/customcontrol.h"
#include "toolkit/drawncaret.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace {

// A windowed drawn control that records its key messages and answers WM_GETDLGCODE with `code`.
class KeyProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    unsigned code = 0;
    std::vector<std::pair<unsigned, std::intptr_t>> got;
    // WM_GETDLGCODE is answered here without calling the base, so the test alone decides which
    // keys are wanted; recorded messages still go on to the base.
    void WndProc(TMessage& m) override
    {
        if (m.Msg == WM_GETDLGCODE) {
            m.Result = code;
            return;
        }
        if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP || m.Msg == WM_CHAR)
            got.emplace_back(m.Msg, m.WParam);
        TCustomControl::WndProc(m);
    }

protected:
    void Paint() override
    {
        // The white background makes the inverted caret read as black in the screenshots.
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect(ClientRect());
    }
};

class DrawnKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        form->SetBounds(0, 0, 200, 120);
        a = Place(10);
        b = Place(60);
    }
    KeyProbe* Place(int left)
    {
        auto* c = new KeyProbe(form);
        c->SetParent(form);
        c->SetBounds(left, 10, 40, 20);
        return c;
    }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    KeyProbe *a = nullptr, *b = nullptr;
};

using Got = std::vector<std::pair<unsigned, std::intptr_t>>;

} // namespace

TEST_F(DrawnKeys, KeysArriveAsMessagesAfterTheEventsAndAZeroedKeyStops)
{
    a->code = DLGC_WANTCHARS;
    // Zeroing the key in OnKeyDown suppresses its WM_KEYDOWN, and WM_CHAR carries the character as
    // OnKeyPress left it, so 'Q' never appears and 'x' arrives as 'y'.
    a->OnKeyDown = [](TComponent*, int& key, TShiftState) { if (key == 'Q') key = 0; };
    a->OnKeyPress = [](TComponent*, QChar& ch) { if (ch == u'x') ch = u'y'; };
    int key = 'A';
    a->DoKeyDown(key, ssShift);
    EXPECT_EQ(KeyMessageShift(), TShiftState(ssShift));
    key = 'Q';
    a->DoKeyDown(key, 0);
    QChar ch = u'x';
    a->DoKeyPress(ch);
    key = 'A';
    a->DoKeyUp(key, 0);
    EXPECT_EQ(a->got, (Got{{WM_KEYDOWN, 'A'}, {WM_CHAR, 'y'}, {WM_KEYUP, 'A'}}));

    a->code = 0;   // no characters wanted
    a->got.clear();
    ch = u'z';
    a->DoKeyPress(ch);
    // Without DLGC_WANTCHARS the typed character is not delivered as WM_CHAR.
    EXPECT_TRUE(a->got.empty());
}

TEST_F(DrawnKeys, TheDialogCodeDecidesWhetherArrowsEnterAndTabReachTheControl)
{
    // Arrows and Tab reach the control only with their own DLGC flag or DLGC_WANTALLKEYS, while
    // Return and Delete reach it even with a code of 0.
    struct Case {
        unsigned code;
        int key;
        bool reaches;
    } cases[] = {
        {0, VK_LEFT, false},           {DLGC_WANTARROWS, VK_LEFT, true}, {DLGC_WANTARROWS, VK_TAB, false},
        {DLGC_WANTTAB, VK_TAB, true},  {0, VK_RETURN, true},             {DLGC_WANTALLKEYS, VK_DOWN, true},
        {0, VK_DELETE, true},
    };
    for (const Case& c : cases) {
        a->code = c.code;
        a->got.clear();
        int key = c.key;
        a->DoKeyDown(key, 0);
        EXPECT_EQ(!a->got.empty(), c.reaches) << c.code << " " << c.key;
    }
    // The form may take an unwanted Enter first (its default button).
    const int hook = form->HookWndProc([](TMessage& m, const TControl::TWndMethod& next) {
        // The form's hook answers CM_DIALOGKEY for Return with 1 to mark it handled, so the
        // control gets no WM_KEYDOWN and DoKeyDown zeroes the key.
        if (m.Msg == CM_DIALOGKEY && m.WParam == VK_RETURN)
            m.Result = 1;
        else
            next(m);
    });
    a->code = 0;
    a->got.clear();
    int key = VK_RETURN;
    a->DoKeyDown(key, 0);
    EXPECT_TRUE(a->got.empty());
    EXPECT_EQ(key, 0);
    // The id from HookWndProc is handed back to restore the form's own procedure.
    form->UnhookWndProc(hook);
}

TEST_F(DrawnKeys, NextDialogControlMovesTheFocusToTheNextTabStop)
{
    form->Show();
    form->WaitUntilOnScreen();
    a->SetFocus();
    // Pending events are processed so the focus change has landed before it is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(a->Focused());
    // WM_NEXTDLGCTL with wParam 0 moves to the next tab stop and with 1 to the previous one, here
    // from a to b and back.
    form->Perform(WM_NEXTDLGCTL, 0);
    EXPECT_TRUE(b->Focused());
    form->Perform(WM_NEXTDLGCTL, 1);
    EXPECT_TRUE(a->Focused());
    form->Hide();
}

TEST_F(DrawnKeys, TheCaretBlinksOnItsOwnRateAndIsDrawnInvertedOverTheImage)
{
    // The system blink time is one on or off phase, half of Qt's full cursor flash period.
    EXPECT_EQ(DrawnCaret::SystemBlinkTime(), QGuiApplication::styleHints()->cursorFlashTime() / 2);
    form->Show();
    form->WaitUntilOnScreen();
    DrawnCaret& caret = a->CaretState();
    a->CreateCaret(2, 10);
    a->SetCaretBlinkTime(530);
    // A 2 by 10 caret at (5, 3) covers x 5 to 6 and y 3 to 12, which the four pixel probes below
    // sample from inside and just outside.
    a->SetCaretPos(5, 3);
    EXPECT_FALSE(caret.Visible());   // made hidden
    a->ShowCaret();
    EXPECT_TRUE(caret.On());
    EXPECT_TRUE(caret.TimerActive());
    EXPECT_EQ(caret.BlinkTime(), 530);
    EXPECT_EQ(b->CaretState().BlinkTime(), DrawnCaret::SystemBlinkTime());   // one caret per control

    auto shot = [&] { return a->Widget()->grab().toImage(); };
    QImage on = shot();
    // Masking with 0xFFFFFF drops the alpha channel, so only the colour is compared.
    EXPECT_EQ(on.pixelColor(5, 3).rgb() & 0xFFFFFF, 0x000000u);   // white inverted
    EXPECT_EQ(on.pixelColor(6, 12).rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(on.pixelColor(7, 3).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(on.pixelColor(5, 13).rgb() & 0xFFFFFF, 0xFFFFFFu);
    caret.Blink();
    EXPECT_FALSE(caret.On());
    EXPECT_EQ(shot().pixelColor(5, 3).rgb() & 0xFFFFFF, 0xFFFFFFu);
    caret.Blink();
    EXPECT_TRUE(caret.On());

    a->HideCaret();
    a->HideCaret();
    a->ShowCaret();
    EXPECT_FALSE(caret.Visible());   // hides are counted
    a->ShowCaret();
    EXPECT_TRUE(caret.Visible());
    a->DestroyCaret();
    EXPECT_FALSE(caret.Exists());
    EXPECT_FALSE(caret.TimerActive());
    EXPECT_EQ(shot().pixelColor(5, 3).rgb() & 0xFFFFFF, 0xFFFFFFu);
    form->Hide();
}
