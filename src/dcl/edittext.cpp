/*
 * Holds the text, caret and selection of the custom edit and changes them from keys, typed
 * characters, the mouse and the clipboard. All positions are 1-based, with the caret between
 * characters. Every text change goes through Replace, which widens the range to whole characters,
 * lets the hooks refuse or filter, records an undo entry and reports the new caret and selection
 * through the hooks. Undo replays a record through Replace with inUndo_ set. The shift, ctrl, alt
 * and insert key bits live in the application's edit options, so every edit shares them.
 */
#include "dcl/edittext.h"

#include "dcl/caretstops.h"
#include "dcl/dclapplication.h"
#include "platform/clipboard.h"
#include "platform/oemcodepage.h"

#include <algorithm>
#include <memory>
#include <utility>

std::uint8_t DclEditKeyState()
{
    return DclApplication()->EditOptions();
}

void SetDclEditKeyState(std::uint8_t value)
{
    DclApplication()->SetEditOptions(value);
}

// Without hooks the object's own noHooks_ is used, so hooks_ is never null. The undo buffer
// deletes each record it disposes of. At first only the space is a word delimiter; the set covers
// codes below 256.
TDclEditText::TDclEditText(TDclEditHooks* hooks)
    : hooks_(hooks ? hooks : &noHooks_)
{
    WordDelimiters.set(' ');
    undo_.OnDisposeItem = [](TDclBuffer*, void* item) { delete static_cast<UndoRecord*>(item); };
}

void TDclEditText::SetText(const QString& value)
{
    pendingHigh_ = QChar();   // a character half-typed before the text was set ends with it
    // The same text keeps its caret, selection and undo records.
    if (value == text_)
        return;
    // Cut where a caret may stand, so that no half of a character stays behind.
    text_ = MaxLength > 0 && value.size() > MaxLength
                ? value.left(TDclCaretStops(value).AtOrBefore(MaxLength + 1) - 1)
                : value;
    caret_ = anchor_ = selStart_ = 1;
    selLength_ = 0;
    // Records of another text would undo into this one; whether undo is possible is left as it was.
    undo_.Clear();
    hooks_->TextAssigned();
}

// The old caret becomes the anchor that UpdateSelection measures from. The new one is clamped to
// 1..Length+1 and moved back to a character boundary.
void TDclEditText::SetCaretPos(int value)
{
    anchor_ = caret_;
    caret_ = TDclCaretStops(text_).AtOrBefore(std::clamp(value, 1, Length() + 1));
    UpdateSelection();
    hooks_->CursorPosChanged();
}

// Tells no hook. The length is cut to what fits after the new start; for example, length 3 from
// start 4 in a five-character text becomes 2.
void TDclEditText::SetSelStart(int value)
{
    selStart_ = std::clamp(value, 1, Length() + 1);
    selLength_ = std::min(selLength_, Length() + 1 - selStart_);
}

// An emptied selection collapses onto the caret. Hooks hear only of a real change.
void TDclEditText::SetSelLength(int value)
{
    value = std::clamp(value, 0, Length() + 1 - selStart_);
    if (value == selLength_)
        return;
    selLength_ = value;
    if (value == 0)
        selStart_ = caret_;
    hooks_->SelectionChanged();
}

// Takes a 0-based start and end. A negative start clears the selection, (0, -1) selects all, and
// any other negative end or an end past the text means the end. Example: "abcdef" with SetSel(4,
// 1) is swapped to 1..4, giving caret and SelStart 2 and SelLength 3.
void TDclEditText::SetSel(int start, int end)
{
    if (start < 0) {
        SetSelLength(0);
        return;
    }
    if (start == 0 && end == -1) {
        SelectAll();
        return;
    }
    const int length = Length();
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    if (start > end)
        std::swap(start, end);
    // A selection takes whole characters; a caret alone stands before the one it is in.
    const TDclCaretStops stops(text_);
    const bool caretOnly = start == end;
    start = stops.AtOrBefore(start + 1) - 1;
    end = caretOnly ? start : stops.AtOrAfter(end + 1) - 1;
    anchor_ = caret_;
    caret_ = selStart_ = start + 1;
    selLength_ = end - start;
    hooks_->CursorPosChanged();
    hooks_->SelectionChanged();
}

