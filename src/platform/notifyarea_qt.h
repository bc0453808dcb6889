#pragma once

#include "platform/notifyarea.h"

#include <QTimer>

#include <map>

class QSystemTrayIcon;

namespace platform {

// QSystemTrayIcon speaks StatusNotifierItem or XEmbed, whichever the desktop offers. A timer
// watches for a tray to come (or come back), since Qt reports no such change.
class QtNotificationArea : public NotificationArea {
public:
    QtNotificationArea();
    ~QtNotificationArea() override;
    bool trayPresent() override;
    bool add(quintptr id, const QImage& image, const QString& tip, TrayListener* listener) override;
    bool modify(quintptr id, const QImage& image, const QString& tip) override;
    bool remove(quintptr id) override;
    bool showBalloon(quintptr id, const QString& title, const QString& text, BalloonIcon icon, int timeoutMs) override;

private:
    std::map<quintptr, QSystemTrayIcon*> icons_;
    QTimer watch_;
    bool present_ = false;
};

} // namespace platform
