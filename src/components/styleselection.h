/*
 * Selection settings: a bit set of modes that defaults to border plus colour, and, for controls, a
 * border of their own.
 */
#pragma once

#include "components/styleborder.h"

// The values are bits to combine, e.g. msBorder | msColor is 3.
enum TModeSelection : unsigned { msBorder = 1, msColor = 2, msShadow = 4 };

class TstCustomSelection {
public:
    unsigned Mode() const { return mode_; }
    // A set holding msShadow is refused: the old set stays.
    void SetMode(unsigned mode)
    {
        if (!(mode & msShadow))
            mode_ = mode;
    }

private:
    unsigned mode_ = msBorder | msColor;
};

class TstControlSelection : public TstCustomSelection {
public:
    TstControlBorder* Border() { return &border_; }

private:
    TstControlBorder border_;
};
