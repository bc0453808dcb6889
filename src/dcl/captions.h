/*
 * Declares four settings classes in two inheritance pairs. The button layout extends the
 * glyph-and-text layout with drop-down arrow fields and a centred default alignment. The rotated
 * caption extends the 3D caption with a position and an angle. Getters read fields directly, and
 * each Assign override hands a source of another type to its base class.
 */
#pragma once

#include "dcl/dclobject.h"
#include "dcl/dcltypes.h"
#include "toolkit/types.h"

// Settings objects that controls publish: glyph-and-text layout, button layout with its
// drop-down arrow, 3D caption and rotated caption. Each setter stores a changed value and
// calls Change.

class TDclGlyphTextLayout : public TDclObject {
public:
    TDclGlyphTextLayout() = default;
    QString ClassName() const override { return QStringLiteral("TDclGlyphTextLayout"); }

    TDclTextArrange AlignText2Glyph() const { return alignText2Glyph_; }
    void SetAlignText2Glyph(TDclTextArrange value);
    int OffsetX() const { return offsetX_; }
    void SetOffsetX(int value);
    int OffsetY() const { return offsetY_; }
    void SetOffsetY(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    TDclAlignment Alignment() const { return alignment_; }
    void SetAlignment(TDclAlignment value);
    virtual TDclAlignment DefaultAlignment() const { return agTopLeft; }
    // True only when the alignment differs from this class's own default, e.g. agCenter is not
    // stored on a button layout but is stored on a plain glyph-and-text layout.
    bool AlignmentStored() const { return alignment_ != DefaultAlignment(); }

    void Assign(const TDclObject* Source) override;

protected:
    // Lets a subclass start with its own default alignment, so the field and the DefaultAlignment
    // override agree from construction.
    explicit TDclGlyphTextLayout(TDclAlignment alignment) : alignment_(alignment) {}

private:
    // These initial values are the defaults: text to the right of the glyph, no offsets, and a
    // spacing of 2.
    TDclTextArrange alignText2Glyph_ = taRight;
    int offsetX_ = 0, offsetY_ = 0, spacing_ = 2;
    TDclAlignment alignment_ = agTopLeft;
};

class TDclButtonLayout : public TDclGlyphTextLayout {
public:
    // Starts at agCenter through the protected constructor, matching the DefaultAlignment override
    // on the next line but one.
    TDclButtonLayout() : TDclGlyphTextLayout(agCenter) {}
    QString ClassName() const override { return QStringLiteral("TDclButtonLayout"); }
    TDclAlignment DefaultAlignment() const override { return agCenter; }

    bool Arrow() const { return arrow_; }
    void SetArrow(bool value) { Store(arrow_, value); }
    TColor ArrowColor() const { return arrowColor_; }
    void SetArrowColor(TColor value) { Store(arrowColor_, value); }
    int ArrowIndent() const { return arrowIndent_; }
    void SetArrowIndent(int value) { Store(arrowIndent_, value); }
    TDclArrowPosition ArrowPosition() const { return arrowPosition_; }
    void SetArrowPosition(TDclArrowPosition value) { Store(arrowPosition_, value); }
    int ArrowSize() const { return arrowSize_; }
    // The size is clamped by TDclArrowSize before it reaches Store, so two out-of-range values
    // that clamp to the same size count as the same value.
    void SetArrowSize(int value) { Store(arrowSize_, TDclArrowSize::Clamp(value)); }

    void Assign(const TDclObject* Source) override;

private:
    bool arrow_ = false;
    TColor arrowColor_ = 0;
    // A new layout has the arrow switched off, with indent 3, size 3 and its position to the right
    // of the text.
    int arrowIndent_ = 3;
    TDclArrowPosition arrowPosition_ = apRightText;
    int arrowSize_ = 3;
};

class TDcl3DCaption : public TDclObject {
public:
    TDcl3DCaption() = default;
    QString ClassName() const override { return QStringLiteral("TDcl3DCaption"); }

    TDclDisabledStyle DisabledStyle() const { return disabledStyle_; }
    void SetDisabledStyle(TDclDisabledStyle value) { Store(disabledStyle_, value); }
    // Each depth is a single byte, so it ranges from 0 to 255.
    std::uint8_t LightDepth() const { return lightDepth_; }
    void SetLightDepth(std::uint8_t value) { Store(lightDepth_, value); }
    std::uint8_t ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(std::uint8_t value) { Store(shadowDepth_, value); }
    TColor LightColor() const { return lightColor_; }
    void SetLightColor(TColor value) { Store(lightColor_, value); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value) { Store(shadowColor_, value); }
    TDclThreeDStyle Style() const { return style_; }
    void SetStyle(TDclThreeDStyle value) { Store(style_, value); }
    TDclThreeDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TDclThreeDOrientation value) { Store(orientation_, value); }
    int Tracing() const { return tracing_; }
    void SetTracing(int value) { Store(tracing_, value); }

    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

protected:
    // Protected so that TDclFxCaption::Assign can copy the base fields without the base Assign's
    // own Change call.
    void CopyCaption(const TDcl3DCaption& other);

private:
    // A new caption has no 3D style, a depth of 1 on each side, and the system button highlight
    // and shadow colours.
    TDclDisabledStyle disabledStyle_ = dsAuto;
    std::uint8_t lightDepth_ = 1, shadowDepth_ = 1;
    TColor lightColor_ = clBtnHighlight, shadowColor_ = clBtnShadow;
    TDclThreeDStyle style_ = tdNone;
    TDclThreeDOrientation orientation_ = toTopLeft;
    int tracing_ = 0;
};

class TDclFxCaption : public TDcl3DCaption {
public:
    TDclFxCaption() = default;
    QString ClassName() const override { return QStringLiteral("TDclFxCaption"); }

    int Angle() const { return angle_; }
    void SetAngle(int value);   // 0..360; 360 is stored as 0
    // The text position inside the control; signed, so a rotated caption may start left of or
    // above the control.
    int PosX() const { return posX_; }
    // Changing either coordinate alone goes through Store; SetPosXY is the bracketed path used for
    // both coordinates together.
    void SetPosX(int value) { Store(posX_, value); }
    int PosY() const { return posY_; }
    void SetPosY(int value) { Store(posY_, value); }
    // Moves the text without notifying (used while painting).
    void SetPosXY(int X, int Y);

    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

private:
    // angle_ stays within 0..359 when it is set through SetAngle.
    int angle_ = 0, posX_ = 0, posY_ = 0;
};

// A button style from its stored name; the retired names "ubsWinXP", "ubsWinXPCombo" and
// "ubsWinXPTool" give ubsWin40, ubsCombo and ubsExplorer with Themed set. False for an unknown name.
bool ReadButtonStyleIdent(const QString& Ident, TDclUserButtonStyle& Style, bool& Themed);
