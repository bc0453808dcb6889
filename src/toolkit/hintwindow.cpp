/*
 * Shows hints in a frameless tooltip window that takes neither focus nor input and is drawn in two
 * steps. Refresh has Paint draw into the surface bitmap, sized to the widget, and the widget's
 * paintEvent then copies that image to the screen. ActivateHint sets the caption and geometry,
 * shows the window, then refreshes it. GetShortHint cuts a hint at its first bar.
 */
#include "toolkit/hintwindow.h"

#include "toolkit/dispatch.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

class HintWidget : public QWidget {
public:
    explicit HintWidget(THintWindow* owner)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                               | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint),
          owner_(owner)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }
    // Called from the owner's destructor, so a later paint event draws nothing instead of reading
    // a destroyed surface.
    void Detach() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!owner_)
            return;
        QPainter painter(this);
        // Source mode copies the picture's pixels, alpha included, rather than blending them over
        // what is there. A translucent surface therefore keeps its transparency.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), owner_->surface_.Image());
    }

private:
    THintWindow* owner_;
};

THintWindow::THintWindow(TComponent* owner) : TWinControl(owner, new HintWidget(this))
{
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetColor(clInfoBk);
    Font()->SetColor(clInfoText);
}

THintWindow::~THintWindow()
{
    if (auto* w = dynamic_cast<HintWidget*>(Widget()))
        w->Detach();
}

TRect THintWindow::CalcHintRect(int maxWidth, const QString& hint, void*)
{
    TRect r = Rect(0, 0, maxWidth, 0);
    TBitmap scratch(1, 1);
    scratch.Canvas()->Font()->Assign(*Font());
    scratch.Canvas()->DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Adds room for the 3-pixel left and 1-pixel top inset that Paint uses, on both sides. For
    // example, text measured at 100x14 gives a 106x16 window.
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(const TRect& rect, const QString& hint)
{
    SetCaption(hint);
    // The bounds are set before showing, so the window appears in place. Refresh runs last, so the
    // surface is sized to the new geometry.
    SetWindowBounds(rect);
    ShowNoActivate();
    Refresh();
}

void THintWindow::Paint()
{
    TCanvas* c = Canvas();
    TRect r = Rect(0, 0, surface_.Width(), surface_.Height());
    c->Brush()->SetColor(Color());
    c->FillRect(r);
    c->Brush()->SetColor(clBlack);
    c->FrameRect(r);
    c->Brush()->SetStyle(bsClear);
    c->Font()->Assign(*Font());
    r.Left += 3;
    r.Top += 1;
    c->DrawText(Caption(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

void THintWindow::ReleaseHandle()
{
    if (Widget())
        Widget()->hide();
}

bool THintWindow::Showing() const
{
    return Widget() && Widget()->isVisible();
}

void THintWindow::SetTranslucent(bool translucent)
{
    translucent_ = translucent;
    if (Widget())
        Widget()->setAttribute(Qt::WA_TranslucentBackground, translucent);
}

void THintWindow::SetWindowBounds(const TRect& rect)
{
    if (Widget())
        Widget()->setGeometry(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void THintWindow::ShowNoActivate()
{
    if (!Widget())
        return;
    Widget()->show();
    Widget()->raise();
}

void THintWindow::PaintSurface()
{
    if (!Widget())
        return;
    // Without translucency the picture is 24-bit and carries no alpha.
    surface_.SetPixelFormat(translucent_ ? pf32bitPremultiplied : pf24bit);
    surface_.SetSize(Widget()->width(), Widget()->height());
    // A window of zero width or height has nothing to paint.
    if (surface_.Empty())
        return;
    Dispatch([this] { Paint(); });
    surface_.Canvas()->Release();
}

void THintWindow::Refresh()
{
    PaintSurface();
    if (Widget())
        Widget()->update();
}

QString GetShortHint(const QString& hint)
{
    // For example, "Save|Saves the file" gives "Save", and a hint without a bar is returned whole.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}
