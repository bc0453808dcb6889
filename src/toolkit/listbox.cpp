#include "toolkit/listbox.h"

#include <QListWidget>

TListBox::TListBox(TComponent* owner) : TWinControl(owner, new QListWidget())
{
    list_ = static_cast<QListWidget*>(Widget());
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this] { Click(); });
    ApplyFont();
}

QStringList TListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < list_->count(); ++i)
        items << list_->item(i)->text();
    return items;
}

void TListBox::SetItems(const QStringList& items)
{
    list_->clear();
    list_->addItems(items);
}

int TListBox::ItemIndex() const
{
    return list_->currentRow();
}

void TListBox::SetItemIndex(int index)
{
    list_->setCurrentRow(index);
}
