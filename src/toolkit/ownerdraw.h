#pragma once

#include "toolkit/types.h"

#include <QStyledItemDelegate>
#include <functional>

class TWinControl;

// The state of an owner-drawn item.
enum TOwnerDrawFlag : unsigned { odSelected = 0x1, odDisabled = 0x4, odFocused = 0x10, odComboBoxEdit = 0x1000 };
using TOwnerDrawState = unsigned;

using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

// Hands the painting and sizing of a list's items to its control: `draw` paints item `row` in
// `rect` through the painter, `measure` gives its height (below 1: the view's own size).
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    using DrawFn = std::function<void(QPainter* painter, int row, const TRect& rect, TOwnerDrawState state)>;
    using MeasureFn = std::function<int(int row)>;
    OwnerDrawDelegate(QObject* parent, DrawFn draw, MeasureFn measure);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DrawFn draw_;
    MeasureFn measure_;
};
