#pragma once

#include "platform/spreadsheetreader.h"

namespace platform {

// The raw worksheet stream the program writes, and real .xls workbooks through FreeXL.
class FileSpreadsheetReader : public SpreadsheetReader {
public:
    std::optional<Worksheet> readFirstWorksheet(const QString& hostPath, QString* errorText) override;
};

} // namespace platform
