#pragma once

#include "platform/pointer.h"

namespace platform {

// An active pointer grab on the program's own X connection, confined to an input-only window
// that covers the area and lies below every other window, so it takes no clicks.
class X11Pointer : public Pointer {
public:
    ~X11Pointer() override;
    void confine(const QRect& screenArea) override;
    void release() override;

private:
    unsigned long window_ = 0;   // the confining window, 0 when not confined
    QRect area_;
};

} // namespace platform
