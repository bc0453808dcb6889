/*
 * Implements a graphic push button and the speed button built on it. TDclBaseGraphicButton turns
 * mouse, capture, enable, visibility and accelerator messages into a button state, and repaints
 * through Changed only when the look differs. It runs two timers: slot 0 polls whether the cursor
 * has left a hot button, and slot 1 repeats clicks while the button is held. It can also open a
 * drop-down menu. TDclCustomSpeedButton adds styles, a split drop-down part and group latching:
 * buttons with the same non-zero group index broadcast CM_BUTTONPRESSED through their parent, so
 * only one stays pressed unless all may be up.
 */
#include "dcl/speedbutton.h"

#include "dcl/buttonface.h"
#include "dcl/dclapplication.h"
#include "dcl/edges.h"
#include "dcl/geometry.h"
#include "dcl/effecttext.h"
#include "dcl/imagelists.h"
#include "platform/themes.h"
#include "toolkit/dispatch.h"
#include "toolkit/menus.h"
#include "toolkit/tapplication.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

bool ThemesOn()
{
    return DclApplication()->ThemesEnabled() && platform::themeService().themeActive();
}

} // namespace

// ---------------------------------------------------------------- base button

TDclBaseGraphicButton::TDclBaseGraphicButton(TComponent* Owner) : TDclBaseControl(Owner)
{
    // Clicks and double-clicks follow the button's own rules below.
    SetControlStyle(ControlStyle() & ~(csClickEvents | csDoubleClicks));
    // The base button starts at 25 by 25.
    SetBounds(Left(), Top(), 25, 25);
    layout_.OnChange = [this](TDclObject*) { Changed(); };
    fontFX_.OnChange = [this](TDclObject*) { Changed(); };
}

TDclBaseGraphicButton::~TDclBaseGraphicButton()
{
    layout_.OnChange = nullptr;
    fontFX_.OnChange = nullptr;
    FreeTimer(0);
    FreeTimer(1);
    // ticking_ holds -1 while no tick of this button's timers is running.
    if (*ticking_ == -1)
        return;
    // Freed by a click of its own timer: that timer goes once its tick has returned.
    auto* pending = new std::vector<std::unique_ptr<TDclTimer>>(std::move(retired_));
    QTimer::singleShot(0, QCoreApplication::instance(), [pending] { delete pending; });
}

void TDclBaseGraphicButton::SetGlyph(TBitmap* Value)
{
    glyph_.SetGlyph(Value);
    Changed();
}

void TDclBaseGraphicButton::SetNumGlyphs(int Value)
{
    glyph_.SetNumGlyphs(Value);
    Changed();
}

bool TDclBaseGraphicButton::GlyphStored()
{
    return ImageList() != nullptr;
}

void TDclBaseGraphicButton::StartTimer(int Slot, int Interval, TNotifyEvent OnTimer)
{
    FreeTimer(Slot);
    // The token outlives the button, so the tick can end cleanly even when its click freed it.
    const std::shared_ptr<int> ticking = ticking_;
    timers_[Slot] = std::make_unique<TDclTimer>(Interval, UseGlobalTimer, true,
                                                [ticking, Slot, OnTimer](TComponent* Sender) {
                                                    *ticking = Slot;
                                                    OnTimer(Sender);
                                                    *ticking = -1;
                                                });
}

void TDclBaseGraphicButton::FreeTimer(int Slot)
{
    // Parked timers can be released only when no tick is running, so the next FreeTimer called
    // outside a tick drops them.
    if (*ticking_ == -1)
        retired_.clear();
    if (!timers_[Slot])
        return;
    std::unique_ptr<TDclTimer> timer = std::move(timers_[Slot]);
    // A timer that is not parked is deleted when the unique_ptr leaves scope at the end of this
    // call.
    timer->SetEnabled(false);
    // A click fired by this very timer ends it: the timer goes once its tick has returned.
    if (*ticking_ == Slot) {
        timer->OnTimer = nullptr;
        retired_.push_back(std::move(timer));
    }
}

void TDclBaseGraphicButton::StopRepeat()
{
    FreeTimer(1);
}

