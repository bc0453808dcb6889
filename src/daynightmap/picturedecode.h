#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Pictures for the map, decoded for texture upload: tight rows (no padding, so upload with
// GL_UNPACK_ALIGNMENT 1), bottom row first, R G B or R G B A bytes.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    int channels = 0; // 3 (BMP, 24-bit TGA) or 4 (32-bit TGA, JPEG with alpha 255)
    std::vector<unsigned char> pixels; // width * height * channels bytes

    // GL_RGB or GL_RGBA, as both the internal and the pixel format.
    unsigned glFormat() const;
};

// Where a picture comes from: a file, or the program's resources (":/BMP/name", ":/JPEG/name",
// ":/TGA/name", with the name's part before its first ".").
enum class PictureSource { File, Resource };

// A decoded picture, or the message box (no owner, OK button, no icon) that explains the failure.
// A name whose ending no reader knows yields neither.
struct PictureLoad {
    std::optional<DecodedPicture> picture;
    QString caption;
    QString text;

    bool ok() const { return picture.has_value(); }
    bool hasMessage() const { return !text.isEmpty(); }
};

// The largest picture a reader accepts; anything larger is treated as a damaged file.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

// Chooses the reader by the name's last four characters in upper case: ".BMP", ".JPG", ".TGA".
PictureLoad DecodePictureFile(const QString& name, PictureSource source = PictureSource::File);

PictureLoad ReadBmpPicture(const QString& name, PictureSource source = PictureSource::File);
PictureLoad ReadJpegPicture(const QString& name, PictureSource source = PictureSource::File);
PictureLoad ReadTgaPicture(const QString& name, PictureSource source = PictureSource::File);

// The decoders behind the readers, on the bytes of a whole picture. `name` and `source` only
// shape the message.
PictureLoad DecodeBmp(const QByteArray& data, const QString& name,
                      PictureSource source = PictureSource::File);
PictureLoad DecodeJpeg(const QByteArray& data, const QString& name,
                       PictureSource source = PictureSource::File);
PictureLoad DecodeTga(const QByteArray& data, const QString& name,
                      PictureSource source = PictureSource::File);
