/*
 * Adds up an award page's points and decides what appending a record may do. It also gives the
 * rows to keep on screen after an append and the key filters of the two points fields.
 */
#include "awards/awardpoints.h"

#include "awards/awardpage.h"
#include "platform/codepage.h"
#include "toolkit/sysutils.h"
#include "toolkit/tstringgrid.h"

long long AwardPointsSum(const TStringGrid& grid)
{
    // Every record counts, however long the page.
    long long sum = 0;
    // The loop also reads the entry row, the last one. It is normally empty, so it adds nothing.
    for (int r = 1; r < grid.RowCount(); ++r) {
        const QString& cell = grid.Cells(acPoints, r);
        if (!cell.isEmpty())
            sum += StrToInt(cell);
    }
    return sum;
}

bool AwardFulfilled(long long needed, long long gained)
{
    // Needed 0 means no target is set, so even gained 0 is not fulfilled. Needed 50 with gained 50
    // is fulfilled.
    return needed != 0 && needed <= gained;
}

AwardAddGate AwardAddGateFor(long long needed, long long gained)
{
    if (needed == 0)
        return AwardAddGate::NeedsPointsNeeded;
    if (gained >= needed)
        return AwardAddGate::AlreadyFulfilled;
    return AwardAddGate::AskPoints;
}

std::optional<int> AwardScrollRows(const QString& screenClass, int screenWidth)
{
    static constexpr int widths[] = {800, 1024, 1152, 1280, 1400};
    static constexpr int rows120[] = {15, 24, 30, 39, 41};
    static constexpr int rows96[] = {17, 27, 33, 42, 44};
    // Only the two screen classes "120" and "96" have row counts; any other class gives no value.
    const int* rows = screenClass == QLatin1String("120") ? rows120
                      : screenClass == QLatin1String("96") ? rows96
                                                            : nullptr;
    if (!rows)
        return std::nullopt;
    // Only the five listed widths scroll. For example, class "96" at width 1024 gives 27 rows, and
    // at 1600 it gives none.
    for (int i = 0; i < 5; ++i)
        if (widths[i] == screenWidth)
            return rows[i];
    return std::nullopt;
}

namespace {

// The filters test the character's code in the 8-bit code page the fields were made for; a
// character outside it counts as "?", which both filters drop.
bool KeyDropped(QChar key, int lastPunctuation)
{
    int code = platform::cp1251Byte(key);
    if (code < 0)
        code = '?';
    // Codes below 33 (controls and blank), 39, 46 and the digits 48 to 57 fall in no range and
    // pass. With lastPunctuation 44, code 45 passes too.
    return (code >= 33 && code <= 38) || (code >= 40 && code <= lastPunctuation) || code == 47
           || (code >= 58 && code <= 95) || (code >= 97 && code <= 125) || code == 185
           || (code >= 192 && code <= 255);
}

} // namespace

bool PointsNeededKeyDropped(QChar key)
{
    return KeyDropped(key, 45);
}

bool RecordPointsKeyDropped(QChar key)
{
    return KeyDropped(key, 44);
}
