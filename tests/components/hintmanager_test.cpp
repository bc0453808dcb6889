/*
 * Checks the hint manager against an in-memory screen service. SetUp installs that screen before
 * creating the TApplication. Each test then builds a TstHintManager, which becomes
 * CurrentHintManager and picks the application's hint window class. Hints are shown through
 * CalcHintRect followed by ActivateHint, which places the window at the screen's cursor and paints
 * into its Surface, so the tests read pixels, positions and sizes back from there. TextWidth
 * measures with the current manager's font, so a manager must exist before it is called.
 */
#include "doubles/memoryscreen.h"

#include "components/hintmanager.h"
#include "components/hintwindows.h"
#include "platform/screen.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class HintManagerTest : public ::testing::Test {
protected:
    // The screen service must be in place before TApplication is built. `screen` keeps a raw
    // pointer to it after ownership moves. The cursor at (100, 100) is why shown hints land at
    // Left 100, Top 116.
    void SetUp() override
    {
        auto s = std::make_unique<platform::MemoryScreen>();
        screen = s.get();
        screen->cursor = QPoint(100, 100);
        platform::installScreenService(std::move(s));
        app = std::make_unique<TApplication>();
    }
    // The application goes first. A fresh MemoryScreen then replaces the one this test changed, so
    // cursor, monitor and compositor settings do not reach the next test.
    void TearDown() override
    {
        app.reset();
        platform::installScreenService(std::make_unique<platform::MemoryScreen>());
    }

    // The values the main window's manager is given.
    TstHintManager* ProgramManager()
    {
        // Builds the customised set: a 13-pixel shadow at 41 % transparency, 9-pixel margins, a
        // 230-pixel maximum width and the hsSimply style. With the 1-pixel frame these give the 33
        // pixels the sizing test adds to the text: 13 + 2 × 9 + 2 × 1.
        auto* m = new TstHintManager(app.get());
        TstPassivePaintStyle* st = m->stStyle();
        st->Background()->SetListenMSG(false);
        st->Background()->SetMode(bgsTransparent);
        st->Shadow()->SetTransparency(41);
        st->Shadow()->SetOffset(13);
        st->Shadow()->SetBlur(0);
        st->Painting()->SetTransparency(0);
        st->Painting()->SetColor(0, clBlack);
        st->Painting()->SetColor(2, RGB(183, 183, 255));
        m->SetRadius(25);
        m->SetBlur(0);
        m->SetExOffset(24);
        m->SetPauseHide(9000);
        m->SetMarginH(9);
        m->SetMarginV(9);
        m->SetMaxWidth(230);
        m->SetStyle(hsSimply);
        TFont font;
        font.SetName(QStringLiteral("MS Sans Serif"));
        font.SetSize(8);
        font.SetStyle(fsBold);
        font.SetColor(clBlack);
        m->SetFont(font);
        // Choosing shCustom last keeps the values set above, as
        // ProgramSettingsKeepTheEffectiveValues checks. It does not load a bundle the way the
        // named presets do.
        m->SetPreDefinitions(shCustom);
        return m;
    }

    // Shows `text` in a window of class T at the memory screen's cursor.
    template <class T>
    std::unique_ptr<T> Show(const QString& text)
    {
        auto w = std::make_unique<T>(nullptr);
        // 1000 is passed as the maximum width, yet the wrap still comes from the manager's
        // MaxWidth, as the sizing test shows with 230.
        const TRect r = w->CalcHintRect(1000, text, nullptr);
        w->ActivateHint(r, text);
        return w;
    }

    int TextWidth(const QString& text, int wrap)
    {
        // The 1 × 1 bitmap only provides a canvas. DT_CALCRECT makes DrawText resize `r` to the
        // text wrapped at `wrap` instead of painting, so r.Width() is the wrapped text width.
        TBitmap b(1, 1);
        b.Canvas()->Font()->Assign(*CurrentHintManager->Font());
        TRect r = Rect(0, 0, wrap, 0);
        b.Canvas()->DrawText(text, r, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        return r.Width();
    }

    platform::MemoryScreen* screen = nullptr;
    std::unique_ptr<TApplication> app;
};

