#pragma once

#include "dcl/captions.h"
#include "dcl/dclcaret.h"
#include "dcl/dclpanel.h"
#include "dcl/edittext.h"
#include "toolkit/stdctrls.h"

#include <memory>

class TDclTimer;
class TPopupMenu;

// Edit-control messages the library's edits answer themselves.
// Text comes back in the caller's QChar buffer: WM_GETTEXT takes the buffer's size (its closing
// 0 included) in WParam; EM_GETLINE reads the size from the buffer's first character and closes
// nothing. Both answer the count copied, and neither parts a character to fit the buffer.
constexpr unsigned EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETRECT = 0x00B2,
                   EM_GETLINECOUNT = 0x00BA, EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9,
                   EM_LINELENGTH = 0x00C1, EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5,
                   EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7, EM_SETPASSWORDCHAR = 0x00CC,
                   EM_EMPTYUNDOBUFFER = 0x00CD, EM_SETREADONLY = 0x00CF, EM_GETPASSWORDCHAR = 0x00D2,
                   EM_GETLIMITTEXT = 0x00D5, EM_POSFROMCHAR = 0x00D6, EM_CHARFROMPOS = 0x00D7,
                   EM_GETLINE = 0x00C4, EM_GETFIRSTVISIBLELINE = 0x00CE, WM_GETTEXT = 0x000D,
                   WM_GETTEXTLENGTH = 0x000E, WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302,
                   WM_CLEAR = 0x0303;

enum TDclEditOption : unsigned { eoNarrowHeight = 1, eoSuppressDefaultMenu = 2 };

// The right button released at a client point: a handler that sets Handled keeps the menu away.
using TContextPopupEvent = std::function<void(TComponent* Sender, TPoint MousePos, bool& Handled)>;

// The library's single-line edit engine: a bevelled panel that keeps its text in a TDclEditText
// and turns keys, characters, the mouse, the clipboard and edit messages into calls on it. The
// display text, its painting, scrolling and hit-testing come from TDclCustomEdit. A face
// controller reads its modified, read-only and wrong-data state through IDclEditState.
class TDclBaseEdit : public TDclCustomBevelPanel, protected TDclEditHooks, public IDclEditState {
public:
    explicit TDclBaseEdit(TComponent* Owner);
    ~TDclBaseEdit() override;

    TDclEditText& Edit() { return text_; }
    const QString& Text() const { return text_.Text(); }
    void SetText(const QString& Value);

    int MaxLength() const { return text_.MaxLength; }
    void SetMaxLength(int Value) { text_.MaxLength = Value; }
    bool ReadOnly() const { return text_.ReadOnly; }
    void SetReadOnly(bool Value);
    bool Modified() const { return text_.Modified(); }
    void SetModified(bool Value) { text_.SetModified(Value); }
    int SelStart() const { return text_.SelStart(); }
    int SelLength() const { return text_.SelLength(); }
    int CaretPos() const { return text_.CaretPos(); }
    void SetCaretPos(int Value) { text_.SetCaretPos(Value); }
    bool CanUndo() const { return text_.CanUndo(); }

