#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// The desktop's mail client: opens its compose window with the message filled in.
class Mail {
public:
    virtual ~Mail() = default;
    virtual int send(const MailMessage& message) = 0;
};

Mail& mail();
// Takes ownership; nullptr restores the real backend.
void installMail(std::unique_ptr<Mail> m);

// The xdg-email arguments for a message.
QStringList mailClientArguments(const MailMessage& message);
// The result code for xdg-email's exit status.
int mailResultOfExitCode(int exitCode);

// Records every message and answers with `result`.
class MemoryMail : public Mail {
public:
    int send(const MailMessage& message) override;
    int result = kMailSent;
    QList<MailMessage> sent;
};

} // namespace platform
