/*
 * Drives the meters. TDclBaseMeter keeps value_ (position, user value, range, Delta) and look_
 * (how it paints); TDclCustomProgress adds bar styles, the parent's colour and auto-sizing. Value
 * setters repaint through PaintMeter only when value_ reports a change, while range and look
 * setters call Changed. PaintMeter copies the control's settings into look_ and paints an
 * off-screen bitmap that is drawn in one piece. Paint first gives AutoSizeBar the chance to resize
 * the control, and skips its own painting when it does.
 */
#include "dcl/dclprogress.h"

#include "toolkit/dispatch.h"

TDclBaseMeter::TDclBaseMeter(TComponent* Owner) : TDclGraphicControl(Owner)
{
    MakeOpaque();
    SetControlStyle(ControlStyle() | csReplicatable);
    // The bracket is closed without notice, so setting the default lowered bevel calls no Changed
    // during construction.
    Bevel()->BeginObjectUpdate();
    Bevel()->SetStyleOuter(TDclBevelStyle::bvLowered);
    Bevel()->EndObjectUpdate(false);
    SetBounds(Left(), Top(), 80, 20);
    // Changes to the 3D caption and the small-bar settings repaint through Changed.
    look_.Font3D.OnChange = [this](TDclObject*) { Changed(); };
    look_.SmallBar.OnChange = [this](TDclObject*) { Changed(); };
}

TDclBaseMeter::~TDclBaseMeter()
{
    look_.Font3D.OnChange = nullptr;
    look_.SmallBar.OnChange = nullptr;
}

void TDclBaseMeter::SetPosition(int Value)
{
    // WantsPaint in PaintMeter can still skip a change smaller than Delta.
    if (value_.SetPosition(Value))
        PaintMeter(false);
}

void TDclBaseMeter::SetUserValue(std::int32_t Value)
{
    if (value_.SetUserValue(Value))
        PaintMeter(false);
}

void TDclBaseMeter::SetMinValue(std::int32_t Value)
{
    // A new bound goes through Changed, not through PaintMeter's Delta check.
    if (value_.SetMinValue(Value))
        Changed();
}

void TDclBaseMeter::SetMaxValue(std::int32_t Value)
{
    if (value_.SetMaxValue(Value))
        Changed();
}

void TDclBaseMeter::Paint()
{
    if (ComponentState() & csLoading)
        return;
    if (AutoSizeBar()) {
        autoSizePending_ = false;   // the resize brings a paint of its own
        return;
    }
    PaintMeter(true);
    autoSizePending_ = false;
}

void TDclBaseMeter::PaintMeter(bool Redraw)
{
    // A call made while a paint is under way returns at once.
    if (painting_)
        return;
    const int p = GetPercent();
    // value_ weighs the percentage and Redraw here; Painted afterwards records p as the last
    // painted value.
    if (!value_.WantsPaint(p, Redraw))
        return;
    painting_ = true;
    // The look paints with the control's own settings.
    look_.Color = PaintColor();
    look_.Bevel.Assign(Bevel());
    look_.Font.Assign(*Font());
    look_.Caption = Caption();
    look_.Enabled = Enabled();
    look_.Themed = Themed();
    TBitmap image(ClientWidth(), ClientHeight());
    look_.Paint(image.Canvas(), ClientRect(), p);
    Canvas()->Draw(0, 0, image.Image());
    // Outside a paint cycle the bitmap is pushed to the screen at once.
    if (!Painting())
        Flush();
    value_.Painted(p);
    painting_ = false;
}

TDclCustomProgress::TDclCustomProgress(TComponent* Owner) : TDclBaseMeter(Owner)
{
    look_.OnPaint = [this](TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area) {
        Fire(OnPaint, this, Canvas, Dest, NotDest, Area);
    };
    look_.OnGetColor = [this](int Nr, TColor& Color) { Fire(OnGetColor, this, Nr, Color); };
}

void TDclCustomProgress::SetParentColor(bool Value)
{
    if (parentColor_ == Value)
        return;
    parentColor_ = Value;
    // Switching on takes the parent's colour at once; switching off keeps the colour it has.
    TakeParentColor();
}

void TDclCustomProgress::SetColor(TColor Value)
{
    parentColor_ = false;
    TDclBaseMeter::SetColor(Value);
    // Changed runs even when the colour is the same.
    Changed();
}

void TDclCustomProgress::SetParent(TWinControl* Parent)
{
    TDclBaseMeter::SetParent(Parent);
    TakeParentColor();
}

TColor TDclCustomProgress::PaintColor()
{
    return parentColor_ && Parent() ? Parent()->Color() : Color();
}

void TDclCustomProgress::TakeParentColor()
{
    // Returns when not following, without a parent, or when the colours already match, so no
    // needless Changed is made.
    if (!parentColor_ || !Parent() || Parent()->Color() == Color())
        return;
    TDclBaseMeter::SetColor(Parent()->Color());
    Changed();
}

void TDclCustomProgress::SetBarColor(TColor Value)
{
    if (look_.BarColor == Value)
        return;
    look_.BarColor = Value;
    // Other styles are not redrawn for it; the same holds for Bar3D below.
    if (look_.Style == pgBar)
        Changed();
}

void TDclCustomProgress::SetBar3D(TDclBorderStyle Value)
{
    if (look_.Bar3D == Value)
        return;
    look_.Bar3D = Value;
    if (look_.Style == pgBar)
        Changed();
}

void TDclCustomProgress::SetStyle(TDclProgressStyle Value)
{
    if (look_.Style == Value)
        return;
    look_.Style = Value;
    // During loading Delta is left as it was stored.
    if (!(ComponentState() & csLoading) && (Value == pgSmallBar || Value == pgSmallBarColor))
        SetDelta(SmallBarDelta(look_.SmallBar));
    Changed();
}

bool TDclCustomProgress::AutoSizeBar()
{
    // Pending while this call's own SetBounds runs, so a paint inside it does not resize again.
    if (autoSizePending_)
        return false;
    int w = Width(), h = Height();
    look_.Bevel.Assign(Bevel());
    if (!look_.AutoSizeBar(w, h, Align() != alNone)) {
        // The look leaves w and h as they are, and Paint goes on to paint.
        autoSizePending_ = false;
        return false;
    }
    autoSizePending_ = true;
    SetBounds(Left(), Top(), w, h);
    return true;
}
