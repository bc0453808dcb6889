#include "toolkit/buttons.h"

#include <QToolButton>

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
    button_->setIcon(QIcon(QPixmap::fromImage(glyph)));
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

void TSpeedButton::SetDown(bool down)
{
    button_->setCheckable(groupIndex_ != 0 || down);
    button_->setChecked(down);
}

void TSpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = index;
    button_->setCheckable(index != 0);
}
