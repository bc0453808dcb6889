/*
 * Drives the print command through the program's windows against a recording printing double.
 * Form15 chooses the printer and the rows, Form36 prints a chosen range, Form37 shows progress,
 * and Form5 holds the page and prints it. platform::MemoryPrinting records each drawing step as a
 * text op ("begin", "text x,y …", "end"), along with the target printer and dialog calls.
 * Responder() collects message boxes and file dialogs, counts modal showings, and runs the onModal
 * callback set for a form while that form is modal. The double must be installed before Start and
 * removed before the base teardown.
 */
#include "doubles/memoryprinting.h"

#include "app/programfixture.h"
#include "logpage/pagefill.h"
#include "windows/logpage/tform15.h"
#include "windows/logpage/tform36.h"
#include "windows/logpage/tform37.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "logpage/pdfprinting.h"

#include "logpage/pagelayout.h"
#include "windows/logpage/printjob.h"
#include "platform/printing.h"
#include "platform/printing_qt.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Fixture whose program starts with two printers, Laser as the default.
class PrintTest : public ProgramTest {
protected:
    // The printing double goes in before Start, so the program lists these two printers from the
    // first.
    void SetUp() override
    {
        ProgramTest::SetUp();
        auto p = std::make_unique<platform::MemoryPrinting>();
        printing = p.get();
        printing->printers = {QStringLiteral("Laser"), QStringLiteral("Матричный")};
        printing->defaultName = QStringLiteral("Laser");
        platform::installPrinting(std::move(p));
        Start();
    }
    // Removes the double before the base teardown ends the program.
    void TearDown() override
    {
        platform::installPrinting(nullptr);
        ProgramTest::TearDown();
    }

    // A page of `records` contacts opened in the log page window.
    void OpenPage(int records)
    {
        // A new page first; FillPage then adds the given number of contacts to it.
        Form1->N19Click();
        FillPage(records);
    }

    // The texts printed in column `col` (left edge `left` on paper), in order.
    QStringList PrintedColumn(int left) const
    {
        // Each drawn cell is recorded as "text x,y …" with x 20 units right of the column's left
        // edge. Matching that x keeps the column's texts in drawing order, and section 3 onward is
        // kept.
        QStringList texts;
        const QString prefix = QStringLiteral("text %1,").arg(left + 20);
        for (const QString& op : printing->ops)
            if (op.startsWith(prefix))
                texts << op.section(QLatin1Char(' '), 3, -1);
        return texts;
    }

    platform::MemoryPrinting* printing = nullptr;
};

} // namespace

// With no page open, the print command shows a warning and Form15 never opens.
TEST_F(PrintTest, PrintCommandNeedsAnOpenPage)
{
    Form1->N7->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Нет данных для печати, необходимо открыть страницу журнала\n\r"
                                                        "или создать новую страницу и заполнить её !"));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !!!"));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form15")), 0);
    EXPECT_EQ(Form1->N7->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Once a page is open, Form15 lists the printers and shows the default. Both row fields start
    // at 1, and the last-row field's maximum is the record count, 3.
    OpenPage(3);
    Responder().onModal[QStringLiteral("Form15")] = [](TForm&) {
        EXPECT_EQ(Form15->ListBox1->Items(), (QStringList{QStringLiteral("Laser"), QStringLiteral("Матричный")}));
        EXPECT_EQ(Form15->Edit1->Text(), QStringLiteral("Laser"));
        EXPECT_EQ(Form15->DclSpinEdit1->Value(), 1);
        EXPECT_EQ(Form15->DclSpinEdit2->Value(), 1);
        EXPECT_EQ(Form15->DclSpinEdit2->MaxValue(), 3);
    };
    Form1->ToolButton6->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form15")), 1);
    EXPECT_EQ(Responder().boxes.size(), 1u);
}

