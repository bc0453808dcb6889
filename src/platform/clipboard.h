#pragma once

#include <QString>

#include <memory>

namespace platform {

// The desktop's clipboard, as text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual bool holdsText() const = 0;
};

Clipboard& clipboard();
// Takes ownership; nullptr restores the real backend.
void installClipboard(std::unique_ptr<Clipboard> c);

} // namespace platform
