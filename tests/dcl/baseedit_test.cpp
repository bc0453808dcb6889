#include "dcl/editform.h"

#include "dcl/dclapplication.h"
#include "dcl/dclcustomedit.h"
#include "dcl/dcltimers.h"
#include "dcl/facecontroller.h"
#include "platform/clipboard.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <array>

namespace {

class BaseEdit : public EditFormTest {
protected:
    void SetUp() override
    {
        EditFormTest::SetUp();
        SetDclEditKeyState(ksInsert);
    }
    void TearDown() override
    {
        form->Hide();
        FreeDclApplication();
        EditFormTest::TearDown();
    }
};

int PosOf(TDclBaseEdit* e, int index)
{
    return LoWordSigned(e->Perform(EM_POSFROMCHAR, index));
}

QRgb Background(TDclBaseEdit* e)
{
    e->Widget()->repaint();
    const QImage face = e->Widget()->grab().toImage();
    return face.pixelColor(e->TextRect().Right - 2, e->TextRect().Top + 2).rgb() & 0xFFFFFF;
}

QRgb Rgb(TColor c)
{
    return ToQColor(c).rgb() & 0xFFFFFF;
}

// An edit whose data breaks its rules whenever the test says so.
class CheckedEdit : public TDclCustomEdit {
public:
    using TDclCustomEdit::TDclCustomEdit;
    bool wrong = false;
    bool IsWrongData() override { return wrong; }
};

} // namespace

// EM_CHARFROMPOS names the character under a client point: every boundary between characters
// answers the character after it, the low word, on the edit's one line, the high word.
TEST_F(BaseEdit, CharFromPosAnswersTheCharacterAtAPoint)
{
    auto* e = Place(10, 10, 200);
    const QString text = QStringLiteral("Wide MW line");
    e->SetText(text);
    form->Show();
    form->WaitUntilOnScreen();
    for (int i = 0; i < text.size(); ++i) {
        for (int y : {e->TextRect().Top + 2, 40}) {
            const std::intptr_t r = e->Perform(EM_CHARFROMPOS, 0, MakeLParam(PosOf(e, i), y));
            EXPECT_EQ(LoWordSigned(r), i) << "at character " << i;
            EXPECT_EQ(HiWordSigned(r), 0);
        }
    }
    EXPECT_EQ(LoWordSigned(e->Perform(EM_CHARFROMPOS, 0, MakeLParam(0, 5))), 0);
    EXPECT_EQ(LoWordSigned(e->Perform(EM_CHARFROMPOS, 0, MakeLParam(190, 5))), text.size());
}

// The text in the caller's buffer: WM_GETTEXT closes it with a 0 within the size it is given,
// EM_GETLINE fills at most the size held in its first character; a short buffer ends before a
// character it cannot hold whole.
TEST_F(BaseEdit, TheTextComesBackInTheCallersBufferWithoutAPartedCharacter)
{
    struct Reader : TDclCustomEdit {
        using TDclCustomEdit::TDclCustomEdit;
        int reads = 0;
        void TextRead() override { ++reads; }
    };
    auto* e = Place<Reader>(10, 10);
    const QString text = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd");   // 6 units
    e->SetText(text);

    const struct { int size; int count; QString got; } getText[] = {
        {100, 6, text}, {7, 6, text}, {6, 5, text.left(5)}, {5, 4, text.left(4)}, {4, 2, "ab"}, {1, 0, ""},
    };
    for (const auto& row : getText) {
        std::array<QChar, 100> buffer;
        buffer.fill(QChar(u'#'));
        EXPECT_EQ(e->Perform(WM_GETTEXT, row.size, std::intptr_t(buffer.data())), row.count) << row.size;
        EXPECT_EQ(QString(buffer.data(), row.count), row.got) << row.size;
        EXPECT_EQ(buffer[std::size_t(row.count)], QChar()) << row.size;
        EXPECT_EQ(buffer[std::size_t(row.count) + 1], QChar(u'#')) << row.size;   // nothing past the 0
    }
    EXPECT_EQ(e->reads, 6);
    EXPECT_EQ(e->Perform(WM_GETTEXT, 0, std::intptr_t(nullptr)), 0);
    QChar untouched(u'#');
    EXPECT_EQ(e->Perform(WM_GETTEXT, -1, std::intptr_t(&untouched)), 0);   // no room, not even for the 0
    EXPECT_EQ(untouched, QChar(u'#'));

    const struct { int size; int count; QString got; } getLine[] = {{100, 6, text}, {3, 2, "ab"}, {4, 4, text.left(4)}, {0, 0, ""}};
    for (const auto& row : getLine) {
        std::array<QChar, 100> buffer;
        buffer.fill(QChar(u'#'));
        buffer[0] = QChar(char16_t(row.size));
        EXPECT_EQ(e->Perform(EM_GETLINE, 0, std::intptr_t(buffer.data())), row.count) << row.size;
        EXPECT_EQ(QString(buffer.data(), row.count), row.got) << row.size;
        EXPECT_EQ(buffer[std::size_t(row.count) + 1], QChar(u'#')) << row.size;
    }

    e->Perform(EM_SETSEL, 1, -1);   // "b", the pair, "cd"
    std::array<QChar, 10> sel;
    EXPECT_EQ(e->GetSelTextBuf(sel.data(), 2), 1);
    EXPECT_EQ(QString(sel.data(), 1), "b");
    EXPECT_EQ(e->GetSelTextBuf(sel.data(), 10), 5);
    EXPECT_EQ(QString(sel.data(), 5), text.mid(1));
}

