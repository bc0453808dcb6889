/*
 * Implements the library's control bases: an image-list link, a windowed root with panel and
 * bevel-panel descendants, and a graphic root with base, see-through and bevel-framed descendants.
 * The windowed root routes its work through WndProc. Mouse messages call MouseEnter and MouseExit,
 * focus messages post after-enter and after-exit messages, size and move messages refresh the
 * background effect, and theme messages are passed down to child controls. Look values come from
 * the Effective methods, which prefer a face controller when one is set. Background copying goes
 * through GetBackgroundProvider and GetBackgroundOffset, and BeginUpdate/EndUpdate counters hold
 * back repaints.
 */
#include "dcl/controlbase.h"

#include "dcl/dclapplication.h"
#include "dcl/dclcontainer.h"
#include "dcl/facecontroller.h"
#include "dcl/imagelists.h"
#include "platform/themes.h"
#include "toolkit/dispatch.h"
#include "toolkit/sysmetrics.h"

#include <QCursor>

namespace {

// True only when the application enables themes and the platform theme service reports an active
// theme; Themed adds the control's own support and wanted look on top.
bool ThemesOn()
{
    return DclApplication()->ThemesEnabled() && platform::themeService().themeActive();
}

// Converts the edge-based TRect into QRect's position-and-size form, using Width() and Height().
QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// The outline a control shows while it is being designed.
void DrawDesignRectangle(TCanvas* c, const TRect& r)
{
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(r);
}

// True while loading or being destroyed; callers skip painting and background notification in both
// states.
bool Loading(const TComponent* c)
{
    return c->ComponentState() & (TComponent::csLoading | TComponent::csDestroying);
}

} // namespace

// A null control counts as size 0.
int ControlWidth(TControl* Control) { return Control ? Control->Width() : 0; }
int ControlHeight(TControl* Control) { return Control ? Control->Height() : 0; }

// ---------------------------------------------------------------- image link

TDclImageLink::TDclImageLink(TComponent* Owner, std::function<void()> Changed)
    : owner_(Owner), changed_(std::move(Changed))
{
    // The change link ignores which component reported the change and forwards every change to the
    // owner's callback.
    link_.OnChange = [this](TComponent*) { changed_(); };
}

// Unregisters only while still attached; a list already let go through Removed has a null Sender
// and is not touched.
TDclImageLink::~TDclImageLink()
{
    if (link_.Sender)
        link_.Sender->UnregisterChangeLink(&link_);
}

// The list the link is attached to, or null.
TDclCustomImageList* TDclImageLink::ImageList() const
{
    return static_cast<TDclCustomImageList*>(link_.Sender);
}

// Detaches from the old list before attaching the new one, and asks the new list to notify the
// owner when it is freed, so the owner's Notification can call Removed. changed_ fires even for
// the same list or for null.
void TDclImageLink::SetImageList(TDclCustomImageList* Value)
{
    if (TDclCustomImageList* old = ImageList()) {
        old->UnregisterChangeLink(&link_);
        link_.Sender = nullptr;
    }
    if (Value) {
        Value->RegisterChangeLink(&link_);
        Value->FreeNotification(owner_);
    }
    changed_();
}

// For example, SetIndex(1, 3) on {0, 0} stores 3 as the list index and calls changed_ only if a
// list is attached; SetIndex(0, -1) and SetIndex(2, 5) are ignored, so both indexes stay
// non-negative.
void TDclImageLink::SetIndex(int Index, int Value)
{
    if (Index < 0 || Index > 1 || Value < 0 || Value == indexes_[Index])
        return;
    indexes_[Index] = Value;
    if (ImageList())
        changed_();
}

QString TDclImageLink::InternalText() const
{
    return DefaultListReference(ImageList());
}

// Goes through SetImageList, so reading the value also fires changed_.
void TDclImageLink::ReadInternal(const QString& Text)
{
    SetImageList(ResolveDefaultListReference(Text));
}

