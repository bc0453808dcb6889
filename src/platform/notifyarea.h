#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace platform {

// The picture beside a balloon message's title.
enum class BalloonIcon { None, Info, Warning, Error };

// What the operator did on an icon. Trays report activations, not presses.
enum class TrayActivation { Click, DoubleClick, Context, Middle };

class TrayListener {
public:
    virtual ~TrayListener() = default;
    virtual void trayActivated(TrayActivation activation) = 0;
    virtual void balloonClicked() {}
    // A tray started (or started again): icons have to be added anew.
    virtual void trayAppeared() {}
};

// The notification area of the desktop: icons with a tip, by the caller's identifier.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    virtual bool trayPresent() = 0;
    // False when refused (no tray, or the tray would not take it).
    virtual bool add(quintptr id, const QImage& icon, const QString& tip, TrayListener* listener) = 0;
    virtual bool modify(quintptr id, const QImage& icon, const QString& tip) = 0;
    virtual bool remove(quintptr id) = 0;
    // A balloon message at an added icon for `timeoutMs`; false when the icon is not there.
    virtual bool showBalloon(quintptr id, const QString& title, const QString& text, BalloonIcon icon, int timeoutMs) = 0;
    // Listeners hear of trays appearing even while their icon is not added.
    void listen(TrayListener* listener);
    void forget(TrayListener* listener);

protected:
    void notifyAppeared();
    std::vector<TrayListener*> listeners_;
};

NotificationArea& notificationArea();
// Takes ownership; nullptr restores the real backend.
void installNotificationArea(std::unique_ptr<NotificationArea> area);

} // namespace platform
