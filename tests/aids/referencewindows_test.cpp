/*
 * Tests the reference windows: the phonetic alphabet Form10, help Form13, phrasebook Form14, the
 * about box Form12 and the calendar Form23. The fixture starts the program on a 1280x1024 screen
 * so that sizes can be checked as exact numbers. Besides placement and look, the tests check the
 * help text against the captions of Form1's menus, the phrasebook's three-line layout and the
 * about box's mail link. They also check that the calendar takes the fixed clock's date each time
 * it opens.
 */
#include "doubles/fixedclock.h"

#include "app/programfixture.h"
#include "windows/aids/tform10.h"
#include "windows/aids/tform12.h"
#include "windows/aids/tform13.h"
#include "windows/aids/tform14.h"
#include "windows/aids/tform23.h"
#include "windows/main/tform1.h"

#include "aids/referencetexts.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <map>

namespace {

class ReferenceWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        SetScreen(1280, 1024);
    }
};

TEST_F(ReferenceWindowTest, PhoneticWindowKeepsItsWidthAtEveryShowing)
{
    // Label10's caption gives the screen class; at 120 the window is 20 narrower than
    // TForm10::kDesignWidth. Three showings in a row must keep that width, 3 from the right edge
    // and 20 shorter than the screen.
    for (const char* screenClass : {"96", "120"}) {
        Form1->Label10->SetCaption(QString::fromLatin1(screenClass));
        const int width = TForm10::kDesignWidth - (QByteArray(screenClass) == "120" ? 20 : 0);
        for (int showing = 0; showing < 3; ++showing) {
            Form10->Show();
            EXPECT_EQ(Form10->Width(), width) << screenClass;
            EXPECT_EQ(Form10->Left(), 1280 - width - 3);
            EXPECT_EQ(Form10->Top(), 3);
            EXPECT_EQ(Form10->Height(), 1024 - 20);
            Form10->Close();
        }
    }
    EXPECT_FALSE(Form10->Image1->Picture().isNull());
}

TEST_F(ReferenceWindowTest, HelpAndPhrasebookFillTheScreenAsLaidOut)
{
    // Both windows are 70 narrower than the screen. Help is 70 shorter, 3 down, with its text 37
    // shorter than the window, so 954 and 917 on 1024. The phrasebook is 50 shorter, 5 down, with
    // text 30 shorter.
    const struct { TReferenceWindow* form; int height, top, textHeight; } cases[] = {
        {Form13, 1024 - 70, 3, 1024 - 70 - 37},
        {Form14, 1024 - 50, 5, 1024 - 50 - 30},
    };
    for (const auto& c : cases) {
        c.form->ShowModal();
        EXPECT_EQ(c.form->Width(), 1280 - 70) << c.form->Name().toStdString();
        EXPECT_EQ(c.form->Height(), c.height);
        EXPECT_EQ(c.form->Top(), c.top);
        EXPECT_EQ(c.form->Memo1->Width(), 1280 - 70 - 5);
        EXPECT_EQ(c.form->Memo1->Height(), c.textHeight);
    }
    // ShowModal returns here, and the responder records each modal form's name in order.
    EXPECT_EQ(Responder().modalForms, (std::vector<QString>{QStringLiteral("Form13"), QStringLiteral("Form14")}));
}

TEST_F(ReferenceWindowTest, HelpAndPhrasebookShowTheirOwnTexts)
{
    // Help is silver and does not wrap; the phrasebook has its own colour and wraps. Both must be
    // read-only.
    const struct { TReferenceWindow* form; QString text; TColor colour; bool wrapped; } cases[] = {
        {Form13, HelpText(), clSilver, false},
        {Form14, PhrasebookText(), TColor(0xF0FBFF), true},
    };
    for (const auto& c : cases) {
        c.form->ShowModal();
        EXPECT_EQ(c.form->Memo1->Caption(), c.text) << c.form->Name().toStdString();
        EXPECT_EQ(c.form->Memo1->Color(), c.colour);
        const auto* view = static_cast<QPlainTextEdit*>(c.form->Memo1->Widget());
        EXPECT_TRUE(view->isReadOnly());
        EXPECT_EQ(view->lineWrapMode() != QPlainTextEdit::NoWrap, c.wrapped);
    }
}

