/*
 * Checks the DCL container lists: how bitmap, wave, string and image list items are written to
 * streams and files and read back, and how damaged streams are refused. Further tests check the
 * limits on image strip width, the image draw styles, glyph cell counts and the shared glyph
 * cache, lazy loading by storage mode, and the default container. Bands builds test pictures and
 * ItemBytes serialises one item. The glyph test requires GlyphCache to be empty before and after
 * it. The default container test frees the process-wide container at its end.
 */
#include "dcl/bitmaps.h"
#include "dcl/bytereaders.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclstreams.h"
#include "dcl/effecttext.h"
#include "dcl/glyphs.h"
#include "platform/paths.h"
#include "support/testfiles.h"

#include <QDir>
#include <QPainter>
#include <functional>
#include <string_view>
#include <gtest/gtest.h>

namespace {

// A bitmap of one colour, or of vertical bands of the given colours.
std::unique_ptr<TBitmap> Bands(int w, int h, std::vector<TColor> colours)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Each colour gets w / n columns, and leftover columns take the last colour. For example, 192
    // columns with 12 colours gives 16 each, and 8 columns with 3 colours gives bands of 2, 2 and
    // 4.
    const int band = w / int(colours.size());
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, ToQColor(colours[std::size_t(std::min(x / band, int(colours.size()) - 1))]).rgb());
    auto bitmap = std::make_unique<TBitmap>();
    // The image is copied into the TBitmap through SetBitmapImage, so the QImage is no longer
    // needed afterwards.
    SetBitmapImage(*bitmap, image);
    return bitmap;
}

QByteArray ItemBytes(TDclListItem& item)
{
    // Writes the item alone into a fresh memory stream, so the returned bytes start with the
    // item's own first byte.
    TMemoryStream stream;
    item.WriteItem(stream);
    return stream.Bytes();
}

std::int32_t IntAt(const QByteArray& bytes, qsizetype at)
{
    std::int32_t v = 0;
    // Copies four raw bytes in the host's byte order. The container test uses it to read back the
    // item count and offsets.
    std::memcpy(&v, bytes.constData() + at, 4);
    return v;
}

TColor At(TBitmap& b, int x, int y)
{
    return b.Canvas()->Pixels(x, y);
}

} // namespace

TEST(Lists, EmptyItemsAreOneFlagsByte)
{
    TDclBitmapList bitmaps;
    TDclWaveList waves;
    TDclStringList strings;
    // Every list kind is checked. An item with no content writes a single byte holding its
    // compressed flag: 0 when false, 1 when true.
    for (TDclCustomContainer* list : std::initializer_list<TDclCustomContainer*>{&bitmaps, &waves, &strings}) {
        for (bool compressed : {false, true}) {
            TDclListItem* item = list->Add();
            item->Compressed = compressed;
            EXPECT_EQ(ItemBytes(*item), QByteArray(1, char(compressed))) << list->Kind();
        }
    }

    TDclBitmapListItem item;
    item.Description = "Ab";
    item.Ident = 300;
    item.PixelFormat = spf8bit;
    item.SetBitmap(Bands(3, 2, {clRed}).get());
    const QByteArray bytes = ItemBytes(item);
    EXPECT_EQ(bytes.left(8), QByteArray("\x4E\x02" "Ab\x2C\x01\x00\x00", 8));   // 8-bit, content, ident, text
}

