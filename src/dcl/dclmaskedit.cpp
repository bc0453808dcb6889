#include "dcl/dclmaskedit.h"
#include "toolkit/dispatch.h"

#include <QWidget>
#include <utility>

TDclCustomMaskEdit::TDclCustomMaskEdit(TComponent* Owner) : TDclCustomEdit(Owner)
{
    format_.OnValidationError = [this] { DoValidationError(); };
}

void TDclCustomMaskEdit::DoValidationError()
{
    Fire(OnValidationError, this);
}

void TDclCustomMaskEdit::Loaded()
{
    TDclCustomEdit::Loaded();
    format_.Loaded(Edit());
}

void TDclCustomMaskEdit::WndProc(TMessage& m)
{
    // The date is in its editing form before the focus selects or places anything in it.
    if (m.Msg == WM_SETFOCUS)
        format_.FocusGained(Edit());
    TDclCustomEdit::WndProc(m);
}

void TDclCustomMaskEdit::TextAssigned()
{
    // An assigned text is the program's, in the form it chose (the plain date on leaving).
    assigning_ = true;
    TDclCustomEdit::TextAssigned();
    assigning_ = false;
}

bool TDclCustomMaskEdit::CanModify(const QString& S)
{
    filtered_ = false;
    return TDclCustomEdit::CanModify(S);
}

void TDclCustomMaskEdit::FilterInsert(int At, QString& S)
{
    filtered_ = true;   // an undo skips the filter
    format_.FilterInsert(Edit(), At, S);
}

void TDclCustomMaskEdit::AfterDelete(int At, const QString& Deleted)
{
    deleted_ = {Text(), At, int(Deleted.size()), filtered_ && !rewriting_};
    filtered_ = false;
}

void TDclCustomMaskEdit::TakeBackUnfitEdit()
{
    // The edit goes with its undo record; the positions it deleted come back as blanks, as
    // Backspace and Delete leave them, in one change of their own that undo takes back whole.
    const Deletion d = deleted_;
    const bool deletedOnly = d.length > 0 && Text().size() == d.before.size() - d.length;
    rewriting_ = true;
    quiet_ = true;
    Edit().Undo();
    quiet_ = false;
    if (deletedOnly) {
        Edit().SetSel(d.at - 1, d.at - 1 + d.length);
        Edit().ReplaceSelection(format_.BlanksFor(Text(), d.at, d.length));
    }
    rewriting_ = false;
}

void TDclCustomMaskEdit::TextChanged(int At)
{
    // An edit that no longer fits the mask is taken back before anyone hears of it: neither the
    // text it left nor its undoing is told, only the blanks put in its place. A text that already
    // did not fit (set by the program, or a mask changed under it) is left to the focus-loss check.
    if (quiet_)
        return;
    const bool told = UpdateCount() == 0 && !(ComponentState() & csLoading);
    if (told && std::exchange(deleted_.edit, false) && !rewriting_ && !assigning_ && format_.DataType() == mdMask
        && !format_.FitsMask(Text()) && format_.FitsMask(deleted_.before)) {
        TakeBackUnfitEdit();
        return;
    }
    TDclCustomEdit::TextChanged(At);
}

void TDclCustomMaskEdit::Change()
{
    if (!rewriting_ && !assigning_) {
        if (const auto formatted = format_.ChangedText(Text())) {
            // Rewritten as a change of its own: it can be undone, and an edit under way keeps
            // its undo record. Only the number is rewritten: a unit behind it is no edit's.
            rewriting_ = true;
            const int start = SelStart(), length = SelLength();
            const int unitAt = format_.SuffixStart(Edit());
            const qsizetype unit = Text().size() - (unitAt - 1);
            Edit().SetSel(0, unitAt - 1);
            const bool rewritten = Edit().ReplaceSelection(formatted->chopped(unit));
            if (!rewritten)   // refused (read-only, too long): the text stays as it is
                Edit().SetSel(start - 1, start - 1 + length);
            rewriting_ = false;
            if (rewritten) {
                SelectDateField();
                return;   // the rewrite told of the change
            }
        }
    }
    TDclCustomEdit::Change();
}

void TDclCustomMaskEdit::BeforeChange()
{
    if (!rewriting_)
        separatorsBefore_ = format_.GroupSeparatorsBefore(Edit());
}

void TDclCustomMaskEdit::AfterChange()
{
    deleted_.edit = false;   // a change inside an update told no one and is checked by no one
    if (rewriting_)
        return;
    const int added = format_.GroupSeparatorsBefore(Edit()) - separatorsBefore_;
    if (added > 0) {
        const int caret = CaretPos() - 1 + added;
        Edit().SetSel(caret, caret);   // the selection's start too, which typing leaves alone
    }
}

void TDclCustomMaskEdit::CursorPosChanged()
{
    TDclCustomEdit::CursorPosChanged();
    if (!rewriting_)
        SelectDateField();
}

void TDclCustomMaskEdit::SelectDateField()
{
    if (selectingField_)
        return;
    selectingField_ = true;
    format_.SelectDateField(Edit());
    selectingField_ = false;
}

bool TDclCustomMaskEdit::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    const bool handled = TDclCustomEdit::DoMouseWheel(Shift, WheelDelta, MousePos);
    if (format_.DataType() != mdDate || ReadOnly() || WheelDelta == 0)
        return handled;
    format_.StepDateField(Edit(), WheelDelta > 0 ? 1 : -1);
    return true;
}

void TDclCustomMaskEdit::EditKeyDown(int& Key, TShiftState Shift)
{
    if (!Enabled())
        return;
    format_.KeyDown(Edit(), Key, Shift);
}

void TDclCustomMaskEdit::FocusLost()
{
    // A required position left unfit takes the focus back with that position selected.
    if (const int pos = format_.FocusLost(Edit()); pos > 0) {
        QMetaObject::invokeMethod(
            Widget(),
            [this, pos] {
                if (CanFocus())
                    SetFocus();
                Edit().SetSel(pos - 1, pos);
            },
            Qt::QueuedConnection);
    }
}