void TDclEditText::SetModified(bool value)
{
    if (modified_ == value)
        return;
    modified_ = value;
    hooks_->ModifiedChanged();
}

// Runs after each caret move, with anchor_ at the old caret. Without shift or mouse selection, the
// selection collapses onto the caret. Otherwise a new selection spans the anchor to the caret, and
// an existing one grows or shrinks on the side the caret crossed. While typing or dragging, the
// selection is left to Replace or the drag.
void TDclEditText::UpdateSelection()
{
    if (typing_ || dragging_)
        return;
    const int before = selLength_;
    const int c = caret_, a = anchor_;
    if (!(DclEditKeyState() & ksShift) && !mouseSelecting_) {
        selLength_ = 0;
        selStart_ = c;
    } else if (selLength_ == 0) {
        selLength_ = std::abs(a - c);
        selStart_ = std::min(a, c);
    } else {
        // Example: selection 5..8 (s 5, n 3) with the caret at 8. Shift+Left moves the caret to 7,
        // inside the selection and left of the anchor, so the length becomes 7-5 = 2.
        const int s = selStart_, n = selLength_;
        if (c <= s) {
            selLength_ = s != a ? s - c : n + (s - c);
            selStart_ = c;
        } else if (c >= s + n) {
            if (s >= a) {
                selStart_ = s + n;
                selLength_ = c - (s + n);
            } else {
                selLength_ = c - s;
            }
        } else if (c > a) {
            selLength_ = s + n - c;
            selStart_ = c;
        } else {
            selLength_ = c - s;
        }
    }
    if (selLength_ == 0)
        selStart_ = c;
    if (selLength_ != before)
        hooks_->SelectionChanged();
}

// True when a CR LF pair starts at pos. LineStart and LineEnd find line breaks with it.
bool TDclEditText::PairAt(int pos) const
{
    return pos >= 1 && pos < Length() && text_[pos - 1] == u'\r' && text_[pos] == u'\n';
}

bool TDclEditText::IsDelimiter(int pos) const
{
    if (pos < 1 || pos > Length())
        return false;
    const char16_t u = text_[pos - 1].unicode();
    return u < 256 && WordDelimiters.test(u);
}

int TDclEditText::NextPos(int pos) const
{
    return TDclCaretStops(text_).Next(pos);
}

int TDclEditText::PreviousPos(int pos) const
{
    return TDclCaretStops(text_).Previous(pos);
}

// The position just after the nearest CR LF that ends before pos, or 1 on the first line.
int TDclEditText::LineStart(int pos) const
{
    for (int q = pos; q > 1; --q)
        if (PairAt(q - 2))
            return q;
    return 1;
}

// The position of the next CR that starts a pair, at or after pos; Length()+1 on the last line.
int TDclEditText::LineEnd(int pos) const
{
    for (int q = pos; q <= Length(); ++q)
        if (PairAt(q))
            return q;
    return Length() + 1;
}

// Steps over one delimiter first, then moves on until the character before the caret is a
// delimiter. Example: in "ab cd", starting from 2 gives 4, just after the space.
int TDclEditText::WordRight(int pos) const
{
    const TDclCaretStops stops(text_);
    if (IsDelimiter(pos - 1) && pos <= Length())
        pos = stops.Next(pos);
    while (pos <= Length() && !IsDelimiter(pos - 1))
        pos = stops.Next(pos);
    return pos;
}

// The mirror of WordRight, stopping at a word's start or at 1. Example: in "ab cd", starting from
// 6 gives 4.
int TDclEditText::WordLeft(int pos) const
{
    const TDclCaretStops stops(text_);
    if (pos > 1 && IsDelimiter(pos - 1))
        pos = stops.Previous(pos);
    while (pos >= 2 && !IsDelimiter(pos - 1))
        pos = stops.Previous(pos);
    return pos;
}