TEST(Lists, ContainerStreamKeepsItemsAndOffsets)
{
    TDclBitmapList list;
    const struct { const char* text; std::uint16_t ident; TColor colour; bool compressed; } rows[] = {
        {"first", 1, clRed, false}, {"", 0, clBlue, true}, {"third", 7, clLime, true},
    };
    for (const auto& r : rows) {
        auto* item = static_cast<TDclBitmapListItem*>(list.Add());
        item->Description = r.text;
        item->Ident = r.ident;
        item->Compressed = r.compressed;
        item->SetBitmap(Bands(4, 3, {r.colour}).get());
    }
    TMemoryStream stream;
    // An extra int is written first, so the offsets show they count from the start of the stream,
    // not from the start of the container.
    WriteStreamInt(stream, 99);   // the container need not start the stream
    list.SaveToStream(stream, true);
    const QByteArray bytes = stream.Bytes();
    EXPECT_EQ(IntAt(bytes, 4), 3);
    // The first item's offset is 20: past the leading int, the item count and three 4-byte
    // offsets.
    EXPECT_EQ(IntAt(bytes, 8), 4 + 4 + 4 * 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bytes.at(IntAt(bytes, 8 + 4 * i)) & 0x01, int(rows[i].compressed)) << i;

    TDclBitmapList back;
    int changes = 0;
    back.OnChange = [&](TComponent*) { ++changes; };
    // Loading starts at position 4, skipping the leading 99.
    stream.SetPosition(4);
    back.LoadFromStream(stream, true);
    EXPECT_EQ(changes, 1);   // one notice for the whole load
    ASSERT_EQ(back.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Item(i)->Description, rows[i].text);
        EXPECT_EQ(back.Item(i)->Ident, rows[i].ident);
        // Each band fills its whole 4 x 3 bitmap, so (2, 1) in image 0 of item i must carry that
        // row's colour.
        EXPECT_EQ(back.Pixel(i, {2, 1}, 0), rows[i].colour);
    }
    EXPECT_EQ(back.ImageCount(0), 1);
    EXPECT_EQ(back.ImageCount(3), 0);
    // A pixel asked of a missing item comes back as 0xFFFFFF.
    EXPECT_EQ(back.Pixel(5, {0, 0}, 0), 0xFFFFFFu);
}

TEST(Lists, StringAndWaveItemsRoundTrip)
{
    TDclStringList strings;
    // DefaultCompressed is set before the items are added, so both items take it. It survives the
    // round trip, as item 0's compressed flag shows below.
    strings.DefaultCompressed = true;
    auto* lines = static_cast<TDclStringListItem*>(strings.Add());
    lines->Lines = QStringList({"one", QStringLiteral("два")});
    strings.Add();
    TMemoryStream stream;
    strings.SaveToStream(stream, false);
    stream.SetPosition(0);
    TDclStringList back;
    back.Add();   // loading replaces what was there
    back.Add();
    back.Add();
    back.LoadFromStream(stream, false);
    ASSERT_EQ(back.Count(), 2);
    // The Unicode line must come back the same as the ASCII one.
    EXPECT_EQ(back.Item(0)->Lines, lines->Lines);
    EXPECT_TRUE(back.Item(0)->Compressed);
    EXPECT_TRUE(back.Item(1)->Lines.isEmpty());
}

TEST(Lists, DamagedStreamsAreReadErrors)
{
    const QByteArray huge("\xFF\xFF\xFF\x7F", 4);
    // Each row gives raw bytes, a container kind and whether offsets are present. Every row must
    // throw EReadError rather than allocate or read past the data.
    const struct { QByteArray bytes; int kind; bool offsets; } cases[] = {
        {huge, 1, false},                                   // more items than bytes
        {huge, 0, true},
        {QByteArray("\xFF\xFF\xFF\xFF", 4), 3, false},      // negative count
        {QByteArray("\x01\x00\x00\x00\x02\x05" "ab", 8), 1, false},   // description cut short
        // an image item whose strip would be 16 x 100000 pixels wide
        {QByteArray("\x01\x00\x00\x00\x08" "\x10\x00\x00\x00" "\x10\x00\x00\x00" "\x04\x00\x00\x00" "\x00"
                    "\xA0\x86\x01\x00", 22), 0, false},
        {QByteArray("\x01\x00\x00\x00\x08" "\x00\x00\x00\x00" "\x10\x00\x00\x00" "\x04\x00\x00\x00" "\x00"
                    "\x01\x00\x00\x00", 22), 0, false},   // height 0
    };
    for (const auto& c : cases)
        EXPECT_THROW(dclreaders::ContainerStream(c.bytes, c.kind, c.offsets), EReadError) << c.bytes.toHex().constData();
    // An unknown signature is reported as kUnknownContainerKind. A known signature followed by
    // data that is cut short throws instead.
    EXPECT_EQ(dclreaders::ContainerFile(QByteArray("\x08" "DCLXXX30", 9)), kUnknownContainerKind);
    EXPECT_THROW(dclreaders::ContainerFile(QByteArray("\x08" "DCLSLL30" "\x02\x00\x00\x00\x00", 14)), EReadError);
}

