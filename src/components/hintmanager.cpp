/*
 * Holds the settings that the shaped hint windows read, and installs the matching hint window
 * class in the application. Setting a style swaps the application's hint window class and, for the
 * four shaped styles, makes this manager the global CurrentHintManager; the destructor undoes that
 * when it is still the current one. A preset fills the style, margins, colours, shadow and font
 * from a table in one step, while a direct style or font change marks the settings custom. The
 * transparency helpers derive the see-through percentages that the windows turn into mask greys.
 */
#include "components/hintmanager.h"

#include "components/hintwindows.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"

// Set by SetHintWindowClass for the shaped styles and cleared by the destructor; while it is null
// the hint windows fall back to plain hint behaviour.
TstHintManager* CurrentHintManager = nullptr;

TstHintManager::TstHintManager(TComponent* owner) : TComponent(owner), style_(this)
{
    style_.SetGroupIndex(-101);
    style_.Background()->SetListenMSG(false);
    style_.SetInternalValue(111);
    if (Application) {
        Application->SetHintPause(500);
        Application->SetHintShortPause(200);
    }
    // Applies the default ellipse preset, which through SetStyle already installs the window
    // class; the call below installs it again.
    ApplyHintPreset(preDefinitions_);
    SetHintWindowClass();
}

TstHintManager::~TstHintManager()
{
    // Hint windows read the current manager at every paint: one that is gone must not stay it.
    if (CurrentHintManager == this) {
        CurrentHintManager = nullptr;
        if (Application)
            Application->SetHintWindowClass(HintWindowClassOf<THintWindow>());
    }
}

void TstHintManager::SetHintWindowClass()
{
    // While designing, or with no application object, the application's hint window class is left
    // untouched.
    if ((ComponentState() & csDesigning) || !Application)
        return;
    // The four shaped styles make this manager current; hsStandard and hsNone leave
    // CurrentHintManager as it was. hsNone still installs the simply window, whose ActivateHint
    // returns without showing anything when the current manager's style is hsNone.
    switch (hintStyle_) {
    case hsSimply:
        Application->SetHintWindowClass(HintWindowClassOf<TstSimplyHintWindow>());
        CurrentHintManager = this;
        break;
    case hsComics:
        Application->SetHintWindowClass(HintWindowClassOf<TstComicsHintWindow>());
        CurrentHintManager = this;
        break;
    case hsEllipse:
        Application->SetHintWindowClass(HintWindowClassOf<TstEllipseHintWindow>());
        CurrentHintManager = this;
        break;
    case hsBalloon:
        Application->SetHintWindowClass(HintWindowClassOf<TstBalloonHintWindow>());
        CurrentHintManager = this;
        break;
    case hsStandard:
        Application->SetHintWindowClass(HintWindowClassOf<THintWindow>());
        break;
    case hsNone:
        Application->SetHintWindowClass(HintWindowClassOf<TstSimplyHintWindow>());
        break;
    }
}

void TstHintManager::SetStyle(TstHintStyle style)
{
    hintStyle_ = style;
    SetHintWindowClass();
    // Any direct style change turns the preset into shCustom; ApplyHintPreset stores its own
    // preset again afterwards.
    MarkCustom();
}

void TstHintManager::SetFont(const TFont& font)
{
    font_.Assign(font);
    MarkCustom();
}

void TstHintManager::SetPreDefinitions(TstHintsPredefinitions preset)
{
    ApplyHintPreset(preset);
}

void TstHintManager::MarkCustom()
{
    preDefinitions_ = shCustom;
}

int TstHintManager::BodyTransparency()
{
    const int painting = style_.Painting()->Transparency();
    // Example: a bgsTransparent background with painting transparency 15 gives 15; any other
    // background mode, or a transparency of 0, gives 0.
    return style_.Background()->Mode() == bgsTransparent && painting > 0 ? painting : 0;
}

int TstHintManager::ShadowTransparency()
{
    const int t = BodyTransparency();
    const int s = style_.Shadow()->Transparency();
    // Moves the shadow's own percentage towards 100 by the body's: shadow 50 under body 10 gives
    // 50 + 50 * 10 / 100 = 55, so a more see-through body casts a more see-through shadow.
    return int(Round(s + (100.0 - s) * t / 100.0));
}

int TstHintManager::ShadowSpace()
{
    return style_.Shadow()->Enabled() ? style_.Shadow()->Offset() : 0;
}

