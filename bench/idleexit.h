#pragma once

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

// Ends the process, without tearing anything down, once `window` is exposed (its exposure paints
// it at once) and the event queue has run empty twice since: the end of a start-up.
class IdleExit : public QObject {
public:
    explicit IdleExit(QWidget* window) : window_(window)
    {
        auto* poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [this] {
            const QWindow* handle = window_->window()->windowHandle();
            if (!handle || !handle->isExposed())
                return;
            if (++idleTicks_ < 2)
                return;
            std::fflush(stdout);
            std::_Exit(0);
        });
        poll->start();
    }

private:
    QWidget* window_;
    int idleTicks_ = 0;
};
