/*
 * Keeps the images of one image-list item side by side in a single strip bitmap, each cell width_
 * by height_, with an optional mask strip in which dark pixels mark what shows. records_ holds
 * each image's x offset and whether it was given a mask. used_ is the width the images fill and
 * stripWidth_ the logical width; the bitmaps may be wider after doubling growth until Settle trims
 * them before writing. Adding goes through ReserveImage, which grows the strip, then Fill, which
 * paints the cell.
 */
#include "dcl/imagestrip.h"

#include "dcl/bitmaps.h"
#include "dcl/dclstreams.h"

#include <QPainter>
#include <algorithm>

namespace {

[[noreturn]] void InvalidSize()
{
    throw EInvalidGraphicOperation(QStringLiteral("Invalid image size"));
}

[[noreturn]] void TooMany()
{
    throw EInvalidGraphicOperation(QStringLiteral("Too many images"));
}

// Every route that widens a strip asks here: the records keep x in 16 bits and a stored item
// with a wider strip would not load again.
void CheckStripWidth(std::int64_t width)
{
    if (width > kMaxStripWidth)
        TooMany();
}

QImage Widened(const QImage& source, int width, int height, QRgb fill)
{
    // Pixels beyond the source take the fill colour, and a larger source is cut off. Source
    // composition makes the source's pixels replace the fill exactly. A null source gives a plain
    // fill, such as an all-black mask that shows every pixel.
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(fill);
    if (!source.isNull()) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, source);
    }
    return out;
}

// Paints in place: the rest of the strip is neither copied nor touched.
void CopyInto(TBitmap& target, const QImage& part, int x)
{
    QPainter* p = target.Canvas()->Painter();
    // Without a painter nothing is copied.
    if (!p)
        return;
    p->save();
    // Clipping is turned off so that an earlier clip on the strip's canvas cannot limit the copy;
    // save and restore put the painter's state back.
    p->setClipping(false);
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(x, 0, part);
    p->restore();
}

// The left part of a bitmap, `width` pixels wide.
void CutTo(TBitmap& bitmap, int width)
{
    // Only shrinks; a bitmap already that narrow or narrower is left alone.
    if (bitmap.Width() <= width)
        return;
    if (width <= 0)
        bitmap.SetSize(0, 0);
    else
        SetBitmapImage(bitmap, bitmap.Image().copy(0, 0, width, bitmap.Height()));
}

bool IsOpaque(QRgb maskPixel)
{
    // Dark mask pixels show the image: black (grey 0) is opaque, white (grey 255) is not.
    return qGray(maskPixel) < 128;
}

// The classic transparent colour of a picture: its bottom-left pixel.
TColor BottomLeft(const QImage& image, int x0, int x1)
{
    // x1 only marks an empty range; the colour is read from column x0.
    if (image.isNull() || x0 >= x1)
        return 0xFFFFFF;
    return FromQColor(QColor::fromRgb(image.pixel(x0, image.height() - 1)));
}

} // namespace

TDclImageListItem::TDclImageListItem(TDclCustomContainer* Container) : TDclListItem(Container) {}

TDclImageListItem::TDclImageListItem(int Width, int Height, TDclCustomContainer* Container)
    : TDclListItem(Container)
{
    if (Width < 1 || Height < 1)
        InvalidSize();
    width_ = Width;
    height_ = Height;
}

void TDclImageListItem::SetWidth(int Value)
{
    // A new cell size makes every stored image meaningless, so the item is cleared.
    if (Value < 1 || Value == width_)
        return;
    width_ = Value;
    Clear();
}

void TDclImageListItem::SetHeight(int Value)
{
    if (Value < 1 || Value == height_)
        return;
    height_ = Value;
    Clear();
}

void TDclImageListItem::Clear()
{
    strip_.SetSize(0, 0);
    mask_.SetSize(0, 0);
    records_.clear();
    used_ = stripWidth_ = 0;
    Change();
}

void TDclImageListItem::SetMasked(bool Value)
{
    // Turning the mask on gives a fresh all-black mask, so every image shows fully until Fill
    // paints a real mask cell. All records take the new flag.
    masked_ = Value;
    if (Value)
        SetBitmapImage(mask_, Widened({}, strip_.Width(), strip_.Height(), qRgb(0, 0, 0)));
    else
        mask_.SetSize(0, 0);
    for (Record& r : records_)
        r.Masked = Value;
    Change();
}

