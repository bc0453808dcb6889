/*
 * Chooses the real keyboard backend and provides MemoryKeyboard, which counts its changes, along
 * with the table that maps US-layout characters to ЙЦУКЕН Cyrillic.
 */
#include "platform/keyboard.h"

#include "platform/service.h"
#include "platform/keyboard_xkb.h"

namespace platform {

Keyboard& keyboard()
{
    return currentService<Keyboard, X11Keyboard>();
}

void installKeyboard(std::unique_ptr<Keyboard> k)
{
    installService(std::move(k));
}

void MemoryKeyboard::setCapsLock(bool on)
{
    // Setting the state it already has does nothing, so capsToggles counts only real changes.
    if (caps == on)
        return;
    caps = on;
    ++capsToggles;
}

bool MemoryKeyboard::loadLayout(const QString& id)
{
    // Russian is accepted even when it is not configured, and then marks itself as the program's
    // own table. With configured = {English}, loadLayout(Russian) returns true with ownRussian
    // true. A configured Russian gives ownRussian false.
    const bool own = id == QLatin1String(kRussianLayout) && !configured.contains(id);
    // Any other id that is not configured leaves the state untouched.
    if (!own && !configured.contains(id))
        return false;
    active = id;
    ownRussian = own;
    ++layoutLoads;
    return true;
}

QChar ownRussianCharacter(QChar us)
{
    // The US keys in order, and what the same keys give in the Russian layout.
    static const QString from = QStringLiteral(
        "qwertyuiop[]asdfghjkl;'zxcvbnm,./`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?~@#$^&|");
    static const QString to = QStringLiteral(
        "йцукенгшщзхъфывапролджэячсмитьбю.ёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё\"№;:?/");
    // The two strings line up position by position: 'q' at 0 gives 'й', and '`' at 33 gives 'ё'.
    const qsizetype at = from.indexOf(us);
    return at < 0 ? us : to.at(at);
}

} // namespace platform
