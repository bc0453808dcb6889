#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Whole-file and whole-folder operations on host paths. Their failures are reported in the
// program's Russian, naming a file under the data root as the operator knows it ("C:\TRV\...").
namespace platform {

// Why a file operation failed: the common causes (no space left, a write-protected disk, no
// access, not found, too large, a folder in the file's place) in the program's own words, any
// other system text after a Russian lead-in. A sentence with its full stop.
QString fileErrorReason(int errnoValue);
// The same for a file object whose last call failed; `cause` is the errno that call left (0 when
// it left none), without which the object's own error is given, host paths in the program's form.
QString fileErrorReason(const QFileDevice& file, int cause);

enum class FileAction { Open, Create, Read };
// "Не удается открыть файл "C:\TRV\x.trv". <reason>", "Не удается создать файл ...",
// "Не удается прочитать файл ...".
QString fileErrorText(FileAction action, const QString& hostPath, const QString& reason);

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
// (grown since it was measured, or a device that never ends) is refused with the reason
// "Файл больше <maxBytes> байт." (or "... МБ." for a whole number of MiB).
std::optional<QByteArray> readWholeFile(const QString& hostPath, QString* errorText,
                                        qint64 maxBytes = kNoReadLimit);
// The same from a file already open for reading, from where it stands.
std::optional<QByteArray> readOpenFile(QFile& file, qint64 maxBytes, QString* errorText);

// Whether two files hold the same bytes. Sizes that differ decide at once; otherwise both are read
// side by side in blocks of 64 KiB, so a page of any size costs no more memory than two blocks.
// Nothing (with *errorText set) when a file cannot be opened, or cannot be read before a
// difference is found.
std::optional<bool> filesHaveSameContent(const QString& hostA, const QString& hostB, QString* errorText);

} // namespace platform
