// The tray icon in a real tray host (trayer) on a private screen: the pointer resting on the icon
// shows its tip. The tray selection and the pointer belong to the whole display, so the test runs
// its second half in a copy of this program on a screen of its own.

#include "doubles/memorynotificationarea.h"
#include "support/screensession.h"
#include "support/x11windows.h"
#include "support/waitfor.h"

#include "components/trayicon.h"
#include "toolkit/tapplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kInsideTheHost[] = "TRV_TEST_INSIDE_TRAY_HOST";
const QString kTip = QStringLiteral("Аппаратный журнал TRV ...");

QWidget* TopLevelOfClass(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    return nullptr;
}

// Qt's own tip window, while it shows.
QString ShownQtTip()
{
    QWidget* tip = TopLevelOfClass("QTipLabel");
    auto* label = qobject_cast<QLabel*>(tip);
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

TEST(TrayIconOnATrayHost, TheTipShowsWhenThePointerRestsOnTheIcon)
{
    if (qEnvironmentVariableIsSet(kInsideTheHost))
        GTEST_SKIP() << "the screen's own half runs below";
    ScreenSession screen;
    ASSERT_TRUE(screen.Ready());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.DisplayName());
    env.insert(QStringLiteral("HOME"), screen.DataRoot());

    QProcess tray;
    tray.setProcessEnvironment(env);
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                          QStringLiteral("left"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                                          QStringLiteral("--width"), QStringLiteral("200"), QStringLiteral("--height"),
                                          QStringLiteral("32")});
    ASSERT_TRUE(tray.waitForStarted(10000)) << "trayer: " << tray.errorString().toStdString();
    ASSERT_TRUE(screen.WaitFor([&] { return screen.SelectionOwned("_NET_SYSTEM_TRAY_S0"); }, 60000)) << "no tray came";

    QProcess inside;
    env.insert(QString::fromLatin1(kInsideTheHost), QStringLiteral("1"));
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TrayIconInsideTheHost.*")});
    const bool ended = inside.waitForFinished(180000);
    const QString output = QString::fromLocal8Bit(inside.readAll());
    if (!ended)
        inside.kill();
    EXPECT_TRUE(ended) << output.toStdString();
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] TrayIconInsideTheHost."))) << output.toStdString();
    tray.terminate();
    tray.waitForFinished(5000);
}

// Runs on the private screen, in a program whose own hints are on (the application object
// filters every hint request of the program's controls).
TEST(TrayIconInsideTheHost, PointerOnTheIconShowsQtsTipWithTheIconsText)
{
    if (!qEnvironmentVariableIsSet(kInsideTheHost))
        GTEST_SKIP() << "started by TrayIconOnATrayHost on a screen with a tray";
    platform::installNotificationArea(nullptr);   // the real tray
    {
        TApplication app;
        auto* icon = new TWcTrayIcon(&app);
        icon->SetHint(kTip);
        icon->SetRestoreOn(ticLeftClick);
        icon->Loaded();
        ASSERT_TRUE(icon->IconShown());

        const auto placeOfTheIcon = [] {
            QWidget* w = TopLevelOfClass("QSystemTrayIconSys");
            const QRect place = w ? X11EmbeddedWindowRect(w->winId()) : QRect();
            return place.width() > 4 && place.height() > 4 ? place : QRect();
        };
        ASSERT_TRUE(waitFor([&] { return placeOfTheIcon().isValid(); }, 60000)) << "the tray did not take the icon in";

        // In from beside the icon, then onto it: Qt starts its tip timer on a move inside a widget.
        // The tray may still lay the icon out, or the window manager move its panel, after the
        // icon first shows: each round finds the icon again and enters it afresh, waiting longer
        // each time, until the tip shows or a minute has passed.
        QDeadlineTimer deadline(60000);
        bool shown = false;
        for (int wait = 2000; !shown && !deadline.hasExpired(); wait = std::min(wait * 2, 16000)) {
            const QRect place = placeOfTheIcon();
            if (!place.isValid()) {
                waitFor([&] { return placeOfTheIcon().isValid(); }, int(deadline.remainingTime()));
                continue;
            }
            X11MovePointer(place.bottomRight() + QPoint(40, 40));
            X11MovePointer(place.center());
            X11MovePointer(place.center() + QPoint(1, 0));
            shown = waitFor([] { return ShownQtTip() == kTip; }, wait);
        }
        EXPECT_TRUE(shown) << ShownQtTip().toStdString();
        delete icon;
    }
    platform::installNotificationArea(std::make_unique<platform::MemoryNotificationArea>());
}