TRect TDclImageListItem::ImageRect(int Index) const
{
    // An invalid index gives an empty rectangle.
    if (!ImageValid(Index))
        return {};
    const int x = records_[std::size_t(Index)].X;
    return Rect(x, 0, x + width_, height_);
}

void TDclImageListItem::ResizeStrip(int Width)
{
    stripWidth_ = Width;
    // stripWidth_ is updated even when the bitmap already has room, so that Settle later trims to
    // it.
    if (strip_.Width() >= Width)
        return;
    // Grows to at least Width and at least double the current width, capped at kMaxStripWidth; the
    // callers here check Width against that cap first. Example: a 64-pixel strip asked for 80
    // becomes 128 wide. The new strip area is white and the new mask area black.
    const int room = std::min(kMaxStripWidth, std::max(Width, 2 * strip_.Width()));
    SetBitmapImage(strip_, Widened(strip_.Image(), room, height_, qRgb(255, 255, 255)));
    if (masked_)
        SetBitmapImage(mask_, Widened(mask_.Image(), room, height_, qRgb(0, 0, 0)));
}

void TDclImageListItem::Settle()
{
    CutTo(strip_, stripWidth_);
    CutTo(mask_, stripWidth_);
}

void TDclImageListItem::SetBitmap(TBitmap* Bitmap)
{
    if (!Bitmap)
        return;
    // The bitmap's height must equal the cell height, and its width must be a whole number of
    // cells. Example: with 16-pixel cells a 48-pixel bitmap gives three images at x = 0, 16 and
    // 32, and a zero-width bitmap gives none.
    if (Bitmap->Height() != height_ || Bitmap->Width() % width_ != 0)
        InvalidSize();
    CheckStripWidth(Bitmap->Width());
    CopyBitmap(strip_, Bitmap);
    if (masked_)
        SetBitmapImage(mask_, Widened({}, strip_.Width(), height_, qRgb(0, 0, 0)));
    used_ = stripWidth_ = Bitmap->Width();
    records_.clear();
    for (int x = 0; x < used_; x += width_)
        records_.push_back({std::uint16_t(x), std::uint8_t(masked_)});
    Change();
}

void TDclImageListItem::AddImages(TDclImageListItem* Source)
{
    if (!Source || Source->Count() == 0)
        return;
    if (Source->width_ != width_ || Source->height_ != height_)
        InvalidSize();
    // The source's images are taken from the left of its strip in record order, the way
    // ReserveImage and SetBitmap lay them out.
    const int added = Source->Count() * width_;
    CheckStripWidth(std::int64_t(used_) + added);
    const int at = used_;
    if (stripWidth_ < used_ + added)
        ResizeStrip(used_ + added);
    CopyInto(strip_, Source->strip_.Image().copy(0, 0, added, height_), at);
    // Mask cells are copied only when both items are masked; the new records keep the source's
    // per-image flags.
    if (masked_ && Source->masked_)
        CopyInto(mask_, Source->mask_.Image().copy(0, 0, added, height_), at);
    for (int i = 0; i < Source->Count(); ++i)
        records_.push_back({std::uint16_t(at + i * width_), Source->records_[std::size_t(i)].Masked});
    used_ += added;
    Change();
}

int TDclImageListItem::ReserveImage()
{
    const int next = used_;
    CheckStripWidth(std::int64_t(next) + width_);
    if (stripWidth_ < next + width_) {
        // Grows by AllocBy cells at once; a growth past the widest strip is refused, not cut short.
        const std::int64_t grown = stripWidth_ + std::int64_t(std::max(AllocBy, 1)) * width_;
        CheckStripWidth(grown);
        ResizeStrip(int(grown));
    }
    used_ += width_;
    // The new record counts as unmasked until Fill sets its flag.
    records_.push_back({std::uint16_t(next), 0});
    return Count() - 1;
}