TEST(Lists, ContainerFilesByKind)
{
    TDclImageList images;
    auto* strip = static_cast<TDclImageListItem*>(images.Add());
    strip->Add(Bands(16, 16, {clRed}).get(), nullptr);
    strip->Add(Bands(16, 16, {clBlue}).get(), nullptr);
    auto* second = static_cast<TDclImageListItem*>(images.Add());
    second->SetWidth(8);
    second->SetMasked(true);
    // Eight columns in two bands: x 0 to 3 white and x 4 to 7 green. White is the transparent
    // colour for the mask.
    second->AddMasked(Bands(8, 16, {clWhite, clGreen}).get(), clWhite);
    const QString file = platform::hostPath("C:\\lists\\pics.iml");
    QDir().mkpath(QFileInfo(file).path());
    // QDir().mkpath is needed first so that SaveToFile has a folder to write into.
    images.SaveToFile(file);
    EXPECT_EQ(ReadBytes(file).left(9), QByteArray("\x08" "DCLIML30"));
    EXPECT_EQ(ContainerExtension(0, true), ".iml");
    EXPECT_EQ(ContainerExtension(4, true), ".*");

    TDclImageListItem one(nullptr);
    // Item 1 is loaded into a separate item that has no owner. It takes the width, mask flag and
    // pictures stored for that item.
    images.LoadItemFromFile(file, 1, &one);
    EXPECT_EQ(one.Width(), 8);
    EXPECT_TRUE(one.Masked());
    EXPECT_EQ(one.ImagePixel(0, {6, 3}), clGreen);
    EXPECT_EQ(one.Mask().Canvas()->Pixels(0, 0), clWhite);   // transparent where the picture was white
    EXPECT_EQ(one.Mask().Canvas()->Pixels(6, 0), clBlack);

    TDclBitmapList bitmaps;
    try {
        // A bitmap list reading an image-list file must throw, and the message carries the file
        // path at its end.
        bitmaps.LoadItemFromFile(file, 0, bitmaps.Add());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot open file %s: " + file);
    }
}

TEST(Lists, StripSizeRules)
{
    // A cell width of 0 is refused in the constructor.
    EXPECT_THROW(TDclImageListItem(0, 16), EInvalidGraphicOperation);
    TDclImageListItem item(16, 16);
    try {
        item.SetBitmap(Bands(20, 16, {clRed}).get());
        FAIL();
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_EQ(e.Message(), "Invalid image size");
    }
    // The refused SetBitmap leaves the item with no images.
    EXPECT_EQ(item.Count(), 0);

    item.Add(nullptr, nullptr);
    // One Add on an empty item makes the strip 4 cells wide, here 4 x 16 = 64 pixels.
    EXPECT_EQ(item.Strip().Width(), 4 * 16);   // grows by AllocBy cells
    item.SetWidth(8);
    EXPECT_EQ(item.Count(), 0);                // a new size drops the images

    TDclImageListItem full(16, 16);
    full.SetBitmap(Bands(kMaxStripWidth, 16, {clRed}).get());
    // The strip is already kMaxStripWidth wide, so reserving one more cell must throw.
    EXPECT_THROW(full.ReserveImage(), EInvalidGraphicOperation);

    // The strip grows by AllocBy cells at once: a growth past the widest strip is refused even
    // when the cell alone would fit, and the images stay as they were.
    TDclImageListItem odd(3000, 1);
    odd.AllocBy = 4;
    for (int i = 0; i < 8; ++i)
        odd.Add(Bands(3000, 1, {i % 2 ? clRed : clBlue}).get(), nullptr);
    // Eight images in 3000-pixel cells took two growths of 4 cells: 8 x 3000 = 24000.
    EXPECT_EQ(odd.Strip().Width(), 24000);
    const QImage before = odd.Strip().Image();
    try {
        odd.ReserveImage();   // 24000 + 4 x 3000 = 36000
        FAIL();
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_EQ(e.Message(), "Too many images");
    }
    // After the refusal the count, width, strip pixels and last image are all as before.
    EXPECT_EQ(odd.Count(), 8);
    EXPECT_EQ(odd.StripWidth(), 24000);
    EXPECT_EQ(odd.Strip().Image(), before);
    EXPECT_EQ(odd.ImagePixel(7, {0, 0}), clRed);
}

