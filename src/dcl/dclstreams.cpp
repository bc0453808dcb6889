/*
 * Reads and writes the typed value stream used for forms: each value is a one-byte type tag
 * followed by a little-endian payload, and strings are CP1251 with a one-byte or four-byte length.
 * Readers throw EReadError on a wrong tag or a bad length, and Skip walks over one value of any
 * known kind, including nested lists and collections up to a fixed depth. Sized and compressed
 * blocks write a four-byte placeholder, write their content, then seek back to fill in the count,
 * so the stream must be seekable. String lists and bitmaps, the latter as packed "BM" DIB bytes,
 * are stored as such blocks, and a bitmap's declared size is checked against its bytes before
 * decoding.
 */
#include "dcl/dclstreams.h"

#include "dcl/bitmaps.h"
#include "dcl/blockcodec.h"
#include "platform/codepage.h"
#include "toolkit/sysutils.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

void WriteStreamInt(TStream& Stream, std::int32_t Value)
{
    // The byte order is fixed whatever the host's: 1 is written as 01 00 00 00.
    const std::int32_t le = qToLittleEndian(Value);
    Stream.WriteBuffer(&le, 4);
}

std::int32_t ReadStreamInt(TStream& Stream)
{
    std::int32_t le = 0;
    Stream.ReadBuffer(&le, 4);
    return qFromLittleEndian(le);
}

void WriteStreamBool(TStream& Stream, bool Value)
{
    const std::uint8_t b = Value ? 1 : 0;
    Stream.WriteBuffer(&b, 1);
}

std::uint8_t ReadStreamBool(TStream& Stream)
{
    std::uint8_t b = 0;
    // The raw byte is returned unchanged, so any nonzero byte converts to true.
    Stream.ReadBuffer(&b, 1);
    return b;
}

void WriteStreamShortString(TStream& Stream, const QString& Text)
{
    // The length is one byte: a longer text is cut rather than written with a wrapped length.
    const QByteArray bytes = platform::toCp1251(Text).left(255);
    const std::uint8_t n = std::uint8_t(bytes.size());
    Stream.WriteBuffer(&n, 1);
    Stream.WriteBytes(bytes);
}

QString ReadStreamShortString(TStream& Stream)
{
    std::uint8_t n = 0;
    Stream.ReadBuffer(&n, 1);
    // The length byte gives the count of CP1251 bytes that follow, not of characters.
    return platform::fromCp1251(Stream.ReadBytes(n));
}

// ---------------------------------------------------------------- typed values

namespace {

void WriteType(TStream& stream, TDclValueType type)
{
    const std::uint8_t b = type;
    stream.WriteBuffer(&b, 1);
}

void Expect(TStream& stream, TDclValueType type)
{
    // The tag is consumed whether it matches or not.
    if (ReadValueType(stream) != type)
        throw EReadError();
}

} // namespace

void WriteValueInteger(TStream& Stream, std::int32_t Value)
{
    // The smallest tag that holds the value is chosen: 100 takes 2 bytes (tag and int8), 1000
    // takes 3 (vaInt16), 100000 takes 5 (vaInt32). ReadValueInteger accepts all three.
    if (Value >= -128 && Value <= 127) {
        WriteType(Stream, vaInt8);
        const std::int8_t b = std::int8_t(Value);
        Stream.WriteBuffer(&b, 1);
    } else if (Value >= -32768 && Value <= 32767) {
        WriteType(Stream, vaInt16);
        const std::int16_t le = qToLittleEndian(std::int16_t(Value));
        Stream.WriteBuffer(&le, 2);
    } else {
        WriteType(Stream, vaInt32);
        WriteStreamInt(Stream, Value);
    }
}

void WriteValueString(TStream& Stream, const QString& Text)
{
    const QByteArray bytes = platform::toCp1251(Text);
    // The limit is counted in encoded bytes: up to 255 gets a one-byte length under vaString;
    // longer text gets vaLString and a four-byte length.
    if (bytes.size() <= 255) {
        WriteType(Stream, vaString);
        const std::uint8_t n = std::uint8_t(bytes.size());
        Stream.WriteBuffer(&n, 1);
    } else {
        WriteType(Stream, vaLString);
        WriteStreamInt(Stream, std::int32_t(bytes.size()));
    }
    Stream.WriteBytes(bytes);
}

