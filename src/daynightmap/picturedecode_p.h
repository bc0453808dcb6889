#pragma once

// Helpers shared by the picture decoders; not for callers of picturedecode.h.

#include "daynightmap/picturedecode.h"

#include <cstdint>

namespace picturedecode_p {

inline std::uint32_t le16(const QByteArray& data, qsizetype at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return b[0] | (b[1] << 8);
}

inline std::uint32_t le32(const QByteArray& data, qsizetype at)
{
    return le16(data, at) | (le16(data, at + 2) << 16);
}

inline PictureLoad failure(const QString& caption, const QString& text)
{
    PictureLoad load;
    load.caption = caption;
    load.text = text;
    return load;
}

inline PictureLoad success(DecodedPicture picture)
{
    PictureLoad load;
    load.picture = std::move(picture);
    return load;
}

inline bool sizeAccepted(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide
           && width * height <= kMaxPicturePixels;
}

// A BMP's size and stored rows, or the failure that DecodeBmp reports for it.
struct BmpCheck {
    int width = 0;
    int height = 0;
    PendingPicture::BmpRows rows;
    PictureLoad failure;

    bool ok() const { return !failure.hasMessage(); }
};
BmpCheck CheckBmp(const QByteArray& data, const QString& name, PictureSource source);

// Turns the stored rows into tight bottom-up R G B rows at the start of the pixel data.
void ConvertBmpInPlace(unsigned char* pixelData, int width, int height, const PendingPicture::BmpRows& rows);

inline QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

} // namespace picturedecode_p
