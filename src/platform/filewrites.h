#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <memory>

namespace platform {

// The log page's files (its working copy and the saved page) and the history lists are written
// through this service, so a test can make a write fail as a full or read-only disk would.
class FileWrites {
public:
    virtual ~FileWrites() = default;
    // As writeFileAtomically: a failure leaves the old file as it was, with *errorText set.
    virtual bool writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText) = 0;
};

FileWrites& fileWrites();
// Takes ownership; nullptr restores the real backend.
void installFileWrites(std::unique_ptr<FileWrites> w);

// Writes as the real backend does, except to the host paths in `failing`: those writes fail with
// "<program path>: <reason>" and leave the file untouched.
class FailingFileWrites : public FileWrites {
public:
    bool writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText) override;

    QSet<QString> failing;
    QString reason = QStringLiteral("No space left on device");
    int failures = 0;
};

} // namespace platform
