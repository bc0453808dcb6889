/*
 * Tests adding records to an award page through the windows: Form9 is the awards window, Form16
 * asks for a record's points, Form17 holds the page grid and Form18 is the fulfilled notice.
 * SelectContact() fills the Selected* globals that an append copies into the page. Responder()
 * records boxes and modal forms, and its onModal hooks act inside Form16 and Form18 while they are
 * modal. Form9's SpeedButton3 is clicked first in most tests to create a new page, so Page()
 * starts with its header and entry row.
 */
#include "awards/awardsfixture.h"
#include "windows/awards/tform16.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform18.h"
#include "windows/awards/tform9.h"
#include "windows/main/tform1.h"

#include "awards/awardpoints.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// The operator presses "Введенные данные верны": down, up, click.
void PressEnterPoints()
{
    // The three handlers run in the order of a real press; the row is appended on mouse-down
    // alone, as the scroll test relies on.
    Form16->SpeedButton1MouseDown();
    Form16->SpeedButton1MouseUp();
    Form16->SpeedButton1Click();
}

} // namespace

TEST_F(AwardsTest, AddIsGatedByPointsNeededAndGained)
{
    Form9->SpeedButton3->Click();
    struct Case { const char* needed; const char* gained; const char* modal; bool errorBox; };
    const Case cases[] = {
        {"0", "0", nullptr, true},
        {"0", "7", nullptr, true},
        {"5", "5", "Form18", false},
        {"5", "6", "Form18", false},
        {"5", "4", "Form16", false},
    };
    for (const Case& c : cases) {
        Responder().Clear();
        Form9->Edit2->SetText(QString::fromLatin1(c.needed));
        Form9->Edit1->SetText(QString::fromLatin1(c.gained));
        Form9->BitBtn1->Click();
        SCOPED_TRACE(std::string(c.needed) + "/" + c.gained);
        EXPECT_EQ(Responder().modalForms,
                  c.modal ? std::vector<QString>{QString::fromLatin1(c.modal)} : std::vector<QString>{});
        ASSERT_EQ(Responder().boxes.size(), c.errorBox ? 1u : 0u);
        if (c.errorBox) {
            EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("<TRV> ВНИМАНИЕ !!! Ошибка числовых данных."));
            EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
            EXPECT_EQ(Responder().boxes[0].text,
                      QStringLiteral("Введите необходимое количество очков для выполнения диплома. Если условия "
                                     "выполнения не на очки то просто поставте любое число, но подсчет результата "
                                     "придется контролировать самостоятельно."));
        }
        // No case appends: the page still has only its header and entry row.
        EXPECT_EQ(Page().RowCount(), 2);   // nothing appended
    }
    // A points field that is not a whole number: the conversion error, nothing else.
    Responder().Clear();
    Form9->Edit2->SetText(QStringLiteral("5.5"));
    Form9->BitBtn1->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    // A fractional needed value stops the click with only the conversion box; no window opens.
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("'5.5' is not a valid integer value."));
    EXPECT_TRUE(Responder().modalForms.empty());
}

