/*
 * The file implements a layered control hierarchy. TDclControl adds a nested update counter, mouse
 * enter and exit events outside design time, bounds-change reports and theme checks.
 * TDclBaseControl links an image list and a background effect, and changes to either reach
 * Changed. TDclBaseGraphicControl starts see-through and chooses between Invalidate and Repaint in
 * Changed. TDclGraphicControl paints a bevel. Changed is where repaints are decided: it does
 * nothing while an update bracket is open or while loading, so work done between BeginUpdate and
 * EndUpdate(true) leads to one repaint.
 */
#include "dcl/dclgraphiccontrol.h"

#include "dcl/dclapplication.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclcontrol_p.h"
#include "toolkit/dispatch.h"

using namespace dclcontrol_p;

TDclControl::TDclControl(TComponent* Owner) : TGraphicControl(Owner) {}

void TDclControl::EndUpdate(bool Repaint)
{
    // The counter never drops below 0. After two BeginUpdate calls, the first EndUpdate(true) only
    // lowers it to 1; the second reaches 0 and calls Changed.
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
    // SupportsThemes is false at this level, so only descendants that support themes repaint here.
    if (SupportsThemes())
        Invalidate();
}

bool TDclControl::Themed()
{
    return SupportsThemes() && DclApplication()->ThemesEnabled() && ctlXP_;
}

void TDclControl::BoundsChanged(unsigned Changes)
{
    Fire(OnBoundsChanged, this, Changes);
}

void TDclControl::MouseEnter()
{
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
    if (updateCount_ < 1 && !Loading(this))
        Invalidate();
}

void TDclControl::BackDrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin)
{
    TBitmap* back = BackgroundProvider();
    if (!back)
        return;
    const TPoint o = ChildOffset(Origin);
    // Example: a 10×5 area at offset (3,4) copies the source rectangle from (3,4) to (13,9) out of
    // the provider's bitmap.
    Canvas->CopyRect(R, back->Image(), Rect(o.X, o.Y, o.X + R.Width(), o.Y + R.Height()));
}

TPoint TDclControl::ChildOffset(const TPoint& P)
{
    // Without a provider, the point is returned unchanged.
    return BackgroundProvider() ? GetBackgroundOffset(this, P) : P;
}

void TDclControl::SetBounds(int Left, int Top, int Width, int Height)
{
    const TRect old = BoundsRect();
    TGraphicControl::SetBounds(Left, Top, Width, Height);
    const TRect now = BoundsRect();
    unsigned changes = 0;
    if (old.Left != now.Left || old.Top != now.Top)
        changes |= bcPosition;
    if (old.Width() != now.Width() || old.Height() != now.Height())
        changes |= bcSize;
    // Both flags can be set at once (bcSize | bcPosition = 3). No event is raised during loading.
    if (changes && !(ComponentState() & csLoading))
        BoundsChanged(changes);
}

void TDclControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_MOUSEENTER:
        // The base class handles the message first; the events are suppressed at design time.
        TGraphicControl::WndProc(m);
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
    // Any change to the effect goes through Changed, so it respects the update counter.
    backFX_->OnChange = [this](TDclObject*) { Changed(); };
}

void TDclBaseControl::BackgroundChanged()
{
    // A hidden control does nothing, and does not even invalidate the effect.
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
    // The image link lets go of a removed list. The effect's alpha-blend list is cleared too,
    // unless this control is itself being destroyed.
    images_.Removed(Component);
    if (!(ComponentState() & csDestroying) && Component == backFX_->AlphaBlend().ImageList())
        backFX_->AlphaBlend().SetImageList(nullptr);
}

TDclBaseGraphicControl::TDclBaseGraphicControl(TComponent* Owner) : TDclBaseControl(Owner)
{
    // The control starts without csOpaque, so its parent paints under it, and its default size is
    // 30×30.
    SetControlStyle((ControlStyle() & ~csOpaque) | csReplicatable);
    SetBounds(Left(), Top(), 30, 30);
}

void TDclBaseGraphicControl::MakeOpaque()
{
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
        // A visible control repaints by the same rule Changed uses; the message is not passed on
        // to the base class.
        if (Visible())
            seeThrough_ ? Invalidate() : Repaint();
        return;
    }
    TDclBaseControl::WndProc(m);
}

void TDclBaseGraphicControl::Paint()
{
    // At design time a rectangle marks the otherwise empty face.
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
    // The bevel is destroyed after this body runs; clearing its handler means it can no longer
    // call Changed on this control.
    bevel_->OnChange = nullptr;
}

void TDclGraphicControl::SetBevel(const TDclBevel* Value)
{
    bevel_->Assign(Value);
    // The settings are copied into the control's own bevel, then the change is announced by
    // message.
    Perform(CM_DCLBEVELCHANGED);
}

void TDclGraphicControl::Paint()
{
    if (ComponentState() & csLoading)
        return;
    // With no bevel width and background allowed, only the base paint (the design rectangle) runs;
    // otherwise the bevel paints and is told whether the control is see-through.
    if (AllowBackground() && bevel_->Width() == 0) {
        TDclBaseGraphicControl::Paint();
        return;
    }
    bevel_->PaintBevel(Canvas(), ClientRect(), SeeThrough());
}
