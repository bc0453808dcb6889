#pragma once

#include "toolkit/imagelist.h"
#include "toolkit/stdctrls.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcscontrols_imagelink.h"

class XcsFlatLook;

// A combo box with a flat border and button, and images from an image list before the texts.
class TxcsCustomComboBox : public TComboBox {
public:
    explicit TxcsCustomComboBox(TComponent* owner);
    QString About() const { return xcsAboutText(); }

    bool Flat() const;
    void SetFlat(bool flat);
    bool Etched() const { return etched_; }
    void SetEtched(bool etched);
    bool FocusBorder() const;
    void SetFocusBorder(bool focusBorder);
    TImageList* ImageList() const { return images_.List(); }
    void SetImageList(TImageList* list);
    bool ImageListAsIcon() const { return imageListAsIcon_; }
    void SetImageListAsIcon(bool asIcon);
    int ListWidth() const { return DroppedWidth(); }
    void SetListWidth(int width) { SetDroppedWidth(width); }
    // Typing in the field completes it with the first item that starts with what is typed; in a
    // drop-down list the typed letters search the items together, not one by one.
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool autoComplete) { autoComplete_ = autoComplete; }
    bool AutoDropDown() const { return autoDropDown_; }
    void SetAutoDropDown(bool autoDropDown) { autoDropDown_ = autoDropDown; }
    void SetEnabled(bool enabled) override;
    XcsFlatLook* FlatLook() const { return flat_; }

    // The larger of the font height + 2 and 7, and with images of the image height.
    int ComputeItemHeight() const;
    // Tells the control that its image list changed: the item height is computed again.
    void ImageListChanged();
    // The drop button's rectangle in the flat look.
    TRect ButtonRect() const;

    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void DoKeyPress(QChar& key) override;
    void Notification(TComponent* component, TOperation operation) override;
    // The system's font or metrics changed: the item height is computed again and the flat
    // button drawn anew.
    void SettingChange();
    void WndProc(TMessage& message) override;

protected:
    void ApplyFont() override;

private:
    void DrawButton(TCanvas& canvas, bool focusLook);
    // The first item after `after` (round the list) whose text starts with prefix, any case.
    int FindItemStartingWith(const QString& prefix, int after) const;
    void SelectNextStartingWith(QChar key);
    // Completes the field with the first item that starts with what it will hold after key.
    bool Complete(QChar key);
    XcsFlatLook* flat_ = nullptr;
    XcsImageListLink images_{this, [this] { ImageListChanged(); }};
    bool etched_ = false;
    bool imageListAsIcon_ = true;
    bool autoComplete_ = true;
    bool autoDropDown_ = false;
};

class TxcsComboBox : public TxcsCustomComboBox {
public:
    using TxcsCustomComboBox::TxcsCustomComboBox;
};
