#pragma once

#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/dclbackground.h"
#include "dcl/dclcomponent.h"
#include "dcl/faceinterfaces.h"
#include "toolkit/customcontrol.h"

#include <memory>

class TDclFaceController;
class TDclCustomImageList;
class TDcl3DCaption;
class TDclFillObject;

// The library's own component messages.
constexpr unsigned CM_DCLTRANSPARENTCHANGED = 0xB0CD, CM_DCLBACKCHANGED = 0xB0CE,
                   CM_DCLAFTERENTER = 0xB0CF, CM_DCLAFTEREXIT = 0xB0D0, CM_DCLBEVELCHANGED = 0xB0D1,
                   CM_DCLBACKUPDATE = 0xB0D4, CM_DCLTHEMECHANGED = 0xB0D6;

// A control's link to an image list of the library: the list, the image and the list item
// chosen in it. The owner hears of every change that matters through Changed.
class TDclImageLink {
public:
    TDclImageLink(TComponent* Owner, std::function<void()> Changed);
    ~TDclImageLink();
    TDclImageLink(const TDclImageLink&) = delete;
    TDclImageLink& operator=(const TDclImageLink&) = delete;

    TDclCustomImageList* ImageList() const;
    void SetImageList(TDclCustomImageList* Value);
    int ImageIndex() const { return indexes_[0]; }
    int ListIndex() const { return indexes_[1]; }
    // 0 ImageIndex, 1 ListIndex: a negative or unchanged value is ignored.
    void SetIndex(int Index, int Value);
    // The hidden "Internal" value: which default list the link holds ("" for any other).
    QString InternalText() const;
    void ReadInternal(const QString& Text);
    // The owner's Notification: a list being removed is let go.
    void Removed(TComponent* Component);

private:
    TComponent* owner_;
    std::function<void()> changed_;
    TDclChangeLink link_;
    int indexes_[2] = {0, 0};
};

// The windowed root of the library's controls: transparency, the flat look, mouse enter and
// exit, after-enter and after-exit events, a background effect, an image-list link and a
// face controller that may change the look per state.
class TDclCustomControl : public TCustomControl, public IDclBackground, public IDclThemedControl, public IDclFaceControl {
public:
    explicit TDclCustomControl(TComponent* Owner);
    ~TDclCustomControl() override;

    QString About;
    TDclBitmapEffectObject* BackFX() const { return backFX_.get(); }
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
    void SetImageIndex(int Value) { images_.SetIndex(0, Value); }
    void SetListIndex(int Value) { images_.SetIndex(1, Value); }

    TNotifyEvent OnMouseEnter, OnMouseExit, OnAfterEnter, OnAfterExit;

    void BeginUpdate() { ++updateCount_; }
    virtual void EndUpdate(bool Repaint);
    bool IsUpdating() const { return updateCount_ > 0; }
    int UpdateCount() const { return updateCount_; }

    // IDclThemedControl
    bool CtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    bool SupportsThemes() override { return false; }

    virtual void NotifyThemeChange();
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
    virtual bool DrawDesignFrame() { return true; }
    virtual void FlatChanged() {}
    virtual void LookChanged() {}
    virtual void MouseEnter();
    virtual void MouseExit();
    bool FlatFrameWanted() { return !Focused() && flat_ && !mouseOver_; }
    void SetMouseOver(bool Value) { mouseOver_ = Value; }
    bool FocusedFlag() const { return focused_; }
    void FaceLookChanged(bool Hot);
    void DrawWindowFrame(bool Flat);

private:
    std::unique_ptr<TDclBitmapEffectObject> backFX_;
    TDclImageLink images_;
    TDclFaceController* faceController_ = nullptr;
    bool transparent_ = false, flat_ = false, ctlXP_ = true, ctl3D_ = true;
    bool mouseOver_ = false, focused_ = false, faceHot_ = false, parentBackgroundDrawn_ = false;
    std::int32_t updateCount_ = 0;
};

class TDclCustomPanel : public TDclCustomControl {
public:
    explicit TDclCustomPanel(TComponent* Owner);
    TPoint ChildOffset(const TPoint& P) override;
    TBitmap* BackgroundProvider() override;

protected:
    bool DrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin) override;
};

