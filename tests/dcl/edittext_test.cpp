#include "dcl/edittext.h"
#include "platform/clipboard.h"

#include "editfixture.h"

#include <gtest/gtest.h>

void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The model as one line: the selection in brackets, else the caret as "|".
QString Show(const TDclEditText& edit)
{
    QString s = edit.Text();
    if (edit.SelLength() > 0) {
        s.insert(edit.SelStart() - 1 + edit.SelLength(), u']');
        s.insert(edit.SelStart() - 1, u'[');
    } else {
        s.insert(edit.CaretPos() - 1, u'|');
    }
    return s;
}

// Steps: "<Key>" (with "S-" Shift and "C-" Ctrl prefixes), "<Undo>", or characters to type.
void Drive(TDclEditText& edit, std::initializer_list<const char*> steps)
{
    const struct { const char* name; int key; } keys[] = {
        {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP}, {"Down", VK_DOWN},
        {"Home", VK_HOME}, {"End", VK_END}, {"BS", VK_BACK}, {"Del", VK_DELETE},
        {"Ins", VK_INSERT}, {"Esc", VK_ESCAPE}, {"Enter", VK_RETURN},
        {"A", 'A'}, {"C", 'C'}, {"V", 'V'}, {"X", 'X'}, {"Z", 'Z'},
    };
    for (const char* step : steps) {
        QString s = QString::fromUtf8(step);
        if (!s.startsWith(u'<') || s.size() < 3) {
            for (const QChar c : s)
                edit.KeyPress(c);
            continue;
        }
        s = s.mid(1, s.size() - 2);
        if (s == u"Undo") {
            edit.Undo();
            continue;
        }
        TShiftState shift = 0;
        while (s.size() > 2 && s[1] == u'-') {
            shift |= s[0] == u'S' ? ssShift : ssCtrl;
            s = s.mid(2);
        }
        int key = 0;
        for (const auto& k : keys)
            if (s == QLatin1String(k.name))
                key = k.key;
        ASSERT_NE(key, 0) << step;
        edit.KeyDown(key, shift);
    }
}

using EditText = EditFixture;

} // namespace

