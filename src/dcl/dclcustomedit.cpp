/*
 * TDclCustomEdit turns the base edit's text into a display string (masked when a password
 * character is set) and paints it inside the text rectangle, scrolled sideways, with the selection
 * box and its highlighted text drawn over it. TextChanged rebuilds display_ first, so every later
 * measure, paint, caret placement and hit test uses the current display string. UpdateCaret asks
 * DclPlaceCaret for the caret x, and a repaint with a new scroll offset when the caret would leave
 * the view. LayoutText narrows the text rectangle and places the custom buttons at its right end.
 * Automatic sizing is skipped while loading, so Loaded and font changes run it again.
 */
#include "dcl/dclcustomedit.h"

#include "dcl/editlayout.h"
#include "dcl/effecttext.h"
#include "toolkit/dispatch.h"
#include "toolkit/drawncaret.h"

TDclCustomEdit::TDclCustomEdit(TComponent* Owner)
    : TDclBaseEdit(Owner), customButtons_(std::make_unique<TDclSpecialButtons>(this, true))
{
    Edit().SelectAllMovesCaret = true;
}

TDclCustomEdit::~TDclCustomEdit() = default;

void TDclCustomEdit::CustomButtonClick(TDclSpecialButton* Button, int Index)
{
    Fire(OnCustomButtonClick, this, Button, Index);
}

void TDclCustomEdit::SetCustomButtonsStyle(TDclUserButtonStyle Value)
{
    // An unchanged style sends nothing. During an update the style is only stored, and LayoutText
    // gives it to each button the next time it runs.
    if (Value == customButtonsStyle_)
        return;
    customButtonsStyle_ = Value;
    if (!Updating())
        Perform(WM_SIZE);
}

void TDclCustomEdit::SetCustomButtonParentCtlXP(bool Value)
{
    if (Value == customButtonParentCtlXP_)
        return;
    customButtonParentCtlXP_ = Value;
    // Only switching the flag on passes the edit's CtlXP to the buttons; switching it off leaves
    // each button with its current value. NotifyThemeChange passes it again after every theme
    // change while the flag stays on.
    if (Value)
        for (int i = 0; i < CustomButtonCount(); ++i)
            customButtons_->Item(i)->SetCtlXP(CtlXP());
}

void TDclCustomEdit::NotifyThemeChange()
{
    TDclBaseEdit::NotifyThemeChange();
    if (customButtonParentCtlXP_)
        for (int i = 0; i < CustomButtonCount(); ++i)
            customButtons_->Item(i)->SetCtlXP(CtlXP());
}

void TDclCustomEdit::ReadLegacyCustomButtonStyle(const QString& Identifier)
{
    TDclUserButtonStyle style = customButtonsStyle_;
    bool xp = false;
    // An unrecognised identifier changes nothing. Otherwise the style is set, and the xp value
    // read with it goes to the first button only, if there is one.
    if (!ReadButtonStyleIdent(Identifier, style, xp))
        return;
    SetCustomButtonsStyle(style);
    if (CustomButtonCount() > 0)
        customButtons_->Item(0)->SetCtlXP(xp);
}

// The caption's tracing widens every character as it is drawn, so it counts in every measure.
int TDclCustomEdit::Measure(QStringView S)
{
    // For example, "abc" drawn 21 pixels wide with a tracing of 2 measures 21 + 2·3 = 27. An empty
    // view returns 0 without using the canvas.
    return S.isEmpty() ? 0 : Canvas()->TextWidth(S.toString()) + Font3D()->Tracing() * int(S.size());
}

void TDclCustomEdit::BuildDisplayText(QString& S)
{
    S = DclDisplayText(Text(), passwordChar_);
}

void TDclCustomEdit::TextChanged(int At)
{
    // The display string is rebuilt before the base class handles the change, so anything it
    // triggers measures the new text.
    BuildDisplayText(display_);
    TDclBaseEdit::TextChanged(At);
}

