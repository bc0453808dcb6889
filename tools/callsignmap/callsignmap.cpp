// Makes the callsign map picture: the equirectangular day map, paled, with a grid every 30
// degrees and the callsign prefixes of the ITU allocations written at their countries and at
// the Russian call areas. The day map is NASA Visible Earth imagery (not copyrighted), as Debian's
// xplanet-images ships it; the label positions are approximate country centres.
//
//   trv_callsignmap <day map> <output file>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The 2:1 size matches the 360 by 180 degrees of the equirectangular map, so each pixel covers the
// same angle in both directions.
constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

// Positions are in degrees, with north and east positive; for example, PY sits at -10, -52 in the
// south and west.
struct Label {
    const char* text;
    double lat, lon;
};

// The Russian call areas.
const Label kRussianAreas[] = {
    {"UA1", 63.0, 40.0}, {"UA3", 55.5, 37.0}, {"UA4", 53.5, 48.0},
    {"UA6", 45.5, 41.0}, {"UA9", 60.0, 70.0}, {"UA0", 63.0, 115.0},
};

// Each entry is drawn as one label, so "K W N" appears as a single piece of text.
const Label kCountries[] = {
    {"K W N", 39.0, -98.0}, {"KL7", 64.0, -152.0}, {"KH6", 20.5, -157.0}, {"VE", 57.0, -102.0},
    {"XE", 23.0, -102.0}, {"CO", 21.5, -79.0}, {"OX", 72.0, -40.0}, {"TF", 65.0, -18.0},
    {"PY", -10.0, -52.0}, {"LU", -35.0, -65.0}, {"CE", -30.0, -71.0}, {"CX", -33.0, -56.0},
    {"ZP", -23.0, -58.0}, {"CP", -17.0, -65.0}, {"OA", -10.0, -75.0}, {"HC", -1.5, -78.0},
    {"HK", 4.0, -73.0}, {"YV", 7.0, -66.0},
    {"G", 52.5, -1.5}, {"EI", 53.2, -8.0}, {"F", 46.5, 2.5}, {"EA", 40.0, -4.0}, {"CT", 39.5, -8.0},
    {"DL", 51.0, 10.0}, {"ON", 50.6, 4.6}, {"PA", 52.2, 5.5}, {"OZ", 56.0, 9.5}, {"LA", 62.0, 9.0},
    {"SM", 62.0, 15.5}, {"OH", 63.0, 26.0}, {"ES", 58.7, 25.5}, {"YL", 56.9, 24.8}, {"LY", 55.3, 23.9},
    {"SP", 52.0, 19.5}, {"OK", 49.8, 15.5}, {"OM", 48.7, 19.5}, {"HA", 47.1, 19.5}, {"OE", 47.5, 14.5},
    {"HB", 46.8, 8.2}, {"I", 42.5, 12.5}, {"9A", 45.2, 15.5}, {"YU", 44.0, 20.9}, {"YO", 45.9, 25.0},
    {"LZ", 42.7, 25.3}, {"SV", 39.0, 22.0}, {"TA", 39.0, 35.0}, {"UR", 49.0, 31.5}, {"EU", 53.7, 28.0},
    {"ER", 47.0, 28.5}, {"4L", 42.3, 43.5}, {"EK", 40.2, 45.0}, {"4K", 40.3, 47.7},
    {"UN", 48.0, 67.0}, {"UK", 41.4, 64.5}, {"EZ", 39.0, 59.5}, {"EX", 41.5, 74.5}, {"EY", 38.8, 71.0},
    {"JT", 46.8, 103.0}, {"BY", 35.0, 104.0}, {"JA", 36.5, 138.5}, {"HL", 36.5, 128.0}, {"BV", 23.7, 121.0},
    {"VU", 22.0, 79.0}, {"AP", 30.0, 69.5}, {"EP", 32.5, 54.0}, {"YI", 33.0, 43.7}, {"HZ", 24.0, 45.0},
    {"4X", 31.4, 35.0}, {"SU", 26.8, 30.0}, {"HS", 15.5, 101.0}, {"XV", 16.0, 107.8}, {"9M", 3.5, 102.0},
    {"YB", -2.5, 118.0}, {"DU", 12.5, 122.5}, {"VK", -25.0, 134.0}, {"ZL", -41.5, 172.5},
    {"CN", 31.8, -7.0}, {"7X", 28.0, 2.6}, {"3V", 34.0, 9.5}, {"5A", 27.0, 17.0}, {"ST", 15.5, 30.0},
    {"ET", 9.0, 39.5}, {"5Z", 0.2, 37.9}, {"5H", -6.4, 34.9}, {"5N", 9.1, 8.7}, {"9J", -13.1, 27.8},
    {"Z2", -19.0, 29.8}, {"ZS", -29.0, 24.7}, {"D2", -12.3, 17.5}, {"5R", -19.0, 46.7}, {"9Q", -2.9, 23.6},
    {"6W", 14.5, -14.5},
};

