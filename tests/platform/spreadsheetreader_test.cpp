/*
 * Tests the reader of Excel worksheets. readWorksheetStream parses a bare worksheet record stream
 * into a rows by cols grid of display texts. spreadsheetReader().readFirstWorksheet opens a file
 * and yields the same kind of sheet. The helpers build streams by hand from little-endian records,
 * each a 16-bit type, a 16-bit body length and the body. The FileReader tests read fixture
 * workbooks and files written to a temporary folder. Numbers, truth values and errors come out in
 * Russian regional form, and a failure returns nothing and puts a reason into the error string
 * when one is given.
 */
#include "platform/spreadsheetreader.h"

#include "platform/codepage.h"
#include "platform/formularesults.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds one record: a 4-byte header of type and body length, both little-endian, followed by the
// body.
QByteArray record(quint16 type, const QByteArray& body)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint16>(type, out.data());
    qToLittleEndian<quint16>(quint16(body.size()), out.data() + 2);
    return out + body;
}

// Packs each value as two bytes, low byte first.
QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    }
    return out;
}

// The body is the row, the column, a zero word and the byte count of the text, then the text in
// code page 1251 at one byte per character.
QByteArray label(int row, int col, const QString& text)
{
    const QByteArray bytes = toCp1251(text);
    return record(0x0204, words({quint16(row), quint16(col), 0, quint16(bytes.size())}) + bytes);
}

// A FORMULA record of cell (row, col) with its 8 bytes of last result and a formula of one token.
QByteArray formula(int row, int col, const QByteArray& result)
{
    // The body is three words of row, column and zero, the 8-byte result, four more words and the
    // one token byte, 23 bytes in all.
    return record(0x0006, words({quint16(row), quint16(col), 0}) + result + words({0, 0, 0, 1}) + QByteArray(1, 0x17));
}

// A result that is no number: its kind, then its value, in the 8 bytes ending in FF FF.
QByteArray special(int kind, int value)
{
    return words({quint16(kind), quint16(value), 0, 0xFFFF});
}

// A worksheet header; the tests below refuse a header of another type or one with 0x0020 in place
// of 0x0010 in its second word.
const QByteArray kBof = record(0x0809, words({0, 0x0010, 0, 0}));
const QByteArray kEof = record(0x000A, {});

QString fixture(const char* name)
{
    // TRV_FIXTURES must expand to a string literal, which is joined with the slash at compile
    // time.
    return QStringLiteral(TRV_FIXTURES "/") + QLatin1String(name);
}

