/*
 * Reads and reshapes an award page held in a string grid: headers in row 0, records below them,
 * and an empty entry row last. Appending turns the entry row into a numbered record, and deleting
 * empties the last record and shrinks the grid.
 */
#include "awards/awardpage.h"

#include "toolkit/tstringgrid.h"

QString DefaultAwardPagePath()
{
    return QStringLiteral("C:\\TRV\\Диплом безымянный.rvd");
}

QString DefaultAwardName()
{
    return QStringLiteral("Диплом безымянный");
}

QStringList AwardHeaders()
{
    return {QStringLiteral("№ п/п"), QStringLiteral("Название диплома"), QStringLiteral("Band"),
            QStringLiteral("Mode"), QStringLiteral("Позывной"), QStringLiteral("Имя оператора"),
            QStringLiteral("QTH оператора"), QStringLiteral("Время ПК"), QStringLiteral("Время GMT"),
            QStringLiteral("Дата"), QStringLiteral("Кол-во очков"), QStringLiteral("Примечание"),
            QStringLiteral("Необходимо очков")};
}

void SetAwardHeaders(TStringGrid& grid)
{
    const QStringList headers = AwardHeaders();
    for (int c = 0; c < headers.size() && c < grid.ColCount(); ++c)
        grid.SetCell(c, 0, headers[c]);
}

bool AwardPageOpen(const TStringGrid& grid)
{
    return grid.RowCount() >= 3;
}

void ClearAwardPage(TStringGrid& grid)
{
    // Shrinking to two rows drops every record. Row 1, now the entry row, is then emptied.
    grid.SetRowCount(2);
    grid.SetRows(1, QStringList());
}

void DeleteLastAwardRecord(TStringGrid& grid)
{
    if (grid.RowCount() < 3) {
        grid.SetRows(1, QStringList());
        return;
    }
    // With RowCount 5 (headers, records 1 to 3, entry row 4), last is 3. Record 3 is emptied and
    // the count drops to 4, so row 3 becomes the entry row.
    const int last = grid.RowCount() - 2;
    grid.SetRows(last, QStringList());
    grid.SetRowCount(grid.RowCount() - 1);
}

void RenameAward(TStringGrid& grid, const QString& name)
{
    if (grid.RowCount() <= 2)
        return;
    // Records run from row 1 to RowCount - 2; the entry row gets no name.
    for (int r = 1; r <= grid.RowCount() - 2; ++r)
        grid.SetCell(acAward, r, name);
}

int AppendAwardRow(TStringGrid& grid)
{
    // With RowCount 4 the entry row is 3. The grid grows to 5, row 3 is numbered "3" and returned,
    // and row 4 becomes the new entry row.
    const int n = grid.RowCount() - 1;
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetCell(acNumber, n, QString::number(n));
    return n;
}

void FillAwardRecord(TStringGrid& grid, int row, const QString& award, const AwardContact& contact,
                     const QString& points)
{
    grid.SetCell(acAward, row, award);
    grid.SetCell(acCallsign, row, contact.callsign);
    grid.SetCell(acBand, row, contact.band);
    grid.SetCell(acMode, row, contact.mode);
    grid.SetCell(acName, row, contact.name);
    grid.SetCell(acQth, row, contact.qth);
    grid.SetCell(acPcTime, row, contact.pcTime);
    grid.SetCell(acGmtTime, row, contact.gmtTime);
    grid.SetCell(acDate, row, contact.date);
    grid.SetCell(acPoints, row, points);
}
