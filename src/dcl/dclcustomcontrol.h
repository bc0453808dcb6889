/*
 * Declares TDclCustomControl, which combines a windowed control with the IDclBackground,
 * IDclThemedControl and IDclFaceControl interfaces. The IDclFaceControl getters give a face
 * controller the control's own settings and state, and the Effective* methods read back the
 * controller's choice. Protected virtual hooks such as DrawArea, DrawDesignFrame and FlatChanged
 * let subclasses change painting without touching WndProc. The private fields hold the look
 * settings and the hover, focus and face state that the painting code reads.
 */
#pragma once

#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/dclbackground.h"
#include "dcl/dclimagelink.h"
#include "dcl/dclmessages.h"
#include "dcl/faceinterfaces.h"
#include "toolkit/customcontrol.h"

#include <memory>

class TDclFaceController;
class TDclCustomImageList;
class TDcl3DCaption;
class TDclFillObject;

// The windowed root of the library's controls: transparency, the flat look, mouse enter and
// exit, after-enter and after-exit events, a background effect, an image-list link and a
// face controller that may change the look per state.
class TDclCustomControl : public TCustomControl, public IDclBackground, public IDclThemedControl, public IDclFaceControl {
public:
    explicit TDclCustomControl(TComponent* Owner);
    ~TDclCustomControl() override;

    QString About;
    TDclBitmapEffectObject* BackFX() const { return backFX_.get(); }
    // The control keeps its own effect object and copies Value's settings into it.
    void SetBackFX(const TDclBitmapEffectObject* Value) { backFX_->Assign(Value); }
    TDclFaceController* FaceController() const { return faceController_; }
    void SetFaceController(TDclFaceController* Value);
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool Value);
    TDclImageLink& Images() { return images_; }
    TDclCustomImageList* ImageList() const { return images_.ImageList(); }
    void SetImageList(TDclCustomImageList* Value) { images_.SetImageList(Value); }
    int ImageIndex() const { return images_.ImageIndex(); }
    int ListIndex() const { return images_.ListIndex(); }
    // Index 0 of the image link is the image index, and index 1 is the list index.
    void SetImageIndex(int Value) { images_.SetIndex(0, Value); }
    void SetListIndex(int Value) { images_.SetIndex(1, Value); }

    // OnAfterEnter and OnAfterExit fire from posted messages, after the focus change has been
    // handled.
    TNotifyEvent OnMouseEnter, OnMouseExit, OnAfterEnter, OnAfterExit;

    // Brackets nest, and only the last EndUpdate(true) repaints.
    void BeginUpdate() { ++updateCount_; }
    virtual void EndUpdate(bool Repaint);
    bool IsUpdating() const { return updateCount_ > 0; }
    int UpdateCount() const { return updateCount_; }

    // IDclThemedControl
    bool CtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    // False here, so Themed() is false unless a subclass overrides this.
    bool SupportsThemes() override { return false; }

    virtual void NotifyThemeChange();
    // Lets a subclass turn off the themed parent background, both in the erase step and in
    // DrawBackground.
    virtual bool AllowThemedParentBackground() { return true; }
    virtual bool UsesThemedParentBackground();
    virtual void DoMoved() {}
    virtual TRect GetFrameRect() { return ClientRect(); }
    virtual TRect GetInnerRect() { return ClientRect(); }

    // IDclFaceControl
    bool IsFocused() override { return Focused(); }
    bool IsMouseOver() override { return mouseOver_; }
    bool GetTransparent() override { return transparent_; }
    bool GetCtlXP() override { return ctlXP_; }
    // Reports ctlXP_, the same value as GetCtlXP.
    bool GetThemedLook() override { return ctlXP_; }
    bool GetCtl3D() override { return ctl3D_; }
    bool IsEnabled() override { return Enabled(); }
    TColor GetColor() override { return Color(); }

    // The look in force: the face controller's value for the current state, or the control's.
    TFont* EffectiveFont();
    TDcl3DCaption* Effective3DCaption();
    bool EffectiveTransparent();
    bool EffectiveCtlXP();
    TColor EffectiveColor();
    TDclFillObject* EffectiveFillObject();
    TDclBitmapEffectObject* EffectiveBackFX();
    bool EffectiveThemedLook();
    bool EffectiveCtl3D();
    virtual TDclBevel* EffectiveBevel();

    virtual bool UsesBackgroundProvider();
    // Feeds GetThemeState, where a true value takes precedence over hover and focus.
    virtual bool IsReadOnly() { return false; }
    virtual void Changed(TDclObject* Sender);
    virtual void ImageListChanged() { Changed(nullptr); }
    // The state a themed frame is drawn in (class "EDIT", part 1).
    int GetThemeState();
    // Themes in force for this control: supported, enabled, active and wanted.
    bool Themed();

    // IDclBackground
    TBitmap* BackgroundProvider() override;
    bool BackgroundActive() override;
    void BackDrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin) override { DrawArea(Canvas, R, Origin); }
    // A transparent control asks its parent for the background.
    bool UsesParentBackground() override { return transparent_; }
    TPoint ChildOffset(const TPoint& P) override { return P; }
    bool IsBackgroundBuffered() override;
    void BackgroundChanged() override;
    TComponent* Child(int Index) override;
    int ChildCount() override { return ControlCount(); }

    void Loaded() override;
    void Notification(TComponent* Component, TOperation Operation) override;
    void WndProc(TMessage& Message) override;
    void DoEnter() override;
    void DoExit() override;

    // Frame painters.
    virtual void DrawNormalFrame();
    virtual void DrawFlatFrame();
    bool FaceHot() const { return faceHot_; }

protected:
    void Paint() override;
    void CreateParams(TCreateParams& Params) override;
    virtual void DrawBackground();
    // Copies the background for R of the canvas; false when the control has none to copy.
    virtual bool DrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin);
    // Return false to draw no design rectangle at design time.
    virtual bool DrawDesignFrame() { return true; }
    virtual void FlatChanged() {}
    virtual void LookChanged() {}
    virtual void MouseEnter();
    virtual void MouseExit();
    // The same condition under which DrawFlatFrame draws anything.
    bool FlatFrameWanted() { return !Focused() && flat_ && !mouseOver_; }
    void SetMouseOver(bool Value) { mouseOver_ = Value; }
    // Set by DoEnter and DoExit, separately from the Focused() state that the toolkit reports.
    bool FocusedFlag() const { return focused_; }
    void FaceLookChanged(bool Hot);
    void DrawWindowFrame(bool Flat);

private:
    // Owned by the control; BackFX hands out a non-owning pointer.
    std::unique_ptr<TDclBitmapEffectObject> backFX_;
    TDclImageLink images_;
    // Not owned; cleared through Notification when the controller is removed.
    TDclFaceController* faceController_ = nullptr;
    // Defaults: opaque, not flat, themed look wanted and 3D frame on.
    bool transparent_ = false, flat_ = false, ctlXP_ = true, ctl3D_ = true;
    // faceHot_ tells whether the face look was last switched to hot; parentBackgroundDrawn_ lasts
    // from one erase to the next paint.
    bool mouseOver_ = false, focused_ = false, faceHot_ = false, parentBackgroundDrawn_ = false;
    std::int32_t updateCount_ = 0;
};

// A control's size, for the edits.
int ControlWidth(TControl* Control);
int ControlHeight(TControl* Control);
