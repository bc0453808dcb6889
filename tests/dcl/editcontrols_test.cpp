#include "doubles/recordingthemeservice.h"

#include "dcl/editform.h"

#include "dcl/dclcustomedit.h"
#include "dcl/dclspinedit.h"
#include "platform/clipboard.h"
#include "platform/themes.h"
#include "toolkit/drawncaret.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace {

class EditControls : public EditFormTest {
protected:
    static void Type(TWinControl* c, const QString& text)
    {
        for (QChar ch : text)
            c->DoKeyPress(ch);
    }
    static void Key(TWinControl* c, int key, TShiftState shift = 0)
    {
        c->DoKeyDown(key, shift);
    }
};

QRgb Pixel(TControl* c, int x, int y)
{
    return c->Widget()->grab().toImage().pixelColor(x, y).rgb() & 0xFFFFFF;
}

} // namespace

TEST_F(EditControls, KeysAndMessagesTypeSelectAndUndo)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 21);
    int changes = 0;
    e->OnChange = [&](TComponent*) { ++changes; };
    Type(e, QStringLiteral("ab\x01" "c"));   // a control character is not typed
    EXPECT_EQ(e->Text(), QStringLiteral("abc"));
    EXPECT_EQ(changes, 3);

    Key(e, VK_HOME);
    for (int i = 0; i < 3; ++i)
        Key(e, VK_RIGHT, ssShift);
    Key(e, VK_LEFT, ssShift);
    int start = -1, end = -1;
    e->Perform(EM_GETSEL, std::intptr_t(&start), std::intptr_t(&end));
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));

    e->Perform(EM_SETSEL, 5, -1);   // a start past the end swaps to the end
    EXPECT_EQ(e->SelStart(), 4);
    e->Perform(EM_SETSEL, 0, -1);
    EXPECT_EQ(e->SelLength(), 3);
    Key(e, 'Z', ssCtrl);   // not a key of the edit
    EXPECT_EQ(e->Text(), QStringLiteral("abc"));

    Type(e, QStringLiteral("x"));
    EXPECT_EQ(e->Text(), QStringLiteral("x"));
    EXPECT_EQ(e->Perform(EM_UNDO), 1);
    EXPECT_EQ(e->Text(), QStringLiteral("abc"));
    e->Perform(EM_EMPTYUNDOBUFFER);
    EXPECT_EQ(e->Perform(EM_CANUNDO), 0);

    e->SetMaxLength(3);
    Key(e, VK_END);
    Type(e, QStringLiteral("d"));
    EXPECT_EQ(e->Text(), QStringLiteral("abc"));

    Key(e, VK_UP);   // Up moves as Left
    EXPECT_EQ(e->CaretPos(), 3);
    Key(e, VK_DOWN);
    EXPECT_EQ(e->CaretPos(), 4);
}

TEST_F(EditControls, TextOfAKeyEventReachesTheFieldWholeOneCharacterAtATime)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 21);
    auto typeByKey = [&](const QString& text) {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(e->Widget(), &event);
    };
    const QString emoji = QString::fromUtf8("😀");   // two UTF-16 units
    const struct {
        QString typed;
        QString text;
        int undoSteps;
    } rows[] = {
        {emoji, emoji, 1},
        {QString::fromUtf8("a😀b"), QString::fromUtf8("a😀b"), 3},
        // A half alone is not a character.
        {emoji.right(1), {}, 0},
        {emoji.left(1) + QStringLiteral("x"), QStringLiteral("x"), 1},
        {emoji.left(1), {}, 0},
    };
    for (const auto& row : rows) {
        e->SetText({});
        e->Perform(EM_EMPTYUNDOBUFFER);
        typeByKey(row.typed);
        EXPECT_EQ(e->Text(), row.text) << row.typed.size();
        EXPECT_EQ(e->CaretPos(), row.text.size() + 1) << row.typed.size();
        EXPECT_EQ(e->Edit().UndoCount(), row.undoSteps) << row.typed.size();
    }
    // Undo takes back the last character typed, a surrogate pair whole.
    e->SetText({});
    typeByKey(QString::fromUtf8("a😀"));
    e->Perform(EM_UNDO);
    EXPECT_EQ(e->Text(), QStringLiteral("a"));
    e->Perform(EM_UNDO);
    EXPECT_EQ(e->Text(), QString());
}

TEST_F(EditControls, APasswordShowsAsterisksMeasuresByThemAndKeepsTheClipboard)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 21);
    e->SetText(QStringLiteral("WWW"));
    e->SetPasswordChar(u'*');
    EXPECT_EQ(e->DisplayText(), QStringLiteral("***"));
    EXPECT_EQ(e->Perform(EM_GETPASSWORDCHAR), '*');
    TCanvas* c = e->Canvas();
    c->Font()->Assign(*e->Font());
    const int star = c->TextWidth(QStringLiteral("*"));
    const int left = e->TextRect().Left;
    EXPECT_EQ(e->CharIndexAt(left + c->TextWidth(QStringLiteral("**")) - star / 2 + 1), 3);   // past the second's middle
    e->Perform(EM_SETSEL, 0, -1);
    Key(e, 'C', ssCtrl);
    EXPECT_EQ(clip->writes, 0);
}

