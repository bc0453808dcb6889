// The program as the operator sees it under a real window manager: each case starts its own
// Xvfb with openbox, runs build/trv there and reads what X11 reports.
#include "support/screensession.h"

#include "app/programfixture.h"
#include "app/settingsstore.h"
#include "windows/main/tform1.h"
#include "support/waitfor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kNewPage = QStringLiteral("Аппаратный журнал < TRV > ... Hовая страница...");
const QString kPage = QStringLiteral(" Страница журнала");

// The settings file the program reads at start, written before it starts.
void WriteSettings(const ScreenSession& session, const std::function<void(SettingsStore&)>& edit)
{
    SettingsStore store;
    edit(store);
    const QString folder = session.DataRoot() + QStringLiteral("/drive_c/TRV");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(store.save(folder + QStringLiteral("/Nastroiki.trvN"), nullptr));
}

SettingsStore ReadSettings(const ScreenSession& session)
{
    SettingsStore store;
    store.load(session.DataRoot() + QStringLiteral("/drive_c/TRV/Nastroiki.trvN"), nullptr);
    return store;
}

// F2 opens a new page; the page window shows with it and takes the keys.
unsigned long OpenNewPage(ScreenSession& s)
{
    unsigned long page = 0;
    if (!s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }))
        return 0;
    s.PressKey("F2");
    s.WaitFor([&] { return (page = s.WindowTitled(kPage)) != 0 && s.WindowTitled(kNewPage) != 0; });
    return s.WaitFor([&] { return s.ActiveWindow() == page; }) ? page : 0;
}

QString Titles(ScreenSession& s)
{
    QStringList titles;
    for (unsigned long w : s.Stacking())
        titles << s.Title(w);
    return titles.join(QLatin1Char('|'));
}

// Waits for the box titled `title` and checks what a modal box must give: the box above the
// page, and the page still in sight above the main window. The box, or 0 when none comes.
unsigned long BoxAboveThePage(ScreenSession& s, const QString& title, unsigned long page)
{
    unsigned long box = 0;
    if (!s.WaitFor([&] { return (box = s.WindowTitled(title)) != 0; })) {
        ADD_FAILURE() << "no box " << title.toStdString() << ": " << Titles(s).toStdString();
        return 0;
    }
    EXPECT_TRUE(s.WaitFor([&] { return s.StandsAbove(box, page); }));
    EXPECT_TRUE(s.StandsAbove(page, s.MainWindow())) << Titles(s).toStdString();
    return box;
}

// Waits until the window titled `title` takes the keys.
bool BecomesActive(ScreenSession& s, const QString& title)
{
    return s.WaitFor([&] { return s.ActiveWindow() != 0 && s.ActiveWindow() == s.WindowTitled(title); });
}

} // namespace

TEST(Screen, ModalBoxesAndDialogsStandAboveTheStayOnTopPage)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    const unsigned long page = OpenNewPage(s);
    ASSERT_NE(page, 0u);

    // Saving an empty page from the tool bar's "Сохранить" (the click raises the main window too):
    // the program's notice.
    s.Click(s.MainWindow(), 166, 40);
    const unsigned long box = BoxAboveThePage(s, QStringLiteral("<TRV>  ВНИМАНИЕ !"), page);
    ASSERT_NE(box, 0u);
    s.Click(box, 165, 96);   // its "OK"
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(QStringLiteral("<TRV>  ВНИМАНИЕ !")) == 0; }));
    // The page stands on top again once the box is gone.
    EXPECT_TRUE(s.WaitFor([&] { return s.StandsAbove(page, s.MainWindow()); }));
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() != 0; }));

    // The open dialog.
    s.PressKey("F3");
    unsigned long dialog = 0;
    ASSERT_TRUE(s.WaitFor([&] { return (dialog = s.WindowTitled(QStringLiteral("<TRV> Открыть страницу журнала..."))) != 0; }));
    EXPECT_TRUE(s.WaitFor([&] { return s.StandsAbove(dialog, page); }));
    s.CloseWindow(dialog);
    EXPECT_TRUE(s.WaitFor([&] { return s.WindowTitled(QStringLiteral("<TRV> Открыть страницу журнала...")) == 0; }));
}

