/*
 * Painting settings of a paint style: a bevel, a transparency and four colours reached by index or
 * by name, with changes reported through the owning paint style.
 */
#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/tcanvas.h"

class TstPassivePaintStyle;

class TstPassivePainting {
public:
    explicit TstPassivePainting(TstPassivePaintStyle* owner) : owner_(owner) {}
    TBevelCut Bevel() const { return bevel_; }
    void SetBevel(TBevelCut v);
    int Transparency() const { return transparency_; }
    void SetTransparency(int v);
    // 0 ColorBorderTop, 1 ColorBorderBottom, 2 ColorActive, 3 ColorInActive.
    TColor Color(int index) const { return colors_[index & 3]; }
    // Wraps the index with & 3 like Color, so index 4 writes the top border colour.
    void SetColor(int index, TColor color);
    TColor ColorBorderTop() const { return colors_[0]; }
    TColor ColorBorderBottom() const { return colors_[1]; }
    TColor ColorActive() const { return colors_[2]; }
    TColor ColorInActive() const { return colors_[3]; }
    void Changed();

private:
    TstPassivePaintStyle* owner_;
    TBevelCut bevel_ = bvNone;
    int transparency_ = 25;
    TColor colors_[4] = {clWhite, clBlack, cl3DLight, clMenu};
};
