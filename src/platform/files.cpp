/*
 * Carries out whole-file and whole-folder work on host paths and turns each failure into a Russian
 * report. fileErrorReason maps an errno, or a file object's own error, to a reason sentence.
 * fileErrorText wraps that reason with the action and the path as programPath shows it, and
 * copyFolder builds its own folder-level text the same way. The copying, writing and reading
 * functions signal failure by their return value and leave the text through an optional errorText
 * pointer. They clear errno before the Qt calls whose failure they report, so the value read
 * afterwards belongs to that call.
 */
#include "platform/files.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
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

// A null errorText means the caller wants only the return value, and the text is dropped.
void setError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// A system text as a sentence of the report.
QString sentence(QString text)
{
    // Trimming first keeps a trailing newline or space from hiding an existing full stop, and an
    // empty text stays empty rather than becoming a lone full stop.
    text = text.trimmed();
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text;
}

QString limitText(qint64 maxBytes)
{
    constexpr qint64 kMiB = 1024 * 1024;
    // Whole mebibytes read as МБ: 2097152 gives "2 МБ", while 1500000, or anything under 1048576,
    // is given in bytes.
    if (maxBytes >= kMiB && maxBytes % kMiB == 0)
        return QStringLiteral("Файл больше %1 МБ.").arg(maxBytes / kMiB);
    return QStringLiteral("Файл больше %1 байт.").arg(maxBytes);
}

// The errno of a std::filesystem failure; 0 for an error of another kind.
int errnoOf(const std::error_code& ec)
{
    // An error of any other category carries a value that is not an errno, so 0 sends
    // folderCopyText to the error's own message instead.
    return ec.category() == std::generic_category() || ec.category() == std::system_category() ? ec.value() : 0;
}

QString folderCopyText(const fs::path& from, const fs::path& to, const QString& reason)
{
    return QStringLiteral("Не удается скопировать папку \"%1\" в \"%2\". %3")
        .arg(programPath(QString::fromStdString(from.string())), programPath(QString::fromStdString(to.string())),
             reason);
}

QString folderCopyText(const fs::path& from, const fs::path& to, const std::error_code& ec)
{
    return folderCopyText(from, to, errnoOf(ec) ? fileErrorReason(errnoOf(ec))
                                                : QStringLiteral("Системная ошибка: ") + sentence(QString::fromLocal8Bit(ec.message())));
}

bool isInside(const fs::path& inner, const fs::path& outer)
{
    // A failure to resolve either path answers false, and copyFolder then goes ahead rather than
    // refusing.
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    if (ec)
        return false;
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (ec)
        return false;
    // Whole elements are compared, not characters: outer /a/b runs out against inner /a/b/c, so it
    // is inside, but not against /a/bc. Equal paths also count as inside.
    auto [endB, endA] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    // A trailing "/" leaves an empty last element in b.
    return endB == b.end() || (std::next(endB) == b.end() && endB->empty());
}

} // namespace

// ENOSPC and EDQUOT both read as a full disk, and EACCES and EPERM both as denied access. Any
// other value goes through strerror, decoded as local 8-bit text.
QString fileErrorReason(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("На диске нет свободного места.");
    case EROFS:
        return QStringLiteral("Диск защищен от записи.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Отказано в доступе.");
    case ENOENT:
        return QStringLiteral("Файл или папка не найдены.");
    case EFBIG:
        return QStringLiteral("Файл слишком велик.");
    case EISDIR:
        return QStringLiteral("На месте файла находится папка.");
    case ENOTDIR:
        return QStringLiteral("Часть пути не является папкой.");
    default:
        return QStringLiteral("Системная ошибка: ") + sentence(QString::fromLocal8Bit(std::strerror(errnoValue)));
    }
}

QString fileErrorReason(const QFileDevice& file, int cause)
{
    // A nonzero errno takes precedence over the object's own error text.
    if (cause != 0)
        return fileErrorReason(cause);
    // Qt refuses a folder by its own check, which leaves no errno.
    if (QFileInfo(file.fileName()).isDir())
        return fileErrorReason(EISDIR);
    // Qt's message may name the file by its host path, so each occurrence is shown in the
    // program's form; this is skipped when the object has no name.
    QString text = file.errorString();
    if (!file.fileName().isEmpty())
        text.replace(file.fileName(), programPath(file.fileName()));
    return QStringLiteral("Системная ошибка: ") + sentence(text);
}

