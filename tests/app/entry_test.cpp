/*
 * Drives the main window's contact-entry fields and buttons through the program fixture. Each test
 * checks what they do to the log page grid, the history files under C:\TRV, the status bar, the
 * keyboard double and the sound double. The helpers above the tests fill the page with numbered
 * rows, put one fixed contact into the entry fields and read a row's contact cells back. They also
 * send key events straight to a combo's line edit, so the fields' key filters and the form's key
 * handling see them as typed keys. Tests that loop over cases call SetUp and TearDown themselves
 * for each case. They call SetUp once more at the end, so the TearDown that gtest runs after the
 * body has a set-up fixture to end.
 */
#include "doubles/memorysound.h"

#include "app/programfixture.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "app/entrylists.h"
#include "logpage/pagelayout.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using Played = platform::MemorySound::Played;
// The sound expected for a refused key. Tests compare the sound double's played list against this
// value rather than build the tone again.
const Played kRefusedKey = platform::MemorySound::toneOf(10, 1);

// A page of `contacts` records with the trailing empty row.
void FillPage(int contacts)
{
    TStringGrid* grid = Form5->StringGrid1;
    // Row 0 is the header and the last row stays empty, so the grid needs contacts plus two rows.
    // For example, 3 contacts give rows 1 to 3 filled, row 4 empty and a row count of 5. Column 0
    // gets the record number and column 3 a callsign made from the row number, so FillPage(2) puts
    // UA2 in row 2.
    grid->SetRowCount(contacts + 2);
    for (int r = 1; r <= contacts; ++r) {
        grid->SetCell(0, r, QString::number(r));
        grid->SetCell(3, r, QStringLiteral("UA%1").arg(r));
    }
}

// Sets the nine entry combos and the two time edits and the date edit to one fixed contact. An add
// should copy these values, in this order, into cells 1 to 12 of the new row, as kContactCells
// lists them.
void FillFields()
{
    const std::pair<TComboBox*, const char*> fields[] = {
        {Form1->ComboBox3, "14.0"}, {Form1->ComboBox9, "SSB"}, {Form1->ComboBox4, "RA3QQ"},
        {Form1->ComboBox1, "5.9"}, {Form1->ComboBox2, "5.8"}, {Form1->ComboBox5, "Иван"},
        {Form1->ComboBox6, "Воронеж"}, {Form1->ComboBox7, "KO91"}, {Form1->ComboBox8, "VR-01"},
    };
    for (const auto& [field, text] : fields)
        field->SetText(QString::fromUtf8(text));
    Form1->LabeledEdit7->SetText(QStringLiteral("22:30:00"));
    Form1->LabeledEdit8->SetText(QStringLiteral("19:30:00"));
    Form1->LabeledEdit11->SetText(QStringLiteral("09.05.2026"));
}

// Expected cells 1 to 12 of an added row: the nine combo texts in the order FillFields sets them,
// then the two times and the date.
const QStringList kContactCells = {
    QStringLiteral("14.0"), QStringLiteral("SSB"), QStringLiteral("RA3QQ"), QStringLiteral("5.9"), QStringLiteral("5.8"),
    QStringLiteral("Иван"), QStringLiteral("Воронеж"), QStringLiteral("KO91"), QStringLiteral("VR-01"),
    QStringLiteral("22:30:00"), QStringLiteral("19:30:00"), QStringLiteral("09.05.2026")};

// Cells 1 to 12 of a row.
QStringList ContactCellsOf(int row)
{
    // mid(1, 12) skips the record number in column 0 and stops before column 13, which the add
    // tests check on its own.
    return Form5->StringGrid1->Rows(row).mid(1, 12);
}

// Gathers the texts in the given order, so one comparison covers several fields.
QStringList TextsOf(std::initializer_list<TComboBox*> fields)
{
    QStringList texts;
    for (TComboBox* f : fields)
        texts << f->Text();
    return texts;
}

QLineEdit* LineEditOf(TComboBox* field)
{
    return field->Combo()->lineEdit();
}