// Masks off the alpha byte so pixels compare as plain 0xRRGGBB values.
QRgb Pixel(THintWindow& w, int x, int y) { return w.Surface().Image().pixel(x, y) & 0xFFFFFF; }

} // namespace

TEST_F(HintManagerTest, NewManagerHoldsTheEllipsePresetAndInstallsItsClass)
{
    // Constructing a manager with default settings makes it current at once. In the same step it
    // installs the ellipse window class and the application's hint pauses.
    auto* m = new TstHintManager(app.get());
    EXPECT_EQ(m->PreDefinitions(), shEllipse);
    EXPECT_EQ(m->Style(), hsEllipse);
    EXPECT_EQ(m->BevelWidth(), 1);
    EXPECT_EQ(m->Blur(), 0);
    EXPECT_EQ(m->ExOffset(), 26);
    EXPECT_EQ(m->MarginH(), 6);
    EXPECT_EQ(m->MarginV(), 12);
    EXPECT_EQ(m->Radius(), 20);
    EXPECT_EQ(m->stStyle()->Shadow()->Offset(), 16);
    EXPECT_EQ(m->stStyle()->Shadow()->Transparency(), 74);
    EXPECT_EQ(CurrentHintManager, m);
    EXPECT_EQ(app->HintWindowClass(), HintWindowClassOf<TstEllipseHintWindow>());
    EXPECT_EQ(app->HintPause(), 500);
    EXPECT_EQ(app->HintShortPause(), 200);
}

TEST_F(HintManagerTest, ProgramSettingsKeepTheEffectiveValues)
{
    TstHintManager* m = ProgramManager();
    EXPECT_EQ(m->PreDefinitions(), shCustom);
    EXPECT_EQ(m->BevelWidth(), 1);
    EXPECT_TRUE(m->stStyle()->Shadow()->Enabled());
    EXPECT_EQ(m->stStyle()->Shadow()->Color(), clBlack);
    EXPECT_EQ(m->stStyle()->Painting()->ColorBorderBottom(), clBlack);
    EXPECT_EQ(m->ShadowTransparency(), 41);
    EXPECT_EQ(app->HintWindowClass(), HintWindowClassOf<TstSimplyHintWindow>());
}

TEST_F(HintManagerTest, SizeIsTheWrappedTextPlusShadowMarginsAndFrame)
{
    ProgramManager();
    TstSimplyHintWindow w(nullptr);
    const QString shortText = QStringLiteral("Сделать выборку");
    // The width is the text width at the 230 wrap plus 33: the 13-pixel shadow offset, 9 + 9
    // margins and the frame pixel on each side.
    TRect r = w.CalcHintRect(1000, shortText, nullptr);
    EXPECT_EQ(r.Width(), TextWidth(shortText, 230) + 33);

    const QString longText = QStringLiteral("Сохраняет выбранные цвета для последующих сеансов работы и ещё немного слов");
    r = w.CalcHintRect(1000, longText, nullptr);
    // The long text wraps, so the width stays within 263, which is 230 of text plus 33.
    EXPECT_LE(r.Width(), 230 + 33);
    EXPECT_GT(r.Height() - 33, 2 * TextWidth(QStringLiteral("X"), 230) / 2);   // more than one line

    // A single 60-character word has no break point, so it exceeds the maximum: the width is its
    // full length plus 33, above 263.
    const QString word = QString(60, QLatin1Char('W'));
    r = w.CalcHintRect(1000, word, nullptr);
    EXPECT_EQ(r.Width(), TextWidth(word, 230) + 33);
    EXPECT_GT(r.Width(), 263);

    // Empty text leaves only the fixed parts, a 33 × 33 rectangle.
    r = w.CalcHintRect(1000, QString(), nullptr);
    EXPECT_EQ(r, Rect(0, 0, 33, 33));
}

