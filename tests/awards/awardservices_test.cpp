/*
 * Tests the services reached from the award windows: the award memo in Form3, printing a page
 * through Form19, and exporting the page to an Excel file through Form22. AwardServicesTest builds
 * on AwardsTest and adds an in-memory printing double, so printed output can be checked as a list
 * of recorded operations. Dialog answers come from the Responder: queued file names answer file
 * dialogs in turn, and with an empty queue a dialog counts as cancelled. onModal handlers run
 * inside a modal form to drive it before it returns, and message boxes and file dialogs are
 * recorded for checking.
 */
#include "doubles/memoryprinting.h"

#include "awards/awardsfixture.h"
#include "windows/awards/tform18.h"
#include "windows/awards/tform19.h"
#include "windows/awards/tform22.h"
#include "windows/awards/tform3.h"
#include "windows/awards/tform9.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "logpage/spreadsheetwriter.h"
#include "platform/printing.h"
#include "platform/spreadsheetreader.h"
#include "toolkit/rtfcodec.h"
#include "support/richmarks.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Runs the whole program from AwardsTest with a printing double that offers a single printer named
// "Laser".
class AwardServicesTest : public AwardsTest {
protected:
    void SetUp() override
    {
        AwardsTest::SetUp();
        // Ownership of the double moves to the platform, so a raw pointer is kept to read its
        // printer list and recorded operations afterwards.
        auto p = std::make_unique<platform::MemoryPrinting>();
        printing = p.get();
        printing->printers = {QStringLiteral("Laser")};
        platform::installPrinting(std::move(p));
    }
    void TearDown() override
    {
        // The printing double is removed before the base fixture shuts the program down.
        platform::installPrinting(nullptr);
        AwardsTest::TearDown();
    }

    // An award page of two records opened in the awards window.
    void OpenAwardPage()
    {
        // Both records belong to award R-150-C, and the second callsign has Cyrillic letters, so
        // the page file's Windows-1251 text is exercised on reading and on export.
        WriteFile("C:\\TRV\\r150c.rvd", AwardFile({Record(1, "R-150-C", "UA3AAA", "1", "2"),
                                                   Record(2, "R-150-C", "RK9ЖЖ", "1", "2")}));
        OpenPage("C:\\TRV\\r150c.rvd");
    }

    // Points at the double owned by the platform; it is null outside a test.
    platform::MemoryPrinting* printing = nullptr;
};

// The memo has an empty line and the characters {, } and \, which RTF treats as special, so saving
// and reopening must escape them and restore them.
const QStringList kMemo = {QStringLiteral("Диплом R-150-C"), QString(), QStringLiteral("Нужно 150 QSO с {RA} \\ UA"),
                           QStringLiteral("Заявку — в CRC.")};

} // namespace

TEST_F(AwardServicesTest, MemoSavesUnderANewNameAndOpensAgain)
{
    // The memo window opens modally from Form9, and the Responder counts it.
    Form9->BitBtn2->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form3")), 1);

    Form3->RichEdit1->SetLines(kMemo);
    Form3->Show();
    Form3->Button3->Click();   // save dialog cancelled: the window and the text stay
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->RichEdit1->Lines(), kMemo);

    // The queued name answers the next file dialog, so this second save goes ahead.
    Responder().files.push_back(QStringLiteral("C:\\TRV\\R150.trp"));
    Form3->Button3->Click();
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form3->Edit1->Text(), QStringLiteral("Открыта памятка - C:\\TRV\\R150.trp"));
    const QByteArray saved = ReadFile("C:\\TRV\\R150.trp");
    EXPECT_EQ(saved, rtf::writeParagraphs(kMemo));   // a plain memo keeps the layout it always had

    // Button1 empties the editor, and reopening the saved file through Button2 must give back the
    // same lines.
    Form3->Button1->Click();
    EXPECT_TRUE(Form3->RichEdit1->Lines().isEmpty());
    Responder().files.push_back(QStringLiteral("C:\\TRV\\R150.trp"));
    Form3->Button2->Click();
    EXPECT_EQ(Form3->RichEdit1->Lines(), kMemo);

    // Three file dialogs were shown, in this order: the cancelled save, the accepted save and the
    // open.
    ASSERT_EQ(Responder().fileDialogs.size(), 3u);
    const FileDialogRequest& open = Responder().fileDialogs[2];
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.title, QStringLiteral("<TRV> Открыть памятку диплома..."));
    EXPECT_EQ(open.filter, QStringLiteral("Памятка диплома (*.trp)|*.trp"));
    EXPECT_EQ(open.initialDir, QStringLiteral("C:\\TRV"));
    EXPECT_EQ(Responder().fileDialogs[0].title, QStringLiteral("<TRV> Сохранить памятку..."));
    EXPECT_EQ(Responder().fileDialogs[0].defaultExt, QStringLiteral("trp"));
}