TEST_F(EditText, KeySequences)
{
    struct Row {
        const char* text;
        int selFrom, selTo;   // 0-based, as EM_SETSEL
        int maxLength;
        const char* clip;     // nullptr: clipboard left empty
        std::initializer_list<const char*> steps;
        const char* shown;
    };
    const Row rows[] = {
        // MaxLength: typing into a full text and a paste that would overflow change nothing.
        {"abc", 3, 3, 3, nullptr, {"d"}, "abc|"},
        {"abc", 1, 2, 3, "XY", {"<C-V>"}, "a[b]c"},
        {"abc", 1, 2, 4, "XY", {"<C-V>"}, "aXY|c"},
        {"abc", 0, 3, 3, nullptr, {"z"}, "z|"},
        // Overwrite replaces the character after the caret, a CR LF pair whole.
        {"ab\r\ncd", 2, 2, 0, nullptr, {"<Ins>", "X"}, "abX|cd"},
        {"abc", 1, 1, 0, nullptr, {"<Ins>", "XYZ"}, "aXYZ|"},
        // Left and Backspace treat CR LF as one; a lone LF or CR is one character.
        {"ab\r\ncd", 4, 4, 0, nullptr, {"<Left>"}, "ab|\r\ncd"},
        {"ab\r\ncd", 4, 4, 0, nullptr, {"<BS>"}, "ab|cd"},
        {"ab\ncd", 3, 3, 0, nullptr, {"<Left>"}, "ab|\ncd"},
        {"ab\ncd", 3, 3, 0, nullptr, {"<BS>"}, "ab|cd"},
        {"a\n\r\nb", 1, 1, 0, nullptr, {"<Del>"}, "a|\r\nb"},
        {"ab\r\ncd", 2, 2, 0, nullptr, {"<Right>"}, "ab\r\n|cd"},
        {"ab\r\ncd", 2, 2, 0, nullptr, {"<Del>"}, "ab|cd"},
        {"ab\r\ncd", 5, 5, 0, nullptr, {"<Home>"}, "ab\r\n|cd"},
        {"ab\r\ncd", 0, 0, 0, nullptr, {"<End>"}, "ab|\r\ncd"},
        // Selecting with Shift, and the way back.
        {"abcdef", 0, 0, 0, nullptr, {"<S-Right>", "<S-Right>", "<S-Right>"}, "[abc]def"},
        {"abcdef", 0, 0, 0, nullptr, {"<S-Right>", "<S-Right>", "<S-Right>", "<S-Left>"}, "[ab]cdef"},
        {"abcdef", 3, 3, 0, nullptr, {"<S-Left>", "<S-Left>", "<S-Right>"}, "ab[c]def"},
        {"abcdef", 3, 3, 0, nullptr, {"<S-Right>", "<S-Home>"}, "[abc]def"},
        {"abcdef", 2, 4, 0, nullptr, {"<Esc>"}, "ab|cdef"},
        {"abcdef", 2, 4, 0, nullptr, {"<Right>"}, "abc|def"},
        // Word moves, Up and Down as Left and Right.
        {"ab cd ef", 0, 0, 0, nullptr, {"<C-Right>"}, "ab |cd ef"},
        {"ab cd ef", 8, 8, 0, nullptr, {"<C-Left>", "<C-Left>"}, "ab |cd ef"},
        {"abc", 1, 1, 0, nullptr, {"<Down>", "<Down>", "<Up>"}, "ab|c"},
        // Clipboard keys; with nothing selected copy and cut leave the clipboard alone.
        {"abc", 0, 0, 0, "keep", {"<C-C>", "<C-X>", "<S-Del>"}, "|abc"},
        {"abc", 1, 3, 0, nullptr, {"<C-X>", "<End>", "<S-Ins>"}, "abc|"},
        {"abc", 0, 0, 0, nullptr, {"<C-A>", "<Del>"}, "|"},
        // Ctrl+Z is not a key of the edit.
        {"abc", 3, 3, 0, nullptr, {"d", "<C-Z>"}, "abcd|"},
        // Undo: two typed characters, one at a time; a third does nothing.
        {"", 0, 0, 0, nullptr, {"ab", "<Undo>"}, "a|"},
        {"", 0, 0, 0, nullptr, {"ab", "<Undo>", "<Undo>", "<Undo>"}, "|"},
        // Undo of overwrite and of a widened CR LF deletion restores the text exactly.
        {"ab\r\ncd", 2, 2, 0, nullptr, {"<Ins>", "X", "<Undo>"}, "ab|\r\ncd"},
        {"abc", 1, 1, 0, nullptr, {"<Ins>", "XY", "<Undo>", "<Undo>"}, "a|bc"},
        {"ab\r\ncd", 4, 4, 0, nullptr, {"<BS>", "<Undo>"}, "ab\r\n|cd"},
        // A refused paste leaves no record: undo takes back the typing before it.
        {"ab", 2, 2, 3, "XYZ", {"c", "<C-V>", "<Undo>"}, "ab|"},
        // Undo of a replaced selection selects the text it restored.
        {"abcd", 1, 3, 0, nullptr, {"X", "<Undo>"}, "a[bc]d"},
    };
    for (const Row& row : rows) {
        SetUp();
        if (row.clip)
            clipboard->setText(QString::fromUtf8(row.clip));
        TDclEditText edit;
        edit.SetText(QString::fromUtf8(row.text));
        edit.SetSel(row.selFrom, row.selTo);
        edit.MaxLength = row.maxLength;
        Drive(edit, row.steps);
        EXPECT_EQ(Show(edit), QString::fromUtf8(row.shown)) << row.text << " / " << row.steps.size() << " steps, "
                                                            << (*row.steps.begin());
        if (row.clip) {
            EXPECT_EQ(clipboard->text(), QString::fromUtf8(row.clip)) << row.text;
        }
    }
}