// The event goes to the combo's line edit, where a real key would arrive, and not to the wrapper.
// Tests that need the form to act on Enter turn key preview on first.
void SendKey(TComboBox* field, QEvent::Type type, int qtKey, const QString& text, bool autoRepeat = false)
{
    QKeyEvent event(type, qtKey, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(LineEditOf(field), &event);
}

// Sends a press and a release for each character with key code 0 and the character as text. The
// field's key filter then decides on the text alone, and characters it lets through keep their
// order.
void Type(TComboBox* field, const QString& text)
{
    for (QChar c : text) {
        SendKey(field, QEvent::KeyPress, 0, QString(c));
        SendKey(field, QEvent::KeyRelease, 0, QString(c));
    }
}

} // namespace

TEST_F(ProgramTest, EntryFieldsHoldTheirBuiltInLists)
{
    Start();
    EXPECT_EQ(Form1->ComboBox3->Items(), BandItems());
    EXPECT_EQ(Form1->ComboBox9->Items(), ModeItems());
    EXPECT_EQ(Form1->ComboBox9->DropDownCount(), 8);
    EXPECT_EQ(Form1->ComboBox1->Items(), ReportItems());
    EXPECT_EQ(Form1->ComboBox2->Items(), ReportItems());
    EXPECT_EQ(Form1->ComboBox5->Items(), FirstNameItems());
    EXPECT_EQ(Form1->ComboBox5->DropDownCount(), 27);
    EXPECT_TRUE(Form1->ComboBox4->Items().isEmpty());
    EXPECT_TRUE(Form1->ComboBox7->Items().isEmpty());
    const QStringList towns = Form1->ComboBox6->Items();
    ASSERT_EQ(towns.size(), 237);
    // The town list is checked around this entry to pin its sort order. The leaving test relies on
    // it: a new town sorts to two places after the same entry.
    const qsizetype somovo = towns.indexOf(QStringLiteral("Сомово"));
    EXPECT_EQ(towns[somovo + 1], QStringLiteral("С-Петербург"));
    EXPECT_EQ(towns[somovo + 2], QStringLiteral("Ставрополь"));
    const QStringList rda = Form1->ComboBox8->Items();
    EXPECT_EQ(rda.size(), 2718);
    EXPECT_EQ(rda.first(), QStringLiteral("AB-01"));
    EXPECT_EQ(rda.last(), QStringLiteral("YR-28"));
}

TEST_F(ProgramTest, EnteringAndLeavingFieldsSwitchLayoutCapsLockAndButtonImage)
{
    Start();
    const QString ru = QString::fromLatin1(platform::kRussianLayout);
    const QString en = QString::fromLatin1(platform::kEnglishLayout);
    const QString other = QStringLiteral("other");
    // Each case starts from the same state: layout "other", the case's caps state and image 0. So
    // the expected values show only what that handler changes. An expected layout of "other" means
    // the handler left the layout alone. For example, leaving the callsign turns caps off and
    // keeps the layout, while leaving the locator switches to Russian.
    struct Case { const char* what; std::function<void()> run; bool capsBefore; bool capsAfter; QString layout; int image; };
    const Case cases[] = {
        {"enter callsign", [] { Form1->ComboBox4Enter(); }, false, true, en, 5},
        {"leave callsign", [] { Form1->ComboBox4Exit(); }, true, false, other, 0},
        {"enter name", [] { Form1->ComboBox5Enter(); }, true, true, ru, 4},
        {"leave name", [] { Form1->ComboBox5Exit(); }, true, true, other, 0},
        {"enter QTH", [] { Form1->ComboBox6Enter(); }, true, true, ru, 0},
        {"leave QTH", [] { Form1->ComboBox6Exit(); }, true, true, other, 0},
        {"enter locator", [] { Form1->ComboBox7Enter(); }, true, true, en, 5},
        {"leave locator", [] { Form1->ComboBox7Exit(); }, true, true, ru, 0},
        {"enter RDA", [] { Form1->ComboBox8Enter(); }, true, true, en, 5},
        {"leave RDA", [] { Form1->ComboBox8Exit(); }, true, true, ru, 4},
        {"popup Russian", [] { Form1->N26->Click(); }, true, true, ru, 4},
        {"popup English", [] { Form1->English1->Click(); }, true, true, en, 5},
    };
    for (const Case& c : cases) {
        keyboard->active = other;
        keyboard->caps = c.capsBefore;
        Form1->LayoutImage = 0;
        c.run();
        EXPECT_EQ(keyboard->caps, c.capsAfter) << c.what;
        EXPECT_EQ(keyboard->active, c.layout) << c.what;
        EXPECT_EQ(Form1->LayoutImage, c.image) << c.what;
    }

    // The toolbar button goes by what the status bar shows.
    Form1->StatusBar1->SetPanelText(4, QStringLiteral("Язык ввода > РУССКИЙ"));
    // The status text names Russian, so the button switches to English and sets image 5. Any other
    // text, including the undetermined one below, switches to Russian with image 4.
    Form1->ToolButton4->Click();
    EXPECT_EQ(keyboard->active, en);
    EXPECT_EQ(Form1->LayoutImage, 5);
    Form1->StatusBar1->SetPanelText(4, QStringLiteral("Язык ввода > Не определен"));
    Form1->ToolButton4->Click();
    EXPECT_EQ(keyboard->active, ru);
    EXPECT_EQ(Form1->LayoutImage, 4);
}