// A single line's first visible "line" is its first character in view: it moves with the
// horizontal scroll and comes back to 0 with Home.
TEST_F(BaseEdit, FirstVisibleLineFollowsTheScroll)
{
    auto* e = Place(10, 10, 80);
    e->SetText(QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz"));
    ShowAndFocus(e);
    EXPECT_EQ(e->Perform(EM_GETFIRSTVISIBLELINE), 0);
    int key = VK_END;
    e->DoKeyDown(key, 0);
    ASSERT_GT(e->ScrollOffset(), 0);
    const int first = int(e->Perform(EM_GETFIRSTVISIBLELINE));
    EXPECT_GT(first, 5);
    EXPECT_LT(PosOf(e, first - 1), e->TextRect().Left);    // the one before is scrolled out
    EXPECT_GT(PosOf(e, first + 1), e->TextRect().Left);    // the one after stands inside
    key = VK_HOME;
    e->DoKeyDown(key, 0);
    EXPECT_EQ(e->Perform(EM_GETFIRSTVISIBLELINE), 0);
}

// Releasing a modifier clears its bit of the shared key state, so a caret placed afterwards no
// longer extends the selection as if Shift were still held.
TEST_F(BaseEdit, KeyUpRewritesTheModifierState)
{
    auto* e = Place(10, 10);
    e->SetText(QStringLiteral("abcdef"));
    ShowAndFocus(e);
    int key = VK_RIGHT;
    e->DoKeyDown(key, ssShift);
    EXPECT_EQ(DclEditKeyState(), ksInsert | ksShift);
    key = VK_SHIFT;
    e->DoKeyUp(key, 0);
    EXPECT_EQ(DclEditKeyState(), ksInsert);
    e->SetCaretPos(4);
    EXPECT_EQ(e->SelLength(), 0);

    const struct { int down; TShiftState held; int up; TShiftState left; std::uint8_t bits; } rows[] = {
        {VK_CONTROL, ssCtrl | ssAlt | ssShift, VK_MENU, ssCtrl | ssShift, ksShift | ksCtrl},
        {VK_MENU, ssAlt | ssCtrl, VK_CONTROL, ssAlt, ksAlt},
        {VK_SHIFT, ssShift | ssCtrl, VK_SHIFT, ssCtrl, ksCtrl},
    };
    for (const auto& r : rows) {
        key = r.down;
        e->DoKeyDown(key, r.held);
        key = r.up;
        e->DoKeyUp(key, r.left);
        EXPECT_EQ(DclEditKeyState(), ksInsert | r.bits) << r.up;
    }
    SetDclEditKeyState(ksShift);   // overwrite mode survives a key-up
    key = VK_SHIFT;
    e->DoKeyUp(key, 0);
    EXPECT_EQ(DclEditKeyState(), 0);
}

// The right button asks OnContextPopup first: a handler that takes the click keeps the menu
// away; one that leaves it lets the menu show.
TEST_F(BaseEdit, OnContextPopupCanTakeTheRightClick)
{
    auto* e = Place(10, 10);
    e->SetText(QStringLiteral("abc"));
    form->Show();
    form->WaitUntilOnScreen();
    std::vector<TPoint> asked;
    bool take = true;
    e->OnContextPopup = [&](TComponent* sender, TPoint at, bool& handled) {
        EXPECT_EQ(sender, e);
        asked.push_back(at);
        handled = take;
    };
    e->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 6));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].X, 5);
    EXPECT_EQ(asked[0].Y, 6);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    take = false;
    e->Perform(WM_RBUTTONUP, 0, MakeLParam(7, 8));
    EXPECT_EQ(asked.size(), 2u);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    popup->close();

    e->SetEnabled(false);   // a disabled edit neither asks nor shows
    e->Perform(WM_RBUTTONUP, 0, MakeLParam(7, 8));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A face controller reads the edit's state: read-only, modified and wrong data each bring their
