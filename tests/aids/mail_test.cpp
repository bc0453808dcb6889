#include "app/programfixture.h"

#include "platform/mail.h"

#include <QTemporaryDir>

namespace {

TEST_F(ProgramTest, AttachedFileGoesToTheMailClientAndTheResultBecomesTheNotice)
{
    Start();
    const struct { int result; const char* notice; } cases[] = {
        {platform::kMailSent, "Ваше сообщение с вложенным файлом создано."},
        {platform::kMailNoClient, "Создание сообщения с вложенным файлом отменено."},
        {platform::kMailUserAbort, "Создание сообщения с вложенным файлом отменено."},
        {platform::kMailFailure, "Создание сообщения с вложенным файлом отменено."},
    };
    for (const auto& c : cases) {
        Responder().Clear();
        mail->sent.clear();
        mail->result = c.result;
        Responder().files = {QStringLiteral("C:\\TRV\\Мой журнал 1.trv")};
        Form21->BitBtn1Click();

        ASSERT_EQ(mail->sent.size(), 1);
        const platform::MailMessage& m = mail->sent.front();
        EXPECT_EQ(m.recipients, QStringList{QStringLiteral("Введите адрес получателя")});
        EXPECT_EQ(m.subject, QStringLiteral("Моя тема"));
        EXPECT_EQ(m.body, QStringLiteral("С уважением ..."));
        EXPECT_EQ(m.attachments, (QList<platform::MailAttachment>{
                                     {Host("C:\\TRV\\Мой журнал 1.trv"), QStringLiteral("Мой журнал 1.trv")}}));
        ASSERT_EQ(Responder().boxes.size(), 1u);
        EXPECT_EQ(Responder().boxes.front().text, QString::fromUtf8(c.notice)) << c.result;
    }

    const FileDialogRequest& dialog = Responder().fileDialogs.front();
    EXPECT_EQ(dialog.title, QStringLiteral("Выбирите файл для вложения в Ваше сообщение..."));
    EXPECT_EQ(dialog.initialDir, QStringLiteral("C:\\TRV"));
    EXPECT_TRUE(dialog.filter.startsWith(QStringLiteral("Страницы в формате Excel (*.xls)|*.xls|Cтраницы")));
}

TEST_F(ProgramTest, CancelledFileChoiceSendsNothingAndKeepsTheWindow)
{
    Start();
    Form21->Show();
    Form21->BitBtn1Click();
    EXPECT_TRUE(mail->sent.isEmpty());
    EXPECT_TRUE(Responder().boxes.empty());
    EXPECT_TRUE(Form21->Visible());
}

TEST_F(ProgramTest, PlainMessageOpensTheMailtoLink)
{
    Start();
    Form1->N37->Click();
    EXPECT_EQ(shell->urls, QStringList{QStringLiteral("mailto:Введите%20адрес%20получателя?Subject=Моя%20тема")});
}

// The real backend, with a stand-in xdg-email that records its arguments and exits as told.
class XdgMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
        platform::installMail(nullptr);
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    void FakeClient(int exitCode)
    {
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + ArgsFile().toUtf8()
                     + "\"\nexit " + QByteArray::number(exitCode) + "\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QString ArgsFile() const { return bin.filePath(QStringLiteral("args")); }

    QTemporaryDir bin;
    QByteArray oldPath;
};

TEST_F(XdgMailTest, PathWithBlanksIsOneArgumentAndTheExitStatusMapsToTheResult)
{
    platform::MailMessage message;
    message.recipients = {QStringLiteral("Введите адрес получателя")};
    message.subject = QStringLiteral("Моя тема");
    message.body = QStringLiteral("С уважением ...");
    message.attachments = {{QStringLiteral("/tmp/log pages/Мой журнал.trv"), QStringLiteral("Мой журнал.trv")}};

    const QStringList expected = {QStringLiteral("--subject"), QStringLiteral("Моя тема"), QStringLiteral("--body"),
                                  QStringLiteral("С уважением ..."), QStringLiteral("--attach"),
                                  QStringLiteral("/tmp/log pages/Мой журнал.trv"), QStringLiteral("Введите адрес получателя")};
    EXPECT_EQ(platform::mailClientArguments(message), expected);

    const struct { int exitCode, result; } cases[] = {
        {0, platform::kMailSent}, {2, platform::kMailAttachmentNotFound}, {3, platform::kMailNoClient},
        {4, platform::kMailFailure}, {5, platform::kMailAttachmentOpenFailure},
    };
    for (const auto& c : cases) {
        FakeClient(c.exitCode);
        EXPECT_EQ(platform::mail().send(message), c.result) << c.exitCode;
    }
    QFile args(ArgsFile());
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST_F(XdgMailTest, MissingClientIsNotSuccess)
{
    qputenv("PATH", bin.path().toUtf8());
    EXPECT_EQ(platform::mail().send({}), platform::kMailNoClient);
}

} // namespace