TEST_F(AwardServicesTest, MemoFromAWordProcessorKeepsItsFormattingWhenSaved)
{
    // An RTF file as a word processor writes it, with a font table, a colour table, a generator
    // group and escaped Windows-1251 bytes. The first paragraph is centred, bold, red and in font
    // f1. The second is right aligned and reset by \plain to the default font f0.
    WriteFile("C:\\TRV\\w.trp", "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Times New Roman;}}"
                                "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator Word}"
                                "\\pard\\qc\\f1\\fs28\\cf1\\b \\'c4\\'e8\\'ef\\'eb\\'ee\\'ec\\b0\\par"
                                "\\pard\\qr\\plain\\fs20 \\i P-100-O\\i0  \\ul 100\\ulnone\\par}");
    Responder().files.push_back(QStringLiteral("C:\\TRV\\w.trp"));
    Form3->Button2->Click();
    // Opening shows only the text, one paragraph to a line.
    EXPECT_EQ(Form3->RichEdit1->Lines(), (QStringList{QStringLiteral("Диплом"), QStringLiteral("P-100-O 100")}));

    Form3->Show();
    Responder().files.push_back(QStringLiteral("C:\\TRV\\copy.trp"));
    Form3->Button3->Click();
    QTextDocument saved;
    // The copy is read back as a document, so the formatting it kept can be checked and not just
    // its text.
    ASSERT_TRUE(rtf::readDocument(ReadFile("C:\\TRV\\copy.trp"), saved));
    ASSERT_EQ(saved.blockCount(), 2);

    const QTextBlock title = saved.firstBlock();
    EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(title.begin().fragment().text(), QStringLiteral("Диплом"));
    EXPECT_EQ(titleFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(titleFormat.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(titleFormat.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    // \fs counts half-points, so \fs28 gives 14 points and the \fs20 of the second paragraph gives
    // 10.
    EXPECT_EQ(titleFormat.fontPointSize(), 14);

    const QTextBlock award = title.next();
    EXPECT_EQ(award.blockFormat().alignment(), Qt::AlignRight);
    QStringList fragments;
    for (auto it = award.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        fragments << it.fragment().text() + (f.fontItalic() ? "/i" : "") + (f.fontUnderline() ? "/u" : "") + " "
                         + f.fontFamilies().toStringList().value(0) + " " + QString::number(f.fontPointSize());
    }
    EXPECT_EQ(fragments, (QStringList{"P-100-O/i Arial 10", "  Arial 10", "100/u Arial 10"}));
}

TEST_F(AwardServicesTest, MemoKeepsStrikethroughHighlightAndRaisedTextItShows)
{
    // Made by LibreOffice Writer from lowriterformats.html.
    WriteFile("C:\\TRV\\marks.trp", ReadBytes(QDir::cleanPath(QStringLiteral(TRV_FIXTURES "/../../toolkit/fixtures/lowriterformats.rtf"))));
    Responder().files.push_back(QStringLiteral("C:\\TRV\\marks.trp"));
    Form3->Button2->Click();
    // MarkedFragments lists the editor's text runs with the marks they visibly carry; this is what
    // the memo shows once opened.
    const QStringList shown = MarkedFragments(*Form3->RichEdit1->Document());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Диплом "), QStringLiteral("R-100-O strike"), QStringLiteral(" R-150-C: "),
                                  QStringLiteral("150 QSO on #ffff00"), QStringLiteral(", H"), QStringLiteral("2 sub"),
                                  QStringLiteral("O и 10"), QStringLiteral("3 super"), QStringLiteral(" км."), QStringLiteral("|"),
                                  QStringLiteral("Все сразу strike on #00ff00"), QStringLiteral(" и "),
                                  QStringLiteral("верх strike super"), QStringLiteral("."), QStringLiteral("|")}));

    Form3->Show();
    Responder().files.push_back(QStringLiteral("C:\\TRV\\copy.trp"));
    Form3->Button3->Click();
    const QByteArray saved = ReadFile("C:\\TRV\\copy.trp");
    // The saved RTF must spell each mark as its control word, both switching it on and off, and
    // must hold both highlight colours.
    for (const char* word : {"\\strike ", "\\strike0", "\\highlight1", "\\highlight2", "\\highlight0", "\\super", "\\sub",
                             "\\nosupersub"})
        EXPECT_TRUE(saved.contains(word)) << word << "\n" << saved.toStdString();
    QTextDocument again;
    // Reading the saved copy again must give the same marked fragments as the editor showed.
    ASSERT_TRUE(rtf::readDocument(saved, again));
    EXPECT_EQ(MarkedFragments(again), shown);
}

