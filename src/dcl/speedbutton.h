#pragma once

#include "dcl/captions.h"
#include "dcl/dclgraphiccontrol.h"
#include "dcl/dcltimers.h"
#include "dcl/glyphs.h"

#include <memory>
#include <vector>

class TPopupMenu;

// The states of a graphic button.
enum TDclButtonState : std::uint8_t {
    bstUp = 0, bstDisabled = 1, bstHot = 2, bstLatched = 3, bstPushed = 4, bstDropped = 6, bstDisabledLatched = 7
};

// A windowless push button: hot tracking, push and release, latching within a group,
// auto-repeat while held and a drop-down menu; it draws its glyph and caption.
class TDclBaseGraphicButton : public TDclBaseControl {
public:
    explicit TDclBaseGraphicButton(TComponent* Owner);
    ~TDclBaseGraphicButton() override;

    TDclButtonState State() const { return state_; }
    TDclButtonState PreviousState() const { return previous_; }
    void SetState(TDclButtonState New, bool Force = false);

    bool HideHint = true;
    bool UseGlobalTimer = false;
    TDclButtonLayout* ButtonLayout() { return &layout_; }
    TDclFxCaption* FontFX() { return &fontFX_; }
    TDclGlyph& GlyphPainter() { return glyph_; }
    TBitmap& Glyph() { return glyph_.Glyph(); }
    void SetGlyph(TBitmap* Value);
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int Value);
    TColor EnterColor = clCaptionText;
    bool EnterColorChange = false;
    bool RepeatedClick = false;
    int RepeatingDelay = 500;
    int RepeatingInterval = 100;
    bool UseCaption = true;
    bool MultiLine = false;   // caption on several lines
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool Value) { hotTrack_ = Value; }
    TNotifyEvent OnDropDown;

    // The timers: 0 the hot-tracking poll, 1 the auto-repeat (null while not running).
    TDclTimer* Timer(int Slot) const { return timers_[Slot].get(); }
    bool MouseHeld() const { return held_; }
    bool MenuOpen() const { return menuOpen_; }

    virtual bool GlyphStored();
    virtual bool DrawDownFlat() { return false; }
    virtual bool IsFlat() { return glyph_.Style() != 0; }
    virtual bool HotLook() { return false; }
    virtual bool CanTrackHot() { return true; }
    virtual void RepeatClick();
    virtual void DrawGlyphAndCaption(TCanvas* Canvas, const TRect& R);
    virtual bool PointInside(int X, int Y) { return X >= 0 && X <= Width() && Y >= 0 && Y <= Height(); }
    virtual void HotPollTick();
    // The rectangle that glyph and caption take inside R, laid out as DrawGlyphAndCaption
    // draws them in the current state; nothing is drawn.
    virtual TRect MeasureContent(const TRect& R);

    // The drop-down menu; pressing opens it.
    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* Value);
    bool DropDownRight = false;
    void DropDown();

    void WndProc(TMessage& Message) override;
    void Notification(TComponent* Component, TOperation Operation) override;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseEnter() override;
    void MouseExit() override;
    // A press that may open the menu instead; true when it did.
    virtual bool PressOpensMenu(int X, int Y);
    // Released inside: what a group button does before the click; false stops there.
    virtual bool ReleasedInside() { return true; }
    virtual bool IsPressed() const { return false; }
    virtual void DialogCharTaken() { Click(); }
    bool MouseOver() const { return mouseOver_; }
    void StopRepeat();
    int GlyphState() const;
    void LayOutGlyphAndCaption(TCanvas* Canvas, const TRect& R, unsigned Options, TRect& Text, TRect& Glyph);
    void FreeTimer(int Slot);

private:
    void StartTimer(int Slot, int Interval, TNotifyEvent OnTimer);
    TDclGlyph glyph_;
    TDclButtonLayout layout_;
    TDclFxCaption fontFX_;
    std::unique_ptr<TDclTimer> timers_[2];
    std::shared_ptr<int> ticking_ = std::make_shared<int>(-1);   // the slot whose tick runs
    std::vector<std::unique_ptr<TDclTimer>> retired_;             // ended during their own tick
    TPopupMenu* dropDownMenu_ = nullptr;
    TDclButtonState state_ = bstUp, previous_ = bstUp;
    bool hotTrack_ = false, held_ = false, menuOpen_ = false, mouseOver_ = false;
};

// The styled face, grouping and the split drop-down part.
class TDclCustomSpeedButton : public TDclBaseGraphicButton {
public:
    explicit TDclCustomSpeedButton(TComponent* Owner);

    TDclUserButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TDclUserButtonStyle Value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    bool Pressed() const { return pressed_; }
    void SetPressed(bool Value);
    bool DropDownCombo() const { return dropDownCombo_; }
    void SetDropDownCombo(bool Value);
    int DropDownComboWidth() const { return comboWidth_; }
    void SetDropDownComboWidth(int Value);
    int DropDownIndent = 0;

    // A stored form's retired "Style" value; its themed names switch CtlXP on. False when unknown.
    bool ReadLegacyStyle(const QString& Ident);

    bool GlyphStored() override;
    bool DrawDownFlat() override;
    bool IsFlat() override;
    bool HotLook() override;
    bool SupportsThemes() override { return true; }
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    bool PressOpensMenu(int X, int Y) override;
    bool ReleasedInside() override;
    bool IsPressed() const override { return pressed_; }
    void DialogCharTaken() override;

private:
    void Latch(bool Value);
    void BroadcastGroup();
    TDclUserButtonStyle buttonStyle_ = ubsWin40;
    bool allowAllUp_ = false, pressed_ = false, dropDownCombo_ = false;
    int groupIndex_ = 0, comboWidth_ = 12;
};

class TDclSpeedButton : public TDclCustomSpeedButton {
public:
    using TDclCustomSpeedButton::TDclCustomSpeedButton;
};
