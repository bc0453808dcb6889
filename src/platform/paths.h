#pragma once

#include <QChar>
#include <QString>

// The program speaks of Windows paths ("C:\TRV\Nastroiki.trvN"); files live under $TRV_ROOT,
// one folder per drive letter. Paths stay in their "C:\..." form inside the program and are
// converted only where a file is opened.
namespace platform {

// "C:\TRV\x" -> "$TRV_ROOT/drive_c/TRV/x". The drive letter is case-insensitive, the rest keeps
// its case; a path starting with "\" is on drive C; a host path ("/...") passes unchanged;
// a relative name stays relative with "\" turned into "/".
QString hostPath(const QString& path);

// The reverse of hostPath: a host path under a drive root comes back as "X:\..."; other paths
// pass unchanged.
QString programPath(const QString& host);

// The host folder of a drive letter ("$TRV_ROOT/drive_c" for 'C' and 'c'), without a trailing "/".
QString driveRoot(QChar letter);

// $TRV_ROOT, read afresh on every call; "~/.local/share/trv" when unset or empty.
QString trvRoot();

} // namespace platform
