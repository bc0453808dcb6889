/*
 * Draws hints as shaped, shadowed windows, with every setting read from CurrentHintManager and
 * every window painting through the manager's shared cache bitmap. CalcHintRect sizes the window
 * from the text plus margins, bevel, shadow, tail strip and ellipse room. ActivateHint places it
 * at the shape's anchor point, flips it to stay on the cursor's monitor, records the corner and
 * fills the cache with the screen under it, or leaves it transparent where a compositor blends
 * windows. Paint puts the shadow into the cache, builds a body bitmap of background, text and
 * border, and composes it through a grey shape mask before copying the cache to the window. Masks
 * are drawn as nested rings stepping in grey towards a base level.
 */
#include "components/hintwindows.h"

#include "components/hintmanager.h"
#include "components/paintroutines.h"
#include "components/sthtml.h"
#include "platform/screen.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {

// The grey of soft-edge ring i of `rings`, stepping from white towards the base level A.
int RingGrey(int A, int rings, int i)
{
    // With A 0 and 4 rings the rings get 204, 153, 102, 51 and 0: the outer ring is lightest and
    // the last ring, i equal to rings, is exactly A. With 0 rings the only ring is A.
    return int((A + Round((rings - i) * (255.0 - A) / (rings + 1))) % 256);
}

} // namespace

TstCustomHintWindow::TstCustomHintWindow(TComponent* owner) : THintWindow(owner) {}

TstHintManager* TstCustomHintWindow::Manager() const
{
    // May be null; CalcHintRect, ActivateHint and Paint check it and fall back to the plain hint
    // window, and the painting helpers run only after that check.
    return CurrentHintManager;
}

TBitmap& TstCustomHintWindow::Cache()
{
    // One bitmap serves every hint window: it holds the screen copy, then the shadow, then the
    // finished hint.
    return *Manager()->stStyle()->CacheBitmap();
}

int TstCustomHintWindow::WindowWidth() const
{
    return Widget() ? Widget()->width() : 0;
}

int TstCustomHintWindow::WindowHeight() const
{
    return Widget() ? Widget()->height() : 0;
}

