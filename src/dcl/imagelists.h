/*
 * Declares the interface through which controls query and draw the images of a list, by item index
 * and image index, together with its two implementations. TDclBitmapList items each carry one
 * bitmap, loaded on first use, and the image index is ignored. TDclImageList items are strips of
 * equal cells addressed by image index. Both lists make their items in NewItem and view
 * Items(Index) as their own item type through Item().
 */
#pragma once

#include "dcl/colorsteps.h"
#include "dcl/containers.h"
#include "dcl/imagestrip.h"
#include "toolkit/tcanvas.h"

// A list of images that controls draw from: an item of a bitmap list is one image, an item of
// an image list a strip of images. Out-of-range indexes give neutral answers.
class TDclCustomImageList : public TDclCustomContainer {
public:
    using TDclCustomContainer::TDclCustomContainer;

    // The pixel format given to items as they are created; AssignSettings copies it too.
    TDclSavePixelFormat DefaultPixelFormat = spfDefault;

    virtual TCanvas* ItemCanvas(int Item) = 0;
    virtual TRect ImageBounds(int Item, int Image) = 0;
    // Both implementations treat any value other than 0 as height.
    virtual int ItemDimension(int Item, int Which) = 0;   // 0 width, 1 height
    virtual int ImageCount(int Item) = 0;
    // False for a missing item in both implementations.
    virtual bool ImageValid(int Item, int Image) = 0;
    virtual void CopyImageTo(int Item, int Image, TBitmap& Graphic) = 0;
    virtual bool ItemMasked(int Item) = 0;
    virtual TDclPaletteHandle ItemPalette(int) { return {}; }   // bitmaps carry no palette here
    virtual TColor ImageTransparentColor(int Item, int Image) = 0;
    // P is in the image's own coordinates; points outside the image give white.
    virtual TColor Pixel(int Item, const TPoint& P, int Image) = 0;
    virtual void Draw(TCanvas* Canvas, int X, int Y, int Item, int Image) = 0;
    virtual void DrawInRect(TCanvas* Canvas, const TRect& R, int Item, int Image, std::uint32_t Offset,
                            TColor TransparentColor, unsigned Flags) = 0;
    virtual void DrawWithFlags(TCanvas* Canvas, const TRect& R, int Item, int Image, std::uint32_t Offset,
                               TColor TransparentColor, unsigned Flags) = 0;

protected:
    void AssignSettings(const TDclCustomContainer* Source) override;
};

// One picture of a bitmap list, loaded on first use when its list says where from.
class TDclBitmapListItem : public TDclListItem {
public:
    explicit TDclBitmapListItem(TDclCustomContainer* Container = nullptr);
    // Saved and restored as format flags through FormatFlags and SetFormatFlags.
    TDclSavePixelFormat PixelFormat = spfDefault;
    // The picture; an empty one is first looked for by the list's storage mode.
    TBitmap& Bitmap();
    TBitmap& StoredBitmap() { return bitmap_; }   // without lazy loading
    void SetBitmap(TBitmap* Value);
    // Goes through Bitmap(), so it may start a lazy load.
    bool IsEmpty() { return Bitmap().Width() == 0; }
    void Assign(const TDclListItem* Source) override;

    // Where storage modes 1, 3 and 4 look (a Windows path).
    QString LazyFileName() const;

protected:
    // Looks at the stored picture only, so an item not yet loaded reports no content.
    bool HasContent() const override { return bitmap_.Width() > 0; }
    std::uint8_t FormatFlags() const override { return PixelFormatFlags(PixelFormat); }
    void SetFormatFlags(std::uint8_t Flags) override { PixelFormat = PixelFormatFromFlags(Flags); }
    void WriteContent(TStream& Stream) override;
    // When Present is false the picture is emptied.
    void ReadContent(TStream& Stream, bool Present) override;

private:
    void LazyLoad();
    TBitmap bitmap_;
    // Set only while LazyLoad runs; Bitmap() starts no load while it is set.
    bool loading_ = false;
};

class TDclBitmapList : public TDclCustomImageList {
public:
    explicit TDclBitmapList(TComponent* Owner = nullptr) : TDclCustomImageList(Owner, 1) {}
    TDclListItem* NewItem() override;
    // Items come from NewItem, so each is a TDclBitmapListItem; a null from Items stays null.
    TDclBitmapListItem* Item(int Index) const { return static_cast<TDclBitmapListItem*>(Items(Index)); }

    TCanvas* ItemCanvas(int Item) override;
    TRect ImageBounds(int Item, int Image) override;
    int ItemDimension(int Item, int Which) override;
    int ImageCount(int Item) override;
    bool ImageValid(int Item, int Image) override;
    void CopyImageTo(int Item, int Image, TBitmap& Graphic) override;
    // Bitmap-list pictures have no mask.
    bool ItemMasked(int) override { return false; }
    TColor ImageTransparentColor(int Item, int Image) override;
    TColor Pixel(int Item, const TPoint& P, int Image) override;
    void Draw(TCanvas* Canvas, int X, int Y, int Item, int Image) override;
    void DrawInRect(TCanvas* Canvas, const TRect& R, int Item, int Image, std::uint32_t Offset,
                    TColor TransparentColor, unsigned Flags) override;
    void DrawWithFlags(TCanvas* Canvas, const TRect& R, int Item, int Image, std::uint32_t Offset,
                       TColor TransparentColor, unsigned Flags) override;

private:
    // Returns the item's Bitmap(), which may load it first, or null for a missing item.
    TBitmap* ItemBitmap(int Item) const;
};

class TDclImageList : public TDclCustomImageList {
public:
    explicit TDclImageList(TComponent* Owner = nullptr) : TDclCustomImageList(Owner, 0) {}
    TDclListItem* NewItem() override;
    // Items come from NewItem, so each is a TDclImageListItem.
    TDclImageListItem* Item(int Index) const { return static_cast<TDclImageListItem*>(Items(Index)); }

    TCanvas* ItemCanvas(int Item) override;
    TRect ImageBounds(int Item, int Image) override;
    int ItemDimension(int Item, int Which) override;
    int ImageCount(int Item) override;
    bool ImageValid(int Item, int Image) override;
    void CopyImageTo(int Item, int Image, TBitmap& Graphic) override;
    bool ItemMasked(int Item) override;
    TColor ImageTransparentColor(int Item, int Image) override;
    TColor Pixel(int Item, const TPoint& P, int Image) override;
    void Draw(TCanvas* Canvas, int X, int Y, int Item, int Image) override;
    void DrawInRect(TCanvas* Canvas, const TRect& R, int Item, int Image, std::uint32_t Offset,
                    TColor TransparentColor, unsigned Flags) override;
    void DrawWithFlags(TCanvas* Canvas, const TRect& R, int Item, int Image, std::uint32_t Offset,
                       TColor TransparentColor, unsigned Flags) override;
};
