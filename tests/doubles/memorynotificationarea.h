#pragma once

#include "platform/notifyarea.h"

#include <map>

namespace platform {

// A tray in memory: tests make it appear, refuse, and activate icons.
class MemoryNotificationArea : public NotificationArea {
public:
    struct Icon {
        QImage image;
        QString tip;
        TrayListener* listener = nullptr;
    };
    bool trayPresent() override { return present; }
    bool add(quintptr id, const QImage& icon, const QString& tip, TrayListener* listener) override;
    bool modify(quintptr id, const QImage& icon, const QString& tip) override;
    bool remove(quintptr id) override;
    bool showBalloon(quintptr id, const QString& title, const QString& text, BalloonIcon icon, int timeoutMs) override;

    // The tray starts (again): icons are dropped, listeners told.
    void appear();
    void disappear();
    void activate(quintptr id, TrayActivation activation);
    // The operator clicks the balloon shown at an icon.
    void clickBalloon(quintptr id);

    bool present = true;
    bool refuse = false;
    struct Balloon {
        quintptr id = 0;
        QString title;
        QString text;
        BalloonIcon icon = BalloonIcon::None;
        int timeoutMs = 0;
    };
    std::map<quintptr, Icon> icons;
    std::vector<Balloon> balloons;   // every balloon shown, in order
    int modifies = 0;
};

} // namespace platform
