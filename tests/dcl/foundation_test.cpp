/*
 * Tests for the dcl foundation layer: change notification with update brackets on objects,
 * components and change links, string scrambling and six-bit text, string and path helpers,
 * rectangle geometry including clamping at the int limits and NaN handling, stream routines, and
 * packed device-independent bitmaps. Each test builds its own objects and streams, so no state
 * passes between tests. Several tables of cases pin exact results at edge cases such as empty
 * input, damaged input and overflow. Failed reads are checked both for the exception they throw
 * and for leaving the target object as it was.
 */
#include "dcl/dclcomponent.h"
#include "dcl/dclobject.h"
#include "dcl/dclstreams.h"
#include "dcl/dclstrings.h"
#include "dcl/geometry.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

// googletest uses this overload to print a TRect as (Left, Top, Right, Bottom) when an equality
// check on rectangles fails.
void PrintTo(const TRect& r, std::ostream* os)
{
    *os << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

TEST(DclObject, UpdateBracketHoldsBackChange)
{
    // Count trace: the bare Change fires once (1). Change inside a bracket closed with false is
    // dropped (still 1). An empty bracket closed with true fires once (2), and ChildChanged fires
    // once more (3).
    TDclObject object;
    int changes = 0;
    object.OnChange = [&](TDclObject*) { ++changes; };
    object.Change();
    object.BeginObjectUpdate();
    object.Change();
    object.EndObjectUpdate(false);
    EXPECT_EQ(changes, 1);
    object.BeginObjectUpdate();
    object.EndObjectUpdate(true);
    object.ChildChanged(nullptr);
    EXPECT_EQ(changes, 3);

    // The component behaves the same way: a change made inside a bracket closed with false is
    // lost, and closing with true fires one notification even though nothing changed inside.
    TDclCustomComponent component;
    component.OnChange = [&](TComponent*) { ++changes; };
    component.BeginUpdate();
    component.Change();
    component.EndUpdate(false);
    EXPECT_EQ(changes, 3);
    component.BeginUpdate();
    component.EndUpdate(true);
    EXPECT_EQ(changes, 4);
}

TEST(ChangeLinks, ControllerNotifiesLinksAndEitherSideMayGoFirst)
{
    // The controller is held in a unique_ptr so that it can be destroyed before the stack link b,
    // which tests the other destruction order.
    auto controller = std::make_unique<TDclBaseController>();
    QStringList calls;
    controller->OnChange = [&](TComponent*) { calls << "controller"; };
    auto a = std::make_unique<TDclChangeLink>();
    TDclChangeLink b;
    // Each link receives the controller as its sender. An "a?" entry would mean a different sender
    // was passed.
    a->OnChange = [&](TComponent* sender) { calls << (sender == controller.get() ? "a" : "a?"); };
    b.OnChange = [&](TComponent*) { calls << "b"; };
    controller->RegisterChangeLink(a.get());
    controller->RegisterChangeLink(&b);
    // Registering a null link is ignored: after Change, exactly three entries are recorded.
    controller->RegisterChangeLink(nullptr);
    controller->Change();
    // The controller's own handler runs first, then the links run in the order they were
    // registered.
    EXPECT_EQ(calls, QStringList({"controller", "a", "b"}));

    a.reset();   // a link destroyed first leaves the list
    EXPECT_EQ(controller->Links().size(), 1u);
    // With the update closed by false, no handler runs, so the call list keeps its three entries.
    controller->BeginUpdate();
    controller->Change();
    controller->EndUpdate(false);
    EXPECT_EQ(calls.size(), 3);

    controller.reset();   // the controller destroyed first clears the link's sender
    EXPECT_EQ(b.Sender, nullptr);
}

TEST(DclStrings, ScrambleRoundTripsEveryByteValue)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // The keys cover the lowest value, a mid value and the highest value, so every byte value is
    // checked under each key.
    for (std::uint16_t key : {std::uint16_t(0), std::uint16_t(58206), std::uint16_t(0xFFFF)}) {
        const QByteArray scrambled = ScrambleString(all, key);
        EXPECT_EQ(scrambled.size(), 256);
        EXPECT_NE(scrambled, all);
        EXPECT_EQ(UnscrambleString(scrambled, key), all);
    }
    // First byte XOR the key's high byte; the key then advances with the output byte.
    const QByteArray two = ScrambleString(QByteArray("\x00\x00", 2), 0x1234);
    EXPECT_EQ(std::uint8_t(two[0]), 0x12);
    // This is the key for the second byte: the old key plus the first output byte, times the
    // multiplier plus the increment, kept to 16 bits by the cast. The second input byte is zero,
    // so the output equals the high byte of that key.
    const std::uint16_t next = std::uint16_t((0x1234 + 0x12) * 39059u + 35953u);
    EXPECT_EQ(std::uint8_t(two[1]), next >> 8);
}