TEST_F(EditControls, TheCaretFollowsTheTextScrollsPastTheEdgeAndBlinksAtItsRate)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 60, 21);
    e->Caret()->SetBlinkRate(530);
    ShowAndFocus(e);
    DrawnCaret& caret = e->CaretState();
    EXPECT_TRUE(caret.Visible());
    EXPECT_EQ(caret.BlinkTime(), 530);
    EXPECT_EQ(caret.Pos().X, e->TextRect().Left);
    Type(e, QStringLiteral("0123456789012345"));
    EXPECT_GT(e->ScrollOffset(), 0);
    EXPECT_LE(caret.Pos().X, e->TextRect().Right + 1);
    Key(e, VK_HOME);
    EXPECT_EQ(e->ScrollOffset(), 0);
    EXPECT_EQ(caret.Pos().X, e->TextRect().Left);

    e->SetAlignment(taRightJustify);
    e->SetText(QString());
    EXPECT_EQ(caret.Pos().X, e->TextRect().Right);

    form->ActiveControl();
    e->Perform(WM_KILLFOCUS);
    EXPECT_FALSE(caret.Exists());
    form->Hide();
}

TEST_F(EditControls, TheCaptionsTracingWidensWhereTheCaretStands)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 200, 21);
    ShowAndFocus(e);
    Type(e, QStringLiteral("WWW"));
    const int plain = e->CaretState().Pos().X;
    e->Font3D()->SetTracing(4);
    Key(e, VK_END);
    EXPECT_EQ(e->CaretState().Pos().X, plain + 12);   // 4 pixels after each of the three characters
    EXPECT_EQ(e->CharIndexAt(plain + 11), 4);
    form->Hide();
}

TEST_F(EditControls, TheDragSelectTimerRunsOnlyWhileTheButtonIsHeld)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 21);
    e->SetText(QStringLiteral("hello world"));
    ShowAndFocus(e);
    e->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 5));
    EXPECT_TRUE(e->DragTimerActive());
    e->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(40, 5));
    EXPECT_GT(e->SelLength(), 0);
    e->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(500, 5));
    e->DragSelectTick();
    EXPECT_EQ(e->SelStart() + e->SelLength(), 12);   // held outside: the selection reaches the end
    e->Perform(WM_LBUTTONUP, 0, MakeLParam(500, 5));
    EXPECT_FALSE(e->DragTimerActive());

    for (unsigned stop : {WM_CAPTURECHANGED, WM_KILLFOCUS}) {
        e->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 5));
        ASSERT_TRUE(e->DragTimerActive());
        e->Perform(stop);
        EXPECT_FALSE(e->DragTimerActive()) << stop;
    }
    form->Hide();
}

TEST_F(EditControls, TheSpinEditStepsByKeysWheelAndButtonAndClampsOnFocusLoss)
{
    auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
    s->SetMinValue(1);
    s->SetMaxValue(100000000);
    s->SetValue(1);
    EXPECT_EQ(s->Text(), QStringLiteral("1"));

    struct Case {
        QString typed;
        int value;
    } cases[] = {{QStringLiteral("0"), 1}, {QStringLiteral("123456789"), 100000000}, {QString(), 1},
                 {QStringLiteral("99999999999"), 100000000}, {QStringLiteral("42"), 42}};
    for (const Case& c : cases) {
        s->Perform(EM_SETSEL, 0, -1);
        s->Perform(WM_CLEAR);
        Type(s, c.typed);
        s->Perform(WM_KILLFOCUS);
        EXPECT_EQ(s->Value(), c.value) << c.typed.toStdString();
        EXPECT_EQ(s->Text(), QString::number(c.value));
    }

    Key(s, VK_UP);
    EXPECT_EQ(s->Value(), 43);
    Key(s, VK_PRIOR);
    EXPECT_EQ(s->Value(), 53);
    Key(s, VK_NEXT);
    Key(s, VK_DOWN);
    EXPECT_EQ(s->Value(), 42);
    s->Perform(WM_MOUSEWHEEL, MakeLParam(0, 120));
    EXPECT_EQ(s->Value(), 43);
    s->Perform(WM_MOUSEWHEEL, MakeLParam(0, -120));
    EXPECT_EQ(s->Value(), 42);
    s->SetValue(42);   // the stored value is 42 already
    Key(s, VK_UP);
    s->SetValue(42);
    EXPECT_EQ(s->Value(), 43);   // unchanged until the field loses the focus

    s->SetEditorEnabled(false);
    Type(s, QStringLiteral("7"));
    EXPECT_EQ(s->Value(), 43);
    Key(s, VK_UP);
    EXPECT_EQ(s->Value(), 44);
    s->SetEditorEnabled(true);
    s->SetReadOnly(true);
    Key(s, VK_UP);
    s->Perform(WM_MOUSEWHEEL, MakeLParam(0, 120));
    EXPECT_EQ(s->Value(), 44);
}

