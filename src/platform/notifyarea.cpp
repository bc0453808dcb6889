/*
 * Keeps the listener list shared by every NotificationArea backend, and hands out the current
 * backend, a QtNotificationArea by default.
 */
#include "platform/notifyarea.h"

#include "platform/notifyarea_qt.h"
#include "platform/service.h"

#include <algorithm>

namespace platform {

void NotificationArea::listen(TrayListener* listener)
{
    // A listener is kept once, however often it listens.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void NotificationArea::forget(TrayListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void NotificationArea::notifyAppeared()
{
    // Iterates a copy so a callback may listen or forget; the recheck skips listeners forgotten by
    // an earlier callback.
    const std::vector<TrayListener*> copy = listeners_;
    for (TrayListener* l : copy)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            l->trayAppeared();
}

NotificationArea& notificationArea()
{
    return currentService<NotificationArea, QtNotificationArea>();
}

void installNotificationArea(std::unique_ptr<NotificationArea> area)
{
    installService(std::move(area));
}

} // namespace platform