QString fileErrorText(FileAction action, const QString& hostPath, const QString& reason)
{
    const QString shown = programPath(hostPath);
    switch (action) {
    case FileAction::Open:
        return QStringLiteral("Не удается открыть файл \"%1\". %2").arg(shown, reason);
    case FileAction::Create:
        return QStringLiteral("Не удается создать файл \"%1\". %2").arg(shown, reason);
    case FileAction::Read:
        break;
    }
    // Read, and any value outside the enumerators, falls through to the reading text, so a message
    // is always returned.
    return QStringLiteral("Не удается прочитать файл \"%1\". %2").arg(shown, reason);
}

bool copyFolder(const QString& hostFrom, const QString& hostTo, QString* errorText)
{
    const fs::path from = hostFrom.toStdString();
    const fs::path to = hostTo.toStdString();
    if (hostFrom.isEmpty() || hostTo.isEmpty()) {
        setError(errorText, QStringLiteral("Не указана исходная или конечная папка для копирования."));
        return false;
    }
    std::error_code ec;
    const fs::file_status source = fs::status(from, ec);
    if (!fs::is_directory(source)) {
        // When status leaves no error code, an existing non-folder reports ENOTDIR and anything
        // else ENOENT, both worded through fileErrorReason.
        if (!ec)
            ec = std::make_error_code(fs::exists(source) ? std::errc::not_a_directory : std::errc::no_such_file_or_directory);
        setError(errorText, folderCopyText(from, to, ec));
        return false;
    }
    // A copy into its own subfolder would keep finding what it has just copied.
    if (isInside(to, from)) {
        setError(errorText, folderCopyText(from, to, QStringLiteral("Конечная папка находится внутри исходной.")));
        return false;
    }
    // This makes the target and any missing parents first; a folder that already exists is no
    // error.
    fs::create_directories(to, ec);
    if (ec) {
        setError(errorText, folderCopyText(from, to, ec));
        return false;
    }
    // Files of the same name in the target are replaced and other files there are kept. Nothing
    // already copied is undone when a later entry fails.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        setError(errorText, folderCopyText(from, to, ec));
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText)
{
    // QSaveFile writes a temporary file, and only commit renames it over hostPath.
    QSaveFile file(hostPath);
    // Every failure reports as FileAction::Create with the errno captured at the failing step. A
    // zero cause lets fileErrorReason fall back to the file object's own error.
    const auto fail = [&](int cause) {
        setError(errorText, fileErrorText(FileAction::Create, hostPath, fileErrorReason(file, cause)));
        return false;
    };
    // Unbuffered: a buffered flush can stop after a short write without reporting it, and the
    // commit would then rename a truncated file over the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // A short write leaves no error in the file object; errno holds what stopped it.
        const int cause = errno;
        // Cancelling makes sure the partial temporary is discarded and never committed.
        file.cancelWriting();
        return fail(cause);
    }
    errno = 0;
    if (!file.commit())
        return fail(errno);
    return true;
}

bool writeFileAtomicallyUnderLock(const QString& hostPath, const QByteArray& bytes, QString* errorText)
{
    const QString temporary = hostPath + QLatin1String(".saving");
    QFile file(temporary);
    const auto fail = [&](int cause) {
        setError(errorText, fileErrorText(FileAction::Create, hostPath, fileErrorReason(file, cause)));
        QFile::remove(temporary);
        return false;
    };
    // Made anew, never opened through whatever a dead writer left there.
    QFile::remove(temporary);
    errno = 0;
    // NewOnly refuses an existing name, so a leftover the remove above could not delete stops the
    // write here instead of being reused.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return fail(errno);
    // On the disk before the rename, so that a crash leaves the old file or the whole new one.
    if (::fsync(file.handle()) != 0)
        return fail(errno);
    file.close();
    // The rename replaces hostPath in one step, and its failure also removes the temporary through
    // fail.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(hostPath).constData()) != 0)
        return fail(errno);
    return true;
}

// Opening errors report as FileAction::Open. Reading, with its limit, is left to readOpenFile.
std::optional<QByteArray> readWholeFile(const QString& hostPath, QString* errorText, qint64 maxBytes)
{
    QFile file(hostPath);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, fileErrorText(FileAction::Open, hostPath, fileErrorReason(file, errno)));
        return std::nullopt;
    }
    return readOpenFile(file, maxBytes, errorText);
}

