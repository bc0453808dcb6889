#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class TStringGrid;

// The minimal worksheet file that log pages and award pages are exported as: a BOF record, a
// CODEPAGE record naming Windows-1251 (so that a reader on a system of another language decodes
// the Cyrillic texts right), one LABEL record per cell (column by column, every row from the
// header row to the last, empty cells included), an EOF record; numbers 16-bit little-endian.

// The longest cell text a LABEL record holds; longer texts are cut to it.
constexpr int kMaxXlsLabelBytes = 65535 - 8;
// Row and column numbers are 16-bit.
constexpr int kMaxXlsRows = 65535;

// Appends one LABEL record for cell (col, row) to the stream.
void WriteXlsLabelCell(QByteArray& stream, int col, int row, QStringView text);
// The whole file for the grid; characters Windows-1251 cannot hold are written as "?".
QByteArray EncodeGridAsXls(const TStringGrid& grid);

// Writes the grid to `fileName` (a program path) through a temporary file beside it, so an
// existing file is replaced whole or not at all. False, reported to the operator, when the grid
// is too large for the format or the file cannot be written. Characters the file cannot hold are
// reported once, after the file is written.
bool SaveGridAsExcel(const TStringGrid& grid, const QString& fileName);

// "C:\TRV\" + name + ".xls"; nothing, with a notice to the operator, for a name that is no plain
// file name (a path separator, a drive colon, wildcards, quotes, "<", ">", "|" or "..").
std::optional<QString> ExcelExportPath(const QString& name);
