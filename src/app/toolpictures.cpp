/*
 * Holds the pictures of the tool bar, the page tool row and the title-bar button as XPM images,
 * and turns a picture id into a 32-bit image with an alpha channel. Each array starts with the XPM
 * header "width height colours characters-per-pixel", so "16 16 3 1" is a 16 by 16 picture using
 * three colours, one character each. Then come one line per colour and sixteen rows of pixels. The
 * colour "None" marks transparent pixels. The order of the arrays in the table below is what ties
 * each picture to its enum value.
 */
#include "app/toolpictures.h"

// Pictures of the tool bar and the page tool row, drawn for the program in the classic
// 16 x 16 style: a black outline, the sixteen-colour palette, a transparent ground.
namespace {

// Create
const char* const kCreate[] = {
    "16 16 3 1",
    ". c None",
    "k c #000000",
    "w c #FFFFFF",
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwkwk....",
    "..kwwwwwwkwwk...",
    "..kwwwwwwkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};

// Open
const char* const kOpen[] = {
    "16 16 4 1",
    ". c None",
    "k c #000000",
    "o c #808000",
    "y c #FFFF00",
    "................",
    "................",
    "..........kkk...",
    ".........k...k.k",
    "..............kk",
    ".kkk.........kkk",
    "kyyykkkkkkk.....",
    "kyyyyyyyyyk.....",
    "kyyykkkkkkkkkkk.",
    "kyykoooooooooook",
    "kykoooooooooook.",
    "kkoooooooooook..",
    "kkooooooooook...",
    "kkkkkkkkkkkk....",
    "................",
    "................",
};

// Save
const char* const kSave[] = {
    "16 16 5 1",
    ". c None",
    "b c #000080",
    "k c #000000",
    "s c #C0C0C0",
    "w c #FFFFFF",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwkkkkkkwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwkkkkkkwkbk.",
    ".kbbkkkkkkkkbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbkkkkkkkkbbk.",
    ".kbbkssskbbkbbk.",
    ".kbbkssskbbkbbk.",
    ".kbbkssskbbkbbk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

// Print
const char* const kPrint[] = {
    "16 16 6 1",
    ". c None",
    "G c #008000",
    "g c #808080",
    "k c #000000",
    "s c #C0C0C0",
    "w c #FFFFFF",
    "................",
    ".....kkkkkkkk...",
    "....kwwwwwwk....",
    "....kwkkkkwk....",
    "...kwwwwwwk.....",
    "..kkkkkkkkkkkk..",
    ".kssssssssssssk.",
    ".ksssssssssGGsk.",
    ".kkkkkkkkkkkkkk.",
    ".kggggggggggggk.",
    ".kssssssssssssk.",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};

// Award
const char* const kAward[] = {
    "16 16 6 1",
    ". c None",
    "k c #000000",
    "m c #800000",
    "r c #FF0000",
    "w c #FFFFFF",
    "y c #FFFF00",
    "................",
    ".kkkkkkkkkkkkk..",
    ".kwwwwwwwwwwwk..",
    ".kwkkkkkkkkkwk..",
    ".kwwwwwwwwwwwk..",
    ".kwkkkkkkkwwwk..",
    ".kwwwwwwwwwwwk..",
    ".kwkkkkkkwwwwk..",
    ".kwwwwwwwwrrrk..",
    ".kwwwwwwwrrrrr..",
    ".kwwwwwwwrryrr..",
    ".kkkkkkkkrrrrr..",
    ".........mrrrm..",
    ".........mm.mm..",
    ".........m...m..",
    "................",
};

// Statistics
const char* const kStatistics[] = {
    "16 16 5 1",
    ". c None",
    "B c #0000FF",
    "G c #008000",
    "k c #000000",
    "r c #FF0000",
    "................",
    "................",
    "..........rrr...",
    "..........rrr...",
    "......BBB.rrr...",
    "......BBB.rrr...",
    "......BBB.rrr...",
    "..GGG.BBB.rrr...",
    "..GGG.BBB.rrr...",
    "..GGG.BBB.rrr...",
    "..GGG.BBB.rrr...",
    "..GGG.BBB.rrr...",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
    "................",
};

// Matches
const char* const kMatches[] = {
    "16 16 4 1",
    ". c None",
    "B c #0000FF",
    "k c #000000",
    "w c #FFFFFF",
    "................",
    "....kkkk........",
    "...kwwwwk.......",
    "..kwBwwwwk......",
    "..kwBwwwwk......",
    "..kwwwwwwk......",
    "..kwwwwwwk......",
    "...kwwwwk.......",
    "....kkkkkk......",
    ".........kk.....",
    "..........kk....",
    "...........kk...",
    "............kk..",
    ".............k..",
    "................",
    "................",
};

// Top
const char* const kTop[] = {
    "16 16 2 1",
    ". c None",
    "b c #000080",
    "................",
    "................",
    "...bbbbbbbbbb...",
    "...bbbbbbbbbb...",
    "................",
    ".......bb.......",
    "......bbbb......",
    ".....bbbbbb.....",
    "....bbbbbbbb....",
    "...bbbbbbbbbb...",
    ".......bb.......",
    ".......bb.......",
    ".......bb.......",
    ".......bb.......",
    "................",
    "................",
};

// LastRow
const char* const kLastRow[] = {
    "16 16 2 1",
    ". c None",
    "b c #000080",
    "................",
    "................",
    ".......bb.......",
    ".......bb.......",
    ".......bb.......",
    ".......bb.......",
    "...bbbbbbbbbb...",
    "....bbbbbbbb....",
    ".....bbbbbb.....",
    "......bbbb......",
    ".......bb.......",
    "................",
    "...bbbbbbbbbb...",
    "...bbbbbbbbbb...",
    "................",
    "................",
};

// Enlarge
const char* const kEnlarge[] = {
    "16 16 2 1",
    ". c None",
    "k c #000000",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".......kk.......",
    "......kkkk......",
    ".....kkkkkk.....",
    "....kkkkkkkk....",
    "...kkkkkkkkkk...",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// StandardSize
const char* const kStandardSize[] = {
    "16 16 2 1",
    ". c None",
    "k c #000000",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...kkkkkkkkkk...",
    "....kkkkkkkk....",
    ".....kkkkkk.....",
    "......kkkk......",
    ".......kk.......",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
};


// Address bar: an address line with the caret, under a page
const char* const kAddressBar[] = {
    "16 16 4 1",
    ". c None",
    "k c #000000",
    "w c #FFFFFF",
    "b c #000080",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbbbbbbbbbbbbk.",
    ".kkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwk.",
    ".kwkkkkkkwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kwkkkkwkkkwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kwbwbwbwwkwwwk.",
    ".kwbwbwbwwkwwwk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};

} // namespace

// The id is used directly as an index into the table, so it must be one of the named pictures and
// not ToolPictureId::Count.
QImage ToolPicture(ToolPictureId id)
{
    // The table is built once and follows the enum's order. For example, ToolPictureId::Top has
    // the value 7 and pictures[7] is kTop. Inserting a picture anywhere but in the matching enum
    // position would hand out the wrong images.
    static const char* const* const pictures[] = {kCreate, kOpen, kSave, kPrint, kAward, kStatistics,
                                                  kMatches, kTop, kLastRow, kEnlarge, kStandardSize, kAddressBar};
    // Adding a picture without an enum member, or the other way round, stops the build. The check
    // only compares counts; it does not catch two entries that trade places.
    static_assert(std::size(pictures) == size_t(ToolPictureId::Count));
    // The XPM reader picks its own image format. Converting to ARGB32 gives every caller the same
    // 32-bit format, with the "None" pixels kept as transparent alpha.
    return QImage(pictures[int(id)]).convertToFormat(QImage::Format_ARGB32);
}
