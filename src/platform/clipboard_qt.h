#pragma once

#include "platform/clipboard.h"

namespace platform {

// The desktop's clipboard through Qt.
class DesktopClipboard : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
    bool holdsText() const override;
};

} // namespace platform