void TDclBaseGraphicButton::SetState(TDclButtonState New, bool Force)
{
    if (New == state_ && !Force)
        return;
    // A change between up and hot repaints only if the button has a hot look: three or more
    // glyphs, an enter colour, a flat face or a style with a hot look.
    const bool hotChange = (New == bstHot && state_ == bstUp) || (New == bstUp && state_ == bstHot);
    const bool hotLook = glyph_.NumGlyphs() >= 3 || EnterColorChange || IsFlat() || HotLook();
    const bool hotLatched = (New == bstHot && state_ == bstLatched) || (New == bstLatched && state_ == bstHot);
    // A change between hot and latched repaints only when there are at least three glyphs.
    const bool redraw = !(hotChange && !hotLook) && !(hotLatched && glyph_.NumGlyphs() < 3);
    const TDclButtonState old = state_;
    // previous_ is the state that hot and pushed return to; entering hot from anything other than
    // latched records up.
    previous_ = (New == bstHot && old != bstLatched) ? bstUp : old;
    state_ = New;
    if (Visible() && (redraw || Force))
        Changed();
    if (hotTrack_) {
        // Leaving hot stops the poll; entering hot starts a 100 ms poll in slot 0 that drops the
        // hot state once the cursor is over another widget or over none.
        if (old == bstHot && New != bstHot)
            FreeTimer(0);
        else if (New == bstHot && old != bstLatched && !timers_[0])
            StartTimer(0, 100, [this](TComponent*) { HotPollTick(); });
    }
}

void TDclBaseGraphicButton::HotPollTick()
{
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (state_ == bstHot && (!under || TControl::FromWidget(under) != this)) {
        mouseOver_ = false;
        SetState(previous_);
    }
}

void TDclBaseGraphicButton::RepeatClick()
{
    // The first repeat waits RepeatingDelay; from then on the timer uses RepeatingInterval.
    if (timers_[1])
        timers_[1]->SetInterval(RepeatingInterval);
    Click();
}

int TDclBaseGraphicButton::GlyphState() const
{
    // Maps the state to the glyph slot passed to the painter; pushed and dropped share one slot.
    switch (state_) {
    case bstDisabled: return 1;
    case bstHot: return 4;
    case bstLatched: return 3;
    case bstPushed:
    case bstDropped: return 2;
    case bstDisabledLatched: return 7;
    default: return 0;
    }
}

void TDclBaseGraphicButton::LayOutGlyphAndCaption(TCanvas* Canvas, const TRect& R, unsigned Options, TRect& Text,
                                                  TRect& Glyph)
{
    Canvas->Font()->Assign(*Font());
    const bool lit = state_ == bstHot || state_ == bstLatched || state_ == bstPushed || state_ == bstDropped;
    // The enter colour is used only in the lit states, and only with hot tracking.
    if (lit && hotTrack_ && EnterColorChange)
        Canvas->Font()->SetColor(EnterColor);
    Canvas->Brush()->SetStyle(bsClear);
    const unsigned format = (MultiLine ? dcltext::WordBreak : dcltext::SingleLine) | dcltext::Center | dcltext::VCenter;
    glyph_.Draw(Canvas, UseCaption ? Caption() : QString(), &fontFX_, format,
                Options | (Enabled() ? dcltext::Enabled : 0), true, MultiLine, &layout_, GlyphState(), R, Text, Glyph);
}

void TDclBaseGraphicButton::DrawGlyphAndCaption(TCanvas* Canvas, const TRect& R)
{
    TRect text, glyph;
    LayOutGlyphAndCaption(Canvas, R, 0, text, glyph);
}

TRect TDclBaseGraphicButton::MeasureContent(const TRect& R)
{
    // A 1 by 1 bitmap supplies a canvas for measurement only.
    TBitmap scratch(1, 1);   // measures with the button's font, draws nowhere
    TRect text, glyph;
    LayOutGlyphAndCaption(scratch.Canvas(), R, dcltext::MeasureOnly, text, glyph);
    // The content rectangle is the union of the text and glyph rectangles.
    return UnionOfRects(text, glyph);
}

