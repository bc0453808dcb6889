#include "daynightmap/picturedecode.h"
#include "daynightmap/picturedecode_p.h"

#include <cstdlib>
#include <cstring>

using namespace picturedecode_p;

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;

} // namespace

namespace picturedecode_p {

// Uncompressed 24- and 32-bit pictures (the fourth byte of a 32-bit pixel is unused), rows
// padded to four bytes, bottom-up or top-down; the pixel data is taken from where the file
// header says it starts.
BmpCheck CheckBmp(const QByteArray& data, const QString& name, PictureSource source)
{
    BmpCheck check;
    const auto fail = [&](const char* fileMessage) {
        if (source == PictureSource::Resource)
            check.failure = failure(QStringLiteral("BMP Unit"),
                                    QStringLiteral("Unable to read from resource - ") + name);
        else
            check.failure = failure(QStringLiteral("BMP Unit"), QString::fromLatin1(fileMessage));
        return check;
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

    check.width = width;
    check.height = int(height);
    check.rows = {pixelOffset, stride, int(sourceBytesPerPixel), signedHeight < 0};
    return check;
}

// Each pixel is read before its tight place is written, and that place never lies past the
// stored bytes of a pixel still to come (a stored row is at least as long as a tight one), so
// the rows can be packed front to back within the same bytes.
void ConvertBmpInPlace(unsigned char* pixelData, int width, int height, const PendingPicture::BmpRows& rows)
{
    unsigned char* out = pixelData;
    for (qsizetype row = 0; row < height; ++row) {
        const unsigned char* in = pixelData + rows.stride * row;
        for (qsizetype x = 0; x < width; ++x, in += rows.bytesPerPixel, out += 3) {
            const unsigned char blue = in[0], green = in[1], red = in[2];
            out[0] = red;
            out[1] = green;
            out[2] = blue;
        }
    }
    if (!rows.topDown)
        return;
    const std::size_t tight = std::size_t(width) * 3;
    std::vector<unsigned char> swap(tight);
    for (qsizetype top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        unsigned char* a = pixelData + top * tight;
        unsigned char* b = pixelData + bottom * tight;
        std::memcpy(swap.data(), a, tight);
        std::memcpy(a, b, tight);
        std::memcpy(b, swap.data(), tight);
    }
}

} // namespace picturedecode_p

PictureLoad DecodeBmp(const QByteArray& data, const QString& name, PictureSource source)
{
    const BmpCheck check = CheckBmp(data, name, source);
    if (!check.ok())
        return check.failure;
    const qsizetype width = check.width, height = check.height;
    const PendingPicture::BmpRows& stored = check.rows;

    DecodedPicture picture;
    picture.width = check.width;
    picture.height = check.height;
    picture.channels = 3;
    picture.pixels.resize(std::size_t(width) * std::size_t(height) * 3);
    const auto* rows = reinterpret_cast<const unsigned char*>(data.constData()) + stored.offset;
    unsigned char* out = picture.pixels.data();
    for (qsizetype row = 0; row < height; ++row) {
        const unsigned char* in = rows + stored.stride * (stored.topDown ? height - 1 - row : row);
        for (qsizetype x = 0; x < width; ++x, in += stored.bytesPerPixel, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return success(std::move(picture));
}
