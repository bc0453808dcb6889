#pragma once

#include "dcl/containers.h"
#include "toolkit/tcanvas.h"

#include <cstdint>
#include <vector>

// The widest strip of images a list keeps.
constexpr int kMaxStripWidth = 32768;

// A strip of equal images side by side in one bitmap of Height rows, with an optional mask
// (white marks transparent pixels). Image i occupies x from i x Width.
class TDclImageListItem : public TDclListItem {
public:
    explicit TDclImageListItem(TDclCustomContainer* Container = nullptr);
    // A stand-alone strip of the given cell size; below 1 raises "Invalid image size".
    TDclImageListItem(int Width, int Height, TDclCustomContainer* Container = nullptr);

    struct Record {
        std::uint16_t X = 0;
        std::uint8_t Masked = 0;
    };

    int AllocBy = 4;
    TDclSavePixelFormat PixelFormat = spfDefault;
    TColor BkColor = clNone;        // background of the drawn cell
    TColor PatternColor = clNone;   // the checker painted over styles 0 and 1
    std::uint8_t DrawStyle = 2;
    bool Unmasked = false;          // draw cells unchanged even when masked

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int Value);
    void SetHeight(int Value);
    bool Masked() const { return masked_; }
    void SetMasked(bool Value);
    int StripWidth() const { return used_; }   // the part of the strip in use
    TBitmap& Strip()
    {
        Settle();
        return strip_;
    }
    TBitmap& Mask()
    {
        Settle();
        return mask_;
    }
    const std::vector<Record>& Records() const { return records_; }

    int Count() const { return int(records_.size()); }
    TRect ImageRect(int Index) const;
    bool ImageValid(int Index) const { return Index >= 0 && Index < Count(); }
    void Clear();

    // The strip from a bitmap of Height rows and a multiple of Width columns.
    void SetBitmap(TBitmap* Bitmap);
    void AddImages(TDclImageListItem* Source);
    int ReserveImage();
    // Adds an image from the first cell of the bitmap (and mask); both null reserves an empty cell.
    int Add(TBitmap* Image, TBitmap* Mask);
    int AddMasked(TBitmap* Image, TColor TransparentColor);
    void Replace(int Index, TBitmap* Image, TBitmap* Mask);
    void CopyImage(int Index, TBitmap& Target);
    TColor ImagePixel(int Index, const TPoint& P);
    TColor TransparentColor(int Index);
    void Draw(TCanvas* Canvas, int X, int Y, int Index);

    void Assign(const TDclListItem* Source) override;

protected:
    bool HasContent() const override { return true; }
    std::uint8_t FormatFlags() const override { return PixelFormatFlags(PixelFormat); }
    void SetFormatFlags(std::uint8_t Flags) override { PixelFormat = PixelFormatFromFlags(Flags); }
    void WriteContent(TStream& Stream) override;
    void ReadContent(TStream& Stream, bool Present) override;

private:
    void Fill(int Index, TBitmap* Image, TBitmap* Mask);
    // The strip as the list shows it grows AllocBy cells at a time; the bitmaps behind it grow
    // by as much again as they hold, so that adding image after image copies them only a few
    // times. Settle cuts them to the width shown before anyone else sees them.
    void ResizeStrip(int Width);
    void Settle();
    QImage CellThroughMask(int Index, TColor Background);

    int width_ = 16, height_ = 16, used_ = 0;
    int stripWidth_ = 0;   // the strip's width as the list shows it
    bool masked_ = false;
    TBitmap strip_, mask_;
    std::vector<Record> records_;
};
