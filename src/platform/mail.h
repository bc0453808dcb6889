#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// The outcome codes of a mail request, as the classic simple mail interface numbers them.
enum MailResult : int {
    kMailSent = 0,              // handed to the mail client
    kMailUserAbort = 1,
    kMailFailure = 2,
    kMailNoClient = 3,          // no mail client to log on to
    kMailAttachmentNotFound = 11,
    kMailAttachmentOpenFailure = 12,
};

struct MailAttachment {
    QString hostPath;   // the file as the system opens it
    QString fileName;   // the name the message shows
    friend bool operator==(const MailAttachment&, const MailAttachment&) = default;
};

struct MailMessage {
    QStringList recipients;
    QString subject;
    QString body;
    QList<MailAttachment> attachments;
    friend bool operator==(const MailMessage&, const MailMessage&) = default;
};

// What became of a message handed to the mail client.
struct MailOutcome {
    int result = kMailSent;
    QString reason;   // for the operator: why it did not go; empty when it went or was cancelled
};
using MailDone = std::function<void(const MailOutcome&)>;

// The desktop's mail client: opens its compose window with the message filled in.
class Mail {
public:
    virtual ~Mail() = default;
    // Never waits for the client: `done` runs once the client has finished with the message,
    // at once when there is no client to start.
    virtual void send(const MailMessage& message, MailDone done) = 0;
};

Mail& mail();
// Takes ownership; nullptr restores the real backend.
void installMail(std::unique_ptr<Mail> m);

} // namespace platform
