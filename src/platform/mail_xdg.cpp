#include "platform/mail_xdg.h"

#include "platform/childprogram.h"
#include "platform/shell.h"

#include <QUrl>

namespace platform {
namespace {

const QString kMailer = QStringLiteral("xdg-email");

// xdg-email's exit statuses.
enum : int { kXdgSyntax = 1, kXdgFileMissing = 2, kXdgNoTool = 3, kXdgFailed = 4, kXdgNoPermission = 5 };

MailOutcome mailOutcomeOf(const ChildOutcome& child)
{
    if (child.succeeded())
        return {kMailSent, {}};
    if (!child.started || child.crashed || child.exitCode == kXdgSyntax)
        return {kMailFailure, childFailureText(kMailer, child)};
    switch (child.exitCode) {
    case kXdgFileMissing:
        return {kMailAttachmentNotFound, QStringLiteral("Файл для вложения не найден.")};
    case kXdgNoTool:
        return {kMailNoClient, noMailProgramText()};
    case kXdgNoPermission:
        return {kMailAttachmentOpenFailure, QStringLiteral("Нет прав на чтение файла для вложения.")};
    default:
        // The client itself said no: the operator closed it, or it failed and said why.
        if (child.errorText.isEmpty())
            return {kMailUserAbort, {}};
        return {kMailFailure, QStringLiteral("Почтовая программа завершилась с ошибкой.\n") + child.errorText};
    }
}

// The recipients go in a "mailto:" address, where the client shows them whether they are
// addresses or not: xdg-email refuses a bare word.
QStringList mailClientArguments(const MailMessage& message)
{
    // The texts are passed as UTF-8 whatever the locale, which xdg-email would otherwise
    // convert from.
    QStringList args{QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const MailAttachment& a : message.attachments)
        args << QStringLiteral("--attach") << a.hostPath;
    if (!message.recipients.isEmpty()) {
        QStringList to;
        for (const QString& recipient : message.recipients)
            to << QString::fromLatin1(QUrl::toPercentEncoding(recipient, "@"));
        args << QStringLiteral("mailto:") + to.join(QLatin1Char(','));
    }
    return args;
}

} // namespace

void XdgMail::send(const MailMessage& message, MailDone done)
{
    auto finished = [done](const ChildOutcome& child) {
        if (done)
            done(mailOutcomeOf(child));
    };
    if (!startChild(kMailer, mailClientArguments(message), finished) && done)
        done({kMailNoClient, QStringLiteral("Не найдена программа %1, которая передаёт письмо почтовой программе.")
                                 .arg(kMailer)});
}

} // namespace platform