TEST_F(HintManagerTest, SimplyHintPaintsFrameFillTextAndShadowOverTheScreen)
{
    ProgramManager();
    auto w = Show<TstSimplyHintWindow>(QStringLiteral("Удалить"));
    // W and H cover the whole window, body and shadow together.
    const int W = w->WindowWidth(), H = w->WindowHeight();
    ASSERT_GT(W, 40);
    EXPECT_EQ(w->Left(), 100);
    EXPECT_EQ(w->Top(), 116);
    // dark is the grey-128 screen under the 41 % shadow: 128 × 104 / 255 ≈ 52 = 0x34. grey is that
    // same screen where no shadow falls.
    const QRgb grey = 0x808080, dark = 0x343434, fill = 0xB7B7FF & 0xFFFFFF, black = 0;
    // Frame on the body's outermost pixels, the fill inside it.
    EXPECT_EQ(Pixel(*w, 0, 0), black);
    // Column W - 15 and row H - 15 are the body's last frame pixels. The shadow band starts right
    // after them.
    EXPECT_EQ(Pixel(*w, W - 15, 5), black);
    EXPECT_EQ(Pixel(*w, 5, H - 15), black);
    EXPECT_EQ(Pixel(*w, 3, 3), qRgb(183, 183, 255) & 0xFFFFFF);
    EXPECT_EQ(Pixel(*w, W - 16, 5), fill == 0 ? 0 : qRgb(183, 183, 255) & 0xFFFFFF);
    // The shadow darkens columns 13..W-2 and rows 13..H-2; the last column and row stay.
    EXPECT_EQ(Pixel(*w, W - 14, 20), dark);
    EXPECT_EQ(Pixel(*w, W - 2, 20), dark);
    EXPECT_EQ(Pixel(*w, W - 1, 20), grey);
    EXPECT_EQ(Pixel(*w, 20, H - 14), dark);
    EXPECT_EQ(Pixel(*w, 20, H - 1), grey);
    EXPECT_EQ(Pixel(*w, 12, H - 5), grey);
    EXPECT_EQ(Pixel(*w, W - 5, 12), grey);
    // Text only inside (10, 10, W - 23, H - 23).
    bool textInside = false, textOutside = false;
    // Scans the body inside the frame, and any pixel that is not fill counts as text. The inner
    // bound 10 is the 1-pixel frame plus the 9-pixel margin. The far bounds also leave room for
    // the margin, the frame and the 13-pixel shadow.
    for (int y = 1; y < H - 15; ++y)
        for (int x = 1; x < W - 15; ++x) {
            const QRgb p = Pixel(*w, x, y);
            if (p == (qRgb(183, 183, 255) & 0xFFFFFF))
                continue;
            (x >= 10 && x < W - 23 && y >= 10 && y < H - 23 ? textInside : textOutside) = true;
        }
    EXPECT_TRUE(textInside);
    EXPECT_FALSE(textOutside);
}

TEST_F(HintManagerTest, CompositedHintBlendsToTheSamePictureAsTheScreenCopy)
{
    ProgramManager();
    // Without a compositor, the window copies the screen under it and paints over that copy.
    // `copies` counts those reads.
    auto copied = Show<TstSimplyHintWindow>(QStringLiteral("Удалить"));
    const QImage expected = copied->Surface().Image().convertToFormat(QImage::Format_RGB32);
    const int copies = screen->copies;

    // With a compositor, the same hint must be drawn translucent with premultiplied alpha and must
    // read nothing from the screen.
    screen->compositor = true;
    auto blended = Show<TstSimplyHintWindow>(QStringLiteral("Удалить"));
    EXPECT_EQ(screen->copies, copies);   // nothing is copied from the screen
    EXPECT_TRUE(blended->Translucent());
    // What the compositor shows: the window's premultiplied pixels over the grey screen.
    QImage shown(expected.size(), QImage::Format_RGB32);
    shown.fill(QColor(128, 128, 128));
    QPainter p(&shown);
    p.drawImage(0, 0, blended->Surface().Image());
    p.end();
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            worst = std::max(worst, std::abs(qGray(shown.pixel(x, y)) - qGray(expected.pixel(x, y))));
    EXPECT_LE(worst, 1);   // rounding of the two mixes differs by at most one level
    // Pixel (3, 3) is opaque fill, so both ways give it exactly.
    EXPECT_EQ(shown.pixel(3, 3), expected.pixel(3, 3));
    // The last column shows untouched screen in the copied picture, and here it is fully
    // transparent.
    EXPECT_EQ(qAlpha(blended->Surface().Image().pixel(expected.width() - 1, 20)), 0);
}