std::optional<QByteArray> readOpenFile(QFile& file, qint64 maxBytes, QString* errorText)
{
    const auto tooLarge = [&] {
        setError(errorText, fileErrorText(FileAction::Read, file.fileName(), limitText(maxBytes)));
        return std::nullopt;
    };
    // A negative maxBytes means no limit. One below the largest qsizetype keeps limit + 1
    // representable as a QByteArray size.
    const qint64 limit = maxBytes < 0 ? std::numeric_limits<qsizetype>::max() - 1 : maxBytes;
    const qint64 declared = file.size() - file.pos();   // 0 for a pipe or a device
    if (declared > limit)
        return tooLarge();
    // One byte more than the limit tells a file at the limit from one beyond it.
    constexpr qint64 kStep = 64 * 1024;
    QByteArray bytes;
    // A 10-byte file with limit 100 reserves 11, so the final read that returns 0 needs no growth.
    bytes.reserve(qsizetype(std::clamp<qint64>(declared, 0, limit) + 1));
    for (;;) {
        // When full, capacity doubles plus 64 KiB, capped at limit + 1, so memory never goes past
        // one byte over the limit.
        if (bytes.size() == bytes.capacity())
            bytes.reserve(qsizetype(std::min(qint64(bytes.capacity()) * 2 + kStep, limit + 1)));
        const qsizetype have = bytes.size();
        const qint64 room = std::min<qint64>(bytes.capacity() - have, limit + 1 - have);
        if (room <= 0)
            return tooLarge();
        // Grown to the room before reading so read writes into owned storage, then trimmed to what
        // actually arrived.
        bytes.resize(have + qsizetype(room));
        errno = 0;
        const qint64 got = file.read(bytes.data() + have, room);
        if (got < 0) {
            setError(errorText, fileErrorText(FileAction::Read, file.fileName(), fileErrorReason(file, errno)));
            return std::nullopt;
        }
        bytes.resize(have + qsizetype(got));
        // Holding limit + 1 bytes proves the source goes beyond the limit. With limit 4, a pipe
        // giving 4 bytes then its end is returned; one giving 5 is refused once the fifth is read.
        if (bytes.size() > limit)
            return tooLarge();
        // A read of 0 marks the end and returns what was gathered.
        if (got == 0)
            return bytes;
    }
}

namespace {

// Fills `data` unless the file ends first; the bytes read, or -1 with *errorText set.
qint64 readBlock(QFile& file, char* data, qint64 size, QString* errorText)
{
    // One read may return less than asked from a pipe or an unbuffered file, so only 0 (the end)
    // or an error stops this short.
    qint64 have = 0;
    while (have < size) {
        errno = 0;
        const qint64 got = file.read(data + have, size - have);
        if (got < 0) {
            setError(errorText, fileErrorText(FileAction::Read, file.fileName(), fileErrorReason(file, errno)));
            return -1;
        }
        if (got == 0)
            break;
        have += got;
    }
    return have;
}

} // namespace

std::optional<bool> filesHaveSameContent(const QString& hostA, const QString& hostB, QString* errorText)
{
    QFile a(hostA);
    QFile b(hostB);
    // Both files are opened before anything is compared, so an unopenable second file is reported
    // even when the first is empty.
    for (QFile* file : {&a, &b}) {
        errno = 0;
        if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            setError(errorText, fileErrorText(FileAction::Open, file->fileName(), fileErrorReason(*file, errno)));
            return std::nullopt;
        }
    }
    // A pipe or a device tells no size: it is read to its end.
    if (!a.isSequential() && !b.isSequential() && a.size() != b.size())
        return false;
    constexpr qint64 kBlock = 64 * 1024;
    // Zero-filling is skipped; only the first got bytes of each block are ever compared.
    QByteArray blockA(kBlock, Qt::Uninitialized);
    QByteArray blockB(kBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 gotA = readBlock(a, blockA.data(), kBlock, errorText);
        if (gotA < 0)
            return std::nullopt;
        const qint64 gotB = readBlock(b, blockB.data(), kBlock, errorText);
        if (gotB < 0)
            return std::nullopt;
        // Differing counts mean one file ended first. With equal counts, comparing gotA bytes
        // covers both blocks.
        if (gotA != gotB || std::memcmp(blockA.constData(), blockB.constData(), size_t(gotA)) != 0)
            return false;
        // Full blocks from both keep the loop going. A length that is a multiple of 64 KiB ends
        // with a 0-byte read from each.
        if (gotA < kBlock)
            return true;   // both ended together
    }
}

} // namespace platform