TEST_F(ProgramTest, EnteringAFieldLoadsItsHistoryList)
{
    Start();
    // The file holds three entries in no order. Entering the field shows them sorted with letter
    // case ignored, and the text already typed is kept.
    WriteFile("C:\\TRV\\Callsign.tr", "UA9AA\r\nra3qq\r\nDL1ZZ\r\n");
    Form1->ComboBox4->SetText(QStringLiteral("R"));
    Form1->ComboBox4Enter();
    EXPECT_EQ(Form1->ComboBox4->Items(), (QStringList{QStringLiteral("DL1ZZ"), QStringLiteral("ra3qq"), QStringLiteral("UA9AA")}));
    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("R"));

    // No file: the built-in items stay.
    Form1->ComboBox5Enter();
    EXPECT_EQ(Form1->ComboBox5->Items(), FirstNameItems());
    // The names file is written in code page 1251. Its order is kept because this field is not
    // sorted.
    WriteFile("C:\\TRV\\NAMEOperator.tr", platform::toCp1251(QStringLiteral("Ян\r\nАнна\r\n")));
    Form1->ComboBox5Enter();
    EXPECT_EQ(Form1->ComboBox5->Items(), (QStringList{QStringLiteral("Ян"), QStringLiteral("Анна")}));

    // A list that cannot be read is reported and the items stay.
    QDir().mkpath(Host("C:\\TRV\\QTHLocator.tr"));
    Form1->ComboBox7->SetItems({QStringLiteral("KO91")});
    Form1->ComboBox7Enter();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Form1->ComboBox7->Items(), QStringList{QStringLiteral("KO91")});
}

