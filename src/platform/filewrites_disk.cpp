/*
 * Implements the disk writer by passing each write unchanged to writeFileAtomically.
 */
#include "platform/filewrites_disk.h"

#include "platform/files.h"

namespace platform {

bool DiskFileWrites::writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText)
{
    return writeFileAtomically(hostPath, bytes, errorText);
}

} // namespace platform