// Each route that widens a strip starts from an item holding one lime image and asks for a strip
// of `images` cells in all: the widest strip is 32768 pixels, a route past it is refused with the
// item unchanged, and whatever the item holds then is saved and loads again.
TEST(Lists, NoRouteWidensAStripPastItsLimit)
{
    using Grow = std::function<void(TDclImageListItem&, int images)>;
    // Three ways to reach the requested number of cells: one wide bitmap, merging another item's
    // images, and adding one image at a time.
    const struct { const char* name; Grow grow; } routes[] = {
        {"SetBitmap", [](TDclImageListItem& item, int images) {
             item.SetBitmap(Bands(images * item.Width(), 16, {clRed}).get());
         }},
        {"AddImages", [](TDclImageListItem& item, int images) {
             // The source stays within the limit itself; together they pass it.
             TDclImageListItem source(item.Width(), 16);
             source.SetBitmap(Bands((images - 1) * item.Width(), 16, {clRed}).get());
             item.AddImages(&source);
         }},
        {"Add", [](TDclImageListItem& item, int images) {
             const auto red = Bands(item.Width(), 16, {clRed});
             while (item.Count() < images)
                 item.Add(red.get(), nullptr);
         }},
    };
    // The limit is 32768 pixels. 16 x 2048 = 32768 fits exactly while 16 x 2049 = 32784 does not,
    // and 10 x 3276 = 32760 fits while 10 x 7000 = 70000 does not.
    const struct { int width, images; bool fits; } sizes[] = {
        {16, 2048, true}, {16, 2049, false}, {10, 3276, true}, {10, 7000, false},
    };
    for (const auto& route : routes)
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << route.name << " " << size.width << " x " << size.images);
            TDclImageListItem item(size.width, 16);
            item.Add(Bands(size.width, 16, {clLime}).get(), nullptr);
            const int before = item.Count();
            try {
                route.grow(item, size.images);
                EXPECT_TRUE(size.fits);
                ASSERT_EQ(item.Count(), size.images);
                const int last = size.images - 1;
                // Cells sit side by side, so the last cell's left edge is its index times the cell
                // width, for example 2047 x 16 = 32752.
                EXPECT_EQ(item.ImageRect(last).Left, last * size.width);
                EXPECT_EQ(item.ImagePixel(last, {0, 0}), clRed);
            } catch (const EInvalidGraphicOperation& e) {
                EXPECT_FALSE(size.fits);
                EXPECT_EQ(e.Message(), "Too many images");
                if (std::string_view(route.name) != "Add")   // Add keeps the images it took before the limit
                    EXPECT_EQ(item.Count(), before);
                // Even after a refusal the strip stays within kMaxStripWidth and the first lime
                // image is kept.
                EXPECT_LE(item.StripWidth(), kMaxStripWidth);
                EXPECT_EQ(item.ImagePixel(0, {0, 0}), clLime);
            }
            // Whatever the item holds after a route, it must write and read back with the same
            // count and last pixel.
            TMemoryStream stream;
            item.WriteItem(stream);
            stream.SetPosition(0);
            TDclImageListItem loaded;
            loaded.ReadItem(stream);
            EXPECT_EQ(loaded.Count(), item.Count());
            EXPECT_EQ(loaded.ImagePixel(item.Count() - 1, {0, 0}), item.ImagePixel(item.Count() - 1, {0, 0}));
        }
}

