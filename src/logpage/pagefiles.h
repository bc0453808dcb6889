#pragma once

#include <QByteArray>
#include <QString>

class TStringGrid;

// The log page's rows 1 to the last in the page text layout. The encoding is kept between
// calls, so after an added contact only the changed rows are encoded again.
const QByteArray& LogPageBytes(const TStringGrid& grid);

// The bytes just read into the log page grid by an open: the next working copy and save take
// them instead of encoding the page again, where they are the same bytes.
void LogPageRead(const TStringGrid& grid, const QByteArray& bytes);

// Writes the grid's rows 1 to the last as the working copy "C:\TempTRV" (through a temporary
// file renamed over it); false with the error text when it cannot be written. Every writer of
// the working copy calls this one. When neither the grid nor the file has changed since the last
// write, the file is left as it is.
bool WriteWorkingCopy(const TStringGrid& grid, QString* errorText);
