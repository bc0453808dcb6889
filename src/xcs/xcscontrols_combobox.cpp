#include "xcs/xcscontrols_combobox.h"

#include "toolkit/sysmetrics.h"
#include "xcs/xcscontrols_draw.h"
#include "xcs/xcscontrols_flat.h"

#include <QComboBox>
#include <QFontMetrics>

TxcsCustomComboBox::TxcsCustomComboBox(TComponent* owner) : TComboBox(owner)
{
    flat_ = new XcsFlatLook(this, [this](TCanvas& canvas, bool focusLook) { DrawButton(canvas, focusLook); });
}

bool TxcsCustomComboBox::Flat() const
{
    return flat_->Flat();
}

void TxcsCustomComboBox::SetFlat(bool flat)
{
    flat_->SetFlat(flat);
}

void TxcsCustomComboBox::SetEtched(bool etched)
{
    etched_ = etched;
    Invalidate();
}

bool TxcsCustomComboBox::FocusBorder() const
{
    return flat_->FocusBorder();
}

void TxcsCustomComboBox::SetFocusBorder(bool focusBorder)
{
    flat_->SetFocusBorder(focusBorder);
}

void TxcsCustomComboBox::SetImageList(TImageList* list)
{
    images_.Set(list);
}

void TxcsCustomComboBox::SetImageListAsIcon(bool asIcon)
{
    imageListAsIcon_ = asIcon;
    Invalidate();
}

void TxcsCustomComboBox::Notification(TComponent* component, TOperation operation)
{
    TComboBox::Notification(component, operation);
    images_.Removed(component, operation);
}

void TxcsCustomComboBox::SetEnabled(bool enabled)
{
    TComboBox::SetEnabled(enabled);
    flat_->EnabledChanged();
}

int TxcsCustomComboBox::ComputeItemHeight() const
{
    int height = std::max(QFontMetrics(Font()->ToQFont()).height() + 2, 7);
    if (const TImageList* list = images_.List())
        height = std::max(height, list->Height());
    return height;
}

void TxcsCustomComboBox::ImageListChanged()
{
    if (images_.List())
        SetOwnerDraw(true);
    SetItemHeight(ComputeItemHeight());
}

void TxcsCustomComboBox::ApplyFont()
{
    TComboBox::ApplyFont();
    if (flat_)
        SetItemHeight(ComputeItemHeight());
}

void TxcsCustomComboBox::SettingChange()
{
    SetItemHeight(ComputeItemHeight());
    Invalidate();
}

void TxcsCustomComboBox::WndProc(TMessage& message)
{
    if (message.Msg == WM_SETTINGCHANGE)
        SettingChange();
    TComboBox::WndProc(message);
}

void TxcsCustomComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        TComboBox::DrawItem(index, rect, state);
        return;
    }
    TCanvas* canvas = Canvas();
    canvas->FillRect(rect);
    const QString text = index >= 0 && index < Combo()->count() ? Combo()->itemText(index) : QString();
    const int textHeight = canvas->TextHeight(text.isEmpty() ? QStringLiteral("W") : text);
    int x = rect.Left + 2;
    if (const TImageList* list = images_.List()) {
        // Image and text share the height of the taller, each centred in it.
        const int tall = std::max(list->Height(), textHeight);
        const int top = rect.Top + (rect.Height() - tall) / 2;
        if (index >= 0 && index < list->Count())
            canvas->Draw(x, top + (tall - list->Height()) / 2, list->GetImage(index));
        x += list->Width() + 2;
    }
    const TBrushStyle brush = canvas->Brush()->Style();
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(x, rect.Top + (rect.Height() - textHeight) / 2, text);
    canvas->Brush()->SetStyle(brush);
}

void TxcsCustomComboBox::DoKeyPress(QChar& key)
{
    TComboBox::DoKeyPress(key);
    if (autoDropDown_ && !key.isNull() && key.unicode() >= 0x20 && !DroppedDown())
        SetDroppedDown(true);
}

TRect TxcsCustomComboBox::ButtonRect() const
{
    const int w = ClientWidth(), h = ClientHeight();
    const int width = GetSystemMetrics(SM_CXVSCROLL) + 4;
    return Rect(w - width + 2, 2, w - 2, h - 2);
}

void TxcsCustomComboBox::DrawButton(TCanvas& canvas, bool focusLook)
{
    if (Style() == csSimple)
        return;
    const TRect button = ButtonRect();
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(button);
    xcsDrawArrow(canvas, Rect(button.Left + 2, button.Top + 2, button.Right - 2, button.Bottom - 2), XcsArrow::Down, Enabled());
    if (focusLook) {
        canvas.DrawEdge(button, etched_ ? BDR_SUNKENOUTER | BDR_RAISEDINNER : BDR_RAISEDINNER, BF_RECT);
    } else {
        canvas.Brush()->SetColor(clBtnHighlight);
        canvas.FrameRect(button);
    }
}
