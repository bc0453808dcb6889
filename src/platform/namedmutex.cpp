/*
 * Creates the locks folder under trvRoot, opens the name's lock file and takes a non-blocking
 * exclusive flock on it; closing the descriptor in the destructor drops the lock.
 */
#include "platform/namedmutex.h"

#include "platform/lockfile.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

NamedMutex::NamedMutex(const QString& name)
{
    const QString folder = trvRoot() + QStringLiteral("/locks");
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + u'/' + lockFileName(folder, QString(), name));
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return;
    // flock locks belong to each open of the file, so a second object for the same name in this
    // process conflicts too.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        existed_ = true;   // held elsewhere; keep the descriptor like a handle to the existing one
}

NamedMutex::~NamedMutex()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
