/*
 * Checks the page file layout, its reader, its layout test and the grid read and write built on
 * them. PageFileBytes writes each record as one line per cell followed by an empty line, in a
 * single-byte code page with CR LF line ends, and DecodePage reads such bytes back into records of
 * a given column count. HasPageLayout accepts only bytes that split into whole records of that
 * count. ReadPageFile and WritePageFile move a page between a file and a TStringGrid, where row 0
 * holds the headers and the last row is an empty entry row.
 */
#include "logpage/pagelayout.h"

#include "platform/codepage.h"
#include "platform/paths.h"
#include "toolkit/tstringgrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/pagebytes.h"
#include "support/testfiles.h"

namespace {

// Fixture folder set by the build through the TRV_FIXTURES macro; the page fixtures below are read
// from it.
const QString kFixtures = QStringLiteral(TRV_FIXTURES);

// Thirteen headers, one per column of an award page; they stand as row 0 of the grid when an award
// page is read.
const QStringList kAwardHeaders = {
    QStringLiteral("№ п/п"), QStringLiteral("Название диплома"), QStringLiteral("Band"),
    QStringLiteral("Mode"), QStringLiteral("Позывной"), QStringLiteral("Имя оператора"),
    QStringLiteral("QTH оператора"), QStringLiteral("Время ПК"), QStringLiteral("Время GMT"),
    QStringLiteral("Дата"), QStringLiteral("Кол-во очков"), QStringLiteral("Примечание"),
    QStringLiteral("Необходимо очков")};

// The first cell holds the record number and every other cell holds non-ASCII text with its column
// index, so each cell differs and needs the code page to round-trip.
QStringList Record(int cols, int n)
{
    QStringList row;
    for (int c = 0; c < cols; ++c)
        row << (c == 0 ? QString::number(n) : QStringLiteral("Щука-%1 ё№").arg(c));
    return row;
}

} // namespace

TEST(PageLayout, EncodesEachCellOnALineAndRoundTrips)
{
    // Two small records of 3 columns, byte for byte.
    const std::vector<QStringList> rows = {{QStringLiteral("1"), QStringLiteral("Иван"), QString()},
                                           {QString(), QString(), QString()}};
    // Each cell ends with CR LF and each record ends with one more empty line, so 3 columns give 4
    // line ends per record; the all-empty second record is 4 bare line ends.
    const QByteArray expected = QByteArray("1\r\n\xC8\xE2\xE0\xED\r\n\r\n\r\n") + QByteArray("\r\n\r\n\r\n\r\n");
    EXPECT_EQ(PageFileBytes(rows, 3), expected);
    EXPECT_EQ(DecodePage(expected, 3), rows);

    // 14 and 13 are the column counts of a log page and of an award page, as the layout test below
    // uses them.
    for (int cols : {14, 13}) {
        std::vector<QStringList> page;
        for (int n = 1; n <= 5; ++n)
            page.push_back(Record(cols, n));
        // A blank record last, as a page ends with an empty entry row.
        page.push_back(QStringList(cols, QString()));
        const QByteArray bytes = PageFileBytes(page, cols);
        // Each record takes cols + 1 line ends, its cells plus its closing empty line: for 14
        // columns, 6 records give 6 × 15 = 90.
        EXPECT_EQ(bytes.count("\r\n"), qsizetype(page.size()) * (cols + 1)) << cols;
        EXPECT_EQ(DecodePage(bytes, cols), page) << cols;
        // Encoding what was decoded gives the same bytes again.
        EXPECT_EQ(PageFileBytes(DecodePage(bytes, cols), cols), bytes) << cols;
    }
}

TEST(PageLayout, LineBreaksAndCtrlZInACellAreWrittenAsBlanks)
{
    // CR LF in a cell becomes two spaces, and a lone LF or a Ctrl-Z becomes one space. The cell
    // count of each line stays the same and the reader never sees an early line end or an end of
    // file.
    const std::vector<QStringList> rows = {{QStringLiteral("a\r\nb"), QStringLiteral("c\nd\x1a")}};
    const QByteArray bytes = PageFileBytes(rows, 2);
    EXPECT_EQ(bytes, QByteArray("a  b\r\nc d \r\n\r\n"));
    // The cleaned cells add no line ends, so the bytes still read as one record.
    EXPECT_EQ(DecodePage(bytes, 2).size(), 1u);
}