void TstHintManager::ApplyHintPreset(TstHintsPredefinitions preset)
{
    // One row per table preset, picked by the preset's enum value, so the rows must stay in the
    // order shSimply to shComicsTransparent.
    struct Preset {
        TstHintStyle style;
        int bevel, marginH, marginV, maxWidth, blur, exOffset, radius;   // -1: unchanged
        TColor active;
        int transparency;   // -1: unchanged
        TBgStyle mode;
        TColor borderTop, borderBottom;   // clNone: unchanged
        TColor gradient1, gradient2;      // clNone: unchanged
        int percent1, percent2;
        int layout;                       // -1: unchanged
        int shadowBlur, shadowOffset, shadowTransparency;
    };
    static const Preset presets[] = {
        {hsSimply, 1, 4, 4, 240, 0, -1, -1, clInfoBk, 0, bgsNone, clBtnHighlight, clBlack, clNone, clNone, -1, -1, -1, 4, 8, 50},
        {hsSimply, 5, 8, 5, 240, 3, -1, -1, RGB(250, 252, 182), 10, bgsGradient, RGB(255, 255, 236), RGB(141, 132, 44),
         RGB(141, 132, 44), clWhite, 1, 99, gtAsBorder, 15, 10, 0},
        {hsSimply, 0, 18, 16, 240, 15, -1, -1, RGB(250, 252, 182), 15, bgsTransparent, clNone, clNone, clNone, clNone, -1, -1, -1, 15, 15, 70},
        {hsEllipse, 1, 6, 12, 200, 0, 26, -1, RGB(252, 252, 194), 5, bgsTransparent, clBlack, clBlack, clNone, clNone, -1, -1, -1, 4, 16, 74},
        {hsBalloon, 1, 11, 13, 240, 0, 25, -1, RGB(252, 252, 194), 7, bgsTransparent, clBlack, clBlack,
         RGB(255, 255, 236), RGB(152, 183, 192), 50, 50, gtLeftRight, 2, 9, 50},
        {hsComics, 1, 18, 12, 180, 0, 24, 25, RGB(252, 252, 194), -1, bgsGradient, clWhite, RGB(0, 0, 255),
         RGB(253, 189, 191), RGB(187, 242, 168), 50, 50, gtTopBottom, 10, 7, 28},
        {hsComics, 1, 18, 12, 180, 0, 24, 15, RGB(252, 252, 194), 10, bgsTransparent, RGB(66, 107, 125), RGB(66, 107, 125),
         RGB(253, 189, 191), RGB(187, 242, 168), 50, 50, -1, 10, 17, 70},
    };
    // shStandard and shNone only switch the style; shCustom changes nothing but the stored preset.
    if (preset == shStandard) {
        SetStyle(hsStandard);
    } else if (preset == shNone) {
        SetStyle(hsNone);
    } else if (preset != shCustom) {
        const Preset& p = presets[preset];
        SetStyle(p.style);
        bevelWidth_ = p.bevel;
        marginH_ = p.marginH;
        marginV_ = p.marginV;
        maxWidth_ = p.maxWidth;
        blur_ = p.blur;
        // Fields of -1 or clNone keep the current value, so a row only overrides what it names.
        if (p.exOffset >= 0)
            exOffset_ = p.exOffset;
        if (p.radius >= 0)
            radius_ = p.radius;
        TstPassivePainting* painting = style_.Painting();
        painting->SetColor(2, p.active);
        if (preset == shBalloon)
            painting->SetColor(3, RGB(220, 219, 182));
        if (p.transparency >= 0)
            painting->SetTransparency(p.transparency);
        style_.Background()->SetMode(p.mode);
        if (p.borderTop != clNone) {
            painting->SetColor(0, p.borderTop);
            painting->SetColor(1, p.borderBottom);
        }
        TPassiveGradient* g = style_.Background()->Gradient();
        // The percentages are applied only together with the gradient colours.
        if (p.gradient1 != clNone) {
            g->SetColor(0, p.gradient1);
            g->SetColor(1, p.gradient2);
            g->SetPercent1(p.percent1);
            g->SetPercent2(p.percent2);
        }
        if (p.layout >= 0)
            g->SetLayout(TGradientTypes(p.layout));
        TstPassiveShadow* shadow = style_.Shadow();
        shadow->SetBlur(p.shadowBlur);
        shadow->SetOffset(p.shadowOffset);
        shadow->SetTransparency(p.shadowTransparency);
        // Every table preset turns the shadow on in black and sets the gradient to percent mode at
        // full width, whatever the row holds.
        shadow->SetEnabled(true);
        shadow->SetColor(clBlack);
        g->SetMode(gmPercent);
        g->SetWidth(100);
        // Only shSimply changes the font size; colour and style are reset for every table preset,
        // bold in the row's border colour for shComicsTransparent.
        if (preset == shSimply)
            font_.SetSize(8);
        if (preset == shComicsTransparent) {
            font_.SetColor(RGB(66, 107, 125));
            font_.SetStyle(fsBold);
        } else {
            font_.SetColor(clBlack);
            font_.SetStyle(0);
        }
    }
    // SetStyle above marked the settings custom; this stores the preset that was actually applied.
    preDefinitions_ = preset;
}

void TstHintManager::Assign(TstHintManager& other)
{
    bevelWidth_ = other.bevelWidth_;
    blur_ = other.blur_;
    exOffset_ = other.exOffset_;
    font_.Assign(other.font_);
    marginH_ = other.marginH_;
    marginV_ = other.marginV_;
    pauseHide_ = other.pauseHide_;
    radius_ = other.radius_;
    TPassiveGradient* g = style_.Background()->Gradient();
    TPassiveGradient* og = other.style_.Background()->Gradient();
    g->SetColor1(og->Color1());
    g->SetColor2(og->Color2());
    g->SetLayout(og->Layout());
    g->SetMode(og->Mode());
    g->SetPercent1(og->Percent1());
    g->SetPercent2(og->Percent2());
    g->SetWidth(og->Width());
    style_.Background()->SetMode(other.style_.Background()->Mode());
    TstPassivePainting* p = style_.Painting();
    TstPassivePainting* op = other.style_.Painting();
    p->SetBevel(op->Bevel());
    // All four painting colour slots are copied, the balloon's slot 3 included.
    for (int i = 0; i < 4; ++i)
        p->SetColor(i, op->Color(i));
    p->SetTransparency(op->Transparency());
    TstPassiveShadow* s = style_.Shadow();
    TstPassiveShadow* os = other.style_.Shadow();
    s->SetBlur(os->Blur());
    s->SetColor(os->Color());
    s->SetEnabled(os->Enabled());
    s->SetOffset(os->Offset());
    s->SetTransparency(os->Transparency());
    // SetStyle comes last so the window class follows the copied style; the preset is copied after
    // it because SetStyle marks the settings custom.
    SetStyle(other.hintStyle_);
    preDefinitions_ = other.preDefinitions_;
}