void WriteValueIdent(TStream& Stream, const QString& Ident)
{
    WriteType(Stream, vaIdent);
    WriteStreamShortString(Stream, Ident);
}

void WriteValueBool(TStream& Stream, bool Value)
{
    WriteType(Stream, Value ? vaTrue : vaFalse);
}

void WriteValueSet(TStream& Stream, const QStringList& Members)
{
    WriteType(Stream, vaSet);
    for (const QString& member : Members)
        WriteStreamShortString(Stream, member);
    // An empty name ends the set, and ReadSetMembers stops at the first empty name it reads.
    WriteStreamShortString(Stream, {});
}

void WriteValueListBegin(TStream& Stream)
{
    WriteType(Stream, vaList);
}

void WriteValueListEnd(TStream& Stream)
{
    // vaNull is the end marker for lists and collections; EndOfValueList consumes it.
    WriteType(Stream, vaNull);
}

void WriteValueFloat(TStream& Stream, double Value)
{
    // The 80-bit extended layout: a 64-bit mantissa with its leading bit, a 15-bit exponent
    // biased by 16383 and the sign, little-endian.
    std::uint64_t mantissa = 0;
    std::uint16_t exponent = 0;
    // Zero, infinities and NaN keep mantissa and exponent at zero, with at most the sign bit set.
    // For 1.0, frexp gives 0.5 and e = 1, so the mantissa is 2^63 (the explicit leading bit) and
    // the exponent is 1 − 1 + 16383 = 0x3FFF.
    if (std::isfinite(Value) && Value != 0) {
        int e = 0;
        const double m = std::frexp(std::fabs(Value), &e);   // in [0.5, 1)
        mantissa = std::uint64_t(std::ldexp(m, 64));
        exponent = std::uint16_t(e - 1 + 16383);
    }
    // signbit is also set for −0.0, which is therefore written with exponent 0x8000.
    if (std::signbit(Value))
        exponent |= 0x8000;
    WriteType(Stream, vaExtended);
    const std::uint64_t m = qToLittleEndian(mantissa);
    const std::uint16_t x = qToLittleEndian(exponent);
    Stream.WriteBuffer(&m, 8);
    Stream.WriteBuffer(&x, 2);
}

void WriteValueBinary(TStream& Stream, const QByteArray& Bytes)
{
    WriteType(Stream, vaBinary);
    WriteStreamInt(Stream, std::int32_t(Bytes.size()));
    Stream.WriteBytes(Bytes);
}

void WriteValueCollectionBegin(TStream& Stream)
{
    WriteType(Stream, vaCollection);
}

void WritePropertyName(TStream& Stream, const QString& Name)
{
    WriteStreamShortString(Stream, Name);
}

TDclValueType ReadValueType(TStream& Stream)
{
    std::uint8_t b = 0;
    Stream.ReadBuffer(&b, 1);
    return TDclValueType(b);
}

TDclValueType NextValueType(TStream& Stream)
{
    const TDclValueType type = ReadValueType(Stream);
    // Peeks at the tag: it reads one byte and seeks back, so the next reader sees the same tag.
    Stream.SetPosition(Stream.Position() - 1);
    return type;
}

std::int32_t ReadValueInteger(TStream& Stream)
{
    switch (ReadValueType(Stream)) {
    case vaInt8: {
        std::int8_t b = 0;
        Stream.ReadBuffer(&b, 1);
        return b;
    }
    case vaInt16: {
        std::int16_t le = 0;
        Stream.ReadBuffer(&le, 2);
        // A vaInt8 byte is read as signed, so 0xFF gives −1.
        return qFromLittleEndian(le);
    }
    case vaInt32:
        return ReadStreamInt(Stream);
    default:
        throw EReadError();
    }
}

QString ReadValueString(TStream& Stream)
{
    switch (ReadValueType(Stream)) {
    case vaString:
        return ReadStreamShortString(Stream);
    case vaLString: {
        const std::int32_t n = ReadStreamInt(Stream);
        // A negative count is refused before any bytes are read.
        if (n < 0)
            throw EReadError();
        return platform::fromCp1251(Stream.ReadBytes(n));
    }
    default:
        throw EReadError();
    }
}