// Printing the whole page from Form15 runs the progress window, prints, and then hides Form15 and
// the progress window.
TEST_F(PrintTest, WholePagePrintsUnderTheMainCaptionAndClosesBothWindows)
{
    OpenPage(2);
    Form15->Show();
    const QDateTime before = platform::clock().now();
    Form15->SpeedButton3MouseUp();
    // The clock only moves by the progress run's pauses: 101 × 7 + 101 × 15 = 2222 ms.
    EXPECT_EQ(before.msecsTo(platform::clock().now()), 101 * 7 + 101 * 15);   // the animation's pauses

    EXPECT_EQ(printing->lastTarget, QStringLiteral("Laser"));
    // The job is named after the main window's caption, and the same caption is drawn as the title
    // at 100,70.
    EXPECT_EQ(printing->ops.first(), QStringLiteral("begin ") + Form1->Caption());
    EXPECT_EQ(printing->ops.at(2), QStringLiteral("text 100,70 ") + Form1->Caption());
    // The callsign column starts at 725 = 250 + 225 + 250. Its texts are the header, the two
    // records, then the empty entry row and one extra empty line.
    EXPECT_EQ(PrintedColumn(250 + 225 + 250),   // the callsign column
              (QStringList{QStringLiteral("Позывной"), QStringLiteral("UA1A"), QStringLiteral("UA2A"), QString(), QString()}));
    EXPECT_EQ(printing->ops.last(), QStringLiteral("end"));
    // Form37 is left finished, at 100 and "Готово".
    EXPECT_EQ(Form37->ProgressBar1->Position(), 100);
    EXPECT_EQ(Form37->Label1->Caption(), QStringLiteral("Готово"));
    EXPECT_FALSE(Form37->Visible());
    EXPECT_FALSE(Form15->Visible());
}

// A printer chosen through SpeedButton2's dialog is shown in Edit1 and selected in the list, and
// the page prints to it.
TEST_F(PrintTest, ChosenPrinterIsTheOneUsed)
{
    OpenPage(1);
    Form15->FormShow();
    printing->dialogChoice = QStringLiteral("Матричный");
    Form15->SpeedButton2->Click();
    EXPECT_EQ(printing->dialogCalls, 1);
    EXPECT_EQ(Form15->Edit1->Text(), QStringLiteral("Матричный"));
    EXPECT_EQ(Form15->ListBox1->ItemIndex(), 1);
    Form5->Button1Click();
    EXPECT_EQ(printing->lastTarget, QStringLiteral("Матричный"));

    // A list click copies the selected name into Edit1.
    Form15->ListBox1->SetItemIndex(0);   // chosen in the list
    Form15->ListBox1->Click();
    EXPECT_EQ(Form15->Edit1->Text(), QStringLiteral("Laser"));
    // Once the current printer is no longer among the printers, SpeedButton1 shows Laser.
    SetCurrentPrinter(QStringLiteral("Матричный"));
    printing->printers = {QStringLiteral("Laser")};   // that printer went away
    Form15->SpeedButton1->Click();
    EXPECT_EQ(Form15->Edit1->Text(), QStringLiteral("Laser"));
}

// Range 3 to 3 of 5 records opens Form36 with that one record renumbered from 1. Its title field
// starts as the main caption, and a changed title is the one printed.
TEST_F(PrintTest, RangeOfOneRecordIsNumberedFromOne)
{
    OpenPage(5);
    Form15->FormShow();
    Form15->CheckBox1->SetChecked(true);
    Form15->DclSpinEdit1->SetValue(3);
    Form15->DclSpinEdit2->SetValue(3);
    Responder().onModal[QStringLiteral("Form36")] = [](TForm&) {
        EXPECT_EQ(Form36->Edit1->Text(), Form1->Caption());
        EXPECT_EQ(Form36->StringGrid1->RowCount(), 2);
        EXPECT_EQ(Form36->StringGrid1->Rows(0), LogPageHeaders());
        EXPECT_EQ(Form36->StringGrid1->Cells(0, 1), QStringLiteral("1"));
        EXPECT_EQ(Form36->StringGrid1->Cells(3, 1), QStringLiteral("UA3A"));
        Form36->Edit1->SetText(QStringLiteral("Отчет RDA"));
        Form36->SpeedButton1MouseUp();
        Form36->SpeedButton2->Click();
    };
    Form15->SpeedButton4->Click();

    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form36")), 1);
    // The range is also written to C:\TmpPrint.txt in page layout, one record of 14 columns. It
    // equals page row 3 unrenumbered, so the renumbering happens only in Form36.
    std::vector<QStringList> copy = DecodePage(ReadFile("C:\\TmpPrint.txt"), 14);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0], Form5->StringGrid1->Rows(3));
    EXPECT_EQ(printing->ops.at(2), QStringLiteral("text 100,70 Отчет RDA"));
    // The number column prints the header, "1", and one empty line after the record.
    EXPECT_EQ(PrintedColumn(0), (QStringList{QStringLiteral("№ п/п"), QStringLiteral("1"), QString()}));
    // Closing Form36 empties its grid, header row included.
    EXPECT_EQ(Form36->StringGrid1->Cells(3, 1), QString());   // emptied by closing
    EXPECT_EQ(Form36->StringGrid1->Cells(3, 0), QString());
}