TEST_F(HintManagerTest, ScreenCopyNeverHoldsThePreviousHint)
{
    ProgramManager();
    // A full-size grey desktop gives the screen copy something to read.
    screen->desktop = QImage(1280, 1024, QImage::Format_RGB32);
    screen->desktop.fill(QColor(128, 128, 128));
    auto w = Show<TstSimplyHintWindow>(QStringLiteral("Удалить"));
    const int W = w->WindowWidth();
    // The screen shows the hint until the X server has taken it away.
    QPainter p(&screen->desktop);
    // Paints the first hint onto the desktop, so a later copy taken at an overlapping place would
    // contain it.
    p.drawImage(w->Left(), w->Top(), w->Surface().Image());
    p.end();

    // Moving the cursor 5 pixels up and left puts the new window at (95, 111), overlapping the old
    // one.
    screen->cursor = QPoint(95, 95);
    const TRect r = w->CalcHintRect(1000, QStringLiteral("Удалить"), nullptr);
    w->ActivateHint(r, QStringLiteral("Удалить"));
    // The new last column lies in the old hint's shadow: it shows the screen, not the shadow.
    EXPECT_EQ(w->Left() + W - 1, 100 + W - 6);
    // That column must show the plain desktop grey 0x808080, not the old shadow's 0x343434.
    EXPECT_EQ(Pixel(*w, W - 1, 20), 0x808080u);
}

TEST_F(HintManagerTest, HintFlipsAtTheEdgesOfTheMonitorUnderTheCursor)
{
    ProgramManager();
    // There are two monitors: the primary 1280 × 1024 and a 1024 × 768 one to its left, whose
    // bottom edge is higher.
    screen->monitorList = {QRect(0, 0, 1280, 1024), QRect(-1024, 0, 1024, 768)};
    struct Case { QPoint cursor; int corner; };
    // HintCorner bit 2 means flipped left of the cursor, and bit 1 means flipped above it. (1270,
    // 1010) is near both primary edges, giving 3. (-30, 10) is near only the left monitor's right
    // edge, giving 2. (-1000, 760) is near that monitor's bottom at 768, giving 1, though it is
    // far from the primary's bottom.
    const Case cases[] = {
        {{10, 10}, 0}, {{1270, 1010}, 3}, {{-1000, 10}, 0}, {{-30, 10}, 2}, {{-1000, 760}, 1}, {{-30, 760}, 3},
    };
    for (const Case& c : cases) {
        screen->cursor = c.cursor;
        auto w = Show<TstSimplyHintWindow>(QStringLiteral("Добавить"));
        EXPECT_EQ(w->HintCorner, c.corner) << c.cursor.x() << "," << c.cursor.y();
        // Flipped left, the window ends at the cursor; flipped up, it ends 16 pixels below it.
        const int left = (c.corner & 2) ? c.cursor.x() - w->WindowWidth() : c.cursor.x();
        const int top = (c.corner & 1) ? c.cursor.y() + 16 - w->WindowHeight() : c.cursor.y() + 16;
        EXPECT_EQ(QPoint(w->Left(), w->Top()), QPoint(left, top)) << c.cursor.x() << "," << c.cursor.y();
    }
}

