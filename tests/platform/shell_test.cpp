/*
 * Checks how Windows control panel commands are translated to a settings tool of the Linux
 * desktop, and how running one reports problems to the operator. The ShellCommands fixture gives
 * each test a PATH of its own private bin folder and clears both TRV_*_SETTINGS variables. It also
 * collects notices into a list and calls installShell(nullptr) before each test. Results therefore
 * depend only on the programs a test writes with Install and on XDG_CURRENT_DESKTOP.
 */
#include "platform/shell.h"

#include "platform/notices.h"
#include "support/privatedesktop.h"
#include "support/waitfor.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The two Windows commands, one for the display panel and one for the date-and-time panel.
const char* const kDisplay = "rundll32 shell32,Control_RunDLL desk.cpl";
const char* const kDateTime = "control date/time";

// A machine whose only programs are the ones a test puts there, with no panel configured.
class ShellCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop.SetEnv("PATH", desktop.Path(QStringLiteral("bin")).toUtf8());
        desktop.UnsetEnv("TRV_DISPLAY_SETTINGS");
        desktop.UnsetEnv("TRV_DATETIME_SETTINGS");
        setNoticeSink([this](const QString& text) { notices.append(text); });
        installShell(nullptr);
    }
    void TearDown() override { setNoticeSink({}); }

    // Writes each named program into the private bin with the given shell body; by default the
    // program exits at once with success.
    void Install(const QStringList& programs, const QByteArray& body = "exit 0")
    {
        for (const QString& program : programs)
            desktop.WriteProgram(program, body);
    }

    PrivateDesktop desktop;
    QStringList notices;
};

} // namespace

TEST_F(ShellCommands, SettingsPanelIsTheCurrentDesktopsToolOrTheFirstInstalled)
{
    // Each case gives the Windows command, the programs in bin, XDG_CURRENT_DESKTOP and the
    // expected host command. The desktop's own tool wins, also inside a colon list such as
    // ubuntu:GNOME. Without one, a fixed preference applies, so with no desktop set
    // xfce4-display-settings is taken over arandr. Matching ignores case and extra spaces, and two
    // spellings open date and time. A missing tool gives an empty command, and commands that are
    // no panel pass unchanged.
    const struct { const char* windows; QStringList installed; const char* desktop; const char* host; } cases[] = {
        {kDisplay, {"arandr", "gnome-control-center", "xfce4-display-settings"}, "XFCE", "xfce4-display-settings"},
        {kDisplay, {"arandr", "gnome-control-center", "xfce4-display-settings"}, "ubuntu:GNOME", "gnome-control-center display"},
        {kDisplay, {"arandr", "xfce4-display-settings"}, "", "xfce4-display-settings"},
        {kDisplay, {"arandr", "cinnamon-settings"}, "X-Cinnamon", "cinnamon-settings display"},
        {kDisplay, {"arandr"}, "KDE", "arandr"},
        {"RUNDLL32  shell32,control_rundll desk.cpl", {"lxrandr"}, "", "lxrandr"},
        {kDateTime, {"gnome-control-center", "systemsettings"}, "KDE", "systemsettings kcm_clock"},
        {"control timedate.cpl", {"time-admin"}, "MATE", "time-admin"},
        {kDateTime, {"xfce4-display-settings", "arandr"}, "XFCE", ""},
        {"xmag", {}, "", "xmag"},
        {"control", {}, "", "control"},
    };
    for (const auto& c : cases) {
        // bin is emptied for each case so that programs from the previous case are not found.
        QDir(desktop.Path(QStringLiteral("bin"))).removeRecursively();
        QDir().mkpath(desktop.Path(QStringLiteral("bin")));
        Install(c.installed);
        desktop.SetEnv("XDG_CURRENT_DESKTOP", c.desktop);
        EXPECT_EQ(controlPanelCommand(c.windows), c.host) << c.windows << " on " << c.desktop;
    }

    // The variables choose, installed or not; a blank one does not count.
    desktop.SetEnv("TRV_DISPLAY_SETTINGS", "my-display-tool --monitors");
    // bin is empty here after the last case, so the blank variable leaves date and time with no
    // tool at all.
    desktop.SetEnv("TRV_DATETIME_SETTINGS", "  ");
    EXPECT_EQ(controlPanelCommand(kDisplay), "my-display-tool --monitors");
    EXPECT_EQ(controlPanelCommand(kDateTime), "");
}

TEST_F(ShellCommands, RunCommandStartsThePanelOrTellsTheOperatorWhy)
{
    // With nothing installed, both runs fail and each adds a notice naming the variable to set, in
    // call order.
    EXPECT_FALSE(shell().runCommand(kDateTime));
    EXPECT_FALSE(shell().runCommand(kDisplay));
    EXPECT_EQ(notices, (QStringList{"Не найдена программа настройки даты и времени. Укажите её команду в переменной "
                                    "окружения TRV_DATETIME_SETTINGS.",
                                    "Не найдена программа настройки экрана. Укажите её команду в переменной "
                                    "окружения TRV_DISPLAY_SETTINGS."}));

    notices.clear();
    // A variable naming a program that is not on PATH gives a notice with that program's name.
    desktop.SetEnv("TRV_DISPLAY_SETTINGS", "trv-no-such-panel --display");
    EXPECT_FALSE(shell().runCommand(kDisplay));
    EXPECT_EQ(notices, QStringList{"Не найдена программа «trv-no-such-panel»."});

    notices.clear();
    const QString marker = desktop.Path(QStringLiteral("panel opened"));
    // The panel written here creates a marker file and writes only to standard output. Because it
    // exits with 0 it adds no notice, so the list is still empty for the next check.
    Install({"gnome-control-center"}, ": > \"" + marker.toUtf8() + "\"; echo \"$1 panel\"");
    EXPECT_TRUE(shell().runCommand(kDateTime));
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(marker); }));

    Install({"xfce4-display-settings"}, "echo 'cannot open display' >&2; exit 1");
    desktop.UnsetEnv("TRV_DISPLAY_SETTINGS");
    desktop.SetEnv("XDG_CURRENT_DESKTOP", "XFCE");
    // runCommand succeeds as soon as the tool starts; the tool's exit with code 1 shows later as a
    // notice carrying its standard error.
    EXPECT_TRUE(shell().runCommand(kDisplay));
    EXPECT_TRUE(waitFor([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices, QStringList{"Программа «xfce4-display-settings» завершилась с ошибкой (код 1).\n"
                                   "cannot open display"});
    // An empty command is refused.
    EXPECT_FALSE(shell().runCommand(""));
}

TEST_F(ShellCommands, MagnifierIsConfiguredInOnePlace)
{
    EXPECT_EQ(magnifierExecutable(), "xmag");
    EXPECT_EQ(magnifierWindowTitle(), "xmag");
}
