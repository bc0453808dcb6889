/*
 * Four controls are declared, each adding one layer over TGraphicControl: events, update counting
 * and themes; then an image link and a background effect; then see-through painting; then a bevel.
 * Changed is virtual at the root and overridden by the see-through layer, so bevel, effect and
 * image-list changes all go through its choice between Invalidate and Repaint. The IDclBackground
 * defaults describe a control with no children and no buffer, which uses its parent's background
 * only while see-through.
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

// The graphic root: mouse enter and exit, bounds changes, an update counter and the themed look.
class TDclControl : public TGraphicControl, public IDclThemedControl, public IDclBackground {
public:
    explicit TDclControl(TComponent* Owner);

    QString About;
    TNotifyEvent OnMouseEnter, OnMouseExit;
    // The values are bit flags, and OnBoundsChanged may receive both together.
    enum TBoundsChange : unsigned { bcSize = 1, bcPosition = 2 };
    std::function<void(TComponent* Sender, unsigned Changes)> OnBoundsChanged;

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate(bool Repaint);
    bool IsUpdating() const { return updateCount_ > 0; }

    bool CtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    // False here, so ThemeChanged never repaints and Themed stays false unless a descendant
    // returns true.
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
    // A background counts as active only when a provider bitmap is found.
    bool BackgroundActive() override { return BackgroundProvider() != nullptr; }
    void BackDrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin) override;
    bool UsesParentBackground() override { return false; }
    TPoint ChildOffset(const TPoint& P) override;
    bool IsBackgroundBuffered() override { return false; }
    // Empty at this level; TDclBaseControl overrides it to repaint and invalidate its effect.
    void BackgroundChanged() override {}
    TComponent* Child(int) override { return nullptr; }
    int ChildCount() override { return 0; }

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void WndProc(TMessage& Message) override;

protected:
    bool ctlXP_ = false;

private:
    // The number of open BeginUpdate calls; EndUpdate keeps it at 0 or above.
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
    // The link stores index 0 for the image and index 1 for the list item; negative or unchanged
    // values are ignored.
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
    // While see-through, the control draws over its parent's background.
    bool UsesParentBackground() override { return seeThrough_; }
    void WndProc(TMessage& Message) override;

protected:
    // Once made opaque, the control stays opaque: nothing here sets seeThrough_ back to true.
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
    // The bevel's width counted on both sides, as for a width or height taken up by the frame.
    int BevelBothSides() const { return 2 * bevel_->Width(); }

protected:
    void Paint() override;

private:
    std::unique_ptr<TDclBevel> bevel_;
};
