/*
 * A combo box that paints its own items once an image list is set. Each item's image comes from
 * the same index in the list and is drawn next to its text, and the item height is kept tall
 * enough for both. An XcsFlatLook helper holds the flat and focus-border state and calls back
 * DrawButton to paint the drop button. DoKeyPress handles typing: a drop-down list picks by first
 * letter when completion is off, and an editable field completes from the items. Font and
 * system-setting changes recompute the item height.
 */
#include "xcs/xcscontrols_combobox.h"

#include "toolkit/sysmetrics.h"
#include "xcs/xcscontrols_draw.h"
#include "xcs/xcscontrols_flat.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

TxcsCustomComboBox::TxcsCustomComboBox(TComponent* owner) : TComboBox(owner)
{
    // The helper gets a callback to DrawButton, so it decides when the button is painted and with
    // which look.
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
    // The font height plus 2, never under 7. For example, a 13-pixel font gives 15, and a 16-pixel
    // image list then raises it to 16.
    int height = std::max(QFontMetrics(Font()->ToQFont()).height() + 2, 7);
    if (const TImageList* list = images_.List())
        height = std::max(height, list->Height());
    return height;
}

void TxcsCustomComboBox::ImageListChanged()
{
    // Owner draw is switched on when a list arrives but never switched off when the list goes;
    // only the height follows.
    if (images_.List())
        SetOwnerDraw(true);
    SetItemHeight(ComputeItemHeight());
}

void TxcsCustomComboBox::ApplyFont()
{
    TComboBox::ApplyFont();
    // flat_ is null until the constructor body runs, so a font applied earlier leaves the item
    // height alone.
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
    // The setting change is handled before the base control sees the message.
    if (message.Msg == WM_SETTINGCHANGE)
        SettingChange();
    TComboBox::WndProc(message);
}

void TxcsCustomComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    // A user OnDrawItem handler replaces this drawing entirely.
    if (OnDrawItem) {
        TComboBox::DrawItem(index, rect, state);
        return;
    }
    TCanvas* canvas = Canvas();
    canvas->FillRect(rect);
    // An index outside the items draws an empty text. "W" stands in for empty text so that
    // centring still has a height.
    const QString text = index >= 0 && index < Combo()->count() ? Combo()->itemText(index) : QString();
    const int textHeight = canvas->TextHeight(text.isEmpty() ? QStringLiteral("W") : text);
    int x = rect.Left + 2;
    if (const TImageList* list = images_.List()) {
        // Image and text share the height of the taller, each centred in it.
        const int tall = std::max(list->Height(), textHeight);
        // For example, a row 20 high with 16-pixel images and 13-pixel text gives tall 16. The
        // image goes at Top+2 and the text at Top+3.
        const int top = rect.Top + (rect.Height() - tall) / 2;
        if (index >= 0 && index < list->Count())
            canvas->Draw(x, top + (tall - list->Height()) / 2, list->GetImage(index));
        // x moves past the image width even when no image exists for this index, so all texts line
        // up in one column.
        x += list->Width() + 2;
    }
    // A clear brush keeps the text from painting a background box over the filled row; the old
    // style is put back afterwards.
    const TBrushStyle brush = canvas->Brush()->Style();
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(x, rect.Top + (rect.Height() - textHeight) / 2, text);
    canvas->Brush()->SetStyle(brush);
}

void TxcsCustomComboBox::DoKeyPress(QChar& key)
{
    TComboBox::DoKeyPress(key);
    // Null and control characters (backspace, Enter) pass through with no search or completion.
    if (key.isNull() || key.unicode() < 0x20)
        return;
    if (autoDropDown_ && !DroppedDown())
        SetDroppedDown(true);
    if (Style() == csDropDownList) {
        // The list searches the typed letters as they come (the combo box's own search); without
        // completion each letter alone picks the next item that starts with it.
        if (!autoComplete_) {
            SelectNextStartingWith(key);
            // Clearing the key stops the base combo box from also handling the letter.
            key = QChar();
        }
    } else if (autoComplete_ && Complete(key)) {
        key = QChar();
    }
}

int TxcsCustomComboBox::FindItemStartingWith(const QString& prefix, int after) const
{
    const int count = Combo()->count();
    // The search wraps round and tries each item once. With 5 items and after 3, it tries 4, 0, 1,
    // 2, then 3. With no items the loop never runs, so there is no modulo by zero.
    for (int step = 1; step <= count; ++step) {
        const int i = (after + step) % count;
        if (Combo()->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void TxcsCustomComboBox::SelectNextStartingWith(QChar key)
{
    // With no selection (-1), the search starts at item 0.
    const int index = FindItemStartingWith(QString(key), std::max(ItemIndex(), -1));
    // Selecting the item already selected changes nothing and emits no activated signal.
    if (index >= 0 && index != ItemIndex()) {
        SetItemIndex(index);
        emit Combo()->activated(index);
    }
}

bool TxcsCustomComboBox::Complete(QChar key)
{
    QLineEdit* edit = Combo()->lineEdit();
    if (!edit)
        return false;
    // Completes only what is typed at the end of the text (or over a selection that runs to it).
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // The end of the replaced range is the selection's end, or the cursor when nothing is
    // selected.
    const int end = edit->hasSelectedText() ? start + int(edit->selectedText().size()) : start;
    if (end != edit->text().size())
        return false;
    const QString typed = edit->text().left(start) + key;
    const int index = FindItemStartingWith(typed, -1);
    // An item longer than MaxLength (when positive) is not offered; the key then falls through to
    // normal typing.
    if (index < 0 || (MaxLength() > 0 && Combo()->itemText(index).size() > MaxLength()))
        return false;
    const bool changed = index != ItemIndex();
    SetItemIndex(index);
    // The field shows the item as it is written; what was not typed stays selected, so that
    // typing on replaces it.
    edit->setText(Combo()->itemText(index));
    // A negative length selects backwards from the end. Typing "ap" against "Apple" shows "Apple"
    // with "ple" selected.
    edit->setSelection(int(edit->text().size()), int(typed.size()) - int(edit->text().size()));
    if (changed)
        emit Combo()->activated(index);
    return true;
}

TRect TxcsCustomComboBox::ButtonRect() const
{
    const int w = ClientWidth(), h = ClientHeight();
    // The button is one scroll-bar width plus 4, inset 2 from the right, top and bottom. A 120×22
    // client with a 17-pixel scroll bar gives (101, 2, 118, 20).
    const int width = GetSystemMetrics(SM_CXVSCROLL) + 4;
    return Rect(w - width + 2, 2, w - 2, h - 2);
}

void TxcsCustomComboBox::DrawButton(TCanvas& canvas, bool focusLook)
{
    // A simple-style combo box has no drop button to draw.
    if (Style() == csSimple)
        return;
    const TRect button = ButtonRect();
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(button);
    xcsDrawArrow(canvas, Rect(button.Left + 2, button.Top + 2, button.Right - 2, button.Bottom - 2), XcsArrow::Down, Enabled());
    if (focusLook) {
        // The focus look draws a raised edge, and Etched adds a sunken outer ring to it; otherwise
        // only a highlight frame is drawn.
        canvas.DrawEdge(button, etched_ ? BDR_SUNKENOUTER | BDR_RAISEDINNER : BDR_RAISEDINNER, BF_RECT);
    } else {
        canvas.Brush()->SetColor(clBtnHighlight);
        canvas.FrameRect(button);
    }
}