TEST_F(EditText, CaretSelectionAndChangesKeepCharactersWhole)
{
    // U+1F600 is two UTF-16 units; the caret, a selection and a change never part them.
    struct Row {
        const char* text;
        int selFrom, selTo;   // 0-based units, as EM_SETSEL
        int maxLength;
        std::initializer_list<const char*> steps;
        const char* shown;
    };
    const Row rows[] = {
        {"a😀b", 3, 3, 0, {"<BS>"}, "a|b"},
        {"😀", 2, 2, 0, {"<BS>"}, "|"},
        {"a😀b", 1, 1, 0, {"<Del>"}, "a|b"},
        {"a😀b", 1, 1, 0, {"<Right>"}, "a😀|b"},
        {"a😀b", 3, 3, 0, {"<Left>"}, "a|😀b"},
        {"a😀b", 1, 1, 0, {"<Down>", "<Up>", "<Up>"}, "|a😀b"},
        {"a😀b", 1, 1, 0, {"<S-Right>"}, "a[😀]b"},
        {"a😀b", 4, 4, 0, {"<S-Left>", "<S-Left>"}, "a[😀b]"},
        {"a😀b", 4, 4, 0, {"<S-Left>", "<S-Left>", "<S-Right>"}, "a😀[b]"},
        {"a😀b", 0, 0, 0, {"<S-Right>", "<S-Right>", "<BS>"}, "|b"},
        {"a😀b", 1, 1, 0, {"<Ins>", "x"}, "ax|b"},
        {"a😀b", 1, 1, 0, {"<Ins>", "x", "<Undo>"}, "a|😀b"},
        {"😀 😀😀 😀", 0, 0, 0, {"<C-Right>", "<C-Right>"}, "😀 😀😀 |😀"},
        {"😀 😀😀 😀", 7, 7, 0, {"<C-Left>", "<C-S-Right>"}, "😀 [😀😀 ]😀"},
        // A letter and its combining accent are one character too.
        {"e\xcc\x81x", 2, 2, 0, {"<Left>"}, "|e\xcc\x81x"},
        {"e\xcc\x81x", 2, 2, 0, {"<BS>"}, "|x"},
        // EM_SETSEL inside a pair takes the whole character.
        {"a😀b", 2, 2, 0, {}, "a|😀b"},
        {"a😀b", 2, 3, 0, {}, "a[😀]b"},
        // Typed as its two halves; one that does not fit whole is not typed at all.
        {"ab", 1, 1, 0, {"😀"}, "a😀|b"},
        {"ab", 1, 1, 3, {"😀"}, "a|b"},
    };
    for (const Row& row : rows) {
        SetUp();
        TDclEditText edit;
        edit.SetText(QString::fromUtf8(row.text));
        edit.SetSel(row.selFrom, row.selTo);
        edit.MaxLength = row.maxLength;
        Drive(edit, row.steps);
        EXPECT_EQ(Show(edit), QString::fromUtf8(row.shown))
            << row.text << " at " << row.selFrom << "," << row.selTo << ", first step "
            << (row.steps.size() ? *row.steps.begin() : "");
    }

    // The mouse between the halves stands before the character.
    TDclEditText edit;
    edit.SetText(QString::fromUtf8("a😀b"));
    edit.MouseDown(3, 0);
    EXPECT_EQ(Show(edit), QString::fromUtf8("a|😀b"));
    edit.MouseDown(1, 0);
    edit.MouseSelectTo(3);
    edit.MouseUp();
    EXPECT_EQ(Show(edit), QString::fromUtf8("[a]😀b"));
    edit.SelectWordAt(3);
    EXPECT_EQ(Show(edit), QString::fromUtf8("[a😀b]"));

    // A text cut to MaxLength drops a character it cannot keep whole.
    TDclEditText limited;
    limited.MaxLength = 2;
    limited.SetText(QString::fromUtf8("a😀"));
    EXPECT_EQ(limited.Text(), "a");
}

TEST_F(EditText, TypedControlCharactersAndLoneHalvesAreNotInserted)
{
    TDclEditText edit;
    for (const char16_t c : {u'\x01', u'\t', u'\r', u'\x1F', u'\x7F', u'\x85', u'\x9F'})
        edit.KeyPress(QChar(c));
    edit.KeyPress(QChar(0xDE00));       // a second half without its first
    edit.KeyPress(QChar(0xD83D));       // a first half that another character follows
    edit.KeyPress(u'a');
    edit.KeyPress(QChar(0x00A0));       // a no-break space is text
    EXPECT_EQ(edit.Text(), QStringView(u"a\u00A0").toString());

    // Case conversion takes the character whole.
    edit.CharCase = ecUpperCase;
    edit.KeyPress(QChar(0xD801));
    edit.KeyPress(QChar(0xDC28));       // U+10428, whose capital is U+10400
    EXPECT_EQ(edit.Text(), QStringView(u"a\u00A0\U00010400").toString());

    // A text set between the two halves of a typed character ends that character.
    edit.KeyPress(QChar(0xD83D));
    edit.SetText(QStringLiteral("b"));
    edit.KeyPress(QChar(0xDE00));
    EXPECT_EQ(edit.Text(), "b");
}

