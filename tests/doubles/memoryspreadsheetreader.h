#pragma once

#include "platform/spreadsheetreader.h"

#include <QMap>
#include <QStringList>

namespace platform {

// Sheets by host path; any other path fails with `missingText`.
class MemorySpreadsheetReader : public SpreadsheetReader {
public:
    std::optional<Worksheet> readFirstWorksheet(const QString& hostPath, QString* errorText) override;

    QMap<QString, Worksheet> sheets;
    QString missingText = QStringLiteral("Файл не является книгой Excel.");
    QStringList read;   // every path asked for, in order
};

} // namespace platform
