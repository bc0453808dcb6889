#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/imagelist.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcscontrols_imagelink.h"

// An image whose picture may come from an image list, with its caption drawn over the picture.
class TxcsCustomImage : public TImage {
public:
    explicit TxcsCustomImage(TComponent* owner);
    QString About() const { return xcsAboutText(); }

    TImageList* ImageList() const { return images_.List(); }
    void SetImageList(TImageList* list);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    bool ImageListAsIcon() const { return imageListAsIcon_; }
    void SetImageListAsIcon(bool asIcon);
    bool CaptionVisible() const { return captionVisible_; }
    void SetCaptionVisible(bool visible);
    bool CaptionWhenEmpty() const { return captionWhenEmpty_; }
    void SetCaptionWhenEmpty(bool whenEmpty);
    void SetCaption(const QString& caption) override;

    // Whether the caption is drawn over the picture now.
    bool CaptionShown() const;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void LoadFromList();
    XcsImageListLink images_{this, [this] { LoadFromList(); }};
    int imageIndex_ = 0;
    bool imageListAsIcon_ = true;
    bool captionVisible_ = false;
    bool captionWhenEmpty_ = true;
};

class TxcsImage : public TxcsCustomImage {
public:
    using TxcsCustomImage::TxcsCustomImage;
};