// A first row above the last row is refused with a warning before Form36 opens.
TEST_F(PrintTest, RangeIsCheckedAndClampedToTheRecords)
{
    OpenPage(3);
    Form15->FormShow();
    Form15->DclSpinEdit1->SetValue(3);
    Form15->DclSpinEdit2->SetValue(2);
    Form15->SpeedButton4->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Номер первой выбранной строки для печати не может\n\r"
                                                        "быть больше номера последней выбранной строки."));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("ВНИМАНИЕ! Ошибка диапазона печати."));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form36")), 0);

    // Values left from a longer page print only what the page holds.
    Form15->Show();
    // The maximum is raised first so that 90 can be set, as if left from a longer page. Rows 2 to
    // 90 of a 3-record page print records 2 and 3: Form36 gets a header and 2 rows.
    Form15->DclSpinEdit2->SetMaxValue(100);
    Form15->DclSpinEdit1->SetValue(2);
    Form15->DclSpinEdit2->SetValue(90);
    Responder().onModal[QStringLiteral("Form36")] = [](TForm&) {
        EXPECT_EQ(Form36->StringGrid1->RowCount(), 3);
        EXPECT_EQ(Form36->StringGrid1->Cells(3, 2), QStringLiteral("UA3A"));
        Form36->SpeedButton3->Click();
    };
    Form15->SpeedButton4->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form36")), 1);
    // After Form36 closes through SpeedButton3, Form15 is hidden as well.
    EXPECT_FALSE(Form15->Visible());
}

TEST_F(PrintTest, RangeOfEmptyRecordsPrintsEmptyBoxedLines)
{
    // A sheet imported with blank rows leaves records with no text at all.
    OpenPage(4);
    // Rows 2 and 3 become records with no text at all.
    Form5->StringGrid1->SetRows(2, QStringList(14, QString()));
    Form5->StringGrid1->SetRows(3, QStringList(14, QString()));
    Form15->FormShow();
    Form15->DclSpinEdit1->SetValue(2);
    Form15->DclSpinEdit2->SetValue(3);
    Responder().onModal[QStringLiteral("Form36")] = [](TForm&) {
        EXPECT_EQ(Form36->StringGrid1->RowCount(), 3);
        EXPECT_EQ(Form36->StringGrid1->Rows(0), LogPageHeaders());
        EXPECT_EQ(Form36->StringGrid1->Rows(1), QStringList(14, QString()));
        EXPECT_EQ(Form36->StringGrid1->Rows(2), QStringList(14, QString()));
        Form36->SpeedButton1MouseUp();
        Form36->SpeedButton2->Click();
    };
    Form15->SpeedButton4->Click();

    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form36")), 1);
    EXPECT_TRUE(Responder().boxes.empty());
    // Two blank records of 14 columns take 2 × 15 = 30 line ends.
    EXPECT_EQ(ReadFile("C:\\TmpPrint.txt"), QByteArray("\r\n").repeated(30));
    // The header, the two empty records and the line past the grid's end.
    EXPECT_EQ(PrintedColumn(0), (QStringList{QStringLiteral("№ п/п"), QString(), QString(), QString()}));
    EXPECT_EQ(PrintedColumn(250 + 225 + 250), (QStringList{QStringLiteral("Позывной"), QString(), QString(), QString()}));
    EXPECT_EQ(printing->ops.last(), QStringLiteral("end"));
}