QPointF At(double lat, double lon)
{
    // Longitude maps linearly to x and latitude to y, with north at the top. For example, (0, 0)
    // gives (1024, 512) and (90, -180) gives (0, 0).
    return {(lon + 180.0) / 360.0 * kWidth, (90.0 - lat) / 180.0 * kHeight};
}

// Draws the text centred on its map point as a path. A translucent white outline 3.5 px wide is
// drawn first, and the fill in colour is drawn over it, so labels stay readable on any background.
void DrawLabel(QPainter& p, const Label& label, const QFont& font, const QColor& colour)
{
    const QPointF centre = At(label.lat, label.lon);
    const QString text = QString::fromLatin1(label.text);
    const QFontMetricsF metrics(font);
    // x moves left by half the text's advance. The baseline sits half the ascent below the centre,
    // less one pixel, so the glyphs look vertically centred.
    const QPointF origin(centre.x() - metrics.horizontalAdvance(text) / 2, centre.y() + metrics.ascent() / 2 - 1);
    QPainterPath path;
    path.addText(origin, font, text);
    p.setPen(QPen(QColor(255, 255, 255, 220), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

} // namespace

int main(int argc, char** argv)
{
    // This must be set before QGuiApplication is created, so that the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application is needed because fonts and QPainterPath::addText need a platform to work.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: trv_callsignmap <day map> <output file>\n");
        return 2;
    }
    QImage day(QString::fromLocal8Bit(argv[1]));
    if (day.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // RGB32 lets the scanlines be read as QRgb words. The map is stretched to 2048 x 1024 whatever
    // the source's aspect.
    QImage map = day.convertToFormat(QImage::Format_RGB32)
                     .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Paled towards white so the labels stand out.
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const QRgb c = line[x];
            // Each channel is squeezed into a light, blue-leaning range. Red goes to 110..255,
            // green to 120..255 and blue to 130..255; for example, black becomes (110, 120, 130)
            // and white stays white.
            line[x] = qRgb(110 + qRed(c) * 145 / 255, 120 + qGreen(c) * 135 / 255, 130 + qBlue(c) * 125 / 255);
        }
    }

    QPainter p(&map);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid pen is mostly transparent so it does not hide the labels.
    p.setPen(QPen(QColor(60, 80, 110, 90), 1));
    // Meridians run from -180 to 180 inclusive, 13 lines, so both map edges get one.
    for (int lon = -180; lon <= 180; lon += 30)
        p.drawLine(At(90, lon), At(-90, lon));
    // Parallels stop at ±60, 5 lines, because the poles are the top and bottom edges.
    for (int lat = -60; lat <= 60; lat += 30)
        p.drawLine(At(lat, -180), At(lat, 180));

    QFont country(QStringLiteral("DejaVu Sans"));
    country.setPixelSize(17);
    country.setBold(true);
    for (const Label& label : kCountries)
        DrawLabel(p, label, country, QColor(128, 0, 0));
    QFont area = country;
    // The Russian call areas use a larger 24 px font than the 17 px country labels.
    area.setPixelSize(24);
    for (const Label& label : kRussianAreas)
        DrawLabel(p, label, area, QColor(0, 0, 128));
    // Kaliningrad is small among its neighbours' labels.
    DrawLabel(p, {"UA2", 54.7, 20.5}, country, QColor(0, 0, 128));

    QFont title = country;
    title.setPixelSize(28);
    p.setPen(QColor(0, 0, 96));
    p.setFont(title);
    // The title sits 120 px above the bottom edge, over the southern ocean.
    p.drawText(QRectF(20, kHeight - 120, 900, 40), Qt::AlignLeft, QStringLiteral("Префиксы позывных"));
    QFont note = country;
    note.setPixelSize(15);
    note.setBold(false);
    p.setFont(note);
    // Word wrap inside the 1200 x 60 box keeps the note on at most a few lines near the bottom.
    p.drawText(QRectF(20, kHeight - 78, 1200, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Синим - районы России, бордовым - префиксы стран (распределение МСЭ); "
                              "места надписей приблизительны.\nОснова: изображение Земли NASA Visible Earth."));
    // Painting is ended before the save, so the image holds every stroke when it is written.
    p.end();

    // QImage picks the output format from the file name's suffix.
    if (!map.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