void TDclBaseGraphicButton::SetDropDownMenu(TPopupMenu* Value)
{
    dropDownMenu_ = Value;
    if (!Value)
        return;
    // The free notification lets Notification clear the pointer if the menu is freed.
    Value->FreeNotification(this);
    // The menu's closing ends the dropped-down state.
    QObject::connect(Value->Items()->SubMenu(), &QMenu::aboutToHide, Widget(), [this, Value] {
        // A hide from a menu that is no longer assigned, or that DropDown did not open, is
        // ignored.
        if (dropDownMenu_ != Value || !menuOpen_)
            return;
        menuOpen_ = false;
        SetState(mouseOver_ ? bstHot : bstUp);
    });
}

void TDclBaseGraphicButton::DropDown()
{
    if (!dropDownMenu_ || menuOpen_)
        return;
    SetState(bstDropped);
    Fire(OnDropDown, this);
    // The OnDropDown handler may clear the menu, so the menu is checked again.
    if (!dropDownMenu_)
        return;
    const TPoint at = DropDownRight ? ClientToScreen({Width(), 0}) : ClientToScreen({0, Height()});
    // Clearing held_ makes the release that follows the menu take no part in the press.
    held_ = false;
    StopRepeat();
    menuOpen_ = true;
    dropDownMenu_->Popup(QPoint(at.X, at.Y));
    // If the menu is not showing after Popup returns, the dropped state ends here.
    if (!dropDownMenu_->Items()->SubMenu()->isVisible()) {
        menuOpen_ = false;
        SetState(mouseOver_ ? bstHot : bstUp);
    }
}

bool TDclBaseGraphicButton::PressOpensMenu(int, int)
{
    DropDown();
    return true;
}

void TDclBaseGraphicButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TDclBaseControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    if (dropDownMenu_) {
        // A press while the menu is open, or a press that opens the menu, is not treated as a
        // normal press.
        if (menuOpen_ || PressOpensMenu(X, Y))
            return;
    }
    held_ = true;
    if (RepeatedClick && state_ != bstLatched) {
        StartTimer(1, RepeatingDelay, [this](TComponent*) {
            // Repeats fire only while the button is still pushed, so dragging the cursor out
            // pauses them.
            if (state_ == bstPushed)
                RepeatClick();
        });
        // Click may free the button or end the press; the QPointer and held_ detect both cases.
        const QPointer<QWidget> alive = Widget();
        Click();
        if (!alive || !held_)
            return;
    }
    if (state_ != bstLatched)
        SetState(bstPushed);
}

void TDclBaseGraphicButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TDclBaseControl::MouseMove(Shift, X, Y);
    if (!held_)
        return;
    // Dragging back inside pushes the button again; dragging out restores the previous state.
    if (PointInside(X, Y))
        SetState(IsPressed() ? bstLatched : bstPushed);
    else if (state_ == bstPushed)
        SetState(previous_);
}

void TDclBaseGraphicButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TDclBaseControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || menuOpen_)
        return;
    const bool wasHeld = held_;
    held_ = false;
    StopRepeat();
    if (!wasHeld)
        return;
    const bool inside = X >= 0 && Y >= 0 && X < ClientWidth() && Y < ClientHeight();
    if (!inside) {
        // A release outside goes back to the previous state, except that a previous pushed state
        // becomes up.
        SetState(previous_ == bstPushed ? bstUp : previous_);
        return;
    }
    // The derived class may veto the click; the speed button applies its group rules here.
    if (!ReleasedInside())
        return;
    // A repeating button has already clicked on the press, so it does not click again on release.
    if (!RepeatedClick) {
        const QPointer<QWidget> alive = Widget();
        Click();
        if (!alive)
            return;
    }
    SetState(IsPressed() ? bstLatched : mouseOver_ && hotTrack_ ? bstHot : bstUp);
}

void TDclBaseGraphicButton::MouseEnter()
{
    TDclBaseControl::MouseEnter();
    mouseOver_ = true;
    // While a press is held, entering the button does not change the state.
    if (!hotTrack_ || !CanTrackHot() || !Enabled() || held_)
        return;
    if (state_ == bstUp)
        SetState(bstHot);
    else if (state_ == bstLatched)
        SetState(bstLatched, true);
}