TEST_F(PrintTest, UnwritablePrintCopyIsReportedAndTheRangeWindowStaysShut)
{
    OpenPage(2);
    // A folder at the copy's path stops the file from being written. Host gives the path on this
    // machine, and the message names the drive path.
    QDir().mkpath(Host("C:\\TmpPrint.txt"));   // a folder stands in the way
    Form15->FormShow();
    Form15->SpeedButton4->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text,
              QStringLiteral("Не удается создать файл \"C:\\TmpPrint.txt\". На месте файла находится папка."));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    // An error box is shown, with an error icon, instead of the range window.
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form36")), 0);
}

// With no printers, the only choice offered is PdfPrinterChoice, and each print asks for a PDF
// file in a save dialog.
TEST_F(PrintTest, WithoutPrintersTheJobGoesToAChosenPdfFile)
{
    printing->printers.clear();
    printing->defaultName.clear();
    OpenPage(1);
    Form15->FormShow();
    EXPECT_EQ(Form15->ListBox1->Items(), QStringList{PdfPrinterChoice()});
    EXPECT_EQ(Form15->Edit1->Text(), PdfPrinterChoice());

    // No file is queued in Responder, so the dialog comes back cancelled and no op is recorded.
    Form5->Button1Click();   // the file dialog cancelled: nothing printed
    ASSERT_EQ(Responder().fileDialogs.size(), 1u);
    EXPECT_TRUE(Responder().fileDialogs[0].save);
    EXPECT_EQ(Responder().fileDialogs[0].defaultExt, QStringLiteral("pdf"));
    EXPECT_TRUE(printing->ops.isEmpty());

    Responder().files.push_back(QStringLiteral("C:\\TRV\\журнал.pdf"));
    Form5->Button1Click();
    // The target is "pdf:" followed by the host path of the chosen file.
    EXPECT_EQ(printing->lastTarget, QStringLiteral("pdf:") + Host("C:\\TRV\\журнал.pdf"));
    EXPECT_EQ(printing->ops.last(), QStringLiteral("end"));
}

// When the job fails at its end, the box text starts with the printer's own message. The page grid
// keeps its 4 rows: header, 2 records and entry row.
TEST_F(PrintTest, FailedJobIsReportedWithTheSystemText)
{
    OpenPage(2);
    printing->failEnd = QStringLiteral("Printer Laser is not accepting jobs");
    Form5->Button1Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].text.startsWith(printing->failEnd)) << Responder().boxes[0].text.toStdString();
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 4);
    EXPECT_EQ(Form5->StringGrid1->Cells(3, 2), QStringLiteral("UA2A"));
}

TEST_F(PrintTest, RealJobWritesAPdfOfThreeSheets)
{
    // The real Qt printing with no printers, so the job becomes a real PDF.
    platform::installPrinting(std::make_unique<PdfOnlyPrinting>());
    int pageHeight = 0;
    {
        QTemporaryDir probeDir;
        // A throwaway job, used only to learn the sheet height the real job will have.
        auto probe = platform::printing().surface({}, probeDir.filePath(QStringLiteral("probe.pdf")));
        QString error;
        ASSERT_TRUE(probe->beginJob(QStringLiteral("probe"), &error)) << error.toStdString();
        pageHeight = probe->pageHeight();
        ASSERT_TRUE(probe->endJob(&error));
    }
    // Rows per sheet from the probe's height. With 2 × rows − 2 records, plus the header, entry
    // and extra lines, the page has 2 × rows + 1 lines: two full sheets and one line on a third.
    const int rowsPerSheet = (pageHeight - 300 - 1) / 110;
    ASSERT_GT(rowsPerSheet, 2);
    OpenPage(2 * rowsPerSheet - 2);   // with the header, entry and extra lines: two sheets and one line
    // Cyrillic letters in a callsign must come out as text in the PDF.
    Form5->StringGrid1->SetCell(3, 1, QStringLiteral("RЖ3ДЯ"));

    Responder().files.push_back(QStringLiteral("C:\\TRV\\печать.pdf"));
    Form5->Button1Click();
    EXPECT_TRUE(Responder().boxes.empty());
    const QString pdf = Host("C:\\TRV\\печать.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\s+14\\s+SSB\\s+RЖ3ДЯ\\s+59\\s+57\\s+Иван"))))
        << text.left(2000).toStdString();
    // The caption is drawn once on each of the three sheets.
    EXPECT_EQ(text.count(Form1->Caption()), 3);
}

