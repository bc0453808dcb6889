/*
 * Fills a mail message from the caller's fields and hands it to the platform mail service. The
 * outcome reaches the caller's handler at most once, guarded by a shared flag, whether the service
 * answers or sending throws.
 */
#include "aids/mailwithattachment.h"

#include "platform/mail.h"
#include "platform/paths.h"

#include <exception>
#include <memory>

void SendMailWithAttachment(const QStringList& recipients, const QStringList& attachments, const QString& subject,
                            const QString& body, MailResultHandler onResult)
{
    // One answer only, whether the client answers or the request fails on the way.
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, onResult](int result, const QString& reason) {
        if (*answered)
            return;
        *answered = true;
        if (onResult)
            onResult(result, reason);
    };
    try {
        platform::MailMessage message;
        message.recipients = recipients;
        message.subject = subject;
        message.body = body;
        for (const QString& path : attachments) {
            // The attachment's shown name is the part after the last slash of either kind; with no
            // slash both searches give -1, so mid(0) keeps the whole path.
            const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
            message.attachments.append({platform::hostPath(path), path.mid(slash + 1)});
        }
        platform::mail().send(message, [answer](const platform::MailOutcome& outcome) {
            answer(outcome.result, outcome.reason);
        });
    } catch (const std::exception&) {
        if (*answered)
            throw;   // from the handler itself, not from sending
        answer(platform::kMailFailure, {});
    }
}
