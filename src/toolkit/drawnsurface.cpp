/*
 * Backs a drawn control with two images: the client area and the whole window including the frame.
 * Render asks the control to paint into canvases over those images through WM_NCPAINT,
 * WM_ERASEBKGND and WM_PAINT. paintEvent then puts the client image, the frame image and the
 * overlay on screen. Flush sends drawing made outside a paint without rendering again, repainting
 * only the rectangle that changed since the last flush; the flushing_ flag tells paintEvent to
 * skip Render. Qt input and window events become messages, sent through Send, and held_ tracks
 * pressed buttons so a lost capture is reported once.
 */
#include "toolkit/drawnsurface_p.h"

#include "toolkit/customcontrol.h"
#include "toolkit/dispatch.h"
#include "toolkit/messages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cstring>
#include <exception>

namespace {

unsigned KeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    return MouseKeysOf(ShiftFromQt(modifiers, buttons));
}

std::intptr_t PointParam(const QPoint& p)
{
    return MakeLParam(p.x(), p.y());
}

// The smallest rectangle holding every pixel in which two images of one size and format differ.
QRect DifferingPixels(const QImage& a, const QImage& b)
{
    // Two images that share one buffer cannot differ, so the scan is skipped.
    if (a.constBits() == b.constBits())
        return {};
    const int width = a.width();
    // Only the pixel bytes of a row are compared, never its padding. For example, width 100 at
    // depth 32 gives 400 bytes.
    const qsizetype rowBytes = qsizetype(width) * a.depth() / 8;
    // With pixels other than 32 bits, a differing row counts across its full width.
    const bool wholePixels = a.depth() == 32;
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        if (std::memcmp(rowA, rowB, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        if (!wholePixels) {
            left = 0;
            right = width - 1;
            continue;
        }
        const auto* pa = reinterpret_cast<const quint32*>(rowA);
        const auto* pb = reinterpret_cast<const quint32*>(rowB);
        // Each side is searched only inside the current bound. Once left is 5, later rows check
        // just columns 0 to 4.
        for (int x = 0; x < left; ++x)
            if (pa[x] != pb[x]) {
                left = x;
                break;
            }
        for (int x = width - 1; x > right; --x)
            if (pa[x] != pb[x]) {
                right = x;
                break;
            }
    }
    if (top < 0)
        return {};
    // QRect built from two corners includes both edges.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The exception reaches the application's handler from the event loop: a message box shown
// from inside a paint event would run a loop in the middle of painting.
void ReportLater(std::exception_ptr error)
{
    QMetaObject::invokeMethod(
        qApp,
        [error] {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                HandleCurrentException();
            }
        },
        Qt::QueuedConnection);
}

} // namespace

DrawnSurface::DrawnSurface(TControl* control)
    : control_(control), clientCanvas_(&client_), frameCanvas_(&frame_image_)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void DrawnSurface::SetFrameWidth(int width)
{
    if (width == frame_)
        return;
    frame_ = width;
    // The margins keep the client area inset by the frame on every side.
    setContentsMargins(width, width, width, width);
    ResizeImages();
    update();
}

