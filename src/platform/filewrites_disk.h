#pragma once

#include "platform/filewrites.h"

namespace platform {

// Files on disk, each written atomically (platform/files.h).
class DiskFileWrites : public FileWrites {
public:
    bool writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText) override;
};

} // namespace platform
