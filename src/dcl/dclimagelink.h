#pragma once

#include "dcl/dclcomponent.h"

#include <functional>

class TDclCustomImageList;

// A control's link to an image list of the library: the list, the image and the list item
// chosen in it. The owner hears of every change that matters through Changed.
class TDclImageLink {
public:
    TDclImageLink(TComponent* Owner, std::function<void()> Changed);
    ~TDclImageLink();
    TDclImageLink(const TDclImageLink&) = delete;
    TDclImageLink& operator=(const TDclImageLink&) = delete;

    TDclCustomImageList* ImageList() const;
    void SetImageList(TDclCustomImageList* Value);
    int ImageIndex() const { return indexes_[0]; }
    int ListIndex() const { return indexes_[1]; }
    // 0 ImageIndex, 1 ListIndex: a negative or unchanged value is ignored.
    void SetIndex(int Index, int Value);
    // The hidden "Internal" value: which default list the link holds ("" for any other).
    QString InternalText() const;
    void ReadInternal(const QString& Text);
    // The owner's Notification: a list being removed is let go.
    void Removed(TComponent* Component);

private:
    TComponent* owner_;
    std::function<void()> changed_;
    TDclChangeLink link_;
    int indexes_[2] = {0, 0};
};
