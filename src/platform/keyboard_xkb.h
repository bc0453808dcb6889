#pragma once

#include "platform/keyboard.h"
#include "platform/x11display.h"

namespace platform {

// The X server's keyboard through XKB. Without a display (or without XKB) it keeps the state in
// memory, so the program behaves the same, only without effect on a real keyboard.
class X11Keyboard : public Keyboard {
public:
    bool capsLock() const override;
    void setCapsLock(bool on) override;
    QString activeLayout() const override;
    bool loadLayout(const QString& id) override;
    bool typesOwnRussian() const override;

private:
    Display* display() const;
    // The XKB layout of each group ("us", "ru", ...).
    QStringList groupLayouts() const;

    mutable Display* display_ = nullptr;
    mutable bool triedDisplay_ = false;
    MemoryKeyboard fallback_;
    bool ownRussian_ = false;   // Russian asked for, and the keymap has no Russian group
};

} // namespace platform