TEST(DclStrings, SixBitText)
{
    const struct { QByteArray text, encoded; } cases[] = {
        {"abc", "3:HF9S"},                            // 0x616263 as 24, 22, 9, 35
        {"", "0:8200"},                               // one group of two spaces and a zero byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeText6(c.text), c.encoded);
        EXPECT_EQ(DecodeText6(c.encoded), c.text);
    }
    // Four bytes fill two three-byte groups, the second one padded. Each group becomes four
    // characters, so the result is the "4:" prefix plus 8 characters.
    const QByteArray four = EncodeText6("ab  ");
    EXPECT_TRUE(four.startsWith("4:"));
    EXPECT_EQ(four.size(), 2 + 8);
    EXPECT_EQ(DecodeText6(four), QByteArray("ab  "));   // trailing spaces kept

    // Damaged texts decode their whole groups only, and a length that counts no bytes keeps none.
    const struct { QByteArray text, decoded; } damaged[] = {
        {"9:HF9", ""}, {"no colon", ""}, {"3:HF9SO", "abc"}, {"x:HF9SO", ""}, {"-5:0000", ""}, {":HF9S", ""},
    };
    for (const auto& d : damaged)
        EXPECT_EQ(DecodeText6(d.text), d.decoded) << d.text.toStdString();
}

TEST(DclStrings, BlanksAndSlashes)
{
    // A string counts as blank when it is empty or holds only spaces.
    EXPECT_TRUE(IsBlankString(""));
    EXPECT_TRUE(IsBlankString("   "));
    EXPECT_FALSE(IsBlankString(" a"));
    EXPECT_EQ(FillString(3, 'x'), "xxx");
    // A negative count yields an empty string rather than failing.
    EXPECT_EQ(FillString(-1, 'x'), "");
    EXPECT_EQ(IncludeTrailingSlash("C:\\A"), "C:\\A\\");
    EXPECT_EQ(IncludeTrailingSlash("C:\\A\\"), "C:\\A\\");
    // An empty path gains a single backslash.
    EXPECT_EQ(IncludeTrailingSlash(""), "\\");
    EXPECT_EQ(ExcludeTrailingSlash("C:\\A\\"), "C:\\A");
    EXPECT_EQ(ExcludeTrailingSlash("C:\\A"), "C:\\A");
}