TEST_F(EditControls, HoldingTheUpPartStepsAtOnceThenAfter300AndEvery100Ms)
{
    auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
    TDclSpinButton* b = s->SpinButton();
    ASSERT_GT(b->Width(), 0);
    int ups = 0, downs = 0;
    s->OnSpinBtnUpClick = [&](TComponent*) { ++ups; };
    s->OnSpinBtnDownClick = [&](TComponent*) { ++downs; };
    form->Show();
    form->WaitUntilOnScreen();
    // The button stands inside the right end of the field, as high as the area inside the frame.
    EXPECT_TRUE(b->Widget()->isVisible());
    EXPECT_EQ(b->Left(), s->InnerRect().Right + 1);
    EXPECT_EQ(b->Width(), b->Height());
    EXPECT_EQ(b->Height(), s->InnerRect().Bottom - s->InnerRect().Top);
    // Hovering the down part first leaves it hot; the press on the up part fires up alone.
    b->Perform(WM_MOUSEMOVE, 0, MakeLParam(b->Width() - 2, b->Height() - 2));
    EXPECT_EQ(b->State(spDown), spsHot);
    b->Perform(WM_MOUSEMOVE, 0, MakeLParam(2, 2));
    b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(2, 2));
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(s->Value(), 1);
    EXPECT_EQ(b->RepeatInterval(), 300);
    EXPECT_EQ(b->State(spUp), spsPressed);
    b->RepeatTick();   // without the capture a tick steps nothing
    EXPECT_EQ(b->RepeatInterval(), 100);
    EXPECT_EQ(ups, 1);
    b->Perform(WM_LBUTTONUP, 0, MakeLParam(2, 2));
    EXPECT_FALSE(b->RepeatTimerActive());
    form->Hide();
}

TEST_F(EditControls, TheSpinButtonFaceIsSplitAlongTheDiagonal)
{
    auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
    form->Show();
    form->WaitUntilOnScreen();
    TDclSpinButton* b = s->SpinButton();
    const int w = b->Width(), h = b->Height();
    ASSERT_GE(w, 12);
    // The diagonal of the down half is white, that of the up half silver, beside each other.
    const QImage face = b->Widget()->grab().toImage();
    int white = 0, silver = 0;
    for (int x = 3; x < w - 3; ++x)
        for (int y = 2; y < h - 2; ++y) {
            const QRgb p = face.pixelColor(x, y).rgb() & 0xFFFFFF;
            white += p == 0xFFFFFF;
            silver += p == 0xC0C0C0;
        }
    EXPECT_GT(white, w / 2);
    EXPECT_GT(silver, w / 2);
    // The up arrow in the top-left quarter, the down arrow in the bottom-right one, black.
    auto blackIn = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((face.pixelColor(x, y).rgb() & 0xFFFFFF) == 0)
                    return true;
        return false;
    };
    EXPECT_TRUE(blackIn(2, 2, w / 2 - 1, h / 2 - 1));
    EXPECT_TRUE(blackIn(w / 2 + 1, h / 2 + 1, w - 2, h - 2));
    form->Hide();
}

TEST_F(EditControls, SelectedTextPaintsInTheHighlightColours)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 21);
    e->SetText(QStringLiteral("MMMM"));
    ShowAndFocus(e);
    e->Perform(EM_SETSEL, 0, 2);
    form->Widget()->repaint();
    const int x = e->TextRect().Left + 1;
    const QImage face = e->Widget()->grab().toImage();
    bool highlight = false;
    for (int y = e->TextRect().Top; y < e->TextRect().Bottom; ++y)
        highlight |= face.pixelColor(x, y).rgb() == ToQColor(clHighlight).rgb();
    EXPECT_TRUE(highlight);
    EXPECT_EQ(Pixel(e, e->TextRect().Right - 2, e->TextRect().Top + 2), ToQColor(clWindow).rgb() & 0xFFFFFF);
    form->Hide();
}

TEST_F(EditControls, TheTextIsDrawnWithTheThreeDCaption)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 24);
    e->SetText(QStringLiteral("MMM"));
    form->Show();
    form->WaitUntilOnScreen();
    auto redPixels = [&] {
        form->Widget()->repaint();
        const QImage face = e->Widget()->grab().toImage();
        int red = 0;   // reddish, the text's edges being smoothed
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor p = face.pixelColor(x, y);
                red += p.red() > 150 && p.green() < 120 && p.blue() < 120;
            }
        return red;
    };
    EXPECT_EQ(redPixels(), 0);
    e->Font3D()->SetShadowColor(clRed);
    e->Font3D()->SetShadowDepth(2);
    e->Font3D()->SetStyle(tdShadow);
    EXPECT_GT(redPixels(), 10);
    form->Hide();
}

TEST_F(EditControls, AMaskedFieldTakesTheFocusBackForAnUnfitRequiredPosition)
{
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
    m->Format().SetMask(QStringLiteral("!00\\-00"));
    m->SetDataType(mdMask);
    EXPECT_EQ(m->Text(), QStringLiteral("__-__"));
    auto* other = Place<TDclCustomEdit>(10, 40, 120, 21);
    ShowAndFocus(m);
    m->Perform(EM_SETSEL, 3, 3);
    Type(m, QStringLiteral("4"));
    EXPECT_EQ(m->Text(), QStringLiteral("__-4_"));
    other->SetFocus();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m->Focused());
    EXPECT_EQ(std::make_pair(m->SelStart(), m->SelLength()), std::make_pair(1, 1));
    form->Hide();
}

