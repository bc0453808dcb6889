/*
 * Runs the change notifications: a component's OnChange, which is held back while an update is
 * open, and a controller's fan-out to the change links registered with it. A link and its
 * controller clear each other's pointers when either one is destroyed.
 */
#include "dcl/dclcomponent.h"

#include <algorithm>

void TDclCustomComponent::EndUpdate(bool Notify)
{
    // Not nested: one EndUpdate ends any number of BeginUpdate calls.
    updating_ = false;
    if (Notify)
        Change();
}

void TDclCustomComponent::Change()
{
    if (!updating_ && OnChange)
        OnChange(this);
}

void TDclCustomComponent::GetChange(TComponent*)
{
    Change();
}

TDclChangeLink::~TDclChangeLink()
{
    if (Sender)
        Sender->UnregisterChangeLink(this);
}

void TDclChangeLink::Change()
{
    if (OnChange)
        OnChange(Sender);
}

TDclBaseController::~TDclBaseController()
{
    for (TDclChangeLink* link : links_)
        link->Sender = nullptr;
    links_.clear();
}

void TDclBaseController::RegisterChangeLink(TDclChangeLink* Link)
{
    if (!Link)
        return;
    Link->Sender = this;
    links_.push_back(Link);
}

void TDclBaseController::UnregisterChangeLink(TDclChangeLink* Link)
{
    const auto it = std::find(links_.begin(), links_.end(), Link);
    if (it == links_.end())
        return;
    Link->Sender = nullptr;
    links_.erase(it);
}

void TDclBaseController::Change()
{
    // Also stays quiet while the component is loading, so values set during loading raise no
    // notifications.
    if (Updating() || (ComponentState() & csLoading))
        return;
    TDclCustomComponent::Change();
    // A link's handler may unregister links: walk a copy and skip those gone meanwhile.
    const std::vector<TDclChangeLink*> links = links_;
    for (TDclChangeLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->Change();
}