TEST(Geometry, FitRotateAndExtremes)
{
    // Fits keep the aspect ratio at the target's top-left corner. A 200x100 source scaled by 0.5
    // becomes 100x50 at (10,20). A 30x90 source scaled by 100/90 becomes 33.3 wide, stored as 33.
    // A zero-width source collapses to a point at the target's corner.
    const struct { TRect source, target, fit; } fits[] = {
        {Rect(0, 0, 200, 100), Rect(10, 20, 110, 120), Rect(10, 20, 110, 70)},
        {Rect(0, 0, 30, 90), Rect(0, 0, 100, 100), Rect(0, 0, 33, 100)},
        {Rect(5, 5, 5, 50), Rect(10, 20, 110, 120), Rect(10, 20, 10, 20)},   // empty source
    };
    for (const auto& f : fits) {
        TRect r;
        FitRect(f.source, f.target, r);
        EXPECT_EQ(r, f.fit);
    }
    // Rotated bounds are moved to the origin, as the 180 degree case from (5,5) shows. At 45
    // degrees a 20x20 square spans 20 times the square root of 2, about 28.28, stored as 28. A
    // zero angle leaves the rectangle where it was.
    const struct { TRect r; double angle; TRect bounds; } turns[] = {
        {Rect(0, 0, 40, 20), 90, Rect(0, 0, 20, 40)},
        {Rect(5, 5, 45, 25), 180, Rect(0, 0, 40, 20)},
        {Rect(0, 0, 20, 20), 45, Rect(0, 0, 28, 28)},
        {Rect(3, 4, 10, 10), 0, Rect(3, 4, 10, 10)},
    };
    for (const auto& t : turns) {
        TRect r = t.r;
        RotatedBounds(r, t.angle);
        EXPECT_EQ(r, t.bounds) << t.angle;
    }
    const int values[] = {3, -7, 12};
    EXPECT_EQ(MaxOf(values), 12);
    EXPECT_EQ(MinOf(values), -7);
    // An empty list yields 0 for both the maximum and the minimum.
    EXPECT_EQ(MaxOf({}), 0);
    EXPECT_EQ(MinOf({}), 0);
    const long double floats[] = {2.5, -1.0, 4.0};
    EXPECT_EQ(MinOfFloats(floats), -1.0);
}

TEST(Geometry, IncrementStopsAtTheLargestIntAndMinOfFloatsPassesOverNaN)
{
    constexpr int hi = std::numeric_limits<int>::max();
    // Increment adds one but stops at INT_MAX instead of wrapping to INT_MIN.
    for (const auto& [value, next] : {std::pair{0, 1}, {-1, 0}, {hi - 1, hi}, {hi, hi}}) {
        int v = value;
        Increment(v);
        EXPECT_EQ(v, next) << value;
    }
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    // NaN entries are skipped, a list that is empty or all NaN gives 0, and -inf wins over inf.
    // When values compare equal, the first one is kept, which the sign bit reveals for +0 and -0.
    const struct { std::vector<long double> values; long double smallest; bool negative; } lists[] = {
        {{}, 0, false},
        {{nan}, 0, false},
        {{nan, 3, 1}, 1, false},
        {{3, nan, 1}, 1, false},
        {{inf, nan, -inf}, -inf, true},
        {{0.0L, -0.0L}, 0, false},   // equal values: the earlier one
        {{-0.0L, 0.0L}, 0, true},
    };
    for (const auto& l : lists) {
        const long double smallest = MinOfFloats(l.values);
        EXPECT_EQ(smallest, l.smallest) << l.values.size();
        EXPECT_EQ(std::signbit(smallest), l.negative) << l.values.size();
    }
}