TEST_F(EditText, SetSelAndGetSel)
{
    struct Row { int start, end; const char* shown; int from, to; };
    const Row rows[] = {
        {0, -1, "[abcde]", 0, 5},
        {1, 3, "a[bc]de", 1, 3},
        {3, 1, "a[bc]de", 1, 3},     // start above the end swaps
        {2, 99, "ab[cde]", 2, 5},    // past the end means the end
        {2, -1, "ab[cde]", 2, 5},
        {7, 9, "abcde|", 5, 5},
        {2, 2, "ab|cde", 2, 2},
    };
    for (const Row& row : rows) {
        TDclEditText edit;
        edit.SetText(QStringLiteral("abcde"));
        edit.SetSel(row.start, row.end);
        EXPECT_EQ(Show(edit), QString::fromUtf8(row.shown)) << row.start << "," << row.end;
        EXPECT_EQ(edit.GetSel(), std::make_pair(row.from, row.to)) << row.start << "," << row.end;
    }
    TDclEditText edit;
    edit.SetText(QStringLiteral("abcde"));
    edit.SetSel(1, 3);
    edit.SetSel(-1, 4);
    EXPECT_EQ(edit.SelLength(), 0);
    edit.SetSelStart(9);
    edit.SetSelLength(9);
    EXPECT_EQ(edit.SelStart(), 6);
    EXPECT_EQ(edit.SelLength(), 0);
}

TEST_F(EditText, AssigningTextEmptiesUndoAndKeepsMaxLength)
{
    TDclEditText edit;
    EXPECT_TRUE(edit.CanUndo());   // a fresh edit answers True, with nothing to undo
    edit.KeyPress(u'a');
    edit.MaxLength = 3;
    edit.SetText(QStringLiteral("wxyz"));
    EXPECT_EQ(edit.Text(), "wxy");
    EXPECT_EQ(edit.UndoCount(), 0);
    EXPECT_TRUE(edit.CanUndo());   // still answers True; nothing is left to undo
    edit.Undo();
    EXPECT_EQ(edit.Text(), "wxy");
    EXPECT_EQ(edit.CaretPos(), 1);
}

// The undo records sit in the library's LIFO buffer: no limit drops early changes, an undone
// record leaves it without being disposed of, and every record it clears or still holds at the
// end goes through its disposer.
TEST_F(EditText, UndoRecordsLiveInAnUnboundedLifoBuffer)
{
    int disposed = 0;
    auto countDisposals = [&](TDclEditText& edit) {
        TDclDynLIFOBuffer& buffer = edit.UndoBuffer();
        buffer.OnDisposeItem = [&disposed, dispose = buffer.OnDisposeItem](TDclBuffer* b, void* item) {
            ++disposed;
            dispose(b, item);
        };
    };
    TDclEditText edit;
    countDisposals(edit);
    EXPECT_EQ(edit.UndoBuffer().MaxSize, -1);
    const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(4);
    for (const QChar c : typed)
        edit.KeyPress(c);
    EXPECT_EQ(edit.UndoBuffer().Count(), int(typed.size()));
    for (int i = 1; i <= 3; ++i) {
        edit.Undo();
        EXPECT_EQ(edit.Text(), typed.left(typed.size() - i));   // the newest change first
    }
    EXPECT_EQ(edit.UndoBuffer().Count(), int(typed.size()) - 3);
    EXPECT_EQ(disposed, 0);
    while (edit.UndoBuffer().Count() > 0)
        edit.Undo();
    EXPECT_EQ(edit.Text(), "");   // back to the very first change
    EXPECT_FALSE(edit.CanUndo());

    edit.KeyPress(u'x');
    edit.KeyPress(u'y');
    edit.ClearUndo();
    EXPECT_EQ(disposed, 2);
    edit.KeyPress(u'z');
    edit.SetText(QStringLiteral("other"));
    EXPECT_EQ(disposed, 3);
    {
        TDclEditText scoped;
        countDisposals(scoped);
        scoped.KeyPress(u'a');
        scoped.KeyPress(u'b');
    }
    EXPECT_EQ(disposed, 5);
}

TEST_F(EditText, ReadOnlyOemAndCase)
{
    TDclEditText edit;
    edit.ReadOnly = true;
    edit.KeyPress(u'a');
    EXPECT_EQ(edit.Text(), "");
    EXPECT_FALSE(edit.Modified());
    edit.ReadOnly = false;
    edit.CharCase = ecUpperCase;
    edit.KeyPress(u'ж');
    edit.KeyPress(QChar(7));   // control characters are ignored
    EXPECT_EQ(edit.Text(), "Ж");
    EXPECT_TRUE(edit.Modified());
    edit.OEMConvert = true;
    edit.ReplaceSelection(QStringLiteral("№«я»"));   // the OEM page has no guillemets
    EXPECT_EQ(edit.Text(), "Ж№?я?");
}

