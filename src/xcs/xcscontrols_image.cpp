/*
 * Carries out TxcsCustomImage. An XcsPaintOver draws the caption over whatever TImage paints, and
 * CaptionShown decides whether it appears. LoadFromList copies the chosen image-list entry into
 * the picture whenever the list, index or icon setting changes. The link reports both list changes
 * and freed lists.
 */
#include "xcs/xcscontrols_image.h"

#include "xcs/xcscontrols_draw.h"

#include <QPainter>

TxcsCustomImage::TxcsCustomImage(TComponent* owner) : TImage(owner)
{
    new XcsPaintOver(Widget(), [this](QPainter& painter) {
        if (!CaptionShown())
            return;
        TCanvas canvas;
        canvas.Attach(&painter);
        canvas.Font()->Assign(*Font());
        // A clear brush leaves the picture visible behind the text.
        canvas.Brush()->SetStyle(bsClear);
        TRect r = Rect(0, 0, ClientWidth(), ClientHeight());
        canvas.DrawText(Caption(), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        canvas.Detach();
    });
}

bool TxcsCustomImage::CaptionShown() const
{
    if (Caption().isEmpty())
        return false;
    const QImage& picture = Picture();
    // With CaptionVisible off, the caption shows only while CaptionWhenEmpty is on and the picture
    // is null or has zero size.
    return captionVisible_ || (captionWhenEmpty_ && (picture.isNull() || picture.width() == 0 || picture.height() == 0));
}

void TxcsCustomImage::SetImageList(TImageList* list)
{
    images_.Set(list);
}

void TxcsCustomImage::SetImageIndex(int index)
{
    imageIndex_ = index;
    LoadFromList();
}

void TxcsCustomImage::SetImageListAsIcon(bool asIcon)
{
    imageListAsIcon_ = asIcon;
    LoadFromList();
}

void TxcsCustomImage::LoadFromList()
{
    // An index outside the list leaves the picture there is.
    const TImageList* list = images_.List();
    if (!list || imageIndex_ < 0 || imageIndex_ >= list->Count())
        return;
    QImage picture = list->GetImage(imageIndex_);
    // A bitmap has no transparency: its transparent parts take the control's colour.
    if (!imageListAsIcon_ && picture.hasAlphaChannel()) {
        QImage opaque(picture.size(), QImage::Format_RGB32);
        opaque.fill(ToQColor(Color()));
        QPainter(&opaque).drawImage(0, 0, picture);
        picture = opaque;
    }
    SetPicture(picture);
    Invalidate();
}

void TxcsCustomImage::SetCaptionVisible(bool visible)
{
    captionVisible_ = visible;
    Invalidate();
}

void TxcsCustomImage::SetCaptionWhenEmpty(bool whenEmpty)
{
    captionWhenEmpty_ = whenEmpty;
    Invalidate();
}

void TxcsCustomImage::SetCaption(const QString& caption)
{
    TImage::SetCaption(caption);
    Invalidate();
}

void TxcsCustomImage::Notification(TComponent* component, TOperation operation)
{
    TImage::Notification(component, operation);
    // When the list is freed, the link clears it and calls LoadFromList, which then returns early,
    // so the last picture stays.
    images_.Removed(component, operation);
}
