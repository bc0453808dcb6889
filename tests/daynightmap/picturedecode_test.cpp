/*
 * Tests the BMP, TGA and JPEG decoders that turn file bytes into tightly packed, bottom-up RGB or
 * RGBA rows. Pictures are built here in memory: BMPs and TGAs from one 3 x 2 pattern whose decoded
 * bytes are known exactly, and JPEGs encoded with libjpeg. Each decoder returns a PictureLoad that
 * holds a picture on success, or a caption and text otherwise; hasMessage separates reported
 * failures from silent ones. DecodePictureFile chooses the reader by file name, and
 * ReadPictureUnconverted must end with the same rows and the same failures, converting in place on
 * its first Pixels call. PeakMemory checks that oversized headers are refused before a large
 * buffer is made.
 */
#include "daynightmap/picturedecode.h"

#include <GL/gl.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "support/peakmemory.h"

// Readable failure output for the message texts.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Bytes = std::vector<unsigned char>;
using Rgb = std::array<unsigned char, 3>;

// A 3 x 2 picture: the bottom row has three colours, the top row one colour three times.
const Rgb A{10, 20, 30}, B{40, 50, 60}, C{70, 80, 90}, D{100, 110, 120};
// Index 0 is the bottom row, so the expected 18 bytes (3 x 2 pixels x 3) start with A, B, C and
// end with D three times.
const std::array<std::array<Rgb, 3>, 2> kRowsBottomUp{{{A, B, C}, {D, D, D}}};
const Bytes kExpectedRgb{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 100, 110, 120, 100, 110, 120};

// Writes into bytes that already exist; callers give offsets inside the array's current size,
// because this never grows it.
void putLe16(QByteArray& b, int at, unsigned v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// The low 16 bits go at the offset and the high 16 bits two bytes later, giving little-endian
// order.
void putLe32(QByteArray& b, int at, unsigned v)
{
    putLe16(b, at, v & 0xFFFF);
    putLe16(b, at + 2, v >> 16);
}

// Both BMP and TGA store a pixel as blue, green, red, so this reverses an Rgb.
QByteArray bgr(const Rgb& p)
{
    const char b[3] = {char(p[2]), char(p[1]), char(p[0])};
    return QByteArray(b, 3);
}

Bytes bytesOf(const PictureLoad& load)
{
    // A failed load gives an empty vector, so comparing it with expected bytes fails instead of
    // dereferencing a null picture.
    return load.picture ? load.picture->pixels : Bytes{};
}

// Writes `data` as `name` in `dir` and gives the file's path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    QFile f(dir.filePath(name));
    // EXPECT rather than ASSERT because the function returns a value; a failed open is recorded
    // and the path is still returned.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return dir.filePath(name);
}

// The defaults describe a 24-bit, bottom-up, uncompressed picture whose pixels follow the headers
// directly.
struct BmpShape {
    int bits = 24;
    bool topDown = false;
    int gap = 0;             // bytes between the headers and the pixel data
    bool zeroImageSize = false;
    unsigned compression = 0;
};

QByteArray makeBmp(const BmpShape& s)
{
    // Rows are padded to a multiple of 4 bytes. For three pixels at 24 bits, (72 + 31) / 32 * 4 =
    // 12 bytes: 9 of pixels and 3 of padding. At 32 bits it is also 12 bytes, with no padding.
    const int stride = (3 * s.bits + 31) / 32 * 4;
    QByteArray pixels;
    for (int stored = 0; stored < 2; ++stored) {
        QByteArray row;
        // For a top-down file the first stored row is the top one, kRowsBottomUp[1].
        for (const Rgb& p : kRowsBottomUp[s.topDown ? 1 - stored : stored])
            row += bgr(p) + (s.bits == 32 ? QByteArray(1, '\0') : QByteArray());
        pixels += row + QByteArray(stride - row.size(), char(0xEE)); // padding that must be skipped
    }
    // 54 bytes: the 14-byte file header followed by the 40-byte information header.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    putLe32(b, 2, 54 + s.gap + pixels.size());
    // The pixel offset points past the gap, so a decoder that ignores it would read 0x77 filler as
    // pixels.
    putLe32(b, 10, 54 + s.gap);
    putLe32(b, 14, 40);
    putLe32(b, 18, 3);
    // A negative height marks top-down rows; -2 is written as its two's-complement unsigned value.
    putLe32(b, 22, s.topDown ? unsigned(-2) : 2u);
    putLe16(b, 26, 1);
    putLe16(b, 28, s.bits);
    putLe32(b, 30, s.compression);
    // A zero image size is allowed for uncompressed pictures, so the decoder must work the size
    // out from width, height and bits.
    putLe32(b, 34, s.zeroImageSize ? 0 : pixels.size());
    // Each colour table entry takes 4 bytes, so a 16-byte gap declares 4 colours.
    putLe32(b, 46, s.gap / 4); // a colour table the offset skips
    return b + QByteArray(s.gap, char(0x77)) + pixels;
}

