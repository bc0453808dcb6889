#pragma once

#include "toolkit/buttons.h"
#include "toolkit/colorbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

#include <array>

// The colour scheme: seven colours of the entry fields, the page's highlighted cells, today's
// rows and the hints, each kept in three settings lines (red, green, blue).
class TForm24 : public TForm {
public:
    explicit TForm24(TComponent* owner);

    TGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    TColorBox *ColorBox1, *ColorBox2, *ColorBox3, *ColorBox4, *ColorBox5, *ColorBox6, *ColorBox7;
    TSpeedButton* SpeedButton1;   // "Отмена": the default colours
    TSpeedButton* SpeedButton2;   // "Сохранить изменения и выйти"

    // Where each box keeps its colour and what a blank line means.
    struct BoxLines {
        int box;        // 1..7
        int firstLine;  // red; green and blue follow
        TColor fallback;
    };
    static const std::array<BoxLines, 7>& Lines();
    TColorBox* Box(int number) const;

    void ColorBoxChange(int number);
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    void WriteAllBoxes();
};

extern TForm24* Form24;
