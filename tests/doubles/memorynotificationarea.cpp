/*
 * Icons live in a map by id. Adding needs a present tray and no refusal, and it replaces any icon
 * with the same id. Modify and remove fail under refuse, and balloons show only for known icons.
 * Activation and balloon clicks reach the listener stored with the icon.
 */
#include "doubles/memorynotificationarea.h"

namespace platform {

bool MemoryNotificationArea::add(quintptr id, const QImage& icon, const QString& tip, TrayListener* listener)
{
    if (!present || refuse)
        return false;
    icons[id] = Icon{icon, tip, listener};
    return true;
}

bool MemoryNotificationArea::modify(quintptr id, const QImage& icon, const QString& tip)
{
    // Counted before any check, so failed modifications are counted too.
    ++modifies;
    auto it = icons.find(id);
    if (it == icons.end() || refuse)
        return false;
    it->second.image = icon;
    it->second.tip = tip;
    return true;
}

bool MemoryNotificationArea::remove(quintptr id)
{
    // Removal is not gated by present, only by refuse.
    if (refuse)
        return false;
    return icons.erase(id) > 0;
}

bool MemoryNotificationArea::showBalloon(quintptr id, const QString& title, const QString& text, BalloonIcon icon, int timeoutMs)
{
    if (!icons.count(id))
        return false;
    balloons.push_back(Balloon{id, title, text, icon, timeoutMs});
    return true;
}

void MemoryNotificationArea::clickBalloon(quintptr id)
{
    auto it = icons.find(id);
    if (it != icons.end() && it->second.listener)
        it->second.listener->balloonClicked();
}

void MemoryNotificationArea::appear()
{
    present = true;
    // Icons are dropped before notifyAppeared runs, so icons added again in response are kept.
    icons.clear();
    notifyAppeared();
}

void MemoryNotificationArea::disappear()
{
    present = false;
    icons.clear();
}

void MemoryNotificationArea::activate(quintptr id, TrayActivation activation)
{
    auto it = icons.find(id);
    if (it != icons.end() && it->second.listener)
        it->second.listener->trayActivated(activation);
}

} // namespace platform