TEST_F(HintManagerTest, PresetsApplyTheirBundlesAndChangesMarkCustom)
{
    // Each row lists what SetPreDefinitions loads for one preset: style, bevel, horizontal margin,
    // maximum width, shadow offset and active painting colour.
    auto* m = new TstHintManager(app.get());
    struct Case { TstHintsPredefinitions preset; TstHintStyle style; int bevel, marginH, maxWidth, shadowOffset; TColor active; };
    const Case cases[] = {
        {shSimply, hsSimply, 1, 4, 240, 8, clInfoBk},
        {shGradient, hsSimply, 5, 8, 240, 10, RGB(250, 252, 182)},
        {shTransparent, hsSimply, 0, 18, 240, 15, RGB(250, 252, 182)},
        {shBalloon, hsBalloon, 1, 11, 240, 9, RGB(252, 252, 194)},
        {shComicsGradient, hsComics, 1, 18, 180, 7, RGB(252, 252, 194)},
        {shComicsTransparent, hsComics, 1, 18, 180, 17, RGB(252, 252, 194)},
    };
    for (const Case& c : cases) {
        m->SetPreDefinitions(c.preset);
        EXPECT_EQ(m->PreDefinitions(), c.preset);
        EXPECT_EQ(m->Style(), c.style);
        EXPECT_EQ(m->BevelWidth(), c.bevel);
        EXPECT_EQ(m->MarginH(), c.marginH);
        EXPECT_EQ(m->MaxWidth(), c.maxWidth);
        EXPECT_EQ(m->stStyle()->Shadow()->Offset(), c.shadowOffset);
        EXPECT_EQ(m->stStyle()->Painting()->ColorActive(), c.active);
    }
    // This is the font left by the last preset in the table, shComicsTransparent.
    EXPECT_EQ(m->Font()->Style(), unsigned(fsBold));
    EXPECT_EQ(m->Font()->Color(), RGB(66, 107, 125));
    m->SetPreDefinitions(shGradient);
    // shGradient sets the gradient split to 1 and 99 percent.
    EXPECT_EQ(m->stStyle()->Background()->Gradient()->Percent1(), 1);
    EXPECT_EQ(m->stStyle()->Background()->Gradient()->Percent2(), 99);

    // Changing a painting colour, the font or the style after a preset switches PreDefinitions to
    // shCustom.
    m->stStyle()->Painting()->SetColor(2, clRed);
    EXPECT_EQ(m->PreDefinitions(), shCustom);
    m->SetPreDefinitions(shSimply);
    m->SetFont(TFont());
    EXPECT_EQ(m->PreDefinitions(), shCustom);
    m->SetPreDefinitions(shSimply);
    m->SetStyle(hsComics);
    EXPECT_EQ(m->PreDefinitions(), shCustom);
    // Choosing shCustom keeps the current values, so the style stays hsComics.
    m->SetPreDefinitions(shCustom);
    EXPECT_EQ(m->Style(), hsComics);

    const TstHintStyle before = m->Style();
    // shStandard switches to the plain THintWindow class while the manager stays current.
    m->SetPreDefinitions(shStandard);
    EXPECT_EQ(m->Style(), hsStandard);
    EXPECT_NE(before, hsStandard);
    EXPECT_EQ(app->HintWindowClass(), HintWindowClassOf<THintWindow>());
    EXPECT_EQ(CurrentHintManager, m);
}

