#pragma once

#include "toolkit/tfont.h"
#include "toolkit/types.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// Dashed styles apply to one-pixel lines; each line starts its pattern anew.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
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
    // A pattern brush: the picture tiled from the target's origin fills instead of the colour;
    // an empty picture makes the brush plain again.
    const QImage& Bitmap() const { return bitmap_; }
    void SetBitmap(const QImage& pattern) { bitmap_ = pattern; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    QImage bitmap_;
};

// DrawEdge borders and sides.
constexpr unsigned BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                   BDR_SUNKENINNER = 0x8, BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4,
                   BF_BOTTOM = 0x8, BF_TOPLEFT = BF_TOP | BF_LEFT,
                   BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT, BF_RECT = BF_TOPLEFT | BF_BOTTOMRIGHT,
                   BF_MIDDLE = 0x0800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000,
                   BF_MONO = 0x8000;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
                   EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// Copy modes: how a copied picture S meets the destination D (and the brush P).
constexpr std::uint32_t cmSrcCopy = 0x00CC0020, cmSrcAnd = 0x008800C6, cmSrcPaint = 0x00EE0086,
                        cmSrcInvert = 0x00660046, cmBrushWhereSource = 0x00E20746;   // P where S is 1, else D

constexpr TColor CLR_INVALID = TColor(0xFFFFFFFF);

// DrawText format flags.
constexpr unsigned DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                   DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
                   DT_NOPREFIX = 0x800, DT_RTLREADING = 0x20000;

// The canvas's drawing modes besides pen, brush and font.
struct TCanvasModes {
    std::optional<QRegion> clip;
    int textAngle = 0;
    int charExtra = 0;
    std::uint32_t copyMode = cmSrcCopy;
    TColor bkColor = clDefault;
};

// What SaveState keeps besides the painter's own transform.
struct TCanvasState {
    TPen pen;
    TBrush brush;
    TFont font;
    TCanvasModes modes;
    bool painterSaved = false;
};

class TBitmap;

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
    QPainter* Painter();   // the painter in use (opened on the image when needed), or null
    // The part of `rect` that can show: cut to the target's surface, in this canvas's
    // coordinates. A rectangle reaching the limits of int gives the part that shows rather than
    // a wrapped one; nothing shows (an empty rectangle) without a target or outside it.
    TRect VisibleRect(const TRect& rect);
    // The whole of the target's surface that shows, in this canvas's coordinates.
    TRect VisibleSurface();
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
    // Borders (BDR_ / EDGE_) on the sides given by BF_ flags: BF_SOFT swaps the top-left tones of
    // outer and inner border, BF_FLAT and BF_MONO draw flat, BF_MIDDLE fills the inside and
    // BF_ADJUST leaves `rect` as that inside.
    void DrawEdge(TRect& rect, unsigned edge, unsigned flags);
    void DrawEdge(const TRect& rect, unsigned edge, unsigned flags)
    {
        TRect r = rect;
        DrawEdge(r, edge, flags & ~BF_ADJUST);
    }

    // The text cell's top-left at (x, y); the background is brush-filled unless the brush is clear.
    // Text outside the device or rectangle is neither measured nor drawn.
    void TextOut(int x, int y, QStringView text);
    // Fills the rectangle (unless the brush is clear) and draws the text at (x, y) clipped to it.
    void TextRect(const TRect& rect, int x, int y, QStringView text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);
    // The text's letters outlined with the pen (width 0 or 1: one pixel), not filled; the text
    // cell's top-left at (x, y).
    void StrokeText(int x, int y, const QString& text);
    // Text drawn by TextOut turns by this angle (tenths of a degree, counter-clockwise) around its
    // top-left point.
    int TextAngle() const { return modes_.textAngle; }
    void SetTextAngle(int tenths) { modes_.textAngle = tenths; }
    // Extra pixels after every character, in measuring and drawing.
    int TextCharacterExtra() const { return modes_.charExtra; }
    void SetTextCharacterExtra(int pixels);

    // Filled shapes: the brush fills, the pen outlines; without a pen a shape given as
    // (L, T, R, B) covers the pixels L..R-2 and T..B-2, with a pen L..R-1 and T..B-1.
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // Without a pen the pixels whose top-left corner lies inside are filled.
    void Polygon(const std::vector<TPoint>& points);

    // The clip region: drawing stays inside it until it is replaced or removed.
    void SetClipRect(const TRect& rect);
    void SetClipPolygon(const std::vector<TPoint>& points);
    void RemoveClip();

    // Text in a rectangle with the DT_ flags; CR, LF and CR LF break lines. With DT_CALCRECT
    // nothing is drawn and `rect` grows or shrinks to the text (Right to the widest line,
    // Bottom to the last line). Returns the text's height.
    int DrawText(const QString& text, TRect& rect, unsigned format);

    // Pictures: at a point, stretched into a rectangle, or a part of one copied pixel for pixel.
    void Draw(int x, int y, const QImage& picture);
    void StretchDraw(const TRect& rect, const QImage& picture);
    void CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect);
    // The colour a monochrome source's 1 pixels take: the brush colour unless set (clDefault
    // returns to the brush colour).
    TColor BkColor() const { return modes_.bkColor == clDefault ? brush_.Color() : modes_.bkColor; }
    void SetBkColor(TColor color) { modes_.bkColor = color; }
    std::uint32_t CopyMode() const { return modes_.copyMode; }
    void SetCopyMode(std::uint32_t mode) { modes_.copyMode = mode; }
    // The copy with the copy mode, stretched when the rectangles differ in size. A monochrome
    // source gives its 0 pixels this canvas's font colour and its 1 pixels BkColor(); a
    // colour source copied into a monochrome bitmap gives 1 where it has the source canvas's
    // brush colour and 0 elsewhere.
    void CopyRect(const TRect& dest, TBitmap& source, const TRect& sourceRect);
    // The bitmap at its size; a transparent bitmap leaves its transparent colour's pixels out.
    void Draw(int x, int y, TBitmap& bitmap);
    // A frame `width` pixels wide inside `rect` (top and left lines in `topColor`, bottom and
    // right in `bottomColor`); `rect` shrinks by the frame.
    void Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int width);

    // Saves the pen, brush, font, clip and transform; RestoreState puts back the last saved.
    void SaveState();
    void RestoreState();

    // The pixel of an image target; CLR_INVALID outside it or on other targets.
    TColor Pixels(int x, int y);
    void SetPixel(int x, int y, TColor color);

    // A canvas on a monochrome bitmap keeps black and white only.
    bool Monochrome() const { return monochrome_; }