// Every way of deleting from a mask field leaves blanks where the characters were, as Backspace
// and Delete do, and the caret at the start of the range; one undo gives the characters back.
TEST_F(EditControls, DeletingFromAMaskFieldByAnyRouteLeavesBlanks)
{
    struct Case {
        const char* name;
        int start, end;   // the selection, 0-based
        std::function<void(TDclCustomMaskEdit*)> act;
        const char* text;
        int caret;
    };
    const QString none;
    const std::vector<Case> cases = {
        {"Ctrl+X", 0, 2, [](TDclCustomMaskEdit* m) { Key(m, 'X', ssCtrl); }, "__-34", 1},
        {"Shift+Delete over the literal", 1, 4, [](TDclCustomMaskEdit* m) { Key(m, VK_DELETE, ssShift); }, "1_-_4", 2},
        {"WM_CUT", 3, 5, [](TDclCustomMaskEdit* m) { m->Perform(WM_CUT); }, "12-__", 4},
        {"WM_CLEAR", 1, 4, [](TDclCustomMaskEdit* m) { m->Perform(WM_CLEAR); }, "1_-_4", 2},
        {"the menu's Delete", 0, -1, [](TDclCustomMaskEdit* m) { m->Edit().RunContextMenuItem(5); }, "__-__", 1},
        {"EM_REPLACESEL with nothing", 0, 1,
         [&](TDclCustomMaskEdit* m) { m->Perform(EM_REPLACESEL, 1, std::intptr_t(&none)); }, "_2-34", 1},
        {"pasting an empty text", 0, 2, [this](TDclCustomMaskEdit* m) { clip->setText({}); Key(m, 'V', ssCtrl); },
         "__-34", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
        m->Format().SetMask(QStringLiteral("00\\-00"));
        m->SetDataType(mdMask);
        m->SetText(QStringLiteral("12-34"));
        int changes = 0, textChanges = 0;
        QString seen, seenAt;
        m->OnChange = [&](TComponent*) { ++changes; seen = m->Text(); };
        m->OnTextChangedAt = [&](TComponent*, int) { ++textChanges; seenAt = m->Text(); };
        m->Perform(EM_SETSEL, c.start, c.end);
        c.act(m);
        EXPECT_EQ(m->Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(std::make_pair(m->CaretPos(), m->SelLength()), std::make_pair(c.caret, 0));
        EXPECT_EQ(changes, 1);   // told once, of the text it shows
        EXPECT_EQ(seen, m->Text());
        EXPECT_EQ(textChanges, 1);
        EXPECT_EQ(seenAt, m->Text());
        m->Perform(EM_UNDO);
        EXPECT_EQ(m->Text(), QStringLiteral("12-34"));
        EXPECT_EQ(m->Perform(EM_CANUNDO), 0);
        delete m;
    }

    // A text the program set unfit for the mask is the focus check's to report: cutting from it
    // is not taken back.
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
    m->Format().SetMask(QStringLiteral("00\\-00"));
    m->SetDataType(mdMask);
    m->SetText(QStringLiteral("12"));
    m->Perform(EM_SETSEL, 0, 1);
    Key(m, 'X', ssCtrl);
    EXPECT_EQ(m->Text(), QStringLiteral("2"));

    // A deletion inside an update tells no one and is not taken back by a later notice.
    m->SetText(QStringLiteral("12-34"));
    m->BeginUpdate();
    m->Perform(EM_SETSEL, 0, 2);
    m->Perform(WM_CLEAR);
    m->EndUpdate(false);
    m->Perform(EM_SETPASSWORDCHAR, u'*');
    EXPECT_EQ(m->Text(), QStringLiteral("-34"));
}

// A text that does not read as the field's value tells the field's handler, whichever read
// found it: the stored value, the range check on leaving, the spin edit's own value.
TEST_F(EditControls, AnUnreadableTextFiresTheFieldsValidationEvent)
{
    std::vector<TComponent*> senders;
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
    m->OnValidationError = [&](TComponent* Sender) { senders.push_back(Sender); };
    m->SetDataType(mdFloat);
    m->SetText(QStringLiteral("abc"));
    EXPECT_EQ(m->DateTime(), 0.0);
    ASSERT_EQ(senders, std::vector<TComponent*>{m});

    auto* other = Place<TDclCustomEdit>(10, 40, 120, 21);
    m->SetDataType(mdSignedInteger);
    m->Format().RangeCheck = true;
    m->SetMinValue(1);
    m->SetMaxValue(5);
    m->SetText(QStringLiteral("12x"));
    ShowAndFocus(m);
    other->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(m->Text(), QStringLiteral("1"));   // read as 0, then held to the range

    auto* s = Place<TDclSpinEdit>(10, 70, 120, 21);
    s->OnValidationError = [&](TComponent* Sender) { senders.push_back(Sender); };
    s->SetText(QStringLiteral("--"));
    EXPECT_EQ(s->Value(), 0);
    EXPECT_EQ(senders.back(), s);
    form->Hide();
}

// A cut that reaches into a field's unit is refused and leaves the clipboard alone; the number
// alone is cut, the unit staying behind. The menu's paste cannot reach into the unit either. (The
// table below holds every cut and deletion route to the same refusal.)
TEST_F(EditControls, CutAndPasteByKeyOrMenuKeepAFieldsSuffix)
{
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
    m->SetDataType(mdSignedInteger);
    m->SetSuffix(QStringLiteral(" m"));
    m->SetText(QStringLiteral("12 m"));
    clip->setText(QStringLiteral("7"));
    m->Perform(EM_SETSEL, 1, -1);   // from the 2 into the unit
    Key(m, 'X', ssCtrl);
    EXPECT_EQ(m->Text(), QStringLiteral("12 m"));
    EXPECT_EQ(clip->text(), QStringLiteral("7"));
    m->Edit().RunContextMenuItem(4);   // the menu's Paste over the same reach
    EXPECT_EQ(m->Text(), QStringLiteral("12 m"));
    m->Perform(EM_SETSEL, 0, 2);   // the number alone
    Key(m, 'X', ssCtrl);
    EXPECT_EQ(m->Text(), QStringLiteral(" m"));
    EXPECT_EQ(clip->text(), QStringLiteral("12"));
}

// Whatever deletes from a number field with a unit, the unit stays: a deletion that reaches into
// it stops where it begins, and cut and paste leave such a selection alone. Undo gives back what
// was deleted.
TEST_F(EditControls, EveryDeletionRouteKeepsAFieldsSuffix)
{
    const QString none;
    struct Case {
        const char* name;
        std::function<void(TDclCustomMaskEdit*)> act;
        const char* all;        // the text after acting on all of "12 m" selected
        const char* fromTwo;    // ... on "2 m" selected
    };
    const Case cases[] = {
        {"Backspace", [](TDclCustomMaskEdit* m) { Key(m, VK_BACK); }, " m", "1 m"},
        {"Delete", [](TDclCustomMaskEdit* m) { Key(m, VK_DELETE); }, " m", "1 m"},
        {"the menu's Delete", [](TDclCustomMaskEdit* m) { m->Edit().RunContextMenuItem(5); }, " m", "1 m"},
        {"WM_CLEAR", [](TDclCustomMaskEdit* m) { m->Perform(WM_CLEAR); }, " m", "1 m"},
        {"EM_REPLACESEL with nothing", [&](TDclCustomMaskEdit* m) { m->Perform(EM_REPLACESEL, 1, std::intptr_t(&none)); },
         " m", "1 m"},
        {"DeleteSelection", [](TDclCustomMaskEdit* m) { m->Edit().DeleteSelection(); }, " m", "1 m"},
        {"Ctrl+X", [](TDclCustomMaskEdit* m) { Key(m, 'X', ssCtrl); }, "12 m", "12 m"},
        {"Shift+Delete", [](TDclCustomMaskEdit* m) { Key(m, VK_DELETE, ssShift); }, "12 m", "12 m"},
        {"WM_CUT", [](TDclCustomMaskEdit* m) { m->Perform(WM_CUT); }, "12 m", "12 m"},
        {"the menu's Cut", [](TDclCustomMaskEdit* m) { m->Edit().RunContextMenuItem(2); }, "12 m", "12 m"},
        {"pasting an empty text", [this](TDclCustomMaskEdit* m) { clip->setText({}); Key(m, 'V', ssCtrl); }, "12 m",
         "12 m"},
        {"WM_PASTE of an empty text", [this](TDclCustomMaskEdit* m) { clip->setText({}); m->Perform(WM_PASTE); }, "12 m",
         "12 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
        m->SetDataType(mdSignedInteger);
        m->SetSuffix(QStringLiteral(" m"));
        m->SetText(QStringLiteral("12 m"));
        const struct { int start; const char* text; } selections[] = {{0, c.all}, {1, c.fromTwo}, {2, "12 m"}};
        for (const auto& s : selections) {
            SCOPED_TRACE(s.start);
            m->Perform(EM_SETSEL, s.start, -1);
            c.act(m);
            EXPECT_EQ(m->Text(), QString::fromLatin1(s.text));
            if (m->Text() != QStringLiteral("12 m")) {
                EXPECT_EQ(m->CaretPos(), s.start + 1);
                m->Perform(EM_UNDO);
                EXPECT_EQ(m->Text(), QStringLiteral("12 m"));
            }
        }
        delete m;
    }
}

TEST_F(EditControls, CustomButtonsNarrowTheTextAndReportTheirClicks)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 40, 21);
    const int textWidth = e->TextRect().Right - e->TextRect().Left;
    e->CustomButtons().Add();
    e->CustomButtons().Add();
    e->Perform(WM_SIZE);
    EXPECT_EQ(textWidth - (e->TextRect().Right - e->TextRect().Left), 33);
    TDclSpeedButton* second = e->CustomButtons().Item(1)->Button();
    EXPECT_EQ(second->Width(), 16);
    EXPECT_EQ(second->Left(), e->InnerRect().Right + 1 + 16);
    EXPECT_EQ(second->ButtonStyle(), ubsIntegrated);

    std::vector<int> clicks;
    e->CustomButtons().Item(1)->OnClick = [&](TDclSpecialButton*, int index) { clicks.push_back(index); };
    e->OnCustomButtonClick = [&](TComponent*, TDclSpecialButton*, int index) { clicks.push_back(10 + index); };
    second->Click();
    EXPECT_EQ(clicks, (std::vector<int>{1, 11}));   // the item's event first, then the edit's

    e->SetAutoSize(true);
    EXPECT_GE(e->Width(), 62);
}

TEST_F(EditControls, TheRightButtonShowsTheEditMenuUnlessItIsSuppressed)
{
    auto* e = Place<TDclCustomEdit>(10, 10, 120, 21);
    e->SetText(QStringLiteral("abc"));
    form->Show();
    form->WaitUntilOnScreen();
    e->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QStringList captions;
    for (QAction* a : popup->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "(off)"));
    EXPECT_EQ(captions, (QStringList{"&Undo(off)", "-", "&Cut(off)", "&Copy(off)", "&Paste(off)", "&Delete(off)",
                                     "-", "Select all"}));
    popup->actions().back()->trigger();
    EXPECT_EQ(e->SelLength(), 3);
    popup->close();

    e->Options = eoSuppressDefaultMenu;
    e->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    form->Hide();
}

