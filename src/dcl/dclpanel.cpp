/*
 * Draws the panels' backgrounds and frames. TDclCustomPanel lends its children its background,
 * shifted by its own offset and by half its window frame, and passes it through the background
 * effect while that is active. TDclCustomBevelPanel owns a bevel whose changes recreate the
 * window, and lays out its children inside the bevel's width. For painting it prefers a bevel
 * supplied by the base and falls back to its own. A Windows-mode bevel becomes a native client
 * edge or a border, and a themed control drops both.
 */
#include "dcl/dclpanel.h"

#include "dcl/dclcontainer.h"
#include "dcl/dclcontrol_p.h"
#include "toolkit/sysmetrics.h"

using namespace dclcontrol_p;

TDclCustomPanel::TDclCustomPanel(TComponent* Owner) : TDclCustomControl(Owner)
{
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csOpaque | csDoubleClicks | csReplicatable);
    SetColor(clBtnFace);
}

TPoint TDclCustomPanel::ChildOffset(const TPoint& P)
{
    // Example: a 104-wide window with a 100-wide client area adds 2 to X.
    TPoint p = GetBackgroundOffset(this, P);
    // A frame of the window's own moves the client area in by half the difference.
    p.X += (Width() - ClientWidth()) / 2;
    p.Y += (Height() - ClientHeight()) / 2;
    return p;
}

TBitmap* TDclCustomPanel::BackgroundProvider()
{
    TBitmap* back = TDclCustomControl::BackgroundProvider();
    // The bitmap is switched to 24 bits only while the effect is active; otherwise its format is
    // left as the provider made it.
    if (back && BackFX()->IsActive())
        back->SetPixelFormat(pf24bit);
    return back;
}

bool TDclCustomPanel::DrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin)
{
    TBitmap* back = GetBackgroundProvider(this);
    // False tells the caller that nothing was drawn; DrawFlatFrame then fills with the plain
    // colour.
    if (Loading(this) || !back)
        return false;
    const TPoint origin = GetBackgroundOffset(this, Origin);
    // R is in this control's coordinates, and source is the same area moved into the provider
    // bitmap by the offset.
    const TRect source = Rect(R.Left + origin.X, R.Top + origin.Y, R.Right + origin.X, R.Bottom + origin.Y);
    TDclBitmapEffectObject* fx = BackFX();
    if (!fx->IsActive()) {
        Canvas->CopyRect(R, back->Image(), source);
        return true;
    }
    // The work bitmap is two pixels wider and taller than the area, and only the target rectangle
    // at its origin is copied out.
    TBitmap work(R.Width() + 2, R.Height() + 2);
    const TRect target = Rect(0, 0, R.Width(), R.Height());
    fx->Render(*back, source, target, work);
    Canvas->CopyRect(R, work.Image(), target);
    return true;
}

TDclCustomBevelPanel::TDclCustomBevelPanel(TComponent* Owner)
    : TDclCustomPanel(Owner), bevel_(std::make_unique<TDclBevel>())
{
    bevel_->SetWindowedOwner(true);
    // Bevel changes go through Changed, which recreates the window for them.
    bevel_->OnChange = [this](TDclObject* Sender) { Changed(Sender); };
}

TDclCustomBevelPanel::~TDclCustomBevelPanel()
{
    // Cleared so that nothing the bevel does while it is destroyed calls back into the panel.
    bevel_->OnChange = nullptr;
}

TDclBevel* TDclCustomBevelPanel::EffectiveBevel()
{
    TDclBevel* face = TDclCustomPanel::EffectiveBevel();
    // A bevel from the base wins; the panel's own bevel is used otherwise.
    return face ? face : bevel_.get();
}

TRect TDclCustomBevelPanel::GetInnerRect()
{
    const TRect inner = bevel_->GetClientRect(ClientRect());
    // A square of scroll-bar size in the bottom-right corner of the bevel's client rectangle. With
    // 17-pixel metrics and an inner right and bottom of 100 and 80, the result is (83, 63, 100,
    // 80).
    return Rect(inner.Right - GetSystemMetrics(SM_CXHSCROLL), inner.Bottom - GetSystemMetrics(SM_CYVSCROLL), inner.Right,
                inner.Bottom);
}

QRect TDclCustomBevelPanel::AlignArea() const
{
    const QRect client = ChildHost()->contentsRect();
    const int w = bevel_->Width();
    // A bevel width of 2 shrinks a 100x50 contents rectangle to 96x46.
    return client.adjusted(w, w, -w, -w);
}

void TDclCustomBevelPanel::Changed(TDclObject* Sender)
{
    if (Sender && Sender == bevel_.get()) {
        // The bevel decides the window style in CreateParams, so the window is rebuilt rather than
        // only repainted.
        RecreateWnd();
        return;
    }
    TDclCustomPanel::Changed(Sender);
}

bool TDclCustomBevelPanel::DrawDesignFrame()
{
    // The design outline is drawn only for a bevel with no border width that Windows does not
    // draw.
    return bevel_->BorderWidth() == 0 && bevel_->Mode() != bmWindows;
}

void TDclCustomBevelPanel::CreateParams(TCreateParams& Params)
{
    TDclCustomPanel::CreateParams(Params);
    // A Windows-mode bevel is the client edge with Ctl3D and a plain border without it; a themed
    // control then drops both.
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
    DrawBackground();
    if ((ComponentState() & csDesigning) && DrawDesignFrame()) {
        DrawDesignRectangle(Canvas(), ClientRect());
        return;
    }
    TDclBevel* face = TDclCustomPanel::EffectiveBevel();
    // At run time a flat panel that is not focused and has no face bevel shows no bevel.
    if (!Focused() && Flat() && !(ComponentState() & csDesigning) && !face)
        return;
    EffectiveBevel()->PaintBevel(Canvas(), ClientRect(), Transparent());
}

void TDclCustomBevelPanel::DrawNormalFrame()
{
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
    // With a Windows bevel the base draws the frame. Otherwise the four bevel-wide strips along
    // the edges are repainted from the background, or filled with the control's colour where there
    // is none.
    if (bevel_->Mode() == bmWindows) {
        TDclCustomPanel::DrawFlatFrame();
        return;
    }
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
    SetMouseOver(true);
    if (!Focused() && Flat() && !FocusedFlag())
        DrawNormalFrame();
    TDclCustomPanel::MouseEnter();
}

void TDclCustomBevelPanel::DoEnter()
{
    const bool was = FocusedFlag();
    // The frame is drawn when the focus reaches a flat panel not yet flagged as focused, and
    // always under a face controller.
    if ((!was && Flat()) || FaceController())
        DrawNormalFrame();
    TDclCustomControl::DoEnter();
}

void TDclCustomBevelPanel::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_DCLBEVELCHANGED:
        // This message is not passed on; it rebuilds the window only for a bevel marked as
        // windowed-owned, as the constructor marks this one.
        if (bevel_->WindowedOwner())
            RecreateWnd();
        return;
    case CM_CTL3DCHANGED:
        // Ctl3D matters only to an unthemed Windows-mode bevel, where it chooses between client
        // edge and border.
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
        // A move shifts the part of the background behind the panel, so users of that background
        // are told.
        if (UsesBackgroundProvider())
            BackgroundChanged();
        return;
    default:
        TDclCustomPanel::WndProc(m);
    }
}