// Builds the 18-byte TGA header: image type at 2 (2 uncompressed true colour, 10 run-length, 1
// colour-mapped, 3 grey), width and height at 12 and 14, bits per pixel at 16, and the descriptor
// at 17, where 0x20 marks rows stored top first; idLength bytes of image ID follow the header.
QByteArray tgaHeader(int type, int width, int height, int bits, int descriptor = 0, int idLength = 0,
                     int colourMapType = 0)
{
    QByteArray h(18, '\0');
    h[0] = char(idLength);
    h[1] = char(colourMapType);
    h[2] = char(type);
    putLe16(h, 12, width);
    putLe16(h, 14, height);
    h[16] = char(bits);
    h[17] = char(descriptor);
    return h;
}

// Same row order as makeBmp, but TGA rows carry no padding.
QByteArray tgaRows(bool topDown)
{
    QByteArray out;
    for (int stored = 0; stored < 2; ++stored)
        for (const Rgb& p : kRowsBottomUp[topDown ? 1 - stored : stored])
            out += bgr(p);
    return out;
}

TEST(PictureDecode, BmpVariantsGiveTightBottomUpRgb)
{
    struct Row { const char* what; BmpShape shape; };
    const Row rows[] = {
        {"24-bit, padded rows", {}},
        {"top-down", {24, true}},
        {"colour table before the pixel offset", {24, false, 16}},
        {"image size 0 in the header", {24, false, 0, true}},
        {"32-bit", {32}},
        {"32-bit top-down with a gap", {32, true, 8}},
    };
    // Every variant must give the same 18 bytes; padding, gap filler and the fourth byte of 32-bit
    // pixels must never reach the output.
    for (const Row& r : rows) {
        const PictureLoad load = DecodeBmp(makeBmp(r.shape), QStringLiteral("map.bmp"));
        ASSERT_TRUE(load.ok()) << r.what << ": " << load.text.toStdString();
        EXPECT_EQ(load.picture->width, 3) << r.what;
        EXPECT_EQ(load.picture->height, 2) << r.what;
        EXPECT_EQ(load.picture->channels, 3) << r.what;
        EXPECT_EQ(load.picture->glFormat(), unsigned(GL_RGB)) << r.what;
        EXPECT_EQ(load.picture->pixels, kExpectedRgb) << r.what;
    }
}

TEST(PictureDecode, TgaVariantsGiveTheSameBytesAsBmp)
{
    // The run-length form: two literal pixels, a literal packet across the row end, a run of two.
    const QByteArray packets = QByteArray(1, char(0x01)) + bgr(A) + bgr(B) + QByteArray(1, char(0x01))
                               + bgr(C) + bgr(D) + QByteArray(1, char(0x81)) + bgr(D);
    struct Row { const char* what; QByteArray file; };
    const Row rows[] = {
        {"uncompressed", tgaHeader(2, 3, 2, 24) + tgaRows(false)},
        {"top-down", tgaHeader(2, 3, 2, 24, 0x20) + tgaRows(true)},
        {"image ID skipped", tgaHeader(2, 3, 2, 24, 0, 5) + "ident" + tgaRows(false)},
        {"run-length", tgaHeader(10, 3, 2, 24) + packets},
        {"run-length top-down", tgaHeader(10, 3, 2, 24, 0x20) + QByteArray(1, char(0x82)) + bgr(D)
                                    + QByteArray(1, char(0x02)) + bgr(A) + bgr(B) + bgr(C)},
    };
    // The BMP decoder's output is the yardstick that every TGA variant must match byte for byte.
    const Bytes bmp = bytesOf(DecodeBmp(makeBmp({}), QStringLiteral("map.bmp")));
    ASSERT_EQ(bmp, kExpectedRgb);
    for (const Row& r : rows) {
        const PictureLoad load = DecodeTga(r.file, QStringLiteral("map.tga"));
        ASSERT_TRUE(load.ok()) << r.what << ": " << load.text.toStdString();
        EXPECT_EQ(load.picture->width, 3) << r.what;
        EXPECT_EQ(load.picture->height, 2) << r.what;
        EXPECT_EQ(load.picture->glFormat(), unsigned(GL_RGB)) << r.what;
        EXPECT_EQ(load.picture->pixels, bmp) << r.what;
    }
}