// A strip built image by image is stored as wide as AllocBy growth made it, unused cells white
// and their mask black, however its bitmaps grew in memory.
TEST(Lists, AStripBuiltImageByImageStoresItsAllocatedWidth)
{
    const TColor colours[] = {clRed, clBlue, clLime, clYellow, clFuchsia, clAqua, clNavy, clMaroon, clGreen};
    TDclImageListItem item(16, 16);
    item.SetMasked(true);
    for (TColor c : colours)
        item.Add(Bands(16, 16, {c}).get(), nullptr);
    const QByteArray bytes = ItemBytes(item);

    std::vector<TColor> bands(std::begin(colours), std::end(colours));
    // Nine images need three growths of 4 cells. That makes 12 cells and 192 pixels, and the three
    // unused cells are white.
    bands.resize(12, clWhite);   // 9 images take three growths of 4 cells
    TMemoryStream expected;
    // The expected stream copies the item's first byte and then rebuilds the rest field by field.
    expected.WriteBuffer(bytes.constData(), 1);   // the flags byte
    for (std::int32_t v : {16, 16, 4})
        WriteStreamInt(expected, v);
    WriteStreamBool(expected, true);
    WriteStreamInt(expected, 9);
    WriteGraphicBlock(expected, *Bands(192, 16, bands), false, -1);
    // The mask block is all black across the full 192-pixel width, including the unused cells.
    WriteGraphicBlock(expected, *Bands(192, 16, {clBlack}), false, 2);
    EXPECT_EQ(bytes.size(), expected.Bytes().size());
    EXPECT_TRUE(bytes == expected.Bytes());
    EXPECT_EQ(item.Strip().Width(), 192);
    EXPECT_EQ(item.Mask().Width(), 192);

    // The tenth image fits in the room already allocated, so the strip stays 192 wide.
    item.Add(Bands(16, 16, {clOlive}).get(), nullptr);   // a strip looked at still grows
    EXPECT_EQ(At(item.Strip(), 9 * 16, 0), clOlive);
    EXPECT_EQ(item.Strip().Width(), 192);
}

TEST(Lists, DrawStylesOnATwoByTwoCell)
{
    // Cell: red picture, the top-left pixel transparent.
    TDclImageListItem item(2, 2);
    item.SetMasked(true);
    QImage maskImage(2, 2, QImage::Format_RGB32);
    maskImage.fill(Qt::black);
    // A white mask pixel marks (0, 0) as transparent, while the other three pixels show the red
    // picture.
    maskImage.setPixel(0, 0, qRgb(255, 255, 255));
    TBitmap mask;
    SetBitmapImage(mask, maskImage);
    item.Add(Bands(2, 2, {clRed}).get(), &mask);
    item.BkColor = clBlue;
    item.PatternColor = clLime;

    const TColor N = clNone;
    // Each row sets the draw style, background colour and pattern colour, then gives the four cell
    // pixels expected once the cell is drawn at (1, 1) on yellow paper.
    const struct { int style; TColor back, pattern; TColor px[4]; } rows[] = {
        // pixels (0,0) (1,0) (0,1) (1,1)
        {0, clBlue, clLime, {clLime, clLime, clLime, clRed}},
        {1, clBlue, clLime, {clBlue, clLime, clLime, clRed}},
        {1, clBlue, N, {clBlue, clRed, clRed, clRed}},
        {2, clBlue, clLime, {clBlue, clRed, clRed, clRed}},
        {2, N, clLime, {clYellow, clRed, clRed, clRed}},
        {3, clBlue, clLime, {clYellow, clRed, clRed, clRed}},
    };
    for (const auto& r : rows) {
        item.DrawStyle = std::uint8_t(r.style);
        item.BkColor = r.back;
        item.PatternColor = r.pattern;
        auto paper = Bands(4, 4, {clYellow});
        // The cell lands at (1, 1), so the four pixels checked are (1, 1) to (2, 2) of the paper.
        // (0, 0) must stay yellow in every row.
        item.Draw(paper->Canvas(), 1, 1, 0);
        const TColor got[4] = {At(*paper, 1, 1), At(*paper, 2, 1), At(*paper, 1, 2), At(*paper, 2, 2)};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], r.px[i]) << "style " << r.style << " pixel " << i;
        EXPECT_EQ(At(*paper, 0, 0), clYellow);
    }
    // With Unmasked set, the transparent pixel is drawn red too.
    item.Unmasked = true;
    auto paper = Bands(2, 2, {clYellow});
    item.Draw(paper->Canvas(), 0, 0, 0);
    EXPECT_EQ(At(*paper, 0, 0), clRed);

    // Through a list, the rectangle routine takes the mask along.
    TDclImageList list;
    list.Add(nullptr);
    static_cast<TDclImageListItem*>(list.Items(0))->Assign(&item);
    auto target = Bands(4, 4, {clYellow});
    // Drawing image 0 of list item 0 into (1, 1, 3, 3) honours the mask: the transparent corner
    // keeps yellow, and the rest is red.
    list.DrawInRect(target->Canvas(), Rect(1, 1, 3, 3), 0, 0, 0, clNone, 0);
    EXPECT_EQ(At(*target, 1, 1), clYellow);
    EXPECT_EQ(At(*target, 2, 1), clRed);
    EXPECT_EQ(At(*target, 2, 2), clRed);
    list.DrawInRect(target->Canvas(), Rect(1, 1, 3, 3), 0, 5, 0, clNone, 0);   // no such image: nothing
    EXPECT_EQ(list.ImageBounds(0, 0), Rect(0, 0, 2, 2));
    // ImageCount for a list index past the end returns -1.
    EXPECT_EQ(list.ImageCount(1), -1);
}

