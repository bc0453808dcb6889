/*
 * Implements the setters, copying and summary text of the layout and caption settings objects, and
 * the lookup of a stored button style name. Setters hand their value to Store. Each Assign copies
 * fields only from a source of its own class and passes any other source to its base class. A
 * completed copy ends in Change or, for the button layout, in EndObjectUpdate(true).
 */
#include "dcl/captions.h"

void TDclGlyphTextLayout::SetAlignText2Glyph(TDclTextArrange value)
{
    Store(alignText2Glyph_, value);
}

void TDclGlyphTextLayout::SetOffsetX(int value)
{
    Store(offsetX_, value);
}

void TDclGlyphTextLayout::SetOffsetY(int value)
{
    Store(offsetY_, value);
}

void TDclGlyphTextLayout::SetSpacing(int value)
{
    Store(spacing_, value);
}

void TDclGlyphTextLayout::SetAlignment(TDclAlignment value)
{
    Store(alignment_, value);
}

void TDclGlyphTextLayout::Assign(const TDclObject* Source)
{
    // A matching source has its fields copied directly, bypassing the setters, so Change is called
    // once at the end rather than once per field.
    const auto* other = dynamic_cast<const TDclGlyphTextLayout*>(Source);
    if (!other) {
        TDclObject::Assign(Source);
        return;
    }
    alignment_ = other->alignment_;
    alignText2Glyph_ = other->alignText2Glyph_;
    offsetX_ = other->offsetX_;
    offsetY_ = other->offsetY_;
    spacing_ = other->spacing_;
    Change();
}

void TDclButtonLayout::Assign(const TDclObject* Source)
{
    const auto* other = dynamic_cast<const TDclButtonLayout*>(Source);
    if (!other) {
        TDclGlyphTextLayout::Assign(Source);
        return;
    }
    // The inherited fields go through their setters inside the
    // BeginObjectUpdate/EndObjectUpdate(true) bracket, while the arrow fields are written
    // directly.
    BeginObjectUpdate();
    SetAlignment(other->Alignment());
    SetAlignText2Glyph(other->AlignText2Glyph());
    SetOffsetX(other->OffsetX());
    SetOffsetY(other->OffsetY());
    SetSpacing(other->Spacing());
    arrow_ = other->arrow_;
    arrowIndent_ = other->arrowIndent_;
    arrowPosition_ = other->arrowPosition_;
    arrowColor_ = other->arrowColor_;
    arrowSize_ = other->arrowSize_;
    EndObjectUpdate(true);
}

// Copies the caption fields without any notification, leaving the single Change to the caller;
// TDclFxCaption::Assign reuses it and then copies its own position and angle.
void TDcl3DCaption::CopyCaption(const TDcl3DCaption& other)
{
    // The orientation stays the target's own.
    disabledStyle_ = other.disabledStyle_;
    lightDepth_ = other.lightDepth_;
    shadowDepth_ = other.shadowDepth_;
    lightColor_ = other.lightColor_;
    shadowColor_ = other.shadowColor_;
    style_ = other.style_;
    tracing_ = other.tracing_;
}

void TDcl3DCaption::Assign(const TDclObject* Source)
{
    const auto* other = dynamic_cast<const TDcl3DCaption*>(Source);
    if (!other) {
        TDclObject::Assign(Source);
        return;
    }
    CopyCaption(*other);
    Change();
}

QString TDcl3DCaption::SummaryText() const
{
    // The array is indexed by style_, so each word sits at its style's value, e.g. style 2 gives
    // "{raised}"; index 6 holds an empty word and gives "{}".
    static const char* const words[] = {"Disabled", "sunken", "raised", "sunken shadow", "raised shadow",
                                        "PColor sunken", "", "shadow", "outline", "extrude", "extrude enh"};
    return QLatin1Char('{') + QString::fromLatin1(words[style_]) + QLatin1Char('}');
}

void TDclFxCaption::SetAngle(int value)
{
    // The value is clamped first, and 360 is then stored as 0 because both name the same angle,
    // e.g. SetAngle(360) leaves angle_ at 0.
    value = TDclAngle::Clamp(value);
    if (value == angle_)
        return;
    angle_ = value == 360 ? 0 : value;
    Change();
}

void TDclFxCaption::SetPosXY(int X, int Y)
{
    // Both coordinates are set inside one update bracket, which is closed with false.
    BeginObjectUpdate();
    SetPosX(X);
    SetPosY(Y);
    EndObjectUpdate(false);
}

void TDclFxCaption::Assign(const TDclObject* Source)
{
    const auto* other = dynamic_cast<const TDclFxCaption*>(Source);
    if (!other) {
        TDcl3DCaption::Assign(Source);
        return;
    }
    CopyCaption(*other);
    posX_ = other->posX_;
    posY_ = other->posY_;
    angle_ = other->angle_;
    Change();
}

QString TDclFxCaption::SummaryText() const
{
    QString text = TDcl3DCaption::SummaryText();
    if (angle_ == 0)
        return text;
    // The angle is merged inside the braces, e.g. "{raised}" with angle 45 becomes "{raised, rot:
    // 45°}". "{Disabled}" is dropped entirely, giving "{ rot: 45°}".
    text = text == QStringLiteral("{Disabled}") ? QStringLiteral("{") : text.chopped(1) + QLatin1Char(',');
    return text + QStringLiteral(" rot: ") + QString::number(angle_) + QStringLiteral("°}");
}

bool ReadButtonStyleIdent(const QString& Ident, TDclUserButtonStyle& Style, bool& Themed)
{
    static const char* const names[] = {"ubsWin31", "ubsWin40", "ubsIde", "ubsIdeFlat", "ubsFlat",
                                        "ubsFlatUnColored", "ubsNavigator", "ubsExplorer",
                                        "ubsExplorerColored", "ubsIntegrated", "ubsCombo", "ubsOffice",
                                        "ubsOfficeTransp", "ubsWin40Ext"};
    const struct { const char* name; TDclUserButtonStyle style; } retired[] = {
        {"ubsWinXP", ubsWin40}, {"ubsWinXPCombo", ubsCombo}, {"ubsWinXPTool", ubsExplorer}};
    // Retired names are checked first and are the only case that sets Themed; a current name
    // leaves Themed as the caller had it. Both loops compare without regard to case.
    for (const auto& r : retired) {
        if (Ident.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) {
            Style = r.style;
            Themed = true;
            return true;
        }
    }
    for (int i = 0; i < int(std::size(names)); ++i) {
        // A current name's index in names is its style value, e.g. "UBSFLAT" matches index 4 and
        // gives style 4. On false, neither Style nor Themed is touched.
        if (Ident.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
            Style = TDclUserButtonStyle(i);
            return true;
        }
    }
    return false;
}
