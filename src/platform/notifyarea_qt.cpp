/*
 * Keeps one QSystemTrayIcon per caller id in icons_, created on the first add and deleted on
 * remove or destruction, and forwards its activations and balloon clicks to the listener given
 * then. A 1500 ms timer polls tray availability and calls notifyAppeared when a tray comes back.
 */
#include "platform/notifyarea_qt.h"

#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace platform {

QtNotificationArea::QtNotificationArea()
{
    present_ = QSystemTrayIcon::isSystemTrayAvailable();
    watch_.setInterval(1500);
    QObject::connect(&watch_, &QTimer::timeout, [this] {
        const bool now = QSystemTrayIcon::isSystemTrayAvailable();
        // Only a change from absent to present notifies; recording absence lets the next return
        // notify again.
        if (now && !present_) {
            present_ = true;
            notifyAppeared();
        }
        present_ = now;
    });
    watch_.start();
}

QtNotificationArea::~QtNotificationArea()
{
    for (auto& [id, icon] : icons_)
        delete icon;
}

bool QtNotificationArea::trayPresent()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotificationArea::add(quintptr id, const QImage& image, const QString& tip, TrayListener* listener)
{
    // Without a tray nothing is recorded, so modify and showBalloon on that id fail.
    if (!trayPresent())
        return false;
    // operator[] inserts a null entry on first use, so signals are connected once per id; later
    // adds only refresh the picture and tip, and the first listener stays connected and must
    // outlive the icon.
    QSystemTrayIcon*& icon = icons_[id];
    if (!icon) {
        icon = new QSystemTrayIcon();
        QObject::connect(icon, &QSystemTrayIcon::activated, [listener](QSystemTrayIcon::ActivationReason r) {
            switch (r) {
            case QSystemTrayIcon::Trigger: listener->trayActivated(TrayActivation::Click); break;
            case QSystemTrayIcon::DoubleClick: listener->trayActivated(TrayActivation::DoubleClick); break;
            case QSystemTrayIcon::Context: listener->trayActivated(TrayActivation::Context); break;
            case QSystemTrayIcon::MiddleClick: listener->trayActivated(TrayActivation::Middle); break;
            default: break;
            }
        });
        QObject::connect(icon, &QSystemTrayIcon::messageClicked, [listener] { listener->balloonClicked(); });
    }
    icon->setIcon(QIcon(QPixmap::fromImage(image)));
    icon->setToolTip(tip);
    icon->show();
    return true;
}

bool QtNotificationArea::modify(quintptr id, const QImage& image, const QString& tip)
{
    auto it = icons_.find(id);
    if (it == icons_.end())
        return false;
    it->second->setIcon(QIcon(QPixmap::fromImage(image)));
    it->second->setToolTip(tip);
    return true;
}

bool QtNotificationArea::remove(quintptr id)
{
    auto it = icons_.find(id);
    if (it == icons_.end())
        return false;
    it->second->hide();
    delete it->second;
    icons_.erase(it);
    return true;
}

bool QtNotificationArea::showBalloon(quintptr id, const QString& title, const QString& text, BalloonIcon icon, int timeoutMs)
{
    auto it = icons_.find(id);
    if (it == icons_.end() || !QSystemTrayIcon::supportsMessages())
        return false;
    // Indexed by the enum's value, so this order must follow BalloonIcon: None, Info, Warning,
    // Error.
    static constexpr QSystemTrayIcon::MessageIcon icons[] = {QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information,
                                                              QSystemTrayIcon::Warning, QSystemTrayIcon::Critical};
    it->second->showMessage(title, text, icons[int(icon)], timeoutMs);
    return true;
}

} // namespace platform