TEST(Glyphs, CellCountFromTheBitmap)
{
    // A width that is a whole multiple of the height can set the count, for example 64 x 16 gives
    // 4 and 80 x 16 gives 5, but 96 x 16 gives 1. A 50-pixel width or an empty bitmap keeps the
    // earlier count of 3.
    const struct { int w, h, before, after; } rows[] = {
        {64, 16, 1, 4}, {96, 16, 1, 1}, {80, 16, 1, 5}, {50, 16, 3, 3}, {0, 0, 3, 3},
    };
    for (const auto& r : rows) {
        TDclGlyph glyph;
        glyph.SetNumGlyphs(r.before);
        auto bitmap = std::make_unique<TBitmap>(r.w, r.h);
        glyph.SetGlyph(bitmap.get());
        EXPECT_EQ(glyph.NumGlyphs(), r.after) << r.w << "x" << r.h;
    }
}

TEST(Glyphs, StatesShareTheCache)
{
    // The shared cache exists only while some glyph uses it, so it must be empty here and again
    // after the block ends.
    EXPECT_EQ(GlyphCache(), nullptr);
    {
        TDclGlyph a, b;
        // Two cells: black square on white (up), red (disabled).
        auto strip = Bands(32, 16, {clBlack, clRed});
        QImage up = strip->Image();
        for (int x = 0; x < 16; ++x)
            for (int y = 12; y < 16; ++y)
                up.setPixel(x, y, qRgb(255, 255, 255));   // white bottom rows: the transparent colour
        SetBitmapImage(*strip, up);
        a.SetGlyph(strip.get());
        EXPECT_EQ(a.NumGlyphs(), 2);
        EXPECT_EQ(a.TransparentColor(), clWhite);

        TBitmap image, mask;
        ASSERT_TRUE(a.StateImage(1, image, mask));   // its own disabled cell
        EXPECT_EQ(At(image, 3, 3), clRed);
        ASSERT_TRUE(a.StateImage(2, image, mask));   // down: cell 0
        EXPECT_EQ(At(image, 3, 3), clBlack);
        EXPECT_EQ(At(mask, 3, 14), clWhite);
        // State 7 uses the same picture as state 1, and state 5 borrows cell 0 like state 0.
        EXPECT_EQ(a.ImageIndex(7), a.ImageIndex(1));
        EXPECT_EQ(a.ImageIndex(5), a.ImageIndex(0));   // borrowed

        // One cell: the disabled state is embossed from cell 0.
        b.SetGlyph(Bands(16, 16, {clWhite}).get());
        ASSERT_TRUE(b.StateImage(1, image, mask));
        EXPECT_EQ(At(image, 0, 0), ColorToRGB(clBtnShadow));
        EXPECT_EQ(At(image, 15, 15), ColorToRGB(clBtnShadow));

        // Drawn without a caption, the up picture lands in the middle with its white rows left out.
        auto paper = Bands(24, 24, {clYellow});
        TRect text, glyphRect;
        a.Draw(paper->Canvas(), "", nullptr, 0, dcltext::Enabled, false, false, nullptr, 0, Rect(0, 0, 24, 24), text,
               glyphRect);
        EXPECT_EQ(At(*paper, 12, 8), clBlack);
        EXPECT_EQ(At(*paper, 12, 22), clYellow);

        ASSERT_NE(GlyphCache(), nullptr);
        // Both glyphs are 16 x 16 and share one list in the cache.
        EXPECT_EQ(GlyphCache()->Count(), 1);   // both 16 x 16
        EXPECT_EQ(a.List(), b.List());
        const int cells = a.List()->Count();
        // SetStyle frees a's slots. Asking for image 0 again takes freed slots, so the list does
        // not grow.
        a.SetStyle(1);   // releases a's pictures; their slots are taken again
        a.ImageIndex(0);
        EXPECT_EQ(a.List()->Count(), cells);
    }
    EXPECT_EQ(GlyphCache(), nullptr);
}

