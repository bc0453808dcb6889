/*
 * Implements the single-line edit engine on top of the text model text_. Keys, characters, mouse
 * actions, clipboard and edit messages become calls on text_. Repainting, hit-testing and caret
 * placement go through pure virtuals that a descendant supplies. Layout runs in UpdateRects:
 * client rect, less the bevel, less LayoutText's parts, then a small inset for the text.
 * Updating() (an open update, loading or destroying) holds back layout and painting. While the
 * left button is down, a 200 ms drag timer keeps extending the selection; mouse-up, capture
 * change, hiding, focus loss and destruction all stop it.
 */
#include "dcl/dclbaseedit.h"

#include "dcl/caretstops.h"
#include "dcl/dcltimers.h"
#include "toolkit/dispatch.h"
#include "toolkit/drawncaret.h"
#include "toolkit/menus.h"
#include "toolkit/tform.h"

#include <algorithm>

namespace {

// Copies at most `size` units of `text` from the 1-based `from` on, `count` of them at most,
// ending at a whole character so that a short buffer never holds half a surrogate pair.
int CopyWhole(const QString& text, int from, int count, QChar* buffer, int size)
{
    // A missing buffer, a non-positive size or an empty request copies nothing.
    if (!buffer || size <= 0 || count <= 0)
        return 0;
    int n = std::min(count, size);
    // When the buffer is short, the end moves back to the caret stop at or before the first unit
    // past the window. For example, from 1, count 5, size 3 gives n 3 and asks about position 4;
    // if that is the second half of a pair and the stop is 3, n becomes 2.
    if (n < count)
        n = std::max(0, TDclCaretStops(text).AtOrBefore(from + n) - from);
    // from is 1-based, hence the minus one.
    std::copy_n(text.constData() + from - 1, n, buffer);
    return n;
}

} // namespace

TDclBaseEdit::TDclBaseEdit(TComponent* Owner)
    : TDclCustomBevelPanel(Owner), text_(this), font3D_(std::make_unique<TDcl3DCaption>()),
      caret_(std::make_unique<TDclCaret>(this))
{
    font3D_->OnChange = [this](TDclObject*) { RepaintFrom(-1); };
    SetColor(clWindow);
    SetCursor(crIBeam);
    SetTabStop(true);
    // A width already set is kept, otherwise 121; the height is always 21.
    SetBounds(Left(), Top(), Width() > 0 ? Width() : 121, 21);
}

TDclBaseEdit::~TDclBaseEdit()
{
    // The timer holds a callback on this, so it is released first, while the whole object still
    // exists.
    StopDragTimer();
    contextMenu_.reset();
}

bool TDclBaseEdit::Updating() const
{
    return UpdateCount() > 0 || (ComponentState() & (csLoading | csDestroying));
}

void TDclBaseEdit::SetText(const QString& Value)
{
    // Equal text is left alone, so the model's change hooks and events do not fire.
    if (Value == text_.Text())
        return;
    text_.SetText(Value);
}

void TDclBaseEdit::SetReadOnly(bool Value)
{
    if (Value == text_.ReadOnly)
        return;
    text_.ReadOnly = Value;
    EditStateChanged();
}

void TDclBaseEdit::EditStateChanged()
{
    // The state only shows through a face controller or a theme, so no other case repaints.
    if ((FaceController() || Themed()) && !Updating())
        Invalidate();
}

int TDclBaseEdit::GetSelTextBuf(QChar* Buffer, int Size)
{
    return CopyWhole(text_.Text(), text_.SelStart(), text_.SelLength(), Buffer, Size);
}

void TDclBaseEdit::SetAlignment(TAlignment Value)
{
    if (Value == alignment_)
        return;
    alignment_ = Value;
    // The old offset was measured for the old alignment.
    scrollOffset_ = 0;
    RepaintFrom(-1);
    UpdateCaret();
}

