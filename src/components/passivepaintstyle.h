#pragma once

#include "components/passivebackground.h"
#include "components/passivepainting.h"
#include "components/passiveshadow.h"
#include "components/styleselection.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tcomponent.h"

// The owner of a paint style that wants to hear of every change made through a setter.
class TstStyleListener {
public:
    virtual ~TstStyleListener() = default;
    virtual void MarkCustom() = 0;
};

// The painting settings a hint manager publishes, and the hint windows' screen copy.
class TstPassivePaintStyle {
public:
    explicit TstPassivePaintStyle(TComponent* owner);
    TComponent* Owner() const { return owner_; }
    TstPassiveBackground* Background() { return &background_; }
    TstPassiveShadow* Shadow() { return &shadow_; }
    TstPassivePainting* Painting() { return &painting_; }
    TstControlSelection* Selection() { return &selection_; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int v) { groupIndex_ = v; }
    void SetInternalValue(int v) { internal_ = v; }
    TBitmap* CacheBitmap() { return &cache_; }
    // Tells the owner, when it listens, that a setting changed.
    void NotifyOwner();

private:
    TComponent* owner_;
    TstPassiveBackground background_;
    TstPassiveShadow shadow_;
    TstPassivePainting painting_;
    TstControlSelection selection_;
    int groupIndex_ = 0;
    int internal_ = 0;   // stored, read by nothing
    TBitmap cache_;
};