bool TDclEditText::ReplaceSelection(const QString& S)
{
    return Replace(S, true);
}

// Replaces the selection, or in overwrite mode with no selection the next character, and answers
// whether the text changed. It refuses for read only, for a CanModify veto, for a result beyond
// MaxLength, for an insert the filter empties, and when there is nothing to delete. On refusal the
// selection is restored.
bool TDclEditText::Replace(const QString& S0, bool overwrite)
{
    if (ReadOnly || !hooks_->CanModify(S0))
        return false;
    // OEM conversion applies only to new input; text replayed by Undo is used as recorded.
    QString S = OEMConvert && !S0.isEmpty() && !inUndo_ ? platform::oemConvert(S0) : S0;
    const int oldCaret = caret_, oldStart = selStart_, oldLength = selLength_;
    // The stored selection is clamped first, so a selection left from a longer text cannot reach
    // past the end.
    int start = std::clamp(selStart_, 1, Length() + 1);
    int length = std::clamp(selLength_, 0, Length() + 1 - start);
    if (!inUndo_) {
        // Never split a character (a surrogate pair, a CR LF pair): a range takes it whole at
        // either end, and overwrite replaces the whole character after the caret.
        const TDclCaretStops stops(text_);
        if (length > 0) {
            const int end = stops.AtOrAfter(start + length);
            start = stops.AtOrBefore(start);
            length = end - start;
        } else {
            start = stops.AtOrBefore(start);
            // Overwrite takes one whole character only when the insert bit is clear and the caret
            // is before the end; at the end it inserts.
            if (overwrite && !S.isEmpty() && !(DclEditKeyState() & ksInsert) && start <= Length())
                length = stops.Next(start) - start;
        }
        if (S.isEmpty())
            hooks_->LimitDeletion(start, length);
        selStart_ = start;
        selLength_ = length;
        hooks_->FilterInsert(start, S);
    }
    // Example: a 10-character text with MaxLength 10, where 1 selected character is replaced by 2:
    // 10-1+2 = 11, so it is refused.
    const bool tooLong = !inUndo_ && MaxLength > 0 && !S.isEmpty() && Length() - length + S.size() > MaxLength;
    const bool filteredAway = !S0.isEmpty() && S.isEmpty();
    if (tooLong || filteredAway || (length == 0 && S.isEmpty())) {
        selStart_ = oldStart;
        selLength_ = oldLength;
        return false;
    }

    hooks_->BeforeChange();
    // Taken before the replace, for the hooks and for the undo record.
    const QString removed = text_.mid(start - 1, length);
    hooks_->AfterDelete(start, removed);
    if (!inUndo_) {
        // A buffer given a limit that keeps its items refuses the newest: the record is ours then.
        auto* record = new UndoRecord{S, removed, start, oldCaret, oldStart, oldLength};
        if (!undo_.Push(record))
            delete record;
        canUndo_ = true;
    }
    text_.replace(start - 1, length, S);
    SetModified(true);
    hooks_->TextChanged(start);
    anchor_ = caret_;
    // The caret lands after the inserted text, with an empty selection there.
    caret_ = std::clamp(start + int(S.size()), 1, Length() + 1);
    selLength_ = 0;
    selStart_ = caret_;
    hooks_->CursorPosChanged();
    hooks_->SelectionChanged();
    hooks_->AfterChange();
    return true;
}

// Pops the newest record and replaces what it inserted with what it removed. inUndo_ stops that
// replace from widening, converting, filtering, checking MaxLength or recording itself. Afterwards
// the caret and selection return to their values before the original change. The record is deleted
// when this returns.
void TDclEditText::Undo()
{
    if (!canUndo_ || undo_.IsEmpty() || ReadOnly)
        return;
    const std::unique_ptr<UndoRecord> r(static_cast<UndoRecord*>(undo_.Pop()));
    inUndo_ = true;
    selStart_ = r->At;
    selLength_ = int(r->Inserted.size());
    Replace(r->Removed, false);
    inUndo_ = false;
    if (undo_.IsEmpty())
        canUndo_ = false;
    caret_ = std::clamp(r->CaretPos, 1, Length() + 1);
    selStart_ = std::clamp(r->SelStart, 1, Length() + 1);
    selLength_ = std::clamp(r->SelLength, 0, Length() + 1 - selStart_);
    hooks_->CursorPosChanged();
    hooks_->SelectionChanged();
}

