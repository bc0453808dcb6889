/*
 * Converts between Windows-1251 bytes and Qt text. Bytes below 0x80 map to themselves and 0xC0 to
 * 0xFF map by arithmetic. Only 0x80 to 0xBF go through the 64-entry table, which both directions
 * share. Encoding takes its byte lookup as a function, so the same loop serves any one-byte code
 * page.
 */
#include "platform/codepage.h"

#include <array>

namespace platform {
namespace {

// Characters of bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

} // namespace

QString fromCp1251(QByteArrayView bytes)
{
    // There is one character per byte, so the text is sized up front and filled in place: byte
    // 0xC1 gives 0x0410 + 1 = U+0411.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            *out++ = QChar(b);
        else if (b < 0xC0)
            *out++ = QChar(kHigh[b - 0x80]);
        else
            *out++ = QChar(char16_t(0x0410 + (b - 0xC0)));
    }
    return text;
}

int cp1251Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    if (u >= 0x0410 && u <= 0x044F)
        return 0xC0 + (u - 0x0410);
    // A linear search over the 64 table entries; anything not found, a surrogate half included,
    // gives -1.
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return int(0x80 + i);
    return -1;
}

bool isCp1251(QChar c)
{
    return cp1251Byte(c) >= 0;
}

QByteArray encodeSingleByte(QStringView text, int (*byteOf)(QChar))
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // For a pair only the high half is looked up, and it has no byte, so the pair writes a
        // single "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const int b = byteOf(c);
        *out++ = static_cast<char>(b < 0 ? '?' : b);
    }
    // Pairs write fewer bytes than the text has units, so the unused tail is cut.
    bytes.truncate(out - bytes.data());
    return bytes;
}

QByteArray toCp1251(QStringView text)
{
    return encodeSingleByte(text, cp1251Byte);
}

} // namespace platform
