/*
 * Asks systemd-logind's Manager on the system bus whether a session action may be taken, and takes
 * it. Each action maps to a pair of methods, one that asks and one that acts. LogOff has no pair:
 * it is always allowed and is done by terminating the session named in XDG_SESSION_ID.
 */
#include "platform/session_logind.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace platform {
namespace {

const char* const kService = "org.freedesktop.login1";

struct Methods {
    const char* can;
    const char* act;
};

// LogOff gives a null pair, which allowed() checks before calling anything.
Methods methodsOf(SessionAction action)
{
    switch (action) {
    case SessionAction::PowerOff: return {"CanPowerOff", "PowerOff"};
    case SessionAction::Halt: return {"CanHalt", "Halt"};
    case SessionAction::Reboot: return {"CanReboot", "Reboot"};
    case SessionAction::Suspend: return {"CanSuspend", "Suspend"};
    case SessionAction::Hibernate: return {"CanHibernate", "Hibernate"};
    case SessionAction::LogOff: break;
    }
    return {nullptr, nullptr};
}

QDBusInterface manager()
{
    return QDBusInterface(QLatin1String(kService), QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
}

} // namespace

bool LogindSession::allowed(SessionAction action)
{
    const Methods m = methodsOf(action);
    if (!m.can)
        return true;   // a user may always end their own session
    QDBusInterface logind = manager();
    const QDBusReply<QString> reply = logind.call(QLatin1String(m.can));
    // Any other answer, or a failed call, counts as not allowed.
    return reply.isValid() && (reply.value() == QLatin1String("yes") || reply.value() == QLatin1String("challenge"));
}

bool LogindSession::perform(SessionAction action, bool force)
{
    QDBusInterface logind = manager();
    if (!logind.isValid())
        return false;
    if (action == SessionAction::LogOff) {
        const QString id = qEnvironmentVariable("XDG_SESSION_ID");
        if (id.isEmpty())
            return false;
        // Success means a reply message came back; a failed call arrives as an error message.
        return logind.call(QStringLiteral("TerminateSession"), id).type() == QDBusMessage::ReplyMessage;
    }
    // Without force the request may ask for a password; with it, it is made as it stands.
    const QDBusMessage reply = logind.call(QLatin1String(methodsOf(action).act), !force);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace platform