// The print window's row field as the operator uses it: the context menu's Undo, a long number
// left by Tab, and the strip between the text and the spin button.
TEST_F(EditControls, TheSpinFieldKeepsItsUndoThroughItsMenuAndItsTextInsideTheBox)
{
    auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
    auto* other = Place<TDclCustomEdit>(10, 50, 120, 21);
    s->Font()->SetStyle(fsBold);
    s->SetMinValue(1);
    s->SetMaxValue(10);
    EXPECT_EQ(s->Perform(EM_CANUNDO), 1);   // fresh, though its text was set
    s->SetValue(4);
    ShowAndFocus(s);
    s->Perform(EM_SETSEL, 1, 1);
    Type(s, QStringLiteral("9"));
    ASSERT_EQ(s->Text(), QStringLiteral("49"));
    // The menu may take Qt's focus while it is open; the field keeps its own.
    s->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    popup->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->Text(), QStringLiteral("49"));
    QAction* undo = popup->actions().front();
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    popup->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->Text(), QStringLiteral("4"));
    EXPECT_EQ(s->SelLength(), 0);
    EXPECT_TRUE(s->Focused());

    // Typed past the right edge, then left: the clamped value shows from the left edge.
    HoldActivation();
    for (int i = 0; i < 23; ++i)
        Type(s, QStringLiteral("8"));
    ASSERT_GT(s->ScrollOffset(), 0);
    other->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->Text(), QStringLiteral("10"));
    EXPECT_EQ(s->ScrollOffset(), 0);

    // A text longer than the box, shown from its start, stops at the text rectangle.
    s->SetMaxValue(100000000);
    s->SetFocus();
    QCoreApplication::processEvents();
    Key(s, VK_END);
    for (int i = 0; i < 23; ++i)
        Type(s, QStringLiteral("8"));
    Key(s, VK_HOME);
    form->Widget()->repaint();
    const QImage face = s->Widget()->grab().toImage();
    const int strip = s->TextRect().Right, button = s->SpinButton()->Left();
    ASSERT_LT(strip, button);
    for (int x = strip; x < button; ++x)
        for (int y = s->TextRect().Top; y < s->TextRect().Bottom; ++y)
            EXPECT_EQ(face.pixelColor(x, y).rgb() & 0xFFFFFF, ToQColor(clWindow).rgb() & 0xFFFFFF) << x << "," << y;
    form->Hide();
}

