/*
 * Shadow settings of a passive paint style: the getters read plain fields, and the setters report
 * only real changes to the owning style, which passes them on to its owner when it listens.
 */
#pragma once

#include "toolkit/tcanvas.h"

class TstPassivePaintStyle;

class TstPassiveShadow {
public:
    // The owner may be null; changes are then stored and reported to no one.
    explicit TstPassiveShadow(TstPassivePaintStyle* owner) : owner_(owner) {}
    int Transparency() const { return transparency_; }
    void SetTransparency(int v);   // clamped to 0..100
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Offset() const { return offset_; }
    void SetOffset(int v);
    int Blur() const { return blur_; }
    void SetBlur(int v);
    void Changed();

private:
    TstPassivePaintStyle* owner_;
    int transparency_ = 50;
    bool enabled_ = true;
    TColor color_ = clBlack;
    int offset_ = 10;
    int blur_ = 6;
};