void TDclBaseGraphicButton::MouseExit()
{
    mouseOver_ = false;
    if (hotTrack_ && !held_) {
        if (state_ == bstHot)
            SetState(previous_);
        else if (state_ == bstLatched)
            SetState(bstLatched, true);
    }
    if (HideHint && Application)
        Application->CancelHint();
    TDclBaseControl::MouseExit();
}

void TDclBaseGraphicButton::Notification(TComponent* Component, TOperation Operation)
{
    TDclBaseControl::Notification(Component, Operation);
    if (Operation == opRemove && Component == dropDownMenu_) {
        dropDownMenu_ = nullptr;
        menuOpen_ = false;
    }
}

void TDclBaseGraphicButton::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDBLCLK:
        // A double click is reported only while the button is latched.
        if (state_ == bstLatched)
            Fire(OnDblClick, this);
        break;
    case WM_CAPTURECHANGED:
        // The press is over wherever the mouse went: no more repeats.
        StopRepeat();
        if (held_) {
            held_ = false;
            if (state_ == bstPushed)
                SetState(mouseOver_ && hotTrack_ ? bstHot : bstUp);
        }
        break;
    case CM_ENABLEDCHANGED:
        StopRepeat();
        held_ = false;
        FreeTimer(0);
        // The state is rebuilt from the enabled flag and the pressed flag, and forced to repaint.
        SetState(Enabled() ? (IsPressed() ? bstLatched : bstUp) : (IsPressed() ? bstDisabledLatched : bstDisabled), true);
        TDclBaseControl::WndProc(m);
        return;
    case CM_VISIBLECHANGED:
        if (!Visible()) {
            StopRepeat();
            held_ = false;
            if (state_ == bstPushed || state_ == bstHot)
                SetState(IsPressed() ? bstLatched : bstUp);
        }
        break;
    case CM_DIALOGCHAR:
        // The accelerator is taken only when the button and its parent are both visible and the
        // button is enabled.
        if (IsAccel(int(m.WParam), Caption()) && Enabled() && Visible() && Parent() && Parent()->Visible()) {
            if (dropDownMenu_) {
                if (menuOpen_)
                    SetState(bstHot);
                else
                    DropDown();
            } else {
                DialogCharTaken();
            }
            // A Result of 1 marks the character as handled.
            m.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TDclBaseControl::WndProc(m);
}

// ---------------------------------------------------------------- speed button

TDclCustomSpeedButton::TDclCustomSpeedButton(TComponent* Owner) : TDclBaseGraphicButton(Owner)
{
    // The speed button starts at 23 by 22, with hot tracking on.
    SetBounds(Left(), Top(), 23, 22);
    SetHotTrack(true);
    ctlXP_ = true;
    SetControlStyle(ControlStyle() | csOpaque);
}

