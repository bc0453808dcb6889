/*
 * Carries out TxcsCustomImageListBox. As an owner-drawn list with variable heights, each item is
 * sized by MeasureItem and painted by DrawItem, unless the matching user event is set.
 * ImageIndexOf picks each item's image. Changes that affect heights (the list, margin, spacing or
 * system settings) rebuild the window through RecreateWnd so items are measured again.
 * Drawing-only settings just invalidate.
 */
#include "xcs/xcscontrols_imagelistbox.h"

#include <QListWidget>

TxcsCustomImageListBox::TxcsCustomImageListBox(TComponent* owner) : TListBox(owner)
{
    SetStyle(lbOwnerDrawVariable);
    // Items are as wide as the list; a long text is cut, never scrolled sideways.
    List()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TxcsCustomImageListBox::SetImageList(TImageList* list)
{
    images_.Set(list);
}

void TxcsCustomImageListBox::Notification(TComponent* component, TOperation operation)
{
    TListBox::Notification(component, operation);
    images_.Removed(component, operation);
}

void TxcsCustomImageListBox::SetImageIndexByObject(bool byObject)
{
    imageIndexByObject_ = byObject;
    Invalidate();
}

void TxcsCustomImageListBox::SetImageLayout(TTextLayout layout)
{
    imageLayout_ = layout;
    Invalidate();
}

void TxcsCustomImageListBox::SetImageListAsIcon(bool asIcon)
{
    imageListAsIcon_ = asIcon;
    Invalidate();
}

void TxcsCustomImageListBox::SetHideSelection(bool hide)
{
    hideSelection_ = hide;
    Invalidate();
}

void TxcsCustomImageListBox::WndProc(TMessage& message)
{
    if (message.Msg == WM_SETTINGCHANGE)
        SettingChange();
    TListBox::WndProc(message);
}

void TxcsCustomImageListBox::SetMargin(int margin)
{
    margin_ = std::max(0, margin);
    RecreateWnd();
}

void TxcsCustomImageListBox::SetSpacing(int spacing)
{
    spacing_ = spacing;
    RecreateWnd();
}

int TxcsCustomImageListBox::ImageIndexOf(int index) const
{
    const TImageList* list = images_.List();
    if (!list)
        return -1;
    // With ImageIndexByObject, the item's object value is taken as the image number. For example,
    // an object of 3 in a list of 3 images is out of range and gives -1.
    const std::intptr_t image = imageIndexByObject_ ? Objects(index) : index;
    return image >= 0 && image < list->Count() ? int(image) : -1;
}

void TxcsCustomImageListBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        TListBox::DrawItem(index, rect, state);
        return;
    }
    TCanvas* canvas = Canvas();
    // Resets the selection colours to the control's own, so a selected item looks like any other.
    if (hideSelection_) {
        canvas->Brush()->SetColor(Color());
        canvas->Font()->SetColor(Font()->Color());
    }
    canvas->FillRect(rect);
    TRect text = Rect(rect.Left + 2 + margin_, rect.Top + margin_, rect.Right - margin_, rect.Bottom - margin_);
    if (const int image = ImageIndexOf(index); image >= 0) {
        const TImageList* list = images_.List();
        const int h = list->Height();
        const int top = imageLayout_ == tlTop      ? text.Top
                        : imageLayout_ == tlBottom ? text.Bottom - h
                                                   : text.Top + (text.Height() - h) / 2;
        canvas->Draw(text.Left, top, list->GetImage(image));
        text.Left += list->Width() + spacing_;
    }
    // The brush style is restored after the text, so later items fill their background again.
    const TBrushStyle brush = canvas->Brush()->Style();
    canvas->Brush()->SetStyle(bsClear);
    canvas->DrawText(Item(index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas->Brush()->SetStyle(brush);
    if ((state & odFocused) && !hideSelection_)
        canvas->DrawFocusRect(rect);
}

void TxcsCustomImageListBox::MeasureItem(int index, int& height)
{
    if (OnMeasureItem) {
        TListBox::MeasureItem(index, height);
        return;
    }
    const TImageList* list = images_.List();
    const int imageWidth = list ? list->Width() : 0;
    const int imageHeight = list ? list->Height() : 0;
    TCanvas canvas;   // measures only
    canvas.Font()->Assign(*Font());
    // For a list 200 wide with 16-pixel images, spacing 4 and margin 2, text wraps in 176 pixels.
    // A one-line height of 15 then gives max(15, 16) + 4 = 20.
    TRect r = Rect(0, 0, std::max(1, Width() - imageWidth - spacing_ - 2 * margin_), 0);
    const int textHeight = canvas.DrawText(Item(index), r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    height = std::max(textHeight, imageHeight) + 2 * margin_;
}
