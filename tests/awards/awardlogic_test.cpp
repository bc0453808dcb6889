/*
 * Tests the award page logic without windows, on a TStringGrid built as an award page: summing the
 * points column, the gate for adding a record and the fulfilment test, the scroll row table by
 * screen class and width, the key filters of the two points fields, and deleting, renaming,
 * appending and filling records. Row 0 holds the headers set by SetAwardHeaders, the records
 * follow, and the last row is the empty entry row.
 */
#include "awards/awardpage.h"
#include "awards/awardpoints.h"
#include "toolkit/sysutils.h"
#include "toolkit/tstringgrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An award page whose records carry the given points; the last row is the empty entry row.
std::unique_ptr<TStringGrid> PageWithPoints(const QStringList& points)
{
    auto grid = std::make_unique<TStringGrid>(nullptr);
    grid->SetColCount(kAwardColumns);
    // Row count is the records plus the header row plus the entry row, so three records give five
    // rows.
    grid->SetRowCount(int(points.size()) + 2);
    SetAwardHeaders(*grid);
    for (int i = 0; i < points.size(); ++i) {
        grid->SetCell(acNumber, i + 1, QString::number(i + 1));
        grid->SetCell(acAward, i + 1, QStringLiteral("W-100-U"));
        grid->SetCell(acPoints, i + 1, points[i]);
    }
    return grid;
}

} // namespace

