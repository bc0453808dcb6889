/*
 * Reads pictures from files or resources with a size limit, picks a decoder by the name's ending,
 * and turns each kind of read failure into the caption and text that format reports.
 * PendingPicture holds either a decoded picture or a checked BMP's whole file bytes, which it
 * converts in place on the first Pixels call. ReadPictureUnconverted builds such pending outcomes
 * with the same checks and messages as the direct readers, and Decoded turns one back into a
 * PictureLoad. CheckBmp serves both the pending path and DecodeBmp, so a damaged BMP is reported
 * alike on either.
 */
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

// Missing covers an absent path or a folder; Unreadable covers anything that is not a plain file
// and any read that fails or exceeds the limit.
enum class ReadOutcome { Read, Missing, Unopenable, Unreadable };

// A resource is named by the part of the file name before its first ".".
QString resourcePath(const QString& name, const char* type)
{
    // For example, "MAP1.bmp" becomes ":/BMP/MAP1" and "a.b.bmp" becomes ":/BMP/a"; a name without
    // a dot is used whole.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return QStringLiteral(":/") + QLatin1String(type) + QLatin1Char('/')
           + (dot < 0 ? name : name.left(dot));
}

ReadOutcome readPictureBytes(const QString& name, PictureSource source, const char* resourceType,
                             QByteArray& bytes)
{
    // A file is opened by its name as given, so a bare name is looked up in the current folder.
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
    // Any empty result, whatever its cause, counts as unreadable.
    if (!read)
        return ReadOutcome::Unreadable;
    bytes = std::move(*read);
    return ReadOutcome::Read;
}

// The caption names the format: "BMP Texture", "JPG Texture" or "TGA Texture".
PictureLoad missingResource(const QString& name, const char* caption)
{
    return failure(QLatin1String(caption), QStringLiteral("File not found in resource - ") + name);
}

PictureLoad unreadableResource(const QString& name)
{
    return failure(QStringLiteral("BMP Unit"), QStringLiteral("Unable to read from resource - ") + name);
}

// What a BMP whose bytes could not be read is reported as.
PictureLoad bmpReadFailure(const QString& name, PictureSource source, ReadOutcome outcome)
{
    // For a resource, only a missing one gets its own text; any other failure is "Unable to read".
    if (source == PictureSource::Resource)
        return outcome == ReadOutcome::Missing ? missingResource(name, "BMP Texture")
                                               : unreadableResource(name);
    // For a file, a missing or unopenable one gets "Error opening" with its name.
    if (outcome == ReadOutcome::Unreadable)
        return failure(QStringLiteral("BMP Unit"), QStringLiteral("Error reading bitmap data"));
    return failure(QStringLiteral("BMP Unit"), QStringLiteral("Error opening ") + name);
}

// Wraps a finished load, moving the decoded picture and its message across.
PendingLoad pending(PictureLoad load)
{
    PendingLoad result;
    if (load.picture)
        result.picture.emplace(std::move(*load.picture));
    result.caption = std::move(load.caption);
    result.text = std::move(load.text);
    return result;
}

} // namespace

PendingPicture::PendingPicture(DecodedPicture decoded) : decoded_(std::move(decoded)) {}

// The width, height and rows come from CheckBmp, which has checked that the bytes hold every row.
PendingPicture::PendingPicture(QByteArray fileBytes, int width, int height, BmpRows rows)
    : bytes_(std::move(fileBytes)), width_(width), height_(height), rows_(rows)
{
}

int PendingPicture::Width() const
{
    return decoded_ ? decoded_->width : width_;
}

int PendingPicture::Height() const
{
    return decoded_ ? decoded_->height : height_;
}

unsigned PendingPicture::GlFormat() const
{
    // A BMP's converted pixels are three bytes each, even from a 32-bit file.
    return decoded_ ? decoded_->glFormat() : GL_RGB;
}

const unsigned char* PendingPicture::Pixels()
{
    if (decoded_)
        return decoded_->pixels.data();
    // The bytes are this picture's own, so writing them copies nothing.
    auto* pixelData = reinterpret_cast<unsigned char*>(bytes_.data()) + rows_.offset;
    // The flag is needed because converting twice would read the already packed bytes as stored
    // rows.
    if (!converted_) {
        ConvertBmpInPlace(pixelData, width_, height_, rows_);
        converted_ = true;
    }
    return pixelData;
}

// A BMP is converted through Pixels and then copied out: for 4 x 2 pixels that is 24 bytes; the
// file bytes stay held here.
DecodedPicture PendingPicture::TakeDecoded()
{
    if (decoded_)
        return std::move(*decoded_);
    DecodedPicture picture;
    picture.width = width_;
    picture.height = height_;
    picture.channels = 3;
    const unsigned char* pixels = Pixels();
    picture.pixels.assign(pixels, pixels + std::size_t(width_) * std::size_t(height_) * 3);
    return picture;
}

unsigned DecodedPicture::glFormat() const
{
    // Four channels mean RGBA; any other count is treated as RGB.
    return channels == 4 ? GL_RGBA : GL_RGB;
}

PictureLoad DecodePictureFile(const QString& name, PictureSource source)
{
    // For example, "map.Bmp" gives ".BMP"; a name shorter than four characters is compared whole.
    // Any other ending returns neither a picture nor a message.
    const QString ending = name.right(4).toUpper();
    if (ending == QLatin1String(".BMP"))
        return ReadBmpPicture(name, source);
    if (ending == QLatin1String(".JPG"))
        return ReadJpegPicture(name, source);
    if (ending == QLatin1String(".TGA"))
        return ReadTgaPicture(name, source);
    return {};
}

PendingLoad ReadPictureUnconverted(const QString& name, PictureSource source)
{
    // Other formats are decoded in full now, then wrapped.
    if (name.right(4).toUpper() != QLatin1String(".BMP"))
        return pending(DecodePictureFile(name, source));
    QByteArray bytes;
    const ReadOutcome outcome = readPictureBytes(name, source, "BMP", bytes);
    if (outcome != ReadOutcome::Read)
        return pending(bmpReadFailure(name, source, outcome));
    // The same check DecodeBmp runs, so a damaged file gives the same message either way.
    const BmpCheck check = CheckBmp(bytes, name, source);
    if (!check.ok())
        return pending(check.failure);
    PendingLoad load;
    // The file bytes move into the picture; its rows are converted only when first asked for.
    load.picture.emplace(std::move(bytes), check.width, check.height, check.rows);
    return load;
}

PictureLoad Decoded(PendingLoad load)
{
    PictureLoad result;
    if (load.picture)
        result.picture = load.picture->TakeDecoded();
    result.caption = std::move(load.caption);
    result.text = std::move(load.text);
    return result;
}

PictureLoad ReadBmpPicture(const QString& name, PictureSource source)
{
    QByteArray bytes;
    const ReadOutcome outcome = readPictureBytes(name, source, "BMP", bytes);
    if (outcome == ReadOutcome::Read)
        return DecodeBmp(bytes, name, source);
    return bmpReadFailure(name, source, outcome);
}

PictureLoad ReadJpegPicture(const QString& name, PictureSource source)
{
    QByteArray bytes;
    const ReadOutcome outcome = readPictureBytes(name, source, "JPEG", bytes);
    // Only a missing resource gets its own message; every other failure reaches the decoder, with
    // no bytes when the read failed.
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
    // An unopenable or unreadable resource shares the text of any resource that cannot be read.
    if (source == PictureSource::Resource)
        return unreadableResource(name);
    return failure(QStringLiteral("TGA File Error"),
                   QStringLiteral("Couldn't read file ") + quoted(name) + QLatin1Char('.'));
}
