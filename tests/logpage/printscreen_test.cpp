// The print window's row fields on a real screen: a private Xvfb with openbox, build/trv there,
// and what the display holds read through X11.
#include "support/screensession.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// The area inside the frame of a row field left of its spin button, in window coordinates.
QRect FieldText(int left)
{
    return QRect(left + 3, 247, 100, 17);
}

// The first column holding dark (text) pixels; -1 for an empty area.
int FirstDarkColumn(const QImage& picture)
{
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < 100)
                return x;
    return -1;
}

} // namespace

TEST(PrintScreen, TheRowFieldsUndoFromTheirMenuAndShowTheirValueAfterTab)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    s.PressKey("F2");
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(QStringLiteral(" Страница журнала")) != 0; }));
    for (int i = 0; i < 2; ++i) {   // "Добавить": the page gets records to print
        s.Click(s.MainWindow(), 667, 173);
        QThread::msleep(300);
    }
    s.PressKey("p", "Control_L");
    unsigned long w = 0;
    ASSERT_TRUE(s.WaitFor([&] { return (w = s.WindowTitled(QStringLiteral("Печать  страницы журнала"))) != 0; }));
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == w; }));
    QThread::msleep(300);

    // "с": 9 typed after 1, undone from the field's own menu, then left: it shows 1, as "по" does.
    s.Click(w, 60, 254);
    QThread::msleep(200);
    s.PressKey("End");
    s.PressKey("9");
    s.Click(w, 60, 254, 3);
    QThread::msleep(500);
    s.Click(w, 80, 264);   // the menu's first item, "Undo"
    QThread::msleep(300);
    s.PressKey("Tab");   // to "по"
    s.PressKey("Tab");   // and on
    QImage first, last;
    EXPECT_TRUE(s.WaitFor([&] {
        first = s.Picture(w, FieldText(40));
        last = s.Picture(w, FieldText(248));
        return first == last;
    }, 3000)) << "first text at " << FirstDarkColumn(first) << ", last at " << FirstDarkColumn(last);

    // "по": a number above the last record, left by Tab, shows the last record's number.
    s.Click(w, 300, 254);
    QThread::msleep(200);
    s.PressKey("End");
    for (const char* key : {"9", "9", "9"})
        s.PressKey(key);
    // "с": typed past its right edge, then left the same way.
    s.Click(w, 60, 254);
    QThread::msleep(200);
    s.PressKey("End");
    for (int i = 0; i < 23; ++i)
        s.PressKey("9");
    s.PressKey("Tab");   // to "по"
    s.PressKey("Tab");   // and on
    const bool same = s.WaitFor([&] {
        first = s.Picture(w, FieldText(40));
        last = s.Picture(w, FieldText(248));
        return first == last;
    }, 3000);
    EXPECT_TRUE(same) << "first text at " << FirstDarkColumn(first) << ", last at " << FirstDarkColumn(last);
    EXPECT_GE(FirstDarkColumn(last), 0);

    // Clicked back into, the field shows the number from its left edge.
    s.Click(w, 100, 254);
    QThread::msleep(300);
    EXPECT_EQ(FirstDarkColumn(s.Picture(w, FieldText(40))), FirstDarkColumn(last));

}
