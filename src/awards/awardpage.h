#pragma once

#include <QString>
#include <QStringList>

class TStringGrid;

// An award page: row 0 the headers, records in rows 1 to RowCount - 2, the last row an empty
// entry row. A page is open from three rows on.

constexpr int kAwardColumns = 13;
// Columns of an award record.
enum AwardColumn {
    acNumber = 0, acAward = 1, acBand = 2, acMode = 3, acCallsign = 4, acName = 5, acQth = 6,
    acPcTime = 7, acGmtTime = 8, acDate = 9, acPoints = 10, acRemark = 11, acPointsNeeded = 12,
};

// The page a new award starts as.
QString DefaultAwardPagePath();   // "C:\TRV\Диплом безымянный.rvd"
QString DefaultAwardName();       // "Диплом безымянный"

QStringList AwardHeaders();
void SetAwardHeaders(TStringGrid& grid);

bool AwardPageOpen(const TStringGrid& grid);

// Empties every cell below the headers and leaves the header row and the entry row.
void ClearAwardPage(TStringGrid& grid);

// Empties the last record, which becomes the entry row; on a page without records row 1 is
// emptied.
void DeleteLastAwardRecord(TStringGrid& grid);

// Writes the award name into every record.
void RenameAward(TStringGrid& grid, const QString& name);

// The contact an award record is made from.
struct AwardContact {
    QString callsign, band, mode, name, qth, pcTime, gmtTime, date;
};

// Adds a row: the present entry row becomes record n, numbered n, and n is returned.
int AppendAwardRow(TStringGrid& grid);
// Fills record n from the contact; the remark and points-needed cells stay as they are.
void FillAwardRecord(TStringGrid& grid, int row, const QString& award, const AwardContact& contact,
                     const QString& points);
