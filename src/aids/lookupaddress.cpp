/*
 * Builds the lookup service's page address for a callsign, with the base taken from the
 * environment or from the built-in default.
 */
#include "aids/lookupaddress.h"

#include <QUrl>

QString LookupServiceBase()
{
    const QString configured = qEnvironmentVariable("TRV_LOOKUP_SERVICE").trimmed();
    // A variable set only to spaces trims to empty and counts as unset.
    return configured.isEmpty() ? QStringLiteral("https://www.qrz.ru") : configured;
}

QString LookupAddress(const QString& callsign, const QString& base)
{
    // Unreserved marks ("-", ".", "_", "~") are encoded too: only letters and digits pass.
    const QByteArray encoded = QUrl::toPercentEncoding(callsign, QByteArray(), "-._~");
    return base + QStringLiteral("/callsign.phtml?callsign=") + QString::fromLatin1(encoded);
}