TRect TstCustomHintWindow::CalcHintRect(int maxWidth, const QString& hint, void* data)
{
    TstHintManager* m = Manager();
    if (!m)
        return THintWindow::CalcHintRect(maxWidth, hint, data);
    // The width comes from the manager's MaxWidth; the maxWidth argument reaches only the plain
    // fallback.
    TRect r = Rect(0, 0, m->MaxWidth(), 0);
    TBitmap& cache = Cache();
    if (cache.Empty())
        cache.SetSize(1, 1);
    TCanvas* c = cache.Canvas();
    c->Font()->Assign(*m->Font());
    if (m->HTMLMode()) {
        TstHtml html;
        html.Init(&cache, hint, r);
        html.Render(r);
    } else {
        // DT_CALCRECT only measures: r keeps its left and top and takes the text's width and
        // height.
        c->DrawText(hint, r, DT_CALCRECT | DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    const int s = m->ShadowSpace();
    // Example: text 100 by 30 with shadow 8, margins 4 and bevel 1 becomes 118 by 48, the shadow
    // counted once, margins and bevel on both sides.
    r.Right += s + 2 * (m->MarginH() + m->BevelWidth());
    r.Bottom += s + 2 * (m->MarginV() + m->BevelWidth());
    // Reset on every call: DrawHintText reads them to centre the text, and only the ellipse shapes
    // set them.
    ShapeExtraWidth = ShapeExtraHeight = 0;
    if (ReservesTail())
        r.Bottom += m->ExOffset();
    const int w = r.Width(), h = r.Height();
    // A window without width or height has no room to give an ellipse.
    if (HasEllipseRoom() && w > 0 && h > 0) {
        // Example: 120 by 50 gives d = 130 - 120 = 10, extra width round(120 * 10 / 50) = 24 and
        // extra height round(50 * 10 / 120) = 4, so a 144 by 54 window; the tail strip was added
        // first, so h includes it.
        const double d = std::sqrt(double(w) * w + double(h) * h) - w;
        ShapeExtraWidth = int(Round(w * d / h));
        ShapeExtraHeight = int(Round(h * d / w));
        r.Right += ShapeExtraWidth;
        r.Bottom += ShapeExtraHeight;
    }
    return r;
}

void TstCustomHintWindow::ActivateHint(const TRect& rect, const QString& hint)
{
    // Processing messages below may ask for a hint again; that one waits for the next turn.
    if (activating_)
        return;
    activating_ = true;
    // The guard clears the flag on every return below, the early ones included.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{activating_};

    TstHintManager* m = Manager();
    if (!m) {
        THintWindow::ActivateHint(rect, hint);
        return;
    }
    if (Application)
        Application->ProcessMessages();
    if (m->Style() == hsNone)
        return;
    if (Application)
        Application->SetHintHidePause(m->PauseHide());
    // Read before the handle is released; it decides below whether the new screen copy may still
    // show this hint.
    const bool wasShowing = Showing();
    ReleaseHandle();
    if (Application)
        Application->ProcessMessages();
    SetCaption(hint);

    const int w = rect.Width(), h = rect.Height();
    SetWindowBounds(Rect(Left(), Top(), Left() + w, Top() + h));
    // The anchor depends on the shape: 16 pixels below the cursor for simply, the cursor itself
    // for the tailed shapes.
    const TPoint p = GetHintPoint();
    TRect r = Rect(p.X, p.Y, p.X + w, p.Y + h);
    // Flip at the edges of the monitor under the cursor, which need not start at 0, 0.
    platform::ScreenService& screens = platform::screenService();
    const QRect monitor = platform::monitorAt(screens, screens.cursorPos());
    bool below = true, right = true;
    // Example: on a monitor 1080 high, with the cursor at y 1000 and h 100, the simply anchor 1016
    // would end at 1116, so the hint moves above to start at 916; if that fails the top check it
    // goes back below.
    if (monitor.top() + monitor.height() < r.Bottom) {
        r.Top = p.Y - h;
        below = false;
    }
    if (monitor.top() > r.Top) {
        r.Top = p.Y;
        below = true;
    }
    if (monitor.left() + monitor.width() < r.Right) {
        r.Left = p.X - w;
        right = false;
    }
    if (monitor.left() > r.Left) {
        r.Left = p.X;
        right = true;
    }
    // Shaped windows read the corner to place the tail strip and tip, so it is set before the
    // window is painted.
    HintCorner = below ? (right ? 0 : 2) : (right ? 1 : 3);
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;

    // Where a compositor blends windows the hint starts transparent and needs no screen copy.
    TBitmap& cache = Cache();
    const bool translucent = screens.compositorPresent();
    SetTranslucent(translucent);
    // 32-bit premultiplied where the window is translucent, 24-bit over a screen copy otherwise.
    cache.SetPixelFormat(translucent ? pf32bitPremultiplied : pf24bit);
    cache.SetSize(0, 0);
    cache.SetSize(w, h);
    if (!translucent && w > 0 && h > 0) {
        QImage copy = screens.copyScreen(QRect(r.Left, r.Top, w, h));
        // The hint just hidden may still be on the screen: where it stood, what was under it.
        if (wasShowing && !under_.isNull()) {
            QPainter p(&copy);
            // The old picture goes at the old rectangle's offset from the new one, covering the
            // pixels of the hint just hidden.
            p.drawImage(QPoint(underRect_.Left - r.Left, underRect_.Top - r.Top), under_);
        }
        under_ = copy;
        underRect_ = r;
        cache.SetImage(copy);
    } else {
        // With no copy there is nothing to mend on the next call.
        under_ = QImage();
    }

    SetWindowBounds(r);
    ShowNoActivate();
    Refresh();
}

void TstCustomHintWindow::Paint()
{
    TstHintManager* m = Manager();
    if (!m) {
        THintWindow::Paint();
        return;
    }
    // The shadow goes into the cache first, so the body composed next lies on top of it.
    if (m->stStyle()->Shadow()->Enabled())
        PaintShadow();
    std::unique_ptr<TBitmap> mask = CreateShapeMask();
    std::unique_ptr<TBitmap> body = CreateHintBody();
    TBitmap& cache = Cache();
    if (mask && body)
        ComposeThroughMask(cache, *body, *mask, Rect(0, 0, WindowWidth(), WindowHeight()));
    Canvas()->CopyRect(Rect(0, 0, cache.Width(), cache.Height()), cache.Image(), Rect(0, 0, cache.Width(), cache.Height()));
}

TRect TstCustomHintWindow::GetBodyRect()
{
    const int s = Manager()->ShadowSpace();
    // The shadow takes ShadowSpace pixels on the right and bottom.
    return Rect(0, 0, WindowWidth() - s, WindowHeight() - s);
}

TRect TstCustomHintWindow::BodyPaintArea()
{
    return GetBodyRect();
}

std::unique_ptr<TBitmap> TstCustomHintWindow::CreateHintBody()
{
    // Background, text, then border: the border lies over any text that reaches it.
    std::unique_ptr<TBitmap> body = CreateBitmap24Like(Cache());
    PaintHintBody(*body, BodyPaintArea());
    DrawHintText(*body);
    PaintBorder(*body);
    return body;
}

void TstCustomHintWindow::PaintHintBody(TBitmap& body, const TRect& b)
{
    TstHintManager* m = Manager();
    TstPassivePaintStyle* st = m->stStyle();
    TCanvas* c = body.Canvas();
    // The body starts as a copy of the cache, so see-through backgrounds blend over the screen
    // copy and shadow.
    c->CopyRect(b, Cache().Image(), b);
    const TColor active = ColorToRGB(st->Painting()->ColorActive());
    auto fillSolid = [&] {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(active);
        c->Pen()->SetStyle(psClear);
        c->Rectangle(b.Left, b.Top, b.Right + 1, b.Bottom + 1);
        c->Pen()->SetStyle(psSolid);
    };
    switch (st->Background()->Mode()) {
    case bgsNone:
        fillSolid();
        break;
    case bgsImage: {
        const QImage& image = st->Background()->Image();
        if (image.width() > 0 && image.height() > 0)
            TileGraphic(*c, b, image);
        break;
    }
    case bgsGradient: {
        TPassiveGradient* g = st->Background()->Gradient();
        // Example: percent mode with Width 50 on a window 60 high gives extent 30; fixed mode
        // takes Width as pixels, capped at the window's size.
        const int size = g->Layout() == gtLeftRight ? WindowWidth() : WindowHeight();
        int extent = size;
        if (g->Mode() == gmFixed)
            extent = std::min(g->Width(), size);
        else if (g->Width() != 100)
            extent = std::min(g->Width(), 100) * size / 100;
        // Invert swaps the start and end colours.
        const TColor a = g->Invert() ? g->Color2() : g->Color1();
        const TColor z = g->Invert() ? g->Color1() : g->Color2();
        PaintGradient(body, b, a, z, g->Layout(), g->Percent1(), g->Percent2(), extent);
        break;
    }
    case bgsTransparent:
        // A see-through background with transparency 0 paints solid; otherwise the active colour
        // is laid over the copied pixels at the painting's transparency.
        if (st->Painting()->Transparency() == 0)
            fillSolid();
        else
            DrawRoundShadow(body, b, st->Painting()->Transparency(), active, 0, 0);
        break;
    }
    c->Release();
}

void TstCustomHintWindow::DrawHintText(TBitmap& body)
{
    TstHintManager* m = Manager();
    TCanvas* c = body.Canvas();
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetStyle(psSolid);
    c->Font()->Assign(*m->Font());
    TRect t = GetBodyRect();
    // The text rectangle is inset on each side by margin, bevel and half the ellipse room: margin
    // 6, bevel 1 and extra width 24 give dx 19.
    const int dx = m->MarginH() + m->BevelWidth() + ShapeExtraWidth / 2;
    const int dy = m->MarginV() + m->BevelWidth() + ShapeExtraHeight / 2;
    t = Rect(t.Left + dx, t.Top + dy, t.Right - dx, t.Bottom - dy);
    if (m->HTMLMode()) {
        TstHtml html;
        html.Init(&body, Caption(), t);
        TRect used;
        html.Render(used);
    } else {
        c->DrawText(Caption(), t, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    c->Release();
}

void TstCustomHintWindow::PaintBorder(TBitmap& body)
{
    TstHintManager* m = Manager();
    if (m->BevelWidth() <= 0)
        return;
    TstPassivePainting* p = m->stStyle()->Painting();
    TRect r = GetBodyRect();
    // Right and bottom come in by one so the frame's right and bottom lines fall inside the body.
    --r.Right;
    --r.Bottom;
    body.Canvas()->Pen()->SetStyle(psSolid);
    body.Canvas()->Frame3D(r, ColorToRGB(p->ColorBorderTop()), ColorToRGB(p->ColorBorderBottom()), m->BevelWidth());
    body.Canvas()->Release();
}

// ---------------------------------------------------------------- simply

TPoint TstSimplyHintWindow::GetHintPoint()
{
    const QPoint c = platform::screenService().cursorPos();
    return {c.x(), c.y() + 16};
}

void TstSimplyHintWindow::PaintShadow()
{
    TstHintManager* m = Manager();
    TstPassiveShadow* s = m->stStyle()->Shadow();
    const int offset = m->ShadowSpace();
    // The shadow runs from ShadowSpace in at the top left to the window edge, so it shows right
    // and below the body.
    DrawRoundShadow(Cache(), Rect(offset, offset, WindowWidth(), WindowHeight()), m->ShadowTransparency(), s->Color(), s->Blur(), 0);
}

std::unique_ptr<TBitmap> TstSimplyHintWindow::CreateShapeMask()
{
    auto mask = std::make_unique<TBitmap>(Cache().Width(), Cache().Height());
    // The mask is the body rectangle with Blur soft-edge rings at transparency 0.
    DrawRoundShadow(*mask, GetBodyRect(), 0, clBlack, Manager()->Blur(), 0);
    return mask;
}

// ---------------------------------------------------------------- shapes with a tail

TPoint TstShapedHintWindow::GetHintPoint()
{
    const QPoint c = platform::screenService().cursorPos();
    return {c.x(), c.y()};
}

TRect TstShapedHintWindow::GetBodyRect()
{
    TstHintManager* m = Manager();
    const int s = m->ShadowSpace();
    // Corners 0 and 2 sit below the cursor, so the tail strip is on top and the body starts
    // ExOffset down; corners 1 and 3 put the strip at the bottom, above the shadow.
    if (HintCorner == 0 || HintCorner == 2)
        return Rect(0, m->ExOffset(), WindowWidth() - s, WindowHeight() - s);
    return Rect(0, 0, WindowWidth() - s, WindowHeight() - s - m->ExOffset());
}

TRect TstShapedHintWindow::BodyPaintArea()
{
    // The whole window is painted, tail strip included; the mask cuts out the shape.
    return Rect(0, 0, WindowWidth(), WindowHeight());
}

TPoint TstShapedHintWindow::GetTailTip()
{
    const int w = WindowWidth(), h = WindowHeight();
    switch (HintCorner) {
    // The tip is 3 pixels in from the window corner nearest the cursor: top left when the hint
    // sits below right.
    case 0: return {3, 3};
    case 1: return {3, h - 3};
    case 2: return {w - 3, 3};
    default: return {w - 3, h - 3};
    }
}

void TstShapedHintWindow::BuildMask(TBitmap& mask, const TRect& body, int A, int rings, TPoint tip)
{
    TCanvas* c = mask.Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Pen()->SetStyle(psClear);
    const bool tailAbove = HintCorner == 0 || HintCorner == 2;
    const int height = WindowHeight();
    const int cx = (body.Left + body.Right) / 2;
    const int midY = (body.Top + body.Bottom) / 2;
    const double bodyHeight = body.Height();
    double k = 0;
    // Each ring is smaller by i on each side and drawn over the ones before, so the grey steps
    // from the edge in to A.
    for (int i = 0; i <= rings; ++i) {
        const int g = RingGrey(A, rings, i);
        c->Brush()->SetColor(RGB(g, g, g));
        DrawBodyShape(*c, Rect(body.Left + i, body.Top + i, body.Right - i + 1, body.Bottom - i + 1));
        // Ring 0's tail base, on the body's middle line, is a quarter of the body's width; later
        // rings narrow it by 2 * i * k. Example: width 160, body top 26 and body height 60 give k
        // = 56 / 27, about 2.07, and half-widths 20, 16, 12.
        const int v = std::max(0, int(body.Width() / 8 - Round(2 * i * k)));
        if (tailAbove) {
            c->Polygon({tip, {cx - v, midY}, {cx + v, midY}, tip});
            // k is set only after the first ring, so ring 0 keeps the full base.
            k = (bodyHeight / 2 + body.Top) / (body.Top + 1);
        } else {
            c->Polygon({tip, {cx - v, midY}, {cx + v, midY}});
            k = (height - (body.Bottom - bodyHeight / 2)) / (height - body.Bottom + 1);
        }
    }
    c->Release();
}

std::unique_ptr<TBitmap> TstShapedHintWindow::CreateShapeMask()
{
    TstHintManager* m = Manager();
    auto mask = std::make_unique<TBitmap>(Cache().Width(), Cache().Height());
    // The base grey rises with the body's see-through: 10% gives 255 * 10 / 100 = 25, an opaque
    // body 0.
    BuildMask(*mask, GetBodyRect(), 255 * m->BodyTransparency() / 100, m->Blur(), GetTailTip());
    return mask;
}

void TstShapedHintWindow::PaintShadow()
{
    TstHintManager* m = Manager();
    TstPassiveShadow* s = m->stStyle()->Shadow();
    TBitmap mask(Cache().Width(), Cache().Height());
    const int o = s->Offset();
    TRect body = GetBodyRect();
    // The shadow is the same shape with body and tip moved down and right by the shadow offset,
    // greyed by ShadowTransparency and softened by the shadow's blur.
    body = Rect(body.Left + o, body.Top + o, body.Right + o, body.Bottom + o);
    TPoint tip = GetTailTip();
    tip = {tip.X + o, tip.Y + o};
    BuildMask(mask, body, 255 * m->ShadowTransparency() / 100, s->Blur(), tip);
    BlendColorThroughMask(Cache(), mask, s->Color());
}

void TstShapedHintWindow::PaintBorder(TBitmap& body)
{
    TstHintManager* m = Manager();
    if (m->BevelWidth() <= 0)
        return;
    std::unique_ptr<TBitmap> mask = CreateShapeMask();
    // Soft rings are made solid so the outline follows the full shape; BevelWidth is not passed on
    // and only decides whether there is a border.
    MaskNonWhiteToBlack(*mask);
    TstPassivePainting* p = m->stStyle()->Painting();
    DrawMaskOutline(body, *mask, ColorToRGB(p->ColorBorderTop()), ColorToRGB(p->ColorBorderBottom()));
}

void TstComicsHintWindow::DrawBodyShape(TCanvas& canvas, const TRect& r)
{
    const int radius = Manager()->Radius();
    canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, radius, radius);
}

void TstEllipseHintWindow::DrawBodyShape(TCanvas& canvas, const TRect& r)
{
    canvas.Ellipse(r);
}

// ---------------------------------------------------------------- balloon

TstBalloonHintWindow::TstBalloonHintWindow(TComponent* owner) : TstEllipseHintWindow(owner) {}

void TstBalloonHintWindow::BuildMask(TBitmap& mask, const TRect& body, int A, int rings, TPoint tip)
{
    TCanvas* c = mask.Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Pen()->SetStyle(psClear);
    auto drawRings = [&](const TRect& r) {
        for (int i = 0; i <= rings; ++i) {
            const int g = RingGrey(A, rings, i);
            c->Brush()->SetColor(RGB(g, g, g));
            c->Ellipse(r.Left + i, r.Top + i, r.Right - i + 1, r.Bottom - i + 1);
        }
    };
    // The balloon draws only the ellipse body, with no pointed tail; a line of small ellipses in
    // the tail strip leads from the body towards the tip instead.
    drawRings(body);
    // An empty body or no bubbles stops after the body, which also keeps the divisions below away
    // from zero.
    if (body.Width() <= 0 || body.Height() <= 0 || BubbleCount <= 0 || BubbleRatio <= 0) {
        c->Release();
        return;
    }
    const int exOffset = Manager()->ExOffset();
    const int anchorX = (body.Left + body.Right) / 2;
    // Bubbles step sideways by the tip's distance from the body centre divided by BubbleCount + 1.
    const int dx = std::abs(anchorX - tip.X) / (BubbleCount + 1);
    const double u = double(body.Height()) / (BubbleRatio * BubbleCount);
    int sumSteps = 0;
    for (int j = 0; j < BubbleCount; ++j)
        sumSteps += 2 * j;
    // u is the first bubble's height and 2s the growth between neighbours, so the heights add up
    // to about ExOffset. Example: body height 96, ratio 4 and 3 bubbles give u = 8 and sumSteps 0
    // + 2 + 4 = 6; ExOffset 36 gives s = 2 and heights 8, 12, 16, which add to 36.
    const double s = sumSteps > 0 ? double(Round((exOffset - u * BubbleCount) / sumSteps)) : 0.0;
    // Above the cursor the body ends ShadowSpace above the window bottom, so bubbles counted from
    // the bottom move up by it.
    const int shadowShift = (HintCorner == 1 || HintCorner == 3) ? Manager()->ShadowSpace() : 0;
    const int height = WindowHeight();
    int before = 0;
    for (int k = 1; k <= BubbleCount; ++k) {
        const int hk = int(Round(u + 2 * (k - 1) * s));
        const int ry = hk / 2;
        // Each bubble keeps the body's proportions: a 192 by 96 body gives rx equal to ry.
        const int rx = int(Round(double(body.Width()) * ry / (2.0 * body.Height())));
        TPoint centre;
        switch (HintCorner) {
        // before stacks the bubbles from the tip's side: from the top for corners 0 and 2, from
        // the bottom for 1 and 3.
        case 0: centre = {k * dx, ry + before}; break;
        case 1: centre = {k * dx, height - shadowShift - (ry + before)}; break;
        case 2: centre = {tip.X - k * dx, ry + before}; break;
        default: centre = {tip.X - k * dx - shadowShift, height - shadowShift - (ry + before)}; break;
        }
        before += hk;
        const TRect bubble = Rect(centre.X - rx, centre.Y - ry, centre.X + rx, centre.Y + ry);
        // Bubbles rounded down to no width or height are skipped.
        if (bubble.Width() > 0 && bubble.Height() > 0)
            drawRings(bubble);
    }
    c->Release();
}
