/*
 * Gradient settings held inside a background: two colours, a layout, a mode, two band percentages
 * kept to a sum of at most 100, and a width, with each out-of-line setter reporting to the owning
 * background.
 */
#pragma once

#include "toolkit/tcanvas.h"

enum TGradientTypes { gtTopBottom, gtLeftRight, gtAsBorder };
enum TstGradientMode { gmFixed, gmPercent };

class TstPassiveBackground;

class TPassiveGradient {
public:
    explicit TPassiveGradient(TstPassiveBackground* owner) : owner_(owner) {}
    // Index 0 gives color1_, any other index color2_.
    TColor Color(int index) const { return index == 0 ? color1_ : color2_; }
    void SetColor(int index, TColor color);
    TColor Color1() const { return color1_; }
    TColor Color2() const { return color2_; }
    void SetColor1(TColor c) { SetColor(0, c); }
    void SetColor2(TColor c) { SetColor(1, c); }
    bool Invert() const { return invert_; }
    void SetInvert(bool v);
    TGradientTypes Layout() const { return layout_; }
    void SetLayout(TGradientTypes v);
    TstGradientMode Mode() const { return mode_; }
    void SetMode(TstGradientMode v);
    int Percent1() const { return percent1_; }
    int Percent2() const { return percent2_; }
    void SetPercent1(int v);
    void SetPercent2(int v);
    int Width() const { return width_; }
    void SetWidth(int v);
    // Copies the colours and percentages only.
    void Assign(const TPassiveGradient& other);

private:
    void Changed();
    TstPassiveBackground* owner_;
    TColor color1_ = clInfoBk;
    TColor color2_ = clBtnShadow;
    bool invert_ = false;
    TGradientTypes layout_ = gtLeftRight;
    TstGradientMode mode_ = gmPercent;
    // The defaults of 50 and 50 sit at the allowed maximum sum of 100.
    int percent1_ = 50;
    int percent2_ = 50;
    int width_ = 100;
};
