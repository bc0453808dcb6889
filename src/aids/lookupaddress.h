#pragma once

#include <QString>

// The callsign lookup service's base address (scheme and host): $TRV_LOOKUP_SERVICE, or the
// default service.
QString LookupServiceBase();

// The page of a callsign on the lookup service. Everything but Latin letters and digits is
// percent-encoded (as UTF-8), so "UA3A/P" reaches the service whole.
QString LookupAddress(const QString& callsign, const QString& base = LookupServiceBase());
