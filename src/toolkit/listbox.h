#pragma once

#include "toolkit/ownerdraw.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tcontrol.h"

#include <QStringList>
#include <cstdint>

class QListWidget;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// A list of texts; ItemIndex is the selected one (-1 for none). Each item carries an object
// value. Owner-drawn styles paint items through DrawItem (OnDrawItem when set) on Canvas and,
// with variable heights, size them through MeasureItem (OnMeasureItem when set).
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;
    QStringList Items() const;
    int Count() const;
    QString Item(int index) const;   // empty outside the list
    void SetItems(const QStringList& items);
    void AddObject(const QString& item, std::intptr_t object);
    std::intptr_t Objects(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);

    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The item's rectangle in the list's client coordinates (empty when not laid out).
    TRect ItemRect(int index) const;
    TCanvas* Canvas() { return &canvas_; }
    // Measures and lays the items out again, as a re-created window would.
    void RecreateWnd();

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height);

protected:
    bool ClickOnRelease() const override { return false; }
    void ApplyFont() override;
    QListWidget* List() const { return list_; }

private:
    QListWidget* list_ = nullptr;
    TCanvas canvas_;
    TListBoxStyle style_ = lbStandard;
    int itemHeight_ = 13;
};