// A box of Qt's own, opened while the main window is active, stands above the page, and the page
// still above the main window: a box made a child of the main window would raise the main window
// over the page with it.
TEST(Screen, AQtBoxOpenedFromTheMainWindowLeavesThePageAboveIt)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    const unsigned long page = OpenNewPage(s);
    ASSERT_NE(page, 0u);
    // "Добавить" adds a contact, so the page counts as open; then the tool bar's "Открыть".
    s.Click(s.MainWindow(), 667, 173);
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    QThread::msleep(200);
    s.Click(s.MainWindow(), 100, 38);
    const QString refusal = QStringLiteral("<TRV> ВНИМАНИЕ !!!");
    const unsigned long box = BoxAboveThePage(s, refusal, page);
    ASSERT_NE(box, 0u);
    s.CloseWindow(box);
    EXPECT_TRUE(s.WaitFor([&] { return s.WindowTitled(refusal) == 0; }));
}

// "Добавить" pressed while the callsign's history file cannot be written: the box comes up
// during the press and takes the button's release. Once the box is closed the add has ended all
// the same: the working copy, written only when an add ends, holds the contact.
TEST(Screen, AnAddCutByABoxEndsWhenTheBoxCloses)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    ASSERT_NE(OpenNewPage(s), 0u);
    s.Click(s.MainWindow(), 280, 122);   // the callsign field, which reads its (empty) list
    QThread::msleep(300);
    for (const char* key : {"u", "a", "1", "a"})
        s.PressKey(key);
    // Then a folder takes the list's place: the new callsign cannot be written to it.
    const QString list = s.DataRoot() + QStringLiteral("/drive_c/TRV/Callsign.tr");
    QFile::remove(list);
    ASSERT_TRUE(QDir().mkpath(list + QStringLiteral("/x")));
    const QString notice = QStringLiteral("<TRV> ВНИМАНИЕ !");
    ASSERT_EQ(s.WindowTitled(notice), 0u) << Titles(s).toStdString();

    const QString copy = s.DataRoot() + QStringLiteral("/drive_c/TempTRV");
    s.Click(s.MainWindow(), 667, 173);
    ASSERT_TRUE(BecomesActive(s, notice)) << Titles(s).toStdString();
    QThread::msleep(300);
    s.PressKey("Return");
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(notice) == 0; }));
    QByteArray written;
    EXPECT_TRUE(s.WaitFor([&] {
        QFile file(copy);
        return file.open(QIODevice::ReadOnly) && (written = file.readAll()).contains("\r\nUA1A\r\n");
    }, 5000)) << written.toStdString();
}

TEST(Screen, ThePageWindowsFrameStandsWhereThePageIsPlacedFromItsFirstShowing)
{
    ScreenSession s;
    WriteSettings(s, [](SettingsStore& store) { store.setLine(SettingsLine::OpenPageMaximised, QStringLiteral("no")); });
    ASSERT_TRUE(s.StartProgram());
    const unsigned long page = OpenNewPage(s);
    ASSERT_NE(page, 0u);
    // Left 2 and half the screen + 133 wide; its top is 5 pixels above the main window's lower
    // panel, so the title bar leaves the page tool row above it uncovered.
    QRect frame;
    EXPECT_TRUE(s.WaitFor([&] {
        frame = s.FrameRect(page);
        return frame.left() == 2 && frame.width() == 640 + 133;
    })) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The window manager maximises the main window a moment after it asks.
    QRect main;
    EXPECT_TRUE(s.WaitFor([&] { return (main = s.FrameRect(s.MainWindow())) == s.ScreenRect(); }))
        << main.x() << "," << main.y() << " " << main.width() << "x" << main.height();
    EXPECT_GT(frame.top(), 150);
}

TEST(Screen, TheAwardsWindowStandsAtTheTopLeftWithItsTitleBarOnTheScreen)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    const unsigned long page = OpenNewPage(s);
    ASSERT_NE(page, 0u);
    s.PressKey("d", "Control_L+Alt_L");   // view the award data
    unsigned long awards = 0;
    ASSERT_TRUE(s.WaitFor([&] { return (awards = s.WindowTitled(QStringLiteral("<TRV> Дипломы "))) != 0; }));
    QRect frame;
    EXPECT_TRUE(s.WaitFor([&] { return (frame = s.FrameRect(awards)).topLeft() == QPoint(0, 0); }))
        << frame.x() << "," << frame.y();
    EXPECT_EQ(frame.width(), s.ScreenRect().width());
    EXPECT_TRUE(s.WaitFor([&] { return s.StandsAbove(awards, page); }));

    // A new award page: its borderless window stands right below the awards window, above the
    // log page window it covers.
    const std::vector<unsigned long> before = s.Stacking();
    s.Click(awards, 39, 48);   // "Создать"
    unsigned long awardPage = 0;
    ASSERT_TRUE(s.WaitFor([&] {
        for (unsigned long w : s.Stacking())
            if (std::find(before.begin(), before.end(), w) == before.end())
                awardPage = w;
        return awardPage != 0;
    }));
    EXPECT_TRUE(s.WaitFor([&] { return s.FrameRect(awardPage).top() == frame.bottom() + 1; }))
        << s.FrameRect(awardPage).top() << " " << frame.bottom();
    EXPECT_TRUE(s.WaitFor([&] { return s.StandsAbove(awardPage, page); }));
}

