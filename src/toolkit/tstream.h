#pragma once

#include "toolkit/sysutils.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>

class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EReadError : public EStreamError {
public:
    EReadError();
};
class EWriteError : public EStreamError {
public:
    EWriteError();
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// A seekable byte stream over a Qt device. ReadBuffer and WriteBuffer move exactly the bytes
// asked for or raise the read or write error; Read and Write answer what they moved.
class TStream {
public:
    virtual ~TStream() = default;

    std::int64_t Read(void* buffer, std::int64_t count);
    std::int64_t Write(const void* buffer, std::int64_t count);
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    void WriteBytes(const QByteArray& bytes) { WriteBuffer(bytes.constData(), bytes.size()); }
    QByteArray ReadBytes(std::int64_t count);   // exactly count bytes or the read error

    std::int64_t Position() const;
    void SetPosition(std::int64_t position);
    std::int64_t Size() const;

protected:
    TStream() = default;
    void SetDevice(QIODevice* device) { device_ = device; }

private:
    QIODevice* device_ = nullptr;
};

// Bytes in memory; the stream starts at position 0.
class TMemoryStream : public TStream {
public:
    TMemoryStream();
    explicit TMemoryStream(const QByteArray& bytes);
    ~TMemoryStream() override;
    const QByteArray& Bytes() const;
    void Clear();

private:
    std::unique_ptr<QIODevice> buffer_;
    std::unique_ptr<QByteArray> data_;
};

// A file opened by its host path; a file that cannot be opened raises EFOpenError.
class TFileStream : public TStream {
public:
    enum Mode { fmOpenRead, fmCreate };
    TFileStream(const QString& hostPath, Mode mode);
    ~TFileStream() override;

private:
    std::unique_ptr<QIODevice> file_;
};
