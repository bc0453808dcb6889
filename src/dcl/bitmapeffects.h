#pragma once

#include "dcl/imagelists.h"
#include "dcl/shapefill.h"

#include <QImage>
#include <memory>

class EDclWrongPixelFormat : public Exception {
public:
    using Exception::Exception;
};

// Pixel routines over true-colour pictures: each reads the source rectangle and writes the
// target from Origin on (the library calls them in place).
namespace dclpixels {
void FlipRows(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin);      // each row left to right
void FlipColumns(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin);   // rows top to bottom
void GrayScale(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin);
void Invert(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin);
void Brightness(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin, int Amount);
// Target = Fill + round((Image - Fill) x Strength) per channel, kept within 0 .. 255. Pictures
// that are not true colour raise EDclWrongPixelFormat and nothing is drawn.
void Blend(const QImage& Image, const QImage& Fill, const QRect& R, QImage& Target, QPoint Origin, float Strength);
int GrayOf(int Red, int Green, int Blue);
} // namespace dclpixels

// A fill blended over a picture with a strength; its fill may take a picture from an image list.
class TDclAlphaObject : public TDclObject {
public:
    TDclAlphaObject();
    QString ClassName() const override { return QStringLiteral("TDclAlphaObject"); }

    // The link's sender is cleared when the list goes first, so the object never holds a dead list.
    TDclCustomImageList* ImageList() const { return static_cast<TDclCustomImageList*>(link_.Sender); }
    void SetImageList(TDclCustomImageList* Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int Value);
    float Strength() const { return strength_; }
    void SetStrength(float Value) { Store(strength_, Value); }
    bool StrengthStored() const;
    TDclFillObject& FillObject() { return fill_; }
    bool Enabled() const { return fill_.Style() != sfNone; }

    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

private:
    void ImageChanged();
    TDclChangeLink link_;
    int imageIndex_ = 0, listIndex_ = 0;
    float strength_ = 0.6f;
    TDclFillObject fill_;
};

// Flips, grey scale, inversion, brightness and alpha blending applied to a copied background.
class TDclBitmapEffectObject : public TDclObject {
public:
    enum Flag { FlipVertical, FlipHorizontal, GrayScale, Invert, Buffered };
    TDclBitmapEffectObject();
    QString ClassName() const override { return QStringLiteral("TDclBitmapEffectObject"); }

    bool GetFlag(int Index) const { return flags_[Index]; }
    void SetFlag(int Index, bool Value) { Store(flags_[Index], Value); }
    int Brightness() const { return brightness_; }
    void SetBrightness(int Value) { Store(brightness_, std::clamp(Value, -255, 255)); }
    TDclAlphaObject& AlphaBlend() { return alpha_; }

    bool IsActive() const;
    void Render(TBitmap& Source, const TRect& SourceRect, const TRect& TargetRect, TBitmap& Target);
    void Invalidate() { bufferValid_ = false; }
    bool BufferValid() const { return bufferValid_; }

    void Change() override;   // new settings make the buffered picture stale
    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

private:
    bool flags_[5] = {};
    int brightness_ = 0;
    TDclAlphaObject alpha_;
    std::unique_ptr<TBitmap> buffer_;
    bool bufferValid_ = false;
};