// The help has a section for each menu, headed by the menu's caption. A line there that starts
// with quoted names describes those items, which must be items of that menu as it shows them;
// every other quoted name must be an item of some menu; and no item of a menu is left out.
TEST_F(ReferenceWindowTest, HelpNamesTheMenuItemsAsTheMenusShowThem)
{
    // For each heading, captions holds every caption under that menu at any depth, items the
    // captions of its direct items, and described the names its section's leading quotes mention.
    struct Menu { QSet<QString> captions; QStringList items; QSet<QString> described; };
    std::map<QString, Menu> menus;
    QSet<QString> anyCaption;
    // A std::function lets the lambda call itself for submenus. Captions are simplified so runs of
    // spaces compare equal to the help's.
    const std::function<void(const TMenuItem*, QSet<QString>&)> collect = [&](const TMenuItem* item, QSet<QString>& into) {
        for (const TMenuItem* child : item->Items()) {
            into.insert(child->Caption().simplified());
            anyCaption.insert(child->Caption().simplified());
            collect(child, into);
        }
    };
    const auto addMenu = [&](const QString& heading, const TMenuItem* root) {
        Menu& menu = menus[heading];
        collect(root, menu.captions);
        for (const TMenuItem* item : root->Items())
            menu.items << item->Caption().simplified();
    };
    for (const TMenuItem* top : Form1->MainMenu1->Items()->Items()) {
        anyCaption.insert(top->Caption().simplified());
        // A main-menu heading is МЕНЮ followed by the caption in capitals within quotes, as the
        // help heads that section.
        addMenu(QStringLiteral("МЕНЮ \"%1\"").arg(top->Caption().simplified().toUpper()), top);
    }
    addMenu(QStringLiteral("КОНТЕКСТНОЕ МЕНЮ"), Form1->PopupMenu1->Items());
    // Eight headings in all, one of them the context menu of PopupMenu1.
    ASSERT_EQ(menus.size(), 8u);
    ASSERT_TRUE(anyCaption.contains(QStringLiteral("Импорт страницы журнала из Excel формата")));

    const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    // Matches an indented line that begins with one or more quoted names joined by commas or
    // colons; only those names count as described items of the section.
    const QRegularExpression leading(QStringLiteral("^\\s+\"[^\"]+\"(?:[,:]\\s*\"[^\"]+\")*"));
    Menu* section = nullptr;
    for (const QString& line : HelpText().split(QLatin1Char('\n'))) {
        // A line that starts with a non-space and equals its own upper case is a heading. An
        // unknown heading turns the checks off until the next known one.
        if (!line.isEmpty() && !line.front().isSpace() && line == line.toUpper()) {
            const auto found = menus.find(line);
            section = found == menus.end() ? nullptr : &found->second;
            continue;
        }
        if (!section)
            continue;
        const QString entry = leading.match(line).captured();
        for (const auto& m : quoted.globalMatch(entry)) {
            EXPECT_TRUE(section->captions.contains(m.captured(1))) << line.toStdString();
            section->described.insert(m.captured(1));
        }
        // Every quoted name on the line, leading or not, must be a caption of some menu.
        for (const auto& m : quoted.globalMatch(line))
            EXPECT_TRUE(anyCaption.contains(m.captured(1))) << line.toStdString();
    }
    // Each direct item of every menu must be named in a leading quote of its section.
    for (const auto& [heading, menu] : menus)
        for (const QString& item : menu.items)
            EXPECT_TRUE(menu.described.contains(item)) << heading.toStdString() << ": " << item.toStdString();
}

TEST(Phrasebook, EveryPhraseHasItsRussianEnglishAndPronunciationLines)
{
    const QStringList lines = PhrasebookText().split(QLatin1Char('\n'));
    // A phrase starts at a line such as "1. " followed by text, and phrases must be numbered 1, 2,
    // 3 in order. The next line is English, starting with a capital or digit and holding no
    // Cyrillic. The line after that is the pronunciation, in parentheses and with no Latin
    // letters.
    const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. \\S"));
    int phrases = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto m = numbered.match(lines[i]);
        if (!m.hasMatch())
            continue;
        ++phrases;
        EXPECT_EQ(m.captured(1).toInt(), phrases);
        // Two more lines must follow each numbered line before the text ends.
        ASSERT_LT(i + 2, lines.size());
        EXPECT_TRUE(lines[i].contains(QRegularExpression(QStringLiteral("[А-Яа-я]")))) << i;
        EXPECT_TRUE(lines[i + 1].trimmed().contains(QRegularExpression(QStringLiteral("^[A-Z0-9]")))) << i;
        EXPECT_FALSE(lines[i + 1].contains(QRegularExpression(QStringLiteral("[А-Яа-я]")))) << i;
        EXPECT_TRUE(lines[i + 2].trimmed().startsWith(QLatin1Char('('))) << i;
        EXPECT_FALSE(lines[i + 2].contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << i;
    }
    EXPECT_GE(phrases, 20);
}

TEST_F(ReferenceWindowTest, AboutNamesTheVersionAndWritesToTheSupportAddress)
{
    EXPECT_TRUE(Form12->Memo1->Caption().contains(QStringLiteral("Версия : 8.0")));
    // The support address comes from TRV_SUPPORT_ADDRESS during the click and is unset right
    // after.
    qputenv("TRV_SUPPORT_ADDRESS", "support@trv.test");
    Form12->BitBtn2->Click();
    qunsetenv("TRV_SUPPORT_ADDRESS");
    EXPECT_EQ(shell->urls, QStringList{QStringLiteral("mailto:support@trv.test?Subject=О%20программе%20 <TRV>")});
}

TEST_F(ReferenceWindowTest, CalendarShowsTodayAtEveryActivation)
{
    // The cast means platform::clock() is a FixedClock here, so setting it fixes today. The
    // calendar is moved to 2020 first so the date it shows must come from the clock. The second
    // activation at midnight of the next day checks that each opening reads the clock again.
    static_cast<platform::FixedClock&>(platform::clock()).set(QDateTime(QDate(2026, 5, 9), QTime(10, 0)));
    Form23->MonthCalendar1->SetDate(QDate(2020, 1, 1));
    Form23->ShowModal();
    EXPECT_EQ(Form23->MonthCalendar1->Date(), QDate(2026, 5, 9));

    static_cast<platform::FixedClock&>(platform::clock()).set(QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
    Form23->ShowModal();
    EXPECT_EQ(Form23->MonthCalendar1->Date(), QDate(2026, 5, 10));
}

} // namespace