// Only detaches; the owner is not told through changed_.
void TDclImageLink::Removed(TComponent* Component)
{
    if (Component && Component == ImageList()) {
        ImageList()->UnregisterChangeLink(&link_);
        link_.Sender = nullptr;
    }
}

// ---------------------------------------------------------------- windowed root

TDclCustomControl::TDclCustomControl(TComponent* Owner)
    : TCustomControl(Owner), backFX_(std::make_unique<TDclBitmapEffectObject>()),
      images_(this, [this] { ImageListChanged(); })
{
    // Every change of the background effect repaints the control.
    backFX_->OnChange = [this](TDclObject* Sender) { Changed(Sender); };
    // Default size 100 by 40; the position is kept.
    SetBounds(Left(), Top(), 100, 40);
    SetTabStop(false);
}

TDclCustomControl::~TDclCustomControl()
{
    // Unregisters this control from its face controller. The same call during destruction skips
    // Invalidate, because csDestroying is set.
    SetFaceController(nullptr);
    // Later effect changes no longer call back into this control.
    backFX_->OnChange = nullptr;
}

// The new controller is asked to notify this control when it is freed; Notification then clears
// faceController_. No repaint happens while loading or destroying.
void TDclCustomControl::SetFaceController(TDclFaceController* Value)
{
    if (faceController_)
        faceController_->UnregisterControl(this);
    faceController_ = Value;
    if (Value) {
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
    // FlatChanged runs before the frame is redrawn. DrawFlatFrame itself returns at once while the
    // control is focused or under the mouse.
    FlatChanged();
    Value ? DrawFlatFrame() : DrawNormalFrame();
}

void TDclCustomControl::SetTransparent(bool Value)
{
    if (transparent_ == Value)
        return;
    transparent_ = Value;
    // A transparent control drops csOpaque so the parent paints beneath it. WndProc recreates the
    // window on the message below.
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
    // The counter never drops below zero, so a surplus EndUpdate is harmless. After two
    // BeginUpdate calls, the first EndUpdate(true) leaves 1 and nothing repaints; the second
    // reaches 0 and calls Changed.
    updateCount_ = std::max(0, updateCount_ - 1);
    if (updateCount_ == 0 && Repaint)
        Changed(nullptr);
}

void TDclCustomControl::NotifyThemeChange()
{
    Invalidate();
    // Each child of this class answers CM_DCLTHEMECHANGED by calling NotifyThemeChange itself, so
    // the change travels down the whole tree.
    TMessage m{CM_DCLTHEMECHANGED, 0, 0, 0};
    Broadcast(m);
}

bool TDclCustomControl::UsesThemedParentBackground()
{
    // Applies only to transparent controls with application themes and the themed look, and only
    // when no library background provider exists; otherwise the provider's bitmap is copied
    // instead.
    return transparent_ && DclApplication()->ThemesEnabled() && ctlXP_ && !GetBackgroundProvider(this);
}

// Each Effective method asks the face controller for the current state's value and otherwise uses
// the control's own. Caption, fill and bevel have no own value here and fall back to null.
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
    // A provider is used only by a transparent control.
    return transparent_ && GetBackgroundProvider(this) != nullptr;
}

void TDclCustomControl::Changed(TDclObject*)
{
    Invalidate();
}

int TDclCustomControl::GetThemeState()
{
    // Later tests override earlier ones: disabled beats read-only, which beats mouse-over, which
    // beats focused. A focused, hovered, enabled control yields 2.
    int state = 1;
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
    return SupportsThemes() && ThemesOn() && EffectiveThemedLook();
}

TBitmap* TDclCustomControl::BackgroundProvider()
{
    return BackgroundActive() ? GetBackgroundProvider(this) : nullptr;
}

bool TDclCustomControl::BackgroundActive()
{
    // The provider is answered only while the parent paints the background.
    return ParentPaintsBackground(this);
}