// A history list is read at every entry into its field. An unreadable one is told once, whatever
// brings the focus back to the field while it stays unreadable: the focus going back to the control
// that had it and returning to the field while the notice is still closing (as a loaded machine may
// order it), a move to another field and back after. Once the list has been read again, its next
// failure is told again.
TEST_F(ProgramTest, AnUnreadableHistoryListIsToldOnceUntilItIsReadAgain)
{
    // Each field is named as a member pointer, so the loop can reach it again on the fresh form
    // that each SetUp and Start builds.
    const std::pair<TComboBox* TForm1::*, const char*> lists[] = {
        {&TForm1::ComboBox4, "C:\\TRV\\Callsign.tr"}, {&TForm1::ComboBox5, "C:\\TRV\\NAMEOperator.tr"},
        {&TForm1::ComboBox6, "C:\\TRV\\QTHOperator.tr"}, {&TForm1::ComboBox7, "C:\\TRV\\QTHLocator.tr"}};
    const auto enterFromAnotherField = [](TComboBox* field) {
        Form1->ComboBox1->SetFocus();
        field->SetFocus();
    };
    for (const auto& [member, file] : lists) {
        // Only the part after the last backslash is checked, since the notice must name the file.
        const QString name = QString::fromLatin1(file).section(QLatin1Char('\\'), -1);
        // A fresh program for each field gives an empty message-box record, so the box counts
        // below belong to this field alone.
        SetUp();
        Start();
        TComboBox* field = Form1->*member;
        QDir().mkpath(Host(file));   // a folder in the list's place cannot be read
        Form1->ComboBox9->SetFocus();
        int boxesUp = 0;
        // The first box moves the focus away and back while it is still up, which enters the field
        // again. boxesUp stops the handler from doing this for any later box, so the test can
        // count notices without a loop of boxes.
        Responder().onBox = [&](const MessageBoxRequest&) {
            if (boxesUp++ > 0)
                return;
            Form1->ComboBox9->SetFocus();
            field->SetFocus();
        };
        // The field is entered three times here: directly, from inside the box handler, and from
        // another field. All three meet the same unreadable list, so exactly one box must result.
        field->SetFocus();
        enterFromAnotherField(field);
        ASSERT_EQ(Responder().boxes.size(), 1u) << file;
        const MessageBoxRequest& notice = Responder().boxes[0];
        EXPECT_EQ(notice.caption, QStringLiteral("<TRV> ВНИМАНИЕ !")) << file;
        EXPECT_TRUE(notice.flags & MB_ICONWARNING) << file;
        EXPECT_TRUE(notice.text.contains(name)) << notice.text.toStdString();
        // Status panel 5 repeats the notice text word for word.
        EXPECT_EQ(Form1->StatusBar1->PanelText(5), notice.text) << file;

        // Once the folder gives way to a readable file, the next entry reads it, replaces the
        // items and empties the status panel. That successful read re-arms the notice.
        QDir(Host(file)).removeRecursively();
        WriteFile(file, "X\r\n");
        enterFromAnotherField(field);
        EXPECT_EQ(field->Items(), QStringList{QStringLiteral("X")}) << file;
        EXPECT_EQ(Form1->StatusBar1->PanelText(5), QString()) << file;
        QFile::remove(Host(file));
        QDir().mkpath(Host(file));
        // The list is made unreadable again, so this entry's failure is told once more, giving two
        // boxes in all.
        enterFromAnotherField(field);
        EXPECT_EQ(Responder().boxes.size(), 2u) << file;
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, LeavingAFieldAddsANewTextToItsHistoryFile)
{
    Start();
    // The town list is sorted, so the new text goes in at its sorted place. The whole list is then
    // written to the file in code page 1251, with CRLF after every entry.
    Form1->ComboBox6->SetText(QStringLiteral("С-Петербург2"));
    Form1->ComboBox6Exit();
    QStringList towns = Form1->ComboBox6->Items();
    // One more than the 237 built-in towns.
    ASSERT_EQ(towns.size(), 238);
    EXPECT_EQ(towns[towns.indexOf(QStringLiteral("Сомово")) + 2], QStringLiteral("С-Петербург2"));
    EXPECT_EQ(ReadFile("C:\\TRV\\QTHOperator.tr"), platform::toCp1251(towns.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    // Unsorted fields append.
    Form1->ComboBox5->SetText(QStringLiteral("Яромир"));
    Form1->ComboBox5Exit();
    EXPECT_EQ(Form1->ComboBox5->Items().last(), QStringLiteral("Яромир"));
    // The file ends with the last built-in name followed by the new one, so the built-in items are
    // written together with the new one.
    EXPECT_TRUE(ReadFile("C:\\TRV\\NAMEOperator.tr").endsWith(platform::toCp1251(QStringLiteral("Ярослава\r\nЯромир\r\n"))));

    // Known in another letter case, empty or a single blank: nothing is added or written.
    Form1->ComboBox7->SetItems({QStringLiteral("KO91")});
    for (const char* text : {"ko91", "", " "}) {
        Form1->ComboBox7->SetText(QString::fromLatin1(text));
        Form1->ComboBox7Exit();
        EXPECT_EQ(Form1->ComboBox7->Items(), QStringList{QStringLiteral("KO91")}) << text;
    }
    // Since none of the three texts was added, the locator file was never created.
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TRV\\QTHLocator.tr")));
}

TEST_F(ProgramTest, AHistoryFileThatCannotBeWrittenIsReportedAndTheItemStays)
{
    Start();
    // A folder at the file's path makes the write fail. The item is still added to the list, and
    // an error-icon box reports the failure.
    QDir().mkpath(Host("C:\\TRV\\Callsign.tr"));
    Form1->ComboBox4->SetText(QStringLiteral("RA3QQ"));
    Form1->ComboBox4Exit();
    EXPECT_EQ(Form1->ComboBox4->Items(), QStringList{QStringLiteral("RA3QQ")});
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].flags & MB_ICONERROR);
}

TEST_F(ProgramTest, LeavingTheCallsignSetsThePageFilterAndTheLastContactLine)
{
    // Both options are on here. The test further down, with both set to no, shows the other path.
    WriteSettings({{0, "yes"}, {20, "yes"}});
    Start();
    FillPage(3);
    TStringGrid* grid = Form5->StringGrid1;
    // Rows 1 and 3 hold the same callsign with a different operator, times and date. The expected
    // line takes its values from row 3, so the line describes the last matching row on the page.
    for (int r : {1, 3}) {
        grid->SetCell(3, r, QStringLiteral("RA3QQ"));
        grid->SetCell(1, r, QStringLiteral("7.0"));
        grid->SetCell(6, r, r == 1 ? QStringLiteral("Пётр") : QStringLiteral("Иван"));
        grid->SetCell(10, r, QStringLiteral("10:0%1:00").arg(r));
        grid->SetCell(11, r, QStringLiteral("7:0%1:00").arg(r));
        grid->SetCell(12, r, QStringLiteral("0%1.05.2026").arg(r));
    }
    // Caps starts on so the test can show that leaving the callsign turns it off.
    keyboard->caps = true;
    Form1->ComboBox4->SetText(QStringLiteral("RA3QQ"));
    Form1->ComboBox4Exit();
    EXPECT_FALSE(keyboard->caps);
    EXPECT_EQ(Form1->Edit1->Text(), QStringLiteral("RA3QQ"));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(Form1->Label11->Caption(),
              QStringLiteral("Последнее QSO c RA3QQ проведено: 03.05.2026 в 10:03:00 Время  ПК /  7:03:00 Время  GMT / Оператор: Иван / Band: 7.0Мгц"));
    // The history file now holds the callsign as its only line.
    EXPECT_EQ(ReadFile("C:\\TRV\\Callsign.tr"), QByteArray("RA3QQ\r\n"));

    // Matching is exact: another case matches no row, and the line keeps its text.
    Form1->ComboBox4->SetText(QStringLiteral("ra3qq"));
    Form1->ComboBox4Exit();
    EXPECT_TRUE(Form1->Label11->Caption().contains(QStringLiteral("RA3QQ")));

    // An empty callsign matches the trailing empty row.
    Form1->ComboBox4->SetText(QString());
    Form1->ComboBox4Exit();
    // The empty trailing row gives empty values, but the line's fixed words stay; the filter edit
    // is emptied as well.
    EXPECT_EQ(Form1->Label11->Caption(),
              QStringLiteral("Последнее QSO c  проведено:  в  Время  ПК /   Время  GMT / Оператор:  / Band: Мгц"));
    EXPECT_EQ(Form1->Edit1->Text(), QString());
}

TEST_F(ProgramTest, TheLastContactLineIsWideEnoughForItsText)
{
    WriteSettings({{0, "yes"}, {20, "yes"}});
    Start();
    FillPage(1);
    Form5->StringGrid1->SetCell(3, 1, QStringLiteral("RA3QQ"));
    Form1->ComboBox4->SetText(QStringLiteral("RA3QQ"));
    Form1->ComboBox4Exit();
    const QWidget* line = Form1->Label11->Widget();
    ASSERT_TRUE(Form1->Label11->Caption().contains(QStringLiteral("RA3QQ")));
    // The label must be at least as wide as its caption and as tall as one line in its own font,
    // so the whole text shows.
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(Form1->Label11->Caption()));
    EXPECT_GE(line->height(), line->fontMetrics().height());
}

