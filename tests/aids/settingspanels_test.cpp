#include "app/programfixture.h"
#include "windows/aids/tform7.h"
#include "windows/main/tform1.h"

#include "support/privatedesktop.h"

namespace {

// Records, with each message, whether the program was still running when it was shown: a box
// opened after the program has been told to end closes before the operator sees it.
class WhileRunningResponder : public RecordingResponder {
public:
    int MessageBox(const MessageBoxRequest& request) override
    {
        shownWhileRunning.push_back(!Application->Terminated());
        return RecordingResponder::MessageBox(request);
    }
    std::vector<bool> shownWhileRunning;
};

// The program with the real desktop services on a machine that has no settings tool at all.
class SettingsPanelTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::installShell(nullptr);
        desktop.SetEnv("PATH", desktop.Path(QStringLiteral("bin")).toUtf8());
        desktop.UnsetEnv("TRV_DISPLAY_SETTINGS");
        desktop.UnsetEnv("TRV_DATETIME_SETTINGS");
        Start();
        dialogs::SetResponder(&responder);
    }
    void TearDown() override
    {
        dialogs::SetResponder(&Responder());
        platform::installShell(nullptr);
        ProgramTest::TearDown();
    }

    PrivateDesktop desktop;
    WhileRunningResponder responder;
};

TEST_F(SettingsPanelTest, DateAndTimeCommandsSayThatNoToolIsInstalled)
{
    Form1->N68->Click();
    Form1->N5->Click();
    ASSERT_EQ(responder.boxes.size(), 2u);
    for (const MessageBoxRequest& box : responder.boxes)
        EXPECT_EQ(box.text, QStringLiteral("Не найдена программа настройки даты и времени. Укажите её команду в "
                                           "переменной окружения TRV_DATETIME_SETTINGS."));
}

TEST_F(SettingsPanelTest, DisplaySettingsButtonSaysSoBeforeTheProgramEnds)
{
    Form7->Button1Click();
    ASSERT_EQ(responder.boxes.size(), 1u);
    EXPECT_EQ(responder.boxes.front().text, QStringLiteral("Не найдена программа настройки экрана. Укажите её "
                                                           "команду в переменной окружения TRV_DISPLAY_SETTINGS."));
    EXPECT_EQ(responder.shownWhileRunning, std::vector<bool>{true});
    EXPECT_TRUE(app->Terminated());
}

} // namespace