void TDclCustomSpeedButton::SetButtonStyle(TDclUserButtonStyle Value)
{
    if (buttonStyle_ == Value)
        return;
    buttonStyle_ = Value;
    // These three styles use glyph painter style 1; every other style uses 0.
    GlyphPainter().SetStyle(Value == ubsFlatUnColored || Value == ubsNavigator || Value == ubsExplorer ? 1 : 0);
    // See-through styles clear csOpaque, so Paint does not fill the background.
    const bool seeThrough = Value == ubsExplorer || Value == ubsExplorerColored || Value == ubsOfficeTransp || Themed();
    SetControlStyle(seeThrough ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Changed();
}

bool TDclCustomSpeedButton::ReadLegacyStyle(const QString& Ident)
{
    TDclUserButtonStyle style = ubsWin40;
    bool themed = false;
    // An identifier that is not recognised is left for the caller.
    if (!ReadButtonStyleIdent(Ident, style, themed))
        return false;
    SetButtonStyle(style);
    if (themed)
        SetCtlXP(true);
    return true;
}

bool TDclCustomSpeedButton::GlyphStored()
{
    TDclCustomImageList* list = ImageList();
    // The glyph is stored only when no image list supplies a valid image.
    return !list || !list->ImageValid(ListIndex(), ImageIndex());
}

bool TDclCustomSpeedButton::DrawDownFlat()
{
    return (State() == bstLatched && (buttonStyle_ == ubsOffice || buttonStyle_ == ubsOfficeTransp)) || Themed();
}

bool TDclCustomSpeedButton::IsFlat()
{
    return TDclBaseGraphicButton::IsFlat() || Themed();
}

bool TDclCustomSpeedButton::HotLook()
{
    return (buttonStyle_ >= ubsIdeFlat && buttonStyle_ <= ubsExplorerColored) ||
           (buttonStyle_ >= ubsOffice && buttonStyle_ <= ubsWin40Ext) || Themed();
}

void TDclCustomSpeedButton::SetAllowAllUp(bool Value)
{
    if (allowAllUp_ == Value)
        return;
    allowAllUp_ = Value;
    BroadcastGroup();
}

void TDclCustomSpeedButton::SetGroupIndex(int Value)
{
    if (groupIndex_ == Value)
        return;
    groupIndex_ = Value;
    // Leaving a group releases a pressed button.
    if (groupIndex_ == 0 && pressed_) {
        pressed_ = false;
        SetState(bstUp);
    }
    BroadcastGroup();
}

void TDclCustomSpeedButton::SetPressed(bool Value)
{
    // Only grouped buttons latch, and a button can be released only when all buttons may be up.
    if (groupIndex_ == 0 || pressed_ == Value)
        return;
    if (!Value && !allowAllUp_)
        return;
    Latch(Value);
}

void TDclCustomSpeedButton::Latch(bool Value)
{
    pressed_ = Value;
    if (Value) {
        SetState(Enabled() ? bstLatched : bstDisabledLatched);
        // Only a press is broadcast, so the other buttons in the group release.
        BroadcastGroup();
    } else {
        SetState(Enabled() ? (MouseOver() && HotTrack() ? bstHot : bstUp) : bstDisabled);
    }
}

void TDclCustomSpeedButton::BroadcastGroup()
{
    if (!Parent() || groupIndex_ == 0)
        return;
    // WParam carries the group and LParam the sending control.
    TMessage m{CM_BUTTONPRESSED, groupIndex_, std::intptr_t(static_cast<TControl*>(this)), 0};
    Parent()->Broadcast(m);
}

bool TDclCustomSpeedButton::ReleasedInside()
{
    if (groupIndex_ == 0)
        return true;
    // A pressed button in a group where one must stay down stays pressed, and no click follows.
    if (pressed_ && !allowAllUp_)
        return false;
    Latch(!pressed_);
    return true;
}

void TDclCustomSpeedButton::DialogCharTaken()
{
    if (groupIndex_ == 0) {
        Click();
        return;
    }
    const bool was = pressed_;
    SetPressed(!pressed_);
    // Through an accelerator, a grouped button clicks only when it becomes pressed and hot
    // tracking is on.
    if (HotTrack() && !was && pressed_)
        Click();
}

void TDclCustomSpeedButton::SetDropDownCombo(bool Value)
{
    if (dropDownCombo_ == Value)
        return;
    dropDownCombo_ = Value;
    // While loading, the stored width already includes the combo part.
    if (!(ComponentState() & csLoading))
        SetWidth(Width() + (Value ? comboWidth_ : -comboWidth_));
    Changed();
}

void TDclCustomSpeedButton::SetDropDownComboWidth(int Value)
{
    if (comboWidth_ == Value)
        return;
    // The width changes by the difference: combo width 20 to 30 on a 50-pixel button gives 60.
    if (dropDownCombo_ && !(ComponentState() & csLoading))
        SetWidth(Width() + Value - comboWidth_);
    comboWidth_ = Value;
    Changed();
}

bool TDclCustomSpeedButton::PressOpensMenu(int X, int Y)
{
    if (!dropDownCombo_)
        return TDclBaseGraphicButton::PressOpensMenu(X, Y);
    // A press on the split part opens the menu; a press elsewhere continues as a normal press.
    if (X >= Width() - comboWidth_) {
        DropDown();
        return true;
    }
    return false;
}

void TDclCustomSpeedButton::WndProc(TMessage& m)
{
    if (m.Msg == CM_BUTTONPRESSED && m.WParam == groupIndex_ && groupIndex_ != 0) {
        auto* sender = dynamic_cast<TDclCustomSpeedButton*>(reinterpret_cast<TControl*>(m.LParam));
        // Another pressed button in the same group releases this one, and its allowAllUp is copied
        // so the group agrees.
        if (sender && sender != this && sender->pressed_) {
            if (pressed_) {
                pressed_ = false;
                SetState(MouseOver() && HotTrack() ? bstHot : bstUp);
            }
            allowAllUp_ = sender->allowAllUp_;
        }
        // A message for this button's group is consumed here and not passed on.
        return;
    }
    TDclBaseGraphicButton::WndProc(m);
}

void TDclCustomSpeedButton::Paint()
{
    if ((ComponentState() & csLoading) || !Visible())
        return;
    TCanvas* c = Canvas();
    if (ControlStyle() & csOpaque) {
        c->Brush()->SetColor(Color());
        c->FillRect(ClientRect());
    }
    TRect main = ClientRect(), split;
    const bool hasSplit = dropDownCombo_ && DropDownMenu();
    if (hasSplit) {
        split = Rect(main.Right - comboWidth_, main.Top, main.Right, main.Bottom);
        main.Right = split.Left;
    }
    const bool themed = ThemesOn() && CtlXP();
    const unsigned flags = themed ? dclface::Themed : 0;
    const TDclButtonState s = State();
    // Hot is drawn with the up face; hotness is passed separately as a flag.
    auto faceState = [](TDclButtonState st) { return st == bstHot ? int(bstUp) : int(st); };
    if (!hasSplit) {
        TRect r = main;
        DrawButtonFace(this, c, s == bstHot, Color(), flags, faceState(s), buttonStyle_, r);
    } else {
        const TDclButtonState flatOrUp = IsFlat() ? bstHot : bstUp;
        // The dropped look shows only on the split part, and the pushed look only on the main
        // part.
        const TDclButtonState mainState = s == bstDropped ? flatOrUp : s;
        const TDclButtonState splitState = s == bstPushed ? flatOrUp : s;
        TRect r = main;
        DrawButtonFace(this, c, mainState == bstHot, Color(), flags, faceState(mainState), buttonStyle_, r);
        r = split;
        DrawButtonFace(this, c, splitState == bstHot, Color(), flags | dclface::Split, faceState(splitState), buttonStyle_, r);
        if (buttonStyle_ != ubsCombo)
            DrawDropDownArrow(c, split.Left + (split.Width() - 5) / 2, split.Top + (split.Height() - 3) / 2, Enabled(), true,
                              clBtnText, 3);
    }
    const int border = ButtonStyleBorderWidth(buttonStyle_);
    TRect content = Rect(main.Left + border, main.Top + border, main.Right - border, main.Bottom - border);
    // In pressed states the content moves one pixel right and down.
    if (s == bstLatched || s == bstPushed || (s == bstDropped && !hasSplit))
        content = Rect(content.Left + 1, content.Top + 1, content.Right + 1, content.Bottom + 1);
    // Without themes, the combo style draws with a copy of the layout that has the arrow on, so
    // the button's own layout is left unchanged.
    if (buttonStyle_ == ubsCombo && !themed) {
        TDclButtonLayout withArrow;
        withArrow.Assign(ButtonLayout());
        withArrow.SetArrow(true);
        c->Font()->Assign(*Font());
        c->Brush()->SetStyle(bsClear);
        TRect text, glyph;
        GlyphPainter().Draw(c, UseCaption ? Caption() : QString(), FontFX(),
                            (MultiLine ? dcltext::WordBreak : dcltext::SingleLine) | dcltext::Center | dcltext::VCenter,
                            Enabled() ? dcltext::Enabled : 0, true, MultiLine, &withArrow, GlyphState(), content, text, glyph);
        return;
    }
    DrawGlyphAndCaption(c, content);
}
