#pragma once

#include "toolkit/types.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>

class QPainter;
class QTimer;

// The caret of one windowed drawn control: a solid block or a picture, inverted over the
// control's image where it stands. It blinks on its own timer at its own rate; each blink asks
// the control to show its image again (Redraw), without painting it anew.
class DrawnCaret {
public:
    explicit DrawnCaret(std::function<void()> redraw);
    ~DrawnCaret();

    // The blink time of the desktop: half of Qt's cursor flash period (one phase, on or off).
    static int SystemBlinkTime();

    void Create(int width, int height);
    void Create(const QImage& shape);
    void Destroy();
    bool Exists() const { return exists_; }
    void SetPos(int x, int y);
    TPoint Pos() const { return {pos_.x(), pos_.y()}; }
    QSize Size() const { return size_; }
    // Show and Hide are counted, as the classic caret's are: a hide needs its own show.
    void Show();
    void Hide();
    bool Visible() const { return exists_ && hideCount_ == 0; }
    // Whether the caret is drawn now: visible and in the on phase of its blink.
    bool On() const { return Visible() && on_; }
    // Milliseconds per phase; 0 or below stops the blink with the caret on.
    void SetBlinkTime(int ms);
    int BlinkTime() const { return blinkTime_; }
    // One tick of the blink timer (tests drive it directly).
    void Blink();
    bool TimerActive() const;

    // Inverts what the painter has drawn under the caret (under the white of a picture);
    // `origin` is the client area's place.
    void Draw(QPainter& painter, const QPoint& origin) const;

private:
    void Restart();
    std::function<void()> redraw_;
    std::unique_ptr<QTimer> timer_;
    QImage shape_;
    QSize size_;
    QPoint pos_;
    int hideCount_ = 1;
    int blinkTime_;
    bool exists_ = false;
    bool on_ = true;
};