TEST(AwardPoints, SumAddsEveryRecordAndCountsEmptyCellsAsZero)
{
    struct Case { QStringList points; long long sum; };
    const Case cases[] = {
        {{"7", "", "3"}, 10},
        {{}, 0},
        {{"", ""}, 0},
        {{"-2", "5", " 4"}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwardPointsSum(*PageWithPoints(c.points)), c.sum) << c.points.join(',').toStdString();
}

TEST(AwardPoints, SumCountsRecordsPastRowOneThousand)
{
    QStringList points;
    for (int r = 1; r <= 1200; ++r)
        points << (r == 1 || r == 1001 || r == 1200 ? QStringLiteral("5") : QString());
    EXPECT_EQ(AwardPointsSum(*PageWithPoints(points)), 15);
}

TEST(AwardPoints, SumRaisesTheConversionErrorForABadCell)
{
    auto page = PageWithPoints({"3", "три"});
    try {
        AwardPointsSum(*page);
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        // The message has no closing period here; the window tests expect one in the box.
        EXPECT_EQ(e.Message(), QStringLiteral("'три' is not a valid integer value"));
    }
}

TEST(AwardPoints, GateAndFulfilment)
{
    struct Case { long long needed, gained; AwardAddGate gate; bool fulfilled; };
    // Needing 0 points always asks for the needed points, whatever was gained. Otherwise gained at
    // or above needed counts as fulfilled (5 of 5, 9 of 5), and anything below asks for points.
    const Case cases[] = {
        {0, 0, AwardAddGate::NeedsPointsNeeded, false},
        {0, 12, AwardAddGate::NeedsPointsNeeded, false},
        {5, 5, AwardAddGate::AlreadyFulfilled, true},
        {5, 9, AwardAddGate::AlreadyFulfilled, true},
        {5, 4, AwardAddGate::AskPoints, false},
        {100, 0, AwardAddGate::AskPoints, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AwardAddGateFor(c.needed, c.gained), c.gate) << c.needed << "/" << c.gained;
        EXPECT_EQ(AwardFulfilled(c.needed, c.gained), c.fulfilled) << c.needed << "/" << c.gained;
    }
}

TEST(AwardPoints, ScrollRowsByScreenClassAndWidth)
{
    struct Case { const char* screenClass; int width; std::optional<int> rows; };
    const Case cases[] = {
        {"120", 800, 15}, {"120", 1024, 24}, {"120", 1152, 30}, {"120", 1280, 39}, {"120", 1400, 41},
        {"96", 800, 17},  {"96", 1024, 27},  {"96", 1152, 33},  {"96", 1280, 42},  {"96", 1400, 44},
        {"96", 1600, std::nullopt}, {"144", 1024, std::nullopt}, {"", 800, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwardScrollRows(QString::fromLatin1(c.screenClass), c.width), c.rows) << c.screenClass << " " << c.width;
}

TEST(AwardPoints, KeyFiltersOfThePointsFields)
{
    struct Case { QChar key; bool neededDropped; bool recordDropped; };
    // The needed points field drops "-" while the record points field keeps it; "+", "," and
    // letters are dropped by both. Backspace (8) and Enter (13) pass both, and so does "ё", unlike
    // "я" and "А".
    const Case cases[] = {
        {u'7', false, false}, {u' ', false, false}, {u'\'', false, false}, {u'.', false, false},
        {u'`', false, false}, {u'~', false, false}, {QChar(8), false, false}, {QChar(13), false, false},
        {u'-', true, false},  {u'+', true, true},   {u',', true, true},      {u'/', true, true},
        {u'!', true, true},   {u'a', true, true},   {u'Z', true, true},      {u'_', true, true},
        {u'№', true, true},   {u'А', true, true},   {u'я', true, true},      {u'ё', false, false},
        {QChar(0x4E2D), true, true},   // outside the code page
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointsNeededKeyDropped(c.key), c.neededDropped) << int(c.key.unicode());
        EXPECT_EQ(RecordPointsKeyDropped(c.key), c.recordDropped) << int(c.key.unicode());
    }
}

TEST(AwardPage, DeleteLastRecordLeavesTheEntryRow)
{
    auto page = PageWithPoints({"1", "2", "3"});
    DeleteLastAwardRecord(*page);
    // Three records make five rows; deleting the last leaves four, record 2 intact and row 3 as
    // the empty entry row.
    EXPECT_EQ(page->RowCount(), 4);
    EXPECT_EQ(page->Cells(acPoints, 2), QStringLiteral("2"));
    EXPECT_EQ(page->Rows(3).join(QString()), QString());

    auto one = PageWithPoints({"1"});
    DeleteLastAwardRecord(*one);
    EXPECT_EQ(one->RowCount(), 2);
    // With the only record deleted, two rows remain and the page no longer counts as open, but the
    // header survives.
    EXPECT_FALSE(AwardPageOpen(*one));
    EXPECT_EQ(one->Rows(1).join(QString()), QString());
    EXPECT_EQ(one->Cells(acAward, 0), QStringLiteral("Название диплома"));

    // Without records row 1 is emptied and the grid keeps its two rows.
    one->SetCell(acNumber, 1, QStringLiteral("1"));
    // With no records left, deleting just empties row 1 and does not shrink below two rows.
    DeleteLastAwardRecord(*one);
    EXPECT_EQ(one->RowCount(), 2);
    EXPECT_EQ(one->Cells(acNumber, 1), QString());
}

TEST(AwardPage, RenameTouchesRecordsOnlyAndAppendNumbersTheNewRow)
{
    auto page = PageWithPoints({"1", "2"});
    RenameAward(*page, QStringLiteral("RDA"));
    // Renaming changes the award name of the records only: the header and the empty entry row keep
    // their text.
    EXPECT_EQ(page->Cols(acAward), (QStringList{"Название диплома", "RDA", "RDA", ""}));

    const int n = AppendAwardRow(*page);
    // AppendAwardRow returns the new record's row index, 3 here, numbers it and leaves a new empty
    // entry row below, making five rows.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(page->RowCount(), 5);
    EXPECT_EQ(page->Cells(acNumber, 3), QStringLiteral("3"));
    FillAwardRecord(*page, n, QStringLiteral("RDA"),
                    {"UA3AAA", "14", "CW", "Иван", "Москва", "12:00:01", "9:00:01", "01.02.2024"}, QStringLiteral("4"));
    // The contact fields come in as callsign, band, mode, name, place, times and date, but the
    // grid puts band and mode before the callsign. The points go into the eleventh column and the
    // last two stay empty.
    EXPECT_EQ(page->Rows(3), (QStringList{"3", "RDA", "14", "CW", "UA3AAA", "Иван", "Москва", "12:00:01", "9:00:01",
                                          "01.02.2024", "4", "", ""}));
    EXPECT_EQ(page->Rows(4).join(QString()), QString());
}
