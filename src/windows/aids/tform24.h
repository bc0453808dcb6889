#pragma once

#include "toolkit/buttons.h"
#include "toolkit/colorbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

#include <array>
#include <optional>

// The colour scheme: seven colours of the entry fields, the page's highlighted cells, today's
// rows and the hints, each kept in three settings lines (red, green, blue).
class TForm24 : public TForm {
public:
    explicit TForm24(TComponent* owner);

    BuiltOnUse<TGroupBox> GroupBox1{controlsOnShow_}, GroupBox2{controlsOnShow_}, GroupBox3{controlsOnShow_};
    BuiltOnUse<TLabel> Label1{controlsOnShow_}, Label2{controlsOnShow_}, Label3{controlsOnShow_},
        Label4{controlsOnShow_}, Label5{controlsOnShow_}, Label6{controlsOnShow_}, Label7{controlsOnShow_};
    BuiltOnUse<TColorBox> ColorBox1{controlsOnShow_}, ColorBox2{controlsOnShow_}, ColorBox3{controlsOnShow_},
        ColorBox4{controlsOnShow_}, ColorBox5{controlsOnShow_}, ColorBox6{controlsOnShow_}, ColorBox7{controlsOnShow_};
    BuiltOnUse<TSpeedButton> SpeedButton1{controlsOnShow_};   // "Отмена": the default colours
    BuiltOnUse<TSpeedButton> SpeedButton2{controlsOnShow_};   // "Сохранить изменения и выйти"

    // Where each box keeps its colour and what a blank line means.
    struct BoxLines {
        int box;        // 1..7
        int firstLine;  // red; green and blue follow
        TColor fallback;
    };
    static const std::array<BoxLines, 7>& Lines();
    TColorBox* Box(int number) const;
    // Today's rows colour in its box (ColorBox7), set when the box is made if it is not made yet.
    void SetTodayColour(TColor colour);

    void ColorBoxChange(int number);
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    void BuildControls();
    void WriteAllBoxes();
    std::optional<TColor> todayColour_;   // waiting for the box to be made
};

extern FormInstance<TForm24> Form24;
