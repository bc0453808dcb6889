/*
 * Checks that the rescaling panels record their design size when their windows load, hidden ones
 * included, with all four child-following options set.
 */
#include "app/programfixture.h"
#include "windows/awards/tform9.h"
#include "windows/daynightmap/tform34.h"
#include "windows/main/tform1.h"

TEST_F(ProgramTest, RescalingPanelsRecordTheirDesignLayoutAndFollowTheWindow)
{
    Start();
    // Hidden windows record their design sizes when they are loaded.
    EXPECT_EQ(Form34->AutoPanel1->RecordedWidth(), 502);
    EXPECT_EQ(Form34->AutoPanel1->RecordedHeight(), 27);
    EXPECT_GT(Form9->AutoPanel1->RecordedWidth(), 0);
    const int w0 = Form1->AutoPanel1->RecordedWidth();
    ASSERT_GT(w0, 0);
    for (TAutoPanel* p : {Form1->AutoPanel1, Form1->AutoPanel2, Form1->AutoPanel3, Form9->AutoPanel1, Form34->AutoPanel1}) {
        EXPECT_TRUE(p->AutoChildPosLeft() && p->AutoChildPosTop() && p->AutoChildWidth() && p->AutoChildHeight())
            << p->Name().toStdString();
    }

    const int left = Form1->SpeedButton9->Left();
    Form1->SetBounds(0, 0, Form1->Width() + w0, Form1->Height());
    // The window grows by exactly w0. A panel that starts at w0 and follows the window therefore
    // ends at 2 * w0, and its children's left edges double with it.
    EXPECT_EQ(Form1->AutoPanel1->Width(), 2 * w0);
    EXPECT_EQ(Form1->SpeedButton9->Left(), 2 * left);
}
