/*
 * Copies, moves and deletes host paths through std::filesystem, turning its error codes into
 * messages that name the path, and moves paths into the freedesktop trash. Each operation first
 * checks that the source exists. trashPath builds on movePath, which falls back on copyPath and
 * deletePath.
 */
#include "platform/fileops.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path pathOf(const QString& path)
{
    // The QString reaches std::filesystem as UTF-8 bytes.
    return fs::path(path.toStdString());
}

bool failed(const std::error_code& ec, const QString& path, QString* errorText)
{
    if (!ec)
        return false;
    if (errorText)
        *errorText = programPath(path) + QLatin1String(": ") + fileErrorReason(ec.value());
    return true;
}

bool missing(const QString& path, QString* errorText)
{
    // A dangling symbolic link still counts as present: exists follows the link, isSymLink does
    // not.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return false;
    if (errorText)
        *errorText = programPath(path) + QLatin1String(": ") + fileErrorReason(ENOENT);
    return true;
}

} // namespace

bool copyPath(const QString& from, const QString& to, QString* errorText)
{
    if (missing(from, errorText))
        return false;
    std::error_code ec;
    fs::copy(pathOf(from), pathOf(to), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !failed(ec, to, errorText);
}

bool movePath(const QString& from, const QString& to, QString* errorText)
{
    if (missing(from, errorText))
        return false;
    std::error_code ec;
    fs::rename(pathOf(from), pathOf(to), ec);
    // Only a cross-device rename falls back; if the copy succeeds but removing the source fails,
    // both copies remain and false is returned.
    if (ec == std::errc::cross_device_link) {
        if (!copyPath(from, to, errorText))
            return false;
        return deletePath(from, errorText);
    }
    // Rename errors are reported against the target path.
    return !failed(ec, to, errorText);
}

bool deletePath(const QString& path, QString* errorText)
{
    if (missing(path, errorText))
        return false;
    std::error_code ec;
    fs::remove_all(pathOf(path), ec);
    return !failed(ec, path, errorText);
}

QString trashFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QLatin1String("/.local/share");
    return data + QLatin1String("/Trash");
}

bool trashPath(const QString& path, QString* errorText)
{
    if (missing(path, errorText))
        return false;
    const QString trash = trashFolder();
    if (!QDir().mkpath(trash + QLatin1String("/files")) || !QDir().mkpath(trash + QLatin1String("/info"))) {
        if (errorText)
            *errorText = programPath(trash) + QStringLiteral(": папку не удается создать.");
        return false;
    }
    const QFileInfo info(path);
    const QString base = info.fileName();
    QString name = base;
    // Picks a name free in both folders: "report.txt" tries "report.2.txt", then "report.3.txt",
    // and "a.tar.gz" gives "a.tar.2.gz".
    for (int n = 2; QFileInfo::exists(trash + QLatin1String("/info/") + name + QLatin1String(".trashinfo"))
                    || QFileInfo::exists(trash + QLatin1String("/files/") + name); ++n)
        name = info.completeBaseName() + QStringLiteral(".%1").arg(n) + (info.suffix().isEmpty() ? QString() : u'.' + info.suffix());
    // Path keeps "/" and percent-encodes the rest; the date is local time from clock(), so an
    // installed test clock fixes it.
    const QByteArray record = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(info.absoluteFilePath(), "/")
        + "\nDeletionDate=" + clock().now().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toUtf8() + "\n";
    const QString recordFile = trash + QLatin1String("/info/") + name + QLatin1String(".trashinfo");
    // The record is written before the move and removed again if the move fails, so no record is
    // left without its file.
    if (!writeFileAtomically(recordFile, record, errorText))
        return false;
    if (!movePath(path, trash + QLatin1String("/files/") + name, errorText)) {
        QFile::remove(recordFile);
        return false;
    }
    return true;
}

} // namespace platform
