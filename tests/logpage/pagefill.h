#pragma once

#include "windows/logpage/tform5.h"

#include <QStringList>

// Rows 1 to `contacts` of the log page with every field set (callsign "UA<r>A", name "Иван"
// and so on, the date from `dates` or 31.12.2025); then the empty entry row.
inline void FillPage(int contacts, const QStringList& dates = {})
{
    TStringGrid* grid = Form5->StringGrid1;
    grid->SetRowCount(contacts + 2);
    for (int r = 1; r <= contacts; ++r) {
        grid->SetRows(r, {QString::number(r), QStringLiteral("14"), QStringLiteral("SSB"),
                          QStringLiteral("UA%1A").arg(r), QStringLiteral("59"), QStringLiteral("57"),
                          QStringLiteral("Иван"), QStringLiteral("Москва"), QStringLiteral("KO85"),
                          QStringLiteral("МО-12"), QStringLiteral("12:00:0%1").arg(r),
                          QStringLiteral("9:00:0%1").arg(r),
                          r <= dates.size() ? dates[r - 1] : QStringLiteral("31.12.2025"),
                          QStringLiteral("прим %1").arg(r)});
    }
}