// colour to the text area, and the edit behaves by that state.
TEST_F(BaseEdit, AFaceControllerShowsTheEditsReadOnlyModifiedAndErrorStates)
{
    TDclFaceController controller;
    const struct { int kind; TColor colour; const char* name; } looks[] = {
        {3, clYellow, "ReadOnly"}, {6, clLime, "Modified"}, {1, clRed, "Error"}};
    for (const auto& look : looks) {
        ASSERT_EQ(StateKindName(look.kind), look.name);
        auto colour = std::make_unique<TDclColorObject>();
        colour->SetColor(look.colour);
        controller.AddSetting(std::move(colour), look.name);
        controller.AddState(look.kind)->Settings = QStringList{look.name};
    }
    controller.Loaded();

    auto* other = Place(10, 40);
    auto* e = Place<CheckedEdit>(10, 10);
    e->SetText(QStringLiteral("ab"));
    e->SetFaceController(&controller);
    ShowAndFocus(other);
    auto state = [&] { return StateKindName(MatchStateKind(ReadControlConditions(e))); };

    EXPECT_EQ(state(), "Normal");
    EXPECT_EQ(Background(e), Rgb(clWindow));

    e->SetReadOnly(true);
    EXPECT_EQ(state(), "ReadOnly");
    EXPECT_EQ(Background(e), Rgb(clYellow));
    QChar ch(u'x');
    e->DoKeyPress(ch);
    EXPECT_EQ(e->Text(), "ab");   // read-only: typing changes nothing
    EXPECT_EQ(e->Perform(EM_GETMODIFY), 0);

    e->SetReadOnly(false);
    e->DoKeyPress(ch);
    EXPECT_EQ(e->Text(), "xab");
    EXPECT_EQ(state(), "Modified");
    EXPECT_EQ(Background(e), Rgb(clLime));
    e->Perform(EM_SETMODIFY, 0);
    EXPECT_EQ(state(), "Normal");
    EXPECT_EQ(Background(e), Rgb(clWindow));

    e->wrong = true;
    EXPECT_EQ(state(), "Error");
    EXPECT_EQ(Background(e), Rgb(clRed));
    e->SetFocus();   // wrong data outranks the focus
    QCoreApplication::processEvents();
    ASSERT_TRUE(e->Focused());
    EXPECT_EQ(state(), "Error");
    EXPECT_EQ(Background(e), Rgb(clRed));
    e->SetFaceController(nullptr);
}

// With UseGlobalTimer the drag-select timer takes a slot of the application's pool while the
// button is held and gives it back on release; without it the pool is left alone.
TEST_F(BaseEdit, UseGlobalTimerPutsTheDragTimerInThePool)
{
    auto* e = Place(10, 10);
    e->SetText(QStringLiteral("hello world"));
    ShowAndFocus(e);
    TDclTimerPool* pool = DclApplication()->TimerPool();
    const int before = pool->Count();
    e->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 5));
    EXPECT_TRUE(e->DragTimerActive());
    EXPECT_EQ(pool->Count(), before);
    e->Perform(WM_LBUTTONUP, 0, MakeLParam(3, 5));

    e->UseGlobalTimer = true;
    e->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 5));
    EXPECT_EQ(pool->Count(), before + 1);
    e->Perform(WM_LBUTTONUP, 0, MakeLParam(3, 5));
    EXPECT_FALSE(e->DragTimerActive());
    EXPECT_EQ(pool->Count(), before);
}

// The hooks a descendant builds on: a layout ends with AfterLayout, a focused one goes through
// UpdateRectsBuffered, and every paint of the text ends with AfterPaintHook.
TEST_F(BaseEdit, LayoutAndPaintHooksRunWhereDescendantsNeedThem)
{
    struct Hooked : TDclCustomEdit {
        using TDclCustomEdit::TDclCustomEdit;
        int layouts = 0, buffered = 0, painted = 0;
        TRect textAtLayout{};
        void AfterLayout() override { ++layouts; textAtLayout = TextRect(); }
        void UpdateRectsBuffered() override { ++buffered; TDclCustomEdit::UpdateRectsBuffered(); }
        void AfterPaintHook() override { ++painted; }
    };
    auto* e = Place<Hooked>(10, 10);
    e->layouts = 0;
    e->SetBounds(10, 10, 150, 21);
    EXPECT_GT(e->layouts, 0);
    EXPECT_EQ(e->textAtLayout.Right, e->TextRect().Right);   // the rectangles are final by then
    ShowAndFocus(e);
    EXPECT_GT(e->buffered, 0);
    const int buffered = e->buffered;
    e->SetBounds(10, 10, 160, 21);   // focused: the buffered layout
    EXPECT_GT(e->buffered, buffered);

    e->painted = 0;
    QChar ch(u'a');
    e->DoKeyPress(ch);
    EXPECT_GT(e->painted, 0);
}