    bool HideSelection = true;
    bool AutoSelect = false;
    bool FocusOnMouseAbove = false;
    bool TabOnEnter() const { return text_.TabOnEnter; }
    void SetTabOnEnter(bool Value) { text_.TabOnEnter = Value; }
    bool OEMConvert() const { return text_.OEMConvert; }
    void SetOEMConvert(bool Value) { text_.OEMConvert = Value; }
    TDclEditCharCase CharCase() const { return text_.CharCase; }
    void SetCharCase(TDclEditCharCase Value) { text_.CharCase = Value; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    TColor HighlightBack = clHighlight;
    TColor HighlightText = clHighlightText;
    unsigned Options = 0;
    TDcl3DCaption* Font3D() const { return font3D_.get(); }
    TDclCaret* Caret() const { return caret_.get(); }
    int ScrollOffset() const { return scrollOffset_; }

    // The drag-select timer takes a slot of the library application's timer pool.
    bool UseGlobalTimer = false;

    TNotifyEvent OnChange, OnModified, OnCursorPosChanged;
    std::function<void(TComponent* Sender, int At)> OnTextChangedAt;
    TContextPopupEvent OnContextPopup;

    void ReplaceSelection(const QString& S) { text_.ReplaceSelection(S); }
    void SelectAll() { text_.SelectAll(); }
    void Undo() { text_.Undo(); }
    void ClearUndo() { text_.ClearUndo(); }
    virtual void CopyToClipboard() { text_.CopyToClipboard(); }
    virtual void CutToClipboard() { text_.CutToClipboard(); }
    virtual void PasteFromClipboard() { text_.PasteFromClipboard(); }
    // Copies at most Size characters of the selection (whole characters only, no closing 0).
    virtual int GetSelTextBuf(QChar* Buffer, int Size);

    // What the edit-state interface answers; descendants may widen them.
    virtual bool GetModified() { return text_.Modified(); }
    virtual bool GetReadOnly() { return text_.ReadOnly; }
    // IDclEditState (IsReadOnly also gives the themed frame its read-only state).
    bool IsModified() override { return GetModified(); }
    bool IsReadOnly() override { return GetReadOnly(); }
    bool IsWrongData() override { return false; }

    // The rectangles of the layout: inside the bevel, less side parts, and the text's own.
    const TRect& InnerRect() const { return innerRect_; }
    const TRect& TextRect() const { return textRect_; }
    // Whether the drag-select timer runs; a tick of it (tests drive it directly).
    bool DragTimerActive() const;
    void DragSelectTick();
    // The built-in context menu at a screen point.
    void ShowContextMenu(const QPoint& screenPos);

    void WndProc(TMessage& Message) override;
    void Loaded() override;
    void SetBounds(int Left, int Top, int Width, int Height) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseEnter() override;
    void MouseExit() override;

    virtual void UpdateRects();
    // The layout while focused. The canvas already paints into the control's own backing image,
    // which reaches the screen in one step, so no second off-screen bitmap is kept for it.
    virtual void UpdateRectsBuffered() { UpdateRects(); }
    // EM_CHARFROMPOS: the line at a client y and the character (from 0) at a client x.
    virtual int LineAtY(int Y) = 0;
    virtual int CharAtX(int X) = 0;
    // After the text was painted, before the caret shows again.
    virtual void AfterPaintHook() {}
    // After the text was read by WM_GETTEXT.
    virtual void TextRead() = 0;
    // Themed drawing in force with the flat look; themes are never in force on this platform.
    virtual bool FlatThemedLook() { return Themed() && Flat(); }
    // The whole control repaints when the focus comes and goes.
    virtual bool RepaintOnFocus() { return false; }
    // After the rectangles were laid out.
    virtual void AfterLayout() {}
    virtual void LayoutBevel(TRect& R);
    virtual void LayoutText(TRect& R) { (void)R; }
    virtual void RepaintFrom(int At) = 0;
    virtual int CharIndexAt(int X) = 0;
    virtual void UpdateCaret() = 0;
    virtual void Change();
    // The edit's key handling, after OnKeyDown.
    virtual void EditKeyDown(int& Key, TShiftState Shift);
    virtual void EditKeyPress(QChar Ch) { text_.KeyPress(Ch); }
    virtual void FocusLost() {}
    virtual void PaintBackground(const TRect& R);
    int TextHeight(const QString& S);
    // Places the caret at (X, Y) by its style.
    void PlaceCaret(int X, int Y);
    void SetScrollOffset(int Value) { scrollOffset_ = Value; }
    bool SelectionHidden() const { return selectionHidden_; }
    bool Updating() const;

    // Hooks of the text model.
    void TextChanged(int At) override;
    void TextAssigned() override {}
    void CursorPosChanged() override;
    void SelectionChanged() override { RepaintFrom(-1); }
    void ModifiedChanged() override;
    void NextControl() override;
    bool ClipboardAllowed() override { return true; }
    // Keys and the menu cut and paste through the control, so a derived field's rules apply.
    bool CutByHost() override { CutToClipboard(); return true; }
    bool PasteByHost() override { PasteFromClipboard(); return true; }

private:
    void StopDragTimer();
    void FocusGained();
    void FocusGone();
    // The face controller's look follows the edit state.
    void EditStateChanged();

    TDclEditText text_;
    std::unique_ptr<TDcl3DCaption> font3D_;
    std::unique_ptr<TDclCaret> caret_;
    std::unique_ptr<TDclTimer> dragTimer_;
    std::unique_ptr<TPopupMenu> contextMenu_;
    TRect clientRect_{}, innerRect_{}, textRect_{};
    TAlignment alignment_ = taLeftJustify;
    int scrollOffset_ = 0;
    int lastX_ = 0;
    bool selectionHidden_ = true;
    bool focusByClick_ = false;
};