QString ReadValueIdent(TStream& Stream)
{
    Expect(Stream, vaIdent);
    return ReadStreamShortString(Stream);
}

bool ReadValueBool(TStream& Stream)
{
    switch (ReadValueType(Stream)) {
    case vaFalse: return false;
    case vaTrue: return true;
    default: throw EReadError();
    }
}

namespace {

QStringList ReadSetMembers(TStream& stream)
{
    QStringList members;
    for (QString member = ReadStreamShortString(stream); !member.isEmpty(); member = ReadStreamShortString(stream))
        members << member;
    return members;
}

} // namespace

QStringList ReadValueSet(TStream& Stream)
{
    Expect(Stream, vaSet);
    return ReadSetMembers(Stream);
}

void ReadValueListBegin(TStream& Stream)
{
    Expect(Stream, vaList);
}

bool EndOfValueList(TStream& Stream)
{
    // Only a vaNull tag is consumed; any other tag stays in place for the caller to read as the
    // next value.
    if (NextValueType(Stream) != vaNull)
        return false;
    ReadValueType(Stream);
    return true;
}

double ReadValueFloat(TStream& Stream)
{
    double value = 0;
    // The tag is peeked rather than read so that the default branch can hand ReadValueInteger a
    // stream whose integer tag is still in place.
    switch (NextValueType(Stream)) {
    case vaExtended: {
        ReadValueType(Stream);
        std::uint64_t m = 0;
        std::uint16_t x = 0;
        Stream.ReadBuffer(&m, 8);
        Stream.ReadBuffer(&x, 2);
        m = qFromLittleEndian(m);
        x = qFromLittleEndian(x);
        if ((x & 0x7fff) == 0x7fff)   // infinity or not a number
            throw EReadError();
        // The mantissa's leading bit sits at bit 63, so the value is m·2^(e − 16383 − 63). For
        // 1.0, m = 2^63 and e = 16383 give exactly 1. A result beyond the double range becomes
        // infinity and is refused below.
        value = std::ldexp(double(m), int(x & 0x7fff) - 16383 - 63);
        if (x & 0x8000)
            value = -value;
        break;
    }
    case vaSingle: {
        ReadValueType(Stream);
        std::uint32_t bits = 0;
        Stream.ReadBuffer(&bits, 4);
        float f = 0;
        bits = qFromLittleEndian(bits);
        // The four bytes are copied into the float rather than cast, which keeps the bit pattern
        // without breaking aliasing rules.
        std::memcpy(&f, &bits, 4);
        value = f;
        break;
    }
    default:
        // Integer tags are accepted as whole-number floats; any other tag throws inside
        // ReadValueInteger.
        value = ReadValueInteger(Stream);
    }
    if (!std::isfinite(value))
        throw EReadError();
    return value;
}

QByteArray ReadValueBinary(TStream& Stream)
{
    Expect(Stream, vaBinary);
    return Stream.ReadBytes(ReadStreamInt(Stream));
}

void ReadValueCollectionBegin(TStream& Stream)
{
    Expect(Stream, vaCollection);
}

QString ReadPropertyName(TStream& Stream)
{
    return ReadStreamShortString(Stream);
}

