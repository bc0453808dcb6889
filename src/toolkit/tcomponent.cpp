/*
 * Maintains the owner tree and the free-notification links. Each component registers with its
 * owner when constructed. On destruction it notifies every linked component, frees its owned
 * components newest first, and then leaves its owner. Links are mutual, so destroying either side
 * clears both lists.
 */
#include "toolkit/tcomponent.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) {
        owner_->components_.push_back(this);
        // A component built while its owner loads is part of that load.
        if (owner_->state_ & csLoading)
            state_ |= csLoading;
    }
}

TComponent::~TComponent()
{
    state_ |= csDestroying;
    // A copy, since Notification handlers may add or remove links while the loop runs.
    const std::vector<TComponent*> listeners = freeNotifies_;
    for (TComponent* c : listeners) {
        c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this), c->freeNotifies_.end());
        c->Notification(this, opRemove);
    }
    freeNotifies_.clear();
    while (!components_.empty()) {
        TComponent* child = components_.back();
        components_.pop_back();
        // Cleared first so the child's destructor does not call Remove on this list while it is
        // being emptied.
        child->owner_ = nullptr;
        delete child;
    }
    if (owner_)
        owner_->Remove(this);
}

void TComponent::Remove(TComponent* child)
{
    components_.erase(std::remove(components_.begin(), components_.end(), child), components_.end());
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    // Adds the link in both directions, each only once, so repeated calls leave a single link.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) == component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component), freeNotifies_.end());
    component->freeNotifies_.erase(std::remove(component->freeNotifies_.begin(), component->freeNotifies_.end(), this),
                                   component->freeNotifies_.end());
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    for (TComponent* c : components_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::LoadTree()
{
    // A Loaded handler may create components; those are built at run time, not loaded.
    const std::vector<TComponent*> loading = components_;
    for (TComponent* c : loading)
        if (c->state_ & csLoading)
            c->LoadTree();
    // This component's Loaded runs only after all its owned components have finished loading.
    if (state_ & csLoading)
        Loaded();
}
