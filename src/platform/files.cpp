#include "platform/files.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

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

void removeAbandonedWrites(const QString& hostPath)
{
    // The save file writes "<name>.XXXXXX" beside the target (the X random letters and digits),
    // either for the whole write or, where the system has unnamed files, just before the rename.
    const QFileInfo target(hostPath);
    const QRegularExpression temporary(QLatin1Char('^') + QRegularExpression::escape(target.fileName())
                                       + QLatin1String("\\.[A-Za-z0-9]{6}$"));
    const QDir folder = target.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (temporary.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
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