TEST_F(AwardsTest, AppendingTheSelectedContactEntersItOnce)
{
    Form9->SpeedButton3->Click();
    Form9->Edit4->SetText(QStringLiteral("W-100-U"));
    Form9->Edit2->SetText(QStringLiteral("10"));
    Form9->Edit2Exit();
    SelectContact();
    Responder().onModal[QStringLiteral("Form16")] = [](TForm&) {
        EXPECT_EQ(Form16->Label1->Caption(), QStringLiteral("Количество очков для"));
        EXPECT_EQ(Form16->Label2->Caption(), QStringLiteral("позывного UA3AAA"));
        Form16->ComboBox1->SetText(QStringLiteral("4"));
        PressEnterPoints();
    };
    Form9->BitBtn1->Click();

    EXPECT_EQ(Page().RowCount(), 3);
    EXPECT_EQ(Page().Rows(1), (QStringList{"1", "W-100-U", "14", "SSB", "UA3AAA", "Иван", "Москва", "12:00:01",
                                          "9:00:01", "01.02.2024", "4", "", "10"}));
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("4"));
    for (const QString* value : {&SelectedCallsign, &SelectedBand, &SelectedMode, &SelectedName, &SelectedQth,
                                 &SelectedPcTime, &SelectedGmtTime, &SelectedDate})
        EXPECT_TRUE(value->isEmpty());
    EXPECT_EQ(Form9->Label11->Caption(), QStringLiteral("Нет информации по позывному для внесения в журнал ... "));
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form18")), 0);

    // The contact is gone: the next entry is an empty numbered row and the points are reset.
    Responder().onModal[QStringLiteral("Form16")] = [](TForm&) {
        EXPECT_EQ(Form16->Label1->Caption(), QStringLiteral("ВНИМАНИЕ нет данных!"));
        EXPECT_EQ(Form16->Label2->Caption(), QStringLiteral("Строка будет пустая"));
        Form16->ComboBox1->SetText(QStringLiteral("9"));
        PressEnterPoints();
    };
    Form9->BitBtn1->Click();
    EXPECT_EQ(Page().RowCount(), 4);
    // Without a contact the new row carries only its number, the typed 9 is not stored, the points
    // field is reset to "0" and the total stays 4.
    EXPECT_EQ(Page().Rows(2), (QStringList{"2", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Form16->ComboBox1->Text(), QStringLiteral("0"));
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("4"));
}

TEST_F(AwardsTest, ReachingThePointsShowsTheFulfilledNotice)
{
    Form9->Show();
    Form9->SpeedButton3->Click();
    // The awards window is activated before the add, so the notice comes from the append itself,
    // after Form16 closes.
    app->FormActivated(Form9);   // the operator goes back to the awards window to add
    Form9->Edit2->SetText(QStringLiteral("5"));
    SelectContact();
    Responder().onModal[QStringLiteral("Form16")] = [](TForm&) {
        Form16->ComboBox1->SetText(QStringLiteral("5"));
        PressEnterPoints();
    };
    Responder().onModal[QStringLiteral("Form18")] = [](TForm&) {
        // 5 of 5 reached: the notice reads both numbers.
        EXPECT_EQ(Form18->Label1->Caption(), QStringLiteral("Необходимо очков - 5 / Набрано очков -5"));
    };
    Form9->BitBtn1->Click();
    EXPECT_EQ(Responder().modalForms, (std::vector<QString>{"Form16", "Form18"}));
}

TEST_F(AwardsTest, BackAppendsNothing)
{
    Form9->SpeedButton3->Click();
    Form9->Edit2->SetText(QStringLiteral("5"));
    SelectContact();
    // SpeedButton2 leaves Form16 without appending, and the selected contact stays for a later
    // try.
    Responder().onModal[QStringLiteral("Form16")] = [](TForm&) { Form16->SpeedButton2->Click(); };
    Form9->BitBtn1->Click();
    EXPECT_EQ(Page().RowCount(), 2);
    EXPECT_EQ(SelectedCallsign, QStringLiteral("UA3AAA"));
}

TEST_F(AwardsTest, AppendScrollsByScreenClassAndWidth)
{
    struct Case { const char* screenClass; int width; int topRow; };
    // The page has 39 records and its entry row; after the append RowCount is 42.
    const Case cases[] = {
        {"96", 1024, 42 - 27}, {"120", 800, 42 - 15}, {"96", 1400, 1}, {"96", 1600, 1}, {"144", 1024, 1},
    };
    Form9->SpeedButton3->Click();   // the page window shows, so the grid has its real size
    for (const Case& c : cases) {
        SetScreen(c.width, 768);
        // The append reads the screen class from Label10's caption and the width from the screen,
        // so both are set before it.
        Form1->Label10->SetCaption(QString::fromLatin1(c.screenClass));
        // A fixed grid size and a reset of the rows and the top row make each case start alike.
        Page().SetBounds(0, 0, 600, 120);
        Page().SetRowCount(41);
        Page().SetTopRow(1);
        Form16->SpeedButton1MouseDown();
        EXPECT_EQ(Page().RowCount(), 42);
        EXPECT_EQ(Page().Cells(acNumber, 40), QStringLiteral("40"));
        EXPECT_EQ(Page().TopRow(), c.topRow) << c.screenClass << " " << c.width;
    }
}

