#pragma once

#include "toolkit/tcontrol.h"

#include <QImage>

class QToolButton;

// A flat button with a caption and an optional glyph; its caption colour is the font colour.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);
    void SetCaption(const QString& caption) override;
    void SetGlyph(const QImage& glyph);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool Down() const;
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

protected:
    bool ClickOnRelease() const override { return false; }

private:
    QToolButton* button_;
    bool flat_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};