void TDclCustomEdit::TextAssigned()
{
    // The caret is back at the start: an offset scrolled for the old text would show the new one
    // beside the box, or not at all.
    SetScrollOffset(0);
    // The selection is emptied before TextChanged(1) rebuilds the display from the first
    // character.
    Edit().SetSelLength(0);
    TextChanged(1);
    if (Focused())
        UpdateCaret();
}

void TDclCustomEdit::EditKeyDown(int& Key, TShiftState Shift)
{
    // Up and Down move as Left and Right (the text model does so).
    TDclBaseEdit::EditKeyDown(Key, Shift);
}

void TDclCustomEdit::SetAutoSize(bool Value)
{
    if (Value == autoSize_)
        return;
    autoSize_ = Value;
    AdjustSize();
}

void TDclCustomEdit::SetCustomButtonWidth(int Value)
{
    if (Value == customButtonWidth_)
        return;
    customButtonWidth_ = Value;
    Perform(WM_SIZE);
}

void TDclCustomEdit::AdjustSize()
{
    // Nothing is sized while automatic sizing is off or while loading; Loaded calls this again
    // once the control has loaded.
    if (!autoSize_ || (ComponentState() & csLoading))
        return;
    // The canvas takes the control's font first, so "Qp" (a tall letter and a descending one) is
    // measured in that font.
    Canvas()->Font()->Assign(*Font());
    const int textHeight = Canvas()->TextHeight(QStringLiteral("Qp"));
    const int h = DclAutoSizeHeight(textHeight, Bevel()->Width(), Bevel()->Mode() == bmWindows);
    const int w = DclAutoSizeWidth(Width(), CustomButtonCount(), customButtonWidth_);
    SetBounds(Left(), Top(), w, h);
}

void TDclCustomEdit::Loaded()
{
    TDclBaseEdit::Loaded();
    AdjustSize();
}

void TDclCustomEdit::LayoutText(TRect& R)
{
    // With no buttons, R keeps its full width and no layout is requested.
    if (CustomButtonCount() == 0)
        return;
    const bool topAtZero = Bevel()->Mode() == bmWindows && !Themed();
    const TDclCustomButtonsLayout layout = DclLayoutCustomButtons(R, CustomButtonCount(), customButtonWidth_, topAtZero);
    // The text ends where the buttons begin. RepaintFrom clips drawing to this rectangle, so text
    // never runs under a button.
    R.Right = layout.TextRight;
    for (int i = 0; i < CustomButtonCount(); ++i) {
        TDclSpeedButton* b = customButtons_->Item(i)->Button();
        const TRect& place = layout.Buttons[std::size_t(i)];
        b->SetButtonStyle(customButtonsStyle_);
        b->SetBounds(place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top);
    }
}

void TDclCustomEdit::Paint()
{
    // While updating, nothing is drawn. Otherwise the base paints first and the text is drawn over
    // it.
    if (Updating())
        return;
    TDclBaseEdit::Paint();
    RepaintFrom(-1);
}

