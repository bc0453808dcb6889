#pragma once

#include <QByteArray>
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

std::optional<QByteArray> readWholeFile(const QString& hostPath, QString* errorText);

} // namespace platform
