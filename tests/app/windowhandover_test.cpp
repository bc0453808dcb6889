// Where one window hands over to another, as the window manager shows it: what a stay-on-top or
// modal window opens can be seen at once above it, and when that closes, the window that opened it
// is active again with its control focused. Every window but the main window leaves the taskbar
// to the main window's one entry and has a title. Everything here is real: boxes, dialogs and
// modal loops, read back from X11.
#include "app/windowmanagerfixture.h"
#include "awards/awardpage.h"
#include "windows/aids/tform10.h"
#include "windows/aids/tform38.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform9.h"
#include "windows/daynightmap/tform34.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/tform1.h"

#include "support/x11windows.h"
#include "toolkit/dispatch.h"
#include "support/waitfor.h"
#include "toolkit/tstringgrid.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace {

QSet<QWidget*> ShownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            shown.insert(w);
    }
    return shown;
}

// What became of one window or box opened from another.
struct HandOver {
    bool ownerActive = false;    // the opener was active before, as the operator's click leaves it
    QString title;               // of what it opened
    bool viewable = false;
    bool aboveOwner = false;
    int width = 0;               // as the window manager gave it
    bool ownerActiveAgain = false;
    bool focusBack = false;      // the opener's focused control has the focus again
    int showings = 0;            // of what it opened, until the owner has closed
};

// Counts the showings of the windows it watches.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(int& count) : count(count) {}
    int& count;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++count;
        return false;
    }
};

class WindowHandOverTest : public WindowManagerTest {
protected:
    void SetUp() override
    {
        WindowManagerTest::SetUp();
        if (!IsSkipped())
            StartWithRealBoxes();
    }

    // Shows `owner` as the program does, modally or not, or through `up` where it comes up with
    // another window; once the window manager has activated it, runs `open` and reads what opened;
    // closes that as the operator would (a box's cancel, a window's close box) and reads who is
    // active then; finally closes the owner.
    HandOver Through(TForm* owner, bool modal, const std::function<void()>& open,
                     const std::function<void()>& up = {})
    {
        HandOver r;
        enum { OwnerUp, Opening, Closing, Done } step = OwnerUp;
        QElapsedTimer since;
        since.start();
        int held = 0;
        QSet<QWidget*> before;
        QPointer<QWidget> opened, focus;
        ShowCounter showings(r.showings);
        auto settled = [&](bool now) {
            held = now ? held + 1 : 0;
            return held >= kSettled || since.elapsed() > kPatience;
        };
        auto next = [&](auto to) {
            step = to;
            held = 0;
            since.restart();
        };
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            switch (step) {
            case OwnerUp: {
                const bool active = owner->Widget()->window()->isVisible() && X11ActiveWindow() == WindowOf(owner);
                if (!settled(active))
                    return;
                r.ownerActive = active;
                focus = QApplication::focusWidget();
                before = ShownWindows();
                next(Opening);
                // Run outside this tick: what it opens may be modal.
                QTimer::singleShot(0, [&] { open(); });
                return;
            }
            case Opening: {
                if (!opened) {
                    for (QWidget* w : ShownWindows())
                        if (!before.contains(w))
                            opened = w;
                    if (opened) {
                        r.showings = 1;
                        opened->installEventFilter(&showings);
                    }
                }
                const bool viewable = opened && X11WindowViewable(WindowOf(opened));
                const bool above = X11StandsAbove(WindowOf(opened), WindowOf(owner));
                if (!settled(viewable && above))
                    return;
                if (opened) {
                    r.title = opened->windowTitle();
                    r.viewable = viewable;
                    r.aboveOwner = above;
                    r.width = X11WindowSize(WindowOf(opened)).width();
                    QTimer::singleShot(0, opened, [w = opened] {
                        if (auto* dialog = qobject_cast<QDialog*>(w.data()))
                            dialog->reject();
                        else
                            w->close();   // a window of the program's own, by its close box
                    });
                }
                next(Closing);
                return;
            }
            case Closing: {
                if (opened && opened->isVisible() && since.elapsed() < kPatience)
                    return;
                const bool back = X11ActiveWindow() == WindowOf(owner);
                if (!settled(back))
                    return;
                r.ownerActiveAgain = back;
                r.focusBack = QApplication::focusWidget() == focus;
                next(Done);
                owner->Close();
                return;
            }
            case Done: {
                // Whatever still stands in the way of the owner's end goes first.
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else if (modal && modal != owner->Widget()->window())
                    modal->close();
                else
                    owner->Close();
                return;
            }
            }
        });
        tick.start(kTick);
        if (up)
            up();
        else if (modal)
            owner->ShowModal();
        else
            owner->Show();
        waitFor([&] { return step == Done && !owner->Visible() && !QApplication::activeModalWidget(); }, 4 * kPatience);
        tick.stop();
        owner->Close();
        if (opened)
            opened->removeEventFilter(&showings);
        return r;
    }

