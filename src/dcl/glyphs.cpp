/*
 * Keeps button glyphs' per-state pictures in masked image strips shared between glyphs of one cell
 * size. A TDclGlyph cuts its bitmap into side-by-side cells; the first request for a state makes
 * ImageIndex fetch a list of that cell size from the file-level cache, and Build adds the state's
 * picture, taken from its own cell or derived from cell 0. Lists are counted by UseCount and their
 * slots by used_ flags. Changing the bitmap, cell count or style invalidates a glyph, handing its
 * slots and list back.
 */
#include "dcl/glyphs.h"

#include "dcl/bitmaps.h"
#include "dcl/effecttext.h"

#include <algorithm>

namespace {

std::unique_ptr<TDclGlyphCache> cache;
// Live TDclGlyph objects; the cache is created and dropped by this count.
int glyphCount = 0;

} // namespace

TDclGlyphList::TDclGlyphList(int Width, int Height) : TDclImageListItem(Width, Height)
{
    SetMasked(true);
}

int TDclGlyphList::AddGlyph(TBitmap* Image, TColor TransparentColor)
{
    int slot = 0;
    while (slot < int(used_.size()) && used_[std::size_t(slot)])
        ++slot;
    // When no flag is clear, ReserveImage is asked for room and used_ is then resized to Count(),
    // so the flag set below exists.
    if (slot == Count())
        ReserveImage();
    used_.resize(std::size_t(Count()), false);
    TBitmap mask, picture;
    CreateMaskBitmap(Image, &mask, &picture, TransparentColor);
    Replace(slot, &picture, &mask);
    used_[std::size_t(slot)] = true;
    return slot;
}

void TDclGlyphList::ReleaseGlyph(int Index)
{
    // The picture stays in the strip until the next AddGlyph overwrites the slot; a free or
    // out-of-range index is ignored.
    if (SlotUsed(Index))
        used_[std::size_t(Index)] = false;
}

TDclGlyphList* TDclGlyphCache::GetList(int Width, int Height)
{
    // Lists match only on exact cell size; UseCount counts the glyphs holding each one.
    for (const auto& list : lists_)
        if (list->Width() == Width && list->Height() == Height) {
            ++list->UseCount;
            return list.get();
        }
    lists_.push_back(std::make_unique<TDclGlyphList>(Width, Height));
    lists_.back()->UseCount = 1;
    return lists_.back().get();
}

void TDclGlyphCache::ReturnList(TDclGlyphList* List)
{
    for (auto it = lists_.begin(); it != lists_.end(); ++it)
        if (it->get() == List) {
            // Dropping the last holder erases the entry and destroys the list, so the pointer is
            // dead afterwards; a pointer not in the cache is ignored.
            if (--List->UseCount <= 0)
                lists_.erase(it);
            return;
        }
}

TDclGlyphCache* GlyphCache()
{
    return cache.get();
}

TDclGlyph::TDclGlyph()
{
    // -1 marks a state whose picture is not built.
    indexes_.fill(-1);
    if (glyphCount++ == 0 && !cache)
        cache = std::make_unique<TDclGlyphCache>();
}

TDclGlyph::~TDclGlyph()
{
    Invalidate();
    // The cache outlives the last glyph only while some list is still held.
    if (--glyphCount == 0 && cache && cache->Empty())
        cache.reset();
}

void TDclGlyph::Invalidate()
{
    if (list_) {
        // Slots are released before the list is returned, since returning it may destroy it.
        for (int& index : indexes_)
            if (index >= 0)
                list_->ReleaseGlyph(index);
        if (cache)
            cache->ReturnList(list_);
        list_ = nullptr;
    }
    indexes_.fill(-1);
}

void TDclGlyph::SetGlyph(TBitmap* Value)
{
    Invalidate();
    if (!Value || Value->Width() <= 0 || Value->Height() <= 0) {
        // An empty picture has no cells to count; NumGlyphs stays as it is.
        glyph_.SetSize(0, 0);
        return;
    }
    CopyBitmap(glyph_, Value);
    // The bottom-left pixel is taken as the transparent colour.
    transparentColor_ = glyph_.Canvas()->Pixels(0, glyph_.Height() - 1);
    // Square cells are counted: 64x16 gives 4, while 96x16 gives 6, which is read as a single
    // picture. A width not a multiple of the height leaves NumGlyphs as it was.
    if (glyph_.Width() % glyph_.Height() == 0) {
        const int n = glyph_.Width() / glyph_.Height();
        numGlyphs_ = n < 6 ? n : 1;
    }
}

