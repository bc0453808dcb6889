/*
 * Finds running programs by scanning the numeric /proc entries, naming each by its exe link or,
 * when that cannot be read, by comm; starts programs by splitting a command line for startChild.
 */
#include "platform/processes_linux.h"

#include "platform/childprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace platform {
namespace {

// The kernel keeps at most 15 bytes of a process's name in /proc/<pid>/comm.
constexpr int kCommLength = 15;

// The base name of the process's executable, or null when the link cannot be read.
QString exeBaseName(const QString& procDir)
{
    QString target = QFile::symLinkTarget(procDir + QLatin1String("/exe"));
    if (target.isEmpty())
        return {};
    // The kernel appends this marker to the link when the executable was removed or replaced.
    const QLatin1String deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(target).fileName();
}

bool commMatches(const QString& procDir, const QString& exeName)
{
    QFile file(procDir + QLatin1String("/comm"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray comm = file.readAll();
    if (comm.endsWith('\n'))
        comm.chop(1);
    QByteArray wanted = exeName.toUtf8();
    // A full-length comm may be a cut name, so the wanted name is cut to match:
    // "averylongprogram.exe" is compared as "averylongprogra".
    if (comm.size() == kCommLength && wanted.size() > kCommLength)
        wanted.truncate(kCommLength);
    return sameExecutableName(QString::fromUtf8(comm), QString::fromUtf8(wanted));
}

} // namespace

bool LinuxProcesses::isRunning(const QString& exeName)
{
    // Rejects an empty name or one with a folder before scanning, since it could never match.
    if (!sameExecutableName(exeName, exeName))
        return false;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        pid.toUInt(&numeric);
        if (!numeric)
            continue;
        const QString dir = QLatin1String("/proc/") + pid;
        const QString name = exeBaseName(dir);
        if (name.isNull() ? commMatches(dir, exeName) : sameExecutableName(name, exeName))
            return true;
    }
    return false;
}

bool LinuxProcesses::start(const QString& commandLine, QString* errorText)
{
    QStringList args = QProcess::splitCommand(commandLine);
    // An empty command line gives an empty program name; noticeFailureOf gets the program's file
    // name without its folder.
    const QString program = args.isEmpty() ? QString() : args.takeFirst();
    return startChild(program, args, noticeFailureOf(QFileInfo(program).fileName()), errorText);
}

} // namespace platform
