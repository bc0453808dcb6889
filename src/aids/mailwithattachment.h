#pragma once

#include <QString>
#include <QStringList>

// Opens the mail client's compose window with the message and the files (program paths)
// attached. 0 when the client has it, else the mail result code (2 for a failure on the way).
int SendMailWithAttachment(const QStringList& recipients, const QStringList& attachments, const QString& subject,
                           const QString& body);
