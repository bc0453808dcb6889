#include "platform/shell.h"

#include "waitfor.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ShellCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_display = qgetenv("TRV_DISPLAY_SETTINGS");
        m_datetime = qgetenv("TRV_DATETIME_SETTINGS");
        qunsetenv("TRV_DISPLAY_SETTINGS");
        qunsetenv("TRV_DATETIME_SETTINGS");
        installShell(nullptr);
    }
    void TearDown() override
    {
        restore("TRV_DISPLAY_SETTINGS", m_display);
        restore("TRV_DATETIME_SETTINGS", m_datetime);
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_display, m_datetime;
};

} // namespace

TEST_F(ShellCommands, ControlPanelCommands)
{
    const struct { const char* windows; const char* host; } defaults[] = {
        {"rundll32 shell32,Control_RunDLL desk.cpl", "gnome-control-center display"},
        {"RUNDLL32  shell32,control_rundll desk.cpl", "gnome-control-center display"},
        {"control date/time", "gnome-control-center datetime"},
        {"control timedate.cpl", "gnome-control-center datetime"},
        {"xmag", "xmag"},
        {"control", "control"},
    };
    for (const auto& row : defaults)
        EXPECT_EQ(controlPanelCommand(row.windows), row.host) << row.windows;

    qputenv("TRV_DISPLAY_SETTINGS", "xfce4-display-settings");
    qputenv("TRV_DATETIME_SETTINGS", "  ");
    EXPECT_EQ(controlPanelCommand("rundll32 shell32,Control_RunDLL desk.cpl"), "xfce4-display-settings");
    EXPECT_EQ(controlPanelCommand("control date/time"), "gnome-control-center datetime");
}

TEST_F(ShellCommands, RunCommandStartsTheConfiguredPanelAndFailsCleanlyWhenMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath("panel opened");
    qputenv("TRV_DATETIME_SETTINGS", QStringLiteral("touch \"%1\"").arg(marker).toUtf8());
    EXPECT_TRUE(shell().runCommand("control date/time"));
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(marker); }));

    qputenv("TRV_DISPLAY_SETTINGS", "trv-no-such-panel --display");
    EXPECT_FALSE(shell().runCommand("rundll32 shell32,Control_RunDLL desk.cpl"));
    EXPECT_FALSE(shell().runCommand(""));
}

TEST_F(ShellCommands, MagnifierIsConfiguredInOnePlace)
{
    EXPECT_EQ(magnifierExecutable(), "xmag");
    EXPECT_EQ(magnifierWindowTitle(), "xmag");
}