TEST(Geometry, RectanglesAtTheIntegerLimitsClampInsteadOfWrapping)
{
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const TRect huge = Rect(lo, lo, hi, hi);
    // A square source fits a 100x50 target as 50x50. A 1x1 source fills the full-range target.
    // Against the tall target it becomes 20x20 at (-10, lo), with no overflow in the height.
    const struct { TRect source, target, fit; } fits[] = {
        {huge, Rect(0, 0, 100, 50), Rect(0, 0, 50, 50)},
        {Rect(0, 0, 1, 1), huge, huge},
        {Rect(0, 0, 1, 1), Rect(-10, lo, 10, hi), Rect(-10, lo, 10, lo + 20)},
    };
    for (const auto& f : fits) {
        TRect r;
        FitRect(f.source, f.target, r);
        EXPECT_EQ(r, f.fit) << f.source.Right << " into " << f.target.Right;
    }
    // Sizes beyond the int range clamp to INT_MAX. A rectangle at the top of the range still
    // rotates to 20x40 at the origin. A NaN or infinite angle leaves the rectangle untouched.
    const struct { TRect r; double angle; TRect bounds; } turns[] = {
        {huge, 90, Rect(0, 0, hi, hi)},
        {Rect(0, 0, hi, hi), 45, Rect(0, 0, hi, hi)},
        {Rect(hi - 40, hi - 20, hi, hi), 90, Rect(0, 0, 20, 40)},
        {Rect(0, 0, 40, 20), std::numeric_limits<double>::quiet_NaN(), Rect(0, 0, 40, 20)},
        {Rect(0, 0, 40, 20), std::numeric_limits<double>::infinity(), Rect(0, 0, 40, 20)},
    };
    for (const auto& t : turns) {
        TRect r = t.r;
        RotatedBounds(r, t.angle);
        EXPECT_EQ(r, t.bounds) << t.r.Left << " by " << t.angle;
    }

    int w = 0, h = 0;
    // Width INT_MAX - INT_MIN and height INT_MIN - INT_MAX both overflow, so they clamp to INT_MAX
    // and INT_MIN.
    RectSize(Rect(lo, hi, hi, lo), w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(hi, lo));
    // Inflating by 5 pushes the sides past the limits, so they clamp. Inflating by INT_MIN turns
    // the left side 0 - INT_MIN into INT_MAX, while the right side 10 + INT_MIN stays in range.
    EXPECT_EQ(InflatedRect(Rect(lo + 1, 0, hi - 1, 10), 5), Rect(lo, -5, hi, 15));
    EXPECT_EQ(InflatedRect(Rect(0, 0, 10, 10), lo), Rect(hi, hi, lo + 10, lo + 10));
    // Offsetting by INT_MAX clamps the right side 10 + INT_MAX to INT_MAX. Offsetting by INT_MIN
    // keeps the top and bottom in range at lo + 5 and lo + 10.
    EXPECT_EQ(OffsetRectBy(Rect(-5, 5, 10, 10), hi, lo), Rect(hi - 5, lo + 5, hi, lo + 10));
    EXPECT_EQ(UnionOfRects(Rect(lo, 0, hi, 10), Rect(0, 0, 5, 20)), Rect(lo, 0, hi, 20));
    // A point on the right border near INT_MAX gets the same code as a right-edge point in the
    // ordinary table below.
    EXPECT_EQ(SizingBorderHitTest({hi - 1, 50}, Rect(hi - 2, 0, hi, 100), 4), 11);
    // Smaller than its borders: answered as the same rectangle at the origin is.
    EXPECT_EQ(SizingBorderHitTest({lo, lo}, Rect(lo, lo, lo + 2, lo + 2), 4), 17);
    EXPECT_EQ(SizingBorderHitTest({0, 0}, Rect(0, 0, 2, 2), 4), 17);
}

