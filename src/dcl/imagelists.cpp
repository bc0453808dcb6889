/*
 * Implements the two image-list containers: a bitmap list whose items each hold one picture, and
 * an image list whose items each hold a strip of equal-sized cells. The bitmap-list queries go
 * through ItemBitmap, which calls the item's Bitmap(). So asking an empty item for a size, a pixel
 * or a drawing first tries to load its picture from the place that its list's StorageMode,
 * PathPrefix and FileName describe. The image-list queries pass straight to the strip methods of
 * the item.
 */
#include "dcl/imagelists.h"

#include "dcl/bitmaps.h"
#include "dcl/dclstreams.h"
#include "dcl/sysqueries.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLists, "trv.dcl.lists", QtWarningMsg)

void TDclCustomImageList::AssignSettings(const TDclCustomContainer* Source)
{
    TDclCustomContainer::AssignSettings(Source);
    // Source is taken to be an image list; its default pixel format is copied along with the base
    // settings.
    DefaultPixelFormat = static_cast<const TDclCustomImageList*>(Source)->DefaultPixelFormat;
}

// ---------------------------------------------------------------- bitmap items

TDclBitmapListItem::TDclBitmapListItem(TDclCustomContainer* Container) : TDclListItem(Container)
{
    // An item made without an image list as its container keeps spfDefault.
    if (auto* list = dynamic_cast<TDclCustomImageList*>(Container))
        PixelFormat = list->DefaultPixelFormat;
}

TBitmap& TDclBitmapListItem::Bitmap()
{
    // Loads only while the picture is empty, no load is already running on this item, and the item
    // is not being destroyed. A load that finds nothing leaves the item empty, so the next call
    // tries again.
    if (bitmap_.Width() == 0 && !loading_ && !(ComponentState() & csDestroying))
        LazyLoad();
    return bitmap_;
}

void TDclBitmapListItem::SetBitmap(TBitmap* Value)
{
    CopyBitmap(bitmap_, Value);
    Change();
}

void TDclBitmapListItem::Assign(const TDclListItem* Source)
{
    TDclListItem::Assign(Source);
    if (auto* item = dynamic_cast<const TDclBitmapListItem*>(Source)) {
        PixelFormat = item->PixelFormat;
        // Copies the stored picture as it stands; the source is not lazily loaded first.
        CopyBitmap(bitmap_, &item->bitmap_);
    }
}

void TDclBitmapListItem::WriteContent(TStream& Stream)
{
    // Writes the stored picture without lazy loading, at the colour depth of the item's pixel
    // format.
    WriteGraphicBlock(Stream, bitmap_, Compressed, PixelFormatColors(PixelFormat));
}

void TDclBitmapListItem::ReadContent(TStream& Stream, bool Present)
{
    if (Present)
        ReadGraphicBlock(Stream, bitmap_, Compressed);
    else
        bitmap_.SetSize(0, 0);
}

