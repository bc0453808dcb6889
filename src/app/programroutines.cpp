/*
 * Shared helpers for process lookup, file comparison, folder creation and finding the program's
 * own files. Program-form paths are mapped through platform::hostPath before the file system is
 * touched.
 */
#include "app/programroutines.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool IsProcessRunning(const QString& name)
{
    return platform::processes().isRunning(name);
}

bool FilesAreEqual(const QString& a, const QString& b)
{
    // A comparison that cannot be made gives no value, which counts as different.
    return platform::filesHaveSameContent(platform::hostPath(a), platform::hostPath(b), nullptr).value_or(false);
}

namespace {

bool FolderExists(const QString& path)
{
    return QFileInfo(platform::hostPath(path)).isDir();
}

bool IsDriveRoot(const QString& path)
{
    return path.size() == 2 && path[0].isLetter() && path[1] == QLatin1Char(':');
}

} // namespace

bool ForceFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    QString folder = path;
    // One final separator is dropped, so "C:\TRV\" and "C:\TRV" name the same folder; a lone "/"
    // is kept.
    if (folder.endsWith(QLatin1Char('\\')) || (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    if (folder.size() < 3) {
        // The stand-in of a drive always exists, as a drive of the PC does.
        if (IsDriveRoot(folder))
            QDir().mkpath(platform::driveRoot(folder[0]));
        return FolderExists(folder);
    }
    if (FolderExists(folder))
        return true;
    // The parent is cut at the last "\", ":" or "/". For "C:\TRV" the cut is at index 2, giving
    // "C:\", which the recursive call reduces to "C:".
    const qsizetype cut = std::max(folder.lastIndexOf(QLatin1Char('\\')),
                                   std::max(folder.lastIndexOf(QLatin1Char(':')), folder.lastIndexOf(QLatin1Char('/'))));
    const QString parent = folder.left(cut + 1);
    if (parent == folder)
        return true;
    // Parents are made first, through the recursion; the folder itself is created last and then
    // checked.
    return ForceFolder(parent) && QDir().mkdir(platform::hostPath(folder)) && FolderExists(folder);
}

QString ProgramFolder()
{
    // A set, non-blank environment value wins over both folder choices.
    const QString configured = qEnvironmentVariable("TRV_PROGRAM_DIR").trimmed();
    if (!configured.isEmpty())
        return configured;
    // Installed, the program stands in bin/ and its files in share/trv/; built, beside it.
    const QDir beside(QCoreApplication::applicationDirPath());
    // TRV_INSTALLED_FILES is resolved against the executable's folder and is used only when it
    // names an existing folder.
    const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral(TRV_INSTALLED_FILES)));
    return QFileInfo(installed).isDir() ? installed : beside.path();
}
