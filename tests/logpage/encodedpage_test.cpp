/*
 * Checks that EncodedPage gives exactly the bytes a fresh encoding of the grid's rows would give.
 * It does so both while it follows one grid through edits and after it adopts bytes just read from
 * a file. FreshBytes is the reference for every comparison. CanonicalRecordStarts is checked to
 * accept only bytes in the layout's own form: cells ending in CRLF, and an empty closing line
 * after each record.
 */
#include "logpage/encodedpage.h"

#include "logpage/pagelayout.h"
#include "toolkit/tstringgrid.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "support/pagebytes.h"
#include "support/testfiles.h"

namespace {

// The reference encoding covers rows 1 through the last, leaving out the header in row 0.
QByteArray FreshBytes(const TStringGrid& grid)
{
    return EncodeGridRows(grid, 1, grid.RowCount() - 1);
}

void Fill(TStringGrid& grid, int rows)
{
    grid.SetColCount(14);
    // Rows 1 to rows hold records; the extra row after them stays empty, like the entry row a page
    // keeps at its end.
    grid.SetRowCount(rows + 2);
    for (int r = 1; r <= rows; ++r) {
        grid.SetCell(0, r, QString::number(r));
        grid.SetCell(3, r, QStringLiteral("RA%1ЖЖ").arg(r));
        grid.SetCell(12, r, QStringLiteral("0%1.01.2026").arg(r % 9 + 1));
    }
}

} // namespace

// The steps run in order on the same grid and the same page, so each change builds on the earlier
// ones and the page must follow every one.
TEST(EncodedPage, KeepsTheBytesOfAFreshEncodingThroughEveryKindOfChange)
{
    struct Step {
        const char* what;
        std::function<void(TStringGrid&)> change;
    };
    const Step steps[] = {
        {"nothing", [](TStringGrid&) {}},
        {"a contact added", [](TStringGrid& g) {
             // The last row is the empty entry row; it becomes a record, and a new empty row is
             // added below it.
             const int row = g.RowCount() - 1;
             g.SetRowCount(row + 2);
             g.SetCell(0, row, QString::number(row));
             g.SetCell(3, row, QStringLiteral("UA9XYZ"));
         }},
        {"a middle cell longer", [](TStringGrid& g) { g.SetCell(7, 5, QStringLiteral("Ростов-на-Дону")); }},
        {"a middle cell shorter", [](TStringGrid& g) { g.SetCell(3, 6, QStringLiteral("R")); }},
        {"two rows far apart", [](TStringGrid& g) {
             g.SetCell(13, 2, QStringLiteral("QSL\r\nvia"));
             g.SetCell(13, 19, QStringLiteral("тест"));
         }},
        {"the header row", [](TStringGrid& g) { g.SetRows(0, {QStringLiteral("№")}); }},
        {"the last record emptied and removed", [](TStringGrid& g) {
             // RowCount-2 is the last record, just above the entry row; emptying it and then
             // dropping a row leaves an empty row at the end.
             g.SetRows(g.RowCount() - 2, {});
             g.SetRowCount(g.RowCount() - 1);
         }},
        {"a row emptied", [](TStringGrid& g) { g.SetRows(4, {}); }},
        {"a row moved down", [](TStringGrid& g) { g.MoveRow(3, 9); }},
        {"a row moved up", [](TStringGrid& g) { g.MoveRow(12, 2); }},
        {"a column written", [](TStringGrid& g) { g.SetCols(2, {QStringLiteral("Mode"), QStringLiteral("CW")}); }},
        {"a cell outside the table", [](TStringGrid& g) { g.SetCell(2, 500, QStringLiteral("x")); }},
        {"many changes", [](TStringGrid& g) {
             // Three thousand writes over ten cells check that the page keeps up with a long run
             // of small changes.
             for (int i = 0; i < 3000; ++i)
                 g.SetCell(1, 1 + i % 10, QString::number(i));
         }},
        {"down to the two rows of a closed page", [](TStringGrid& g) { g.SetRowCount(2); g.SetRows(1, {}); }},
        {"a new table", [](TStringGrid& g) { Fill(g, 30); }},
        {"another column count", [](TStringGrid& g) { g.SetColCount(13); }},
    };
    TStringGrid grid(nullptr);
    Fill(grid, 20);
    EncodedPage page;
    for (const Step& step : steps) {
        step.change(grid);
        EXPECT_EQ(page.Bytes(grid), FreshBytes(grid)) << step.what;
    }
    TStringGrid other(nullptr);   // another grid is never taken for the last one
    Fill(other, 3);
    EXPECT_EQ(page.Bytes(other), FreshBytes(other));
}

