/*
 * Writes to host paths listed in failing never reach the disk: each bumps failures and, when
 * asked, fills in the error text, while every other path goes to writeFileAtomically.
 */
#include "doubles/failingfilewrites.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

bool FailingFileWrites::writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText)
{
    if (!failing.contains(hostPath))
        return writeFileAtomically(hostPath, bytes, errorText);
    ++failures;
    if (errorText)
        *errorText = programPath(hostPath) + QLatin1String(": ") + reason;
    return false;
}

} // namespace platform
