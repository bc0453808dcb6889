#pragma once

#include "toolkit/extctrls.h"

#include <vector>

// A panel that keeps its children's layout proportional: it records their bounds and its own
// size once its window is loaded, and on every resize places them from the recorded values
// scaled by the new size.
class TAutoPanel : public TPanel {
public:
    explicit TAutoPanel(TComponent* owner) : TPanel(owner) {}

    bool AutoChildPosLeft() const { return posLeft_; }
    void SetAutoChildPosLeft(bool v) { posLeft_ = v; }
    bool AutoChildPosTop() const { return posTop_; }
    void SetAutoChildPosTop(bool v) { posTop_ = v; }
    bool AutoChildWidth() const { return width_; }
    void SetAutoChildWidth(bool v) { width_ = v; }
    bool AutoChildHeight() const { return height_; }
    void SetAutoChildHeight(bool v) { height_ = v; }
    // All four switches at once.
    void SetAutoChildren(bool on) { posLeft_ = posTop_ = width_ = height_ = on; }

    void Loaded() override;
    void Resize() override;

    int RecordedWidth() const { return w0_; }
    int RecordedHeight() const { return h0_; }

private:
    struct Recorded {
        TControl* control;
        int left, top, width, height;
    };
    bool posLeft_ = false, posTop_ = false, width_ = false, height_ = false;
    int w0_ = -1, h0_ = -1;
    std::vector<Recorded> children_;
};
