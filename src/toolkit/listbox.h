#pragma once

#include "toolkit/tcontrol.h"

#include <QStringList>

class QListWidget;

// A list of texts; ItemIndex is the selected one (-1 for none).
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    bool ClickOnRelease() const override { return false; }

private:
    QListWidget* list_;
};