void TDclCustomEdit::RepaintFrom(int)
{
    // The argument is ignored: the whole text is redrawn each time.
    if (Updating() || !HandleAllocated())
        return;
    TCanvas* c = Canvas();
    // The caret is hidden only if it was visible, and shown again after drawing so it is not
    // painted over.
    const bool caretOn = CaretState().Visible();
    if (caretOn)
        HideCaret();
    c->Font()->Assign(*Font());
    PaintBackground(InnerRect());
    const TRect r = TextRect();
    // With a scroll offset of 40, the text starts 40 pixels left of its aligned origin, and the
    // scrolled-out part lies before r.Left.
    const int x0 = DclEditOriginX(Alignment(), r.Left, r.Right, Measure(display_)) - ScrollOffset();
    const TDcl3DCaption* f3 = Font3D();
    const int selLength = SelLength();
    TRect box{};
    if (selLength > 0 && !SelectionHidden()) {
        const TDclDepthShift shift = DclSelectionShift(f3->Style(), f3->Orientation(), f3->LightDepth(), f3->ShadowDepth());
        // SelStart counts from 1. With SelStart 3 and SelLength 2 on "abcde", the box runs from
        // the width of "ab" to the width of "abcd", moved right by the depth shift.
        const int from = x0 + Measure(QStringView(display_).left(SelStart() - 1)) + shift.X;
        const int to = std::min(r.Right, x0 + Measure(QStringView(display_).left(SelStart() - 1 + selLength)) + shift.X);
        // The box is as tall as the text plus the shift's height, and is capped at the bottom of
        // the text rectangle, as its right end is capped at r.Right.
        box = Rect(from, r.Top, to, std::min(r.Bottom, r.Top + c->TextHeight(QStringLiteral("Qp")) + shift.Height));
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(HighlightBack);
        c->FillRect(box);
    }
    // The drawing area reaches at least 8 pixels past the end of the text, or to r.Right if that
    // is further.
    TRect textArea = Rect(x0, r.Top, std::max(r.Right, x0 + Measure(display_) + 8), r.Bottom);
    // Clipped to the text rectangle, so that no text reaches the buttons beside it.
    DrawEffectText(c, display_, Font3D(), &r, (Enabled() ? dcltext::Enabled : 0) | dcltext::ClipText,
                   dcltext::SingleLine | dcltext::NoPrefix, textArea);
    // Second pass: the selected characters are drawn again in HighlightText with a clear brush, so
    // the filled box stays visible. They are clipped to the box, and never left of r.Left.
    if (box.Right > box.Left) {
        c->Font()->SetColor(HighlightText);
        c->Brush()->SetStyle(bsClear);
        const TRect clip = Rect(std::max(box.Left, r.Left), box.Top, box.Right, box.Bottom);
        c->TextRect(clip, x0 + Measure(QStringView(display_).left(SelStart() - 1)), r.Top,
                    QStringView(display_).mid(SelStart() - 1, selLength));
    }
    // The hook runs after all text is drawn and before the caret is shown again.
    AfterPaintHook();
    if (caretOn)
        ShowCaret();
}

void TDclCustomEdit::UpdateCaret()
{
    if (!Focused() || !CaretState().Exists())
        return;
    Canvas()->Font()->Assign(*Font());
    const TDcl3DCaption* f3 = Font3D();
    const TRect r = TextRect();
    const TDclCaretPlacement p = DclPlaceCaret(
        display_, CaretPos(), Alignment(), r.Left, r.Right, ScrollOffset(), [this](QStringView s) { return Measure(s); },
        DclCaretDepthShift(f3->Style(), f3->LightDepth(), f3->ShadowDepth()),
        DclCaretExtrudeShift(f3->Style(), f3->Orientation(), f3->ShadowDepth()));
    // When DclPlaceCaret asks for a repaint, the new offset is stored and the text redrawn before
    // the caret moves, so the caret lines up with the scrolled text.
    if (p.Repaint) {
        SetScrollOffset(p.ScrollOffset);
        RepaintFrom(-1);
    }
    PlaceCaret(p.X, r.Top);
}

int TDclCustomEdit::CharIndexAt(int X)
{
    // The font is assigned so that Measure, called back from DclCharIndexAt, uses the control's
    // font. The result counts from 1; CharAtX subtracts 1.
    Canvas()->Font()->Assign(*Font());
    const TRect r = TextRect();
    return DclCharIndexAt(display_, X, Alignment(), r.Left, r.Right, ScrollOffset(),
                          [this](QStringView s) { return Measure(s); });
}

void TDclCustomEdit::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case EM_SETPASSWORDCHAR:
        // SetPasswordChar comes through here. A zero WParam stores a null character, and
        // ClipboardAllowed allows the clipboard only for a null character.
        passwordChar_ = QChar(char16_t(m.WParam));
        TextChanged(1);
        return;
    case EM_GETPASSWORDCHAR:
        m.Result = passwordChar_.unicode();
        return;
    case CM_FONTCHANGED:
        // The base handles the font change first, so AdjustSize measures the new font.
        TDclBaseEdit::WndProc(m);
        AdjustSize();
        return;
    default:
        TDclBaseEdit::WndProc(m);
    }
}