bool TDclCustomControl::IsBackgroundBuffered()
{
    IDclBackground* parent = nullptr;
    // Buffered only when the parent implements IDclBackground and reports itself buffered.
    return Parent() && SupportsInterface(Parent(), parent) && parent->IsBackgroundBuffered();
}

void TDclCustomControl::BackgroundChanged()
{
    if (Loading(this))
        return;
    // Drops the effect's cached output so the repaint renders it anew from the changed background.
    backFX_->Invalidate();
    Repaint();
    // The controls on this one copy its background; its siblings copy the parent's, which has not
    // changed (told through the parent, each would tell the others again, without end).
    NotifyBackgroundSiblings(this, this);
}

TComponent* TDclCustomControl::Child(int Index)
{
    // Null for any index outside 0 .. ControlCount() - 1.
    return Index >= 0 && Index < ControlCount() ? Controls()[std::size_t(Index)] : nullptr;
}

void TDclCustomControl::Loaded()
{
    TCustomControl::Loaded();
    // Refreshes the image once all streamed properties are in place.
    if (ImageList())
        ImageListChanged();
}

// On removal, the image link drops a removed list, and a removed face controller is forgotten
// without unregistering. The effect's alpha-blend list is detached unless this control is itself
// being destroyed.
void TDclCustomControl::Notification(TComponent* Component, TOperation Operation)
{
    TCustomControl::Notification(Component, Operation);
    if (Operation != opRemove)
        return;
    images_.Removed(Component);
    if (Component == faceController_)
        faceController_ = nullptr;
    if (!(ComponentState() & csDestroying) && Component == backFX_->AlphaBlend().ImageList())
        backFX_->AlphaBlend().SetImageList(nullptr);
}