private:
    static constexpr int kTick = 50;        // ms
    static constexpr int kSettled = 6;      // ticks a state holds before it counts
    static constexpr int kPatience = 5000;  // ms the window manager has to stack and activate
};

// Every box, dialog and window that the log page, the day and night map, the callsign map (modal,
// on top) and the save prompt open from their pop-up menus and buttons, and the award page's
// fulfilled notice: each shows once.
TEST_F(WindowHandOverTest, WhatAWindowOpensStandsAboveItAndHandsTheFocusBack)
{
    Form38->Image1->SetPicture(QImage(64, 64, QImage::Format_RGB32));   // no picture file beside the tests
    processes->startError = QStringLiteral("Не удается найти указанный файл.");   // the magnifier
    Form1->N19Click();   // a new page: the log page is up
    const struct {
        const char* route;
        TForm* owner;
        bool modal;
        std::function<void()> open;
        const char* title;
        std::function<void()> up = {};   // how the owner comes up, where not by itself
    } routes[] = {
        {"log page: Занести в диплом", Form5, false, [] { Form1->N34->Click(); }, "<TRV> ВНИМАНИЕ!"},
        {"log page: RDA", Form5, false, [] { Form1->RDA2->Click(); }, "Определение RDA района"},
        {"log page: calendar", Form5, false, [] { Form1->N40->Click(); }, "Календарь"},
        {"log page: phonetic", Form5, false, [] { Form1->N29->Click(); }, "Фонетический алфавит"},
        {"log page: magnifier", Form5, false, [] { Form1->N84->Click(); }, "ОШИБКА"},
        {"map: offset", Form34, false, [] {
             Form34->Edit2->SetText(QStringLiteral("x"));
             Dispatch([] { Form34->N1Click(); });
         }, "Аппаратный журнал TRV..."},
        {"map: picture", Form34, false, [] { Form34->N11Click(); }, "Внимание!"},
        {"callsign map: Занести в диплом", Form38, true, [] { Form1->N34->Click(); }, "<TRV> ВНИМАНИЕ!"},
        {"callsign map: RDA", Form38, true, [] { Form1->RDA2->Click(); }, "Определение RDA района"},
        {"callsign map: calendar", Form38, true, [] { Form1->N40->Click(); }, "Календарь"},
        {"callsign map: phonetic", Form38, true, [] { Form1->N29->Click(); }, "Фонетический алфавит"},
        {"callsign map: magnifier", Form38, true, [] { Form1->N84->Click(); }, "ОШИБКА"},
        {"save prompt: file dialog", Form6, true, [] { Form6->BitBtn1->Click(); }, "<TRV> Сохранить страницу журнала..."},
        // The operator reaches the points needed in the awards window and clicks back into the page.
        {"award page: fulfilled notice", Form17, true, [] {
             Form9->Edit2->SetText(QStringLiteral("5"));
             Form9->Edit2Exit();
             Application->FormActivated(Form9);
             Application->FormActivated(Form17);
         }, "Сведения о выполнении диплома", [] {
             // A page of one record loaded, as "ОК" leaves it; the awards window comes up modally
             // and the operator clicks into the page's grid.
             Form17->StringGrid2->SetRowCount(3);
             Form17->StringGrid2->SetCell(acPoints, 1, QStringLiteral("5"));
             Form9->Edit3->SetText(QStringLiteral("C:\\TRV\\a.rvd"));
             Form9->Edit2->SetText(QStringLiteral("10"));
             QTimer click;
             // The operator clicks once both can be seen and the awards window has settled as
             // the active one: on a loaded machine an activation still on its way for the awards
             // window would otherwise undo a click at its first moment.
             int held = 0;
             QObject::connect(&click, &QTimer::timeout, [&click, &held] {
                 const bool up = X11ActiveWindow() == WindowOf(Form9) && X11WindowViewable(WindowOf(Form17));
                 held = up ? held + 1 : 0;
                 if (held < 6)
                     return;
                 click.stop();
                 Form17->StringGrid2->SetFocus();
                 Form17->Widget()->window()->activateWindow();
             });
             click.start(50);
             Form9->ShowModal();
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        const HandOver h = Through(r.owner, r.modal, r.open, r.up);
        EXPECT_TRUE(h.ownerActive);
        EXPECT_EQ(h.title, QString::fromUtf8(r.title));
        EXPECT_TRUE(h.viewable);
        EXPECT_TRUE(h.aboveOwner);
        EXPECT_TRUE(h.ownerActiveAgain);
        EXPECT_TRUE(h.focusBack);
        EXPECT_EQ(h.showings, 1);
    }
}

// The conversion error of the map's settings panel has a short text and a long title: the box is
// as wide as openbox's frame needs for the title in its bold face (the default theme's "sans 8
// bold"), beside the window icon and three buttons as high as the title.
TEST_F(WindowHandOverTest, ABoxIsWideEnoughForItsWholeTitle)
{
    const HandOver h = Through(Form34, false, [] {
        Form34->Edit2->SetText(QStringLiteral("x"));
        Dispatch([] { Form34->N1Click(); });
    });
    ASSERT_EQ(h.title, QStringLiteral("Аппаратный журнал TRV..."));
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(8);
    font.setBold(true);
    const QFontMetrics title(font);
    constexpr int kPadding = 3, kBorder = 1;
    const int frameParts = 4 * (title.height() + 2 * kPadding) + 5 * kPadding + 2 * kBorder;
    EXPECT_GE(h.width, title.horizontalAdvance(h.title) + frameParts);
}

// Every window of the program, shown: the main window has the program's one taskbar entry; every
// other one is owned or kept off the taskbar and the pager, and has a title to be listed by.
TEST_F(WindowHandOverTest, OnlyTheMainWindowHasATaskbarEntryAndEveryWindowATitle)
{
    Form38->Image1->SetPicture(QImage(64, 64, QImage::Format_RGB32));
    for (TForm* form : std::vector<TForm*>(app->Forms())) {
        SCOPED_TRACE(form->Name().toStdString());
        if (form != Form1)
            form->Show();
        const unsigned long window = WindowOf(form);
        ASSERT_TRUE(waitFor([&] { return X11WindowViewable(window); }));
        const QStringList states = X11AtomNames(window, "_NET_WM_STATE");
        const bool owned = !X11Cardinals(window, "WM_TRANSIENT_FOR").empty();
        const bool offTaskbar = states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))
            && states.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER"));
        if (form == Form1)
            EXPECT_FALSE(owned || offTaskbar);
        else
            EXPECT_TRUE(owned || offTaskbar) << states.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(X11WindowTitle(window).trimmed().isEmpty());
        if (form != Form1)
            form->Hide();
    }
}

} // namespace
