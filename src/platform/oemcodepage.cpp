/*
 * Converts between UTF-16 and code page 866 one unit at a time: charOf maps a byte by its range,
 * using two tables for the ranges that are not runs, and byteOf inverts it, giving -1 for
 * characters outside the page.
 */
#include "platform/oemcodepage.h"

#include "platform/codepage.h"

#include <array>

namespace platform {
namespace {

// Characters of bytes 0xB0 to 0xDF (box drawing) and 0xF0 to 0xFF; 0x80 to 0xAF are U+0410 to
// U+043F and 0xE0 to 0xEF are U+0440 to U+044F in order.
constexpr std::array<char16_t, 48> kBoxes = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
};
constexpr std::array<char16_t, 16> kTail = {
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// Each of the 256 bytes has a character; for example 0x85 gives 0x0410 + 5 = U+0415, and 0xF3
// gives kTail[3].
char16_t charOf(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (b < 0xB0)
        return char16_t(0x0410 + (b - 0x80));
    if (b < 0xE0)
        return kBoxes[b - 0xB0];
    if (b < 0xF0)
        return char16_t(0x0440 + (b - 0xE0));
    return kTail[b - 0xF0];
}

// The letter runs are found by arithmetic, the rest by a linear search of both tables; for example
// U+0445 gives 0xE0 + 5 = 0xE5.
int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    if (u >= 0x0410 && u <= 0x043F)
        return 0x80 + (u - 0x0410);
    if (u >= 0x0440 && u <= 0x044F)
        return 0xE0 + (u - 0x0440);
    for (size_t i = 0; i < kBoxes.size(); ++i)
        if (kBoxes[i] == u)
            return int(0xB0 + i);
    for (size_t i = 0; i < kTail.size(); ++i)
        if (kTail[i] == u)
            return int(0xF0 + i);
    return -1;
}

} // namespace

QString fromCp866(QByteArrayView bytes)
{
    // Sized once to the byte count, since each byte becomes exactly one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes)
        *out++ = QChar(charOf(static_cast<unsigned char>(ch)));
    return text;
}

QByteArray toCp866(QStringView text)
{
    return encodeSingleByte(text, byteOf);
}

QString oemConvert(QStringView text)
{
    return fromCp866(toCp866(text));
}

} // namespace platform