void TDclImageListItem::Fill(int Index, TBitmap* Image, TBitmap* Mask)
{
    // Index must be valid; Add and Replace make sure of it before calling.
    const int x = records_[std::size_t(Index)].X;
    CopyInto(strip_, Image->Image().copy(0, 0, width_, height_), x);
    if (masked_) {
        QImage cell;
        if (Mask)
            cell = Mask->Image().copy(0, 0, width_, height_).convertToFormat(QImage::Format_Mono)
                       .convertToFormat(QImage::Format_RGB32);
        else
            cell = Widened({}, width_, height_, qRgb(0, 0, 0));
        CopyInto(mask_, cell, x);
    }
    records_[std::size_t(Index)].Masked = Mask != nullptr;
}

int TDclImageListItem::Add(TBitmap* Image, TBitmap* Mask)
{
    const int index = ReserveImage();
    if (Image)
        Fill(index, Image, Mask);
    // With a null Image the cell is reserved but not painted, so it shows whatever the strip
    // already held there.
    Change();
    return index;
}

int TDclImageListItem::AddMasked(TBitmap* Image, TColor TransparentColor)
{
    if (!Image)
        return Add(nullptr, nullptr);
    TBitmap mask, picture;
    // CreateMaskBitmap splits Image by TransparentColor into the mask and the picture that are
    // stored.
    CreateMaskBitmap(Image, &mask, &picture, TransparentColor);
    return Add(&picture, &mask);
}

void TDclImageListItem::Replace(int Index, TBitmap* Image, TBitmap* Mask)
{
    if (!ImageValid(Index) || !Image)
        return;
    Fill(Index, Image, Mask);
    Change();
}

void TDclImageListItem::CopyImage(int Index, TBitmap& Target)
{
    if (!ImageValid(Index))
        return;
    const TRect r = ImageRect(Index);
    SetBitmapImage(Target, strip_.Image().copy(r.Left, 0, width_, height_));
}

TColor TDclImageListItem::ImagePixel(int Index, const TPoint& P)
{
    if (!ImageValid(Index) || P.X < 0 || P.Y < 0 || P.X >= width_ || P.Y >= height_)
        return 0xFFFFFF;
    // P is relative to the cell; the cell's left edge is added to reach the strip.
    return strip_.Canvas()->Pixels(ImageRect(Index).Left + P.X, P.Y);
}

TColor TDclImageListItem::TransparentColor(int Index)
{
    if (!ImageValid(Index))
        return 0xFFFFFF;
    const int x = ImageRect(Index).Left;
    // The bottom-left pixel of the cell.
    return BottomLeft(strip_.Image(), x, x + width_);
}

// Index must be valid and the item masked, since the mask strip is read at the cell's place.
QImage TDclImageListItem::CellThroughMask(int Index, TColor Background)
{
    const int x = records_[std::size_t(Index)].X;
    QImage cell = strip_.Image().copy(x, 0, width_, height_).convertToFormat(QImage::Format_ARGB32);
    const QImage mask = mask_.Image().copy(x, 0, width_, height_);
    for (int yy = 0; yy < height_; ++yy)
        for (int xx = 0; xx < width_; ++xx)
            if (!IsOpaque(mask.pixel(xx, yy)))
                cell.setPixel(xx, yy, Background == clNone ? 0u : ToQColor(Background).rgb());
    return cell;
}

void TDclImageListItem::Draw(TCanvas* Canvas, int X, int Y, int Index)
{
    if (!Canvas || !ImageValid(Index))
        return;
    QPainter* p = Canvas->Painter();
    if (!p)
        return;
    const int x = records_[std::size_t(Index)].X;
    // With Unmasked set, a masked item still draws its raw cell.
    if (!masked_ || Unmasked) {
        p->drawImage(X, Y, strip_.Image(), x, 0, width_, height_);
        return;
    }
    // Styles 0 and 1, and style 2 with a background colour, draw onto a solid background;
    // otherwise the hidden pixels stay transparent.
    const bool onBackground = DrawStyle == 0 || DrawStyle == 1 || (DrawStyle == 2 && BkColor != clNone);
    if (!onBackground) {
        p->drawImage(X, Y, CellThroughMask(Index, clNone));
        return;
    }
    QImage cell = CellThroughMask(Index, BkColor).convertToFormat(QImage::Format_RGB32);
    if (DrawStyle <= 1 && PatternColor != clNone) {
        const QRgb pattern = ToQColor(PatternColor).rgb();
        for (int yy = 0; yy < height_; ++yy)
            for (int xx = 0; xx < width_; ++xx) {
                // Style 1 paints a checkerboard of the pixels where x + y is odd. Style 0 paints
                // every pixel except those where both x and y are odd. In a 2 x 2 cell style 1
                // covers (1,0) and (0,1), and style 0 also covers (0,0). The pattern covers shown
                // pixels too.
                const bool paint = DrawStyle == 1 ? (xx + yy) % 2 == 1 : !(xx % 2 == 1 && yy % 2 == 1);
                if (paint)
                    cell.setPixel(xx, yy, pattern);
            }
    }
    p->drawImage(X, Y, cell);
}

