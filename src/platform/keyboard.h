#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// Layout names as the program knows them.
inline constexpr char kRussianLayout[] = "00000419";
inline constexpr char kEnglishLayout[] = "00000409";

// Caps Lock and the input layout of the keyboard.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual bool capsLock() const = 0;
    virtual void setCapsLock(bool on) = 0;

    // kRussianLayout, kEnglishLayout, or "" when the active layout is neither.
    virtual QString activeLayout() const = 0;
    // Makes the layout active at once; false when it is not configured.
    virtual bool loadLayout(const QString& id) = 0;
};

Keyboard& keyboard();
// Takes ownership; nullptr restores the real backend.
void installKeyboard(std::unique_ptr<Keyboard> k);

// A keyboard held in memory: both layouts configured, English active, Caps Lock off.
class MemoryKeyboard : public Keyboard {
public:
    bool capsLock() const override { return caps; }
    void setCapsLock(bool on) override;
    QString activeLayout() const override { return active; }
    bool loadLayout(const QString& id) override;

    bool caps = false;
    QString active = QString::fromLatin1(kEnglishLayout);
    QStringList configured = {QString::fromLatin1(kEnglishLayout), QString::fromLatin1(kRussianLayout)};
    int capsToggles = 0;  // Caps Lock state changes made through setCapsLock()
    int layoutLoads = 0;  // successful loadLayout() calls
};

} // namespace platform