TEST(PictureDecode, TgaRunPacketsAndAlpha)
{
    // 0x83 repeats its one pixel four times.
    const PictureLoad run = DecodeTga(tgaHeader(10, 4, 1, 24) + QByteArray(1, char(0x83)) + bgr(B),
                                      QStringLiteral("run.tga"));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run.picture->pixels, (Bytes{40, 50, 60, 40, 50, 60, 40, 50, 60, 40, 50, 60}));

    // A last packet running past the image is cut at its end.
    const PictureLoad over = DecodeTga(tgaHeader(10, 2, 1, 24) + QByteArray(1, char(0xFF)) + bgr(C)
                                           + QByteArray(1, char(0x05)) + bgr(A),
                                       QStringLiteral("over.tga"));
    ASSERT_TRUE(over.ok());
    EXPECT_EQ(over.picture->pixels, (Bytes{70, 80, 90, 70, 80, 90}));

    // 32 bits keep their alpha and become RGBA, literal and run packets alike.
    const QByteArray bgra1("\x03\x02\x01\x80", 4), bgra2("\x06\x05\x04\xFF", 4);
    const PictureLoad plain = DecodeTga(tgaHeader(2, 2, 1, 32) + bgra1 + bgra2, QStringLiteral("a.tga"));
    // 0x00 is a literal packet of one pixel and 0x81 a run of two, giving three pixels.
    const PictureLoad packed = DecodeTga(tgaHeader(10, 3, 1, 32) + QByteArray(1, '\0') + bgra1
                                             + QByteArray(1, char(0x81)) + bgra2,
                                         QStringLiteral("b.tga"));
    ASSERT_TRUE(plain.ok());
    ASSERT_TRUE(packed.ok());
    EXPECT_EQ(plain.picture->channels, 4);
    EXPECT_EQ(plain.picture->glFormat(), unsigned(GL_RGBA));
    EXPECT_EQ(plain.picture->pixels, (Bytes{1, 2, 3, 0x80, 4, 5, 6, 0xFF}));
    EXPECT_EQ(packed.picture->pixels, (Bytes{1, 2, 3, 0x80, 4, 5, 6, 0xFF, 4, 5, 6, 0xFF}));
}