namespace {

// Damaged input could nest lists or collections without end, so recursion past this depth throws
// instead of exhausting the stack.
constexpr int kMaxListDepth = 32;

void Skip(TStream& stream, int depth)
{
    // Each known tag consumes exactly its payload, so the stream ends up at the next value; an
    // unknown tag throws.
    switch (ReadValueType(stream)) {
    case vaList:
        if (depth >= kMaxListDepth)
            throw EReadError();
        while (!EndOfValueList(stream))
            Skip(stream, depth + 1);
        return;
    case vaInt8: stream.ReadBytes(1); return;
    case vaInt16: stream.ReadBytes(2); return;
    case vaInt32: stream.ReadBytes(4); return;
    case vaString:
    case vaIdent: ReadStreamShortString(stream); return;
    case vaLString: stream.ReadBytes(ReadStreamInt(stream)); return;
    case vaFalse:
    case vaTrue: return;
    case vaSet: ReadSetMembers(stream); return;
    case vaExtended: stream.ReadBytes(10); return;
    case vaSingle: stream.ReadBytes(4); return;
    case vaBinary: stream.ReadBytes(ReadStreamInt(stream)); return;
    case vaCollection:
        if (depth >= kMaxListDepth)
            throw EReadError();
        // A collection is a run of items, each an optional integer (read and dropped) followed by
        // a vaList of name and value pairs ended by vaNull; a final vaNull ends the collection.
        while (!EndOfValueList(stream)) {
            const TDclValueType next = NextValueType(stream);
            if (next == vaInt8 || next == vaInt16 || next == vaInt32)
                ReadValueInteger(stream);
            ReadValueListBegin(stream);
            while (!EndOfValueList(stream)) {
                ReadPropertyName(stream);
                Skip(stream, depth + 1);
            }
        }
        return;
    default: throw EReadError();
    }
}

} // namespace

void SkipValue(TStream& Stream)
{
    Skip(Stream, 0);
}

void WriteSizedBlock(TStream& Stream, const std::function<void(TStream&)>& Producer)
{
    // The count covers only the bytes after the placeholder: if Producer writes 10 bytes starting
    // at position 0, end is 14 and the slot gets 14 − 0 − 4 = 10. The position is then restored to
    // end.
    const std::int64_t at = Stream.Position();
    WriteStreamInt(Stream, 0);
    Producer(Stream);
    const std::int64_t end = Stream.Position();
    Stream.SetPosition(at);
    WriteStreamInt(Stream, std::int32_t(end - at - 4));
    Stream.SetPosition(end);
}

QByteArray ReadSizedBlock(TStream& Stream)
{
    return Stream.ReadBytes(ReadStreamInt(Stream));
}

// ---------------------------------------------------------------- compressed blocks

void WriteCompressedStream(TStream& Source, TStream& Dest, std::int64_t Count)
{
    // Input is compressed in chunks of kCompressChunk bytes, and each chunk is written as its
    // compressed length plus its bytes. The leading total counts every chunk's bytes and its
    // 4-byte length, but not the total field itself: chunks of 100 and 50 bytes give 158. The out
    // buffer is sized with CompressBound so any chunk fits.
    std::vector<std::uint8_t> in(kCompressChunk), out(CompressBound(kCompressChunk));
    const std::int64_t start = Dest.Position();
    WriteStreamInt(Dest, 0);
    std::int32_t total = 0;
    while (Count > 0) {
        const std::int64_t got = Source.Read(in.data(), kCompressChunk);
        if (got <= 0)
            break;   // the source ended early: store what there was
        const std::size_t length = CompressBlock({in.data(), std::size_t(got)}, out);
        WriteStreamInt(Dest, std::int32_t(length));
        Dest.WriteBuffer(out.data(), std::int64_t(length));
        total += std::int32_t(length) + 4;
        Count -= got;
    }
    const std::int64_t end = Dest.Position();
    Dest.SetPosition(start);
    WriteStreamInt(Dest, total);
    Dest.SetPosition(end);
}

void ReadCompressedStream(TStream& Source, TStream& Dest)
{
    std::vector<std::uint8_t> in(CompressBound(kCompressChunk)), out(kCompressChunk);
    // Chunks are read until the leading total is used up; a negative total throws.
    std::int64_t total = ReadStreamInt(Source);
    if (total < 0)
        throw EReadError();
    while (total > 0) {
        const std::int32_t length = ReadStreamInt(Source);
        // A chunk must be positive, fit the buffer sized for the largest compressed chunk, and,
        // with its 4-byte length, not exceed what remains of total. The size check comes first, so
        // length + 4 cannot overflow.
        if (length <= 0 || std::size_t(length) > in.size() || length + 4 > total)
            throw EReadError();
        Source.ReadBuffer(in.data(), length);
        const std::size_t n = DecompressBlock({in.data(), std::size_t(length)}, out);
        Dest.WriteBuffer(out.data(), std::int64_t(n));
        total -= length + 4;
    }
}

