#pragma once

#include "dcl/dclbuffers.h"
#include "toolkit/types.h"

#include <QString>
#include <bitset>
#include <utility>
#include <cstdint>
#include <vector>

enum TDclEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };

// Bits of the key-state byte that all edits of the program share (the library application's
// edit options): insert mode, then the shift keys as the last key event left them.
constexpr std::uint8_t ksInsert = 1, ksShift = 2, ksCtrl = 4, ksAlt = 8;
std::uint8_t DclEditKeyState();
void SetDclEditKeyState(std::uint8_t value);

// What the control behind a text model adds to a change: filtering, repainting and events.
class TDclEditHooks {
public:
    virtual ~TDclEditHooks() = default;
    // Asked before any change; the model itself already refuses while read-only.
    virtual bool CanModify(const QString& /*S*/) { return true; }
    // May alter or empty the text about to be inserted at At; the selection still shows the
    // range it replaces.
    virtual void FilterInsert(int /*At*/, QString& /*S*/) {}
    // A deletion (nothing inserted) of Length characters from Start, whatever asked for it: a
    // host whose text ends in a part no deletion may take (a number field's unit) shortens it.
    virtual void LimitDeletion(int& /*Start*/, int& /*Length*/) {}
    // Where the text that typing edits ends: the text's end (given), or where a part no edit
    // takes begins (a number field's unit). Select-all leaves the caret there.
    virtual int EditableEnd(int End) { return End; }
    virtual void BeforeChange() {}
    virtual void AfterDelete(int /*At*/, const QString& /*Deleted*/) {}
    virtual void AfterChange() {}
    // The text changed from At on (1-based): repaint, OnTextChangedAt, OnChange.
    virtual void TextChanged(int /*At*/) {}
    // The text was set as a whole.
    virtual void TextAssigned() {}
    virtual void CursorPosChanged() {}
    // The selection changed: repaint.
    virtual void SelectionChanged() {}
    virtual void ModifiedChanged() {}
    virtual bool ClipboardAllowed() { return true; }
    // Cut and paste asked for by a key or the context menu: a host with rules of its own (a
    // mask field keeps the unit behind its number) does them its way and answers true.
    virtual bool CutByHost() { return false; }
    virtual bool PasteByHost() { return false; }
    // Backspace with a selection takes the character before it too.
    virtual bool DeleteBeforeSelection() { return false; }
    // Enter with TabOnEnter: the form moves the focus on.
    virtual void NextControl() {}
};

// The single-line edit's text, caret, selection and undo, without a window: the control turns
// keys, characters, mouse positions and edit messages into these calls. Positions count from 1;
// the caret stands before the character of its position. Only a CR directly followed by an LF is
// a line break. Positions count UTF-16 units, but the caret, a selection and every change stop
// only between whole characters (see TDclCaretStops): never inside a surrogate pair or a line
// break.
class TDclEditText {
public:
    explicit TDclEditText(TDclEditHooks* hooks = nullptr);

    const QString& Text() const { return text_; }
    // Cut to MaxLength; caret to 1, no selection, undo emptied.
    void SetText(const QString& value);
    int Length() const { return int(text_.size()); }

    int CaretPos() const { return caret_; }
    // Clamped to the text; extends the selection while Shift is down or the mouse selects.
    void SetCaretPos(int value);
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int value);
    void SetSelLength(int value);
    QString SelText() const { return text_.mid(selStart_ - 1, selLength_); }
    // EM_SETSEL and EM_GETSEL: 0-based, an end of -1 or past the text is the end, a start of -1
    // removes the selection, a start above the end swaps them.
    void SetSel(int start, int end);
    std::pair<int, int> GetSel() const { return {selStart_ - 1, selStart_ + selLength_ - 1}; }

    int MaxLength = 0;   // 0: no limit
    bool ReadOnly = false;
    bool OEMConvert = false;
    TDclEditCharCase CharCase = ecNormal;
    bool TabOnEnter = false;
    // SelectAll moves the caret to the end of what typing edits first.
    bool SelectAllMovesCaret = false;
    std::bitset<256> WordDelimiters;   // the blank only, by default

    bool Modified() const { return modified_; }
    void SetModified(bool value);

    // Every change goes through here; false when nothing changed (refused or empty).
    bool ReplaceSelection(const QString& S);
    void DeleteSelection() { ReplaceSelection({}); }
    void SelectAll();
    void SelectWord();
    void Clear();

    bool CanUndo() const { return canUndo_; }
    void Undo();
    void ClearUndo();
    int UndoCount() const { return undo_.Count(); }
    // The undo records, newest on top: unbounded, each record freed by the buffer's disposer
    // when the buffer drops or clears it.
    TDclDynLIFOBuffer& UndoBuffer() { return undo_; }

    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // A key after OnKeyDown; a key it consumes is set to 0. Up and Down move as Left and Right.
    void KeyDown(int& key, TShiftState shift);
    // A key released after OnKeyUp: the shift bits of the shared key state follow it.
    void KeyUp(TShiftState shift) { SetShiftBits(shift); }
    // A typed character after OnKeyPress; control characters are ignored. A character beyond
    // the first 65536 comes as its two surrogate halves, in order.
    void KeyPress(QChar ch);

    // Mouse: the caret position under the pointer comes from the control.
    void MouseDown(int pos, TShiftState shift);
    // A move with the left button alone held, and each tick of the drag-select timer.
    void MouseSelectTo(int pos);
    void MouseUp();
    bool DraggingText() const { return dragging_; }
    // Double click.
    void SelectWordAt(int pos);

    int WordLeft(int pos) const;
    int WordRight(int pos) const;
    int LineStart(int pos) const;
    int LineEnd(int pos) const;
    int NextPos(int pos) const;
    int PreviousPos(int pos) const;

    // The built-in context menu, in order; "-" is a separator.
    struct MenuItem {
        QString Caption;
        bool Enabled;
    };
    std::vector<MenuItem> ContextMenu() const;
    // Runs the item of that index of ContextMenu().
    void RunContextMenuItem(int index);

private:
    // A key's or the menu's cut and paste: the host's way, else the model's.
    void RequestCut();
    void RequestPaste();
    struct UndoRecord {
        QString Inserted;
        QString Removed;
        int At;
        int CaretPos;
        int SelStart;
        int SelLength;
    };
    // The record of the last change; it stays in the buffer.
    UndoRecord* NewestRecord();

    bool IsDelimiter(int pos) const;   // the character at a 1-based position
    bool PairAt(int pos) const;        // a CR LF pair begins at pos
    void UpdateSelection();
    void DropText(int pos);
    // Overwrite mode takes the character after the caret only where `overwrite` allows it.
    bool Replace(const QString& S, bool overwrite);
    void SetShiftBits(TShiftState shift);
    // Deletes a range a key chose; its undo puts back the selection the key found.
    void DeleteRange(int start, int length);

    TDclEditHooks* hooks_;
    TDclEditHooks noHooks_;
    QString text_;
    int caret_ = 1, selStart_ = 1, selLength_ = 0, anchor_ = 1;
    bool modified_ = false;
    bool canUndo_ = true;
    bool typing_ = false, mouseSelecting_ = false, dragging_ = false, inUndo_ = false;
    TDclDynLIFOBuffer undo_;
    QChar pendingHigh_;   // the first half of a character being typed
};