void TDclBaseEdit::SetBounds(int Left, int Top, int Width, int Height)
{
    TDclCustomBevelPanel::SetBounds(Left, Top, Width, Height);
    // Skipped while loading (Updating), which is why Loaded lays out again.
    UpdateRects();
}

void TDclBaseEdit::Loaded()
{
    TDclCustomBevelPanel::Loaded();
    UpdateRects();
    Invalidate();
}

void TDclBaseEdit::LayoutBevel(TRect& R)
{
    const int w = Bevel()->Width();
    R = Rect(R.Left + w, R.Top + w, R.Right - w, R.Bottom - w);
}

void TDclBaseEdit::UpdateRects()
{
    if (Updating())
        return;
    clientRect_ = ClientRect();
    TRect r = clientRect_;
    LayoutBevel(r);
    innerRect_ = r;
    LayoutText(innerRect_);
    const int dy = (Options & eoNarrowHeight) ? 0 : 1;
    // The text sits 1 px inside the inner rect, with no vertical inset under eoNarrowHeight. For
    // example, inner (2,2,119,19) gives (3,3,118,18), or (3,2,118,19) when narrow.
    textRect_ = Rect(innerRect_.Left + 1, innerRect_.Top + dy, innerRect_.Right - 1, innerRect_.Bottom - dy);
    AfterLayout();
}

int TDclBaseEdit::TextHeight(const QString& S)
{
    TCanvas* c = Canvas();
    c->Font()->Assign(*Font());
    int h = c->TextHeight(S);
    const TDclThreeDStyle s = font3D_->Style();
    // Shadow styles draw below the glyphs, so their depth counts in the height.
    if (s == tdSunkenShadow || s == tdRaisedShadow || s == tdShadow)
        h += font3D_->ShadowDepth();
    return h;
}

void TDclBaseEdit::PlaceCaret(int X, int Y)
{
    // The underline caret sits 3 px above the bottom of the text height, and the block's bottom
    // sits 2 px above it. For example, height 16 with a 4 px block gives Y + 13 and Y + 10.
    if (caret_->Style() == csUnder)
        Y += TextHeight(QStringLiteral("Qp")) - 3;
    else if (caret_->Style() == csUnderBlock)
        Y += TextHeight(QStringLiteral("Qp")) - caret_->Height() - 2;
    // Both the drawn caret and the system caret move.
    caret_->SetPosition(0, X);
    caret_->SetPosition(1, Y);
    TCustomControl::SetCaretPos(X, Y);
}

void TDclBaseEdit::Change()
{
    Fire(OnChange, this);
}

void TDclBaseEdit::TextChanged(int At)
{
    // Inside an update nothing repaints or fires; while loading the text repaints, but no events
    // fire.
    if (UpdateCount() > 0)
        return;
    RepaintFrom(text_.CaretPos());
    if (ComponentState() & csLoading)
        return;
    // OnTextChangedAt fires before OnChange.
    Fire(OnTextChangedAt, this, At);
    Change();
}

void TDclBaseEdit::CursorPosChanged()
{
    UpdateCaret();
    Fire(OnCursorPosChanged, this);
}

void TDclBaseEdit::ModifiedChanged()
{
    EditStateChanged();
    Fire(OnModified, this);
}

void TDclBaseEdit::NextControl()
{
    if (TForm* form = ParentForm())
        form->Perform(WM_NEXTDLGCTL, 0);
}

void TDclBaseEdit::EditKeyDown(int& Key, TShiftState Shift)
{
    if (!Enabled())
        return;
    text_.KeyDown(Key, Shift);
}

void TDclBaseEdit::PaintBackground(const TRect& R)
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(EffectiveColor());
    c->FillRect(R);
}

void TDclBaseEdit::Paint()
{
    if (Updating())
        return;
    // The caret is updated after the base paint, so it lands on the fresh text.
    TDclCustomBevelPanel::Paint();
    UpdateCaret();
}