QByteArray CompressedStreamBytes(const QByteArray& Data)
{
    TMemoryStream source(Data), dest;
    WriteCompressedStream(source, dest, Data.size());
    return dest.Bytes();
}

QByteArray DecodeCompressedStream(const QByteArray& Layout)
{
    TMemoryStream source(Layout), dest;
    ReadCompressedStream(source, dest);
    return dest.Bytes();
}

// ---------------------------------------------------------------- strings

QByteArray StringsText(const QStringList& Strings)
{
    QByteArray text;
    for (const QString& line : Strings)
        text += platform::toCp1251(line) + "\r\n";
    return text;
}

QStringList TextToStrings(const QByteArray& Text)
{
    QStringList lines;
    qsizetype start = 0;
    // CR LF, a lone CR and a lone LF each end a line. Text after the last break becomes a final
    // line, but a break at the very end adds no empty line: "a\r\nb\nc" gives a, b, c and "a\r\n"
    // gives only a.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n')
            continue;
        lines << platform::fromCp1251(Text.mid(start, i - start));
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < Text.size())
        lines << platform::fromCp1251(Text.mid(start));
    return lines;
}

namespace {

void WriteBlockBytes(TStream& Stream, const QByteArray& bytes, bool compressed)
{
    // The compressed and plain layouts both start with a four-byte count, but their contents
    // differ, so the reader must be told which was written.
    if (compressed) {
        TMemoryStream source(bytes);
        WriteCompressedStream(source, Stream, bytes.size());
    } else {
        WriteSizedBlock(Stream, [&](TStream& s) { s.WriteBytes(bytes); });
    }
}

QByteArray ReadBlockBytes(TStream& Stream, bool compressed)
{
    if (!compressed)
        return ReadSizedBlock(Stream);
    TMemoryStream dest;
    ReadCompressedStream(Stream, dest);
    return dest.Bytes();
}

} // namespace

void WriteStringsBlock(TStream& Stream, const QStringList& Strings, bool Compressed)
{
    WriteBlockBytes(Stream, StringsText(Strings), Compressed);
}

QStringList ReadStringsBlock(TStream& Stream, bool Compressed)
{
    return TextToStrings(ReadBlockBytes(Stream, Compressed));
}

// ---------------------------------------------------------------- packed bitmap

namespace {

int BitsForColors(const QImage& bitmap, int colors)
{
    int bits = 0;
    // Counts of 2, 16 and 256 map to 1, 4 and 8 bits. Any other count keeps the image's depth, and
    // 16 or 32 bits are written as 24, so a 32-bit image with Colors 0 is stored at 24 bits.
    switch (colors) {
    case 2: bits = 1; break;
    case 16: bits = 4; break;
    case 256: bits = 8; break;
    default: bits = bitmap.depth(); break;
    }
    return bits == 16 || bits == 32 ? 24 : bits;
}

// The colour tables of the bitmap's palette: black and white; the 16 standard colours; the
// 20 static colours of the default palette at both ends of 256.
QList<QRgb> ColourTable(int bits)
{
    static const QRgb vga[16] = {
        qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
        qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
        qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QList<QRgb> table;
    if (bits == 1) {
        table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (bits == 4) {
        table = QList<QRgb>(vga, vga + 16);
    } else if (bits == 8) {
        // Only the ten entries at each end are set; entries 10 to 245 stay black.
        table = QList<QRgb>(256, qRgb(0, 0, 0));
        const QRgb low[10] = {vga[0], vga[1], vga[2], vga[3], vga[4], vga[5], vga[6], vga[8],
                              qRgb(192, 220, 192), qRgb(166, 202, 240)};
        const QRgb high[10] = {qRgb(255, 251, 240), qRgb(160, 160, 164), vga[7], vga[9], vga[10],
                               vga[11], vga[12], vga[13], vga[14], vga[15]};
        for (int i = 0; i < 10; ++i) {
            table[i] = low[i];
            table[246 + i] = high[i];
        }
    }
    return table;
}

// Uses the squared RGB distance and ignores alpha; on a tie the lower index wins. The table is
// empty for 24 bits, and this is never called then.
int Nearest(const QList<QRgb>& table, QRgb c)
{
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                  db = qBlue(c) - qBlue(table[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void PutLE32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(v >> (8 * i)));
}

void PutLE16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v)).append(char(v >> 8));
}

} // namespace