void TDclCustomControl::Paint()
{
    // While loading, no background is drawn. At run time the flat frame is painted, which returns
    // at once unless the control is flat and idle. At design time the outline is drawn when
    // DrawDesignFrame allows it.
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
    // Child windows are excluded from this control's painting, and resizes don't force a
    // full-window redraw.
    Params.Style |= WS_CLIPCHILDREN;
    Params.WindowClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TDclCustomControl::DrawBackground()
{
    // The erase handler already drew the themed parent background during this erase cycle.
    if (parentBackgroundDrawn_)
        return;
    // The themed parent background is in use, so no fill is painted over it.
    if (UsesThemedParentBackground() && AllowThemedParentBackground())
        return;
    // Otherwise the control copies the provider's background. When that answers false, the control
    // fills with the effective colour.
    if (DrawArea(Canvas(), ClientRect(), {0, 0}))
        return;
    Canvas()->Brush()->SetColor(EffectiveColor());
    Canvas()->FillRect(ClientRect());
}

bool TDclCustomControl::DrawArea(TCanvas*, const TRect&, const TPoint&)
{
    // The windowed root has nothing to copy, so DrawBackground falls through to the solid fill;
    // panels override this.
    return false;
}

void TDclCustomControl::FaceLookChanged(bool Hot)
{
    // Recreates the window so CreateParams can apply the new look. It then realigns the children,
    // repaints, and tells the children the background changed.
    faceHot_ = Hot;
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
    // faceHot_ keeps repeated enter messages from rebuilding the window more than once per hover.
    if (faceController_ && !faceHot_)
        FaceLookChanged(true);
}

void TDclCustomControl::MouseExit()
{
    mouseOver_ = false;
    // The flat frame is restored only when the control is not focused and the face is not hot.
    if (!Focused() && flat_ && !faceHot_)
        DrawFlatFrame();
    // The face is reset only when the cursor is really outside the client area: a cursor at client
    // (-1, 5), or at (ClientWidth(), 0), counts as outside.
    const TPoint cursor = ScreenToClient({QCursor::pos().x(), QCursor::pos().y()});
    const bool outside = cursor.X < 0 || cursor.Y < 0 || cursor.X >= ClientWidth() || cursor.Y >= ClientHeight();
    if (faceController_ && outside)
        FaceLookChanged(false);
    Fire(OnMouseExit, this);
}

void TDclCustomControl::DoEnter()
{
    // focused_ is set before the frame is drawn, so frame painters already see the new state.
    focused_ = true;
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

// Draws on the window canvas. For a 100 by 40 control with Ctl3D, the outer window-frame rectangle
// is (-1,-1,100,40) and the inner button-face one is (0,0,99,39). The sunken edge covers
// (0,0,100,40).
void TDclCustomControl::DrawWindowFrame(bool FlatLook)
{
    TCanvas* c = WindowCanvas();
    TRect r = Rect(0, 0, Width(), Height());
    if (!FlatLook) {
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
    // The flat look paints a button-face border, one pixel wide, or two when the effective Ctl3D
    // is on.
    c->Brush()->SetColor(clBtnFace);
    c->FrameRect(r);
    if (EffectiveCtl3D())
        c->FrameRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

void TDclCustomControl::DrawNormalFrame()
{
    // A themed frame is drawn by the theme service as class EDIT, part 1, in the GetThemeState
    // state.
    if (Themed()) {
        platform::themeService().drawBackground(QStringLiteral("EDIT"), 1, GetThemeState(), ToQRect(ClientRect()));
        return;
    }
    DrawWindowFrame(false);
}

void TDclCustomControl::DrawFlatFrame()
{
    // Same test as FlatFrameWanted: only an unfocused flat control without the mouse gets the flat
    // frame.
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
        // Reset on every erase, so DrawBackground can tell whether this erase drew the parent
        // background.
        parentBackgroundDrawn_ = false;
        if (transparent_) {
            if (UsesThemedParentBackground() && AllowThemedParentBackground()) {
                if (platform::themeService().drawBackground(QStringLiteral("PARENT"), 0, 0, ToQRect(ClientRect())))
                    parentBackgroundDrawn_ = true;
            }
            // A transparent control never lets the system erase it; answering 1 reports the erase
            // as done.
            m.Result = 1;
            return;
        }
        // With a provider, Paint copies the background, so the system erase is skipped here as
        // well.
        if (UsesBackgroundProvider()) {
            m.Result = 1;
            return;
        }
        break;
    case CM_MOUSEENTER:
        // Base handling comes first, so the hooks run after the framework has processed the
        // message.
        TCustomControl::WndProc(m);
        MouseEnter();
        return;
    case CM_MOUSELEAVE:
        TCustomControl::WndProc(m);
        MouseExit();
        return;
    case WM_SETFOCUS:
        TCustomControl::WndProc(m);
        // Posting delays OnAfterEnter until the focus change has been processed. A face controller
        // gets a repaint for its focused look.
        PostMessage(this, CM_DCLAFTERENTER);
        if (faceController_)
            Changed(nullptr);
        return;
    case WM_KILLFOCUS:
        TCustomControl::WndProc(m);
        // Same as above for losing focus: OnAfterExit waits for the posted message.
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
        // The effect output depends on the size. With a provider, the children need new
        // backgrounds too; otherwise a repaint is enough.
        backFX_->Invalidate();
        UsesBackgroundProvider() ? BackgroundChanged() : Invalidate();
        return;
    case WM_MOVE:
        TCustomControl::WndProc(m);
        // A moved control sees another part of the provider, so the effect and paint are
        // refreshed; the children are not told.
        if (UsesBackgroundProvider()) {
            backFX_->Invalidate();
            Repaint();
        }
        return;
    case CM_SYSCOLORCHANGE:
        // Not passed to the base; only an opaque control repaints.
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
        if (Visible() && HandleAllocated())
            RecreateWnd();
        return;
    case CM_DCLBACKUPDATE:
        if (UsesBackgroundProvider()) {
            TMessage changed{CM_DCLBACKCHANGED, 0, 0, 0};
            // Iterates over a copy of the child list; each child gets CM_DCLBACKCHANGED.
            for (TControl* child : std::vector<TControl*>(Controls()))
                child->SendMessage(changed);
        }
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

// ---------------------------------------------------------------- panels

TDclCustomPanel::TDclCustomPanel(TComponent* Owner) : TDclCustomControl(Owner)
{
    // A panel accepts child controls and is opaque by default.
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csOpaque | csDoubleClicks | csReplicatable);
    SetColor(clBtnFace);
}

TPoint TDclCustomPanel::ChildOffset(const TPoint& P)
{
    // With a width of 104 and a client width of 100, the offset grows by 2.
    TPoint p = GetBackgroundOffset(this, P);
    // A frame of the window's own moves the client area in by half the difference.
    p.X += (Width() - ClientWidth()) / 2;
    p.Y += (Height() - ClientHeight()) / 2;
    return p;
}

TBitmap* TDclCustomPanel::BackgroundProvider()
{
    TBitmap* back = TDclCustomControl::BackgroundProvider();
    // The provider is switched to 24-bit pixels before the effect reads it.
    if (back && BackFX()->IsActive())
        back->SetPixelFormat(pf24bit);
    return back;
}

bool TDclCustomPanel::DrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin)
{
    TBitmap* back = GetBackgroundProvider(this);
    if (Loading(this) || !back)
        return false;
    const TPoint origin = GetBackgroundOffset(this, Origin);
    // The source is R shifted by the offset: R (0,0,50,20) with offset (10,5) gives (10,5,60,25).
    const TRect source = Rect(R.Left + origin.X, R.Top + origin.Y, R.Right + origin.X, R.Bottom + origin.Y);
    TDclBitmapEffectObject* fx = BackFX();
    if (!fx->IsActive()) {
        Canvas->CopyRect(R, back->Image(), source);
        return true;
    }
    // The effect renders into a work bitmap 2 pixels larger than R. Only the R-sized top-left area
    // is copied back.
    TBitmap work(R.Width() + 2, R.Height() + 2);
    const TRect target = Rect(0, 0, R.Width(), R.Height());
    fx->Render(*back, source, target, work);
    Canvas->CopyRect(R, work.Image(), target);
    return true;
}

TDclCustomBevelPanel::TDclCustomBevelPanel(TComponent* Owner)
    : TDclCustomPanel(Owner), bevel_(std::make_unique<TDclBevel>())
{
    // CM_DCLBEVELCHANGED recreates the window only for a bevel marked this way.
    bevel_->SetWindowedOwner(true);
    bevel_->OnChange = [this](TDclObject* Sender) { Changed(Sender); };
}

TDclCustomBevelPanel::~TDclCustomBevelPanel()
{
    bevel_->OnChange = nullptr;
}

TDclBevel* TDclCustomBevelPanel::EffectiveBevel()
{
    TDclBevel* face = TDclCustomPanel::EffectiveBevel();
    // A face controller's bevel wins over the panel's own.
    return face ? face : bevel_.get();
}

TRect TDclCustomBevelPanel::GetInnerRect()
{
    const TRect inner = bevel_->GetClientRect(ClientRect());
    // The scroll-bar-sized corner at the bottom right of the bevel's client area. With a right of
    // 200, a bottom of 100 and metrics of 17, it is (183,83,200,100).
    return Rect(inner.Right - GetSystemMetrics(SM_CXHSCROLL), inner.Bottom - GetSystemMetrics(SM_CYVSCROLL), inner.Right,
                inner.Bottom);
}

QRect TDclCustomBevelPanel::AlignArea() const
{
    const QRect client = ChildHost()->contentsRect();
    const int w = bevel_->Width();
    // Shrinks by the bevel width on each side: width 3 turns 100 by 50 into 94 by 44.
    return client.adjusted(w, w, -w, -w);
}

void TDclCustomBevelPanel::Changed(TDclObject* Sender)
{
    if (Sender && Sender == bevel_.get()) {
        // A bevel change may alter the border style in CreateParams, so the window is rebuilt
        // rather than just repainted.
        RecreateWnd();
        return;
    }
    TDclCustomPanel::Changed(Sender);
}

bool TDclCustomBevelPanel::DrawDesignFrame()
{
    // The outline is drawn only when the bevel itself draws nothing visible.
    return bevel_->BorderWidth() == 0 && bevel_->Mode() != bmWindows;
}

void TDclCustomBevelPanel::CreateParams(TCreateParams& Params)
{
    TDclCustomPanel::CreateParams(Params);
    // Windows mode uses a system border: a sunken client edge with Ctl3D, a thin border without
    // it. A themed look removes both.
    if (bevel_->Mode() == bmWindows) {
        if (Ctl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
    if (Themed()) {
        Params.ExStyle &= ~WS_EX_CLIENTEDGE;
        Params.Style &= ~WS_BORDER;
    }
}

void TDclCustomBevelPanel::Paint()
{
    // Unlike the root, the background is drawn even while loading.
    DrawBackground();
    if ((ComponentState() & csDesigning) && DrawDesignFrame()) {
        DrawDesignRectangle(Canvas(), ClientRect());
        return;
    }
    TDclBevel* face = TDclCustomPanel::EffectiveBevel();
    // An idle flat panel without a face bevel leaves its frame to DrawFlatFrame.
    if (!Focused() && Flat() && !(ComponentState() & csDesigning) && !face)
        return;
    EffectiveBevel()->PaintBevel(Canvas(), ClientRect(), Transparent());
}

void TDclCustomBevelPanel::DrawNormalFrame()
{
    // A non-Windows bevel paints itself; Windows mode falls back to the root's system frame.
    if (EffectiveBevel()->Mode() != bmWindows) {
        EffectiveBevel()->PaintBevel(Canvas(), ClientRect(), Transparent());
        return;
    }
    TDclCustomPanel::DrawNormalFrame();
}

void TDclCustomBevelPanel::DrawFlatFrame()
{
    if (TDclBevel* face = TDclCustomPanel::EffectiveBevel()) {
        face->PaintBevel(Canvas(), ClientRect(), Transparent());
        return;
    }
    if (!FlatFrameWanted())
        return;
    if (bevel_->Mode() == bmWindows) {
        TDclCustomPanel::DrawFlatFrame();
        return;
    }
    // Covers the bevel strips with background to hide the bevel. With width 2 on a 100 by 40
    // client, the strips are (0,0,100,2), (0,0,2,40), (98,0,100,40) and (0,38,100,40).
    const int w = bevel_->Width();
    const int cw = ClientWidth(), ch = ClientHeight();
    const TRect strips[] = {Rect(0, 0, cw, w), Rect(0, 0, w, ch), Rect(cw - w, 0, cw, ch), Rect(0, ch - w, cw, ch)};
    for (const TRect& strip : strips) {
        if (!DrawArea(Canvas(), strip, {0, 0})) {
            Canvas()->Brush()->SetColor(EffectiveColor());
            Canvas()->FillRect(strip);
        }
    }
}

void TDclCustomBevelPanel::MouseEnter()
{
    // mouseOver_ is set before the base runs, so the base's own frame checks see the hovered
    // state.
    SetMouseOver(true);
    if (!Focused() && Flat() && !FocusedFlag())
        DrawNormalFrame();
    TDclCustomPanel::MouseEnter();
}

void TDclCustomBevelPanel::DoEnter()
{
    // The flag is read before TDclCustomControl::DoEnter sets it.
    const bool was = FocusedFlag();
    if ((!was && Flat()) || FaceController())
        DrawNormalFrame();
    TDclCustomControl::DoEnter();
}

void TDclCustomBevelPanel::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_DCLBEVELCHANGED:
        // Always true after construction, which sets the windowed owner.
        if (bevel_->WindowedOwner())
            RecreateWnd();
        return;
    case CM_CTL3DCHANGED:
        // Only an unthemed Windows-mode bevel takes its border style from Ctl3D.
        if (bevel_->Mode() == bmWindows && !Themed())
            RecreateWnd();
        TDclCustomPanel::WndProc(m);
        return;
    case WM_SIZE:
        TDclCustomPanel::WndProc(m);
        BackFX()->Invalidate();
        return;
    case WM_MOVE:
        TDclCustomPanel::WndProc(m);
        // Unlike the root, the panel also tells its children, whose backgrounds come from it.
        if (UsesBackgroundProvider())
            BackgroundChanged();
        return;
    default:
        TDclCustomPanel::WndProc(m);
    }
}

// ---------------------------------------------------------------- graphic root

TDclControl::TDclControl(TComponent* Owner) : TGraphicControl(Owner) {}

void TDclControl::EndUpdate(bool Repaint)
{
    // Same rules as the windowed root: the counter is clamped at zero, and only the outermost
    // EndUpdate(true) repaints.
    updateCount_ = std::max(0, updateCount_ - 1);
    if (updateCount_ == 0 && Repaint)
        Changed();
}

void TDclControl::SetCtlXP(bool Value)
{
    if (ctlXP_ == Value)
        return;
    ctlXP_ = Value;
    ThemeChanged();
}

void TDclControl::ThemeChanged()
{
    // SupportsThemes is false here, so only descendants that support themes repaint.
    if (SupportsThemes())
        Invalidate();
}

bool TDclControl::Themed()
{
    // Unlike the windowed root, this does not consult the theme service.
    return SupportsThemes() && DclApplication()->ThemesEnabled() && ctlXP_;
}

void TDclControl::BoundsChanged(unsigned Changes)
{
    Fire(OnBoundsChanged, this, Changes);
}

void TDclControl::MouseEnter()
{
    // A disabled control fires no mouse events.
    if (Enabled())
        Fire(OnMouseEnter, this);
}

void TDclControl::MouseExit()
{
    if (Enabled())
        Fire(OnMouseExit, this);
}

void TDclControl::Changed()
{
    // Repaints are held back while updating, loading or destroying.
    if (updateCount_ < 1 && !Loading(this))
        Invalidate();
}

void TDclControl::BackDrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin)
{
    TBitmap* back = BackgroundProvider();
    if (!back)
        return;
    // Copies an R-sized area from the provider at the offset; without a provider, nothing is
    // drawn.
    const TPoint o = ChildOffset(Origin);
    Canvas->CopyRect(R, back->Image(), Rect(o.X, o.Y, o.X + R.Width(), o.Y + R.Height()));
}

TPoint TDclControl::ChildOffset(const TPoint& P)
{
    return BackgroundProvider() ? GetBackgroundOffset(this, P) : P;
}

void TDclControl::SetBounds(int Left, int Top, int Width, int Height)
{
    const TRect old = BoundsRect();
    TGraphicControl::SetBounds(Left, Top, Width, Height);
    const TRect now = BoundsRect();
    // Moving (0,0,30,30) to (5,0,30,30) gives bcPosition, 2; also resizing gives 3. Nothing fires
    // when bounds are unchanged or while loading.
    unsigned changes = 0;
    if (old.Left != now.Left || old.Top != now.Top)
        changes |= bcPosition;
    if (old.Width() != now.Width() || old.Height() != now.Height())
        changes |= bcSize;
    if (changes && !(ComponentState() & csLoading))
        BoundsChanged(changes);
}

void TDclControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_MOUSEENTER:
        TGraphicControl::WndProc(m);
        // Hooks and events are skipped at design time.
        if (!(ComponentState() & csDesigning))
            MouseEnter();
        return;
    case CM_MOUSELEAVE:
        TGraphicControl::WndProc(m);
        if (!(ComponentState() & csDesigning))
            MouseExit();
        return;
    case CM_DCLTHEMECHANGED:
        ThemeChanged();
        return;
    default:
        TGraphicControl::WndProc(m);
    }
}

