/*
 * Checks the xls writer byte by byte, and by reading its output back with
 * platform::readWorksheetStream. EncodeGridAsXls emits the kBof block and the kCodePage block,
 * then one label record per cell (column by column, empty cells included), then kEof;
 * WriteXlsLabelCell appends a single such record. SaveGridAsExcel writes the encoded bytes to a
 * file and reports problems as boxes through Responder. ExcelExportPath turns a page name into a
 * path under C:\TRV, or refuses it with a box.
 */
#include "logpage/spreadsheetwriter.h"

#include "support/recordingresponder.h"
#include "support/testfiles.h"

#include "logpage/pagelayout.h"
#include "platform/paths.h"
#include "platform/spreadsheetreader.h"
#include "toolkit/tapplication.h"
#include "toolkit/tstringgrid.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Spaces between the bytes are for reading only.
QByteArray Hex(const char* text)
{
    // QByteArray::fromHex skips characters that are not hex digits, which is why the spaces do no
    // harm.
    return QByteArray::fromHex(text);
}

// 12 bytes, the size every encoded stream starts with.
const QByteArray kBof = Hex("090808000000100000000000");
// Windows-1251 named, so that a reader on a system of another language decodes the texts right.
const QByteArray kCodePage = Hex("4200 0200 E304");
const QByteArray kEof = Hex("0A000000");

} // namespace

TEST(SpreadsheetWriter, LabelRecordOfOneCell)
{
    QByteArray stream;
    WriteXlsLabelCell(stream, 1, 2, QStringLiteral("abc"));
    // A label record is 12 bytes plus its text, here 12 + 3 = 15 bytes.
    EXPECT_EQ(stream.toHex(' '), QByteArray("04 02 0b 00 02 00 01 00 00 00 03 00 61 62 63"));
}

TEST(SpreadsheetWriter, CellsGoColumnByColumnWithEmptyCellsAndCyrillic)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetCell(0, 0, QStringLiteral("№"));
    grid.SetCell(1, 0, QStringLiteral("Band"));
    grid.SetCell(0, 1, QStringLiteral("1"));
    grid.SetCell(1, 1, QStringLiteral("Ж"));
    // All rows of column 0 come before column 1. Row 2 has no text but still gets a 12-byte record
    // with a zero length.
    const QByteArray expected = kBof + kCodePage
        + Hex("0402 0900 0000 0000 0000 0100 B9")          // (0,0) "№"
        + Hex("0402 0900 0100 0000 0000 0100 31")                           // (0,1) "1"
        + Hex("0402 0800 0200 0000 0000 0000")                              // (0,2) ""
        + Hex("0402 0C00 0000 0100 0000 0400 42616E64")                     // (1,0) "Band"
        + Hex("0402 0900 0100 0100 0000 0100 C6")                           // (1,1) "Ж"
        + Hex("0402 0800 0200 0100 0000 0000")                              // (1,2) ""
        + kEof;
    const QByteArray bytes = EncodeGridAsXls(grid);
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    // 12 bytes of kBof, 6 of kCodePage, six 12-byte records, texts of 1, 1, 4 and 1 bytes, and 4
    // bytes of kEof.
    EXPECT_EQ(bytes.size(), 12 + 6 + 6 * 12 + 1 + 1 + 4 + 1 + 4);
}

TEST(SpreadsheetWriter, ExportsWithAndWithoutTheCodePageReadAlike)
{
    // Files exported before the code page was named have no CODEPAGE record.
    TStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetRows(0, {QStringLiteral("Позывной"), QStringLiteral("Имя")});
    grid.SetRows(1, {QStringLiteral("UA3ЖЖЖ"), QStringLiteral("Пётр")});
    const QByteArray current = EncodeGridAsXls(grid);
    // The code page block sits right after the 12-byte kBof, so removing those 6 bytes gives the
    // older layout.
    ASSERT_EQ(current.mid(12, 6), kCodePage);
    const QByteArray older = QByteArray(current).remove(12, 6);
    // Both streams must read the same Cyrillic texts, so a missing code page record still decodes
    // as Windows-1251.
    for (const QByteArray& bytes : {current, older}) {
        QString error;
        const auto sheet = platform::readWorksheetStream(bytes, &error);
        ASSERT_TRUE(sheet) << error.toStdString();
        EXPECT_EQ(sheet->cells, (std::vector<QString>{QStringLiteral("Позывной"), QStringLiteral("Имя"),
                                                       QStringLiteral("UA3ЖЖЖ"), QStringLiteral("Пётр")}));
    }
}

TEST(SpreadsheetWriter, LogPageWritesItsHeaderAndEntryRowsAndReadsBack)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(14);
    grid.SetRowCount(3);
    grid.SetRows(0, LogPageHeaders());
    grid.SetRows(1, {QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("SSB"), QStringLiteral("UA3ЖЖЖ")});
    const QByteArray bytes = EncodeGridAsXls(grid);
    const auto sheet = platform::readWorksheetStream(bytes, nullptr);
    ASSERT_TRUE(sheet);
    // The empty entry row still counts, so 3 rows are read.
    EXPECT_EQ(sheet->rows, 3);
    EXPECT_EQ(sheet->cols, 14);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(sheet->cell(r, c), grid.Cells(c, r)) << c << "," << r;
    // Every cell has its record: the entry row's last cell is the last record before EOF.
    EXPECT_TRUE(bytes.endsWith(Hex("0402 0800 0200 0D00 0000 0000") + kEof));
}

