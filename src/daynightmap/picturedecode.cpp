#include "daynightmap/picturedecode.h"
#include "daynightmap/picturedecode_p.h"
#include "platform/files.h"

#include <GL/gl.h>
#include <QFile>
#include <QFileInfo>

using namespace picturedecode_p;

namespace {

// Room for the largest accepted picture, run-length packets and headers included.
constexpr qint64 kMaxPictureFileBytes = kMaxPicturePixels * 5 + (1 << 20);

enum class ReadOutcome { Read, Missing, Unopenable, Unreadable };

// A resource is named by the part of the file name before its first ".".
QString resourcePath(const QString& name, const char* type)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return QStringLiteral(":/") + QLatin1String(type) + QLatin1Char('/')
           + (dot < 0 ? name : name.left(dot));
}

ReadOutcome readPictureBytes(const QString& name, PictureSource source, const char* resourceType,
                             QByteArray& bytes)
{
    const QString path = source == PictureSource::Resource ? resourcePath(name, resourceType) : name;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return ReadOutcome::Missing;
    if (!info.isFile())
        return ReadOutcome::Unreadable;   // a device or a pipe is no picture and may never end
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadOutcome::Unopenable;
    // Bounded also when the file grows while it is read.
    std::optional<QByteArray> read = platform::readOpenFile(file, kMaxPictureFileBytes, nullptr);
    if (!read)
        return ReadOutcome::Unreadable;
    bytes = std::move(*read);
    return ReadOutcome::Read;
}

PictureLoad missingResource(const QString& name, const char* caption)
{
    return failure(QLatin1String(caption), QStringLiteral("File not found in resource - ") + name);
}

PictureLoad unreadableResource(const QString& name)
{
    return failure(QStringLiteral("BMP Unit"), QStringLiteral("Unable to read from resource - ") + name);
}

} // namespace

unsigned DecodedPicture::glFormat() const
{
    return channels == 4 ? GL_RGBA : GL_RGB;
}

PictureLoad DecodePictureFile(const QString& name, PictureSource source)
{
    const QString ending = name.right(4).toUpper();
    if (ending == QLatin1String(".BMP"))
        return ReadBmpPicture(name, source);
    if (ending == QLatin1String(".JPG"))
        return ReadJpegPicture(name, source);
    if (ending == QLatin1String(".TGA"))
        return ReadTgaPicture(name, source);
    return {};
}

PictureLoad ReadBmpPicture(const QString& name, PictureSource source)
{
    QByteArray bytes;
    const ReadOutcome outcome = readPictureBytes(name, source, "BMP", bytes);
    if (outcome == ReadOutcome::Read)
        return DecodeBmp(bytes, name, source);
    if (source == PictureSource::Resource)
        return outcome == ReadOutcome::Missing ? missingResource(name, "BMP Texture")
                                               : unreadableResource(name);
    if (outcome == ReadOutcome::Unreadable)
        return failure(QStringLiteral("BMP Unit"), QStringLiteral("Error reading bitmap data"));
    return failure(QStringLiteral("BMP Unit"), QStringLiteral("Error opening ") + name);
}

PictureLoad ReadJpegPicture(const QString& name, PictureSource source)
{
    QByteArray bytes;
    const ReadOutcome outcome = readPictureBytes(name, source, "JPEG", bytes);
    if (outcome == ReadOutcome::Missing && source == PictureSource::Resource)
        return missingResource(name, "JPG Texture");
    // An unreadable file gets the same message as an undecodable one.
    return DecodeJpeg(outcome == ReadOutcome::Read ? bytes : QByteArray(), name, source);
}

PictureLoad ReadTgaPicture(const QString& name, PictureSource source)
{
    QByteArray bytes;
    const ReadOutcome outcome = readPictureBytes(name, source, "TGA", bytes);
    if (outcome == ReadOutcome::Read)
        return DecodeTga(bytes, name, source);
    if (outcome == ReadOutcome::Missing)
        return source == PictureSource::Resource
                   ? missingResource(name, "TGA Texture")
                   : failure(QStringLiteral("TGA Texture"), QStringLiteral("File not found  - ") + name);
    if (source == PictureSource::Resource)
        return unreadableResource(name);
    return failure(QStringLiteral("TGA File Error"),
                   QStringLiteral("Couldn't read file ") + quoted(name) + QLatin1Char('.'));
}