TEST(PictureDecode, DamagedOrUnsupportedTgaIsRefusedWithItsMessage)
{
    // Three refusals with distinct texts. A type other than 2 or 10 wins over a declared colour
    // map (the colour-mapped row), and a colour map on type 2 wins over its 8 bits, so the checks
    // run type, then map, then bit depth.
    const QString type = QStringLiteral("Couldn't load \"map.tga\". Only 24 and 32bit TGA supported.");
    const QString colourMap = QStringLiteral("Couldn't load \"map.tga\". Colormapped TGA files not supported.");
    const QString bits = QStringLiteral("Couldn't load \"map.tga\". Only 24 and 32 bit TGA files supported.");
    const QString unreadable = QStringLiteral("Couldn't read file \"map.tga\".");
    const QByteArray body = tgaRows(false);
    struct Row { const char* what; QByteArray file; QString text; };
    const Row rows[] = {
        {"16 bits", tgaHeader(2, 3, 2, 16) + body, bits},
        {"40 bits", tgaHeader(2, 3, 2, 40) + body, bits},
        {"colour-mapped type", tgaHeader(1, 3, 2, 8, 0, 0, 1) + body, type},
        {"grey type", tgaHeader(3, 3, 2, 24) + body, type},
        {"colour map on true colour", tgaHeader(2, 3, 2, 8, 0, 0, 1) + body, colourMap},
        {"pixel data one byte short", tgaHeader(2, 3, 2, 24) + body.chopped(1), unreadable},
        {"header cut", tgaHeader(2, 3, 2, 24).left(17), unreadable},
        {"packets end early", tgaHeader(10, 3, 2, 24) + QByteArray(1, char(0x82)) + bgr(A), unreadable},
        {"literal packet cut", tgaHeader(10, 3, 2, 24) + QByteArray(1, char(0x05)) + bgr(A) + bgr(B), unreadable},
        {"run packet without its pixel", tgaHeader(10, 3, 2, 24) + QByteArray(1, char(0x85)), unreadable},
        {"image ID past the end", tgaHeader(2, 3, 2, 24, 0, 200) + body, unreadable},
        {"no pixels", tgaHeader(2, 0, 2, 24), unreadable},
        {"too large", tgaHeader(2, 65535, 65535, 24) + body, unreadable},
    };
    for (const Row& r : rows) {
        const PictureLoad load = DecodeTga(r.file, QStringLiteral("map.tga"));
        EXPECT_FALSE(load.ok()) << r.what;
        EXPECT_EQ(load.caption, QStringLiteral("TGA File Error")) << r.what;
        EXPECT_EQ(load.text, r.text) << r.what;
    }
    // Reading from a resource swaps both caption and text for any failure; 10 bytes is a cut
    // header.
    const PictureLoad fromResource = DecodeTga(body.left(10), QStringLiteral("map.tga"), PictureSource::Resource);
    EXPECT_EQ(fromResource.caption, QStringLiteral("BMP Unit"));
    EXPECT_EQ(fromResource.text, QStringLiteral("Unable to read from resource - map.tga"));
}

TEST(PictureDecode, DamagedOrUnsupportedBmpIsRefusedWithItsMessage)
{
    const QByteArray good = makeBmp({});
    // Each row copies the good file and overwrites one header field: bits at 28 (16-bit),
    // compression at 30, header size at 14, width at 18, pixel offset at 10.
    const auto patched = [&](int at, unsigned value, bool wide = true) {
        QByteArray b = good;
        wide ? putLe32(b, at, value) : putLe16(b, at, value);
        return b;
    };
    const QString data = QStringLiteral("Error reading bitmap data");
    struct Row { const char* what; QByteArray file; QString text; };
    const Row rows[] = {
        {"16 bits", patched(28, 16, false), data},
        {"8 bits", patched(28, 8, false), data},
        {"run-length compressed", patched(30, 1), data},
        {"bit fields", patched(30, 3), data},
        {"last row's pixels cut", good.chopped(4), data},
        {"headers cut", good.left(53), data},
        {"not a bitmap", QByteArray("PK") + good.mid(2), data},
        {"core header", patched(14, 12), data},
        {"zero width", patched(18, 0), data},
        {"negative width", patched(18, unsigned(-3)), data},
        {"too large", patched(18, 100000), data},
        {"pixel offset past the end", patched(10, 5000), QStringLiteral("Error reading palette")},
        {"pixel offset inside the headers", patched(10, 20), QStringLiteral("Error reading palette")},
    };
    for (const Row& r : rows) {
        const PictureLoad load = DecodeBmp(r.file, QStringLiteral("map.bmp"));
        EXPECT_FALSE(load.ok()) << r.what;
        EXPECT_EQ(load.caption, QStringLiteral("BMP Unit")) << r.what;
        EXPECT_EQ(load.text, r.text) << r.what;
    }
    // The last row's padding is not needed.
    EXPECT_EQ(bytesOf(DecodeBmp(good.chopped(3), QStringLiteral("map.bmp"))), kExpectedRgb);

    const PictureLoad fromResource = DecodeBmp(good.left(40), QStringLiteral("MAP1.bmp"), PictureSource::Resource);
    EXPECT_EQ(fromResource.caption, QStringLiteral("BMP Unit"));
    EXPECT_EQ(fromResource.text, QStringLiteral("Unable to read from resource - MAP1.bmp"));
}

