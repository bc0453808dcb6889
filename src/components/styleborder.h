/*
 * Border settings kept as plain stored values with no change reporting: the width defaults to 2
 * and the bevel to raised.
 */
#pragma once

enum TstBorderStyle { bsRaised, bsLowered, bsFlat1, bsFlat2 };

class TstCustomBorder {
public:
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    TstBorderStyle Bevel() const { return bevel_; }
    void SetBevel(TstBorderStyle v) { bevel_ = v; }

private:
    int width_ = 2;
    TstBorderStyle bevel_ = bsRaised;
};

class TstControlBorder : public TstCustomBorder {};
