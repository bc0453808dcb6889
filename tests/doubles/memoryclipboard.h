#pragma once

#include "platform/clipboard.h"

namespace platform {

// A clipboard of its own; `writes` counts the calls to setText.
class MemoryClipboard : public Clipboard {
public:
    QString text() const override { return text_; }
    void setText(const QString& text) override
    {
        text_ = text;
        held_ = true;
        ++writes;
    }
    bool holdsText() const override { return held_; }

    int writes = 0;

private:
    QString text_;
    bool held_ = false;
};

} // namespace platform
