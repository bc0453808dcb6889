#include "daynightmap/picturedecode.h"
#include "daynightmap/picturedecode_p.h"

#include <cstdlib>

using namespace picturedecode_p;

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;

} // namespace

// Uncompressed 24- and 32-bit pictures (the fourth byte of a 32-bit pixel is unused), rows
// padded to four bytes, bottom-up or top-down; the pixel data is taken from where the file
// header says it starts.
PictureLoad DecodeBmp(const QByteArray& data, const QString& name, PictureSource source)
{
    const auto fail = [&](const char* fileMessage) {
        if (source == PictureSource::Resource)
            return failure(QStringLiteral("BMP Unit"),
                           QStringLiteral("Unable to read from resource - ") + name);
        return failure(QStringLiteral("BMP Unit"), QString::fromLatin1(fileMessage));
    };
    const auto damaged = [&] { return fail("Error reading bitmap data"); };

    if (data.size() < kFileHeaderSize + kInfoHeaderSize || !data.startsWith("BM"))
        return damaged();
    const qsizetype infoSize = le32(data, 14);
    const auto width = static_cast<std::int32_t>(le32(data, 18));
    const auto signedHeight = static_cast<std::int32_t>(le32(data, 22));
    const std::uint32_t bitsPerPixel = le16(data, 28);
    const std::uint32_t compression = le32(data, 30);
    const qsizetype pixelOffset = le32(data, 10);

    if (infoSize < kInfoHeaderSize || compression != 0 || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return damaged();
    const long long height = std::llabs(static_cast<long long>(signedHeight));
    if (!sizeAccepted(width, height))
        return damaged();
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > data.size())
        return fail("Error reading palette");

    const qsizetype sourceBytesPerPixel = bitsPerPixel / 8;
    const qsizetype stride = (qsizetype(width) * bitsPerPixel + 31) / 32 * 4;
    // The last row's padding may be missing; its pixels may not.
    if (data.size() - pixelOffset < stride * (height - 1) + width * sourceBytesPerPixel)
        return damaged();

    DecodedPicture picture;
    picture.width = width;
    picture.height = int(height);
    picture.channels = 3;
    picture.pixels.resize(std::size_t(width) * std::size_t(height) * 3);
    const bool topDown = signedHeight < 0;
    const auto* rows = reinterpret_cast<const unsigned char*>(data.constData()) + pixelOffset;
    unsigned char* out = picture.pixels.data();
    for (qsizetype row = 0; row < height; ++row) {
        const unsigned char* in = rows + stride * (topDown ? height - 1 - row : row);
        for (qsizetype x = 0; x < width; ++x, in += sourceBytesPerPixel, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return success(std::move(picture));
}