TEST(Screen, RememberedPositionsSurviveRestartsUnchanged)
{
    ScreenSession s;
    WriteSettings(s, [](SettingsStore& store) {
        store.setLine(SettingsLine::OpenPageMaximised, QStringLiteral("no"));
        store.setLine(SettingsLine::RememberWindowPositions, QStringLiteral("1"));
        store.setWindowRectangle(SettingsLine::LogPageWindow, {100, 400, 700, 300});   // top, left, height, width
    });
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(s.StartProgram()) << run;
        const unsigned long page = OpenNewPage(s);
        ASSERT_NE(page, 0u) << run;
        EXPECT_EQ(s.FrameRect(page), QRect(400, 100, 300, 700)) << run;
        s.CloseWindow(page);   // the empty page closes without a question
        ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(kPage) == 0; })) << run;
        s.CloseWindow(s.MainWindow());   // ends the program
        ASSERT_TRUE(s.ProgramEnds()) << run << " " << Titles(s).toStdString();
        const auto kept = ReadSettings(s).windowRectangle(SettingsLine::LogPageWindow);
        ASSERT_TRUE(kept) << run;
        EXPECT_EQ(kept->left, 400) << run;
        EXPECT_EQ(kept->top, 100) << run;
        EXPECT_EQ(kept->width, 300) << run;
        EXPECT_EQ(kept->height, 700) << run;
    }
}

// A page saved and closed, then opened again: its frame stands where the new page's stood. The
// window manager may leave a withdrawn window with zero frame extents, which must not be taken
// for the frame it gives at the next mapping.
TEST(Screen, APageOpenedAfterASavedPageWasClosedStandsInTheSamePlace)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    unsigned long page = OpenNewPage(s);
    ASSERT_NE(page, 0u);
    const QRect placed = s.FrameRect(page);
    s.Click(s.MainWindow(), 667, 173);   // "Добавить"
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    QThread::msleep(200);
    s.Click(s.MainWindow(), 166, 38);   // "Сохранить": the save dialog for a new page
    const QString saveTitle = QStringLiteral("<TRV> Сохранить страницу журнала...");
    ASSERT_TRUE(BecomesActive(s, saveTitle)) << Titles(s).toStdString();
    for (const char* key : {"p", "1", "Return"})
        s.PressKey(key);
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(saveTitle) == 0; }));
    ASSERT_TRUE(s.WaitFor([&] { return QFile::exists(s.DataRoot() + QStringLiteral("/drive_c/TRV/p1.trv")); }));
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    QThread::msleep(300);
    s.Click(s.MainWindow(), 1027, 173);   // "Закрыть": the saved page closes without a question
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(kPage) == 0; })) << Titles(s).toStdString();

    s.PressKey("F3");
    const QString openTitle = QStringLiteral("<TRV> Открыть страницу журнала...");
    ASSERT_TRUE(BecomesActive(s, openTitle)) << Titles(s).toStdString();
    for (const char* key : {"p", "1", "period", "t", "r", "v", "Return"})
        s.PressKey(key);
    ASSERT_TRUE(s.WaitFor([&] { return (page = s.WindowTitled(kPage)) != 0 && s.Viewable(page); })) << Titles(s).toStdString();
    EXPECT_TRUE(s.WaitFor([&] { return s.FrameRect(page) == placed; }))
        << s.FrameRect(page).y() << " " << s.FrameRect(page).height() << " against " << placed.y() << " " << placed.height();
}

TEST(Screen, ASmallScreenGivesAMaximisedMainWindow)
{
    ScreenSession s(QStringLiteral("800x600x24"));
    ASSERT_TRUE(s.StartProgram());
    EXPECT_TRUE(s.WaitFor([&] { return s.FrameRect(s.MainWindow()) == s.ScreenRect(); }));
}

