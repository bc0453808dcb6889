#include "platform/mail.h"

#include "platform/service.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

// xdg-email usually returns once the client has the message; a client that keeps it in the
// foreground longer has it all the same, and is left running.
constexpr int kHandOverMs = 15000;

class XdgMail : public Mail {
public:
    int send(const MailMessage& message) override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
        if (program.isEmpty())
            return kMailNoClient;
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProgram(program);
        process->setArguments(mailClientArguments(message));
        process->setStandardInputFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->start();
        if (!process->waitForStarted()) {
            process->deleteLater();
            return kMailNoClient;
        }
        if (!process->waitForFinished(kHandOverMs))
            return kMailSent;
        if (process->exitStatus() != QProcess::NormalExit)
            return kMailFailure;
        return mailResultOfExitCode(process->exitCode());
    }
};

} // namespace

Mail& mail()
{
    return currentService<Mail, XdgMail>();
}

void installMail(std::unique_ptr<Mail> m)
{
    installService(std::move(m));
}

QStringList mailClientArguments(const MailMessage& message)
{
    QStringList args;
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const MailAttachment& a : message.attachments)
        args << QStringLiteral("--attach") << a.hostPath;
    args << message.recipients;
    return args;
}

int mailResultOfExitCode(int exitCode)
{
    switch (exitCode) {
    case 0: return kMailSent;
    case 2: return kMailAttachmentNotFound;      // a file does not exist
    case 3: return kMailNoClient;                // no tool to hand the message to
    case 5: return kMailAttachmentOpenFailure;   // no permission to read a file
    default: return kMailFailure;
    }
}

int MemoryMail::send(const MailMessage& message)
{
    sent.append(message);
    return result;
}

} // namespace platform