// A panel framed by its own bevel; children are laid out inside it.
class TDclCustomBevelPanel : public TDclCustomPanel {
public:
    explicit TDclCustomBevelPanel(TComponent* Owner);
    ~TDclCustomBevelPanel() override;
    TDclBevel* Bevel() const { return bevel_.get(); }
    void SetBevel(const TDclBevel* Value) { bevel_->Assign(Value); }
    TDclBevel* EffectiveBevel() override;
    TRect GetInnerRect() override;
    QRect AlignArea() const override;
    void Changed(TDclObject* Sender) override;
    void DrawNormalFrame() override;
    void DrawFlatFrame() override;
    void WndProc(TMessage& Message) override;
    void DoEnter() override;

protected:
    void Paint() override;
    void CreateParams(TCreateParams& Params) override;
    bool DrawDesignFrame() override;
    void MouseEnter() override;

private:
    std::unique_ptr<TDclBevel> bevel_;
};

// The graphic root: mouse enter and exit, bounds changes, an update counter and the themed look.
class TDclControl : public TGraphicControl, public IDclThemedControl, public IDclBackground {
public:
    explicit TDclControl(TComponent* Owner);

    QString About;
    TNotifyEvent OnMouseEnter, OnMouseExit;
    enum TBoundsChange : unsigned { bcSize = 1, bcPosition = 2 };
    std::function<void(TComponent* Sender, unsigned Changes)> OnBoundsChanged;

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate(bool Repaint);
    bool IsUpdating() const { return updateCount_ > 0; }

    bool CtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    bool SupportsThemes() override { return false; }
    virtual void ThemeChanged();
    bool Themed();

    virtual void BoundsChanged(unsigned Changes);
    virtual void MouseEnter();
    virtual void MouseExit();
    virtual void Changed();
    virtual bool AllowBackground() { return true; }

    // IDclBackground
    TBitmap* BackgroundProvider() override { return GetBackgroundProvider(this); }
    bool BackgroundActive() override { return BackgroundProvider() != nullptr; }
    void BackDrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin) override;
    bool UsesParentBackground() override { return false; }
    TPoint ChildOffset(const TPoint& P) override;
    bool IsBackgroundBuffered() override { return false; }
    void BackgroundChanged() override {}
    TComponent* Child(int) override { return nullptr; }
    int ChildCount() override { return 0; }

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void WndProc(TMessage& Message) override;

protected:
    bool ctlXP_ = false;

private:
    std::int32_t updateCount_ = 0;
};

// Adds the image-list link and a background effect.
class TDclBaseControl : public TDclControl {
public:
    explicit TDclBaseControl(TComponent* Owner);
    TDclImageLink& Images() { return images_; }
    TDclCustomImageList* ImageList() const { return images_.ImageList(); }
    void SetImageList(TDclCustomImageList* Value) { images_.SetImageList(Value); }
    int ImageIndex() const { return images_.ImageIndex(); }
    int ListIndex() const { return images_.ListIndex(); }
    void SetImageIndex(int Value) { images_.SetIndex(0, Value); }
    void SetListIndex(int Value) { images_.SetIndex(1, Value); }
    TDclBitmapEffectObject* BackFX() const { return backFX_.get(); }

    virtual bool GetImageFlag() { return false; }
    virtual void ImageListChanged() { Changed(); }
    void BackgroundChanged() override;
    void Loaded() override;
    void Notification(TComponent* Component, TOperation Operation) override;

private:
    TDclImageLink images_;
    std::unique_ptr<TDclBitmapEffectObject> backFX_;
};

// A graphic control that is see-through until a descendant makes itself opaque.
class TDclBaseGraphicControl : public TDclBaseControl {
public:
    explicit TDclBaseGraphicControl(TComponent* Owner);
    bool SeeThrough() const { return seeThrough_; }
    void Changed() override;
    bool UsesParentBackground() override { return seeThrough_; }
    void WndProc(TMessage& Message) override;

protected:
    void MakeOpaque();
    void Paint() override;

private:
    bool seeThrough_ = true;
};

// A graphic control framed by a bevel.
class TDclGraphicControl : public TDclBaseGraphicControl {
public:
    explicit TDclGraphicControl(TComponent* Owner);
    ~TDclGraphicControl() override;
    TDclBevel* Bevel() const { return bevel_.get(); }
    void SetBevel(const TDclBevel* Value);
    int BevelExtent() const { return bevel_->Width(); }
    int BevelBothSides() const { return 2 * bevel_->Width(); }

protected:
    void Paint() override;

private:
    std::unique_ptr<TDclBevel> bevel_;
};

// A control's size, for the edits.
int ControlWidth(TControl* Control);
int ControlHeight(TControl* Control);