QByteArray fixtureBytes(const char* name)
{
    QFile file(fixture(name));
    // A file that fails to open adds a failure, but the test goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST(WorksheetStream, ReadsLabelsIntoTheRangeUpToTheLastCell)
{
    // Column by column as the program writes; an unknown record in between is passed over.
    const QByteArray stream = kBof + label(0, 0, QStringLiteral("№ п/п")) + label(1, 0, QStringLiteral("1"))
        + record(0x0200, words({0, 0, 0, 0, 0})) + label(2, 0, QString()) + label(0, 1, QStringLiteral("Позывной"))
        + label(1, 1, QStringLiteral("UA3ЖЖЖ")) + label(2, 1, QString()) + kEof;
    QString error;
    const auto sheet = readWorksheetStream(stream, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // The range runs from cell (0,0) to the highest row and column seen, giving three rows and two
    // columns.
    EXPECT_EQ(sheet->rows, 3);
    EXPECT_EQ(sheet->cols, 2);
    // cells is kept row by row at index row times cols plus col. The labels arrive column by
    // column yet come out as row 0, row 1, row 2, and the empty labels of row 2 stay empty texts.
    EXPECT_EQ(sheet->cells, (std::vector<QString>{QStringLiteral("№ п/п"), QStringLiteral("Позывной"), QStringLiteral("1"),
                                                   QStringLiteral("UA3ЖЖЖ"), QString(), QString()}));
}

TEST(WorksheetStream, SparseCellsLeaveEmptyTextsInsideTheRange)
{
    // One label at row 2, column 3 makes a 3 by 4 range in which the other eleven cells are empty.
    const auto sheet = readWorksheetStream(kBof + label(2, 3, QStringLiteral("x")) + kEof, nullptr);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->rows, 3);
    EXPECT_EQ(sheet->cols, 4);
    EXPECT_EQ(sheet->cell(2, 3), QStringLiteral("x"));
    EXPECT_EQ(sheet->cell(0, 0), QString());

    // A whole column reads however little the stream holds.
    const auto column = readWorksheetStream(kBof + label(65535, 0, QStringLiteral("y")) + kEof, nullptr);
    ASSERT_TRUE(column);
    // Row 65535 gives 65536 rows of one column, all but the last empty.
    EXPECT_EQ(column->rows, 65536);
    EXPECT_EQ(column->cell(65535, 0), QStringLiteral("y"));
}

TEST(WorksheetStream, FormulaCellsShowTheirLastResult)
{
    QByteArray number(8, '\0');
    qToLittleEndian<double>(-2.5, number.data());
    // As the expected cells show, a result of kind 1 gives a truth value, kind 2 an error and kind
    // 3 an empty cell. Kind 0 takes its text from a later record, so formula (0,2) reads Жук even
    // with another record in between. Formula (2,3) gets no such record and stays empty, and -2.5
    // shows with a comma.
    const QByteArray stream = kBof + label(0, 0, QStringLiteral("Итого")) + formula(0, 1, number)
        + formula(0, 2, special(0, 0)) + record(0x04BC, QByteArray(10, '\0'))   // a shared formula between
        + record(0x0207, words({3}) + toCp1251(QStringLiteral("Жук"))) + formula(1, 0, special(1, 1))
        + formula(1, 1, special(1, 0)) + formula(1, 2, special(2, 0x07)) + formula(2, 0, special(2, 0x2A))
        + formula(2, 1, special(3, 0)) + formula(2, 3, special(0, 0)) + kEof;   // its text never came
    QString error;
    const auto sheet = readWorksheetStream(stream, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->rows, 3);
    EXPECT_EQ(sheet->cols, 4);
    // Row 2 holds #Н/Д, then the empty result of kind 3, then cell (2,2) that no record filled,
    // then the formula whose text never came.
    EXPECT_EQ(sheet->cells, (std::vector<QString>{QStringLiteral("Итого"), QStringLiteral("-2,5"), QStringLiteral("Жук"), {},
                                                   QStringLiteral("ИСТИНА"), QStringLiteral("ЛОЖЬ"), QStringLiteral("#ДЕЛ/0!"), {},
                                                   QStringLiteral("#Н/Д"), {}, {}, {}}));
}

TEST(WorksheetStream, TypedTruthAndErrorValuesLookAsFormulaResultsDo)
{
    // BOOLERR records: row, column, format, the value, then 1 for an error; a damaged one is
    // passed over.
    const auto boolErr = [](int row, int col, int value, int error) {
        // The body is the row, the column, format 15, then one byte of value and one byte of error
        // flag.
        return record(0x0205, words({quint16(row), quint16(col), 15}) + char(value) + char(error));
    };
    const QByteArray stream = kBof + boolErr(0, 0, 1, 0) + boolErr(0, 1, 0, 0) + boolErr(0, 2, 0x07, 1)
        + boolErr(1, 0, 0x2A, 1) + formula(1, 1, special(1, 1)) + formula(1, 2, special(2, 0x07))
        + record(0x0205, words({1, 3, 15})) + kEof;
    QString error;
    const auto sheet = readWorksheetStream(stream, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Typed values read the same as formula results of the same kind: 1 and 0 become ИСТИНА and
    // ЛОЖЬ, and error codes become their Russian error texts.
    EXPECT_EQ(sheet->cells, (std::vector<QString>{QStringLiteral("ИСТИНА"), QStringLiteral("ЛОЖЬ"), QStringLiteral("#ДЕЛ/0!"),
                                                   QStringLiteral("#Н/Д"), QStringLiteral("ИСТИНА"), QStringLiteral("#ДЕЛ/0!")}));
}

TEST(NumberFormatKind, TellsDatesAndTimesFromNumbers)
{
    // Quoted text and bracketed parts such as [Red] or [$-419] are not read as date letters. mm
    // alone counts as a month, but next to a colon or seconds it counts as minutes, and a format
    // with both date and time parts is DateTime.
    const std::pair<const char*, NumberKind> cases[] = {
        {"General", NumberKind::Number}, {"0.00", NumberKind::Number}, {"#,##0\\ \"руб.\"", NumberKind::Number},
        {"0.00E+00", NumberKind::Number}, {"[Red]0", NumberKind::Number}, {"\"day\" 0", NumberKind::Number},
        {"dd.mm.yyyy", NumberKind::Date}, {"[$-419]mmmm yyyy", NumberKind::Date}, {"mm", NumberKind::Date},
        {"h:mm:ss", NumberKind::Time}, {"[h]:mm", NumberKind::Time}, {"mm:ss", NumberKind::Time},
        {"dd.mm.yyyy h:mm", NumberKind::DateTime},
    };
    for (const auto& [format, kind] : cases)
        EXPECT_EQ(numberFormatKind(QString::fromUtf8(format)), kind) << format;
}

TEST(WorksheetStream, DamagedStreamsAreRefusedWithTheirReason)
{
    const QByteArray good = kBof + label(0, 0, QStringLiteral("abc")) + kEof;
    // The label body is 11 bytes, 8 of fields and 3 of text; setting the low byte of its length to
    // 9 leaves room for only one byte of the text.
    QByteArray shortLabel = label(0, 0, QStringLiteral("abc"));
    shortLabel[2] = 9;   // record length 9 but a text of 3 bytes
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"empty file", {}, QStringLiteral("Файл не начинается с заголовка листа Excel.")},
        {"text file", QByteArray("Band;Mode\r\n14;SSB\r\n"), QStringLiteral("Файл не начинается с заголовка листа Excel.")},
        {"BIFF2 BOF", record(0x0009, words({0, 0x0010})) + label(0, 0, QStringLiteral("a")) + kEof,
         QStringLiteral("Файл не начинается с заголовка листа Excel.")},
        {"chart BOF", record(0x0809, words({0, 0x0020, 0, 0})) + label(0, 0, QStringLiteral("a")) + kEof,
         QStringLiteral("Файл не начинается с заголовка листа Excel.")},
        {"no EOF", good.chopped(4), QStringLiteral("Лист Excel оборван.")},
        {"cut inside a record", good.chopped(6), QStringLiteral("Лист Excel оборван.")},
        {"cut inside a header", good.chopped(2), QStringLiteral("Лист Excel оборван.")},
        {"text beyond its record", kBof + shortLabel + kEof, QStringLiteral("Повреждена запись ячейки листа Excel.")},
        {"no cell", kBof + kEof, QStringLiteral("Лист Excel пуст.")},
        {"column past the sheet", kBof + label(0, 300, QStringLiteral("a")) + kEof, QStringLiteral("Лист Excel слишком велик.")},
        {"damaged row far past a small stream",
         kBof + label(0, 0, QStringLiteral("a")) + label(65531, 2, QStringLiteral("b")) + kEof,
         QStringLiteral("Лист Excel слишком велик.")},
        {"too many cells", kBof + label(65535, 100, QStringLiteral("a")) + kEof, QStringLiteral("Лист Excel слишком велик.")},
    };
    // good ends in the 4-byte end record, so cutting 4 bytes removes that record whole, cutting 6
    // also cuts into the label text, and cutting 2 leaves half a header. Three shapes are refused
    // as too big: a column of 300, 65536 rows of 101 columns, and row 65531 after a tiny stream.
    // The single column of 65536 rows above is read.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(readWorksheetStream(c.bytes, &error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
}

