/*
 * Maps ActionType to a session action by position, checks the right, lets OnQueryShutdown cancel,
 * and then asks the session to perform the action with Force.
 */
#include "xcs/xcsshutdown.h"

#include "platform/session.h"

bool TxcsShutdown::Execute()
{
    static const platform::SessionAction actions[] = {
        platform::SessionAction::PowerOff, platform::SessionAction::Halt, platform::SessionAction::Reboot,
        platform::SessionAction::LogOff, platform::SessionAction::Suspend, platform::SessionAction::Hibernate,
    };
    // The table's order must follow TxcsShutdownAction, so aatShutdown maps to Halt.
    const platform::SessionAction action = actions[ActionType];
    platform::Session& session = platform::session();
    // This system is always of the NT kind, which asks for the right first.
    if (!session.allowed(action))
        return false;
    bool canShutdown = true;
    if (OnQueryShutdown)
        OnQueryShutdown(this, canShutdown);
    if (!canShutdown)
        return false;
    return session.perform(action, Force);
}