void TDclEditText::ClearUndo()
{
    undo_.Clear();
    canUndo_ = false;
}

TDclEditText::UndoRecord* TDclEditText::NewestRecord()
{
    // A peek: the record goes back on top at once, neither disposed of nor moved.
    auto* record = static_cast<UndoRecord*>(undo_.Pop());
    if (record)
        undo_.Push(record);
    return record;
}

// With SelectAllMovesCaret, the caret goes to the end the hooks allow, on a character boundary.
// The selection covers the whole text either way.
void TDclEditText::SelectAll()
{
    if (SelectAllMovesCaret) {
        anchor_ = caret_;
        caret_ = TDclCaretStops(text_).AtOrBefore(std::clamp(hooks_->EditableEnd(Length() + 1), 1, Length() + 1));
        hooks_->CursorPosChanged();
    }
    selStart_ = 1;
    selLength_ = Length();
    hooks_->SelectionChanged();
}

// Grows both ways from the caret up to the nearest delimiters, not including them. Example: in "ab
// cd" with the caret at 5, it selects "cd" (start 4, length 2).
void TDclEditText::SelectWord()
{
    const TDclCaretStops stops(text_);
    int start = caret_;
    while (start > 1 && !IsDelimiter(start - 1))
        start = stops.Previous(start);
    int end = caret_;
    while (end <= Length() && !IsDelimiter(end))
        end = stops.Next(end);
    selStart_ = start;
    selLength_ = end - start;
    hooks_->SelectionChanged();
}

void TDclEditText::SelectWordAt(int pos)
{
    caret_ = TDclCaretStops(text_).AtOrBefore(std::clamp(pos, 1, Length() + 1));
    SelectWord();
}

void TDclEditText::Clear()
{
    SelectAll();
    DeleteSelection();
}

void TDclEditText::CopyToClipboard()
{
    if (selLength_ > 0 && hooks_->ClipboardAllowed())
        platform::clipboard().setText(SelText());
}

void TDclEditText::CutToClipboard()
{
    if (selLength_ == 0 || !hooks_->ClipboardAllowed())
        return;
    CopyToClipboard();
    DeleteSelection();
}

// The host gets the first chance; the edit cuts only if the host does not take it.
void TDclEditText::RequestCut()
{
    if (!hooks_->CutByHost())
        CutToClipboard();
}

void TDclEditText::RequestPaste()
{
    if (!hooks_->PasteByHost())
        PasteFromClipboard();
}

void TDclEditText::PasteFromClipboard()
{
    // Paste goes through ReplaceSelection, so with no selection in overwrite mode it replaces one
    // character, as typing does.
    if (hooks_->ClipboardAllowed() && platform::clipboard().holdsText())
        ReplaceSelection(platform::clipboard().text());
}

// Rebuilds the shared key state from the modifiers, keeping only the insert bit from before.
void TDclEditText::SetShiftBits(TShiftState shift)
{
    std::uint8_t state = DclEditKeyState() & ksInsert;
    if (shift & ssShift)
        state |= ksShift;
    if (shift & ssCtrl)
        state |= ksCtrl;
    if (shift & ssAlt)
        state |= ksAlt;
    SetDclEditKeyState(state);
}

// After a successful delete, the new record's caret and selection are rewritten with the values
// before the call. Undo then restores what the user had selected, not the deleted range.
void TDclEditText::DeleteRange(int start, int length)
{
    const int caret = caret_, s = selStart_, n = selLength_;
    selStart_ = start;
    selLength_ = length;
    if (Replace({}, false)) {
        if (UndoRecord* record = NewestRecord()) {
            record->CaretPos = caret;
            record->SelStart = s;
            record->SelLength = n;
        }
    } else {
        selStart_ = s;
        selLength_ = n;
    }
}