// A JPEG made here with libjpeg: `rows` top-down, as a file stores them.
QByteArray encodeJpeg(int width, int height, int components, const Bytes& rows)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The library's standard error handler is used here; only input built by these tests is
    // encoded.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates and grows the output buffer with malloc, which is why std::free
    // releases it after the bytes are copied.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    // Quality 100 with sampling factors of 1, so colour is not subsampled and decoded values stay
    // within the tolerance of 3 used below.
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline counts rows already written, so each call passes the row that starts width
        // * components bytes further on.
        JSAMPROW row = const_cast<unsigned char*>(rows.data()) + cinfo.next_scanline * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// 16 x 16: the top half red, the bottom half blue.
QByteArray redOverBlue()
{
    // Rows are written top first: rows 0 to 7 red, rows 8 to 15 blue.
    Bytes rows;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            rows.insert(rows.end(), {y < 8 ? (unsigned char)255 : (unsigned char)0, 0,
                                     y < 8 ? (unsigned char)0 : (unsigned char)255});
    return encodeJpeg(16, 16, 3, rows);
}

void expectNear(const unsigned char* p, const std::array<int, 4>& rgba, const char* where)
{
    // Alpha must be exactly 255, while colour bytes may differ by 3 from lossy coding.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(int(p[i]), rgba[i], i == 3 ? 0 : 3) << where << " byte " << i;
}

TEST(PictureDecode, JpegGivesBottomUpRgbaWithOpaqueAlpha)
{
    const PictureLoad colour = DecodeJpeg(redOverBlue(), QStringLiteral("photo.jpg"));
    ASSERT_TRUE(colour.ok()) << colour.text.toStdString();
    const DecodedPicture& p = *colour.picture;
    EXPECT_EQ(p.width, 16);
    EXPECT_EQ(p.height, 16);
    EXPECT_EQ(p.channels, 4);
    EXPECT_EQ(p.glFormat(), unsigned(GL_RGBA));
    ASSERT_EQ(p.pixels.size(), 16u * 16u * 4u);
    // The output's first row is the file's last, so it is blue.
    expectNear(p.pixels.data(), {0, 0, 255, 255}, "first row (bottom)");
    // 15 * 16 * 4 skips to the top row and 15 * 4 to its last pixel, which must be red.
    expectNear(p.pixels.data() + 15 * 16 * 4 + 15 * 4, {255, 0, 0, 255}, "last row (top)");
    for (std::size_t i = 3; i < p.pixels.size(); i += 4)
        ASSERT_EQ(p.pixels[i], 255) << i;

    Bytes grey(8 * 8, 200);
    // The file's top four rows are 200 and the bottom four 50, so the bottom-up output starts with
    // 50 and row 7 (offset 7 * 8 * 4) is 200.
    std::fill(grey.begin() + 4 * 8, grey.end(), 50);
    const PictureLoad mono = DecodeJpeg(encodeJpeg(8, 8, 1, grey), QStringLiteral("grey.jpg"));
    ASSERT_TRUE(mono.ok()) << mono.text.toStdString();
    EXPECT_EQ(mono.picture->channels, 4);
    expectNear(mono.picture->pixels.data(), {50, 50, 50, 255}, "grey bottom");
    expectNear(mono.picture->pixels.data() + 7 * 8 * 4, {200, 200, 200, 255}, "grey top");
}

TEST(PictureDecode, DamagedJpegIsReportedWithoutEndingTheProcess)
{
    const QByteArray good = redOverBlue();
    struct Row { const char* what; QByteArray data; };
    const Row rows[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("this is plain text, not a picture")},
        {"cut inside the picture data", good.left(good.indexOf(QByteArray("\xFF\xDA", 2)) + 20)},
        {"cut inside the headers", good.left(good.size() / 2)},
        {"headers only", good.left(20)},
    };
    for (const Row& r : rows) {
        const PictureLoad file = DecodeJpeg(r.data, QStringLiteral("photo.jpg"));
        EXPECT_FALSE(file.ok()) << r.what;
        EXPECT_EQ(file.caption, QStringLiteral("BMP Unit")) << r.what;
        EXPECT_EQ(file.text, QStringLiteral("Couldn't load JPG - \"photo.jpg\"")) << r.what;
        const PictureLoad resource = DecodeJpeg(r.data, QStringLiteral("photo.jpg"), PictureSource::Resource);
        // Every kind of damage gives one text; only the source changes it.
        EXPECT_EQ(resource.text, QStringLiteral("Couldn't load JPG Resource - \"photo.jpg\"")) << r.what;
    }
}

