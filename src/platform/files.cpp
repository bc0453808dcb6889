#include "platform/files.h"

#include "platform/paths.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

void setError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// Messages name a file as the operator knows it: "C:\TRV\Callsign.tr", not the host folder.
QString shown(const QString& hostPath)
{
    return programPath(hostPath) + QLatin1String(": ");
}

QString describe(const fs::path& path, const std::error_code& ec)
{
    return shown(QString::fromStdString(path.string())) + QString::fromLocal8Bit(ec.message());
}

bool isInside(const fs::path& inner, const fs::path& outer)
{
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    if (ec)
        return false;
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (ec)
        return false;
    auto [endB, endA] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    // A trailing "/" leaves an empty last element in b.
    return endB == b.end() || (std::next(endB) == b.end() && endB->empty());
}

} // namespace

bool copyFolder(const QString& hostFrom, const QString& hostTo, QString* errorText)
{
    const fs::path from = hostFrom.toStdString();
    const fs::path to = hostTo.toStdString();
    if (hostFrom.isEmpty() || hostTo.isEmpty()) {
        setError(errorText, QStringLiteral("The source or target folder is not given."));
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        setError(errorText, describe(from, ec ? ec : std::make_error_code(std::errc::not_a_directory)));
        return false;
    }
    // A copy into its own subfolder would keep finding what it has just copied.
    if (isInside(to, from)) {
        setError(errorText, shown(QString::fromStdString(to.string()))
                     + QLatin1String("the target folder is inside the source folder."));
        return false;
    }
    fs::create_directories(to, ec);
    if (ec) {
        setError(errorText, describe(to, ec));
        return false;
    }
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        setError(errorText, describe(to, ec));
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(hostPath);
    // Unbuffered: a buffered flush can stop after a short write without reporting it, and the
    // commit would then rename a truncated file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(errorText, shown(hostPath) + file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // A short write leaves no error in the file object; errno holds what stopped it.
        const int cause = errno;
        setError(errorText, shown(hostPath)
                     + (cause ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(errorText, shown(hostPath) + file.errorString());
        return false;
    }
    return true;
}

bool writeFileAtomicallyUnderLock(const QString& hostPath, const QByteArray& bytes, QString* errorText)
{
    const QString temporary = hostPath + QLatin1String(".saving");
    const auto fail = [&](const QString& reason) {
        setError(errorText, shown(hostPath) + reason);
        QFile::remove(temporary);
        return false;
    };
    // Made anew, never opened through whatever a dead writer left there.
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int cause = errno;
        return fail(cause ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString());
    }
    // On the disk before the rename, so that a crash leaves the old file or the whole new one.
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(hostPath).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

std::optional<QByteArray> readWholeFile(const QString& hostPath, QString* errorText, qint64 maxBytes)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, shown(hostPath) + file.errorString());
        return std::nullopt;
    }
    return readOpenFile(file, maxBytes, errorText);
}

std::optional<QByteArray> readOpenFile(QFile& file, qint64 maxBytes, QString* errorText)
{
    const auto tooLarge = [&] {
        setError(errorText, shown(file.fileName()) + QStringLiteral("The file is larger than %1 bytes.").arg(maxBytes));
        return std::nullopt;
    };
    const qint64 limit = maxBytes < 0 ? std::numeric_limits<qsizetype>::max() - 1 : maxBytes;
    const qint64 declared = file.size() - file.pos();   // 0 for a pipe or a device
    if (declared > limit)
        return tooLarge();
    // One byte more than the limit tells a file at the limit from one beyond it.
    constexpr qint64 kStep = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(declared, 0, limit) + 1));
    for (;;) {
        if (bytes.size() == bytes.capacity())
            bytes.reserve(qsizetype(std::min(qint64(bytes.capacity()) * 2 + kStep, limit + 1)));
        const qsizetype have = bytes.size();
        const qint64 room = std::min<qint64>(bytes.capacity() - have, limit + 1 - have);
        if (room <= 0)
            return tooLarge();
        bytes.resize(have + qsizetype(room));
        const qint64 got = file.read(bytes.data() + have, room);
        if (got < 0) {
            setError(errorText, shown(file.fileName()) + file.errorString());
            return std::nullopt;
        }
        bytes.resize(have + qsizetype(got));
        if (bytes.size() > limit)
            return tooLarge();
        if (got == 0)
            return bytes;
    }
}

} // namespace platform
