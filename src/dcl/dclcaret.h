#pragma once

#include "dcl/dclobject.h"
#include "toolkit/tcanvas.h"

#include <QSize>
#include <cstdint>

class TWinControl;
class TDclCustomImageList;

enum TDclCaretStyles : std::uint8_t { csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock };
enum TDclCaretBitmap : std::uint8_t { cbBmpSize, cbTile, cbStretch };

// How an edit's caret looks and blinks. Show makes the shape (once) and sets the blink time;
// Hide restores the blink time the system had. The owning edit draws the caret itself.
class TDclCaret : public TDclObject {
public:
    explicit TDclCaret(TWinControl* Owner);
    ~TDclCaret() override;
    QString ClassName() const override { return QStringLiteral("TDclCaret"); }

    int BlinkRate() const { return blinkRate_; }
    void SetBlinkRate(int Value) { Store(blinkRate_, std::uint16_t(std::clamp(Value, 0, 65535))); }
    TDclCaretStyles Style() const { return style_; }
    void SetStyle(TDclCaretStyles Value) { Store(style_, Value); }
    TDclCaretBitmap CaretBmpMode() const { return bmpMode_; }
    void SetCaretBmpMode(TDclCaretBitmap Value) { Store(bmpMode_, Value); }
    TBitmap& Bitmap() { return bitmap_; }
    TDclCustomImageList* ImageList = nullptr;   // stored only

    // 0 Width, 1 Height, 2 ImageIndex, 3 ListIndex, 4 line height; each only stores.
    int Size(int Index) const { return sizes_[Index]; }
    void SetSize(int Index, int Value) { sizes_[Index] = std::uint16_t(std::clamp(Value, 0, 65535)); }
    int Width() const { return sizes_[0]; }
    int Height() const { return sizes_[1]; }
    // 0 and 1: the caret's position in the owner.
    int Position(int Index) const { return positions_[Index]; }
    void SetPosition(int Index, int Value) { positions_[Index] = Value; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { enabled_ = Value; }
    bool Shown() const { return shown_; }
    bool Created() const { return created_; }
    // The caret's shape as made at the last Show: its size, and its picture for the bitmap style.
    QSize ShapeSize() const { return shapeSize_; }
    const QImage& ShapeImage() const { return shape_; }
    int SavedBlinkTime() const { return savedBlinkTime_; }

    void Show();
    void Hide();
    void Assign(const TDclObject* Source) override;

private:
    void CreateShape();
    TWinControl* owner_;
    int savedBlinkTime_;
    std::uint16_t blinkRate_;
    TDclCaretStyles style_ = csDefault;
    TDclCaretBitmap bmpMode_ = cbBmpSize;
    TBitmap bitmap_, work_;
    std::uint16_t sizes_[5] = {2, 10, 0, 0, 0};
    int positions_[2] = {0, 0};
    bool enabled_ = true, shown_ = false, created_ = false;
    QSize shapeSize_;
    QImage shape_;
};
