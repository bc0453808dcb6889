#include "doubles/memorysound.h"

#include "app/programfixture.h"
#include "windows/main/tform1.h"

#include "keyboards/keyboardentry.h"
#include "windows/keyboards/tscreenkeyboard.h"

namespace {

TEST(KeyboardEntry, NearestEntryIsTheFirstItemBeginningWithTheText)
{
    const QStringList items = {QStringLiteral("RA3QQ"), QStringLiteral("UA3AB"), QStringLiteral("UA3AA")};
    const struct { const char* text; const char* expected; } cases[] = {
        {"UA3", "UA3AB"},     // list order, not the alphabet
        {"ua3a", "UA3AB"},    // letter case plays no part
        {"RA3QQ", "RA3QQ"},
        {"ZZ9", "ZZ9"},       // no match keeps the text
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestEntry(items, QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

class KeyboardTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        Form1->Show();
    }

    static QList<TScreenKeyboard*> All() { return {Form27, Form28, Form29, Form31, Form32}; }

    static void Press(TScreenKeyboard* keyboard, const QString& keys)
    {
        for (QChar c : keys) {
            TSpeedButton* key = keyboard->Key(c);
            ASSERT_NE(key, nullptr) << QString(c).toStdString();
            key->Click();
        }
    }
};

TEST_F(KeyboardTest, KeysTypeAfterTheFieldsText)
{
    Form1->Label4Click();
    Press(Form27, QStringLiteral("AB7/P"));
    EXPECT_EQ(Form1->ComboBox4->Text(), QStringLiteral("AB7/P"));

    // The Cyrillic keyboards type every one of their 32 letters. "Й" types its letter rather
    // than closing the keyboard, so that names like "Сергей" can be typed; the keyboard stays.
    Form1->ComboBox5->SetText(QStringLiteral("Ио"));
    Form28->Show();
    Press(Form28, QStringLiteral("СИФЙ"));
    EXPECT_EQ(Form1->ComboBox5->Text(), QStringLiteral("ИоСИФЙ"));
    EXPECT_TRUE(Form28->Visible());
    EXPECT_EQ(Form28->Keys().size(), 32u);
    EXPECT_EQ(Form27->Keys().size(), 37u);
    EXPECT_EQ(Form31->Keys()[26]->Caption(), QStringLiteral("-"));
}

TEST_F(KeyboardTest, DeleteEmptiesTheFieldAndFocusesIt)
{
    Form1->ComboBox6->SetText(QStringLiteral("Воронеж"));
    Form1->ComboBox3->SetFocus();
    Form29->Show();
    Form29->SpeedButton39->Click();
    EXPECT_EQ(Form1->ComboBox6->Text(), QString());
    EXPECT_EQ(Form1->ActiveControl(), Form1->ComboBox6);
    EXPECT_TRUE(Form29->Visible());
}

TEST_F(KeyboardTest, ShowCompletesFromTheHistoryAndMovesTheFocus)
{
    Form1->ComboBox7->SetItems({QStringLiteral("KO91AA"), QStringLiteral("LO02")});
    Form1->ComboBox7->SetText(QStringLiteral("ko"));
    Form31->Show();
    Form31->SpeedButton38->Click();
    EXPECT_EQ(Form1->ComboBox7->Text(), QStringLiteral("KO91AA"));
    EXPECT_EQ(Form1->ActiveControl(), Form1->ComboBox8);

    Form1->ComboBox7->SetText(QStringLiteral("MN"));
    Form1->ComboBox3->SetFocus();
    Form31->SpeedButton38->Click();
    EXPECT_EQ(Form1->ComboBox7->Text(), QStringLiteral("MN"));
    EXPECT_EQ(Form1->ActiveControl(), Form1->ComboBox8);
}

TEST_F(KeyboardTest, OnlyOneKeyboardIsOpenAndEachStandsByItsAnchor)
{
    const struct { TScreenKeyboard* keyboard; TComboBox* anchor; int dx; } cases[] = {
        {Form27, Form1->ComboBox4, 10}, {Form28, Form1->ComboBox5, 10}, {Form29, Form1->ComboBox6, 10},
        {Form31, Form1->ComboBox8, -220}, {Form32, Form1->ComboBox8, -215},
    };
    for (const auto& c : cases) {
        // The client area is the fixed size: the outer size of a window never shown has no frame
        // yet, which a window manager adds when the window first shows.
        const int width = c.keyboard->ClientWidth(), height = c.keyboard->ClientHeight();
        c.keyboard->Show();
        EXPECT_EQ(c.keyboard->Left(), c.anchor->Left() + c.dx) << c.keyboard->Name().toStdString();
        EXPECT_EQ(c.keyboard->Top(), c.anchor->Top() + 110);
        EXPECT_EQ(c.keyboard->ClientWidth(), width);
        EXPECT_EQ(c.keyboard->ClientHeight(), height);
        for (TScreenKeyboard* other : All())
            EXPECT_EQ(other->Visible(), other == c.keyboard) << other->Name().toStdString();
    }
}

TEST_F(KeyboardTest, ContinuePassesThroughTheCallsignFieldOnce)
{
    int exits = 0;
    const TNotifyEvent chain = Form1->ComboBox4->OnExit;
    Form1->ComboBox4->OnExit = [&](TComponent* sender) { ++exits; chain(sender); };

    // From the name keyboard: the callsign exit chain runs on the way back to the name field.
    Form1->ComboBox4->SetText(QStringLiteral("UA3A"));
    Form1->ComboBox5->SetFocus();
    Form28->Show();
    Form28->ContinueKey->Click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Form1->ComboBox4->Items(), QStringList{QStringLiteral("UA3A")});   // the history took it
    EXPECT_EQ(Form1->ActiveControl(), Form1->ComboBox5);
    EXPECT_FALSE(Form28->Visible());

    // From the callsign keyboard: on to the report field.
    exits = 0;
    Form1->Label4Click();
    Press(Form27, QStringLiteral("9"));
    Form27->ContinueKey->Click();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(Form1->ComboBox4->Items().contains(QStringLiteral("UA3A9")));
    EXPECT_EQ(Form1->ActiveControl(), Form1->ComboBox1);
    EXPECT_FALSE(Form27->Visible());
}

TEST_F(KeyboardTest, CallsignLabelOpensOnlyWhenTheFieldCanTakeTheFocus)
{
    Form1->ComboBox4->SetEnabled(false);
    Form1->Label4->Click();
    EXPECT_FALSE(Form27->Visible());
    EXPECT_EQ(sound->played, QList<platform::MemorySound::Played>{platform::MemorySound::beepOf()});

    Form1->ComboBox4->SetEnabled(true);
    Form1->Label4->Click();
    EXPECT_TRUE(Form27->Visible());
    EXPECT_EQ(Form1->ActiveControl(), Form1->ComboBox4);

    Form1->Label8->Click();
    EXPECT_TRUE(Form32->Visible());
    EXPECT_FALSE(Form27->Visible());
}

} // namespace
