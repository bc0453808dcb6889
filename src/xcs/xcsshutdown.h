#pragma once

#include "xcs/xcscomponent.h"

#include <functional>

enum TxcsShutdownAction { aatPowerOff, aatShutdown, aatReboot, aatLogOff, aatSuspend, aatHibernate };

using TxcsQueryShutdownEvent = std::function<void(TComponent* Sender, bool& CanShutdown)>;

// Powers off, shuts down, restarts, logs off, suspends or hibernates.
class TxcsShutdown : public TxcsComponent {
public:
    using TxcsComponent::TxcsComponent;

    TxcsShutdownAction ActionType = aatPowerOff;
    bool Force = false;
    TxcsQueryShutdownEvent OnQueryShutdown;

    // True when the system took the request; False without the right, when OnQueryShutdown
    // cancels, or when the system refuses.
    bool Execute();
};
