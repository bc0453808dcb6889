#include "logpage/lastcontact.h"

#include "logpage/columnindex.h"
#include "toolkit/tstringgrid.h"

std::optional<QString> LastContactText(const TStringGrid& grid, const QString& callsign, bool withDetails)
{
    // Kept from one contact to the next, so that a long page is not read whole for each.
    static ColumnIndex callsigns(3);
    if (const int r = callsigns.FindLast(grid, callsign); r >= 0) {
        if (!withDetails)
            return QString();
        // "QSO c": the c is the Latin letter.
        return QStringLiteral("Последнее QSO c ") + callsign + QStringLiteral(" проведено: ") + grid.Cells(12, r)
               + QStringLiteral(" в ") + grid.Cells(10, r) + QStringLiteral(" Время  ПК /  ") + grid.Cells(11, r)
               + QStringLiteral(" Время  GMT /") + QStringLiteral(" Оператор: ") + grid.Cells(6, r)
               + QStringLiteral(" / Band: ") + grid.Cells(1, r) + QStringLiteral("Мгц");
    }
    return std::nullopt;
}