void TDclEditText::KeyDown(int& key, TShiftState shift)
{
    // Recorded first so that UpdateSelection sees shift during the caret moves below.
    SetShiftBits(shift);
    const bool withShift = shift & ssShift, ctrl = shift & ssCtrl, alt = shift & ssAlt;
    const int oldLength = selLength_;
    switch (key) {
    case VK_RIGHT:
    case VK_DOWN:
        // Down and Up move as Right and Left do. With the caret at an end and no shift, the
        // selection is cleared instead.
        if (caret_ <= Length()) {
            const int pos = NextPos(caret_);
            SetCaretPos(ctrl ? WordRight(pos) : pos);
        } else if (!withShift) {
            SetSelLength(0);
        }
        break;
    case VK_LEFT:
    case VK_UP:
        if (caret_ >= 2) {
            const int pos = PreviousPos(caret_);
            SetCaretPos(ctrl ? WordLeft(pos) : pos);
        } else if (!withShift) {
            SetSelLength(0);
        }
        break;
    case VK_HOME:
        // Ctrl+Home goes to the very start. End goes to the line end with or without ctrl.
        SetCaretPos(ctrl ? 1 : LineStart(caret_));
        break;
    case VK_END:
        SetCaretPos(LineEnd(caret_));
        break;
    case VK_BACK:
        if (ReadOnly)
            break;
        if (selLength_ > 0) {
            // When the hooks ask, the character before the caret is deleted along with the
            // selection, the range cut at the text's end. Without a selection, one unit before the
            // caret goes, and Replace widens it to the whole character.
            if (hooks_->DeleteBeforeSelection() && caret_ > 1)
                DeleteRange(caret_ - 1, std::min(selLength_ + 1, Length() + 2 - caret_));
            else
                DeleteSelection();
        } else if (caret_ > 1) {
            DeleteRange(caret_ - 1, 1);
        }
        break;
    case VK_DELETE:
        if (withShift) {
            RequestCut();
        } else if (!ReadOnly && Length() > 0) {
            if (selLength_ > 0)
                DeleteSelection();
            else if (caret_ <= Length())
                DeleteRange(caret_, 1);
        }
        break;
    case VK_INSERT:
        if (withShift)
            RequestPaste();
        else if (ctrl)
            CopyToClipboard();
        else if (!alt)
            SetDclEditKeyState(DclEditKeyState() ^ ksInsert);
        break;
    case VK_RETURN:
        // Return only moves focus, with TabOnEnter and without ctrl; it never changes the text.
        if (TabOnEnter && !ctrl)
            hooks_->NextControl();
        break;
    case VK_ESCAPE:
        SetSelLength(0);
        break;
    case 'A':
    case 'C':
    case 'V':
    case 'X':
        // The ctrl shortcuts, not taken with alt; key is set to 0 once handled.
        if (!ctrl || alt)
            break;
        if (key == 'A')
            SelectAll();
        else if (key == 'C')
            CopyToClipboard();
        else if (key == 'V')
            RequestPaste();
        else
            RequestCut();
        key = 0;
        break;
    default:
        break;
    }
    if (selLength_ != oldLength)
        hooks_->SelectionChanged();
}

void TDclEditText::KeyPress(QChar ch)
{
    // A character beyond the first 65536 comes as its two halves, one at a time: the first
    // waits for the second, and a half alone is never inserted.
    if (ch.isHighSurrogate()) {
        pendingHigh_ = ch;
        return;
    }
    const QChar high = std::exchange(pendingHigh_, QChar());
    if (ch.isLowSurrogate() && high.isNull())
        return;
    char32_t code = ch.isLowSurrogate() ? QChar::surrogateToUcs4(high, ch) : ch.unicode();
    // Control characters (C0, DEL and C1) are keys, not text.
    if (QChar::category(code) == QChar::Other_Control)
        return;
    // The case is changed on the whole code point, so a character beyond 65535 is changed too.
    if (CharCase == ecUpperCase)
        code = QChar::toUpper(code);
    else if (CharCase == ecLowerCase)
        code = QChar::toLower(code);
    // Set around the replace so that UpdateSelection, if reached meanwhile, leaves the selection
    // to Replace.
    typing_ = true;
    Replace(QString::fromUcs4(&code, 1), true);
    typing_ = false;
}

