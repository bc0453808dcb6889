/*
 * TDclImageLink holds an image list through a change link: the list is read back from the link's
 * Sender, which is set when the list registers the link. Every change the list reports, each new
 * list, and each index change made while a list is held reach the owner through changed_.
 */
#include "dcl/dclimagelink.h"

#include "dcl/dclcontainer.h"
#include "dcl/imagelists.h"

TDclImageLink::TDclImageLink(TComponent* Owner, std::function<void()> Changed)
    : owner_(Owner), changed_(std::move(Changed))
{
    link_.OnChange = [this](TComponent*) { changed_(); };
}

TDclImageLink::~TDclImageLink()
{
    // Unregistering here means the list no longer holds a link that is about to be destroyed.
    if (link_.Sender)
        link_.Sender->UnregisterChangeLink(&link_);
}

TDclCustomImageList* TDclImageLink::ImageList() const
{
    return static_cast<TDclCustomImageList*>(link_.Sender);
}

void TDclImageLink::SetImageList(TDclCustomImageList* Value)
{
    if (TDclCustomImageList* old = ImageList()) {
        old->UnregisterChangeLink(&link_);
        // Sender is cleared by hand after unregistering, as in Removed, so ImageList returns null
        // until a new list registers.
        link_.Sender = nullptr;
    }
    if (Value) {
        Value->RegisterChangeLink(&link_);
        // Free notification lets the owner's Notification learn when the list goes away and call
        // Removed.
        Value->FreeNotification(owner_);
    }
    // The owner is told even when the same list or null is set.
    changed_();
}

void TDclImageLink::SetIndex(int Index, int Value)
{
    // For example, SetIndex(0, -1) is ignored. SetIndex(1, 3) stores 3, and tells the owner only
    // if a list is held.
    if (Index < 0 || Index > 1 || Value < 0 || Value == indexes_[Index])
        return;
    indexes_[Index] = Value;
    if (ImageList())
        changed_();
}

QString TDclImageLink::InternalText() const
{
    return DefaultListReference(ImageList());
}

void TDclImageLink::ReadInternal(const QString& Text)
{
    SetImageList(ResolveDefaultListReference(Text));
}

void TDclImageLink::Removed(TComponent* Component)
{
    // Letting go of a removed list does not call changed_.
    if (Component && Component == ImageList()) {
        ImageList()->UnregisterChangeLink(&link_);
        link_.Sender = nullptr;
    }
}