QString TDclBitmapListItem::LazyFileName() const
{
    const TDclCustomContainer* list = Container();
    if (!list)
        return {};
    // Mode 1 names a single file that holds every item; LazyLoad reads this item from it by Ident.
    if (list->StorageMode == 1)
        return GetPrefixPath(list->PathPrefix, true) + list->FileName;
    QString folder = GetPrefixPath(list->PathPrefix, true);
    // With a fixed prefix, the folder comes from FileName itself, up to and including its last
    // backslash, or is empty if FileName has none.
    if (list->PathPrefix == ppFixed) {
        const int slash = list->FileName.lastIndexOf(QLatin1Char('\\'));
        folder = slash < 0 ? QString() : list->FileName.left(slash + 1);
    }
    if (list->StorageMode == 3 && (list->PathPrefix == ppWindows || list->PathPrefix == ppSystem))
        return list->FileName;
    // Backslashes become slashes so that QFileInfo finds the base name on any host. Example:
    // FileName C:\pics\Icons.dat with a fixed prefix and Ident 12 gives C:\pics\Ico12.bmp.
    const QString base = QFileInfo(QString(list->FileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return folder + base.left(3) + QString::number(Ident) + QStringLiteral(".bmp");
}

void TDclBitmapListItem::LazyLoad()
{
    TDclCustomContainer* list = Container();
    if (!list || list->StorageMode == 0 || list->StorageMode == 2)   // the program holds no bitmap resources
        return;
    // loading_ stays set for the whole load, so Bitmap() starts no second load from inside it.
    loading_ = true;
    const QString path = platform::hostPath(LazyFileName());
    try {
        if (list->StorageMode == 1) {
            // The item is read into a temporary with no container and only its picture is copied
            // over, so this item's other settings stay as they are.
            TDclBitmapListItem stored;
            list->LoadItemFromFile(path, Ident, &stored);
            CopyBitmap(bitmap_, &stored.bitmap_);
        } else if (list->StorageMode == 3) {
            // Only asks whether such a library is there; it is neither loaded nor read.
            qCDebug(lcLists) << "library" << path << (QLibrary::isLibrary(path) && QFileInfo::exists(path));
        } else if (list->StorageMode == 4) {
            QImage image(path);
            if (!image.isNull())
                SetBitmapImage(bitmap_, image);
        }
    } catch (const Exception& e) {
        // A picture that cannot be had leaves the item empty; the control draws nothing for it.
        qCWarning(lcLists) << e.Message();
    }
    loading_ = false;
}

// ---------------------------------------------------------------- bitmap list

TDclListItem* TDclBitmapList::NewItem()
{
    // The item's constructor takes DefaultPixelFormat from this list.
    return new TDclBitmapListItem(this);
}

TBitmap* TDclBitmapList::ItemBitmap(int Index) const
{
    // Uses Bitmap() rather than the stored picture, so every query below may trigger a lazy load.
    TDclBitmapListItem* item = Item(Index);
    return item ? &item->Bitmap() : nullptr;
}

TCanvas* TDclBitmapList::ItemCanvas(int Index)
{
    TBitmap* b = ItemBitmap(Index);
    return b ? b->Canvas() : nullptr;
}

TRect TDclBitmapList::ImageBounds(int Index, int)
{
    TBitmap* b = ItemBitmap(Index);
    return b ? Rect(0, 0, b->Width(), b->Height()) : TRect{};
}

int TDclBitmapList::ItemDimension(int Index, int Which)
{
    TBitmap* b = ItemBitmap(Index);
    return !b ? 0 : Which == 0 ? b->Width() : b->Height();
}

int TDclBitmapList::ImageCount(int Index)
{
    TBitmap* b = ItemBitmap(Index);
    // An item holds at most one picture, so the count is 0 or 1; the Image argument of these
    // methods is ignored.
    return b && b->Width() > 0 ? 1 : 0;
}

bool TDclBitmapList::ImageValid(int Index, int)
{
    return ImageCount(Index) == 1;
}

void TDclBitmapList::CopyImageTo(int Index, int, TBitmap& Graphic)
{
    if (TBitmap* b = ItemBitmap(Index))
        CopyBitmap(Graphic, b);
}

TColor TDclBitmapList::ImageTransparentColor(int Index, int)
{
    TBitmap* b = ItemBitmap(Index);
    if (!b || b->Width() == 0)
        return 0xFFFFFF;
    // The transparent colour is the picture's bottom-left pixel, the same rule the image strips
    // use.
    return b->Canvas()->Pixels(0, b->Height() - 1);
}

TColor TDclBitmapList::Pixel(int Index, const TPoint& P, int)
{
    TBitmap* b = ItemBitmap(Index);
    if (!b || P.X < 0 || P.Y < 0 || P.X >= b->Width() || P.Y >= b->Height())
        return 0xFFFFFF;
    return b->Canvas()->Pixels(P.X, P.Y);
}

void TDclBitmapList::Draw(TCanvas* Canvas, int X, int Y, int Index, int)
{
    TBitmap* b = ItemBitmap(Index);
    if (!b || b->Width() == 0)
        return;
    TRect covered;
    // Drawn at its own size; the covered area filled in by DrawBitmapRect is not used.
    DrawBitmapRect(Canvas, Rect(X, Y, X + b->Width(), Y + b->Height()), b, covered, clNone, 0);
}

void TDclBitmapList::DrawInRect(TCanvas* Canvas, const TRect& R, int Index, int, std::uint32_t Offset,
                                TColor TransparentColor, unsigned Flags)
{
    if (TBitmap* b = ItemBitmap(Index))
        DrawBitmapOnCanvas(Canvas, R, b, Offset, TransparentColor, Flags);
}

void TDclBitmapList::DrawWithFlags(TCanvas* Canvas, const TRect& R, int Index, int Image, std::uint32_t Offset,
                                   TColor TransparentColor, unsigned Flags)
{
    // A bitmap list has one picture per item, so both drawing routes are the same.
    DrawInRect(Canvas, R, Index, Image, Offset, TransparentColor, Flags);
}

// ---------------------------------------------------------------- image list

TDclListItem* TDclImageList::NewItem()
{
    auto* item = new TDclImageListItem(this);
    // Set here because the image-list item's constructor does not take it from the list.
    item->PixelFormat = DefaultPixelFormat;
    return item;
}

TCanvas* TDclImageList::ItemCanvas(int Index)
{
    TDclImageListItem* item = Item(Index);
    // The canvas of the whole strip, not of one cell.
    return item ? item->Strip().Canvas() : nullptr;
}

TRect TDclImageList::ImageBounds(int Index, int Image)
{
    TDclImageListItem* item = Item(Index);
    return item ? item->ImageRect(Image) : TRect{};
}

int TDclImageList::ItemDimension(int Index, int Which)
{
    TDclImageListItem* item = Item(Index);
    return !item ? 0 : Which == 0 ? item->Width() : item->Height();
}

int TDclImageList::ImageCount(int Index)
{
    TDclImageListItem* item = Item(Index);
    // Gives -1 for a missing item, where a bitmap list gives 0.
    return item ? item->Count() : -1;
}

bool TDclImageList::ImageValid(int Index, int Image)
{
    TDclImageListItem* item = Item(Index);
    return item && item->ImageValid(Image);
}

void TDclImageList::CopyImageTo(int Index, int Image, TBitmap& Graphic)
{
    if (TDclImageListItem* item = Item(Index))
        item->CopyImage(Image, Graphic);
}

bool TDclImageList::ItemMasked(int Index)
{
    TDclImageListItem* item = Item(Index);
    return item && item->Masked();
}

TColor TDclImageList::ImageTransparentColor(int Index, int Image)
{
    TDclImageListItem* item = Item(Index);
    return item ? item->TransparentColor(Image) : 0xFFFFFF;
}

TColor TDclImageList::Pixel(int Index, const TPoint& P, int Image)
{
    TDclImageListItem* item = Item(Index);
    return item ? item->ImagePixel(Image, P) : 0xFFFFFF;
}

void TDclImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, int Image)
{
    if (TDclImageListItem* item = Item(Index))
        item->Draw(Canvas, X, Y, Image);
}

void TDclImageList::DrawInRect(TCanvas* Canvas, const TRect& R, int Index, int Image, std::uint32_t Offset,
                               TColor TransparentColor, unsigned Flags)
{
    TDclImageListItem* item = Item(Index);
    if (!item || !item->ImageValid(Image))
        return;
    // For masked items the Masked flag is forced on and their mask strip is passed along; the
    // source rectangle picks the cell out of the strip.
    if (item->Masked())
        Flags |= dclbmp::Masked;
    DrawBitmapExt(Canvas, R, &item->Strip(), item->ImageRect(Image), item->Masked() ? &item->Mask() : nullptr,
                  TransparentColor, Flags, Offset);
}

void TDclImageList::DrawWithFlags(TCanvas* Canvas, const TRect& R, int Index, int, std::uint32_t Offset,
                                  TColor TransparentColor, unsigned Flags)
{
    TDclImageListItem* item = Item(Index);
    if (!item)
        return;
    if (item->Masked())
        Flags |= dclbmp::Masked;
    // Draws the whole strip, not one cell: the Image argument is ignored and Offset is passed
    // through.
    DrawBitmapClipped(Canvas, R, &item->Strip(), Offset, TransparentColor, Flags);
}