TEST_F(ProgramTest, WithoutTheOptionsTheFilterIsEmptiedAndAMatchBlanksTheLine)
{
    WriteSettings({{0, "no"}, {20, "no"}});
    Start();
    FillPage(2);
    // With the options off, a stale caption shows that the line is blanked on a match, not just
    // left as it was. Row 2 holds UA2, so the callsign set here matches it.
    Form1->Label11->SetCaption(QStringLiteral("старое"));
    Form1->ComboBox4->SetText(QStringLiteral("UA2"));
    Form1->ComboBox4Exit();
    EXPECT_EQ(Form1->Edit1->Text(), QString());
    EXPECT_EQ(Form1->Label11->Caption(), QString());
}

TEST_F(ProgramTest, MouseAddsTheContactAndItsReleaseClearsFiveFields)
{
    Start();
    Form1->N47->Click();   // last-contact line on
    FillPage(1);
    FillFields();
    // Mouse-down alone adds the contact. The page goes from 3 rows to 4: the new record is row 2,
    // numbered 2, with column 13 left empty, and row 3 is the new empty row.
    Form1->SpeedButton1MouseDown();
    TStringGrid* grid = Form5->StringGrid1;
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(ContactCellsOf(2), kContactCells);
    EXPECT_EQ(grid->Cells(13, 2), QString());
    EXPECT_EQ(grid->Rows(3).join(QString()), QString());
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QStringLiteral("Запись добавлена"));
    EXPECT_EQ(Form1->Edit1->Text(), QString());   // highlight option off

    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("RA3QQ"));   // until the release

    // The release clears callsign, name, QTH, locator and RDA. It keeps band, mode and both
    // reports for the next contact.
    Form1->SpeedButton1MouseUp();
    EXPECT_EQ(TextsOf({Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8}),
              QStringList(5, QString()));
    EXPECT_EQ(TextsOf({Form1->ComboBox3, Form1->ComboBox9, Form1->ComboBox1, Form1->ComboBox2}),
              (QStringList{QStringLiteral("14.0"), QStringLiteral("SSB"), QStringLiteral("5.9"), QStringLiteral("5.8")}));
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QString());
    // The page is also written to C:\TempTRV, where the callsign and both reports follow one
    // another on separate CRLF lines.
    EXPECT_TRUE(ReadFile("C:\\TempTRV").contains("RA3QQ\r\n5.9\r\n5.8\r\n"));
}

