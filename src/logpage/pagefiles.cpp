/*
 * Keeps one process-wide EncodedPage for the log page and writes its bytes as the working copy.
 * After each successful write, WriteWorkingCopy records the file's stat and the grid's table id
 * and content version. A later call writes again only when that record no longer matches.
 */
#include "logpage/pagefiles.h"

#include "logpage/encodedpage.h"
#include "platform/filewrites.h"
#include "platform/paths.h"
#include "toolkit/tstringgrid.h"

#include <QFile>

#include <sys/stat.h>

namespace {

EncodedPage& LogPage()
{
    static EncodedPage page;
    return page;
}

// What the working copy's file looked like right after it was last written, and from which
// state of which grid.
struct WrittenCopy {
    QString hostPath;
    quint64 tableId = 0;
    quint64 version = 0;
    // The stat as taken right after the write. Device, inode, size, and modification and change
    // times to the nanosecond are all compared, so a file replaced or touched since then is
    // written again.
    struct stat file {};

    bool Matches(const QString& path, const TStringGrid& grid, const struct stat& now) const
    {
        return path == hostPath && tableId == grid.TableId() && version == grid.ContentVersion()
            && now.st_dev == file.st_dev && now.st_ino == file.st_ino && now.st_size == file.st_size
            && now.st_mtim.tv_sec == file.st_mtim.tv_sec && now.st_mtim.tv_nsec == file.st_mtim.tv_nsec
            && now.st_ctim.tv_sec == file.st_ctim.tv_sec && now.st_ctim.tv_nsec == file.st_ctim.tv_nsec;
    }
};

WrittenCopy& LastCopy()
{
    static WrittenCopy copy;
    return copy;
}

bool StatFile(const QString& hostPath, struct stat* info)
{
    return ::stat(QFile::encodeName(hostPath).constData(), info) == 0;
}

} // namespace

const QByteArray& LogPageBytes(const TStringGrid& grid)
{
    return LogPage().Bytes(grid);
}

void LogPageRead(const TStringGrid& grid, const QByteArray& bytes)
{
    LogPage().Adopt(grid, bytes);
}

bool WriteWorkingCopy(const TStringGrid& grid, QString* errorText)
{
    const QString path = platform::hostPath(QStringLiteral("C:\\TempTRV"));
    WrittenCopy& last = LastCopy();
    struct stat now {};
    // When the file cannot be stat'ed (for example, it is missing), the record is not consulted
    // and the file is written.
    if (StatFile(path, &now) && last.Matches(path, grid, now))
        return true;
    // The record is cleared before writing, so a failed write leaves nothing that a later call
    // could match.
    last = WrittenCopy{};
    if (!platform::fileWrites().writeAtomically(path, LogPageBytes(grid), errorText))
        return false;
    // When the stat after a good write fails, the record stays empty and the next call writes
    // again.
    if (StatFile(path, &last.file)) {
        last.hostPath = path;
        last.tableId = grid.TableId();
        last.version = grid.ContentVersion();
    }
    return true;
}
