/*
 * Checks how the main window's speed buttons are drawn just after start. The clear-fields button
 * is enabled and must show dark pixels. Five buttons that are disabled at start must show pixels
 * near the palette's disabled button-text colour and none near black.
 */
#include "app/programfixture.h"
#include "windows/main/tform1.h"

#include "support/controlpixels.h"
#include "toolkit/buttons.h"

#include <QApplication>

// Buttons that cannot be pressed are drawn in the system's disabled text colour, not in their
// font colour.
TEST_F(ProgramTest, EntryButtonsDisabledAtStartAreDrawnGrey)
{
    Start();
    Form1->Show();
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    // The enabled clear button is the control case: if it has black text, the grey check on the
    // others is about their state and not about a blank drawing.
    ASSERT_TRUE(Form1->SpeedButton12->Enabled());
    const QImage clear = ControlImage(Form1->SpeedButton12);
    EXPECT_GT(PixelsNear(clear, Qt::black, 40), 10) << "\"Очистить поля\" is drawn black";

    for (TSpeedButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton9, Form1->SpeedButton6,
                            Form1->SpeedButton5}) {
        ASSERT_FALSE(b->Enabled()) << b->Name().toStdString();
        const QImage shot = ControlImage(b);
        EXPECT_GT(PixelsNear(shot, grey, 8), 10) << b->Name().toStdString();
        EXPECT_EQ(PixelsNear(shot, Qt::black, 40), 0) << b->Name().toStdString();
    }
}