TEST_F(HintManagerTest, ShapedMasksCutBodyAndTail)
{
    auto* m = new TstHintManager(app.get());
    // The cursor at (100, 100) is far from every screen edge, so each shape gets HintCorner 0 with
    // its tail above the body.
    for (TstHintStyle style : {hsComics, hsEllipse, hsBalloon}) {
        m->SetStyle(style);
        std::unique_ptr<TstShapedHintWindow> w;
        if (style == hsComics)
            w = Show<TstComicsHintWindow>(QStringLiteral("Hint text for a shape"));
        else if (style == hsEllipse)
            w = Show<TstEllipseHintWindow>(QStringLiteral("Hint text for a shape"));
        else
            w = Show<TstBalloonHintWindow>(QStringLiteral("Hint text for a shape"));
        ASSERT_EQ(w->HintCorner, 0);
        // In the mask, white is cut away and darker grey is kept. The level at the body's centre
        // is 255 × 5 / 100 = 12 in integer arithmetic.
        std::unique_ptr<TBitmap> mask = w->CreateShapeMask();
        const TRect body = w->GetBodyRect();
        const QImage img = mask->Image();
        auto grey = [&](int x, int y) { return qGreen(img.pixel(x, y)); };
        const int cx = (body.Left + body.Right) / 2, cy = (body.Top + body.Bottom) / 2;
        EXPECT_EQ(grey(cx, cy), 255 * 5 / 100) << style;   // the preset's 5 % see-through body
        EXPECT_EQ(grey(body.Left, body.Top), 255) << style;   // a rounded or elliptic corner
        EXPECT_EQ(grey(body.Right - 1, body.Bottom - 1), 255) << style;
        // Something of the tail (or the bubbles) reaches above the body.
        bool above = false;
        for (int y = 0; y < body.Top; ++y)
            for (int x = 0; x < img.width(); ++x)
                above = above || grey(x, y) < 128;
        EXPECT_TRUE(above) << style;
        // The balloon has no single tail tip, so only comics and ellipse check it. The point a
        // fifth of the way from the tip toward the body's centre must lie inside the shape.
        if (style != hsBalloon) {
            const TPoint tip = w->GetTailTip();
            EXPECT_LT(grey(tip.X + (cx - tip.X) / 5, tip.Y + (cy - tip.Y) / 5), 128) << style;
        }
    }
}

TEST_F(HintManagerTest, NoneStyleShowsNothing)
{
    auto* m = new TstHintManager(app.get());
    // hsNone keeps the simply window class installed, but a hint activated under it stays hidden.
    m->SetStyle(hsNone);
    EXPECT_EQ(app->HintWindowClass(), HintWindowClassOf<TstSimplyHintWindow>());
    auto w = Show<TstSimplyHintWindow>(QStringLiteral("x"));
    EXPECT_FALSE(w->Showing());
}

TEST_F(HintManagerTest, DestroyedManagerStopsBeingCurrent)
{
    auto* m = new TstHintManager(app.get());
    ASSERT_EQ(CurrentHintManager, m);
    // Deleting the manager clears CurrentHintManager and puts back the plain THintWindow class.
    delete m;
    EXPECT_EQ(CurrentHintManager, nullptr);
    EXPECT_EQ(app->HintWindowClass(), HintWindowClassOf<THintWindow>());
    // Shaped windows without a manager fall back to the plain look.
    auto w = Show<TstSimplyHintWindow>(QStringLiteral("x"));
    EXPECT_TRUE(w->Showing());
}

TEST_F(HintManagerTest, ApplicationReplacesItsHintWindowWhenTheClassChanges)
{
    auto* m = ProgramManager();
    TForm form(app.get());
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // The part before '|' becomes the window's caption.
    label->SetHint(QStringLiteral("Подсказка|длинная часть"));
    app->ActivateHint(label, {200, 200});
    auto* first = dynamic_cast<TstSimplyHintWindow*>(app->HintWindow());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Showing());
    EXPECT_EQ(first->Caption(), QStringLiteral("Подсказка"));
    // The application's hide pause follows the manager's PauseHide of 9000.
    EXPECT_EQ(app->HintHidePause(), 9000);

    // Changing the style replaces the window class, so the next ActivateHint creates a window of
    // the new class.
    m->SetStyle(hsEllipse);
    app->ActivateHint(label, {200, 200});
    EXPECT_NE(dynamic_cast<TstEllipseHintWindow*>(app->HintWindow()), nullptr);
    app->CancelHint();
    EXPECT_FALSE(app->HintWindow()->Showing());
}