void TDclBaseEdit::FocusGained()
{
    UpdateRectsBuffered();
    // The default caret is 4 px wide and as tall as the text.
    if (caret_->Style() == csDefault)
        caret_->SetSize(4, TextHeight(QStringLiteral("Qp")));
    caret_->Show();
    // A system caret is made only when the drawn caret actually shows, from its image if it has
    // one, else from its size.
    if (caret_->Shown()) {
        if (caret_->ShapeImage().isNull())
            CreateCaret(caret_->ShapeSize().width(), caret_->ShapeSize().height());
        else
            CreateCaret(caret_->ShapeImage());
        SetCaretBlinkTime(caret_->BlinkRate());
        ShowCaret();
    }
    selectionHidden_ = false;
    // A click leaves the caret where it clicked rather than selecting everything; the flag set in
    // MouseDown is cleared here.
    if (AutoSelect && !focusByClick_)
        text_.SelectAll();
    focusByClick_ = false;
    if (RepaintOnFocus())
        Invalidate();
    else if (text_.SelLength() > 0)
        RepaintFrom(-1);
    UpdateCaret();
}

void TDclBaseEdit::FocusGone()
{
    StopDragTimer();
    // The selection stays in the model but repaints as hidden.
    if (HideSelection && text_.SelLength() > 0) {
        selectionHidden_ = true;
        RepaintFrom(-1);
    }
    caret_->Hide();
    DestroyCaret();
    if (RepaintOnFocus() || FlatThemedLook())
        Invalidate();
}

bool TDclBaseEdit::DragTimerActive() const
{
    return dragTimer_ != nullptr;
}

void TDclBaseEdit::StopDragTimer()
{
    dragTimer_.reset();
}

void TDclBaseEdit::DragSelectTick()
{
    // Ticks only grow a selection that exists, toward the last mouse x.
    if (text_.SelLength() > 0)
        text_.MouseSelectTo(CharIndexAt(lastX_));
}

void TDclBaseEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TDclCustomBevelPanel::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    lastX_ = X;
    // The first click of a double-click has already placed the caret, so the word there is
    // selected and painted once.
    if (Shift & ssDouble) {
        BeginUpdate();
        text_.SelectWordAt(text_.CaretPos());
        EndUpdate(true);
        RepaintFrom(text_.CaretPos());
        return;
    }
    if (!Focused()) {
        // Tells FocusGained that the focus came by a click, so AutoSelect is skipped.
        focusByClick_ = true;
        SetFocus();
    }
    text_.MouseDown(CharIndexAt(X), Shift);
    if (text_.DraggingText())
        Widget()->setCursor(Qt::DragMoveCursor);
    if (!dragTimer_)
        dragTimer_ = std::make_unique<TDclTimer>(200, UseGlobalTimer, true, [this](TComponent*) { DragSelectTick(); });
}

void TDclBaseEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    TDclCustomBevelPanel::MouseMove(Shift, X, Y);
    if (!Enabled())
        return;
    lastX_ = X;
    // The selection is extended only with the left button alone, no modifier, and a press that
    // started here.
    if ((Shift & (ssLeft | ssRight | ssMiddle | ssShift | ssCtrl | ssAlt)) == ssLeft && dragTimer_)
        text_.MouseSelectTo(CharIndexAt(X));
}

void TDclBaseEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TDclCustomBevelPanel::MouseUp(Button, Shift, X, Y);
    if (Button == mbRight && Enabled()) {
        bool handled = false;
        Fire(OnContextPopup, this, TPoint{X, Y}, handled);
        if (!handled)
            ShowContextMenu(Widget()->mapToGlobal(QPoint(X + FrameWidth(), Y + FrameWidth())));
        return;
    }
    if (Button != mbLeft)
        return;
    StopDragTimer();
    const bool dragged = text_.DraggingText();
    text_.MouseUp();
    // Ending a text drag brings back the control's own cursor in place of the drag cursor.
    if (dragged)
        SetCursor(Cursor());
}

