/*
 * Keeps the state of one drawn caret and tells its control when to redraw. Create leaves the caret
 * hidden with a hide count of 1, and each Show takes one off that count. While the caret is
 * visible, the timer flips the on phase every blink time. Every change to what shows on screen
 * calls redraw_. Draw then inverts the caret's area over whatever the painter already holds.
 */
#include "toolkit/drawncaret.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>

int DrawnCaret::SystemBlinkTime()
{
    // Without an application object the flash period falls back to 1000 ms, so one phase is 500
    // ms.
    const int flash = qGuiApp ? qGuiApp->styleHints()->cursorFlashTime() : 1000;
    return flash / 2;
}

DrawnCaret::DrawnCaret(std::function<void()> redraw)
    : redraw_(std::move(redraw)), timer_(std::make_unique<QTimer>()), blinkTime_(SystemBlinkTime())
{
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Blink(); });
}

DrawnCaret::~DrawnCaret() = default;

void DrawnCaret::Create(int width, int height)
{
    shape_ = QImage();
    // Zero or negative sizes become 1, so a caret always covers at least one pixel.
    size_ = QSize(std::max(1, width), std::max(1, height));
    if (exists_)
        Destroy();
    exists_ = true;
    hideCount_ = 1;   // a new caret starts hidden
    on_ = true;
}

void DrawnCaret::Create(const QImage& shape)
{
    Create(shape.width(), shape.height());
    // Create(int, int) clears shape_, so the picture must be stored after that call.
    shape_ = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void DrawnCaret::Destroy()
{
    if (!exists_)
        return;
    // On() reads exists_, so it has to be sampled before exists_ is cleared.
    const bool was = On();
    exists_ = false;
    timer_->stop();
    if (was)
        redraw_();
}

void DrawnCaret::SetPos(int x, int y)
{
    if (pos_ == QPoint(x, y))
        return;
    const bool was = On();
    pos_ = QPoint(x, y);
    // A moved caret shows at once, and its blink starts over.
    on_ = true;
    Restart();
    // Redraw when the old position showed the caret, so it can be erased, or when the new one
    // shows it.
    if (was || On())
        redraw_();
}

void DrawnCaret::Show()
{
    // A show with no hide pending does nothing, so the count never drops below zero.
    if (!exists_ || hideCount_ == 0)
        return;
    if (--hideCount_ == 0) {
        on_ = true;
        Restart();
        redraw_();
    }
}

void DrawnCaret::Hide()
{
    if (!exists_)
        return;
    const bool was = On();
    ++hideCount_;
    timer_->stop();
    if (was)
        redraw_();
}

void DrawnCaret::SetBlinkTime(int ms)
{
    blinkTime_ = ms;
    Restart();
}

void DrawnCaret::Restart()
{
    timer_->stop();
    // When the caret is hidden or the blink is off, on_ is set so the next show starts in the on
    // phase.
    if (Visible() && blinkTime_ > 0)
        timer_->start(blinkTime_);
    else
        on_ = true;
}

void DrawnCaret::Blink()
{
    if (!Visible())
        return;
    on_ = blinkTime_ > 0 ? !on_ : true;
    redraw_();
}

bool DrawnCaret::TimerActive() const
{
    return timer_->isActive();
}

void DrawnCaret::Draw(QPainter& painter, const QPoint& origin) const
{
    if (!On())
        return;
    painter.save();
    // Difference against white inverts the pixels under the caret; painting the same area twice
    // restores them.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    const QRect area(origin + pos_, size_);
    if (shape_.isNull())
        painter.fillRect(area, Qt::white);
    else
        painter.drawImage(area.topLeft(), shape_);
    painter.restore();
}