TEST_F(EditText, HooksFilterAndRefuse)
{
    struct Hooks : TDclEditHooks {
        void FilterInsert(int, QString& S) override { S.remove(u'x'); }
        void TextChanged(int At) override { changes.push_back(At); }
        void NextControl() override { ++next; }
        bool ClipboardAllowed() override { return allowed; }
        std::vector<int> changes;
        int next = 0;
        bool allowed = true;
    } hooks;
    TDclEditText edit(&hooks);
    edit.TabOnEnter = true;
    edit.ReplaceSelection(QStringLiteral("axb"));
    EXPECT_EQ(edit.Text(), "ab");
    edit.SetSel(0, 1);
    EXPECT_FALSE(edit.ReplaceSelection(QStringLiteral("xx")));   // filtered away: the selection stays
    EXPECT_EQ(Show(edit), "[a]b");
    EXPECT_EQ(edit.UndoCount(), 1);
    edit.Undo();
    EXPECT_EQ(edit.Text(), "");
    EXPECT_EQ(hooks.changes, (std::vector<int>{1, 1}));

    int enter = VK_RETURN;
    edit.KeyDown(enter, 0);
    edit.KeyDown(enter, ssCtrl);
    EXPECT_EQ(hooks.next, 1);

    hooks.allowed = false;
    edit.SetText(QStringLiteral("abc"));
    edit.SetSel(0, -1);
    int c = 'C';
    edit.KeyDown(c, ssCtrl);
    EXPECT_EQ(c, 0);   // consumed even when refused
    EXPECT_EQ(clipboard->writes, 0);
}

TEST_F(EditText, MouseSelectionAndTextDrag)
{
    TDclEditText edit;
    edit.SetText(QStringLiteral("abc def"));
    edit.MouseDown(2, 0);
    edit.MouseSelectTo(4);
    edit.MouseUp();
    EXPECT_EQ(Show(edit), "a[bc] def");

    // Dropped inside its own selection: only deselected.
    edit.MouseDown(3, 0);
    EXPECT_TRUE(edit.DraggingText());
    edit.MouseUp();
    EXPECT_EQ(Show(edit), "ab|c def");

    // Dragged to the end: moved whole, one undo step back per change.
    edit.SetSel(1, 3);
    edit.MouseDown(3, 0);
    edit.MouseSelectTo(8);
    edit.MouseUp();
    EXPECT_EQ(edit.Text(), "a defbc");

    edit.SelectWordAt(3);
    EXPECT_EQ(Show(edit), "a [defbc]");

    // A drop the field refuses leaves the text where it was.
    struct NoSpaces : TDclEditHooks {
        void FilterInsert(int At, QString& S) override
        {
            if (At > 3)
                S.clear();
        }
    } hooks;
    TDclEditText refusing(&hooks);
    refusing.ReplaceSelection(QStringLiteral("abcdef"));
    refusing.SetSel(0, 2);
    refusing.MouseDown(2, 0);
    refusing.MouseSelectTo(6);
    refusing.MouseUp();
    EXPECT_EQ(refusing.Text(), "abcdef");
}

TEST_F(EditText, ContextMenu)
{
    TDclEditText edit;
    auto enabled = [&] {
        QString flags;
        for (const auto& item : edit.ContextMenu())
            flags += item.Caption == u"-" ? u'-' : item.Enabled ? u'1' : u'0';
        return flags;
    };
    QStringList captions;
    for (const auto& item : edit.ContextMenu())
        captions << item.Caption;
    EXPECT_EQ(captions.join(u'|'), "&Undo|-|&Cut|&Copy|&Paste|&Delete|-|Select all");
    EXPECT_EQ(enabled(), "0-0000-0");   // nothing to undo yet
    edit.SetText(QStringLiteral("abc"));
    edit.SetSel(0, 1);
    clipboard->setText(QStringLiteral("x"));
    EXPECT_EQ(enabled(), "0-1111-1");
    edit.ReadOnly = true;
    EXPECT_EQ(enabled(), "0-0101-1");
    edit.ReadOnly = false;
    edit.RunContextMenuItem(4);
    EXPECT_EQ(Show(edit), "x|bc");
    EXPECT_EQ(enabled(), "1-0010-1");
    edit.ReadOnly = true;   // an undo that would change nothing is not offered
    EXPECT_EQ(enabled(), "0-0000-1");
    edit.ReadOnly = false;
    edit.RunContextMenuItem(0);
    EXPECT_EQ(Show(edit), "[a]bc");
    EXPECT_EQ(enabled(), "0-1111-1");   // the last change taken back

    // Setting the text as a whole empties the records: nothing is left to offer.
    edit.KeyPress(u'z');
    ASSERT_EQ(enabled().front(), u'1');
    edit.SetText(QStringLiteral("new"));
    EXPECT_EQ(enabled(), "0-0010-1");
}
