/*
 * LockFile owns one open descriptor that holds an exclusive flock, and closing that descriptor
 * releases the lock. For this reason unlock, the destructor, move assignment and lock itself all
 * drop the lock through close. lockFileName builds a file name that is valid for any name and
 * short enough for the folder.
 */
#include "platform/lockfile.h"

#include "platform/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

namespace platform {

LockFile::~LockFile()
{
    unlock();
}

// The source is left at -1, so only one object ever closes the descriptor.
LockFile::LockFile(LockFile&& other) noexcept : fd_(std::exchange(other.fd_, -1))
{
}

LockFile& LockFile::operator=(LockFile&& other) noexcept
{
    // Without this check, a self-move would close the descriptor and then store -1, losing the
    // lock.
    if (this != &other) {
        unlock();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool LockFile::lock(const QString& hostPath, bool wait, QString* errorText)
{
    // A held lock is dropped first, so one object never holds two descriptors.
    unlock();
    if (errorText)
        errorText->clear();
    // O_CLOEXEC keeps started child programs from inheriting the descriptor, which would keep the
    // flock alive after this object lets it go. Mode 0600 restricts the file to its owner.
    const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errorText)
            *errorText = fileErrorText(FileAction::Create, hostPath, fileErrorReason(errno));
        return false;
    }
    int result;
    // A waiting flock that is interrupted by a signal is retried rather than failing.
    do
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is saved because close may overwrite it.
        const int error = errno;
        ::close(fd);
        // EWOULDBLOCK means another holder has the lock without `wait`, and *errorText stays
        // empty.
        if (errorText && error != EWOULDBLOCK)
            *errorText = fileErrorText(FileAction::Open, hostPath, fileErrorReason(error));
        return false;
    }
    fd_ = fd;
    return true;
}

void LockFile::unlock()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

QString lockFileName(const QString& folder, const QString& prefix, const QString& name)
{
    // Percent-encoding turns '/' and other special characters into "%XX", so "a/b" becomes
    // "trv-instance-a%2Fb.lock" and cannot leave the folder.
    const QString plain = prefix + QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1String(".lock");
    long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf returns -1 on error or when there is no limit, and NAME_MAX then stands in.
    if (limit <= 0)
        limit = NAME_MAX;
    // The limit is measured in bytes of the file-system encoding, not in characters.
    if (QFile::encodeName(plain).size() <= limit)
        return plain;
    // Percent-encoding never leaves a "=", so a hashed name meets no plain one.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return prefix + QLatin1String("sha256=") + QString::fromLatin1(hash) + QLatin1String(".lock");
}

} // namespace platform