// An unwritable PDF path is reported with the drive path named and an error icon, and the page
// grid is left as it was.
TEST_F(PrintTest, RealJobToAnUnwritableFileIsReported)
{
    platform::installPrinting(std::make_unique<PdfOnlyPrinting>());
    OpenPage(2);
    Responder().files.push_back(QStringLiteral("C:\\нет такой папки\\печать.pdf"));
    Form5->Button1Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text,
              QStringLiteral("Не удается создать файл \"C:\\нет такой папки\\печать.pdf\". Файл или папка не найдены."));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 4);
}

// The row fields take only digits and the arrow keys, and each showing of Form15 starts both
// fields at 1 again.
TEST_F(PrintTest, TheRowFieldsTakeTypedNumbersAndStartAtOneAtEachShowing)
{
    OpenPage(3);
    auto typeInto = [](TDclSpinEdit* field, const QString& text) {
        // Selects the whole text, so the typed characters replace it.
        field->Perform(EM_SETSEL, 0, -1);
        for (QChar ch : text)
            field->DoKeyPress(ch);
    };
    Responder().onModal[QStringLiteral("Form15")] = [&](TForm&) {
        typeInto(Form15->DclSpinEdit1, QStringLiteral("2"));
        EXPECT_EQ(Form15->DclSpinEdit1->Value(), 2);
        // The letter and the minus sign are dropped, and only "2" stays.
        typeInto(Form15->DclSpinEdit1, QStringLiteral("2a-"));   // only digits go in
        EXPECT_EQ(Form15->DclSpinEdit1->Text(), QStringLiteral("2"));
        // DoKeyDown takes the key by reference, so it is set again before the second press. Two
        // presses take the last row from 1 to its maximum, 3.
        int up = VK_UP;
        Form15->DclSpinEdit2->DoKeyDown(up, 0);
        up = VK_UP;
        Form15->DclSpinEdit2->DoKeyDown(up, 0);
        EXPECT_EQ(Form15->DclSpinEdit2->Value(), 3);
    };
    Form1->ToolButton6->Click();
    // Hiding the window counted as leaving the fields, so this showing's value 1 takes effect.
    Responder().onModal[QStringLiteral("Form15")] = [](TForm&) {
        EXPECT_EQ(Form15->DclSpinEdit1->Value(), 1);
        EXPECT_EQ(Form15->DclSpinEdit2->Value(), 1);
        EXPECT_EQ(Form15->DclSpinEdit2->Text(), QStringLiteral("1"));
    };
    Form1->ToolButton6->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form15")), 2);
}

// Both row fields are 23 pixels high at their first showing.
TEST_F(PrintTest, RangeFieldsFitTheirHeightToTheirFontWhenTheWindowIsFirstMade)
{
    // Made with the window's other controls when it first shows: the designed 25 pixels give
    // way to the height of the bold 13-pixel text, as for a window loaded at creation.
    OpenPage(3);
    int heights[2] = {};
    Responder().onModal[QStringLiteral("Form15")] = [&](TForm&) {
        heights[0] = Form15->DclSpinEdit1->Height();
        heights[1] = Form15->DclSpinEdit2->Height();
    };
    Form1->ToolButton6->Click();
    ASSERT_EQ(Responder().ModalCount(QStringLiteral("Form15")), 1);
    EXPECT_EQ(heights[0], 23);
    EXPECT_EQ(heights[1], 23);
}
