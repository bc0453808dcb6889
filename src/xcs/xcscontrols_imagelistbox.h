#pragma once

#include "toolkit/imagelist.h"
#include "toolkit/listbox.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcscontrols_imagelink.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

// A list box whose items carry an image from an image list and word-wrapped heights.
class TxcsCustomImageListBox : public TListBox {
public:
    explicit TxcsCustomImageListBox(TComponent* owner);
    QString About() const { return xcsAboutText(); }

    TImageList* ImageList() const { return images_.List(); }
    void SetImageList(TImageList* list);
    bool ImageIndexByObject() const { return imageIndexByObject_; }
    void SetImageIndexByObject(bool byObject);
    TTextLayout ImageLayout() const { return imageLayout_; }
    void SetImageLayout(TTextLayout layout);
    bool ImageListAsIcon() const { return imageListAsIcon_; }
    void SetImageListAsIcon(bool asIcon);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    // The image of item `index`: its object value or its index; -1 when the list has none.
    int ImageIndexOf(int index) const;

    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void MeasureItem(int index, int& height) override;
    void Notification(TComponent* component, TOperation operation) override;
    // The system's settings changed: the items are measured and drawn again.
    void SettingChange() { RecreateWnd(); }
    void WndProc(TMessage& message) override;

private:
    XcsImageListLink images_{this, [this] { RecreateWnd(); }};
    bool imageIndexByObject_ = false;
    TTextLayout imageLayout_ = tlCenter;
    bool imageListAsIcon_ = true;
    bool hideSelection_ = false;
    int margin_ = 2;
    int spacing_ = 4;
};

class TxcsImageListBox : public TxcsCustomImageListBox {
public:
    using TxcsCustomImageListBox::TxcsCustomImageListBox;
};