TEST(EncodedPage, TellsTheBytesThatAreExactlyTheLayoutsOwnForm)
{
    // Each cell ends in CRLF and an empty line closes the record, so one record is 3+4+2 = 9
    // bytes; hence the starts 0, 9 and 18.
    const QByteArray record = QByteArrayLiteral("1\r\nUA\r\n\r\n");   // two cells, the closing empty line
    const QByteArray empty = QByteArrayLiteral("\r\n\r\n\r\n");
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<qsizetype> starts;   // empty with canonical false: refused
        bool canonical;
    };
    const Case cases[] = {
        {"an empty file", {}, {}, true},
        {"records and the entry record", record + record + empty, {0, 9, 18}, true},
        {"a lone LF", QByteArrayLiteral("1\nUA\r\n\r\n"), {}, false},
        {"a CR inside a cell", QByteArrayLiteral("1\r\nU\rA\r\n\r\n"), {}, false},
        {"a Ctrl-Z", record + QByteArrayLiteral("\x1a"), {}, false},
        {"text on the closing line", QByteArrayLiteral("1\r\nUA\r\nx\r\n"), {}, false},
        {"a record cut short", record + QByteArrayLiteral("2\r\n"), {}, false},
        {"no line end at the end", record + QByteArrayLiteral("2"), {}, false},
    };
    for (const Case& c : cases) {
        // The 2 is the number of cells in each record, matching record and empty above.
        const auto starts = CanonicalRecordStarts(c.bytes, 2);
        EXPECT_EQ(starts.has_value(), c.canonical) << c.what;
        if (starts) {
            EXPECT_EQ(*starts, c.starts) << c.what;
        }
    }
}

TEST(EncodedPage, BytesJustReadServeWhereTheyAreTheSameAndNeverOtherwise)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.trv"));
    std::vector<QStringList> rows;
    for (int r = 1; r <= 3; ++r) {
        QStringList row(14, QString());
        row[0] = QString::number(r);
        row[3] = QStringLiteral("RA%1ЖЖ").arg(r);
        rows.push_back(row);
    }
    // The first file lacks the empty entry row; the second has it, as a written page does.
    const QByteArray withoutEntry = PageFileBytes(rows, 14);
    rows.push_back(QStringList(14, QString()));
    const QByteArray written = PageFileBytes(rows, 14);
    // These are the written form and forms a reader may meet: no entry row, LF line ends, a stray
    // CR, a trailing Ctrl-Z with junk after it, and an empty file.
    const QByteArray files[] = {
        written,
        withoutEntry,   // the reader adds the entry row
        QByteArray(written).replace("\r\n", "\n"),
        QByteArray(written).insert(5, "\r"),
        written + "\x1a" + "junk",
        QByteArray(),
    };
    for (const QByteArray& file : files) {
        WriteBytes(path, file);
        TStringGrid grid(nullptr);
        QByteArray read;
        // The last argument receives the file's raw bytes, which must equal what was written.
        ASSERT_TRUE(ReadPageFile(grid, path, LogPageHeaders(), nullptr, &read));
        EXPECT_EQ(read, file);
        EncodedPage page;
        // Whatever bytes were adopted, Bytes must still equal a fresh encoding, so adopted bytes
        // that differ from it must not be handed back.
        page.Adopt(grid, read);
        EXPECT_EQ(page.Bytes(grid), FreshBytes(grid)) << file.left(40).toStdString();
        if (file == written) {   // taken as read, not encoded again
            // Equal data pointers show that the adopted buffer itself is returned, with no new
            // encoding.
            EXPECT_EQ(page.Bytes(grid).constData(), read.constData());
        }
        // A later edit must make the page drop or update the adopted bytes.
        grid.SetCell(3, 1, QStringLiteral("UA3ABC"));   // and it stays right after a change
        EXPECT_EQ(page.Bytes(grid), FreshBytes(grid)) << file.left(40).toStdString();
    }
}