void DrawnSurface::SetOpaque(bool opaque)
{
    opaque_ = opaque;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

TCanvas* DrawnSurface::ClientCanvas()
{
    ResizeImages();
    return &clientCanvas_;
}

TCanvas* DrawnSurface::FrameCanvas()
{
    ResizeImages();
    return &frameCanvas_;
}

void DrawnSurface::ResizeImages()
{
    // A frame wider than half the widget would give a negative client size; it is clamped to 0.
    const QSize client = ClientArea().size().expandedTo(QSize(0, 0));
    if (client_.size() != client) {
        // The canvas was built over client_, so it is released before client_ is replaced.
        clientCanvas_.Release();
        QImage grown(client, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!client_.isNull()) {
            // What was drawn stays until the next paint, as a window keeps its pixels.
            QPainter p(&grown);
            // Source copies the old pixels exactly, alpha included, instead of blending them over
            // transparency.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, client_);
        }
        client_ = grown;
    }
    if (frame_image_.size() != size()) {
        frameCanvas_.Release();
        frame_image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        frame_image_.fill(Qt::transparent);
    }
}

void DrawnSurface::Send(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    // Once the surface is detached or the control is being destroyed, nothing is sent.
    if (!control_ || (control_->ComponentState() & TComponent::csDestroying))
        return;
    // The lambda captures this local copy, not the member.
    TControl* control = control_;
    Dispatch([&] { control->Perform(msg, wParam, lParam); });
}

void DrawnSurface::Render()
{
    if (!control_ || broken_ || (control_->ComponentState() & TComponent::csDestroying))
        return;
    clientCanvas_.Release();
    frameCanvas_.Release();
    ResizeImages();
    // An opaque control keeps its last client pixels under the new paint; any other control starts
    // from transparent.
    if (!opaque_)
        client_.fill(Qt::transparent);
    // What was drawn on the whole window outside a paint lasts until the next paint.
    frame_image_.fill(Qt::transparent);
    // While painting_ is set, Flush and FlushSoon do nothing.
    painting_ = true;
    try {
        if (frame_ > 0)
            control_->Perform(WM_NCPAINT);
        control_->Perform(WM_ERASEBKGND, std::intptr_t(&clientCanvas_));
        control_->Perform(WM_PAINT, std::intptr_t(&clientCanvas_));
    } catch (...) {
        // After one exception the surface never renders again and keeps showing its last images.
        broken_ = true;
        ReportLater(std::current_exception());
    }
    painting_ = false;
    clientCanvas_.Release();
    frameCanvas_.Release();
}

void DrawnSurface::paintEvent(QPaintEvent*)
{
    // A paint that comes from Flush shows images that are already drawn. Any other paint renders
    // first, then nulls the flushed copies so the next flush sends everything.
    if (!flushing_) {
        Render();
        flushedClient_ = flushedFrame_ = QImage();
    } else {
        ResizeImages();
    }
    QPainter p(this);
    if (opaque_)
        p.setCompositionMode(QPainter::CompositionMode_Source);
    // The client image is placed at the frame offset, inside the frame.
    p.drawImage(frame_, frame_, client_);
    // The window's own image, frame included, lies over the client area where it was drawn on.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, frame_image_);
    if (Overlay)
        Overlay(p, QPoint(frame_, frame_));
}

void DrawnSurface::Flush(bool whole)
{
    // Clearing the flag turns any queued FlushSoon call into a no-op.
    flushQueued_ = false;
    if (painting_)
        return;   // the paint in progress copies the images out itself
    clientCanvas_.Release();
    frameCanvas_.Release();
    if (!isVisible())
        return;
    // A flush goes to the display and back: what the screen shows already is not sent again.
    ResizeImages();
    const QRect changed = whole ? rect() : ChangedSinceFlush();
    if (changed.isEmpty())
        return;
    // These copies share their data with the images until the next drawing detaches them.
    flushedClient_ = client_;
    flushedFrame_ = frame_image_;
    flushing_ = true;
    // repaint paints at once, so flushing_ covers exactly this paint.
    repaint(changed);
    flushing_ = false;
}

QRect DrawnSurface::ChangedSinceFlush() const
{
    // Null flushed images have a different size from the current ones, so everything is sent.
    if (flushedClient_.size() != client_.size() || flushedFrame_.size() != frame_image_.size())
        return rect();
    // Client differences are moved by the frame width into widget coordinates.
    const QRect client = DifferingPixels(client_, flushedClient_).translated(frame_, frame_);
    return client | DifferingPixels(frame_image_, flushedFrame_);
}

void DrawnSurface::FlushSoon()
{
    // At most one flush waits in the queue.
    if (flushQueued_ || painting_)
        return;
    flushQueued_ = true;
    // The QPointer makes the queued call skip a widget deleted before the loop reaches it.
    QPointer<DrawnSurface> self = this;
    QMetaObject::invokeMethod(
        this, [self] { if (self && self->flushQueued_) self->Flush(); }, Qt::QueuedConnection);
}

void DrawnSurface::resizeEvent(QResizeEvent*)
{
    ResizeImages();
    const QRect client = ClientArea();
    Send(WM_SIZE, 0, MakeLParam(client.width(), client.height()));
}

void DrawnSurface::moveEvent(QMoveEvent*)
{
    Send(WM_MOVE, 0, PointParam(pos()));
}

void DrawnSurface::MouseButton(QMouseEvent* event, unsigned leftMessage)
{
    // WM_LBUTTON*, WM_RBUTTON* and WM_MBUTTON* stand three apart, in that order.
    const int offset = event->button() == Qt::RightButton ? 3 : event->button() == Qt::MiddleButton ? 6 : 0;
    // Coordinates are made relative to the client area by taking off the frame width.
    const QPoint p = event->position().toPoint() - QPoint(frame_, frame_);
    Send(leftMessage + offset, KeysOf(event->buttons(), event->modifiers()), PointParam(p));
}

void DrawnSurface::mousePressEvent(QMouseEvent* event)
{
    held_ |= event->button();
    MouseButton(event, WM_LBUTTONDOWN);
}

void DrawnSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    held_ |= event->button();
    MouseButton(event, WM_LBUTTONDBLCLK);
}

void DrawnSurface::mouseReleaseEvent(QMouseEvent* event)
{
    // A release whose press was never tracked, or was cleared by CaptureLost, sends nothing.
    if (!(held_ & event->button()))
        return;   // the press was reported lost already
    held_ &= ~event->button();
    MouseButton(event, WM_LBUTTONUP);
}

void DrawnSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - QPoint(frame_, frame_);
    Send(WM_MOUSEMOVE, KeysOf(event->buttons(), event->modifiers()), PointParam(p));
}

void DrawnSurface::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    const unsigned keys = KeysOf(event->buttons(), event->modifiers());
    const QPoint global = event->globalPosition().toPoint();
    // Unlike the other mouse messages, the wheel message carries the global position and packs the
    // keys together with the delta.
    Send(WM_MOUSEWHEEL, MakeLParam(int(keys), delta), PointParam(global));
}

void DrawnSurface::enterEvent(QEnterEvent*)
{
    Send(CM_MOUSEENTER);
}

void DrawnSurface::leaveEvent(QEvent*)
{
    Send(CM_MOUSELEAVE);
}

void DrawnSurface::showEvent(QShowEvent*)
{
    // OnFirstShow runs only on the first show event.
    if (!shown_) {
        shown_ = true;
        if (OnFirstShow)
            OnFirstShow();
    }
}

void DrawnSurface::CaptureLost()
{
    // Capture loss is reported only while a button is held, then held_ is cleared, so each loss
    // sends one WM_CAPTURECHANGED.
    if (held_ == Qt::NoButton)
        return;
    held_ = Qt::NoButton;
    Send(WM_CAPTURECHANGED);
}

bool DrawnSurface::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::UngrabMouse:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        CaptureLost();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled())
            CaptureLost();
        break;
    case QEvent::ApplicationPaletteChange:
        Send(CM_SYSCOLORCHANGE);
        break;
    default:
        break;
    }
    // Every event still reaches QWidget::event, whichever case ran.
    return QWidget::event(event);
}