TEST(Geometry, SizingBorderHitTest)
{
    // The border width is 4. Points in the four corners, on the four edges and inside each map to
    // their own code, and inside gives 0.
    const TRect r = Rect(0, 0, 100, 50);   // inner rectangle 4..96 x 4..46
    const struct { TPoint p; int code; } cases[] = {
        {{1, 1}, 13}, {{99, 1}, 14}, {{1, 49}, 16}, {{99, 49}, 17},
        {{50, 1}, 12}, {{50, 49}, 15}, {{1, 20}, 10}, {{99, 20}, 11}, {{50, 20}, 0},
        {{4, 4}, 0}, {{96, 46}, 0},   // the inner edge counts as inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizingBorderHitTest(c.p, r, 4), c.code) << c.p.X << "," << c.p.Y;
}

TEST(StreamRoutines, ValuesAndShortStrings)
{
    // Values are written back to back and read back in the same order. Reading past the end throws
    // EReadError.
    TMemoryStream s;
    WriteStreamInt(s, -2);
    WriteStreamBool(s, true);
    WriteStreamShortString(s, QStringLiteral("Ёж"));
    WriteStreamShortString(s, QString(300, 'x'));
    const QByteArray& b = s.Bytes();
    EXPECT_EQ(b.left(8), QByteArray("\xFE\xFF\xFF\xFF\x01\x02\xA8\xE6", 8));
    EXPECT_EQ(std::uint8_t(b[8]), 255);   // cut to 255, not a wrapped 44
    EXPECT_EQ(b.size(), 9 + 255);

    s.SetPosition(0);
    EXPECT_EQ(ReadStreamInt(s), -2);
    EXPECT_EQ(ReadStreamBool(s), 1);
    EXPECT_EQ(ReadStreamShortString(s), QStringLiteral("Ёж"));
    EXPECT_EQ(ReadStreamShortString(s), QString(255, 'x'));
    EXPECT_THROW(ReadStreamInt(s), EReadError);

    // The length prefix claims 5 bytes but only 2 follow, so the read throws instead of returning
    // a short string.
    TMemoryStream cut(QByteArray("\x05" "ab", 3));
    EXPECT_THROW(ReadStreamShortString(cut), EReadError);
}

TEST(StreamRoutines, StringBlocks)
{
    // The lines include non-ASCII text and an empty line. Both must survive a round trip, with and
    // without compression.
    const QStringList lines = {QStringLiteral("первая"), "", "third"};
    for (bool compressed : {false, true}) {
        TMemoryStream s;
        WriteStringsBlock(s, lines, compressed);
        if (!compressed) {
            // The size counts 6 + 2, 0 + 2 and 5 + 2 bytes, which totals 17. Each character of the
            // first line takes one byte.
            EXPECT_EQ(s.Bytes().left(4), QByteArray("\x11\0\0\0", 4));   // three lines with CR LF
        }
        s.SetPosition(0);
        EXPECT_EQ(ReadStringsBlock(s, compressed), lines);
    }
    // The block claims nearly 2 GiB but holds 3 bytes, so the read throws.
    TMemoryStream bad(QByteArray("\xFF\xFF\xFF\x7F" "abc", 7));
    EXPECT_THROW(ReadStringsBlock(bad, false), EReadError);
}

TEST(PackedBitmap, TwentyFourBitRowsBottomUpInBlueGreenRed)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(0, 1, qRgb(10, 11, 12));
    image.setPixel(1, 1, qRgb(13, 14, 15));
    image.setPixel(2, 1, qRgb(16, 17, 18));
    // Each row of three pixels takes 9 bytes, padded to 12. Two rows add 24 bytes to the 54-byte
    // headers, giving 78.
    QByteArray expected("BM");
    expected += QByteArray("\x4E\0\0\0" "\0\0\0\0" "\x36\0\0\0", 12);               // 78 bytes, bits at 54
    expected += QByteArray("\x28\0\0\0" "\x03\0\0\0" "\x02\0\0\0" "\x01\0" "\x18\0", 16);
    expected += QByteArray("\0\0\0\0" "\x18\0\0\0", 8) + QByteArray(16, '\0');       // 12-byte rows x 2
    expected += QByteArray("\x0C\x0B\x0A\x0F\x0E\x0D\x12\x11\x10\0\0\0", 12);        // bottom row
    expected += QByteArray("\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0", 12);
    EXPECT_EQ(BitmapToPackedDib(image, 0), expected);

    TMemoryStream s;
    // The stream form writes the same DIB, preceded by its length as four little-endian bytes.
    WriteBitmapDib(s, image, 0, true);
    EXPECT_EQ(s.Bytes(), QByteArray("\x4E\0\0\0", 4) + expected);
    // A null image cannot be packed and throws.
    EXPECT_THROW(BitmapToPackedDib(QImage(), 0), Exception);
}

TEST(PackedBitmap, TwoColoursWithTheirTable)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(10, 0, 0));   // nearest to black
    QByteArray expected("BM");
    // Two one-bit pixels fit in one byte per row, padded to 4. The two-entry colour table adds 8
    // bytes, so the bits start at 62, and 62 + 8 gives 70.
    expected += QByteArray("\x46\0\0\0" "\0\0\0\0" "\x3E\0\0\0", 12);                // 70 bytes, bits at 62
    expected += QByteArray("\x28\0\0\0" "\x02\0\0\0" "\x02\0\0\0" "\x01\0" "\x01\0", 16);
    expected += QByteArray("\0\0\0\0" "\x08\0\0\0", 8) + QByteArray(16, '\0');
    expected += QByteArray("\0\0\0\0" "\xFF\xFF\xFF\0", 8);                           // black, white
    expected += QByteArray("\xC0\0\0\0" "\x40\0\0\0", 8);
    TMemoryStream s;
    s.WriteBytes("junk");
    // The DIB starts after the four bytes already written, and the stream is left rewound to its
    // start.
    SaveBitmapAsDib(s, image, 2);
    EXPECT_EQ(s.Bytes().mid(4), expected);
    EXPECT_EQ(s.Position(), 0);
}

