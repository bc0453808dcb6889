#pragma once

#include "platform/instances.h"
#include "xcs/xcscomponent.h"

#include <functional>
#include <memory>

// Lets one copy of the program run: a later copy, once its form is loaded, tells the operator,
// brings the first copy's window forward and ends.
class TxcsOneInstance : public TxcsComponent {
public:
    explicit TxcsOneInstance(TComponent* owner);
    ~TxcsOneInstance() override;

    bool ActivatePrevInstance = true;
    bool ExeNameAsIdentifier = false;
    QString Message;
    QString Identifier;
    bool ShowMessage = false;
    std::function<void(TComponent* Sender)> OnShowMessage;

    void Loaded() override;
    // Checks now; true when another copy already runs (this one then ends). A lock that cannot
    // be taken is told to the operator, and this copy runs on.
    bool Check();
    bool AlreadyRunning() const { return alreadyRunning_; }
    // The name both copies derive their locks from.
    QString BaseName() const;

private:
    std::unique_ptr<platform::InstanceLock> held_;
    bool alreadyRunning_ = false;
};