TEST(PageLayout, ReaderEdgeCases)
{
    // All 128 bytes from 0x80 to 0xFF in one cell; the expected text comes from
    // platform::fromCp1251 and is not spelled out.
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.append(char(b));
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"record cut short", "a\r\nb\r\n", {{"a", "b", ""}}},
        {"no closing empty line", "a\r\nb\r\nc\r\n", {{"a", "b", "c"}}},
        {"no final line end", "a\r\nb\r\nc", {{"a", "b", "c"}}},
        {"extra empty line gives an empty record", "a\r\nb\r\nc\r\n\r\n\r\n", {{"a", "b", "c"}, {"", "", ""}}},
        {"LF alone ends lines", "a\nb\r\nc\n\nd\ne\nf\n\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"Ctrl-Z ends the file", "a\r\nb\r\nc\r\n\r\n\x1a" "d\r\ne\r\n", {{"a", "b", "c"}}},
        {"Ctrl-Z inside a record", "a\r\nb\x1a" "c\r\n", {{"a", "b", ""}}},
        {"lone CR stays in the cell", "a\rb\r\n\r\n\r\n\r\n", {{"a\rb", "", ""}}},
        {"every high byte", high + "\r\n\r\n\r\n\r\n", {{platform::fromCp1251(high), "", ""}}},
        {"LF among 0x8A bytes across eight-byte steps", "\x8a\x8a\x8a\x8a\x8a\x8a\x8a\n\x8a\r\n\n\n0123456789\n\n\n",
         {{"\u0409\u0409\u0409\u0409\u0409\u0409\u0409", "\u0409", ""}, {"0123456789", "", ""}}},
    };
    // Every case is read as a 3-column page.
    for (const Case& c : cases)
        EXPECT_EQ(DecodePage(c.bytes, 3), c.rows) << c.name;
    // With no columns, no record comes out, even from non-empty bytes.
    EXPECT_TRUE(DecodePage("a\r\n", 0).empty());

    // Pages with no character at all, only line ends: a blank record, as a sheet with an empty
    // row gives, printed on its own.
    const struct {
        const char* name;
        QByteArray bytes;
        int cols;
        size_t records;
    } blanks[] = {
        {"one empty record of a log page", QByteArray("\r\n").repeated(15), 14, 1},
        {"one LF", "\n", 3, 1},
        {"CR LF only", "\r\n", 3, 1},
        {"two empty records, LF alone", "\n\n\n\n\n\n\n\n", 3, 2},
        {"empty lines cut short", "\r\n\r\n", 14, 1},
    };
    // A page of nothing but line ends gives blank records. 15 line ends with 14 columns make one
    // record, and 8 LFs with 3 columns make two. A page that stops short, such as 2 line ends for
    // 14 columns, still gives one blank record.
    for (const auto& c : blanks) {
        const std::vector<QStringList> rows = DecodePage(c.bytes, c.cols);
        EXPECT_EQ(rows, std::vector<QStringList>(c.records, QStringList(c.cols, QString()))) << c.name;
    }
    EXPECT_TRUE(DecodePage(QByteArrayView(), 3).empty());   // no data pointer at all
}

// HasPageLayout is true only when the bytes split into whole records of exactly cols cell lines
// plus one empty line. An empty file passes, and so does anything after a Ctrl-Z that follows a
// whole record.
TEST(PageLayout, OnlyWholeRecordsOfThePagesLengthHaveItsLayout)
{
    const QByteArray awardPage = ReadBytes(kFixtures + QStringLiteral("/award_page.rvd"));
    const QByteArray logPage = ReadBytes(kFixtures + QStringLiteral("/one_record.trv"));
    // One 13-column record and a blank record: 2 × 14 = 28 line ends. Read as 14 columns, the
    // first record's closing empty line counts as its 14th cell.
    const QByteArray oneAward = PageFileBytes({Record(13, 1), QStringList(13, QString())}, 13);
    const struct {
        const char* name;
        QByteArray bytes;
        int cols;
        bool layout;
    } cases[] = {
        {"a log page", logPage, 14, true},
        {"an award page", awardPage, 13, true},
        {"an award page read as a log page", awardPage, 14, false},
        {"a log page read as an award page", logPage, 13, false},
        // Its one record reads in place; the empty record after it comes a line short.
        {"an award page of one record read as a log page", oneAward, 14, false},
        {"empty file", "", 3, true},
        {"LF alone ends lines", "a\nb\nc\n\n", 3, true},
        {"Ctrl-Z after the last record", "a\r\nb\r\nc\r\n\r\n\x1a" "d\r\n", 3, true},
        {"record cut short", "a\r\nb\r\nc\r\n\r\nd\r\n", 3, false},
        {"no closing empty line", "a\r\nb\r\nc\r\n", 3, false},
        {"extra empty line", "a\r\nb\r\nc\r\n\r\n\r\n", 3, false},
        {"text where the empty line belongs", "a\r\nb\r\nc\r\nd\r\n", 3, false},
    };
    // Each case is checked at its own column count.
    for (const auto& c : cases)
        EXPECT_EQ(HasPageLayout(c.bytes, c.cols), c.layout) << c.name;
}