void TDclBaseEdit::MouseEnter()
{
    TDclCustomBevelPanel::MouseEnter();
    if (ComponentState() & csDesigning)
        return;
    if (FocusOnMouseAbove && Enabled()) {
        if (!Focused())
            SetFocus();
    } else if (FlatThemedLook()) {
        Invalidate();
    }
}

void TDclBaseEdit::MouseExit()
{
    TDclCustomBevelPanel::MouseExit();
    if (FlatThemedLook())
        RepaintFrom(-1);
}

void TDclBaseEdit::ShowContextMenu(const QPoint& screenPos)
{
    // The option suppresses both an assigned PopupMenu and the built-in one.
    if (Options & eoSuppressDefaultMenu)
        return;
    if (PopupMenu()) {
        PopupMenu()->Popup(screenPos);
        return;
    }
    // Qt's popup does not wait for a choice: the menu lives until the next one replaces it.
    contextMenu_ = std::make_unique<TPopupMenu>(nullptr);
    const auto items = text_.ContextMenu();
    for (int i = 0; i < int(items.size()); ++i) {
        // Separators keep their index, so i still matches the model's item numbering in
        // RunContextMenuItem.
        if (items[i].Caption == QStringLiteral("-")) {
            contextMenu_->AddSeparator();
            continue;
        }
        auto* item = new TMenuItem(contextMenu_.get());
        item->SetCaption(items[i].Caption);
        item->SetEnabled(items[i].Enabled);
        item->OnClick = [this, i](TComponent*) { text_.RunContextMenuItem(i); };
        contextMenu_->Add(item);
    }
    contextMenu_->Popup(screenPos);
}

