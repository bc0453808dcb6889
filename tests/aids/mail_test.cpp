/*
 * Tests sending an attached file from Form21 and opening plain mailto links. In the first three
 * tests the fixture's mail object records each message and returns the result it is given, the
 * shell object records the addresses it opens, and Responder supplies the file chosen in the
 * dialog and collects message boxes. RealMailTest installs nullptr for both mail and shell before
 * starting, so the program goes through the real xdg-utils scripts on a PrivateDesktop. There, the
 * installed mailto handler writes down the arguments it gets and can be made to wait or to exit in
 * a chosen way.
 */
#include "app/programfixture.h"
#include "windows/aids/tform21.h"
#include "windows/main/tform1.h"

#include "support/waitfor.h"
#include "support/privatedesktop.h"

#include "windows/aids/tform12.h"
#include "platform/mail.h"

#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

TEST_F(ProgramTest, AttachedFileGoesToTheMailClientAndTheResultBecomesTheNotice)
{
    Start();
    // Only kMailSent gives the created text; every other result gives the cancel text. A reason is
    // added on a new line only when one is given, as for kMailNoClient.
    const struct { int result; const char* reason; const char* notice; } cases[] = {
        {platform::kMailSent, "", "Ваше сообщение с вложенным файлом создано."},
        {platform::kMailNoClient, "Не найдена почтовая программа.",
         "Создание сообщения с вложенным файлом отменено.\nНе найдена почтовая программа."},
        {platform::kMailUserAbort, "", "Создание сообщения с вложенным файлом отменено."},
        {platform::kMailFailure, "", "Создание сообщения с вложенным файлом отменено."},
    };
    for (const auto& c : cases) {
        // The responder and the recorded messages are cleared for each case so the one-message and
        // one-box checks see this case alone. The chosen file is set after the clear.
        Responder().Clear();
        mail->sent.clear();
        mail->result = c.result;
        mail->reason = QString::fromUtf8(c.reason);
        Responder().files = {QStringLiteral("C:\\TRV\\Мой журнал 1.trv")};
        Form21->Show();
        Form21->BitBtn1Click();

        ASSERT_EQ(mail->sent.size(), 1);
        const platform::MailMessage& m = mail->sent.front();
        // Recipient, subject and body are the texts Form21 holds with nothing typed, and they
        // arrive unchanged.
        EXPECT_EQ(m.recipients, QStringList{QStringLiteral("Введите адрес получателя")});
        EXPECT_EQ(m.subject, QStringLiteral("Моя тема"));
        EXPECT_EQ(m.body, QStringLiteral("С уважением ..."));
        // The attachment pairs the host path that Host makes of the C:\TRV path with the bare file
        // name.
        EXPECT_EQ(m.attachments, (QList<platform::MailAttachment>{
                                     {Host("C:\\TRV\\Мой журнал 1.trv"), QStringLiteral("Мой журнал 1.trv")}}));
        ASSERT_EQ(Responder().boxes.size(), 1u);
        EXPECT_EQ(Responder().boxes.front().text, QString::fromUtf8(c.notice)) << c.result;
        // Once a file was chosen, the window closes whatever the result.
        EXPECT_FALSE(Form21->Visible());
    }

    // Only the first file dialog is checked: its title, its starting folder and the Excel entry
    // that leads its filter.
    const FileDialogRequest& dialog = Responder().fileDialogs.front();
    EXPECT_EQ(dialog.title, QStringLiteral("Выбирите файл для вложения в Ваше сообщение..."));
    EXPECT_EQ(dialog.initialDir, QStringLiteral("C:\\TRV"));
    EXPECT_TRUE(dialog.filter.startsWith(QStringLiteral("Страницы в формате Excel (*.xls)|*.xls|Cтраницы")));
}

// The responder holds no file to choose, so no message is made, no box appears and Form21 stays
// open.
TEST_F(ProgramTest, CancelledFileChoiceSendsNothingAndKeepsTheWindow)
{
    Start();
    Form21->Show();
    Form21->BitBtn1Click();
    EXPECT_TRUE(mail->sent.isEmpty());
    EXPECT_TRUE(Responder().boxes.empty());
    EXPECT_TRUE(Form21->Visible());
}

