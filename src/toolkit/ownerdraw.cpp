/*
 * Adapts a Qt item view's delegate to two callbacks: paint turns the style state into owner-draw
 * flags and hands over the row and the item's rectangle, and sizeHint lets the measure callback
 * replace only the height.
 */
#include "toolkit/ownerdraw.h"

#include <QPainter>

OwnerDrawDelegate::OwnerDrawDelegate(QObject* parent, DrawFn draw, MeasureFn measure)
    : QStyledItemDelegate(parent), draw_(std::move(draw)), measure_(std::move(measure))
{
}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TOwnerDrawState state = 0;
    if (option.state & QStyle::State_Selected)
        state |= odSelected;
    if (option.state & QStyle::State_HasFocus)
        state |= odFocused;
    if (!(option.state & QStyle::State_Enabled))
        state |= odDisabled;
    const QRect r = option.rect;
    painter->save();
    painter->setClipRect(r);
    // QRect's right and bottom are inclusive, so one is added to each: a row at top 20 with height
    // 18 has bottom() 37 and is passed with bottom 38. The save, clip and restore around the call
    // keep the callback inside the row and keep its painter changes from reaching other rows.
    draw_(painter, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), state);
    painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // With no callback, or an answer of zero or less, the base size stays; the width always stays.
    if (measure_)
        if (const int h = measure_(index.row()); h > 0)
            size.setHeight(h);
    return size;
}