private:
    friend class TBitmap;
    void Prepare(QPainter* p);
    const QFont& CurrentFont();
    QBrush FillBrush() const;
    void ApplyClip(QPainter* p);
    // Fills the visible part of the rectangle (left, top, right, bottom) in the colour or brush.
    void FillVisible(QPainter* p, const TRect& rect, const QColor& color);
    void FillVisible(QPainter* p, const TRect& rect, const QBrush& brush);
    void DrawRop(const TRect& dest, const QImage& source, std::uint32_t rop);

    QPainter* external_ = nullptr;
    QImage* image_ = nullptr;
    std::unique_ptr<QPainter> own_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
    std::unique_ptr<QFont> qfont_;   // built from font_ on first use after a change
    std::vector<TCanvasState> saved_;
    TCanvasModes modes_;
    std::optional<QRegion> painterClip_;   // an attached painter's own clip
    bool monochrome_ = false;
};

// pf24bit: opaque pixels, new bitmaps white. pf32bitPremultiplied: pixels with premultiplied
// alpha, new bitmaps fully transparent (for windows that a compositor blends). pf1bit: a
// monochrome bitmap, black and white only. pf4bit, pf8bit: true colour in memory, stored with a
// palette of 16 or 256 colours.
enum TPixelFormat { pf24bit, pf32bitPremultiplied, pf1bit, pf4bit, pf8bit };

// An image with a canvas. A size of more than kMaxBitmapPixels (a gigabyte of pixels) is not
// made: the bitmap stays empty rather than asking for memory that nothing could show.
constexpr std::int64_t kMaxBitmapPixels = std::int64_t(1) << 28;
class TBitmap {
public:
    TBitmap(int width = 0, int height = 0, TPixelFormat format = pf24bit);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return format_; }
    // A monochrome bitmap turns every pixel, drawn or given, into the nearer of black and white.
    void SetPixelFormat(TPixelFormat format);
    bool Monochrome() const { return format_ == pf1bit; }
    void SetMonochrome(bool mono) { SetPixelFormat(mono ? pf1bit : pf24bit); }
    // Bits per pixel when stored: 1, 4, 8 or 24 (32 for the premultiplied format).
    int BitsPerPixel() const;
    // Drawn with Draw, pixels of the transparent colour are left out. The colour defaults to
    // the bottom-left pixel's.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value; }
    TColor TransparentColor();
    void SetTransparentColor(TColor color) { transparentColor_ = color; }
    TCanvas* Canvas() { return canvas_.get(); }
    // The picture as drawn so far.
    const QImage& Image();
    // Replaces the picture (converted to this bitmap's pixel format).
    void SetImage(const QImage& image);
    void Assign(TBitmap& other)
    {
        SetFormatOnly(other.format_);
        transparent_ = other.transparent_;
        transparentColor_ = other.transparentColor_;
        SetImage(other.Image());
    }
    // Row y as 32-bit pixels 0xAARRGGBB; drawing through the canvas ends before it is handed out.
    quint32* ScanLine(int y);

private:
    void SetFormatOnly(TPixelFormat format);

    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
    TPixelFormat format_ = pf24bit;
    bool transparent_ = false;
    TColor transparentColor_ = clDefault;
};