// The correspondent window draws its own title bar and asks for no frame; the window manager
// still adopts it, once, and a click on its drawn close box closes it. The web view inside makes
// the window draw through OpenGL: a window made again for that once on the screen would be
// adopted twice, and the first one found would be gone.
TEST(Screen, TheDrawnCloseBoxOfTheCorrespondentWindowClosesIt)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    ASSERT_NE(OpenNewPage(s), 0u);
    const QString title = QStringLiteral(" Информация о корреспонденте");
    s.CountAdoptions();
    // "Дополнительно" in the menu bar, then its fourth item once the menu has opened.
    s.Click(s.MainWindow(), 261, 8);
    QThread::msleep(500);
    s.Click(s.MainWindow(), 335, 95);
    unsigned long window = 0;
    ASSERT_TRUE(s.WaitFor([&] { return (window = s.WindowTitled(title)) != 0 && s.Viewable(window); }))
        << Titles(s).toStdString();
    const QRect frame = s.FrameRect(window);
    EXPECT_EQ(frame.topLeft(), QPoint(2, 400));   // where the window is placed over an open page
    // Time for the browser engine to start and add its view: the window is not adopted again.
    EXPECT_FALSE(s.WaitFor([&] { return s.Adoptions() > 1; }, 3000));
    EXPECT_EQ(s.WindowTitled(title), window);
    // The close box: 2 pixels in from the 4-pixel border on the right, in the caption band.
    s.Click(window, frame.width() - 11, 11);
    EXPECT_TRUE(s.WaitFor([&] { return s.WindowTitled(title) == 0; })) << Titles(s).toStdString();
}

namespace {

// "Дополнительно" in the menu bar, then its fourth item once the menu has opened: the
// correspondent window, once it is on the screen; 0 when it does not come.
unsigned long OpenCorrespondentWindow(ScreenSession& s)
{
    const QString title = QStringLiteral(" Информация о корреспонденте");
    s.Click(s.MainWindow(), 261, 8);
    QThread::msleep(500);
    s.Click(s.MainWindow(), 335, 95);
    unsigned long window = 0;
    s.WaitFor([&] { return (window = s.WindowTitled(title)) != 0 && s.Viewable(window); });
    return window;
}

// The drawn caption band of a window: its letters stand out from the band's colour, which
// fills the band's left end.
bool CaptionDrawn(ScreenSession& s, unsigned long window)
{
    const QImage band = s.Picture(window, QRect(4, 4, 200, 16));
    if (band.isNull())
        return false;
    const QRgb colour = band.pixel(2, 2) & 0xFFFFFF;
    if (colour != 0x000080u && colour != 0x808080u)
        return false;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 4; x < band.width(); ++x)
            if ((band.pixel(x, y) & 0xFFFFFF) != colour)
                return true;
    return false;
}

} // namespace

// The stay-on-top correspondent window, closed, then shown again after a modal box came and
// went: it is the same window to the window manager, it draws its caption, its close box
// answers, and the mouse over its bar ends nothing.
TEST(Screen, TheCorrespondentWindowReopenedAfterAMessageBoxKeepsItsTitleBar)
{
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram());
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    const unsigned long first = OpenCorrespondentWindow(s);
    unsigned long window = first;
    ASSERT_NE(window, 0u) << Titles(s).toStdString();
    EXPECT_TRUE(s.WaitFor([&] { return CaptionDrawn(s, window); }));
    const int width = s.FrameRect(window).width();
    s.Click(window, width - 11, 11);   // the drawn close box
    ASSERT_TRUE(s.WaitFor([&] { return !s.Viewable(window); }));

    // The tool bar's "Печать" with no page open: the program's notice, closed with Enter.
    const QString notice = QStringLiteral("<TRV> ВНИМАНИЕ !!!");
    s.Click(s.MainWindow(), 232, 40);
    ASSERT_TRUE(BecomesActive(s, notice)) << Titles(s).toStdString();
    s.PressKey("Return");
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(notice) == 0; }));
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));

    window = OpenCorrespondentWindow(s);
    ASSERT_NE(window, 0u) << Titles(s).toStdString();
    EXPECT_EQ(window, first);
    EXPECT_TRUE(s.WaitFor([&] { return CaptionDrawn(s, window); }));
    for (int x = 100; x <= 400; x += 50) {
        s.MovePointer(window, x, 8);
        QThread::msleep(100);
    }
    QThread::msleep(500);
    ASSERT_TRUE(s.ProgramRuns());
    EXPECT_TRUE(CaptionDrawn(s, window));
    s.Click(window, s.FrameRect(window).width() - 11, 11);
    EXPECT_TRUE(s.WaitFor([&] { return !s.Viewable(window); })) << Titles(s).toStdString();
    EXPECT_TRUE(s.ProgramRuns());
}