void TDclGlyph::SetNumGlyphs(int Value)
{
    // 0 is ignored; a new count changes the cell width, so the list of the old size is handed
    // back.
    if (Value == 0 || Value == numGlyphs_)
        return;
    numGlyphs_ = Value;
    Invalidate();
}

void TDclGlyph::SetStyle(std::uint8_t Value)
{
    if (Value == style_)
        return;
    // The style decides which pictures are derived, so every built state is thrown away.
    style_ = Value;
    Invalidate();
}

QImage TDclGlyph::Cell(int Index)
{
    // Cells sit side by side: 64 wide in 4 cells gives w = 16, and Cell(2) starts at x = 32.
    const int w = glyph_.Width() / numGlyphs_;
    return glyph_.Image().copy(Index * w, 0, w, glyph_.Height());
}

int TDclGlyph::Build(int State)
{
    const bool hasCell = State < numGlyphs_;
    TBitmap image;
    // A state with its own cell uses it, except state 0 under style 1, which is made the disabled
    // way from cell 0. Without a cell, states 2 to 4 copy cell 0 and state 1 is drawn disabled
    // from it.
    if (hasCell && !(style_ == 1 && State == 0)) {
        SetBitmapImage(image, Cell(State));
    } else if (State == 0 && style_ == 1) {
        TBitmap first;
        SetBitmapImage(first, Cell(0));
        CopyBitmap(image, &first);
        MakeDisabledBitmap(&image, &first);
    } else if (State >= 2 && State <= 4) {
        SetBitmapImage(image, Cell(0));
    } else if (State == 1) {
        TBitmap first;
        SetBitmapImage(first, Cell(0));
        DrawDisabledBitmap(&image, &first, 0, 0);
    } else {
        // The further looks without a cell of their own borrow the normal (or down) picture.
        return ImageIndex(style_ == 1 ? (State == 6 ? 4 : 2) : 0);
    }
    // ImageIndex sets list_ before it calls Build.
    return list_->AddGlyph(&image, transparentColor_);
}

int TDclGlyph::ImageIndex(int State)
{
    // 7 shares the disabled picture and its slot.
    if (State == 7)
        State = 1;
    if (State < 0 || State > 8 || glyph_.Width() <= 0 || numGlyphs_ < 1)
        return -1;
    if (indexes_[std::size_t(State)] >= 0)
        return indexes_[std::size_t(State)];
    // The list is fetched on first need by cell size; the cache is made again if it is gone.
    if (!list_) {
        if (!cache)
            cache = std::make_unique<TDclGlyphCache>();
        list_ = cache->GetList(glyph_.Width() / numGlyphs_, glyph_.Height());
    }
    const int index = Build(State);
    // A borrowed picture stays with the state it was built for, so it is released once.
    const bool borrowed = std::find(indexes_.begin(), indexes_.end(), index) != indexes_.end();
    // With style 0 and one cell, state 5 returns state 0's index k, already in indexes_[0];
    // indexes_[5] stays -1, and later requests for 5 pass through Build, which answers the cached
    // k.
    if (!borrowed)
        indexes_[std::size_t(State)] = index;
    return index;
}

bool TDclGlyph::StateImage(int State, TBitmap& Image, TBitmap& Mask)
{
    const int index = ImageIndex(State);
    if (index < 0)
        return false;
    const TRect r = list_->ImageRect(index);
    // The strip is one row, so a state's picture is its column range from y = 0.
    SetBitmapImage(Image, list_->Strip().Image().copy(r.Left, 0, r.Width(), r.Height()));
    SetBitmapImage(Mask, list_->Mask().Image().copy(r.Left, 0, r.Width(), r.Height()));
    return true;
}

void TDclGlyph::Draw(TCanvas* Canvas, const QString& Text, TDcl3DCaption* Caption, unsigned Format,
                     unsigned Options, bool ShowAccel, bool WordWrap, const TDclGlyphTextLayout* Layout, int State,
                     const TRect& DrawRect, TRect& TextRect, TRect& GlyphRect)
{
    TBitmap image, mask;
    const bool has = StateImage(State, image, mask);
    // Without a picture, a null image and mask and an empty size are passed on.
    TRect size = has ? Rect(0, 0, image.Width(), image.Height()) : TRect{};
    DrawGlyphAndText(Canvas, Text, Caption, Format, Options, ShowAccel, WordWrap, has ? &image : nullptr, has,
                     transparentColor_, has ? &mask : nullptr, Layout, size, DrawRect, TextRect, GlyphRect);
}