TEST(PackedBitmap, GraphicBlocksRoundTrip)
{
    TBitmap bitmap(5, 3);
    bitmap.Canvas()->SetPixel(4, 2, clRed);
    // Every combination of the colour argument and the compression flag must round-trip the red
    // pixel and the white background.
    for (int colors : {-1, 0}) {
        for (bool compressed : {false, true}) {
            TMemoryStream s;
            WriteGraphicBlock(s, bitmap, compressed, colors);
            s.SetPosition(0);
            TBitmap loaded;
            ReadGraphicBlock(s, loaded, compressed);
            ASSERT_EQ(loaded.Width(), 5);
            EXPECT_EQ(loaded.Canvas()->Pixels(4, 2), clRed);
            EXPECT_EQ(loaded.Canvas()->Pixels(0, 0), clWhite);
        }
    }
    // A bitmap's own format decides the bits per pixel of its block.
    const struct { TPixelFormat format; int bits; } formats[] = {{pf1bit, 1}, {pf4bit, 4}, {pf8bit, 8}, {pf24bit, 24}};
    for (const auto& f : formats) {
        TBitmap own(3, 1, f.format);
        own.Canvas()->SetPixel(1, 0, clBlack);
        TMemoryStream s;
        WriteGraphicBlock(s, own, false, -1);
        // The offset skips the block size, the 14-byte file header, and the info header's size,
        // width, height and planes fields, which lands on the bits-per-pixel field.
        EXPECT_EQ(qFromLittleEndian<quint16>(s.Bytes().constData() + 4 + 14 + 14), f.bits) << f.bits;
        s.SetPosition(0);
        TBitmap loaded;
        ReadGraphicBlock(s, loaded, false);
        EXPECT_EQ(loaded.Canvas()->Pixels(1, 0), clBlack) << f.bits;
        EXPECT_EQ(loaded.Canvas()->Pixels(2, 0), clWhite) << f.bits;
    }
    TMemoryStream junk(QByteArray("\x03\0\0\0" "abc", 7));
    TBitmap kept(2, 2);
    // The block is too short for a bitmap, so the read throws and the existing 2x2 bitmap keeps
    // its size.
    EXPECT_THROW(ReadGraphicBlock(junk, kept, false), Exception);
    EXPECT_EQ(kept.Width(), 2);
}

// A damaged header asks for a picture far larger than its block: refused before any pixel is
// set up, the bitmap as it was.
TEST(PackedBitmap, PictureLargerThanItsBlockIsRefused)
{
    TBitmap bitmap(4, 4);
    TMemoryStream good;
    WriteGraphicBlock(good, bitmap, false, -1);
    // The width, the height and the compression field sit at these fixed offsets in a block with
    // no compression.
    const qsizetype widthAt = 4 + 14 + 4;   // block size, file header, info size
    const qsizetype heightAt = widthAt + 4, compressionAt = heightAt + 8;
    const struct {
        qint32 width, height;
        quint32 compression;
    } cases[] = {{4, 0x100000, 0}, {4, 0x100000, 1}, {0x7FFFFFFF, 0x7FFFFFFF, 0}, {0x7FFFFFFF, -0x7FFFFFFF, 2}};
    // Each case patches a copy of the good block, so the cases do not affect one another.
    for (const auto& c : cases) {
        QByteArray bytes = good.Bytes();
        qToLittleEndian<qint32>(c.width, bytes.data() + widthAt);
        qToLittleEndian<qint32>(c.height, bytes.data() + heightAt);
        qToLittleEndian<quint32>(c.compression, bytes.data() + compressionAt);
        TMemoryStream damaged(bytes);
        TBitmap kept(2, 2);
        EXPECT_THROW(ReadGraphicBlock(damaged, kept, false), Exception) << c.width << "x" << c.height;
        EXPECT_EQ(kept.Width(), 2);
    }
}