TEST_F(EditControls, AMaskedDateFieldRewritesItsTextSelectsItsFieldsAndStepsByTheWheel)
{
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 160, 21);
    auto* other = Place<TDclCustomEdit>(10, 40, 120, 21);
    m->Format().DateFormat.SetFormat(dfCustom);
    m->Format().DateFormat.SetFormatStr(QStringLiteral("D.MM.YYYY"));
    m->SetText(QStringLiteral("5.03.2004"));
    m->SetDataType(mdDate);
    ShowAndFocus(m);
    // Gaining the focus gives the editing form, each field at its fixed width.
    EXPECT_EQ(m->Text(), QStringLiteral("5 .03.2004"));
    // The caret in a field selects it; typing over it rewrites the whole date.
    m->SetCaretPos(5);
    EXPECT_EQ(std::make_pair(m->SelStart(), m->SelLength()), std::make_pair(4, 2));
    Type(m, QStringLiteral("4"));
    EXPECT_EQ(m->Text(), QStringLiteral("5 .04.2004"));
    EXPECT_EQ(std::make_pair(m->SelStart(), m->SelLength()), std::make_pair(4, 2));
    EXPECT_EQ(m->DateTime(), DclDateToDouble(QDate(2004, 4, 5)));

    // The wheel steps the field under the caret: the month wraps within the year, the day
    // crosses the month's end.
    m->Perform(WM_MOUSEWHEEL, MakeLParam(0, -120));
    EXPECT_EQ(m->Text(), QStringLiteral("5 .03.2004"));
    for (int i = 0; i < 3; ++i)
        m->Perform(WM_MOUSEWHEEL, MakeLParam(0, -120));
    EXPECT_EQ(m->Text(), QStringLiteral("5 .12.2004"));
    m->SetCaretPos(1);
    for (int i = 0; i < 5; ++i)
        m->Perform(WM_MOUSEWHEEL, MakeLParam(0, -120));
    EXPECT_EQ(m->Text(), QStringLiteral("30.11.2004"));
    m->SetReadOnly(true);
    m->Perform(WM_MOUSEWHEEL, MakeLParam(0, 120));
    EXPECT_EQ(m->Text(), QStringLiteral("30.11.2004"));
    m->SetReadOnly(false);

    // Leaving gives the plain form; the value a form stores reads back into the field.
    m->SetDateTime(DclDateToDouble(QDate(2026, 1, 2)));
    EXPECT_EQ(m->Text(), QStringLiteral("2 .01.2026"));
    other->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(m->Text(), QStringLiteral("2.01.2026"));
    form->Hide();
}

