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

// A clipboard of its own, for tests; `writes` counts the calls to setText.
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
