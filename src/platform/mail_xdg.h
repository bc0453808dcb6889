#pragma once

#include "platform/mail.h"

namespace platform {

// xdg-email hands the message to the desktop's mail client.
class XdgMail : public Mail {
public:
    void send(const MailMessage& message, MailDone done) override;
};

} // namespace platform