// A box put up while an add runs takes the release of its button or key, which never reaches the
// main window: the add ends all the same, as a normal add ends on the release.
TEST_F(ProgramTest, AnAddWhoseHistoryFileCannotBeWrittenRunsToItsEnd)
{
    // The same failing add runs once with the mouse and once with Enter, each on a fresh program.
    for (const bool byMouse : {true, false}) {
        SetUp();
        Start();
        Form1->SetKeyPreview(true);
        FillPage(1);
        FillFields();
        // Writes to the callsign history fail with a no-space error. The add reports it in a
        // warning box and still goes on to finish.
        FailWritesOf({"C:\\TRV\\Callsign.tr"});
        int enter = VK_RETURN;
        if (byMouse)
            Form1->SpeedButton1MouseDown();
        else
            Form1->FormKeyDown(enter, 0);

        const QString failure = QStringLiteral("C:\\TRV\\Callsign.tr: No space left on device");
        ASSERT_EQ(Responder().boxes.size(), 1u) << byMouse;
        EXPECT_EQ(Responder().boxes[0].text, failure) << byMouse;
        EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !")) << byMouse;
        const TStringGrid* grid = Form5->StringGrid1;
        ASSERT_EQ(grid->RowCount(), 4) << byMouse;
        EXPECT_EQ(ContactCellsOf(2), kContactCells) << byMouse;
        EXPECT_EQ(TextsOf({Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8}),
                  QStringList(5, QString())) << byMouse;
        EXPECT_EQ(Form1->ComboBox3->Text(), QStringLiteral("14.0")) << byMouse;
        EXPECT_EQ(Form1->StatusBar1->PanelText(5), failure) << byMouse;   // the failure stands, not the add
        const QByteArray copy = ReadFile("C:\\TempTRV");
        // The temp copy holds the encoded page rows, including the new contact's first fields in
        // order.
        EXPECT_EQ(copy, EncodeGridRows(*grid, 1, 3)) << byMouse;
        EXPECT_TRUE(copy.contains("\r\n14.0\r\nSSB\r\nRA3QQ\r\n5.9\r\n5.8\r\n")) << byMouse;

        // A release that comes after all ends nothing more.
        Form1->ComboBox4->SetText(QStringLiteral("UA9Z"));
        if (byMouse)
            Form1->SpeedButton1MouseUp();
        else
            Form1->FormKeyUp(enter, 0);
        EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("UA9Z")) << byMouse;
        EXPECT_EQ(Responder().boxes.size(), 1u) << byMouse;
        TearDown();
    }
    SetUp();
}

