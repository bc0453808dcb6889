#include "aids/phoneticpicture.h"

#include "aids/referencetexts.h"

#include <QPainter>

namespace {

constexpr int kWidth = 460;
constexpr int kRow = 21;
constexpr int kTop = 76;

void DrawColumn(QPainter& p, int left, const QString& title, const std::vector<std::pair<QString, QString>>& rows)
{
    QFont bold(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
    QFont plain(QStringLiteral("DejaVu Sans"), 11);
    p.setFont(bold);
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(QRect(left, kTop - 30, 210, 24), Qt::AlignLeft | Qt::AlignVCenter, title);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = kTop + int(i) * kRow;
        if (i % 2 == 0)
            p.fillRect(QRect(left - 4, y, 214, kRow), QColor(0xE8, 0xEE, 0xF4));
        p.setFont(bold);
        p.setPen(QColor(0, 0, 0x80));
        p.drawText(QRect(left, y, 30, kRow), Qt::AlignCenter, rows[i].first);
        p.setFont(plain);
        p.setPen(Qt::black);
        p.drawText(QRect(left + 40, y, 170, kRow), Qt::AlignLeft | Qt::AlignVCenter, rows[i].second);
    }
}

} // namespace

QImage PhoneticAlphabetPicture()
{
    const size_t rows = std::max(IcaoAlphabet().size(), RussianAlphabet().size());
    QImage image(kWidth, kTop + int(rows) * kRow + 16, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xFB, 0xF0));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    p.setPen(QColor(0, 0, 0x80));
    p.drawText(QRect(0, 8, kWidth, 28), Qt::AlignCenter, QStringLiteral("Фонетический алфавит"));
    DrawColumn(p, 16, QStringLiteral("Международный (ICAO)"), IcaoAlphabet());
    DrawColumn(p, 240, QStringLiteral("Русский"), RussianAlphabet());
    return image;
}
