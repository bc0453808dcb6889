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
    // Makes the layout active at once; false when it is not configured. Russian is always
    // possible: where the keymap has no Russian group the program's own table stands in.
    virtual bool loadLayout(const QString& id) = 0;
    // Russian is active through the program's own table: its fields turn the keys the keymap
    // gives into the Cyrillic of the ЙЦУКЕН layout (ownRussianCharacter).
    virtual bool typesOwnRussian() const = 0;
};

// The character the Russian ЙЦУКЕН layout gives on the key whose US-layout character is `us`;
// a character of no such key comes back as it is.
QChar ownRussianCharacter(QChar us);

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
    bool typesOwnRussian() const override { return ownRussian; }

    bool caps = false;
    QString active = QString::fromLatin1(kEnglishLayout);
    QStringList configured = {QString::fromLatin1(kEnglishLayout), QString::fromLatin1(kRussianLayout)};
    int capsToggles = 0;  // Caps Lock state changes made through setCapsLock()
    int layoutLoads = 0;  // successful loadLayout() calls
    bool ownRussian = false;
};

} // namespace platform
