#pragma once

#include <QByteArray>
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

} // namespace platform
