/*
 * Puts a byte stream over a QIODevice that a subclass supplies through SetDevice. Read and Write
 * report how much moved and turn a device error into 0. ReadBuffer, WriteBuffer and ReadBytes
 * throw when the count falls short. TMemoryStream owns a byte array and an open QBuffer over it,
 * and TFileStream owns a QFile that its constructor opens or throws.
 */
#include "toolkit/tstream.h"

#include "platform/files.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>

EReadError::EReadError() : EStreamError(QStringLiteral("Ошибка чтения потока.")) {}
EWriteError::EWriteError() : EStreamError(QStringLiteral("Ошибка записи потока.")) {}

std::int64_t TStream::Read(void* buffer, std::int64_t count)
{
    // Zero or negative counts never touch the device.
    if (count <= 0)
        return 0;
    const qint64 n = device_->read(static_cast<char*>(buffer), count);
    // A device error (-1) reads as 0, the same as reaching the end.
    return n < 0 ? 0 : n;
}

std::int64_t TStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const qint64 n = device_->write(static_cast<const char*>(buffer), count);
    return n < 0 ? 0 : n;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    // A negative count fails; a count of 0 succeeds, since Read answers 0.
    if (count < 0 || Read(buffer, count) != count)
        throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count < 0 || Write(buffer, count) != count)
        throw EWriteError();
}

QByteArray TStream::ReadBytes(std::int64_t count)
{
    // A count larger than what is left is a damaged size field: fail before allocating.
    if (count < 0 || count > Size() - Position())
        throw EReadError();
    // Left uninitialised because ReadBuffer fills every byte or throws.
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    ReadBuffer(bytes.data(), count);
    return bytes;
}

std::int64_t TStream::Position() const
{
    return device_->pos();
}

void TStream::SetPosition(std::int64_t position)
{
    // A negative position goes to 0.
    device_->seek(position < 0 ? 0 : position);
}

std::int64_t TStream::Size() const
{
    return device_->size();
}

// ---------------------------------------------------------------- TMemoryStream

namespace {

std::unique_ptr<QBuffer> OpenBuffer(QByteArray* data)
{
    auto buffer = std::make_unique<QBuffer>(data);
    // Opened without Truncate, so the given bytes stay readable from position 0.
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

} // namespace

TMemoryStream::TMemoryStream() : TMemoryStream(QByteArray()) {}

TMemoryStream::TMemoryStream(const QByteArray& bytes)
    : data_(std::make_unique<QByteArray>(bytes))
{
    buffer_ = OpenBuffer(data_.get());
    SetDevice(buffer_.get());
}

TMemoryStream::~TMemoryStream() = default;

const QByteArray& TMemoryStream::Bytes() const
{
    return *data_;
}

void TMemoryStream::Clear()
{
    data_->clear();
    // Empties the bytes and rewinds, so the next write starts at 0.
    SetPosition(0);
}

// ---------------------------------------------------------------- TFileStream

TFileStream::TFileStream(const QString& hostPath, Mode mode)
{
    auto file = std::make_unique<QFile>(hostPath);
    // Reset so the cause read after a failure comes from this open.
    errno = 0;
    // fmCreate empties an existing file and allows reading back; every other mode opens read-only.
    const bool ok = mode == fmCreate ? file->open(QIODevice::ReadWrite | QIODevice::Truncate)
                                     : file->open(QIODevice::ReadOnly);
    if (!ok) {
        const int cause = errno;
        throw EFOpenError(platform::fileErrorText(mode == fmCreate ? platform::FileAction::Create
                                                                   : platform::FileAction::Open,
                                                  hostPath, platform::fileErrorReason(*file, cause)));
    }
    // Kept only after a successful open, so the stream never holds an unopened file.
    file_ = std::move(file);
    SetDevice(file_.get());
}

TFileStream::~TFileStream() = default;
