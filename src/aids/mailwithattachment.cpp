#include "aids/mailwithattachment.h"

#include "platform/mail.h"
#include "platform/paths.h"

#include <exception>

int SendMailWithAttachment(const QStringList& recipients, const QStringList& attachments, const QString& subject,
                           const QString& body)
{
    try {
        platform::MailMessage message;
        message.recipients = recipients;
        message.subject = subject;
        message.body = body;
        for (const QString& path : attachments) {
            const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
            message.attachments.append({platform::hostPath(path), path.mid(slash + 1)});
        }
        return platform::mail().send(message);
    } catch (const std::exception&) {
        return platform::kMailFailure;
    }
}
