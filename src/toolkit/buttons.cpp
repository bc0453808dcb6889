#include "toolkit/buttons.h"

#include "toolkit/types.h"

#include <QToolButton>

namespace {

// What the glyph draws: opaque pixels that are not the picture's background (its bottom-left
// pixel when it has no alpha channel) and not white.
bool Inked(const QImage& glyph, QRgb background, int x, int y)
{
    const QRgb p = glyph.pixel(x, y);
    if (glyph.hasAlphaChannel() ? qAlpha(p) < 128 : p == background)
        return false;
    return qGray(p) < 224;
}

// The classic disabled glyph: what the picture draws turns to the button shadow, with a highlight
// copy one pixel down and to the right, so line art reads as disabled (a grey conversion would
// leave black lines black).
QImage DisabledGlyph(const QImage& picture)
{
    const QImage glyph = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb background = glyph.pixel(0, glyph.height() - 1);
    QImage result(glyph.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QRgb highlight = ToQColor(clBtnHighlight).rgba(), shadow = ToQColor(clBtnShadow).rgba();
    for (int y = 0; y + 1 < glyph.height(); ++y)
        for (int x = 0; x + 1 < glyph.width(); ++x)
            if (Inked(glyph, background, x, y))
                result.setPixel(x + 1, y + 1, highlight);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (Inked(glyph, background, x, y))
                result.setPixel(x, y, shadow);
    return result;
}

} // namespace

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new QToolButton())
{
    button_ = static_cast<QToolButton*>(Widget());
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->resize(23, 22);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { Click(); });
    ApplyFont();
}

void TSpeedButton::SetCaption(const QString& caption)
{
    TControl::SetCaption(caption);
    button_->setText(caption);
}

void TSpeedButton::SetGlyph(const QImage& glyph)
{
    QIcon icon(QPixmap::fromImage(glyph));
    if (!glyph.isNull())
        icon.addPixmap(QPixmap::fromImage(DisabledGlyph(glyph)), QIcon::Disabled);
    button_->setIcon(icon);
    button_->setIconSize(glyph.size());
}

void TSpeedButton::SetFlat(bool flat)
{
    flat_ = flat;
    button_->setAutoRaise(flat);
}

bool TSpeedButton::Down() const
{
    return button_->isChecked();
}

void TSpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = index;
    button_->setCheckable(index != 0);
}