TEST_F(AwardServicesTest, DamagedMemoIsReportedAndTheTextKept)
{
    Form3->RichEdit1->SetLines(kMemo);
    // This file exists but does not hold rich text.
    WriteFile("C:\\TRV\\bad.trp", QByteArrayLiteral("PK\x03\x04 not rich text"));
    Responder().files.push_back(QStringLiteral("C:\\TRV\\bad.trp"));
    // Two names are queued. The first Button2 click gets the damaged file and the second gets a
    // file that does not exist.
    Responder().files.push_back(QStringLiteral("C:\\TRV\\missing.trp"));
    Form3->Button2->Click();
    Form3->Button2->Click();
    // Each failure shows one box naming its file. The editor keeps the earlier memo and Edit1
    // reports no file.
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_TRUE(Responder().boxes[0].text.contains(QStringLiteral("bad.trp"))) << Responder().boxes[0].text.toStdString();
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    EXPECT_TRUE(Responder().boxes[1].text.contains(QStringLiteral("missing.trp")));
    EXPECT_EQ(Form3->RichEdit1->Lines(), kMemo);
    EXPECT_TRUE(Form3->Edit1->Text().isEmpty());
}

TEST_F(AwardServicesTest, PrintNeedsARecordAndTitlesThePageByItsFirstRecord)
{
    // With no page open, printing is refused with a warning and the printer dialog never opens.
    Form9->N6->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Нет данных для печати, необходимо открыть страницу диплома \n\r"
                                                        "или создать новую страницу и заполнить её !"));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !!!"));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form19")), 0);

    OpenAwardPage();
    Page().SetCell(1, 1, QStringLiteral("P-100-O"));   // renamed by hand
    // Inside the printer dialog, the list and the chosen printer come from the double's single
    // printer. Button3 starts the print, and the dialog is closed afterwards.
    Responder().onModal[QStringLiteral("Form19")] = [](TForm&) {
        EXPECT_EQ(Form19->ListBox1->Items(), QStringList{QStringLiteral("Laser")});
        EXPECT_EQ(Form19->Edit1->Text(), QStringLiteral("Laser"));
        Form19->Button3->Click();
    };
    Form9->SpeedButton8->Click();
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form19")), 1);
    // The print job and its heading take their title from the first record's award cell, as
    // renamed, and not from the file. Further on, the renamed cell's text is placed 20 units
    // inside its rectangle: 219 = 199 + 20 and 450 = 430 + 20.
    EXPECT_EQ(printing->ops.mid(0, 3), (QStringList{QStringLiteral("begin Сведения о дипломе - P-100-O"),
                                                   QStringLiteral("font Times New Roman 7 bold underline"),
                                                   QStringLiteral("text 0,70 Сведения о дипломе - P-100-O")}));
    // The award page's 6900 units are narrowed to the printer's 6850: column 1 spans 199 to 1042.
    EXPECT_TRUE(printing->ops.contains(QStringLiteral("text 219,450 [199,430,1022,560] P-100-O")));
    EXPECT_FALSE(Form19->Visible());

    // The fulfilled notice prints too.
    Form18->BitBtn1->Click();
    // The same handler answers the second printer dialog.
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form19")), 2);
}