TEST(RegionalNumber, WritesTheRegionalForm)
{
    // A comma separates the fraction. 0.1 + 0.2 prints as 0,3, 1e20 goes to exponent form, and
    // 123456789012,5 keeps all its digits.
    const std::pair<double, const char*> cases[] = {
        {14, "14"}, {-1234567, "-1234567"}, {3.5, "3,5"}, {-0.25, "-0,25"}, {0.1 + 0.2, "0,3"},
        {1e20, "1E+20"}, {123456789012.5, "123456789012,5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(regionalNumber(value), QString::fromLatin1(text)) << value;
}

// Gives each test a temporary folder for files written with put, and calls
// installSpreadsheetReader(nullptr) before each test.
class FileReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        installSpreadsheetReader(nullptr);
    }
    // Writes the bytes and returns the path; the QFile closes when put returns, so the file is
    // complete before it is read.
    QString put(const char* name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(FileReader, ReadsTheFirstSheetOfAnExcel97Workbook)
{
    // Saved by a spreadsheet program: text, a whole and a fractional number, a date, a time, an
    // empty cell inside the range; its second sheet is not read.
    QString error;
    const auto sheet = spreadsheetReader().readFirstWorksheet(fixture("workbook97.xls"), &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->rows, 3);
    EXPECT_EQ(sheet->cols, 4);
    // Dates show as dd.mm.yyyy, the time has no leading zero in its hour, and the empty cell
    // inside the range is an empty text.
    EXPECT_EQ(sheet->cells, (std::vector<QString>{
                                QStringLiteral("Позывной"), QStringLiteral("Band"), QStringLiteral("Дата"), QStringLiteral("Время"),
                                QStringLiteral("UA3ЖЖЖ"), QStringLiteral("14"), QStringLiteral("07.03.2026"), QStringLiteral("9:05:07"),
                                QStringLiteral("Иванов"), QString(), QStringLiteral("3,5"), QStringLiteral("-1234567")}));
}

TEST_F(FileReader, FormulaCellsOfAWorkbookShowWhatTheSheetLastCalculated)
{
    // Saved by LibreOffice as "MS Excel 97" (fixtures/README.md); FreeXL alone left every
    // formula cell empty. The long text goes on in a CONTINUE record; the last row's formulas
    // have date, time and date-and-time formats, like the plain date before them.
    QString error;
    const auto sheet = spreadsheetReader().readFirstWorksheet(fixture("formulas97.xls"), &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->rows, 4);
    EXPECT_EQ(sheet->cols, 4);
    // Cell (2,0) is empty inside the range, and the last row reads as a date, the next day, a time
    // and a date with time.
    EXPECT_EQ(sheet->cells, (std::vector<QString>{
                                QStringLiteral("Итого"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                                QStringLiteral("ЖИтого"), QStringLiteral("ИСТИНА"), QStringLiteral("#ДЕЛ/0!"), QStringLiteral("2,5"),
                                QString(), QStringLiteral("ЛОЖЬ"), QStringLiteral("#Н/Д"), QString(5000, QChar(u'Ж')),
                                QStringLiteral("07.03.2026"), QStringLiteral("08.03.2026"), QStringLiteral("9:05:07"),
                                QStringLiteral("07.03.2026 17:10:00")}));
}

TEST_F(FileReader, TruthValuesTypedIntoAWorkbookReadAsCalculatedOnesDo)
{
    // Saved by LibreOffice (fixtures/README.md): TRUE and FALSE typed in are BOOLERR records,
    // which FreeXL gives as the numbers 1 and 0; the plain number 1 and the text "#DIV/0!" stay
    // as they are.
    QString error;
    const auto sheet = spreadsheetReader().readFirstWorksheet(fixture("truth97.xls"), &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->rows, 2);
    EXPECT_EQ(sheet->cols, 4);
    // The number 1 and the text #DIV/0! keep their form, while the typed truth values and the
    // error come out in Russian.
    EXPECT_EQ(sheet->cells, (std::vector<QString>{
                                QStringLiteral("Подтверждено"), QStringLiteral("ИСТИНА"), QStringLiteral("ЛОЖЬ"), QStringLiteral("1"),
                                QStringLiteral("#DIV/0!"), QStringLiteral("ИСТИНА"), QStringLiteral("ЛОЖЬ"), QStringLiteral("#ДЕЛ/0!")}));
}

TEST_F(FileReader, AWorkbookOfTheNewerFormatIsNamedWithWhatToDo)
{
    // The same workbook saved as .xlsx; renamed to .xls it is still recognised.
    const QByteArray xlsx = fixtureBytes("formulas.xlsx");
    // The reason is the same whatever the name, so the format is recognised by content rather than
    // by extension.
    for (const char* name : {"book.xlsx", "book.xls"}) {
        QString error;
        EXPECT_FALSE(spreadsheetReader().readFirstWorksheet(put(name, xlsx), &error)) << name;
        EXPECT_EQ(error, QStringLiteral("Это книга Excel 2007 или новее (.xlsx), а программа читает книги Excel 97-2003 (.xls). "
                                        "Откройте файл в Excel или LibreOffice Calc и сохраните его как Книга Excel 97-2003."))
            << name;
    }
}

TEST_F(FileReader, ReadsTheProgramsOwnStream)
{
    // A bare worksheet stream with no container around it is read too.
    const QString path = put("own.xls", kBof + label(0, 0, QStringLiteral("Дата")) + kEof);
    const auto sheet = spreadsheetReader().readFirstWorksheet(path, nullptr);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cells, std::vector<QString>{QStringLiteral("Дата")});
}

TEST_F(FileReader, UnreadableFilesGiveTheirReason)
{
    QByteArray noSheet = fixtureBytes("workbook97.xls");
    // The container stays whole but no longer holds a stream named "Workbook".
    const QByteArray name = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    ASSERT_TRUE(noSheet.contains(name));
    noSheet.replace(name, QByteArray("X\0o\0r\0k\0b\0o\0o\0k\0", 16));
    QByteArray truncated = fixtureBytes("workbook97.xls");
    // 1024 bytes keep the start of the container and cut off the rest.
    truncated.truncate(1024);

    const struct {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("none.xls")), QStringLiteral("Файл или папка не найдены.")},
        {"folder", dir.path(), QStringLiteral("На месте файла находится папка.")},
        {"no sheet in the container", put("nosheet.xls", noSheet), QStringLiteral("Книга Excel повреждена")},
        {"truncated container", put("cut.xls", truncated), QStringLiteral("Книга Excel повреждена")},
        {"wrong BOF", put("bof.xls", QByteArray("PK\3\4 a zip file")), QStringLiteral("Файл не начинается с заголовка листа Excel.")},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(spreadsheetReader().readFirstWorksheet(c.path, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        // Reasons are matched by their start, since a reason may carry further text after it.
        EXPECT_TRUE(error.startsWith(c.reason)) << c.name << ": " << error.toStdString();
    }
}
