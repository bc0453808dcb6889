#pragma once

#include <QString>
#include <QStringList>

// Reading XKB's keymap names without a display, so that the rules can be tested on their own.
namespace platform::xkb {

// The layout of each group (index 0 is group 1) from a keymap's symbols name such as
// "pc+us+ru:2+inet(evdev)+group(alt_shift_toggle)" -> {"us", "ru"}. Variants are dropped;
// a group the name does not mention is an empty string.
QStringList groupLayouts(const QString& symbolsName);

// The layout of a group's descriptive name ("Russian" -> "ru", "English (US)" -> "us"), or "".
QString layoutOfGroupName(const QString& groupName);

// kRussianLayout for "ru", kEnglishLayout for "us" and "en", "" otherwise.
QString layoutId(const QString& xkbLayout);

// The XKB layouts that can stand for a layout id (the reverse of layoutId).
QStringList xkbLayoutsFor(const QString& id);

} // namespace platform::xkb
