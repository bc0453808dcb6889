#pragma once

#include <QtEndian>
#include <QtGlobal>

#include <bit>
#include <cstring>

// Calls found(i) for the offset i of every `target` byte of data[0, size), in order. Eight bytes
// at a time: a mask with the top bit of every matching byte set, found without branches, so a
// page of short lines costs no call per line.
template <class Found>
void ForEachByteOf(unsigned char target, const unsigned char* data, qsizetype size, Found&& found)
{
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 pattern = 0x0101010101010101ULL * target;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        const quint64 x = word ^ pattern;   // matching bytes become zero
        quint64 zero = ~(((x & kLow7) + kLow7) | x | kLow7);
        if (Q_BYTE_ORDER == Q_BIG_ENDIAN)
            zero = qbswap(zero);
        for (; zero; zero &= zero - 1)
            found(i + (std::countr_zero(zero) >> 3));
    }
    for (; i < size; ++i)
        if (data[i] == target)
            found(i);
}
