#pragma once

#include "dcl/dclcustomcontrol.h"

// A windowed control that holds others and gives them its background to copy.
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