TEST_F(EditControls, AMaskedNumberFieldGroupsItsDigitsWhileTypingAndKeepsTheCaretBehindTheLastOne)
{
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 160, 21);
    m->Format().Digits = 0;
    m->SetDataType(mdFloatNumber);
    const QChar group = m->Format().GroupSeparator;
    m->Perform(EM_SETSEL, 0, -1);
    Type(m, QStringLiteral("1234"));
    EXPECT_EQ(m->Text(), QStringLiteral("1") + group + QStringLiteral("234"));
    EXPECT_EQ(m->CaretPos(), 6);
    Type(m, QStringLiteral("5"));
    EXPECT_EQ(m->Text(), QStringLiteral("12") + group + QStringLiteral("345"));
    EXPECT_EQ(m->CaretPos(), 7);
    EXPECT_EQ(m->DateTime(), 12345.0);
    m->Perform(EM_UNDO);   // the rewrite first, then the typing
    m->Perform(EM_UNDO);
    EXPECT_EQ(m->Text(), QStringLiteral("1") + group + QStringLiteral("234"));

    // A loaded mask field shows its blank text.
    auto* mask = Place<TDclCustomMaskEdit>(10, 40, 160, 21);
    mask->Format().SetMask(QStringLiteral("00\\-00"));
    mask->SetDataType(mdMask);
    mask->SetText(QStringLiteral("12-34"));
    mask->Loaded();
    EXPECT_EQ(mask->Text(), QStringLiteral("__-__"));
    EXPECT_EQ(mask->DateTime(), 0.0);
}

TEST_F(EditControls, TheSpinEditSetsItsButtonsColoursSplitAndIntervalAndItsThemedFaceGoesToTheStyles)
{
    auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
    TDclSpinButton* b = s->SpinButton();
    EXPECT_EQ(s->SpinBtnColor(), clBtnFace);
    EXPECT_EQ(s->SpinBtnHotColor(), TColor(0x808000));
    EXPECT_TRUE(s->SpinBtnDiag());
    EXPECT_EQ(s->Interval(), 100);
    s->SetSpinBtnColor(clRed);
    s->SetSpinBtnHotColor(clBlue);
    s->SetSpinBtnDiag(false);
    s->SetInterval(40);
    form->Show();
    form->WaitUntilOnScreen();
    const int w = b->Width(), h = b->Height();
    // Stacked halves in red: no silver diagonal, the hot arrow of the lower half in blue.
    b->Perform(WM_MOUSEMOVE, 0, MakeLParam(w / 2, h - 3));
    form->Widget()->repaint();
    const QImage face = b->Widget()->grab().toImage();
    int silver = 0, red = 0, blue = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = face.pixelColor(x, y).rgb() & 0xFFFFFF;
            silver += p == 0xC0C0C0;
            red += p == 0xFF0000;
            blue += (p == 0x0000FF) * (y >= h / 2 ? 1 : -100);
        }
    EXPECT_EQ(silver, 0);
    EXPECT_GT(red, w * h / 3);
    EXPECT_GT(blue, 0);
    b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(w / 2, 2));
    EXPECT_EQ(b->RepeatInterval(), 240);
    b->Perform(WM_LBUTTONUP, 0, MakeLParam(w / 2, 2));

    // With the styles active the halves are the "SPIN" class's up and down parts in their states.
    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    s->SetSpinBtnDiag(true);   // the styles stack the halves all the same
    s->SetCtlXP(true);
    b->Perform(WM_MOUSEMOVE, 0, MakeLParam(w - 2, h - 2));
    themes->backgrounds.clear();
    form->Widget()->repaint();
    using B = platform::RecordingThemeService::Background;
    const int half = (h + 1) / 2;
    EXPECT_EQ(themes->backgrounds, (std::vector<B>{{"SPIN", 1, 1, QRect(0, 0, w, half)},
                                                   {"SPIN", 2, 2, QRect(0, half, w, h - half)}}));
    EXPECT_EQ(b->State(spDown), spsHot);
    // Any other set of parts takes the scroll bar's arrow buttons.
    b->SetParts(spLeft | spRight);
    themes->backgrounds.clear();
    form->Widget()->repaint();
    ASSERT_EQ(themes->backgrounds.size(), 2u);
    EXPECT_EQ(themes->backgrounds[0], (B{"SCROLLBAR", 1, 9, QRect(0, 0, (w + 1) / 2, h)}));
    EXPECT_EQ(themes->backgrounds[1].state, 13);
    platform::installThemeService(nullptr);
    form->Hide();
}

