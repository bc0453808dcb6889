#include "daynightmap/picturedecode.h"
#include "daynightmap/picturedecode_p.h"

#include <algorithm>
#include <cstring>

using namespace picturedecode_p;

namespace {

constexpr qsizetype kHeaderSize = 18;
constexpr int kUncompressed = 2;
constexpr int kRunLength = 10;
constexpr unsigned char kTopDownBit = 0x20;

// B G R (A) as stored becomes R G B (A).
void CopyTgaPixel(const unsigned char* source, unsigned char* destination, int bytesPerPixel)
{
    destination[0] = source[2];
    destination[1] = source[1];
    destination[2] = source[0];
    if (bytesPerPixel == 4)
        destination[3] = source[3];
}

// Unpacks run-length packets into exactly out.size() bytes. A packet that runs past the image
// is cut at its end; data that ends before the image is full fails.
bool unpackRunLength(const unsigned char* in, const unsigned char* end, std::vector<unsigned char>& out,
                     int bytesPerPixel)
{
    const std::size_t total = out.size() / bytesPerPixel;
    std::size_t written = 0;
    while (written < total) {
        if (in == end)
            return false;
        const unsigned packet = *in++;
        const bool run = packet >= 128;
        const std::size_t count = std::min<std::size_t>(run ? packet - 127 : packet + 1, total - written);
        const std::size_t sourcePixels = run ? 1 : count;
        if (std::size_t(end - in) < sourcePixels * bytesPerPixel)
            return false;
        for (std::size_t i = 0; i < count; ++i, ++written)
            CopyTgaPixel(in + (run ? 0 : i * bytesPerPixel), out.data() + written * bytesPerPixel,
                         bytesPerPixel);
        in += sourcePixels * bytesPerPixel;
    }
    return true;
}

} // namespace

// Uncompressed (type 2) and run-length (type 10) true-colour pictures of 24 or 32 bits; an
// image ID is skipped and top-down pictures are turned bottom-up.
PictureLoad DecodeTga(const QByteArray& data, const QString& name, PictureSource source)
{
    const auto unreadable = [&] {
        if (source == PictureSource::Resource)
            return failure(QStringLiteral("BMP Unit"),
                           QStringLiteral("Unable to read from resource - ") + name);
        return failure(QStringLiteral("TGA File Error"),
                       QStringLiteral("Couldn't read file ") + quoted(name) + QLatin1Char('.'));
    };
    const auto refused = [&](const char* tail) {
        return failure(QStringLiteral("TGA File Error"),
                       QStringLiteral("Couldn't load ") + quoted(name) + QString::fromLatin1(tail));
    };

    if (data.size() < kHeaderSize)
        return unreadable();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const int imageType = bytes[2];
    const int bitsPerPixel = bytes[16];
    if (imageType != kUncompressed && imageType != kRunLength)
        return refused(". Only 24 and 32bit TGA supported.");
    if (bytes[1] != 0)
        return refused(". Colormapped TGA files not supported.");
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return refused(". Only 24 and 32 bit TGA files supported.");

    const int width = int(le16(data, 12));
    const int height = int(le16(data, 14));
    if (!sizeAccepted(width, height))
        return unreadable();
    const int bytesPerPixel = bitsPerPixel / 8;
    const qsizetype pixelStart = kHeaderSize + bytes[0];
    if (pixelStart > data.size())
        return unreadable();
    const unsigned char* in = bytes + pixelStart;
    const unsigned char* end = bytes + data.size();

    // The data must be able to hold the declared picture before room is made for it: raw pixels
    // one by one, or packets of at least a count byte and a pixel, each giving at most 128 pixels.
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    const std::size_t available = std::size_t(end - in);
    if (imageType == kUncompressed ? available / bytesPerPixel < pixels
                                   : available / (bytesPerPixel + 1) * 128 < pixels)
        return unreadable();

    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.channels = bytesPerPixel;
    picture.pixels.resize(pixels * bytesPerPixel);
    if (imageType == kUncompressed) {
        for (std::size_t i = 0; i < picture.pixels.size(); i += bytesPerPixel)
            CopyTgaPixel(in + i, picture.pixels.data() + i, bytesPerPixel);
    } else if (!unpackRunLength(in, end, picture.pixels, bytesPerPixel)) {
        return unreadable();
    }

    if (bytes[17] & kTopDownBit) {
        const std::size_t stride = std::size_t(width) * bytesPerPixel;
        std::vector<unsigned char> row(stride);
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            unsigned char* a = picture.pixels.data() + top * stride;
            unsigned char* b = picture.pixels.data() + bottom * stride;
            std::memcpy(row.data(), a, stride);
            std::memcpy(a, b, stride);
            std::memcpy(b, row.data(), stride);
        }
    }
    return success(std::move(picture));
}
