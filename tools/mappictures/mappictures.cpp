// Makes the map window's four world pictures from an equirectangular day map and night-lights
// map: 24-bit BMP files of 2048 x 1024 (left edge longitude -180, top edge latitude 90).
//
//   trv_mappictures <day map> <night map> <output folder>
//
// MAP1.bmp  the day map as it is
// MAP.bmp   the day map darkened to a control-room screen, with a grid every 15 degrees
// MAP2.bmp  the day map with relief shading worked out from its brightness
// MAP3.bmp  the night lights

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

QImage loadMap(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_RGB888)
        .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage controlRoom(const QImage& day)
{
    QImage out = day.copy();
    const double degreesPerPixelX = 360.0 / kWidth;
    const double degreesPerPixelY = 180.0 / kHeight;
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = out.scanLine(y);
        const double lat = 90.0 - (y + 0.5) * degreesPerPixelY;
        const bool latLine = std::fmod(std::abs(lat) + degreesPerPixelY / 2, 15.0) < degreesPerPixelY;
        const bool equator = std::abs(lat) < degreesPerPixelY;
        for (int x = 0; x < kWidth; ++x) {
            uchar* p = row + 3 * x;
            const double lon = -180.0 + (x + 0.5) * degreesPerPixelX;
            const bool lonLine = std::fmod(lon + 180.0 + degreesPerPixelX / 2, 15.0) < degreesPerPixelX;
            // A dim blue-green screen of the land and sea.
            const int grey = (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
            int r = grey * 35 / 100;
            int g = grey * 75 / 100;
            int b = 40 + grey * 60 / 100;
            if (equator) {
                r = 255; g = 200; b = 60;
            } else if (latLine || lonLine) {
                r = (r + 120) / 2; g = (g + 230) / 2; b = (b + 255) / 2;
            }
            p[0] = uchar(std::min(r, 255));
            p[1] = uchar(std::min(g, 255));
            p[2] = uchar(std::min(b, 255));
        }
    }
    return out;
}

QImage relief(const QImage& day)
{
    QImage out = day.copy();
    std::vector<double> height(std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const uchar* row = day.constScanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const uchar* p = row + 3 * x;
            height[std::size_t(y) * kWidth + x] = (p[0] * 30 + p[1] * 59 + p[2] * 11) / 25500.0;
        }
    }
    const auto at = [&](int x, int y) {
        x = (x + kWidth) % kWidth;   // the map wraps around east to west
        y = std::clamp(y, 0, kHeight - 1);
        return height[std::size_t(y) * kWidth + x];
    };
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            // Light from the north-west over slopes of the brightness.
            const double dx = at(x + 1, y) - at(x - 1, y);
            const double dy = at(x, y + 1) - at(x, y - 1);
            const double shade = std::clamp(1.0 + 4.0 * (-dx - dy), 0.45, 1.6);
            uchar* p = row + 3 * x;
            for (int c = 0; c < 3; ++c)
                p[c] = uchar(std::clamp(p[c] * shade, 0.0, 255.0));
        }
    }
    return out;
}

bool save(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "trv_mappictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: trv_mappictures <day map> <night map> <output folder>\n");
        return 2;
    }
    const QImage day = loadMap(QString::fromLocal8Bit(argv[1]));
    const QImage night = loadMap(QString::fromLocal8Bit(argv[2]));
    if (day.isNull() || night.isNull()) {
        std::fprintf(stderr, "trv_mappictures: cannot read %s\n", day.isNull() ? argv[1] : argv[2]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    const bool ok = save(day, folder, "MAP1.bmp") && save(controlRoom(day), folder, "MAP.bmp")
                    && save(relief(day), folder, "MAP2.bmp") && save(night, folder, "MAP3.bmp");
    return ok ? 0 : 1;
}
