/*
 * Implements the colour drop-down and the group box. Each drop-down item carries its colour's
 * value as item data, and the one custom entry after the named colours carries -1. SetSelected
 * maps a colour onto an item without firing events, while Picked turns the operator's choice into
 * Choose, which also fires OnChange. The group box only mirrors its caption into the frame's
 * title.
 */
#include "toolkit/colorbox.h"

#include "toolkit/dispatch.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QPixmap>

namespace {

struct NamedColor {
    TColor color;
    const char* name;
};

const NamedColor kColors[] = {
    {clBlack, "Black"},   {clMaroon, "Maroon"}, {clGreen, "Green"},   {clOlive, "Olive"},
    {clNavy, "Navy"},     {clPurple, "Purple"}, {clTeal, "Teal"},     {clGray, "Gray"},
    {clSilver, "Silver"}, {clRed, "Red"},       {clLime, "Lime"},     {clYellow, "Yellow"},
    {clBlue, "Blue"},     {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},   {clWhite, "White"},
    {clMoneyGreen, "Money Green"}, {clSkyBlue, "Sky Blue"}, {clCream, "Cream"}, {clMedGray, "Medium Gray"},
};
// Also the index of the custom entry, which sits right after the named colours.
constexpr int kColorCount = int(sizeof(kColors) / sizeof(kColors[0]));

QIcon Swatch(TColor color)
{
    QPixmap p(16, 12);
    p.fill(ToQColor(color));
    return QIcon(p);
}

} // namespace

TColorBox::TColorBox(TComponent* owner) : TWinControl(owner, new QComboBox())
{
    combo_ = static_cast<QComboBox*>(Widget());
    combo_->resize(145, 22);
    for (const NamedColor& c : kColors)
        combo_->addItem(Swatch(c.color), QString::fromLatin1(c.name), int(c.color));
    combo_->addItem(QStringLiteral("Custom..."), int(-1));
    combo_->setCurrentIndex(0);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { Picked(index); });
}

int TColorBox::IndexOf(TColor color) const
{
    for (int i = 0; i < combo_->count(); ++i)
        if (combo_->itemData(i).toInt() == int(color) && combo_->itemData(i).toInt() != -1)
            return i;
    return -1;
}

void TColorBox::SetSelected(TColor color)
{
    selected_ = color;
    int index = IndexOf(color);
    if (index < 0) {
        // A colour off the list shows as the custom entry, named by its value.
        index = kColorCount;
        // For example, a colour 0x00FF8000 shows as "$00FF8000"; the custom entry keeps that text
        // until the next colour that is off the list replaces it.
        combo_->setItemText(index, QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper());
        combo_->setItemIcon(index, Swatch(color));
    }
    combo_->setCurrentIndex(index);
}

void TColorBox::Choose(TColor color)
{
    SetSelected(color);
    Fire(OnChange, this);
}

void TColorBox::Picked(int index)
{
    if (index != kColorCount) {
        Choose(TColor(combo_->itemData(index).toInt()));
        return;
    }
    // The custom entry: the operator picks any colour; cancelling keeps the one there was.
    const QColor c = QColorDialog::getColor(ToQColor(selected_), combo_);
    if (c.isValid())
        Choose(FromQColor(c));
    else
        SetSelected(selected_);
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox())
{
    box_ = static_cast<QGroupBox*>(Widget());
    box_->setFocusPolicy(Qt::NoFocus);
    box_->resize(185, 105);
}

void TGroupBox::SetCaption(const QString& caption)
{
    TWinControl::SetCaption(caption);
    box_->setTitle(caption);
}
