#pragma once

#include "toolkit/tfont.h"
#include "toolkit/types.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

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

// DrawText format flags.
constexpr unsigned DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                   DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
                   DT_NOPREFIX = 0x800, DT_RTLREADING = 0x20000;

// What SaveState keeps besides the painter's own clip and transform.
struct TCanvasState {
    TPen pen;
    TBrush brush;
    TFont font;
    bool painterSaved = false;
};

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

    // Filled shapes: the brush fills, the pen outlines; without a pen a shape given as
    // (L, T, R, B) covers the pixels L..R-2 and T..B-2, with a pen L..R-1 and T..B-1.
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Polygon(const std::vector<TPoint>& points);

    // Text in a rectangle with the DT_ flags; CR, LF and CR LF break lines. With DT_CALCRECT
    // nothing is drawn and `rect` grows or shrinks to the text (Right to the widest line,
    // Bottom to the last line). Returns the text's height.
    int DrawText(const QString& text, TRect& rect, unsigned format);

    // Pictures: at a point, stretched into a rectangle, or a part of one copied pixel for pixel.
    void Draw(int x, int y, const QImage& picture);
    void StretchDraw(const TRect& rect, const QImage& picture);
    void CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect);
    // A frame `width` pixels wide inside `rect` (top and left lines in `topColor`, bottom and
    // right in `bottomColor`); `rect` shrinks by the frame.
    void Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int width);

    // Saves the pen, brush, font, clip and transform; RestoreState puts back the last saved.
    void SaveState();
    void RestoreState();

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
    std::vector<TCanvasState> saved_;
};

// pf24bit: opaque pixels, new bitmaps white. pf32bitPremultiplied: pixels with premultiplied
// alpha, new bitmaps fully transparent (for windows that a compositor blends).
enum TPixelFormat { pf24bit, pf32bitPremultiplied };

// An image with a canvas.
class TBitmap {
public:
    TBitmap(int width = 0, int height = 0, TPixelFormat format = pf24bit);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return format_; }
    void SetPixelFormat(TPixelFormat format);
    TCanvas* Canvas() { return canvas_.get(); }
    // The picture as drawn so far.
    const QImage& Image();
    // Replaces the picture (converted to this bitmap's pixel format).
    void SetImage(const QImage& image);
    void Assign(TBitmap& other) { format_ = other.format_; SetImage(other.Image()); }
    // Row y as 32-bit pixels 0xAARRGGBB; drawing through the canvas ends before it is handed out.
    quint32* ScanLine(int y);

private:
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
    TPixelFormat format_ = pf24bit;
};
