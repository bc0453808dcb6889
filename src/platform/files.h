#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Whole-file and whole-folder operations on host paths.
namespace platform {

// Copies the folder's contents, recursively, into `hostTo`: existing files are replaced and a
// missing target (with its parents) is created. Stops at the first failure with *errorText set.
bool copyFolder(const QString& hostFrom, const QString& hostTo, QString* errorText);

// Writes a temporary file beside the target and renames it over the old one, so a failure
// leaves the old file as it was.
bool writeFileAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText);
// The same for a writer that holds the path's lock: its temporary file has a fixed name,
// "<path>.saving", so that what a writer that died mid-write left is removed by the next write.
// Two writers at once would share it: never without the lock.
bool writeFileAtomicallyUnderLock(const QString& hostPath, const QByteArray& bytes, QString* errorText);

// No limit on what readWholeFile reads.
inline constexpr qint64 kNoReadLimit = -1;

// The file's bytes, in memory sized by what the file holds. A file that holds more than `maxBytes`
// (grown since it was measured, or a device that never ends) is refused with the error
// "<path>: The file is larger than <maxBytes> bytes.".
std::optional<QByteArray> readWholeFile(const QString& hostPath, QString* errorText,
                                        qint64 maxBytes = kNoReadLimit);
// The same from a file already open for reading, from where it stands.
std::optional<QByteArray> readOpenFile(QFile& file, qint64 maxBytes, QString* errorText);

} // namespace platform
