/*
 * Logs each requested path before the lookup, so misses are recorded too; a miss returns no sheet.
 */
#include "doubles/memoryspreadsheetreader.h"

namespace platform {

std::optional<Worksheet> MemorySpreadsheetReader::readFirstWorksheet(const QString& hostPath, QString* errorText)
{
    read.append(hostPath);
    const auto it = sheets.constFind(hostPath);
    if (it == sheets.constEnd()) {
        if (errorText)
            *errorText = missingText;
        return std::nullopt;
    }
    return *it;
}

} // namespace platform
