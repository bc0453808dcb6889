#pragma once

#include "toolkit/hintwindow.h"

#include <cstdint>
#include <memory>

class TstHintManager;

// A hint window that paints over a copy of the screen: a shadow, then a body composed through
// a shape mask. Each shape supplies its anchor point, mask and shadow.
class TstCustomHintWindow : public THintWindow {
public:
    explicit TstCustomHintWindow(TComponent* owner);

    TRect CalcHintRect(int maxWidth, const QString& hint, void* data) override;
    void ActivateHint(const TRect& rect, const QString& hint) override;
    void Paint() override;

    virtual TPoint GetHintPoint() = 0;
    virtual void PaintShadow() = 0;
    virtual std::unique_ptr<TBitmap> CreateShapeMask() = 0;
    virtual std::unique_ptr<TBitmap> CreateHintBody();
    virtual TRect GetBodyRect();
    virtual void PaintHintBody(TBitmap& body, const TRect& area);
    virtual void PaintBorder(TBitmap& body);
    virtual void DrawHintText(TBitmap& body);

    int ShapeExtraWidth = 0;
    int ShapeExtraHeight = 0;
    std::uint8_t HintCorner = 0;   // 0 below right, 1 above right, 2 below left, 3 above left

    int WindowWidth() const;
    int WindowHeight() const;

protected:
    // True for the shapes with a tail: the size asked for the hint is then ExOffset taller, the
    // strip above or below the body (by the corner) where the tail reaches to the cursor.
    virtual bool ReservesTail() const { return false; }
    virtual bool HasEllipseRoom() const { return false; }
    // The whole client rectangle less the shadow (simply) or the whole window (shaped).
    virtual TRect BodyPaintArea();
    TstHintManager* Manager() const;
    TBitmap& Cache();

private:
    bool activating_ = false;
    // What the screen showed under the hint now shown, so that a copy taken while it is still
    // on the screen can be mended.
    QImage under_;
    TRect underRect_;
};

class TstSimplyHintWindow : public TstCustomHintWindow {
public:
    using TstCustomHintWindow::TstCustomHintWindow;
    TPoint GetHintPoint() override;
    void PaintShadow() override;
    std::unique_ptr<TBitmap> CreateShapeMask() override;
};

// The shapes with a tail that points at the cursor.
class TstShapedHintWindow : public TstCustomHintWindow {
public:
    using TstCustomHintWindow::TstCustomHintWindow;
    TPoint GetHintPoint() override;
    TRect GetBodyRect() override;
    void PaintShadow() override;
    std::unique_ptr<TBitmap> CreateShapeMask() override;
    void PaintBorder(TBitmap& body) override;
    TPoint GetTailTip();

protected:
    bool ReservesTail() const override { return true; }
    TRect BodyPaintArea() override;
    // Draws the shape ring by ring into `mask`: body rectangle, grey base A, rings.
    virtual void BuildMask(TBitmap& mask, const TRect& body, int A, int rings, TPoint tip);
    virtual void DrawBodyShape(TCanvas& canvas, const TRect& r) = 0;
};

class TstComicsHintWindow : public TstShapedHintWindow {
public:
    using TstShapedHintWindow::TstShapedHintWindow;

protected:
    void DrawBodyShape(TCanvas& canvas, const TRect& r) override;
};

class TstEllipseHintWindow : public TstShapedHintWindow {
public:
    using TstShapedHintWindow::TstShapedHintWindow;

protected:
    bool HasEllipseRoom() const override { return true; }
    void DrawBodyShape(TCanvas& canvas, const TRect& r) override;
};

class TstBalloonHintWindow : public TstEllipseHintWindow {
public:
    explicit TstBalloonHintWindow(TComponent* owner);
    int BubbleCount = 3;
    int BubbleRatio = 4;

protected:
    void BuildMask(TBitmap& mask, const TRect& body, int A, int rings, TPoint tip) override;
};