// Menu item N37 hands the shell a mailto address with the recipient as its path and the subject as
// a query, spaces as %20 and Cyrillic left unencoded.
TEST_F(ProgramTest, PlainMessageOpensTheMailtoLink)
{
    Start();
    Form1->N37->Click();
    EXPECT_EQ(shell->urls, QStringList{QStringLiteral("mailto:Введите%20адрес%20получателя?Subject=Моя%20тема")});
}

// The program with the real xdg-utils scripts on a private desktop, whose mail client is a
// stand-in that records what it is given.
class RealMailTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Done before Start so the program begins with the platform's own mail and shell; TearDown
        // repeats it so nothing of this fixture reaches the next test.
        platform::installMail(nullptr);
        platform::installShell(nullptr);
        Start();
        // xdg-email reads its arguments in the locale's encoding unless told they are UTF-8.
        desktop.SetEnv("LC_ALL", "C");
        // The file must exist on disk for the attachment to be found.
        WriteFile("C:\\TRV\\Мой журнал 1.trv", "page");
    }
    void TearDown() override
    {
        platform::installMail(nullptr);
        platform::installShell(nullptr);
        ProgramTest::TearDown();
    }

    void ChooseFileAndSend()
    {
        Responder().files = {QStringLiteral("C:\\TRV\\Мой журнал 1.trv")};
        Form21->Show();
        Form21->BitBtn1Click();
    }
    // 20 seconds leaves time for the scripts and the handler process; NoticeShownWithin polls
    // until the responder holds any box.
    bool NoticeShown() { return NoticeShownWithin(20000); }
    bool NoticeShownWithin(int ms) { return waitFor([] { return !Responder().boxes.empty(); }, ms); }
    // Reads the first box, so callers first make sure one exists with NoticeShown.
    QString Notice() const { return Responder().boxes.front().text; }

    PrivateDesktop desktop;
};

TEST_F(RealMailTest, ClientGetsTheMessageWithTheAttachmentAndTheTextsIntact)
{
    desktop.InstallSchemeHandler(QStringLiteral("mailto"), QStringLiteral("stand-in"));
    ChooseFileAndSend();
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(), QStringLiteral("Ваше сообщение с вложенным файлом создано."));

    // Exactly one argument, the mailto URL, must reach the handler.
    const QStringList received = desktop.ReceivedArguments(QStringLiteral("stand-in"));
    ASSERT_EQ(received.size(), 1) << received.join(QLatin1Char(' ')).toStdString();
    const QUrl url(received.front());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("Введите адрес получателя"));   // where the client shows the recipient
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Моя тема"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("С уважением ..."));
    // The attachment arrives as the canonical path of the host file, compared after full decoding.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded),
              QFileInfo(Host("C:\\TRV\\Мой журнал 1.trv")).canonicalFilePath());
}

TEST_F(RealMailTest, EveryWayOfNotGoingEndsInTheCancelNoticeWithItsReason)
{
    const QString cancelled = QStringLiteral("Создание сообщения с вложенным файлом отменено.");
    const char* chosen = "C:\\TRV\\Мой журнал 1.trv";
    // No handler gives the reason from noMailProgramText. A handler exiting 1 silently counts as
    // the operator closing the client and gets no reason. One exiting 1 with a message on standard
    // error gets a fixed line plus that message. A chosen file absent from disk gives the
    // file-not-found reason even though the handler would exit 0.
    const struct { const char* client; const char* file; QString notice; } cases[] = {
        {nullptr, chosen, cancelled + QLatin1Char('\n') + platform::noMailProgramText()},
        {"exit 1", chosen, cancelled},   // the operator closed the client
        {"echo 'compose: no account set up' >&2; exit 1", chosen,
         cancelled + QStringLiteral("\nПочтовая программа завершилась с ошибкой.\ncompose: no account set up")},
        {"exit 0", "C:\\TRV\\Уже удалён.trv", cancelled + QStringLiteral("\nФайл для вложения не найден.")},
    };
    for (const auto& c : cases) {
        Responder().Clear();
        // Removing the previous case's handler leaves at most this case's handler installed.
        desktop.RemoveHandlers();
        if (c.client)
            desktop.InstallSchemeHandler(QStringLiteral("mailto"), QStringLiteral("stand-in"), c.client);
        Responder().files = {QString::fromUtf8(c.file)};
        Form21->Show();
        Form21->BitBtn1Click();
        ASSERT_TRUE(NoticeShown()) << c.notice.toStdString();
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_FALSE(Form21->Visible());
    }
}