void TDclEditText::MouseDown(int pos, TShiftState shift)
{
    SetShiftBits(shift);
    // A press strictly inside a selection, without shift, starts a drag and moves only the caret.
    // Otherwise SetCaretPos moves the caret, and shift grows the selection.
    pos = TDclCaretStops(text_).AtOrBefore(std::clamp(pos, 1, Length() + 1));
    if (!(shift & ssShift) && selLength_ > 0 && pos > selStart_ && pos < selStart_ + selLength_) {
        // Pressed inside the selection: a text drag, the selection stays.
        dragging_ = true;
        anchor_ = caret_;
        caret_ = pos;
        hooks_->CursorPosChanged();
        return;
    }
    SetCaretPos(pos);
}

void TDclEditText::MouseSelectTo(int pos)
{
    // During a drag only the caret follows the mouse, marking the drop place. Otherwise
    // mouseSelecting_ makes UpdateSelection extend the selection even without shift.
    if (dragging_) {
        caret_ = TDclCaretStops(text_).AtOrBefore(std::clamp(pos, 1, Length() + 1));
        hooks_->CursorPosChanged();
        return;
    }
    mouseSelecting_ = true;
    SetCaretPos(pos);
    mouseSelecting_ = false;
}

void TDclEditText::MouseUp()
{
    if (!dragging_)
        return;
    dragging_ = false;
    DropText(caret_);
}

void TDclEditText::DropText(int pos)
{
    // A drop inside the selection or at its edges only places the caret there.
    if (pos >= selStart_ && pos <= selStart_ + selLength_) {
        selLength_ = 0;
        caret_ = selStart_ = pos;
        hooks_->CursorPosChanged();
        hooks_->SelectionChanged();
        return;
    }
    const int before = Length();
    if (!ReplaceSelection({}))
        return;
    const UndoRecord* record = NewestRecord();
    if (!record)
        return;
    const QString moved = record->Removed;
    // A drop after the removed range moves left by the deleted length. Example: "bc" (2..4)
    // dropped at 6 in "abcdef" leaves "adef", drops at 4 and gives "adebcf".
    if (pos > record->At)
        pos -= before - Length();
    anchor_ = caret_;
    caret_ = selStart_ = std::clamp(pos, 1, Length() + 1);
    selLength_ = 0;
    // A drop inserts, whatever the insert mode; refused there, the text goes back where it was.
    if (!Replace(moved, false))
        Undo();
}

// Items in the order RunContextMenuItem's indexes expect, separators included; each pairs a
// caption with whether it is enabled.
std::vector<TDclEditText::MenuItem> TDclEditText::ContextMenu() const
{
    const bool selected = selLength_ > 0;
    // Undo is offered only with a change to take back: setting the text as a whole (a spin
    // step, the program) empties the records and leaves the flag as it was.
    return {
        {QStringLiteral("&Undo"), canUndo_ && !undo_.IsEmpty() && !ReadOnly},
        {QStringLiteral("-"), true},
        {QStringLiteral("&Cut"), selected && !ReadOnly},
        {QStringLiteral("&Copy"), selected},
        {QStringLiteral("&Paste"), platform::clipboard().holdsText() && !ReadOnly},
        {QStringLiteral("&Delete"), selected},
        {QStringLiteral("-"), true},
        {QStringLiteral("Select all"), !text_.isEmpty()},
    };
}

void TDclEditText::RunContextMenuItem(int index)
{
    // Separators and unknown indexes do nothing. The enabled flags are not rechecked here.
    switch (index) {
    case 0: Undo(); break;
    case 2: RequestCut(); break;
    case 3: CopyToClipboard(); break;
    case 4: RequestPaste(); break;
    case 5: DeleteSelection(); break;
    case 7: SelectAll(); break;
    default: break;
    }
}
