#pragma once

#include "platform/mail.h"

namespace platform {

// Records every message and answers with `result`.
class MemoryMail : public Mail {
public:
    void send(const MailMessage& message, MailDone done) override;
    int result = kMailSent;
    QString reason;
    QList<MailMessage> sent;
};

} // namespace platform