TEST_F(AwardsTest, PointsKeyFilterResetsTheTextWithoutAContact)
{
    QChar minus = u'-';
    Form16->ComboBox1->SetText(QStringLiteral("3"));
    SelectContact();
    Form16->ComboBox1->DoKeyPress(minus);
    // With a contact selected, "-" passes unchanged and leaves the text as it was, while a letter
    // is turned into a null character.
    EXPECT_EQ(minus, QChar(u'-'));
    EXPECT_EQ(Form16->ComboBox1->Text(), QStringLiteral("3"));
    QChar letter = u'q';
    Form16->ComboBox1->DoKeyPress(letter);
    EXPECT_TRUE(letter.isNull());

    SelectedCallsign.clear();
    QChar digit = u'7';
    Form16->ComboBox1->DoKeyPress(digit);
    // Once the contact is cleared, any key resets the points text to "0".
    EXPECT_EQ(Form16->ComboBox1->Text(), QStringLiteral("0"));
}

TEST_F(AwardsTest, ABadPointsCellKeepsTheOldSumWithTheConversionMessage)
{
    WriteFile("C:\\TRV\\a.rvd", AwardFile({Record(1, "A", "UA1A", "4", "9"), Record(2, "A", "UA2B", "2")}));
    OpenPage("C:\\TRV\\a.rvd");
    // Opening the page sums the points column, 4 + 2 = 6.
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("6"));
    Page().SetCell(acPoints, 2, QStringLiteral("два"));
    Form9->SpeedButton1->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("'два' is not a valid integer value."));
    // A bad cell raises the conversion box, and the total shown keeps its earlier value instead of
    // a partial sum.
    EXPECT_EQ(Form9->Edit1->Text(), QStringLiteral("6"));
}

TEST_F(AwardsTest, OpeningAFulfilledPageShowsTheNoticeOnce)
{
    // This file differs from the previous test's only in the first record's last argument, and
    // opening it shows the notice once.
    WriteFile("C:\\TRV\\a.rvd", AwardFile({Record(1, "A", "UA1A", "4", "6"), Record(2, "A", "UA2B", "2")}));
    OpenPage("C:\\TRV\\a.rvd");
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form18")), 1);

    // The page given back as the notice closes, even with the awards window activated on the
    // way, is not a new look at it: the notice does not come back by itself.
    Form9->Show();
    app->FormActivated(Form9);
    app->FormActivated(Form17);
    // Activations during the handover that follows the notice do not count as the operator looking
    // at the page again.
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form18")), 1);

    // Every later activation of the page by the operator while the award is fulfilled (a click
    // into its grid after another window had the focus) shows it again, once.
    app->FormActivated(Form9);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A mouse press into the page grid, followed by the page's activation, marks a real return by
    // the operator; the notice then shows a second time, and the page stays the active form.
    QApplication::sendEvent(Form17->StringGrid2->Widget(), &press);
    app->FormActivated(Form17);
    EXPECT_EQ(Responder().ModalCount(QStringLiteral("Form18")), 2);
    EXPECT_EQ(app->ActiveForm(), Form17);
}

TEST_F(AwardsTest, FulfilledNoticeButtons)
{
    // With no page open, BitBtn3 gives a plain box and opens nothing.
    Form18->BitBtn3->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_TRUE(Responder().boxes[0].plain);
    EXPECT_EQ(Responder().boxes[0].text,
              QStringLiteral("Нет данных для сохранения. Необходимо создать или открыть страницу Диплома!"));

    Form9->SpeedButton3->Click();
    AppendAwardRow(Page());
    Form18->BitBtn3->Click();
    Form18->BitBtn1->Click();
    // Once a page exists, BitBtn3 and then BitBtn1 open Form22 and Form19 modally, in that order.
    EXPECT_EQ(Responder().modalForms, (std::vector<QString>{"Form22", "Form19"}));
}
