#pragma once

#include "components/passivepaintstyle.h"
#include "toolkit/tcomponent.h"
#include "toolkit/tfont.h"

enum TstHintStyle { hsSimply, hsComics, hsEllipse, hsBalloon, hsStandard, hsNone };
enum TstHintsPredefinitions {
    shSimply, shGradient, shTransparent, shEllipse, shBalloon, shComicsGradient,
    shComicsTransparent, shStandard, shNone, shCustom
};

// Replaces the application's hint window by a shaped, shadowed, colour-styled one. The hint
// windows read their settings from CurrentHintManager.
class TstHintManager : public TComponent, public TstStyleListener {
public:
    explicit TstHintManager(TComponent* owner);
    ~TstHintManager() override;

    bool HTMLMode() const { return htmlMode_; }
    void SetHTMLMode(bool v) { htmlMode_ = v; }
    TstPassivePaintStyle* stStyle() { return &style_; }
    int Radius() const { return radius_; }
    void SetRadius(int v) { radius_ = v; }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v) { bevelWidth_ = v; }
    int Blur() const { return blur_; }
    void SetBlur(int v) { blur_ = v; }
    int ExOffset() const { return exOffset_; }
    void SetExOffset(int v) { exOffset_ = v; }
    int PauseHide() const { return pauseHide_; }
    void SetPauseHide(int v) { pauseHide_ = v; }
    int MarginH() const { return marginH_; }
    void SetMarginH(int v) { marginH_ = v; }
    int MarginV() const { return marginV_; }
    void SetMarginV(int v) { marginV_ = v; }
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int v) { maxWidth_ = v; }
    TstHintStyle Style() const { return hintStyle_; }
    void SetStyle(TstHintStyle style);
    // The owned font; its colour may be set directly (the colour scheme does).
    TFont* Font() { return &font_; }
    void SetFont(const TFont& font);
    TstHintsPredefinitions PreDefinitions() const { return preDefinitions_; }
    void SetPreDefinitions(TstHintsPredefinitions preset);
    int HintsDesigner() const { return hintsDesigner_; }
    void SetHintsDesigner(int v) { hintsDesigner_ = v; }

    void MarkCustom() override;
    void Assign(TstHintManager& other);
    // The body's see-through: the painting's, when the background is see-through.
    int BodyTransparency();
    // The shadow's see-through, lighter under a see-through body.
    int ShadowTransparency();
    // The shadow's width on the right and bottom (0 without a shadow).
    int ShadowSpace();

private:
    void ApplyHintPreset(TstHintsPredefinitions preset);
    void SetHintWindowClass();

    bool htmlMode_ = false;
    TstPassivePaintStyle style_;
    int radius_ = 20;
    int bevelWidth_ = 1;
    int blur_ = 1;
    int exOffset_ = 32;
    int pauseHide_ = 5000;
    int marginH_ = 15;
    int marginV_ = 10;
    int maxWidth_ = 200;
    TstHintStyle hintStyle_ = hsEllipse;
    TFont font_;
    TstHintsPredefinitions preDefinitions_ = shEllipse;
    int hintsDesigner_ = 0;
};

// The manager whose settings every shaped hint window reads; null when none is installed.
extern TstHintManager* CurrentHintManager;