TEST(PictureDecode, FileNamesChooseTheReader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& name, const QByteArray& data) { return writeFile(dir, name, data); };
    // The ending is compared in upper case.
    EXPECT_EQ(bytesOf(DecodePictureFile(write(QStringLiteral("lower.bmp"), makeBmp({})))), kExpectedRgb);
    EXPECT_EQ(bytesOf(DecodePictureFile(write(QStringLiteral("MIXED.Tga"), tgaHeader(2, 3, 2, 24) + tgaRows(false)))),
              kExpectedRgb);
    const PictureLoad jpeg = DecodePictureFile(write(QStringLiteral("photo.JPG"), redOverBlue()));
    ASSERT_TRUE(jpeg.ok());
    EXPECT_EQ(jpeg.picture->channels, 4);

    // Neither a BMP read under another reader's name nor a ".jpeg" name yields anything.
    const PictureLoad other = DecodePictureFile(write(QStringLiteral("photo.jpeg"), redOverBlue()));
    EXPECT_FALSE(other.ok());
    EXPECT_FALSE(other.hasMessage());
    const PictureLoad wrongReader = DecodePictureFile(write(QStringLiteral("bitmap.jpg"), makeBmp({})));
    // A BMP under a ".jpg" name goes to the JPEG reader and gets its failure text, with the full
    // path.
    EXPECT_EQ(wrongReader.text, QStringLiteral("Couldn't load JPG - \"") + dir.filePath(QStringLiteral("bitmap.jpg")) + "\"");
}

TEST(PictureDecode, MissingPicturesAreReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bmp = dir.filePath(QStringLiteral("MAP1.bmp"));
    const QString jpg = dir.filePath(QStringLiteral("MAP1.jpg"));
    const QString tga = dir.filePath(QStringLiteral("MAP1.tga"));
    struct Row { QString name; PictureSource source; QString caption, text; };
    // File-source BMP and JPEG share the caption "BMP Unit", the TGA text has two spaces before
    // the dash, and resource sources have a text of their own.
    const Row rows[] = {
        {bmp, PictureSource::File, "BMP Unit", "Error opening " + bmp},
        {jpg, PictureSource::File, "BMP Unit", "Couldn't load JPG - \"" + jpg + "\""},
        {tga, PictureSource::File, "TGA Texture", "File not found  - " + tga},
        {"NOPE.bmp", PictureSource::Resource, "BMP Texture", "File not found in resource - NOPE.bmp"},
        {"NOPE.jpg", PictureSource::Resource, "JPG Texture", "File not found in resource - NOPE.jpg"},
        {"NOPE.tga", PictureSource::Resource, "TGA Texture", "File not found in resource - NOPE.tga"},
    };
    for (const Row& r : rows) {
        const PictureLoad load = DecodePictureFile(r.name, r.source);
        EXPECT_FALSE(load.ok()) << r.name.toStdString();
        EXPECT_EQ(load.caption, r.caption) << r.name.toStdString();
        EXPECT_EQ(load.text, r.text) << r.name.toStdString();
    }
}

// A device that never ends, named as a picture, is refused without reading it.
TEST(PictureDecode, ADeviceNamedAsAPictureIsRefused)
{
    QTemporaryDir dir;
    const QString tga = dir.filePath(QStringLiteral("zero.tga"));
    // A symbolic link to /dev/zero under a ".tga" name, so the TGA reader's unreadable text is
    // expected.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), tga));
    const PictureLoad load = DecodePictureFile(tga);
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.text, QStringLiteral("Couldn't read file \"") + tga + QStringLiteral("\"."));
}