TEST_F(ProgramTest, EnterOnANewPageAddsNothingAndEveryReleaseBeeps)
{
    Start();
    Form1->SetKeyPreview(true);
    FillFields();
    // With no record on the page, Enter adds nothing. The Return key and the ordinary key each
    // give one refused-key sound, and the ordinary key still reaches the field.
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    SendKey(Form1->ComboBox4, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
    SendKey(Form1->ComboBox4, QEvent::KeyRelease, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 2);
    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("RA3QQa"));
    EXPECT_EQ(sound->played, (QList<Played>{kRefusedKey, kRefusedKey}));

    // The first contact goes in with the mouse; then Enter adds.
    Form1->SpeedButton1MouseDown();
    Form1->SpeedButton1MouseUp();
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 3);
    FillFields();
    // After the first record, Enter adds from the name field as well, and the page grows to 4
    // rows.
    SendKey(Form1->ComboBox5, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    SendKey(Form1->ComboBox5, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 4);
}

TEST_F(ProgramTest, HeldEnterAddsOneContactAndWritesItAtOnce)
{
    Start();
    Form1->SetKeyPreview(true);
    FillPage(1);
    FillFields();
    // The press alone adds the row and writes the temp file; no release is needed for either.
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    TStringGrid* grid = Form5->StringGrid1;
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(ContactCellsOf(2), kContactCells);
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QStringLiteral("Запись добавлена"));
    EXPECT_TRUE(ReadFile("C:\\TempTRV").contains("RA3QQ\r\n"));

    // Auto-repeat, as X11 delivers it: a release and a press for every repeat.
    for (int i = 0; i < 3; ++i) {
        SendKey(Form1->ComboBox4, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), true);
        SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), true);
    }
    // Repeated presses add no rows and repeated releases clear nothing, so the row count and the
    // callsign stay.
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("RA3QQ"));

    // Only the real release clears the five fields. An accepted Enter makes no sound.
    SendKey(Form1->ComboBox4, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(TextsOf({Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8}),
              QStringList(5, QString()));
    EXPECT_EQ(Form1->ComboBox3->Text(), QStringLiteral("14.0"));
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QString());
    EXPECT_TRUE(sound->played.isEmpty());

    // Any other key beeps on key-down and still reaches the field.
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_U, QStringLiteral("U"));
    SendKey(Form1->ComboBox4, QEvent::KeyRelease, Qt::Key_U, QStringLiteral("U"));
    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("U"));
    EXPECT_EQ(sound->played, QList<Played>{kRefusedKey});
}

TEST_F(ProgramTest, AnEnterWhoseReleaseWasLostStillAddsTheNextContact)
{
    Start();
    Form1->SetKeyPreview(true);
    FillPage(1);
    FillFields();
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Form5->StringGrid1->RowCount(), 4);
    // The release went elsewhere (a message box took the keyboard); the operator types on.
    Form1->ComboBox4->SetText(QStringLiteral("UA9A"));
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_A, QStringLiteral("A"));
    SendKey(Form1->ComboBox4, QEvent::KeyRelease, Qt::Key_A, QStringLiteral("A"));
    // The lost release does not block the next add. The page grows to 5 rows, and row 3 holds the
    // text set above plus the typed letter.
    SendKey(Form1->ComboBox4, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Form5->StringGrid1->RowCount(), 5);
    EXPECT_EQ(Form5->StringGrid1->Cells(3, 3), QStringLiteral("UA9AA"));
}

TEST_F(ProgramTest, EveryAddPathRunsThePageAutoFill)
{
    Start();
    int runs = 0;
    // Replacing Button5's click handler with a counter shows how many times each add path runs the
    // auto-fill.
    Form5->Button5->OnClick = [&runs](TComponent*) { ++runs; };
    FillPage(1);
    FillFields();
    Form1->ComboBox4Exit();
    EXPECT_EQ(runs, 1) << "leaving the callsign";
    Form1->SpeedButton1MouseDown();
    Form1->SpeedButton1MouseUp();
    EXPECT_EQ(runs, 2) << "adding with the mouse";
    FillFields();
    int enter = VK_RETURN;
    Form1->FormKeyDown(enter, 0);
    Form1->FormKeyUp(enter, 0);
    EXPECT_EQ(runs, 4) << "Enter runs it, then the callsign exit runs it again";
}

