#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1251, the 8-bit code page of every text file the program reads and writes.
namespace platform {

// Decodes bytes; every byte maps to one character, so decoding then encoding gives the bytes back
// (0x98, unassigned in the code page, decodes to U+0098 and encodes back to 0x98).
QString fromCp1251(QByteArrayView bytes);

// Encodes text; a character the code page cannot hold becomes "?".
QByteArray toCp1251(QStringView text);

// True when the character has a byte of its own in the code page.
bool isCp1251(QChar c);

// The byte of a character, or -1 when the code page cannot hold it.
int cp1251Byte(QChar c);

// Encodes text in a one-byte code page given by its byte lookup (-1: not held, written "?"); a
// character beyond U+FFFF is one "?", not one per half of its surrogate pair.
QByteArray encodeSingleByte(QStringView text, int (*byteOf)(QChar));

} // namespace platform
