#pragma once

#include "dcl/imagestrip.h"

#include <array>
#include <memory>
#include <vector>

class TDcl3DCaption;
class TDclGlyphTextLayout;

// A masked strip of glyph images of one cell size, shared by every glyph of that size; slots
// freed by one glyph are reused by the next.
class TDclGlyphList : public TDclImageListItem {
public:
    TDclGlyphList(int Width, int Height);
    int UseCount = 0;
    // Adds the picture with its transparent colour into the first free slot.
    int AddGlyph(TBitmap* Image, TColor TransparentColor);
    void ReleaseGlyph(int Index);
    bool SlotUsed(int Index) const { return Index >= 0 && Index < int(used_.size()) && used_[std::size_t(Index)]; }

private:
    std::vector<bool> used_;
};

// The library's one cache of glyph lists: made with the first glyph, freed with the last.
class TDclGlyphCache {
public:
    TDclGlyphList* GetList(int Width, int Height);
    void ReturnList(TDclGlyphList* List);
    bool Empty() const { return lists_.empty(); }
    int Count() const { return int(lists_.size()); }

private:
    std::vector<std::unique_ptr<TDclGlyphList>> lists_;
};
TDclGlyphCache* GlyphCache();   // null while no glyph exists

// A button's glyph: a strip of up to five state pictures, with the missing states derived
// from the first. States: 0 up, 1 disabled, 2 down, 3 exclusive, 4 hot, 5 .. 8 further looks
// (7 draws as disabled).
class TDclGlyph {
public:
    TDclGlyph();
    ~TDclGlyph();
    TDclGlyph(const TDclGlyph&) = delete;
    TDclGlyph& operator=(const TDclGlyph&) = delete;

    TBitmap& Glyph() { return glyph_; }
    void SetGlyph(TBitmap* Value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);
    std::uint8_t Style() const { return style_; }
    void SetStyle(std::uint8_t Value);
    TColor TransparentColor() const { return transparentColor_; }

    // The state's image in the shared list (built on first use), -1 for none.
    int ImageIndex(int State);
    TDclGlyphList* List() const { return list_; }
    // The state's picture and mask as separate bitmaps; false when the state has none.
    bool StateImage(int State, TBitmap& Image, TBitmap& Mask);

    void Draw(TCanvas* Canvas, const QString& Text, TDcl3DCaption* Caption, unsigned Format, unsigned Options,
              bool ShowAccel, bool WordWrap, const TDclGlyphTextLayout* Layout, int State, const TRect& DrawRect,
              TRect& TextRect, TRect& GlyphRect);

private:
    void Invalidate();
    int Build(int State);
    QImage Cell(int Index);

    TBitmap glyph_;
    std::array<int, 9> indexes_;
    TDclGlyphList* list_ = nullptr;
    int numGlyphs_ = 1;
    std::uint8_t style_ = 0;
    TColor transparentColor_ = clNone;
};
