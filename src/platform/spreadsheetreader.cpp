/*
 * Gives out the current spreadsheet reader, a FileSpreadsheetReader unless another was installed,
 * and installs replacements.
 */
#include "platform/spreadsheetreader.h"

#include "platform/service.h"
#include "platform/spreadsheetreader_freexl.h"

namespace platform {

SpreadsheetReader& spreadsheetReader()
{
    return currentService<SpreadsheetReader, FileSpreadsheetReader>();
}

void installSpreadsheetReader(std::unique_ptr<SpreadsheetReader> reader)
{
    installService(std::move(reader));
}

} // namespace platform
