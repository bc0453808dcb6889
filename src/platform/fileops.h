#pragma once

#include <QString>

// Copying, moving, renaming and deleting files and folders on host paths, and the user's trash.
namespace platform {

// A folder is copied with everything in it; an existing target file is replaced.
bool copyPath(const QString& from, const QString& to, QString* errorText);
// Renames, or copies and removes across file systems.
bool movePath(const QString& from, const QString& to, QString* errorText);
bool deletePath(const QString& path, QString* errorText);
// Moves the file or folder to the freedesktop trash ($XDG_DATA_HOME/Trash, "~/.local/share/Trash")
// with the record that lets a file manager put it back.
bool trashPath(const QString& path, QString* errorText);
QString trashFolder();

} // namespace platform