TEST(PageFile, ReadsAndWritesBackByteForByte)
{
    const QString fixture = kFixtures + QStringLiteral("/one_record.trv");
    TStringGrid grid(nullptr);
    QString error;
    // The headers are given by the caller and placed in row 0; they are not read from the file.
    ASSERT_TRUE(ReadPageFile(grid, fixture, LogPageHeaders(), &error)) << error.toStdString();
    // Header row, the fixture's one record, and its blank record.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColCount(), 14);
    EXPECT_EQ(grid.Rows(0), LogPageHeaders());
    // Cells takes the column first and the row second.
    EXPECT_EQ(grid.Cells(6, 1), QStringLiteral("Иван"));
    EXPECT_EQ(grid.Cells(13, 1), QStringLiteral("тест ёЁ №"));
    EXPECT_EQ(grid.Rows(2), QStringList(14, QString()));

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page.trv"));
    // Every row after the header row is written, the blank entry row included.
    ASSERT_TRUE(WritePageFile(grid, out, &error)) << error.toStdString();
    const QByteArray bytes = ReadBytes(out);
    EXPECT_EQ(bytes, ReadBytes(fixture));
    EXPECT_EQ(bytes.count("\r\n"), 30);   // 28 cell lines and 2 empty lines
}

TEST(PageFile, EveryReadStartsFromTheHeaderRowAndEndsWithAnEntryRow)
{
    QTemporaryDir dir;
    TStringGrid grid(nullptr);
    QString error;

    // An empty file leaves the header row and an empty entry row: no page, and nothing can be
    // written into the headers by the next read or the next contact.
    const QString empty = dir.filePath(QStringLiteral("empty.trv"));
    // A zero-length file reads without error.
    WriteBytes(empty, {});
    ASSERT_TRUE(ReadPageFile(grid, empty, LogPageHeaders(), &error));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Rows(0), LogPageHeaders());
    EXPECT_EQ(grid.Rows(1), QStringList(14, QString()));

    // The same from bytes that have no data pointer.
    ReadPageBytes(grid, QByteArray(), LogPageHeaders());
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Rows(0), LogPageHeaders());

    // A page whose last record is not empty gets an entry row after it.
    const QString award = dir.filePath(QStringLiteral("award.rvd"));
    // Two non-empty records and no blank record after them, so the read adds the entry row:
    // header, 2 records and entry row make 4 rows.
    WriteBytes(award, PageFileBytes({Record(13, 1), Record(13, 2)}, 13));
    ASSERT_TRUE(ReadPageFile(grid, award, kAwardHeaders, &error));
    EXPECT_EQ(grid.ColCount(), 13);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Rows(0), kAwardHeaders);
    EXPECT_EQ(grid.Rows(2), Record(13, 2));
    EXPECT_EQ(grid.Rows(3), QStringList(13, QString()));

    // A failed read keeps the grid as it was, and names the file as the program knows it.
    const QString huge = platform::hostPath(QStringLiteral("C:\\TRV\\huge.trv"));
    WriteBytes(huge, "1\r\n");
    // kMaxPageFileSize + 1 bytes is one byte over the limit, so the read fails on size before
    // reading any data.
    ASSERT_TRUE(QFile::resize(huge, kMaxPageFileSize + 1));   // sparse: nothing is written
    const struct {
        QString path;
        QStringList headers;
        QString error;
    } failures[] = {
        {platform::hostPath(QStringLiteral("C:\\TRV\\missing.trv")), LogPageHeaders(),
         QStringLiteral("Не удается открыть файл \"C:\\TRV\\missing.trv\". Файл или папка не найдены.")},
        {huge, LogPageHeaders(), QStringLiteral("Не удается прочитать файл \"C:\\TRV\\huge.trv\". Файл больше 256 МБ.")},
        {award, {}, QStringLiteral("Не удается прочитать файл \"%1\". У страницы нет столбцов.").arg(award)},
    };
    // Each failed read leaves the grid exactly as the award read above left it: 4 rows, record 1
    // in row 1.
    for (const auto& f : failures) {
        EXPECT_FALSE(ReadPageFile(grid, f.path, f.headers, &error));
        EXPECT_EQ(error, f.error) << error.toStdString();
        EXPECT_EQ(grid.RowCount(), 4);
        EXPECT_EQ(grid.Rows(1), Record(13, 1));
    }
}

TEST(PageFile, WriteFailureIsReported)
{
    QTemporaryDir dir;
    TStringGrid grid(nullptr);
    QString error;
    // The parent folders do not exist, so the file cannot be created; the error text only needs to
    // be non-empty.
    EXPECT_FALSE(WritePageFile(grid, dir.filePath(QStringLiteral("no/such/folder/page.trv")), &error));
    EXPECT_FALSE(error.isEmpty());
}
