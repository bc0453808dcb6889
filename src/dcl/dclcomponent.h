#pragma once

#include "toolkit/tcomponent.h"
#include "toolkit/tcontrol.h"

#include <QString>
#include <vector>

// The base of the library's non-visual components: an About text and a change event that an
// update bracket holds back.
class TDclCustomComponent : public TComponent {
public:
    explicit TDclCustomComponent(TComponent* owner = nullptr) : TComponent(owner) {}

    QString About;
    TNotifyEvent OnChange;

    void BeginUpdate() { updating_ = true; }
    void EndUpdate(bool Notify);
    bool Updating() const { return updating_; }
    bool Created() const { return created_; }

    virtual void Change();
    // The receiver of change links.
    virtual void GetChange(TComponent* Sender);
    virtual void AfterCreate() {}

private:
    bool updating_ = false;
    bool created_ = true;
};

class TDclBaseController;

// A control's end of a controller's notifications.
class TDclChangeLink {
public:
    TDclChangeLink() = default;
    virtual ~TDclChangeLink();
    TDclChangeLink(const TDclChangeLink&) = delete;
    TDclChangeLink& operator=(const TDclChangeLink&) = delete;

    TDclBaseController* Sender = nullptr;
    TNotifyEvent OnChange;
    virtual void Change();
};

// Tells every registered change link about its changes, in registration order.
class TDclBaseController : public TDclCustomComponent {
public:
    explicit TDclBaseController(TComponent* owner = nullptr) : TDclCustomComponent(owner) {}
    ~TDclBaseController() override;

    void RegisterChangeLink(TDclChangeLink* Link);
    void UnregisterChangeLink(TDclChangeLink* Link);
    const std::vector<TDclChangeLink*>& Links() const { return links_; }
    void Change() override;

private:
    std::vector<TDclChangeLink*> links_;
};