TEST(Lists, LazyLoadingByStorageMode)
{
    TDclBitmapList list;
    list.PathPrefix = ppFixed;
    // With storage mode 4 and a fixed path prefix, each item's file name is the list's folder plus
    // "pic", the item's Ident and ".bmp".
    list.StorageMode = 4;
    list.FileName = "C:\\lazy\\pictures.bmp";
    auto* item = static_cast<TDclBitmapListItem*>(list.Add());
    item->Ident = 12;
    EXPECT_EQ(item->LazyFileName(), "C:\\lazy\\pic12.bmp");
    EXPECT_TRUE(item->IsEmpty());   // no such file: stays empty
    QDir().mkpath(platform::hostPath("C:\\lazy"));
    ASSERT_TRUE(Bands(5, 4, {clGreen})->Image().save(platform::hostPath("C:\\lazy\\pic12.bmp"), "BMP"));
    // The file now exists, so asking for the dimension loads it on demand: it is 5 pixels wide and
    // green.
    EXPECT_EQ(list.ItemDimension(0, 0), 5);
    EXPECT_EQ(list.Pixel(0, {1, 1}, 0), clGreen);

    // Mode 1: the item of index Ident from the container file; the item keeps its own fields.
    TDclBitmapList stored;
    for (TColor c : {clRed, clBlue})
        static_cast<TDclBitmapListItem*>(stored.Add())->SetBitmap(Bands(2, 2, {c}).get());
    stored.SaveToFile(platform::hostPath("C:\\lazy\\stored.bml"));
    list.StorageMode = 1;
    list.FileName = "C:\\lazy\\stored.bml";
    auto* second = static_cast<TDclBitmapListItem*>(list.Add());
    second->Ident = 1;
    second->Description = "mine";
    // Ident 1 picks the second, blue item stored in the container file. The item's own Description
    // is kept.
    EXPECT_EQ(list.Pixel(1, {0, 0}, 0), clBlue);
    EXPECT_EQ(second->Description, "mine");

    // Storage modes 2 and 3 leave a newly added item empty here.
    for (int mode : {2, 3}) {
        list.StorageMode = std::uint8_t(mode);
        EXPECT_TRUE(static_cast<TDclBitmapListItem*>(list.Add())->IsEmpty()) << mode;
    }
}

TEST(Lists, DefaultContainerAndReferences)
{
    TDclContainer* def = DefaultContainer();
    // The default container's lists have fixed reference names. ResolveDefaultListReference maps a
    // name back to its list, and returns nullptr for a name with no list.
    EXPECT_EQ(DefaultListReference(def->BitmapList()), "DCLBML30");
    EXPECT_EQ(DefaultListReference(def->ImageList()), "DCLIML30");
    EXPECT_EQ(ResolveDefaultListReference("DCLIML30"), def->ImageList());
    EXPECT_EQ(ResolveDefaultListReference("DCLWVL30"), nullptr);

    TDclContainer own;
    EXPECT_EQ(DefaultListReference(own.BitmapList()), "");
    own.StringList()->Add();
    EXPECT_EQ(def->StringList()->Count(), 0);   // only a container being designed feeds the default

    TDclImageList copy;
    copy.DefaultPixelFormat = spf4bit;
    static_cast<TDclImageListItem*>(copy.Add())->Add(Bands(16, 16, {clRed}).get(), nullptr);
    def->ImageList()->Assign(&copy);
    // Assign copies the list-wide DefaultPixelFormat as well as the items.
    EXPECT_EQ(def->ImageList()->DefaultPixelFormat, spf4bit);
    EXPECT_EQ(def->ImageList()->ImageCount(0), 1);
    try {
        // Assigning a bitmap list to an image list throws EConvertError naming both class names.
        def->ImageList()->Assign(def->BitmapList());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TDclBitmapList to a TDclImageList");
    }
    // Frees the process-wide default container so that later tests do not see the images assigned
    // here.
    FreeDefaultContainer();
}