// A negative amount keeps its sign through an edit whatever pattern writes it: in parentheses,
// or with a minus typed in front of a positive one.
TEST_F(EditControls, ACurrencyFieldKeepsTheSignOfItsAmountThroughAnEdit)
{
    auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
    TDclCurrencySettings& c = m->Format().CurrencySettings;
    c.SetSystemDefaults(cmUser);
    c.SetStrProp(2, QStringLiteral("$"));
    c.SetStrProp(0, TDclCurrencySettings::PositivePattern(1));
    c.SetStrProp(1, TDclCurrencySettings::NegativePattern(0));
    m->SetDataType(mdCurrency);
    m->SetDateTime(-12.5);
    EXPECT_EQ(m->Text(), QStringLiteral("($12,50)"));
    EXPECT_EQ(m->DateTime(), -12.5);
    m->Perform(EM_SETSEL, 3, 3);
    Type(m, QStringLiteral("7"));
    EXPECT_EQ(m->Text(), QStringLiteral("($172,50)"));
    EXPECT_EQ(m->DateTime(), -172.5);

    m->SetDateTime(7);
    m->Perform(EM_SETSEL, 0, 0);
    Type(m, QStringLiteral("-"));
    EXPECT_EQ(m->Text(), QStringLiteral("($7,00)"));
}

// The fixed and number formats are applied after each keystroke, behind a unit as without one;
// typed into an emptied field, a number reads as it was typed.
TEST_F(EditControls, AFormattedNumberFieldRewritesWhatIsTypedWithOrWithoutAUnit)
{
    struct Row {
        TDclMaskDataType type;
        int digits;
        const char* start;   // the number shown; empty: the field emptied by Delete
        const char* typed;   // at the end of the number
        QString result;
    };
    const QString nbsp(QChar(0x00A0));
    const Row rows[] = {
        {mdFloatFixed, 2, "0,00", "9", "0,01"},
        {mdFloatFixed, 2, "", "1,25", "1,25"},
        {mdFloatFixed, 1, "", "1,25", "1,3"},
        {mdFloatFixed, 2, "", "-5", "-5,00"},
        {mdFloatNumber, 2, "", "1234", "1" + nbsp + "234,00"},
        {mdFloatNumber, 2, "", "12345,5", "12" + nbsp + "345,50"},
        {mdFloatNumber, 2, "", "-1,", "-1,00"},
    };
    for (const QString& unit : {QString(), QStringLiteral(" W")}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(QStringLiteral("%1 typed into \"%2%3\"").arg(row.typed, row.start, unit).toStdString());
            auto* m = Place<TDclCustomMaskEdit>(10, 10, 120, 21);
            m->Format().Digits = row.digits;
            m->SetDataType(row.type);
            m->SetSuffix(unit);
            m->SetText(QString::fromUtf8(row.start) + unit);
            m->Perform(EM_SETSEL, 0, -1);
            if (!*row.start)
                Key(m, VK_DELETE);
            m->Perform(EM_SETSEL, int(std::strlen(row.start)), int(std::strlen(row.start)));
            Type(m, QString::fromUtf8(row.typed));
            EXPECT_EQ(m->Text(), row.result + unit);
            delete m;
        }
    }
}

// However all of a spin field with a unit is selected, typing replaces its number.
TEST_F(EditControls, TypingOverAllOfASpinFieldWithAUnitReplacesItsNumber)
{
    struct Case {
        const char* name;
        std::function<void(TDclSpinEdit*)> selectAll;
    };
    const Case cases[] = {
        {"tabbing in", [this](TDclSpinEdit* s) { ShowAndFocus(s); }},
        {"Ctrl+A", [](TDclSpinEdit* s) { Key(s, 'A', ssCtrl); }},
        {"the menu's Select all", [](TDclSpinEdit* s) { s->Edit().RunContextMenuItem(7); }},
        {"EM_SETSEL (0, -1)", [](TDclSpinEdit* s) { s->Perform(EM_SETSEL, 0, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
        s->SetSuffix(QStringLiteral(" dB"));
        s->SetValue(5);
        ASSERT_EQ(s->Text(), QStringLiteral("5 dB"));
        c.selectAll(s);
        EXPECT_EQ(std::make_tuple(s->SelStart(), s->SelLength(), s->CaretPos()), std::make_tuple(1, 4, 2));
        Type(s, QStringLiteral("42"));
        EXPECT_EQ(s->Text(), QStringLiteral("42 dB"));
        EXPECT_EQ(s->Value(), 42);
        form->Hide();
        delete s;
    }
}

// A step sets the text as a whole, which leaves nothing to undo: the menu offers no Undo then.
TEST_F(EditControls, ASpinStepLeavesNoUndoInTheFieldsMenu)
{
    struct Case {
        const char* name;
        std::function<void(TDclSpinEdit*)> step;
    };
    const Case cases[] = {
        {"Up", [](TDclSpinEdit* s) { Key(s, VK_UP); }},
        {"Page Down", [](TDclSpinEdit* s) { Key(s, VK_NEXT); }},
        {"the wheel", [](TDclSpinEdit* s) { s->Perform(WM_MOUSEWHEEL, MakeLParam(0, 120)); }},
        {"the spin button", [](TDclSpinEdit* s) { s->DoSpinDown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = Place<TDclSpinEdit>(10, 10, 137, 25);
        s->SetValue(40);
        s->Perform(EM_SETSEL, 2, 2);
        Type(s, QStringLiteral("2"));
        ASSERT_TRUE(s->Edit().ContextMenu().front().Enabled);
        c.step(s);
        ASSERT_NE(s->Text(), QStringLiteral("402"));
        EXPECT_FALSE(s->Edit().ContextMenu().front().Enabled);
        delete s;
    }
}