TDclBaseControl::TDclBaseControl(TComponent* Owner)
    : TDclControl(Owner), images_(this, [this] { ImageListChanged(); }),
      backFX_(std::make_unique<TDclBitmapEffectObject>())
{
    // Every effect change repaints through Changed.
    backFX_->OnChange = [this](TDclObject*) { Changed(); };
}

void TDclBaseControl::BackgroundChanged()
{
    // A hidden control ignores the change and keeps its effect cache as it is.
    if (!Visible())
        return;
    if (!Loading(this) && GetImageFlag())
        Changed();
    backFX_->Invalidate();
}

void TDclBaseControl::Loaded()
{
    TDclControl::Loaded();
    if (ImageList())
        ImageListChanged();
}

void TDclBaseControl::Notification(TComponent* Component, TOperation Operation)
{
    TDclControl::Notification(Component, Operation);
    if (Operation != opRemove)
        return;
    images_.Removed(Component);
    if (!(ComponentState() & csDestroying) && Component == backFX_->AlphaBlend().ImageList())
        backFX_->AlphaBlend().SetImageList(nullptr);
}

TDclBaseGraphicControl::TDclBaseGraphicControl(TComponent* Owner) : TDclBaseControl(Owner)
{
    // Starts see-through so the parent paints beneath it, with a default size of 30 by 30.
    SetControlStyle((ControlStyle() & ~csOpaque) | csReplicatable);
    SetBounds(Left(), Top(), 30, 30);
}