// Every cut of a good file is refused with a message; only the BMP's last-row padding may go.
TEST(PictureDecode, EveryTruncationIsRefused)
{
    const QByteArray tgaPackets = tgaHeader(10, 3, 2, 24) + QByteArray(1, char(0x01)) + bgr(A) + bgr(B)
                                  + QByteArray(1, char(0x00)) + bgr(C) + QByteArray(1, char(0x82)) + bgr(D);
    const QByteArray bmp = makeBmp({});
    // The loop stops four bytes short because cuts of 1 to 3 bytes remove only padding and still
    // decode.
    for (qsizetype n = 0; n < bmp.size() - 3; ++n)
        EXPECT_TRUE(DecodeBmp(bmp.left(n), QStringLiteral("t.bmp")).hasMessage()) << n;
    for (qsizetype n = 0; n < tgaPackets.size(); ++n)
        EXPECT_TRUE(DecodeTga(tgaPackets.left(n), QStringLiteral("t.tga")).hasMessage()) << n;
    const QByteArray jpeg = redOverBlue();
    // The last two bytes are the JPEG end-of-image marker; only those may be cut.
    for (qsizetype n = 0; n < jpeg.size() - 2; ++n)
        EXPECT_TRUE(DecodeJpeg(jpeg.left(n), QStringLiteral("t.jpg")).hasMessage()) << n;
    // Without its end marker the picture is still whole.
    EXPECT_TRUE(DecodeJpeg(jpeg.chopped(2), QStringLiteral("t.jpg")).ok());
}

// A header may declare a picture far larger than its file holds; it is refused before room is
// made for it (a 300-byte JPEG declaring 8192 x 8192 would take 256 MB).
TEST(PictureDecode, PicturesLargerThanTheirDataAreRefusedBeforeRoomIsMade)
{
    QByteArray jpeg = redOverBlue();
    // After the FF C0 marker come a 2-byte length and 1 precision byte, then big-endian height at
    // +5 and width at +7; 0x2000 is 8192.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    jpeg[sof + 5] = char(0x20);   // height 8192
    jpeg[sof + 6] = 0;
    jpeg[sof + 7] = char(0x20);   // width 8192
    jpeg[sof + 8] = 0;
    struct Row { const char* what; QByteArray data; PictureLoad (*decode)(const QByteArray&, const QString&, PictureSource); };
    const Row rows[] = {
        {"JPEG declaring 8192 x 8192", jpeg, DecodeJpeg},
        {"raw TGA declaring 16384 x 4096", tgaHeader(2, 16384, 4096, 24) + QByteArray(300, 'x'), DecodeTga},
        {"run-length TGA declaring 16384 x 4096", tgaHeader(10, 16384, 4096, 32) + QByteArray(300, char(0xFF)), DecodeTga},
    };
    for (const Row& r : rows) {
        // PeakMemory measures allocation growth during its scope; refusal must stay under 16 MB,
        // while the declared pictures would need 256 MB (8192 x 8192 x 4), about 201 MB (16384 x
        // 4096 x 3) and about 268 MB (16384 x 4096 x 4).
        const PeakMemory peak;
        const PictureLoad load = r.decode(r.data, QStringLiteral("big"), PictureSource::File);
        EXPECT_FALSE(load.ok()) << r.what;
        EXPECT_TRUE(load.hasMessage()) << r.what;
        EXPECT_LT(peak.GrowthBytes(), 16 << 20) << r.what;
    }
    // A picture whose data is whole still decodes at its size.
    const PictureLoad whole = DecodeJpeg(encodeJpeg(64, 64, 1, Bytes(64 * 64, 128)), QStringLiteral("grey.jpg"));
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.picture->width, 64);
}

} // namespace