TDclDibHeader FillBitmapHeader(const QImage& Bitmap, int Colors)
{
    TDclDibHeader h;
    h.Width = Bitmap.width();
    h.Height = Bitmap.height();
    h.BitCount = std::uint16_t(BitsForColors(Bitmap, Colors));
    // Each row is padded to a multiple of four bytes: width 10 at 4 bits is 40 bits, so (40 + 31)
    // / 32 · 4 = 8 bytes per row.
    h.SizeImage = std::uint32_t((h.Width * h.BitCount + 31) / 32 * 4) * std::uint32_t(h.Height);
    return h;
}

void DibSizes(const TDclDibHeader& Header, int& HeaderSize, int& ImageSize)
{
    // The 40-byte info header is followed by a palette of four bytes per entry below 24 bits, so 8
    // bits gives 40 + 1024 = 1064.
    HeaderSize = Header.BitCount == 24 ? 40 : 40 + 4 * (1 << Header.BitCount);
    ImageSize = int(Header.SizeImage);
}

QByteArray BitmapToPackedDib(const QImage& Bitmap, int Colors)
{
    if (Bitmap.isNull())
        throw Exception(QStringLiteral("Bitmap image is not valid"));
    const TDclDibHeader h = FillBitmapHeader(Bitmap, Colors);
    int headerSize = 0, imageSize = 0;
    DibSizes(h, headerSize, imageSize);

    // The 14-byte file header: "BM", the total size, a zero reserved dword, and the offset of the
    // pixels, which start right after the headers and palette.
    QByteArray out("BM");
    PutLE32(out, std::uint32_t(14 + headerSize + imageSize));
    PutLE32(out, 0);
    PutLE32(out, std::uint32_t(14 + headerSize));
    // The info header: its size of 40, width, positive height (rows stored bottom-up), one plane,
    // the bit count, no compression, and the image size.
    PutLE32(out, 40);
    PutLE32(out, std::uint32_t(h.Width));
    PutLE32(out, std::uint32_t(h.Height));
    PutLE16(out, 1);
    PutLE16(out, h.BitCount);
    PutLE32(out, 0);
    PutLE32(out, h.SizeImage);
    // Resolution and colour-count fields are left at zero.
    for (int i = 0; i < 4; ++i)
        PutLE32(out, 0);

    const QList<QRgb> table = ColourTable(h.BitCount);
    for (QRgb c : table)
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');

    // Converting to RGB32 lets every scanline be read as QRgb values whatever the source format.
    const QImage rgb = Bitmap.convertToFormat(QImage::Format_RGB32);
    const int stride = (h.Width * h.BitCount + 31) / 32 * 4;
    for (int y = h.Height - 1; y >= 0; --y) {   // bottom row first
        QByteArray row(stride, '\0');
        const QRgb* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < h.Width; ++x) {
            const QRgb c = pixels[x];
            if (h.BitCount == 24) {
                row[3 * x] = char(qBlue(c));
                row[3 * x + 1] = char(qGreen(c));
                row[3 * x + 2] = char(qRed(c));
                continue;
            }
            const int index = Nearest(table, c);
            const int bit = x * h.BitCount;
            // Pixels are packed from the high bits: at 4 bits, x = 3 gives bit 12, byte 1, shift 8
            // − 4 − 4 = 0, the low nibble.
            const int shift = 8 - h.BitCount - bit % 8;
            row[bit / 8] = char(std::uint8_t(row[bit / 8]) | (index << shift));
        }
        out += row;
    }
    return out;
}

void WriteBitmapDib(TStream& Stream, const QImage& Bitmap, int Colors, bool WithSize)
{
    const QByteArray block = BitmapToPackedDib(Bitmap, Colors);
    if (WithSize)
        WriteStreamInt(Stream, std::int32_t(block.size()));
    Stream.WriteBytes(block);
}

