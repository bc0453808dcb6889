#include "components/captionbtn.h"

#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

namespace {

// A window with a drawn title bar (made so by its caption button) that is not shown: its
// title bar is drawn when it shows or when its picture is read, not at each change.
class HiddenTitleBarTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<TApplication>(); }

    TForm* MakeForm(const QString& caption)
    {
        auto* form = new TForm(app.get());
        form->SetBorderStyle(bsSizeToolWin);
        form->SetBounds(100, 100, 300, 200);
        form->SetCaption(caption);
        button = new TCaptionButton(form);
        button->SetRightMargin(40);
        return form;
    }

    // The same window's bar painted at once: shown, then redrawn in the given look. A window
    // manager activates a shown window when it gets to it, so the look is set here.
    static QImage PaintedWhileShown(TForm* form, bool active)
    {
        form->Show();
        form->Perform(WM_NCACTIVATE, active ? 1 : 0);
        EXPECT_FALSE(form->NonClientOutOfDate());
        return form->WindowPicture().copy();
    }

    static QRgb Pixel(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }

    // The caption's area of the band: left of the caption button, inside the frame.
    static bool HasCaptionText(const QImage& picture)
    {
        for (int y = 6; y < 19; ++y)
            for (int x = 8; x < 120; ++x)
                if (Pixel(picture, x, y) != 0x808080u)
                    return true;
        return false;
    }

    std::unique_ptr<TApplication> app;
    TCaptionButton* button = nullptr;   // the last window's
};

} // namespace

TEST_F(HiddenTitleBarTest, APictureReadFromAHiddenWindowIsTheWholePaintedBar)
{
    TForm* form = MakeForm(QStringLiteral("Информация о корреспонденте"));
    form->RedrawNonClient();
    EXPECT_TRUE(form->NonClientOutOfDate());

    const QImage read = form->WindowPicture().copy();
    EXPECT_FALSE(form->NonClientOutOfDate());
    // The inactive grey band with its caption, and the caption button painted over it
    // (sizeable tool window, 300 wide, margin 40: the button's left line at 254, right at 263).
    EXPECT_EQ(Pixel(read, 240, 10), 0x808080u);
    EXPECT_TRUE(HasCaptionText(read));
    EXPECT_EQ(Pixel(read, 254, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(read, 263, 10), 0u);
    EXPECT_EQ(read, PaintedWhileShown(form, false));
}

TEST_F(HiddenTitleBarTest, AWindowShownAfterItsCaptionChangedWhileHiddenShowsTheNewCaptionAndItsButton)
{
    TForm* form = MakeForm(QStringLiteral("Старый"));
    const QImage before = form->WindowPicture().copy();
    form->Show();
    form->Hide();
    form->SetCaption(QStringLiteral("Новый заголовок окна"));
    EXPECT_TRUE(form->NonClientOutOfDate());

    form->Show();
    // Drawn as the window shows, before anything reads it.
    EXPECT_FALSE(form->NonClientOutOfDate());
    const QImage shown = form->WindowPicture().copy();
    const bool active = form->ActiveLook();
    EXPECT_NE(shown, before);
    EXPECT_EQ(Pixel(shown, 254, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(shown, 263, 10), 0u);
    EXPECT_EQ(shown, PaintedWhileShown(MakeForm(QStringLiteral("Новый заголовок окна")), active));
}

TEST_F(HiddenTitleBarTest, AHiddenWindowsButtonIsFoundWhereItWillBeDrawn)
{
    TForm* form = MakeForm(QStringLiteral("Карта"));
    button->SetRightMargin(60);
    EXPECT_TRUE(form->NonClientOutOfDate());
    // No picture read yet: asking for the button's place draws the bar with the new margin.
    const std::intptr_t at = MakeLParam(form->Left() + 300 - 60 - 6 + 4, form->Top() + 10);
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, at), button->HitCode());
    EXPECT_FALSE(form->NonClientOutOfDate());
    EXPECT_EQ(Pixel(form->WindowPicture(), 234, 10), 0xFFFFFFu);
}
