/*
 * Drives the hint timer through its phases by calling Step in place of its timer, and checks which
 * control's hint is shown and with which pauses. It also checks that the program's hints replace
 * Qt's tooltips inside its controls. The fixture puts three labels on one form: one with a plain
 * hint, one whose hint holds a '|', and one with none. It also sets pauses of 500, 50 and 2500 ms.
 */
#include "toolkit/hinttimer_p.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class HintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        first = new TLabel(form);
        first->SetParent(form);
        first->SetHint(QStringLiteral("Первая"));
        second = new TLabel(form);
        second->SetParent(form);
        second->SetHint(QStringLiteral("Вторая|подробно"));
        plain = new TLabel(form);
        plain->SetParent(form);
        app->SetHintPause(500);
        app->SetHintShortPause(50);
        app->SetHintHidePause(2500);
    }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    TLabel *first = nullptr, *second = nullptr, *plain = nullptr;
};

} // namespace

TEST_F(HintsTest, PausesRunInTurnAndTheShortPauseFollowsAShownHint)
{
    HintTimer& t = app->Hints();
    // Moving over a hinted control starts the 500 ms wait; each Step acts as the timer firing,
    // first showing the hint and then arming the 2500 ms hide pause.
    t.MouseOver(first, QPoint(10, 10));
    EXPECT_EQ(t.CurrentPhase(), HintTimer::WaitingToShow);
    EXPECT_EQ(t.PendingInterval(), 500);
    t.Step();
    ASSERT_NE(t.Window(), nullptr);
    EXPECT_TRUE(t.Window()->Showing());
    EXPECT_EQ(t.Window()->Caption(), QStringLiteral("Первая"));
    EXPECT_EQ(t.PendingInterval(), 2500);

    // Moving to another hinted control while a hint is shown hides it and waits only the short 50
    // ms pause, and the caption then shown is the part before '|'.
    t.MouseOver(second, QPoint(20, 20));
    EXPECT_FALSE(t.Window()->Showing());
    EXPECT_EQ(t.PendingInterval(), 50);
    t.Step();
    EXPECT_EQ(t.Window()->Caption(), QStringLiteral("Вторая"));
    t.Step();
    // After the hide pause the cycle ends in Done with no interval pending, reported as -1.
    EXPECT_FALSE(t.Window()->Showing());
    EXPECT_EQ(t.CurrentPhase(), HintTimer::Done);
    EXPECT_EQ(t.PendingInterval(), -1);
}

TEST_F(HintsTest, ControlsWithoutHintAndCancelShowNothing)
{
    HintTimer& t = app->Hints();
    // A control without a hint, or with ShowHint off, leaves the timer Idle.
    t.MouseOver(plain, QPoint(10, 10));
    EXPECT_EQ(t.CurrentPhase(), HintTimer::Idle);
    first->SetShowHint(false);
    t.MouseOver(first, QPoint(10, 10));
    EXPECT_EQ(t.CurrentPhase(), HintTimer::Idle);
    t.MouseOver(second, QPoint(10, 10));
    t.Step();
    // CancelHint drops the shown hint and any pending step.
    app->CancelHint();
    EXPECT_EQ(t.CurrentPhase(), HintTimer::Idle);
    EXPECT_EQ(t.PendingInterval(), -1);
    EXPECT_FALSE(t.Window()->Showing());
    // The next move over the same control starts its hint again (a cell with a new text).
    t.MouseOver(second, QPoint(12, 10));
    EXPECT_EQ(t.CurrentPhase(), HintTimer::WaitingToShow);
}

TEST_F(HintsTest, TheControlUnderTheMouseGivesTheHintNotItsParent)
{
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetHint(QStringLiteral("Панель"));
    auto* label = new TLabel(form);
    label->SetParent(panel);
    label->SetBounds(10, 10, 80, 20);
    label->SetHint(QStringLiteral("Метка"));
    // The label leaves the move unused, so Qt hands the same event on to the panel.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(15, 15), QPointF(115, 115), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    move.setTimestamp(4242);
    // The event goes to the label, and the hint must come from the label even though the panel
    // also receives the event.
    QApplication::sendEvent(label->Widget(), &move);
    HintTimer& t = app->Hints();
    ASSERT_EQ(t.CurrentPhase(), HintTimer::WaitingToShow);
    t.Step();
    EXPECT_EQ(t.Window()->Caption(), QStringLiteral("Метка"));
}

TEST_F(HintsTest, NoWidgetCarriesAQtTooltip)
{
    // Hints are kept out of Qt's toolTip property, which stays empty.
    EXPECT_TRUE(first->Widget()->toolTip().isEmpty());
}

// Qt's own tip is stopped inside the program's controls (a Qt part with a tip of its own among
// them), and left to windows that belong to no control, such as the tray icon's.
TEST_F(HintsTest, QtsTipShowsOnlyOutsideTheProgramsControls)
{
    form->Show();
    auto* part = new QWidget(first->Widget());
    QWidget outside;
    outside.resize(40, 20);
    outside.show();
    // A plain QWidget inside a control's widget counts as inside the program's controls, while a
    // standalone widget does not.
    const struct { QWidget* widget; bool qtTip; } cases[] = {{part, false}, {&outside, true}};
    for (const auto& c : cases) {
        c.widget->setToolTip(QStringLiteral("подсказка Qt"));
        QHelpEvent request(QEvent::ToolTip, QPoint(2, 2), c.widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(c.widget, &request);
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("подсказка Qt"), c.qtTip) << c.qtTip;
    }
    // Any tip left visible is hidden so it cannot affect later tests.
    QToolTip::hideText();
}

TEST_F(HintsTest, AHintOfMegabytesKeepsItsTextButShowsOnlyAScreensWorth)
{
    const QString huge(4 * 1024 * 1024, QLatin1Char('W'));
    first->SetHint(huge);
    EXPECT_EQ(first->Hint(), huge);
    HintTimer& t = app->Hints();
    t.MouseOver(first, QPoint(10, 10));
    t.Step();
    ASSERT_NE(t.Window(), nullptr);
    // The caption is cut to the first 4096 characters, while Hint still returns the full 4 Mi
    // characters.
    EXPECT_EQ(t.Window()->Caption(), huge.left(4096));
}