void SaveBitmapAsDib(TStream& Stream, const QImage& Bitmap, int Colors)
{
    // The monochrome formats always get 2 colours. After writing, the stream is moved to position
    // 0, not back to where writing began.
    const int colors = Bitmap.format() == QImage::Format_Mono || Bitmap.format() == QImage::Format_MonoLSB ? 2 : Colors;
    WriteBitmapDib(Stream, Bitmap, colors, false);
    Stream.SetPosition(0);
}

namespace {

// The colour count that keeps a bitmap's own bits per pixel (0: as many as its pixels have).
int OwnColors(const TBitmap& bitmap)
{
    switch (bitmap.BitsPerPixel()) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

} // namespace

void WriteGraphicBlock(TStream& Stream, TBitmap& Graphic, bool Compressed, int Colors)
{
    const QImage& image = Graphic.Image();
    // Colors 0 means the bitmap's own depth. With −1 the bitmap's own depth is also used, and the
    // bytes always go out as a block. The plain branch writes a size and then the bytes, the same
    // layout as a sized block, so ReadGraphicBlock reads all three forms alike.
    if (Colors == 0)
        Colors = OwnColors(Graphic);
    if (Colors == -1)
        WriteBlockBytes(Stream, BitmapToPackedDib(image, OwnColors(Graphic)), Compressed);
    else if (Compressed)
        WriteBlockBytes(Stream, BitmapToPackedDib(image, Colors), true);
    else
        WriteBitmapDib(Stream, image, Colors, true);
}

namespace {

// Whether the picture a "BM" block declares can come from its bytes. The decoder sets up the
// whole picture before it reads a pixel, so a few damaged header bytes could otherwise ask for
// hundreds of megabytes. Plain pixels must all be there; a run-length picture expands at most 255
// pixels from a byte. Blocks too short for a header are left to the decoder to refuse.
bool DibFitsItsBytes(const QByteArray& bytes)
{
    constexpr qsizetype kFileHeader = 14;
    if (bytes.size() < kFileHeader + 16)
        return true;
    const char* info = bytes.constData() + kFileHeader;
    const quint32 infoSize = qFromLittleEndian<quint32>(info);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0;
    // A 12-byte info header is the older core form with 16-bit sizes. Otherwise the fields are
    // read only if 20 bytes are present; if not, height stays 0 and the block is passed on.
    if (infoSize == 12) {
        width = qFromLittleEndian<quint16>(info + 4);
        height = qFromLittleEndian<quint16>(info + 6);
        bitCount = qFromLittleEndian<quint16>(info + 10);
    } else if (bytes.size() >= kFileHeader + 20) {
        width = std::abs(qint64(qFromLittleEndian<qint32>(info + 4)));
        height = std::abs(qint64(qFromLittleEndian<qint32>(info + 8)));
        bitCount = qFromLittleEndian<quint16>(info + 14);
        compression = qFromLittleEndian<quint32>(info + 16);
    }
    // With no height there is nothing to check, and dividing by it below would fail.
    if (height == 0)
        return true;
    // Divided rather than multiplied: the header's fields are any 32-bit numbers.
    const qint64 available = bytes.size() - kFileHeader;
    if (compression == 1 || compression == 2)
        return width <= 255 * available / height;
    // Width is at most 2^31 and bitCount at most 65535, so the product fits in 64 bits. A zero bit
    // count is treated as 1. At 24 bits a width of 100 needs 300 bytes per row, so height 50 needs
    // 15000 available bytes.
    const qint64 rowBytes = (width * std::max<qint64>(bitCount, 1) + 31) / 32 * 4;
    return rowBytes <= available / height;
}

} // namespace

void ReadGraphicBlock(TStream& Stream, TBitmap& Graphic, bool Compressed)
{
    // The Compressed flag must match the one the block was written with; the two layouts cannot be
    // told apart by their bytes.
    const QByteArray bytes = ReadBlockBytes(Stream, Compressed);
    if (!DibFitsItsBytes(bytes))
        throw Exception(QStringLiteral("Bitmap image is not valid"));
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        throw Exception(QStringLiteral("Bitmap image is not valid"));
    SetBitmapImage(Graphic, image);
}
