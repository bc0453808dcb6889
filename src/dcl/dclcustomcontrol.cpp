/*
 * Implements the library's windowed control base. Setters store a look setting and then redraw,
 * send a message or recreate the window. WndProc turns erase, focus, mouse, size and theme
 * messages into the control's own handlers, and Paint draws the background and then the frame.
 * When a face controller is set, each Effective* query asks it for the value of the current state,
 * so focus, hover and enabled changes can switch the look.
 */
#include "dcl/dclcustomcontrol.h"

#include "dcl/dclapplication.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclcontrol_p.h"
#include "dcl/facecontroller.h"
#include "dcl/imagelists.h"
#include "platform/themes.h"
#include "toolkit/dispatch.h"

#include <QCursor>

using namespace dclcontrol_p;

namespace {

// Both the application setting and an active platform theme are required.
bool ThemesOn()
{
    return DclApplication()->ThemesEnabled() && platform::themeService().themeActive();
}

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

// A null control counts as size 0.
int ControlWidth(TControl* Control) { return Control ? Control->Width() : 0; }
int ControlHeight(TControl* Control) { return Control ? Control->Height() : 0; }

TDclCustomControl::TDclCustomControl(TComponent* Owner)
    : TCustomControl(Owner), backFX_(std::make_unique<TDclBitmapEffectObject>()),
      images_(this, [this] { ImageListChanged(); })
{
    // Any change to the background effect repaints the control through Changed.
    backFX_->OnChange = [this](TDclObject* Sender) { Changed(Sender); };
    // Keeps the position and sets a default size of 100 by 40.
    SetBounds(Left(), Top(), 100, 40);
    SetTabStop(false);
}

TDclCustomControl::~TDclCustomControl()
{
    // Unregisters this control from its controller before the control goes away.
    SetFaceController(nullptr);
    backFX_->OnChange = nullptr;
}

void TDclCustomControl::SetFaceController(TDclFaceController* Value)
{
    // The old controller forgets this control first, so setting the same controller again
    // unregisters and then re-registers it.
    if (faceController_)
        faceController_->UnregisterControl(this);
    faceController_ = Value;
    if (Value) {
        // FreeNotification makes Notification clear faceController_ when the controller is
        // removed.
        Value->FreeNotification(this);
        Value->RegisterControl(this);
    }
    if (!(ComponentState() & (csLoading | csDestroying)))
        Invalidate();
}

void TDclCustomControl::SetFlat(bool Value)
{
    if (flat_ == Value)
        return;
    flat_ = Value;
    // FlatChanged runs before the frame is redrawn, so a subclass can adjust first.
    FlatChanged();
    Value ? DrawFlatFrame() : DrawNormalFrame();
}

void TDclCustomControl::SetTransparent(bool Value)
{
    if (transparent_ == Value)
        return;
    transparent_ = Value;
    // A transparent control drops csOpaque. The message then recreates the window if the control
    // is visible and has a handle.
    SetControlStyle(Value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Perform(CM_DCLTRANSPARENTCHANGED);
}

void TDclCustomControl::SetCtl3D(bool Value)
{
    if (ctl3D_ == Value)
        return;
    ctl3D_ = Value;
    Perform(CM_CTL3DCHANGED);
}

void TDclCustomControl::SetCtlXP(bool Value)
{
    if (ctlXP_ == Value)
        return;
    ctlXP_ = Value;
    NotifyThemeChange();
}

void TDclCustomControl::EndUpdate(bool Repaint)
{
    // Clamped at 0, so an extra EndUpdate leaves the count at 0. The repaint comes only when the
    // outermost bracket closes: after two BeginUpdate calls, two EndUpdate(true) calls are needed
    // before Changed runs.
    updateCount_ = std::max(0, updateCount_ - 1);
    if (updateCount_ == 0 && Repaint)
        Changed(nullptr);
}

void TDclCustomControl::NotifyThemeChange()
{
    Invalidate();
    // A TDclCustomControl that receives CM_DCLTHEMECHANGED runs NotifyThemeChange itself, so the
    // change passes on through nested library controls.
    TMessage m{CM_DCLTHEMECHANGED, 0, 0, 0};
    Broadcast(m);
}

bool TDclCustomControl::UsesThemedParentBackground()
{
    // The theme's parent background is used only when there is no background provider to copy
    // from.
    return transparent_ && DclApplication()->ThemesEnabled() && ctlXP_ && !GetBackgroundProvider(this);
}

// EffectiveFont and EffectiveBackFX pass the control's own object as the controller's default.
// Without a controller, the caption, fill object and bevel are null.
TFont* TDclCustomControl::EffectiveFont() { return faceController_ ? faceController_->GetFont(this, Font()) : Font(); }
TDcl3DCaption* TDclCustomControl::Effective3DCaption() { return faceController_ ? faceController_->Get3DCaption(this) : nullptr; }
bool TDclCustomControl::EffectiveTransparent() { return faceController_ ? faceController_->GetTransparent(this) : transparent_; }
bool TDclCustomControl::EffectiveCtlXP() { return faceController_ ? faceController_->GetCtlXP(this) : ctlXP_; }
TColor TDclCustomControl::EffectiveColor() { return faceController_ ? faceController_->GetColor(this) : Color(); }
TDclFillObject* TDclCustomControl::EffectiveFillObject() { return faceController_ ? faceController_->GetFillObject(this) : nullptr; }
TDclBitmapEffectObject* TDclCustomControl::EffectiveBackFX() { return faceController_ ? faceController_->GetBackFX(this, backFX_.get()) : backFX_.get(); }
bool TDclCustomControl::EffectiveThemedLook() { return faceController_ ? faceController_->GetThemedLook(this) : ctlXP_; }
bool TDclCustomControl::EffectiveCtl3D() { return faceController_ ? faceController_->GetCtl3D(this) : ctl3D_; }
TDclBevel* TDclCustomControl::EffectiveBevel() { return faceController_ ? faceController_->GetBevel(this) : nullptr; }

bool TDclCustomControl::UsesBackgroundProvider()
{
    return transparent_ && GetBackgroundProvider(this) != nullptr;
}

void TDclCustomControl::Changed(TDclObject*)
{
    Invalidate();
}

int TDclCustomControl::GetThemeState()
{
    int state = 1;
    // Later checks win: disabled beats read-only, which beats mouse-over, which beats focus. A
    // focused control under the mouse gets 2, and any disabled control gets 4.
    if (Focused())
        state = 5;
    if (mouseOver_)
        state = 2;
    if (IsReadOnly())
        state = 6;
    if (!Enabled())
        state = 4;
    return state;
}

bool TDclCustomControl::Themed()
{
    // SupportsThemes is false in this class, so only subclasses that override it can be themed.
    return SupportsThemes() && ThemesOn() && EffectiveThemedLook();
}

TBitmap* TDclCustomControl::BackgroundProvider()
{
    // Null unless the parent paints the background.
    return BackgroundActive() ? GetBackgroundProvider(this) : nullptr;
}

bool TDclCustomControl::BackgroundActive()
{
    return ParentPaintsBackground(this);
}

bool TDclCustomControl::IsBackgroundBuffered()
{
    IDclBackground* parent = nullptr;
    // False when there is no parent or when the parent does not implement IDclBackground.
    return Parent() && SupportsInterface(Parent(), parent) && parent->IsBackgroundBuffered();
}

void TDclCustomControl::BackgroundChanged()
{
    // Loading() is true both while loading and while being destroyed, so neither stage repaints
    // here.
    if (Loading(this))
        return;
    backFX_->Invalidate();
    Repaint();
    // The controls on this one copy its background; its siblings copy the parent's, which has not
    // changed (told through the parent, each would tell the others again, without end).
    NotifyBackgroundSiblings(this, this);
}

TComponent* TDclCustomControl::Child(int Index)
{
    // An out-of-range index gives nullptr rather than reading past the control list.
    return Index >= 0 && Index < ControlCount() ? Controls()[std::size_t(Index)] : nullptr;
}

void TDclCustomControl::Loaded()
{
    // Once loading is over, a control with an image list gets one ImageListChanged, which by
    // default repaints through Changed.
    TCustomControl::Loaded();
    if (ImageList())
        ImageListChanged();
}

void TDclCustomControl::Notification(TComponent* Component, TOperation Operation)
{
    TCustomControl::Notification(Component, Operation);
    // Only removals matter: each one may leave a dangling pointer in the image link, the face
    // controller or the effect's alpha-blend list.
    if (Operation != opRemove)
        return;
    images_.Removed(Component);
    // Cleared without UnregisterControl, because the controller is the component being removed.
    if (Component == faceController_)
        faceController_ = nullptr;
    // While this control is itself being destroyed, the effect's list is left alone.
    if (!(ComponentState() & csDestroying) && Component == backFX_->AlphaBlend().ImageList())
        backFX_->AlphaBlend().SetImageList(nullptr);
}

void TDclCustomControl::Paint()
{
    // No background is drawn while loading. At design time the design rectangle replaces the flat
    // frame when DrawDesignFrame allows it.
    if (!(ComponentState() & csLoading))
        DrawBackground();
    if (!(ComponentState() & csDesigning)) {
        DrawFlatFrame();
    } else if (DrawDesignFrame()) {
        DrawDesignRectangle(Canvas(), ClientRect());
    }
}

void TDclCustomControl::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // Children are clipped out of this control's painting. Without CS_HREDRAW and CS_VREDRAW a
    // size change does not force a full redraw, so the WM_SIZE handling decides what to
    // invalidate.
    Params.Style |= WS_CLIPCHILDREN;
    Params.WindowClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TDclCustomControl::DrawBackground()
{
    // The erase step has already drawn the themed parent background, and painting here would cover
    // it.
    if (parentBackgroundDrawn_)
        return;
    if (UsesThemedParentBackground() && AllowThemedParentBackground())
        return;
    // DrawArea is the subclass hook that copies a background; only when it returns false is the
    // control filled with its effective colour.
    if (DrawArea(Canvas(), ClientRect(), {0, 0}))
        return;
    Canvas()->Brush()->SetColor(EffectiveColor());
    Canvas()->FillRect(ClientRect());
}

bool TDclCustomControl::DrawArea(TCanvas*, const TRect&, const TPoint&)
{
    return false;
}

void TDclCustomControl::FaceLookChanged(bool Hot)
{
    faceHot_ = Hot;
    // The face controller's values for the new state may change anything shown, so the window is
    // rebuilt, realigned and repainted, and its background is passed on.
    RecreateWnd();
    Realign();
    Changed(nullptr);
    BackgroundChanged();
}

void TDclCustomControl::MouseEnter()
{
    Fire(OnMouseEnter, this);
    // Set first: the repaint below is synchronous and must already find the hot state.
    mouseOver_ = true;
    // The face look switches to hot only when entering while it is not already hot.
    if (faceController_ && !faceHot_)
        FaceLookChanged(true);
}

void TDclCustomControl::MouseExit()
{
    mouseOver_ = false;
    // The flat frame is redrawn here only when the face look is not hot; otherwise FaceLookChanged
    // repaints.
    if (!Focused() && flat_ && !faceHot_)
        DrawFlatFrame();
    // The leave may arrive while the cursor is still inside the client area, and the hot look ends
    // only outside it. For a 100 by 40 client, (100, 10) is outside because X >= ClientWidth,
    // while (99, 39) is inside.
    const TPoint cursor = ScreenToClient({QCursor::pos().x(), QCursor::pos().y()});
    const bool outside = cursor.X < 0 || cursor.Y < 0 || cursor.X >= ClientWidth() || cursor.Y >= ClientHeight();
    if (faceController_ && outside)
        FaceLookChanged(false);
    Fire(OnMouseExit, this);
}

void TDclCustomControl::DoEnter()
{
    focused_ = true;
    // Focus shows the normal frame on flat or face-controlled controls; DoExit goes back through
    // DrawFlatFrame, which has its own conditions.
    if (flat_ || faceController_)
        DrawNormalFrame();
    TCustomControl::DoEnter();
}

void TDclCustomControl::DoExit()
{
    focused_ = false;
    DrawFlatFrame();
    TCustomControl::DoExit();
}

void TDclCustomControl::DrawWindowFrame(bool FlatLook)
{
    TCanvas* c = WindowCanvas();
    TRect r = Rect(0, 0, Width(), Height());
    if (!FlatLook) {
        // For a 100 by 40 control this draws a window-frame outline at (-1,-1,100,40), then a
        // button-face outline at (0,0,99,39), then a sunken outer edge over (0,0,100,40).
        if (ctl3D_) {
            r.Left -= 1;
            r.Top -= 1;
            c->Brush()->SetColor(clWindowFrame);
            c->FrameRect(r);
            r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
            c->Brush()->SetColor(clBtnFace);
            c->FrameRect(r);
            r.Right += 1;
            r.Bottom += 1;
            c->DrawEdge(r, BDR_SUNKENOUTER, BF_RECT);
        } else {
            c->Brush()->SetColor(clWindowFrame);
            c->FrameRect(r);
        }
        return;
    }
    // The flat look is a button-face outline over the whole control, doubled one pixel inside when
    // the effective Ctl3D is set.
    c->Brush()->SetColor(clBtnFace);
    c->FrameRect(r);
    if (EffectiveCtl3D())
        c->FrameRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

void TDclCustomControl::DrawNormalFrame()
{
    // A themed control draws the theme's EDIT part 1 in its current GetThemeState instead of a
    // window frame.
    if (Themed()) {
        platform::themeService().drawBackground(QStringLiteral("EDIT"), 1, GetThemeState(), ToQRect(ClientRect()));
        return;
    }
    DrawWindowFrame(false);
}

void TDclCustomControl::DrawFlatFrame()
{
    // Focus, hover or a non-flat setting leave the frame as it is.
    if (Focused() || !flat_ || mouseOver_)
        return;
    if (Themed()) {
        platform::themeService().drawBackground(QStringLiteral("EDIT"), 1, GetThemeState(), ToQRect(ClientRect()));
        return;
    }
    DrawWindowFrame(true);
}

void TDclCustomControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // Reset at each erase. Paint's DrawBackground reads it so that it does not paint over a
        // themed parent background drawn here.
        parentBackgroundDrawn_ = false;
        if (transparent_) {
            if (UsesThemedParentBackground() && AllowThemedParentBackground()) {
                if (platform::themeService().drawBackground(QStringLiteral("PARENT"), 0, 0, ToQRect(ClientRect())))
                    parentBackgroundDrawn_ = true;
            }
            // A transparent control reports the erase as done in either case, so the default erase
            // does not fill over what lies beneath.
            m.Result = 1;
            return;
        }
        if (UsesBackgroundProvider()) {
            // With a background provider, the erase is reported as done and the background is left
            // to Paint.
            m.Result = 1;
            return;
        }
        break;
    case CM_MOUSEENTER:
        // The base handler runs first, then the control's own enter handling.
        TCustomControl::WndProc(m);
        MouseEnter();
        return;
    case CM_MOUSELEAVE:
        TCustomControl::WndProc(m);
        MouseExit();
        return;
    case WM_SETFOCUS:
        TCustomControl::WndProc(m);
        // Posted, so OnAfterEnter fires from the queue after the focus change has finished. A
        // face-controlled control repaints at once for its focused look.
        PostMessage(this, CM_DCLAFTERENTER);
        if (faceController_)
            Changed(nullptr);
        return;
    case WM_KILLFOCUS:
        TCustomControl::WndProc(m);
        PostMessage(this, CM_DCLAFTEREXIT);
        if (faceController_)
            Changed(nullptr);
        return;
    case CM_DCLAFTERENTER:
        Fire(OnAfterEnter, this);
        return;
    case CM_DCLAFTEREXIT:
        Fire(OnAfterExit, this);
        return;
    case WM_SIZE:
        TCustomControl::WndProc(m);
        // With a background provider, the children are told as well, because the background they
        // copy has changed.
        backFX_->Invalidate();
        UsesBackgroundProvider() ? BackgroundChanged() : Invalidate();
        return;
    case WM_MOVE:
        TCustomControl::WndProc(m);
        // Only a control that copies its background depends on its position, so only such a
        // control repaints on a move.
        if (UsesBackgroundProvider()) {
            backFX_->Invalidate();
            Repaint();
        }
        return;
    case CM_SYSCOLORCHANGE:
        // A transparent control has no colour of its own to repaint; the message is not passed to
        // the base handler.
        if (!transparent_)
            Invalidate();
        return;
    case WM_THEMECHANGED:
        TCustomControl::WndProc(m);
        NotifyThemeChange();
        return;
    case CM_DCLTHEMECHANGED:
        NotifyThemeChange();
        return;
    case CM_DCLTRANSPARENTCHANGED:
        // Recreating the window applies the changed csOpaque style.
        if (Visible() && HandleAllocated())
            RecreateWnd();
        return;
    case CM_DCLBACKUPDATE:
        if (UsesBackgroundProvider()) {
            TMessage changed{CM_DCLBACKCHANGED, 0, 0, 0};
            // Iterates a copy of Controls(), so children added or removed by a message do not
            // upset the loop.
            for (TControl* child : std::vector<TControl*>(Controls()))
                child->SendMessage(changed);
        }
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}