void TDclImageListItem::Assign(const TDclListItem* Source)
{
    TDclListItem::Assign(Source);
    const auto* item = dynamic_cast<const TDclImageListItem*>(Source);
    if (!item)
        return;
    AllocBy = item->AllocBy;
    PixelFormat = item->PixelFormat;
    BkColor = item->BkColor;
    PatternColor = item->PatternColor;
    DrawStyle = item->DrawStyle;
    Unmasked = item->Unmasked;
    width_ = item->width_;
    height_ = item->height_;
    masked_ = item->masked_;
    used_ = item->used_;
    stripWidth_ = item->stripWidth_;
    // Strip, mask and records are copied as they stand, spare width included, so the copy grows
    // from the same state.
    CopyBitmap(strip_, &item->strip_);
    CopyBitmap(mask_, &item->mask_);
    records_ = item->records_;
    Change();
}

void TDclImageListItem::WriteContent(TStream& Stream)
{
    // Spare width is trimmed first, so the written strip is stripWidth_ wide. The fields then
    // follow in the order ReadContent reads them.
    Settle();
    WriteStreamInt(Stream, height_);
    WriteStreamInt(Stream, width_);
    WriteStreamInt(Stream, AllocBy);
    WriteStreamBool(Stream, masked_);
    WriteStreamInt(Stream, Count());
    if (Count() == 0)
        return;
    // Pictures are written only when there is at least one image; the mask goes at monochrome
    // depth.
    WriteGraphicBlock(Stream, strip_, Compressed, PixelFormatColors(PixelFormat));
    if (masked_)
        WriteGraphicBlock(Stream, mask_, Compressed, PixelFormatColors(spfMono));
}

void TDclImageListItem::ReadContent(TStream& Stream, bool Present)
{
    if (!Present) {
        // Absent content clears the item.
        Clear();
        return;
    }
    const std::int32_t height = ReadStreamInt(Stream), width = ReadStreamInt(Stream);
    const std::int32_t allocBy = ReadStreamInt(Stream);
    const bool masked = ReadStreamBool(Stream) != 0;
    const std::int32_t count = ReadStreamInt(Stream);
    // Sizes that no strip can hold are damage, not a request for a huge picture.
    if (height < 1 || height > kMaxStripWidth || width < 1 || width > kMaxStripWidth || count < 0
        || std::int64_t(count) * width > kMaxStripWidth)
        throw EReadError();
    // The strip and mask are read into locals, and the members are set only after every check
    // passes, so a throw leaves the item as it was.
    TBitmap strip, mask;
    if (count > 0) {
        ReadGraphicBlock(Stream, strip, Compressed);
        // The strip may be wider than its images because it carries spare width; the mask must
        // match the strip exactly.
        if (strip.Height() != height || strip.Width() < count * width)
            throw EReadError();
        if (masked) {
            ReadGraphicBlock(Stream, mask, Compressed);
            if (mask.Height() != height || mask.Width() != strip.Width())
                throw EReadError();
        }
    }
    height_ = height;
    width_ = width;
    AllocBy = allocBy;
    masked_ = masked;
    used_ = count * width;
    stripWidth_ = strip.Width();
    CopyBitmap(strip_, &strip);
    if (masked && count == 0)
        mask_.SetSize(0, 0);
    else
        CopyBitmap(mask_, &mask);
    records_.clear();
    // Records are rebuilt in order from x = 0, and all take the item's masked flag, since
    // per-image flags are not stored.
    for (int i = 0; i < count; ++i)
        records_.push_back({std::uint16_t(i * width), std::uint8_t(masked)});
    Change();
}
