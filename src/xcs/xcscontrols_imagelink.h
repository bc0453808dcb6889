#pragma once

#include "toolkit/imagelist.h"

#include <functional>

// The image list a control draws from. The control hears of every change, also when the list
// is freed; it passes its Notification on to Removed.
class XcsImageListLink {
public:
    XcsImageListLink(TComponent* control, std::function<void()> changed)
        : control_(control), changed_(std::move(changed)) {}
    TImageList* List() const { return list_; }
    void Set(TImageList* list)
    {
        if (list_)
            list_->RemoveFreeNotification(control_);
        list_ = list;
        if (list)
            list->FreeNotification(control_);
        changed_();
    }
    void Removed(TComponent* component, TComponent::TOperation operation)
    {
        if (operation == TComponent::opRemove && component == list_) {
            list_ = nullptr;
            changed_();
        }
    }

private:
    TComponent* control_;
    std::function<void()> changed_;
    TImageList* list_ = nullptr;
};
