#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

class TStringGrid;

// The page text layout shared by log pages, award pages, the working copy and the print copy:
// every record is its cells one to a line, then an empty line; Windows-1251, lines ended by CR LF.

// The header row of a log page (row 0, never stored).
QStringList LogPageHeaders();

// Rows firstRow to lastRow of the grid (clamped to the grid), every column; each record's offset
// in the bytes is appended to `recordStarts` when given. A CR, LF or Ctrl-Z inside a cell is
// written as a blank, so the file always reads back into the same records.
QByteArray EncodeGridRows(const TStringGrid& grid, int firstRow, int lastRow,
                          std::vector<qsizetype>* recordStarts = nullptr);

// The file's records, `colCount` cells each. A line ends at CR LF or at a lone LF; a Ctrl-Z byte
// ends the file; a record cut short is completed with "".
std::vector<QStringList> DecodePage(QByteArrayView bytes, int colCount);

// The bytes are whole records of `colCount` lines and an empty line each, as the layout writes
// them (up to a Ctrl-Z, as read). A file of another record length reads shifted by a line or more
// a record, so it is not taken for a page of this kind.
bool HasPageLayout(QByteArrayView bytes, int colCount);

// Writes rows 1 to RowCount - 1 of the grid (the entry row included) through a temporary
// file beside `hostPath`, so a failure leaves the old file whole.
bool WritePageFile(const TStringGrid& grid, const QString& hostPath, QString* errorText);

// Reads a page into the grid: the grid becomes the header row, then the file's records, then
// an empty entry row when the last record is not empty (so there are always at least 2 rows).
// The column count is the number of headers. On failure the grid is left as it was. The file's
// bytes are handed back through `bytesRead` when given.
bool ReadPageFile(TStringGrid& grid, const QString& hostPath, const QStringList& headers,
                  QString* errorText, QByteArray* bytesRead = nullptr);

// The same from the file's bytes, which are freed once decoded (or handed back through
// `bytesRead`); nothing happens without headers.
void ReadPageBytes(TStringGrid& grid, QByteArray bytes, const QStringList& headers,
                   QByteArray* bytesRead = nullptr);

// Files larger than this are refused rather than read into memory.
constexpr qint64 kMaxPageFileSize = qint64(256) * 1024 * 1024;
