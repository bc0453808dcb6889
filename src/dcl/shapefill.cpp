/*
 * Fills a rectangle on a canvas according to a chosen style: nothing, a bitmap used as a repeating
 * brush pattern, a plain brush, a bitmap placed by alignment, centred, stretched or tiled, or a
 * gradient. TDclShapeFill holds the style, both bitmaps, the gradient and the tile mode, and fires
 * Change when they change, including edits made inside the gradient. TDclFillObject adds a brush,
 * placement and option bits, and paints in FillCanvas. Assign copies the shared settings through
 * AssignFill and then fires a single Change.
 */
#include "dcl/shapefill.h"

#include "dcl/bitmaps.h"
#include "dcl/effecttext.h"
#include "dcl/gradientfill.h"

#include <QPainter>

namespace {

const char* const kStyleNames[] = {"Disabled", "BitmapBrush", "Brush", "Bitmap", "BitmapList", "Gradient"};

} // namespace

TDclShapeFill::TDclShapeFill()
{
    // Gradient edits are forwarded to this object's own Change, so its listeners hear about them.
    gradient_.OnChange = [this](TDclObject*) { Change(); };
}

// Delegating to the default constructor wires the gradient forwarding before the starting style is
// set.
TDclShapeFill::TDclShapeFill(TDclFillStyle Style) : TDclShapeFill()
{
    style_ = Style;
}

void TDclShapeFill::SetBitmap(TBitmap* Value)
{
    CopyBitmap(bitmap_, Value);
    Change();
}

void TDclShapeFill::AssignFill(const TDclShapeFill* Source)
{
    CopyBitmap(bitmap_, &Source->bitmap_);
    style_ = Source->style_;
    gradient_.BeginObjectUpdate();
    gradient_.Assign(&Source->gradient_);
    gradient_.EndObjectUpdate(false);
    tileMode_ = Source->tileMode_;
}

void TDclShapeFill::Assign(const TDclObject* Source)
{
    const auto* fill = dynamic_cast<const TDclShapeFill*>(Source);
    // Only a source of exactly this dynamic type is copied here; anything else goes to the base
    // Assign.
    if (!fill || typeid(*fill) != typeid(*this))
        return TDclObject::Assign(Source);
    AssignFill(fill);
    Change();
}

QString TDclShapeFill::SummaryText() const
{
    // style_ indexes the six names in the enum's order.
    return QStringLiteral("{%1}").arg(QString::fromLatin1(kStyleNames[style_]));
}

TDclFillObject::TDclFillObject() : TDclShapeFill(sfNone) {}

void TDclFillObject::SetAlignment(TDclAlignment Value)
{
    StorePlacement(alignment_, Value);
}

void TDclFillObject::SetOffsetX(int Value)
{
    StorePlacement(offsetX_, Value);
}

void TDclFillObject::SetOffsetY(int Value)
{
    StorePlacement(offsetY_, Value);
}

void TDclFillObject::SetBrush(const TBrush& Value)
{
    brush_ = Value;
    Change();
}

void TDclFillObject::Assign(const TDclObject* Source)
{
    const auto* fill = dynamic_cast<const TDclFillObject*>(Source);
    if (!fill)
        return TDclObject::Assign(Source);
    AssignFill(fill);
    alignment_ = fill->alignment_;
    brush_ = fill->brush_;
    offsetX_ = fill->offsetX_;
    offsetY_ = fill->offsetY_;
    options_ = fill->options_;
    Change();
}

bool TDclFillObject::FillCanvas(TCanvas* Canvas, const TRect& R, TColor BackColor)
{
    if (!Canvas)
        return false;
    auto fillInner = [&] {
        // The background colour goes under the picture only when foFillInner is set.
        if (options_ & foFillInner) {
            Canvas->Brush()->SetColor(BackColor);
            Canvas->FillRect(R);
        }
    };
    switch (style_) {
    case sfNone:
        return false;
    case sfBrushBitmap:
        // This reports true even when the pattern bitmap is empty and nothing has been drawn.
        if (bitmap_.Width() > 0) {
            // The pattern repeats from the canvas origin, as a brush pattern does.
            if (QPainter* p = Canvas->Painter())
                p->fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), QBrush(bitmap_.Image()));
        }
        return true;
    case sfBrush:
        *Canvas->Brush() = brush_;
        Canvas->FillRect(R);
        return true;
    case sfBitmap:
    case sfBitmapList: {
        TBitmap& picture = style_ == sfBitmap ? bitmap_ : listBitmap_;
        // An empty picture still gets the background fill if the option asks for it, but reports
        // false.
        if (picture.Width() == 0) {
            fillInner();
            return false;
        }
        // foQuickDraw drops the Palette flag from every bitmap draw below.
        const unsigned quick = options_ & foQuickDraw ? 0 : dclbmp::Palette;
        switch (tileMode_) {
        case tmNone: {
            fillInner();
            TRect place;
            AlignRectIn(alignment_, Rect(0, 0, picture.Width(), picture.Height()), R, place);
            // The offsets shift the aligned rectangle: agTopLeft with offsetX_ 5 draws 5 pixels
            // right of R.Left.
            place = Rect(place.Left + offsetX_, place.Top + offsetY_, place.Right + offsetX_, place.Bottom + offsetY_);
            DrawBitmapOnCanvas(Canvas, place, &picture, 0, clNone, quick);
            break;
        }
        case tmCenter:
            fillInner();
            DrawBitmapOnCanvas(Canvas, R, &picture, 0, clNone, quick | dclbmp::Center);
            break;
        // Stretch and tile cover all of R, so no background fill is painted under them.
        case tmStretch:
            DrawBitmapOnCanvas(Canvas, R, &picture, 0, clNone, quick | dclbmp::Stretch);
            break;
        case tmTile:
            DrawBitmapOnCanvas(Canvas, R, &picture, 0, clNone, quick | dclbmp::Tile);
            break;
        }
        return true;
    }
    case sfGradient: {
        // foGrUseBitmap asks for off-screen drawing, and a realizing palette adds the Palette
        // flag.
        unsigned flags = options_ & foGrUseBitmap ? dclbmp::OffScreen : 0;
        if (gradient_.PaletteRealize())
            flags |= dclbmp::Palette;
        FillGradient(Canvas, R, gradient_.Style(), 0, flags, gradient_.GetPalette(), &gradient_.StepColors());
        return true;
    }
    }
    return false;
}