namespace {

const char kCaptionsChild[] = "TRV_ENTRY_CAPTIONS_CHILD";

} // namespace

// Run by the test below on a screen of its own with a window manager: the whole program, its
// main window shown and maximised there as at start, then each caption above the entry fields
// measured in the font it shows.
TEST_F(ProgramTest, EntryCaptionsChild)
{
    if (qEnvironmentVariableIsEmpty(kCaptionsChild))
        GTEST_SKIP() << "runs only as the child of Screen.EntryCaptionsFitTheirText";
    platform::installScreenService(nullptr);   // the program measures the real screen it was given
    Start();
    Form1->Show();
    ASSERT_TRUE(waitFor([] { return Form1->ReallyMaximized() && !Form1->Label10->Caption().isEmpty(); }, 20000));
    // The window manager's last resize may follow the maximised state.
    ASSERT_TRUE(waitFor([] { return Form1->AutoPanel2->Width() >= Screen->Width() - 16; }, 20000));
    QElapsedTimer settle;
    settle.start();
    waitFor([&] { return settle.elapsed() > 500; }, 20000);

    // Left to right; each caption's text ends a space's width or more before the next one starts.
    const TLabel* before = nullptr;
    for (TLabel* label : {Form1->Label3, Form1->Label9, Form1->Label4, Form1->Label1, Form1->Label2, Form1->Label5,
                          Form1->Label6, Form1->Label7, Form1->Label8}) {
        const auto* shown = static_cast<QLabel*>(label->Widget());
        const QFontMetrics metrics(shown->font());
        EXPECT_EQ(label->Font()->Size(), 10) << label->Name().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(shown->text()), label->Width())
            << shown->text().toStdString() << " at " << Screen->Width() << " x " << Screen->Height();
        if (before) {
            const QString text = static_cast<const QLabel*>(before->Widget())->text();
            EXPECT_GE(label->Left() - (before->Left() + metrics.horizontalAdvance(text)), metrics.horizontalAdvance(QLatin1Char(' ')))
                << text.toStdString() << " and " << shown->text().toStdString() << " at " << Screen->Width() << " x "
                << Screen->Height();
        }
        before = label;
    }
}

// The captions above the entry fields show their whole text, apart from each other, at the
// screen sizes the program takes, with the window maximised by a real window manager after the
// captions got their font.
TEST(Screen, EntryCaptionsFitTheirText)
{
    for (const char* screen : {"1024x768x24", "800x600x24"}) {
        ScreenSession s(QString::fromLatin1(screen));
        ASSERT_TRUE(s.Ready()) << screen;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), s.DisplayName());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QString::fromLatin1(kCaptionsChild), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProgramTest.EntryCaptionsChild")});
        ASSERT_TRUE(child.waitForFinished(120000)) << screen;
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << screen << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << screen << "\n" << output.toStdString();
    }
}

// A map settings line that is not a number is reported once the map window stands along the
// bottom of the screen: the box's wait used to let the unmapped window's first configuration
// undo that place, leaving a small map in the top left corner.
TEST(Screen, TheMapWithADamagedOffsetLineStillStandsAlongTheBottom)
{
    ScreenSession s;
    WriteSettings(s, [](SettingsStore& store) { store.setLine(SettingsLine::MapUtcOffset, QStringLiteral("x")); });
    ASSERT_TRUE(s.StartProgram());
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == s.MainWindow(); }));
    // "Карты" in the menu bar, then its first item once the menu has opened.
    s.Click(s.MainWindow(), 177, 8);
    QThread::msleep(500);
    s.Click(s.MainWindow(), 230, 29);
    const QString box = QStringLiteral("Аппаратный журнал TRV...");
    ASSERT_TRUE(BecomesActive(s, box)) << Titles(s).toStdString();
    s.PressKey("Return");
    ASSERT_TRUE(s.WaitFor([&] { return s.WindowTitled(box) == 0; }));
    unsigned long map = 0;
    ASSERT_TRUE(s.WaitFor([&] { return (map = s.WindowTitled(QStringLiteral("Земля / Солнце / Луна"))) != 0; }))
        << Titles(s).toStdString();
    const QRect frame = s.FrameRect(map);
    EXPECT_EQ(frame.left(), 2);
    EXPECT_EQ(frame.width(), s.ScreenRect().width() - 4);
    EXPECT_GT(frame.top(), s.ScreenRect().height() / 10);
}
