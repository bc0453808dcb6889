/*
 * Paints the phonetic alphabet picture: a centred title, then two columns of letter and word rows,
 * ICAO on the left and Russian on the right, on a light background.
 */
#include "aids/phoneticpicture.h"

#include "aids/referencetexts.h"

#include <QPainter>

namespace {

constexpr int kWidth = 340;
constexpr int kRow = 21;
constexpr int kTop = 76;

void DrawColumn(QPainter& p, int left, const QString& title, const std::vector<std::pair<QString, QString>>& rows)
{
    QFont bold(QStringLiteral("DejaVu Sans"), 10, QFont::Bold);
    QFont plain(QStringLiteral("DejaVu Sans"), 10);
    p.setFont(bold);
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(QRect(left, kTop - 30, 160, 24), Qt::AlignLeft | Qt::AlignVCenter, title);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows start at kTop and step kRow pixels; every even-numbered row gets a tinted band
        // starting 4 pixels left of the column, so alternate rows are shaded.
        const int y = kTop + int(i) * kRow;
        if (i % 2 == 0)
            p.fillRect(QRect(left - 4, y, 160, kRow), QColor(0xE8, 0xEE, 0xF4));
        p.setFont(bold);
        p.setPen(QColor(0, 0, 0x80));
        p.drawText(QRect(left, y, 24, kRow), Qt::AlignCenter, rows[i].first);
        p.setFont(plain);
        p.setPen(Qt::black);
        p.drawText(QRect(left + 30, y, 126, kRow), Qt::AlignLeft | Qt::AlignVCenter, rows[i].second);
    }
}

} // namespace

QImage PhoneticAlphabetPicture()
{
    const size_t rows = std::max(IcaoAlphabet().size(), RussianAlphabet().size());
    // The height fits the longer of the two alphabets plus a 16-pixel bottom margin; with 26 rows
    // it is 76 + 26 * 21 + 16 = 638.
    QImage image(kWidth, kTop + int(rows) * kRow + 16, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xFB, 0xF0));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold));
    p.setPen(QColor(0, 0, 0x80));
    p.drawText(QRect(0, 8, kWidth, 28), Qt::AlignCenter, QStringLiteral("Фонетический алфавит"));
    DrawColumn(p, 12, QStringLiteral("ICAO"), IcaoAlphabet());
    DrawColumn(p, 176, QStringLiteral("Русский"), RussianAlphabet());
    return image;
}
