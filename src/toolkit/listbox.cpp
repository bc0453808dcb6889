/*
 * Wraps a QListWidget as a list box. The items are the widget's items, each item's object value is
 * stored under Qt::UserRole, and the selection is the current row. A delegate sends painting to
 * DrawItem through canvas_, which is attached to the delegate's painter for one item at a time,
 * and sends sizing to MeasureItem. Changing the style, the item height or the font lays the items
 * out again, so the delegate measures and paints them anew.
 */
#include "toolkit/listbox.h"

#include "toolkit/dispatch.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>

TListBox::TListBox(TComponent* owner) : TWinControl(owner, new QListWidget())
{
    list_ = static_cast<QListWidget*>(Widget());
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this] { Click(); });
    list_->setItemDelegate(new OwnerDrawDelegate(
        list_,
        [this](QPainter* painter, int row, const TRect& rect, TOwnerDrawState state) {
            canvas_.Attach(painter);
            canvas_.Font()->Assign(*Font());
            // Selected items start in the highlight colours, as the classic list prepares them.
            canvas_.Brush()->SetColor(state & odSelected ? clHighlight : Color());
            if (state & odSelected)
                canvas_.Font()->SetColor(clHighlightText);
            Dispatch([&] { DrawItem(row, rect, state); });
            // The canvas holds the painter only while this one item is drawn.
            canvas_.Detach();
        },
        [this](int row) {
            // The standard style returns 0 and never consults itemHeight_ or MeasureItem.
            if (style_ == lbStandard)
                return 0;
            int height = itemHeight_;
            // The fixed style gives every item itemHeight_. The variable style starts each item at
            // itemHeight_ and lets MeasureItem change it.
            if (style_ == lbOwnerDrawVariable)
                Dispatch([&] { MeasureItem(row, height); });
            return height;
        }));
    SetColor(clWindow);
    ApplyFont();
}

TListBox::~TListBox() = default;

QStringList TListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < list_->count(); ++i)
        items << list_->item(i)->text();
    return items;
}

int TListBox::Count() const
{
    return list_->count();
}

QString TListBox::Item(int index) const
{
    const QListWidgetItem* it = list_->item(index);
    return it ? it->text() : QString();
}

void TListBox::SetItems(const QStringList& items)
{
    list_->clear();
    list_->addItems(items);
}

void TListBox::AddObject(const QString& item, std::intptr_t object)
{
    auto* it = new QListWidgetItem(item);
    // Kept as a qlonglong in the item. Objects reads it back and gives 0 for an index outside the
    // list or for an item added through SetItems.
    it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(object));
    list_->addItem(it);
}

std::intptr_t TListBox::Objects(int index) const
{
    const QListWidgetItem* it = list_->item(index);
    return it ? std::intptr_t(it->data(Qt::UserRole).toLongLong()) : 0;
}

int TListBox::ItemIndex() const
{
    return list_->currentRow();
}

void TListBox::SetItemIndex(int index)
{
    list_->setCurrentRow(index);
}

void TListBox::SetStyle(TListBoxStyle style)
{
    style_ = style;
    RecreateWnd();
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    RecreateWnd();
}

TRect TListBox::ItemRect(int index) const
{
    const QListWidgetItem* it = list_->item(index);
    if (!it)
        return {};
    const QRect r = list_->visualItemRect(it);
    // QRect's right and bottom are inclusive, so adding 1 gives exclusive TRect edges. For
    // example, left 0 and width 100 give Right 100.
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TListBox::RecreateWnd()
{
    list_->doItemsLayout();
    list_->viewport()->update();
}

void TListBox::ApplyFont()
{
    TWinControl::ApplyFont();
    // Laying out again needs the list widget, so it is skipped while list_ is still null.
    if (list_)
        RecreateWnd();
}

void TListBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // Without a handler, fills with the brush colour the delegate prepared and writes the text 2
    // pixels in.
    canvas_.FillRect(rect);
    canvas_.TextOut(rect.Left + 2, rect.Top, Item(index));
}

void TListBox::MeasureItem(int index, int& height)
{
    // Without a handler the height stays at the itemHeight_ it was given.
    if (OnMeasureItem)
        OnMeasureItem(this, index, height);
}