TEST(SpreadsheetWriter, ATextLongerThanARecordIsCutToFit)
{
    QByteArray stream;
    WriteXlsLabelCell(stream, 0, 0, QString(70000, QLatin1Char('x')));
    // A record is 4 header bytes and a body of at most 65535 bytes.
    ASSERT_EQ(stream.size(), 4 + 65535);
    EXPECT_EQ(stream.left(4), Hex("0402FFFF"));
    // The body spends 8 bytes before the text (12 - 4 in an empty record), so 65535 - 8 = 65,527
    // bytes of text fit.
    EXPECT_EQ(stream.mid(10, 2), Hex("F7FF"));   // 65,527 bytes of text
}

class ExcelFiles : public ::testing::Test {
protected:
    // Each test gets a cleared Responder, an existing C:\TRV in the host file system and a 2x2
    // grid with "a" at (0,0).
    void SetUp() override
    {
        Responder().Clear();
        QDir().mkpath(platform::hostPath(QStringLiteral("C:\\TRV")));
        grid.SetColCount(2);
        grid.SetRowCount(2);
        grid.SetCell(0, 0, QStringLiteral("a"));
    }
    TApplication app;
    TStringGrid grid{nullptr};
};

TEST_F(ExcelFiles, AnExistingFileIsReplacedWhole)
{
    const QString path = QStringLiteral("C:\\TRV\\old.xls");
    // 5000 bytes is more than the export, so equality proves the file was truncated, not
    // overwritten in part.
    WriteBytes(path, QByteArray(5000, 'z'));
    ASSERT_TRUE(SaveGridAsExcel(grid, path));
    EXPECT_EQ(ReadBytes(path), EncodeGridAsXls(grid));
    EXPECT_TRUE(Responder().boxes.empty());
}

TEST_F(ExcelFiles, CharactersTheCodePageCannotHoldAreReportedOnce)
{
    grid.SetCell(0, 0, QStringLiteral("Müller ✓"));
    grid.SetCell(1, 0, QStringLiteral("ü€"));   // the euro sign is in the code page
    grid.SetCell(0, 1, QStringLiteral("Жü😀"));
    const QString path = QStringLiteral("C:\\TRV\\marks.xls");
    ASSERT_TRUE(SaveGridAsExcel(grid, path));
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].plain);
    EXPECT_EQ(Responder().boxes[0].text,
              QStringLiteral("Знаки, которых нет в кодировке Windows-1251, записаны в файл как \"?\": ü ✓ 😀."));
    const auto sheet = platform::readWorksheetStream(ReadBytes(path), nullptr);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cells, (std::vector<QString>{QStringLiteral("M?ller ?"), QStringLiteral("?€"), QStringLiteral("Ж??"),
                                                   QString()}));
}

TEST_F(ExcelFiles, AGridTooTallForTheFormatIsRefusedAndNothingIsWritten)
{
    // One row more than the 65535 the message names; the refusal comes before the old file is
    // touched.
    grid.SetRowCount(65536);
    const QString path = QStringLiteral("C:\\TRV\\tall.xls");
    WriteBytes(path, "old");
    EXPECT_FALSE(SaveGridAsExcel(grid, path));
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].plain);
    EXPECT_TRUE(Responder().boxes[0].text.contains(QStringLiteral("65535")));
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(ExcelFiles, AFileThatCannotBeCreatedIsReported)
{
    // The folder does not exist, so the file cannot be created and the box names the path.
    EXPECT_FALSE(SaveGridAsExcel(grid, QStringLiteral("C:\\TRV\\missing folder\\page.xls")));
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text,
              QStringLiteral("Не удается создать файл \"C:\\TRV\\missing folder\\page.xls\". Файл или папка не найдены."));
}

TEST_F(ExcelFiles, ExportNamesThatAreNoPlainFileNameAreRefused)
{
    EXPECT_EQ(ExcelExportPath(QStringLiteral("ОТЧЕТ")), QStringLiteral("C:\\TRV\\ОТЧЕТ.xls"));
    EXPECT_EQ(ExcelExportPath(QStringLiteral("page 1.2")), QStringLiteral("C:\\TRV\\page 1.2.xls"));
    EXPECT_TRUE(Responder().boxes.empty());
    // Separators, a drive colon, wildcards, quotes, angle brackets, a pipe and ".." anywhere in
    // the name are refused. "x..y" is refused, while the single dots of "page 1.2" pass.
    for (const char* name : {"..\\up", "a/b", "a\\b", "C:x", "*", "a?", "\"q\"", "<a>", "a|b", "..", "x..y"}) {
        Responder().Clear();
        EXPECT_FALSE(ExcelExportPath(QString::fromUtf8(name))) << name;
        ASSERT_EQ(Responder().boxes.size(), 1u) << name;
        EXPECT_TRUE(Responder().boxes[0].plain);
    }
}
