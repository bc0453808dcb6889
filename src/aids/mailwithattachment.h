#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The result of a mail request: 0 when the client has the message, else the mail result code
// (2 for a failure on the way), and for the operator why it did not go (may be empty).
using MailResultHandler = std::function<void(int result, const QString& reason)>;

// Opens the mail client's compose window with the message and the files (program paths)
// attached. Never waits for the client: `onResult` runs once the client has finished with the
// message, or at once when it cannot be started.
void SendMailWithAttachment(const QStringList& recipients, const QStringList& attachments, const QString& subject,
                            const QString& body, MailResultHandler onResult);
