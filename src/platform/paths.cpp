/*
 * Maps between the program's drive-letter paths and host folders named drive_ plus a lower-case
 * letter under trvRoot; hostPath builds on driveRoot, and programPath strips a known root prefix
 * with underRoot, trying the root's canonical form when the plain one does not match.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

bool isDriveLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

QString withoutTrailingSlash(QString path)
{
    // A lone "/" is kept; "/opt/trv//" becomes "/opt/trv".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// "X:\rest" for a host path under root/drive_x, or a null string.
QString underRoot(const QString& host, const QString& root)
{
    const QString prefix = root + QLatin1String("/drive_");
    if (!host.startsWith(prefix) || host.size() <= prefix.size())
        return {};
    const QChar letter = host.at(prefix.size());
    // driveRoot always writes a lower-case letter, so "drive_C" is not one of ours.
    if (!isDriveLetter(letter) || letter.isUpper())
        return {};
    const QStringView rest = QStringView(host).mid(prefix.size() + 1);
    // The letter must end the folder name: "drive_cd/x" is rejected, while "drive_c" alone gives
    // "C:\".
    if (!rest.isEmpty() && !rest.startsWith(u'/'))
        return {};
    QString result = QString(letter.toUpper()) + u':';
    result += rest.isEmpty() ? QStringLiteral("/") : rest.toString();
    return result.replace(u'/', u'\\');
}

} // namespace

QString trvRoot()
{
    const QString root = qEnvironmentVariable("TRV_ROOT");
    if (root.isEmpty())
        return QDir::homePath() + QLatin1String("/.local/share/trv");
    return withoutTrailingSlash(root);
}

QString driveRoot(QChar letter)
{
    return trvRoot() + QLatin1String("/drive_") + letter.toLower();
}

QString hostPath(const QString& path)
{
    if (path.startsWith(u'/'))
        return path;
    QString result;
    QStringView rest;
    // For example "c:foo" gives "$TRV_ROOT/drive_c" and rest "foo"; the slash is added below,
    // giving "$TRV_ROOT/drive_c/foo".
    if (path.size() >= 2 && isDriveLetter(path.at(0)) && path.at(1) == u':') {
        result = driveRoot(path.at(0));
        rest = QStringView(path).mid(2);
    } else if (path.startsWith(u'\\') && !path.startsWith(QLatin1String("\\\\"))) {
        // The root of the current drive, which for this program is always C.
        result = driveRoot(u'c');
        rest = path;
    } else {
        // UNC names such as "\\server\share" land here too and become "//server/share".
        return QString(path).replace(u'\\', u'/');
    }
    if (!rest.isEmpty() && !rest.startsWith(u'\\') && !rest.startsWith(u'/'))
        result += u'/';
    result += rest;
    return result.replace(u'\\', u'/');
}

QString programPath(const QString& host)
{
    if (!host.startsWith(u'/'))
        return host;
    const QString root = trvRoot();
    QString mapped = underRoot(host, root);
    if (mapped.isNull()) {
        // Dialogs may hand back the resolved form of a root reached through a symbolic link.
        const QString canonical = QFileInfo(root).canonicalFilePath();
        // canonicalFilePath is empty when the root does not exist and equal to it when no link is
        // involved; both skip the second try.
        if (!canonical.isEmpty() && canonical != root)
            mapped = underRoot(host, canonical);
    }
    return mapped.isNull() ? host : mapped;
}

} // namespace platform
