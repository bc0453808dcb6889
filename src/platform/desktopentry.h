#pragma once

#include <QString>

// Pieces of freedesktop desktop entry files, shared by the writers of autostart entries and of
// file associations.
namespace platform::desktopEntry {

// One argument of an Exec line: always quoted, with the characters that stay special inside
// the quotes escaped and a literal "%" doubled, as field codes use it.
QString execArgument(const QString& text);
// A value as the entry file stores it: readers undo "\\" and "\s" first, so every backslash is
// doubled (an Exec line's quoting backslashes too) and a leading blank is kept as "\s".
QString stringValue(const QString& text);
// A line break would end the value and start a key of its own; the format has no way to carry
// the other control characters either.
bool hasControlCharacter(const QString& text);
// An XDG base folder variable ($XDG_CONFIG_HOME, $XDG_DATA_HOME ...), or the fallback where it is unset or empty.
QString xdgFolder(const char* variable, const QString& fallback);

} // namespace platform::desktopEntry
