#pragma once

#include "toolkit/tfont.h"
#include "toolkit/types.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>

class QPainter;

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width < 1 ? 1 : width; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style) { style_ = style; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    // A colour makes a clear brush solid again, as the classic brush does.
    void SetColor(TColor color)
    {
        color_ = color;
        if (style_ == bsClear)
            style_ = bsSolid;
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// DrawEdge borders and sides.
constexpr unsigned BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                   BDR_SUNKENINNER = 0x8, BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4,
                   BF_BOTTOM = 0x8, BF_TOPLEFT = BF_TOP | BF_LEFT,
                   BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT, BF_RECT = BF_TOPLEFT | BF_BOTTOMRIGHT;

constexpr TColor CLR_INVALID = TColor(0xFFFFFFFF);

// Draws with the classic pixel rules: right and bottom edges are exclusive, a line leaves out
// its end point, Rectangle outlines with the pen and fills inside with the brush.
// The target is a painter attached for one paint (a widget, a printer page) or an image.
class TCanvas {
public:
    TCanvas();
    explicit TCanvas(QImage* image);   // draws into the image; the image must outlive the canvas
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Paint-event path: the painter is used until Detach and never owned.
    void Attach(QPainter* painter);
    void Detach();
    bool HasTarget() const { return external_ || image_; }
    QPainter* Painter();   // the painter in use (opened on the image when needed), or null
    // Ends drawing on an image target, so the image can be read or replaced.
    void Release();

    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    TFont* Font() { return &font_; }

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);

    void FillRect(const TRect& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FrameRect(const TRect& rect);   // one-pixel frame in the brush colour
    void DrawFocusRect(const TRect& rect);   // dotted, inverting, so drawing it twice removes it
    void DrawEdge(const TRect& rect, unsigned edge, unsigned sides);

    // The text cell's top-left at (x, y); the background is brush-filled unless the brush is clear.
    // Text outside the device or rectangle is neither measured nor drawn.
    void TextOut(int x, int y, QStringView text);
    // Fills the rectangle (unless the brush is clear) and draws the text at (x, y) clipped to it.
    void TextRect(const TRect& rect, int x, int y, QStringView text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);

    // The pixel of an image target; CLR_INVALID outside it or on other targets.
    TColor Pixels(int x, int y);
    void SetPixel(int x, int y, TColor color);

private:
    void Prepare(QPainter* p);
    const QFont& CurrentFont();

    QPainter* external_ = nullptr;
    QImage* image_ = nullptr;
    std::unique_ptr<QPainter> own_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
    std::unique_ptr<QFont> qfont_;   // built from font_ on first use after a change
};

// An image with a canvas; new bitmaps are white.
class TBitmap {
public:
    TBitmap(int width = 0, int height = 0);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    void SetSize(int width, int height);
    TCanvas* Canvas() { return canvas_.get(); }
    // The picture as drawn so far.
    const QImage& Image();

private:
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};
