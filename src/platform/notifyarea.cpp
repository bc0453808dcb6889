#include "platform/notifyarea.h"

#include "platform/service.h"

#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>

namespace platform {

void NotificationArea::listen(TrayListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void NotificationArea::forget(TrayListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void NotificationArea::notifyAppeared()
{
    const std::vector<TrayListener*> copy = listeners_;
    for (TrayListener* l : copy)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            l->trayAppeared();
}

namespace {

// QSystemTrayIcon speaks StatusNotifierItem or XEmbed, whichever the desktop offers. A timer
// watches for a tray to come (or come back), since Qt reports no such change.
class QtNotificationArea : public NotificationArea {
public:
    QtNotificationArea()
    {
        present_ = QSystemTrayIcon::isSystemTrayAvailable();
        watch_.setInterval(1500);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            const bool now = QSystemTrayIcon::isSystemTrayAvailable();
            if (now && !present_) {
                present_ = true;
                notifyAppeared();
            }
            present_ = now;
        });
        watch_.start();
    }
    ~QtNotificationArea() override
    {
        for (auto& [id, icon] : icons_)
            delete icon;
    }

    bool trayPresent() override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    bool add(quintptr id, const QImage& image, const QString& tip, TrayListener* listener) override
    {
        if (!trayPresent())
            return false;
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

    bool modify(quintptr id, const QImage& image, const QString& tip) override
    {
        auto it = icons_.find(id);
        if (it == icons_.end())
            return false;
        it->second->setIcon(QIcon(QPixmap::fromImage(image)));
        it->second->setToolTip(tip);
        return true;
    }

    bool remove(quintptr id) override
    {
        auto it = icons_.find(id);
        if (it == icons_.end())
            return false;
        it->second->hide();
        delete it->second;
        icons_.erase(it);
        return true;
    }

    bool showBalloon(quintptr id, const QString& title, const QString& text, BalloonIcon icon, int timeoutMs) override
    {
        auto it = icons_.find(id);
        if (it == icons_.end() || !QSystemTrayIcon::supportsMessages())
            return false;
        static constexpr QSystemTrayIcon::MessageIcon icons[] = {QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information,
                                                                  QSystemTrayIcon::Warning, QSystemTrayIcon::Critical};
        it->second->showMessage(title, text, icons[int(icon)], timeoutMs);
        return true;
    }

private:
    std::map<quintptr, QSystemTrayIcon*> icons_;
    QTimer watch_;
    bool present_ = false;
};

} // namespace

NotificationArea& notificationArea()
{
    return currentService<NotificationArea, QtNotificationArea>();
}

void installNotificationArea(std::unique_ptr<NotificationArea> area)
{
    installService(std::move(area));
}

} // namespace platform