TEST_F(ProgramTest, EnterOnAViewOnlyGridNeitherAddsNorClears)
{
    Start();
    FillPage(2);
    // A grid of 9 columns cannot hold the 12 contact cells and is the view-only case here. Enter
    // then adds no row, clears no field and writes no temp file.
    Form5->StringGrid1->SetColCount(9);
    FillFields();
    int enter = VK_RETURN;
    Form1->FormKeyDown(enter, 0);
    Form1->FormKeyUp(enter, 0);
    EXPECT_EQ(Form5->StringGrid1->RowCount(), 4);
    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("RA3QQ"));
    EXPECT_FALSE(QFileInfo::exists(Host("C:\\TempTRV")));
}

TEST_F(ProgramTest, AddingScrollsThePageByScreenClass)
{
    Start();
    SetScreen(1024, 768);
    Form1->Label10->SetCaption(QStringLiteral("96"));
    Form5->StringGrid1->Font()->SetSize(8);
    FillPage(37);   // 39 rows; 40 after adding
    Form1->SpeedButton1MouseDown();
    // The expected top row of 11 holds for this screen size, Label10 caption and font size
    // together. Changing any of them can move it.
    EXPECT_EQ(Form5->StringGrid1->TopRow(), 11);
}

TEST_F(ProgramTest, DeleteEmptiesTheLastRecordOrBeepsOnAnEmptyPage)
{
    Start();
    FillPage(1);
    // The mouse-down and the click together delete the only record. The grid shrinks to the header
    // plus one empty row, the header keeps its text and nothing beeps.
    Form1->SpeedButton2MouseDown();
    Form1->SpeedButton2Click();
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QStringLiteral("Последняя удаленная строка № 1"));
    TStringGrid* grid = Form5->StringGrid1;
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Rows(1).join(QString()), QString());
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("№ п/п"));
    EXPECT_TRUE(sound->played.isEmpty());

    // With no record left, a second delete only empties the row, clearing the typed cell, and
    // beeps. The grid stays at two rows.
    grid->SetCell(3, 1, QStringLiteral("typed"));
    Form1->SpeedButton2Click();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(3, 1), QString());
    EXPECT_EQ(sound->played, QList<Played>{platform::MemorySound::beepOf()});
}

TEST_F(ProgramTest, ClearEmptiesAllNineFields)
{
    Start();
    FillFields();
    Form1->StatusBar1->SetPanelText(5, QStringLiteral("Запись добавлена"));
    // Clearing also empties status panel 5, which still held the add notice.
    Form1->SpeedButton12->Click();
    EXPECT_EQ(TextsOf({Form1->ComboBox3, Form1->ComboBox9, Form1->ComboBox4, Form1->ComboBox1, Form1->ComboBox2,
                       Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7, Form1->ComboBox8}),
              QStringList(9, QString()));
    EXPECT_EQ(Form1->StatusBar1->PanelText(5), QString());
}

TEST_F(ProgramTest, KeyFiltersOfTheFields)
{
    Start();
    struct Case { TComboBox* field; const char* typed; const char* kept; };
    // Each case types a string and keeps only what the field's filter lets through. For example,
    // the band field drops the comma and the x, leaving 140.
    const Case cases[] = {
        {Form1->ComboBox1, "5+d.9", "5.9"},
        {Form1->ComboBox2, "5.9db", "5.9"},
        {Form1->ComboBox3, "14,0x", "140"},
        {Form1->ComboBox4, "ua3/p№-Ü", "ua3/p"},
        {Form1->ComboBox5, "Анна-2", "Анна"},
        {Form1->ComboBox6, "Усть-Кут1", "Усть-Кут"},
        {Form1->ComboBox7, "KO91жz", "KO91z"},
        {Form1->ComboBox8, "VR-01Я", "VR-01"},
    };
    for (const Case& c : cases) {
        Type(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.field->Text(), QString::fromUtf8(c.kept)) << c.typed;
    }
    // A built-in report that the filter would not let through can still be chosen.
    Form1->ComboBox1->SetItemIndex(2);
    EXPECT_EQ(Form1->ComboBox1->Text(), QStringLiteral("5.9+10db"));
}

TEST_F(ProgramTest, PointingAtTheLastContactLineShowsItAsTheHint)
{
    Start();
    Form1->Label11->SetCaption(QStringLiteral("Последнее QSO c UA1"));
    // Moving the mouse over the line copies its current caption into its hint.
    Form1->Label11->OnMouseMove(Form1->Label11, 0, 1, 1);
    EXPECT_EQ(Form1->Label11->Hint(), QStringLiteral("Последнее QSO c UA1"));
}
