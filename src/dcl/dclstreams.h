#pragma once

#include "toolkit/tcanvas.h"
#include "toolkit/tstream.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <cstdint>
#include <functional>

// Stream layouts of the library's lists; all values little-endian. Every reader raises
// EReadError on a short read or a size that does not fit the stream.

void WriteStreamInt(TStream& Stream, std::int32_t Value);
std::int32_t ReadStreamInt(TStream& Stream);
void WriteStreamBool(TStream& Stream, bool Value);
std::uint8_t ReadStreamBool(TStream& Stream);   // the byte; non-zero is True
// A length byte and the text in Windows-1251; a text above 255 bytes is cut to 255.
void WriteStreamShortString(TStream& Stream, const QString& Text);
QString ReadStreamShortString(TStream& Stream);

// Typed values as the component properties are stored: a type byte, then the value. Integers
// take the smallest of 1, 2 or 4 bytes; a list is its items between a list byte and a null byte.
// A float is written as the 80-bit extended type; a binary value is a 4-byte count and the bytes;
// a collection is its items between a collection byte and a null byte, each item an optional
// integer and a list of properties.
enum TDclValueType : std::uint8_t {
    vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5, vaString = 6,
    vaIdent = 7, vaFalse = 8, vaTrue = 9, vaBinary = 10, vaSet = 11, vaLString = 12,
    vaCollection = 14, vaSingle = 15
};
void WriteValueInteger(TStream& Stream, std::int32_t Value);
void WriteValueString(TStream& Stream, const QString& Text);   // Windows-1251
void WriteValueIdent(TStream& Stream, const QString& Ident);
void WriteValueBool(TStream& Stream, bool Value);
// A set: its members' names, ended by an empty name.
void WriteValueSet(TStream& Stream, const QStringList& Members);
void WriteValueListBegin(TStream& Stream);
void WriteValueListEnd(TStream& Stream);
void WriteValueFloat(TStream& Stream, double Value);
void WriteValueBinary(TStream& Stream, const QByteArray& Bytes);
void WriteValueCollectionBegin(TStream& Stream);   // ended by WriteValueListEnd
// A property's name: a length byte and the name, no type byte.
void WritePropertyName(TStream& Stream, const QString& Name);
TDclValueType ReadValueType(TStream& Stream);
TDclValueType NextValueType(TStream& Stream);   // without moving past it
// Each raises EReadError when the next value is of another type.
std::int32_t ReadValueInteger(TStream& Stream);
QString ReadValueString(TStream& Stream);
QString ReadValueIdent(TStream& Stream);
bool ReadValueBool(TStream& Stream);
QStringList ReadValueSet(TStream& Stream);
void ReadValueListBegin(TStream& Stream);
bool EndOfValueList(TStream& Stream);   // true (and past it) at the list's null byte
// Extended, single or integer; a value that is no finite number raises EReadError.
double ReadValueFloat(TStream& Stream);
QByteArray ReadValueBinary(TStream& Stream);
void ReadValueCollectionBegin(TStream& Stream);   // then items until EndOfValueList
QString ReadPropertyName(TStream& Stream);
// Reads past one value of the types above, lists nested up to a bound.
void SkipValue(TStream& Stream);

// Size-prefixed block: a 4-byte count written back after the producer's bytes.
void WriteSizedBlock(TStream& Stream, const std::function<void(TStream&)>& Producer);
QByteArray ReadSizedBlock(TStream& Stream);

// Compressed block layout: a 4-byte total, then blocks of a 4-byte length and the codec's bytes,
// each holding up to 32781 source bytes.
constexpr int kCompressChunk = 32781;
void WriteCompressedStream(TStream& Source, TStream& Dest, std::int64_t Count);
void ReadCompressedStream(TStream& Source, TStream& Dest);
// The same over bytes: the layout in, the decompressed bytes out (or EReadError).
QByteArray CompressedStreamBytes(const QByteArray& Data);
QByteArray DecodeCompressedStream(const QByteArray& Layout);

// A string list's text, lines ended by CR LF, in Windows-1251.
QByteArray StringsText(const QStringList& Strings);
QStringList TextToStrings(const QByteArray& Text);
void WriteStringsBlock(TStream& Stream, const QStringList& Strings, bool Compressed);
QStringList ReadStringsBlock(TStream& Stream, bool Compressed);

// Packed bitmap ("BM" block). Colors: 0 the bitmap's own depth (24 bits here), 2, 16 or 256.
struct TDclDibHeader {
    std::int32_t Width = 0, Height = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t SizeImage = 0;
};
TDclDibHeader FillBitmapHeader(const QImage& Bitmap, int Colors);
void DibSizes(const TDclDibHeader& Header, int& HeaderSize, int& ImageSize);
QByteArray BitmapToPackedDib(const QImage& Bitmap, int Colors);   // "Bitmap image is not valid" for none
void WriteBitmapDib(TStream& Stream, const QImage& Bitmap, int Colors, bool WithSize);
void SaveBitmapAsDib(TStream& Stream, const QImage& Bitmap, int Colors);

// A bitmap in a list stream. Colors -1 stores the bitmap's own format (a 24-bit "BM" block).
void WriteGraphicBlock(TStream& Stream, TBitmap& Graphic, bool Compressed, int Colors);
// Loads the block's picture into the bitmap; a block that is no picture raises Exception
// "Bitmap image is not valid" and leaves the bitmap as it was.
void ReadGraphicBlock(TStream& Stream, TBitmap& Graphic, bool Compressed);