TEST_F(RealMailTest, ClientThatTakesLongLeavesTheProgramRunningAndSucceedsOnlyWhenItDoes)
{
    const QString go = desktop.Path(QStringLiteral("go"));
    for (const char* exitCode : {"0", "1"}) {
        Responder().Clear();
        QFile::remove(go);
        // The handler loops until the file go exists, so the test decides when the client answers;
        // it then exits with the case's code.
        desktop.InstallSchemeHandler(QStringLiteral("mailto"), QStringLiteral("stand-in"),
                                     "while [ ! -e '" + go.toUtf8() + "' ]; do sleep 0.05; done\nexit "
                                         + QByteArray(exitCode));
        ChooseFileAndSend();

        // The single-shot timer fires only if the event loop runs. Seeing ticked together with the
        // received arguments shows the program kept handling events while the client was still
        // running.
        bool ticked = false;
        QTimer::singleShot(50, [&] { ticked = true; });
        EXPECT_TRUE(waitFor([&] { return ticked && !desktop.ReceivedArguments(QStringLiteral("stand-in")).isEmpty(); },
                            20000));
        EXPECT_TRUE(Responder().boxes.empty());   // the client has not answered yet
        EXPECT_TRUE(Form21->Visible());

        // Creating the file lets the handler finish, and the notice then follows its exit code: 0
        // gives created, 1 gives cancelled.
        QFile(go).open(QIODevice::WriteOnly);
        ASSERT_TRUE(NoticeShown());
        EXPECT_EQ(Notice(), QString::fromUtf8(*exitCode == '0' ? "Ваше сообщение с вложенным файлом создано."
                                                               : "Создание сообщения с вложенным файлом отменено."));
    }
}

TEST_F(RealMailTest, WithoutTheMailerTheOperatorIsTold)
{
    // PATH is narrowed to the desktop's bin folder, so xdg-email cannot be found. The box is there
    // at once, so the count is checked without waiting.
    desktop.SetEnv("PATH", desktop.Path(QStringLiteral("bin")).toUtf8());
    ChooseFileAndSend();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Notice(), QStringLiteral("Создание сообщения с вложенным файлом отменено.\n"
                                       "Не найдена программа xdg-email, которая передаёт письмо почтовой программе."));
}

TEST_F(RealMailTest, MailtoLinksReachTheClientOrTellTheOperatorThereIsNone)
{
    // Each link, the support link from Form12 and the plain one from menu N37, is tried first with
    // no handler, expecting the no-client notice. It is then tried with a handler, expecting that
    // exact link and no box within half a second.
    const QString supportLink = QStringLiteral("mailto:") + TForm12::SupportAddress()
                                + QStringLiteral("?Subject=О%20программе%20 <TRV>");
    const QString plainLink = QStringLiteral("mailto:Введите%20адрес%20получателя?Subject=Моя%20тема");
    const std::function<void()> clicks[] = {[] { Form12->BitBtn2Click(); }, [] { Form1->N37->Click(); }};
    const QString links[] = {supportLink, plainLink};

    for (int i = 0; i < 2; ++i) {
        Responder().Clear();
        desktop.RemoveHandlers();
        clicks[i]();
        ASSERT_TRUE(NoticeShown()) << i;
        EXPECT_EQ(Notice(), platform::noMailProgramText());

        Responder().Clear();
        desktop.InstallSchemeHandler(QStringLiteral("mailto"), QStringLiteral("stand-in"));
        // The arguments file is removed so the record of an earlier run cannot satisfy the wait.
        QFile::remove(desktop.ArgumentsFile(QStringLiteral("stand-in")));
        clicks[i]();
        EXPECT_TRUE(waitFor([&] { return !desktop.ReceivedArguments(QStringLiteral("stand-in")).isEmpty(); }, 20000));
        EXPECT_EQ(desktop.ReceivedArguments(QStringLiteral("stand-in")), QStringList{links[i]});
        EXPECT_FALSE(NoticeShownWithin(500));
    }
}

} // namespace