void TDclBaseEdit::WndProc(TMessage& m)
{
    // LParam points to a QString, or is 0 for empty text.
    auto str = [](std::intptr_t p) { return p ? *reinterpret_cast<const QString*>(p) : QString(); };
    switch (m.Msg) {
    case WM_GETDLGCODE:
        m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_KEYDOWN: {
        int key = int(m.WParam);
        const int before = text_.SelLength();
        EditKeyDown(key, KeyMessageShift());
        // Text changes repaint through TextChanged; a selection that only grew or shrank needs
        // this repaint.
        if (text_.SelLength() != before)
            RepaintFrom(text_.CaretPos());
        return;
    }
    case WM_KEYUP:
        text_.KeyUp(KeyMessageShift());
        return;
    case WM_CHAR:
        if (Enabled())
            EditKeyPress(QChar(char16_t(m.WParam)));
        return;
    case WM_CUT: CutToClipboard(); return;
    case WM_COPY: CopyToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR: text_.DeleteSelection(); return;
    case WM_SETTEXT: SetText(str(m.LParam)); m.Result = 1; return;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<QChar*>(m.LParam);
        // One unit of the size is kept for the closing 0. For length 10: WParam 4 copies 3 units
        // and sets buffer[3]; WParam 0 copies and closes nothing; WParam 100 clamps to 11 and
        // copies 10.
        const int size = int(std::clamp<std::intptr_t>(m.WParam, 0, text_.Length() + 1));
        m.Result = CopyWhole(text_.Text(), 1, text_.Length(), buffer, size - 1);
        if (buffer && size > 0)
            buffer[m.Result] = QChar();
        TextRead();
        return;
    }
    case EM_GETLINE:
        // One line: the line number is not asked.
        if (auto* buffer = reinterpret_cast<QChar*>(m.LParam))
            m.Result = CopyWhole(text_.Text(), 1, text_.Length(), buffer, buffer[0].unicode());
        return;
    case WM_GETTEXTLENGTH: case EM_LINELENGTH: m.Result = text_.Length(); return;
    // Reported as handled, since painting fills the background itself.
    case WM_ERASEBKGND: m.Result = 1; return;
    case WM_SIZE:
        TDclCustomBevelPanel::WndProc(m);
        Focused() ? UpdateRectsBuffered() : UpdateRects();
        return;
    case WM_SETFOCUS:
        // Base handling comes first on gaining focus; on losing it, FocusGone runs before the base
        // and FocusLost after.
        TDclCustomBevelPanel::WndProc(m);
        FocusGained();
        return;
    case WM_KILLFOCUS:
        FocusGone();
        TDclCustomBevelPanel::WndProc(m);
        FocusLost();
        return;
    case WM_CAPTURECHANGED:
        StopDragTimer();
        // The drag timer stops, and the message still goes on to the base.
        break;
    case CM_VISIBLECHANGED:
        if (m.WParam == 0)
            StopDragTimer();
        break;
    case CM_FONTCHANGED:
        TDclCustomBevelPanel::WndProc(m);
        if (Focused()) {
            // A new font changes the text height, so the caret is resized and the focus setup is
            // rerun to rebuild the system caret.
            caret_->SetSize(4, TextHeight(QStringLiteral("Qp")));
            FocusGained();
        }
        return;
    case CM_ENABLEDCHANGED:
        TDclCustomBevelPanel::WndProc(m);
        RepaintFrom(-1);
        return;
    case EM_GETSEL: {
        const auto [start, end] = text_.GetSel();
        // The optional int pointers get the ends, and the result packs both.
        if (m.WParam) *reinterpret_cast<int*>(m.WParam) = start;
        if (m.LParam) *reinterpret_cast<int*>(m.LParam) = end;
        m.Result = MakeLParam(start, end);
        return;
    }
    case EM_SETSEL: text_.SetSel(int(m.WParam), int(m.LParam)); return;
    case EM_REPLACESEL:
        text_.ReplaceSelection(str(m.LParam));
        // A WParam of 0 makes the replacement impossible to undo.
        if (m.WParam == 0)
            text_.ClearUndo();
        return;
    case EM_GETMODIFY: m.Result = text_.Modified(); return;
    case EM_SETMODIFY: text_.SetModified(m.WParam != 0); return;
    case EM_SETREADONLY: SetReadOnly(m.WParam != 0); m.Result = 1; return;
    case EM_LIMITTEXT: text_.MaxLength = int(m.WParam); return;
    case EM_GETLIMITTEXT: m.Result = text_.MaxLength; return;
    case EM_CANUNDO: m.Result = text_.CanUndo(); return;
    // The result tells whether more undo remains.
    case EM_UNDO: text_.Undo(); m.Result = text_.CanUndo(); return;
    case EM_EMPTYUNDOBUFFER: text_.ClearUndo(); return;
    case EM_GETLINECOUNT: m.Result = 1; return;
    case EM_GETRECT:
        if (m.LParam) *reinterpret_cast<TRect*>(m.LParam) = textRect_;
        return;
    // LParam packs a signed x (low) and y (high); the result packs the character index and the
    // line.
    case EM_CHARFROMPOS: m.Result = MakeLParam(CharAtX(LoWordSigned(m.LParam)), LineAtY(HiWordSigned(m.LParam))); return;
    // A single line: the first character at least half in view.
    case EM_GETFIRSTVISIBLELINE: m.Result = CharAtX(textRect_.Left); return;
    case EM_POSFROMCHAR: {
        TCanvas* c = Canvas();
        c->Font()->Assign(*Font());
        // For example, "ab" 14 px wide, a text left of 3 and no scroll give x 17; y is always 0.
        m.Result = MakeLParam(c->TextWidth(text_.Text().left(int(m.WParam))) + textRect_.Left - scrollOffset_, 0);
        return;
    }
    default:
        break;
    }
    // Unhandled messages and those that break go on to the base panel.
    TDclCustomBevelPanel::WndProc(m);
}