namespace {

// A BMP of any size whose every pixel differs from its neighbours, with its padding filled.
QByteArray patternBmp(int width, int height, int bits, bool topDown)
{
    const int bytesPerPixel = bits / 8;
    // Same padding rule as makeBmp; 5 pixels at 24 bits take (120 + 31) / 32 * 4 = 16 bytes, 15 of
    // pixels and 1 of padding.
    const int stride = (width * bits + 31) / 32 * 4;
    QByteArray pixels;
    for (int stored = 0; stored < height; ++stored) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < bytesPerPixel; ++c)
                row += char((stored * 37 + x * 11 + c * 3 + 1) & 0xFF);
        pixels += row + QByteArray(stride - row.size(), char(0xEE));
    }
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    putLe32(b, 2, 54 + pixels.size());
    putLe32(b, 10, 54);
    putLe32(b, 14, 40);
    putLe32(b, 18, width);
    putLe32(b, 22, topDown ? unsigned(-height) : unsigned(height));
    putLe16(b, 26, 1);
    putLe16(b, 28, bits);
    putLe32(b, 34, pixels.size());
    return b + pixels;
}

} // namespace

// A picture read now and converted later, in its own bytes, ends with the very rows the decoder
// gives, whatever the stored rows' padding, pixel size and order; its failures read the same.
TEST(PictureDecode, UnconvertedPicturesConvertInPlaceToTheDecodedRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& name, const QByteArray& data) { return writeFile(dir, name, data); };
    for (int bits : {24, 32})
        for (bool topDown : {false, true})
            for (int width = 1; width <= 5; ++width)
                for (int height : {1, 2, 5}) {
                    SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " x " << height
                                                    << (topDown ? " top-down" : " bottom-up"));
                    const QByteArray bmp = patternBmp(width, height, bits, topDown);
                    const QString name = write(QStringLiteral("map.bmp"), bmp);
                    // The decoder's own output for the same bytes is the expected result for the
                    // unconverted path.
                    const Bytes expected = bytesOf(DecodeBmp(bmp, name));
                    ASSERT_EQ(expected.size(), std::size_t(width * height * 3));

                    PendingLoad pending = ReadPictureUnconverted(name);
                    ASSERT_TRUE(pending.ok());
                    EXPECT_EQ(pending.picture->Width(), width);
                    EXPECT_EQ(pending.picture->Height(), height);
                    EXPECT_EQ(pending.picture->GlFormat(), unsigned(GL_RGB));
                    // The first Pixels call converts the stored rows in the picture's own buffer.
                    const unsigned char* pixels = pending.picture->Pixels();
                    EXPECT_EQ(Bytes(pixels, pixels + expected.size()), expected);
                    // Asked again, the rows are not converted a second time.
                    EXPECT_EQ(pending.picture->Pixels(), pixels);
                    EXPECT_EQ(Bytes(pixels, pixels + expected.size()), expected);
                    // Decoded on a fresh unconverted read must also give the decoder's rows.
                    EXPECT_EQ(bytesOf(Decoded(ReadPictureUnconverted(name))), expected);
                }

    // Every other outcome is the reader's own.
    const QString missing = dir.filePath(QStringLiteral("MAP1.bmp"));
    // One file per outcome: missing, cut, compressed, a TGA and a JPEG by name, a BMP under a JPEG
    // name, and a name no reader claims.
    const QString names[] = {
        missing,
        write(QStringLiteral("cut.bmp"), makeBmp({}).left(60)),
        write(QStringLiteral("packed.bmp"), makeBmp({.compression = 1})),
        write(QStringLiteral("MIXED.Tga"), tgaHeader(2, 3, 2, 24) + tgaRows(false)),
        write(QStringLiteral("photo.JPG"), redOverBlue()),
        write(QStringLiteral("bitmap.jpg"), makeBmp({})),
        write(QStringLiteral("photo.jpeg"), redOverBlue()),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const PictureLoad decoded = DecodePictureFile(name);
        PendingLoad pending = ReadPictureUnconverted(name);
        // Success, caption and text must match whatever DecodePictureFile reports for the same
        // file.
        EXPECT_EQ(pending.ok(), decoded.ok());
        EXPECT_EQ(pending.caption, decoded.caption);
        EXPECT_EQ(pending.text, decoded.text);
        if (pending.ok()) {
            EXPECT_EQ(pending.picture->GlFormat(), decoded.picture->glFormat());
            EXPECT_EQ(bytesOf(Decoded(std::move(pending))), bytesOf(decoded));
        }
    }
    // From a resource source a missing name gets the resource text, with the name as given.
    EXPECT_EQ(ReadPictureUnconverted(missing, PictureSource::Resource).text,
              QStringLiteral("File not found in resource - ") + missing);
}