TEST_F(AwardServicesTest, ExportNeedsARecord)
{
    // Both export commands, the one in Form9 and the one in Form18, refuse an empty page with the
    // same plain box and never open the naming dialog.
    Form9->Excel2->Click();
    Form18->BitBtn3->Click();
    ASSERT_EQ(Responder().boxes.size(), 2u);
    for (const MessageBoxRequest& box : Responder().boxes) {
        EXPECT_TRUE(box.plain);
        EXPECT_EQ(box.text, QStringLiteral("Нет данных для сохранения. Необходимо создать или открыть страницу Диплома!"));
    }
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form22")), 0);
}

TEST_F(AwardServicesTest, ExportWritesThirteenColumnsThatImportViewOnly)
{
    OpenAwardPage();
    // The name field starts with the default name. The first Button1 click on an emptied field
    // only brings the notice that the default will be used, and the second click ends with the
    // page saved under "ДИПЛОМ ОТЧЕТ".
    Responder().onModal[QStringLiteral("Form22")] = [](TForm&) {
        EXPECT_EQ(Form22->Edit1->Text(), QStringLiteral("ДИПЛОМ ОТЧЕТ"));
        Form22->Edit1->SetText(QString());
        Form22->Button1->Click();
        Form22->Button1->Click();
    };
    Form9->Excel2->Click();
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Необходимо задать имя сохраняемой страницы.\r\n"
                                                        "По умолчанию сохраняется под именем  - ДИПЛОМ ОТЧЕТ"));
    EXPECT_EQ(Responder().boxes[1].text, QStringLiteral("Cтраница журнала >> ДИПЛОМ ОТЧЕТ - в формате Excel сохранена "
                                                        "на диске C:\\ в папке TRV\\"));
    EXPECT_TRUE(Responder().boxes[1].plain);

    // The file written is exactly the page grid encoded as XLS.
    const QByteArray bytes = ReadFile("C:\\TRV\\ДИПЛОМ ОТЧЕТ.xls");
    EXPECT_EQ(bytes, EncodeGridAsXls(Page()));
    QString error;
    const auto sheet = platform::readWorksheetStream(bytes, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->cols, 13);
    // The sheet is addressed row first and the grid column first. Sheet cell (2, 4) is row 2,
    // column 4, which holds the second record's callsign.
    EXPECT_EQ(sheet->cell(0, 4), Page().Cells(4, 0));
    EXPECT_EQ(sheet->cell(2, 4), QStringLiteral("RK9ЖЖ"));

    Responder().files.push_back(QStringLiteral("C:\\TRV\\ДИПЛОМ ОТЧЕТ.xls"));
    // Importing the export through the main window shows all thirteen columns in the log grid.
    Form1->Excel2->Click();
    EXPECT_EQ(Form5->StringGrid1->ColCount(), 13);
    EXPECT_FALSE(Form1->SpeedButton5->Enabled());   // view only
}

TEST_F(AwardServicesTest, ExportNamesAreRefusedAsForLogPages)
{
    OpenAwardPage();
    // A name that climbs out of the folder is refused once, and the handler does not try again.
    Responder().onModal[QStringLiteral("Form22")] = [](TForm&) {
        Form22->Edit1->SetText(QStringLiteral("..\\..\\etc"));
        Form22->Button1->Click();
    };
    Form9->Excel2->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    ExcelExportPath(QStringLiteral("..\\..\\etc"));   // the log page export's refusal
    ASSERT_EQ(Responder().boxes.size(), 2u);
    EXPECT_EQ(Responder().boxes[0].text, Responder().boxes[1].text);
    EXPECT_EQ(Responder().boxes[0].caption, Responder().boxes[1].caption);
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form22")), 1);
    // Nothing was written into the TRV folder.
    EXPECT_TRUE(QDir(Host("C:\\TRV")).entryList({QStringLiteral("*.xls")}).isEmpty());
}
