/*
 * BuildPage returns the page as rows of strings, which the benchmarks turn into page file bytes or
 * grid cells. Every cell is computed from the record number alone, so the same count and date
 * always give the same page.
 */
#pragma once

// A log page of generated contacts, shared by the benchmarks: 14 cells a record, Cyrillic names
// and towns, the last 50 records dated `today`, then the empty entry record.

#include <QString>
#include <QStringList>

#include <vector>

// The result holds contacts + 1 rows, numbered 1 to contacts in the first cell. When contacts is
// under 50, every record gets `today`, because i > contacts - 50 holds for all of them.
inline std::vector<QStringList> BuildPage(int contacts, const QString& today)
{
    const QStringList bands = {"1.850", "3.650", "7.050", "14.150", "21.200", "28.500"};
    const QStringList modes = {"SSB", "CW", "FT8", "RTTY"};
    const QStringList calls = {"UA3ABC", "RA3DXQ", "RK9UE", "UA0LM", "R7AB", "UN7QX", "EW1AA", "UR5ZZ"};
    const QStringList names = {"Иван", "Сергей", "Александр", "Владимир", "Юрий", "Николай"};
    const QStringList towns = {"Москва", "Новосибирск", "Екатеринбург", "Хабаровск", "Ростов-на-Дону", "Тверь"};
    const QStringList remarks = {"", "", "", "QSL via бюро", "диплом Р-100-О", "тест"};
    std::vector<QStringList> rows;
    rows.reserve(size_t(contacts) + 1);
    for (int i = 1; i <= contacts; ++i) {
        // The hour advances once every 40 records and wraps after 960. For i = 100: h = 2, m = 40,
        // s = 700 % 60 = 40, so the first time is "2:40:40" and the second, (2 + 21) % 24 = 23, is
        // "23:40:40".
        const int h = (i / 40) % 24, m = i % 60, s = (i * 7) % 60;
        rows.push_back({QString::number(i), bands[i % bands.size()], modes[i % modes.size()],
                        calls[(i * 5) % calls.size()], "59", "57", names[i % names.size()],
                        towns[(i * 3) % towns.size()], QStringLiteral("KO%1").arg(i % 100, 2, 10, QChar('0')),
                        QStringLiteral("МО-%1").arg(i % 60), QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0')),
                        QStringLiteral("%1:%2:%3").arg((h + 21) % 24).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0')),
                        i > contacts - 50 ? today : QStringLiteral("%1.04.2024").arg(1 + i % 28, 2, 10, QChar('0')),
                        remarks[i % remarks.size()]});
    }
    // This empty entry record, 14 cells like every other row, is the extra row reserved above.
    rows.push_back(QStringList(14, QString()));
    return rows;
}
