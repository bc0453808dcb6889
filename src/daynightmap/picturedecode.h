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

// A picture read and checked whose pixels are put in upload form only when first asked for: a
// BMP keeps its file's bytes and converts its rows in place, so the picture is never held twice
// and the conversion waits until the picture is used. Other forms come decoded.
class PendingPicture {
public:
    // Rows of a BMP as its file stores them.
    struct BmpRows {
        qsizetype offset = 0;    // where the pixel data starts in the file
        qsizetype stride = 0;    // bytes from one stored row to the next, padding included
        int bytesPerPixel = 3;   // 3 or 4 (the fourth unused), stored B G R
        bool topDown = false;    // the top row stored first
    };

    explicit PendingPicture(DecodedPicture decoded);
    // `fileBytes` must hold every row that `rows` describes.
    PendingPicture(QByteArray fileBytes, int width, int height, BmpRows rows);
    // Moved, never copied: a copy would share the bytes the conversion writes.
    PendingPicture(PendingPicture&&) = default;
    PendingPicture& operator=(PendingPicture&&) = default;

    int Width() const;
    int Height() const;
    // GL_RGB or GL_RGBA.
    unsigned GlFormat() const;
    // Tight bottom-up rows of R G B (A) bytes, as DecodedPicture has them; converted on the first
    // call.
    const unsigned char* Pixels();
    // The picture decoded, its pixels copied out.
    DecodedPicture TakeDecoded();

private:
    std::optional<DecodedPicture> decoded_;
    QByteArray bytes_;
    int width_ = 0;
    int height_ = 0;
    BmpRows rows_;
    bool converted_ = false;
};

// A picture read and checked but perhaps not yet converted, or the message box that explains the
// failure, as PictureLoad.
struct PendingLoad {
    std::optional<PendingPicture> picture;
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

// The same outcome and messages as DecodePictureFile, with a BMP's pixels left to convert when
// they are first used.
PendingLoad ReadPictureUnconverted(const QString& name, PictureSource source = PictureSource::File);
// A pending outcome made whole: its picture decoded.
PictureLoad Decoded(PendingLoad load);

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