void TDclBaseGraphicControl::MakeOpaque()
{
    // One-way: no method restores the see-through state.
    seeThrough_ = false;
    SetControlStyle(ControlStyle() | csOpaque);
}

void TDclBaseGraphicControl::Changed()
{
    if (IsUpdating() || Loading(this))
        return;
    // A see-through face waits for its parent to paint under it; an opaque one paints at once.
    seeThrough_ ? Invalidate() : Repaint();
}

void TDclBaseGraphicControl::WndProc(TMessage& m)
{
    if (m.Msg == CM_DCLTRANSPARENTCHANGED) {
        // Only repaints; the message is not passed on.
        if (Visible())
            seeThrough_ ? Invalidate() : Repaint();
        return;
    }
    TDclBaseControl::WndProc(m);
}

void TDclBaseGraphicControl::Paint()
{
    // At run time this base paints nothing of its own.
    if (ComponentState() & csDesigning)
        DrawDesignRectangle(Canvas(), ClientRect());
}

TDclGraphicControl::TDclGraphicControl(TComponent* Owner)
    : TDclBaseGraphicControl(Owner), bevel_(std::make_unique<TDclBevel>())
{
    bevel_->OnChange = [this](TDclObject*) { Changed(); };
}

TDclGraphicControl::~TDclGraphicControl()
{
    bevel_->OnChange = nullptr;
}

void TDclGraphicControl::SetBevel(const TDclBevel* Value)
{
    // Copies the values, then sends CM_DCLBEVELCHANGED through the control's own message handling.
    bevel_->Assign(Value);
    Perform(CM_DCLBEVELCHANGED);
}

void TDclGraphicControl::Paint()
{
    if (ComponentState() & csLoading)
        return;
    // Without bevel width, only the design outline is drawn. Otherwise the bevel paints
    // see-through when the control is see-through.
    if (AllowBackground() && bevel_->Width() == 0) {
        TDclBaseGraphicControl::Paint();
        return;
    }
    bevel_->PaintBevel(Canvas(), ClientRect(), SeeThrough());
}
