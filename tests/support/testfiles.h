#pragma once

#include <QByteArray>
#include <QString>

// Whole-file helpers for tests; a path may be a host path or a program path ("C:\...").

// The file's bytes, or nothing when it cannot be read.
QByteArray ReadBytes(const QString& path);

// Writes the bytes, creating missing folders; a failure fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);

// What the real desktop-entry validator prints about the file; empty when it passes without a hint.
QString ValidatedDesktopEntry(const QString& entryFile);
