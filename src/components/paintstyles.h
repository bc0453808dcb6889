/*
 * Declares the paint-style settings a hint manager publishes: TstPassivePaintStyle owns by value a
 * background with its gradient, a shadow, a painting block, a selection with its border, a group
 * index and a cache bitmap. The settings objects keep a back-pointer to their owner and report
 * changes through it, ending in TstStyleListener::MarkCustom on the component that owns the style.
 * Inline setters that store a field directly, such as SetListenMSG, the border and selection
 * setters and SetGroupIndex, report nothing. TModeSelection values are bit flags combined into an
 * unsigned set.
 */
#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tcomponent.h"

#include <QImage>
#include <memory>

// The owner of a paint style that wants to hear of every change made through a setter.
class TstStyleListener {
public:
    virtual ~TstStyleListener() = default;
    // Called after each reported change; TstPassivePaintStyle::NotifyOwner finds it with
    // dynamic_cast on its owner.
    virtual void MarkCustom() = 0;
};

enum TGradientTypes { gtTopBottom, gtLeftRight, gtAsBorder };
enum TstGradientMode { gmFixed, gmPercent };
enum TBgStyle { bgsNone, bgsImage, bgsGradient, bgsTransparent };
enum TstBorderStyle { bsRaised, bsLowered, bsFlat1, bsFlat2 };
// Bit flags: a selection's Mode() is an OR of these, msBorder | msColor by default.
enum TModeSelection : unsigned { msBorder = 1, msColor = 2, msShadow = 4 };

class TstPassivePaintStyle;
class TstPassiveBackground;

class TPassiveGradient {
public:
    // The owner is the background that holds this gradient as a member; with a null owner, changes
    // go nowhere.
    explicit TPassiveGradient(TstPassiveBackground* owner) : owner_(owner) {}
    // Index 0 reads color1_ and any other index color2_, matching SetColor.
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
    // The defaults sum to 100, the most the percent setters allow.
    int percent1_ = 50;
    int percent2_ = 50;
    int width_ = 100;
};

class TstPassiveBackground {
public:
    // gradient_ is given `this` during construction and only stores it.
    explicit TstPassiveBackground(TstPassivePaintStyle* owner) : owner_(owner), gradient_(this) {}
    bool ListenMSG() const { return listenMsg_; }
    void SetListenMSG(bool v) { listenMsg_ = v; }
    TBgStyle Mode() const { return mode_; }
    void SetMode(TBgStyle v);
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);
    TPassiveGradient* Gradient() { return &gradient_; }
    void Assign(const TstPassiveBackground& other);
    void Changed();

private:
    TstPassivePaintStyle* owner_;
    bool listenMsg_ = true;
    TBgStyle mode_ = bgsNone;
    QImage image_;
    TPassiveGradient gradient_;
    QString text_;   // kept and copied, read by nothing else
};

class TstPassiveShadow {
public:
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

class TstPassivePainting {
public:
    explicit TstPassivePainting(TstPassivePaintStyle* owner) : owner_(owner) {}
    TBevelCut Bevel() const { return bevel_; }
    void SetBevel(TBevelCut v);
    int Transparency() const { return transparency_; }
    void SetTransparency(int v);
    // 0 ColorBorderTop, 1 ColorBorderBottom, 2 ColorActive, 3 ColorInActive.
    TColor Color(int index) const { return colors_[index & 3]; }
    // Wraps the index with & 3 like Color, so index 4 writes ColorBorderTop.
    void SetColor(int index, TColor color);
    TColor ColorBorderTop() const { return colors_[0]; }
    TColor ColorBorderBottom() const { return colors_[1]; }
    TColor ColorActive() const { return colors_[2]; }
    TColor ColorInActive() const { return colors_[3]; }
    void Changed();

private:
    TstPassivePaintStyle* owner_;
    TBevelCut bevel_ = bvNone;
    int transparency_ = 25;
    TColor colors_[4] = {clWhite, clBlack, cl3DLight, clMenu};
};

class TstCustomBorder {
public:
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    TstBorderStyle Bevel() const { return bevel_; }
    void SetBevel(TstBorderStyle v) { bevel_ = v; }

private:
    int width_ = 2;
    TstBorderStyle bevel_ = bsRaised;
};

class TstControlBorder : public TstCustomBorder {};

class TstCustomSelection {
public:
    unsigned Mode() const { return mode_; }
    // A set holding msShadow is refused: the old set stays.
    void SetMode(unsigned mode)
    {
        if (!(mode & msShadow))
            mode_ = mode;
    }

private:
    unsigned mode_ = msBorder | msColor;
};

class TstControlSelection : public TstCustomSelection {
public:
    TstControlBorder* Border() { return &border_; }

private:
    TstControlBorder border_;
};

// The painting settings a hint manager publishes, and the hint windows' screen copy.
class TstPassivePaintStyle {
public:
    // Hands `this` to background_, shadow_ and painting_ while the style is still being built;
    // they only store it.
    explicit TstPassivePaintStyle(TComponent* owner);
    TComponent* Owner() const { return owner_; }
    TstPassiveBackground* Background() { return &background_; }
    TstPassiveShadow* Shadow() { return &shadow_; }
    TstPassivePainting* Painting() { return &painting_; }
    TstControlSelection* Selection() { return &selection_; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int v) { groupIndex_ = v; }
    void SetInternalValue(int v) { internal_ = v; }
    // Points into this style, so it lives exactly as long as the style.
    TBitmap* CacheBitmap() { return &cache_; }
    // Tells the owner, when it listens, that a setting changed.
    void NotifyOwner();

private:
    TComponent* owner_;
    TstPassiveBackground background_;
    TstPassiveShadow shadow_;
    TstPassivePainting painting_;
    TstControlSelection selection_;
    int groupIndex_ = 0;
    int internal_ = 0;   // stored, read by nothing
    TBitmap cache_;
};
