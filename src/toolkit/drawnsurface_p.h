#pragma once

#include "toolkit/tcanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

class TControl;

// The widget of a drawn control: it keeps the backing images, turns Qt input into window
// messages for its control, and paints through the control's WM_ERASEBKGND and WM_PAINT.
class DrawnSurface : public QWidget {
public:
    explicit DrawnSurface(TControl* control);

    // The canvases over the backing images, sized to the widget.
    TCanvas* ClientCanvas();
    TCanvas* FrameCanvas();
    QRect ClientArea() const { return rect().adjusted(frame_, frame_, -frame_, -frame_); }
    int FrameWidth() const { return frame_; }
    void SetFrameWidth(int width);
    void SetOpaque(bool opaque);
    bool Painting() const { return painting_; }
    bool ButtonsHeld() const { return held_ != Qt::NoButton; }
    // Copies to the screen now what changed in the backing images since they last went out,
    // without painting them again; with `whole` (the overlay changed) everything goes out.
    void Flush(bool whole = false);
    // A flush from the event loop, for drawing that no caller flushed.
    void FlushSoon();
    void Detach() { control_ = nullptr; }

    std::function<void()> OnFirstShow;
    // Drawn over the images each time they reach the screen (the caret).
    std::function<void(QPainter&, const QPoint& clientOrigin)> Overlay;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Render();
    void ResizeImages();
    void Send(unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    void MouseButton(QMouseEvent* event, unsigned leftMessage);
    void CaptureLost();
    // The part of the widget whose images differ from those last flushed (all when unknown).
    QRect ChangedSinceFlush() const;

    TControl* control_;
    QImage client_, frame_image_;
    // The images as the last flush sent them out, shared until drawn on; null after a paint
    // event, which puts on the screen what the flush does not know.
    QImage flushedClient_, flushedFrame_;
    TCanvas clientCanvas_, frameCanvas_;
    int frame_ = 0;
    bool opaque_ = false;
    bool painting_ = false;
    bool flushing_ = false;
    bool flushQueued_ = false;
    bool broken_ = false;
    bool shown_ = false;
    Qt::MouseButtons held_ = Qt::NoButton;
};
