#include "support/testfiles.h"

#include "platform/autostart.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/registry_file.h"
#include "toolkit/sysutils.h"
#include "xcs/xcsregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

class XcsRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto r = std::make_unique<platform::MemoryRegistry>();
        memory = r.get();
        platform::installRegistry(std::move(r));
    }
    void TearDown() override { platform::installRegistry(nullptr); }
    platform::MemoryRegistry* memory = nullptr;
};

TEST_F(XcsRegistry, WriteMakesTheKeyAndAPercentMakesTheValueExpandable)
{
    xcsWriteRegistryString(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("Data"), QStringLiteral("C:\\TRV"));
    xcsWriteRegistryString(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("Temp"), QStringLiteral("%TEMP%\\trv"));
    EXPECT_TRUE(memory->keyExists(RegistryRoot::CurrentUser, QStringLiteral("software\\trv")));
    EXPECT_EQ(memory->value(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("data")),
              (RegistryValue{RegistryValue::String, QStringLiteral("C:\\TRV"), 0}));
    EXPECT_EQ(memory->value(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("Temp"))->kind, RegistryValue::ExpandString);

    memory->failWrites = true;
    EXPECT_THROW(xcsWriteRegistryString(RegistryRoot::LocalMachine, QStringLiteral("Software\\X"), QStringLiteral("a"), QStringLiteral("b")), ERegistryException);
}

TEST(XcsAutoRun, KindsGoToTheirPlaces)
{
    struct { TxcsAutoExecKind kind; RegistryRoot root; const char* key; } table[] = {
        {aekMachineRun, RegistryRoot::LocalMachine, "Run"}, {aekMachineRunOnce, RegistryRoot::LocalMachine, "RunOnce"},
        {aekUserRun, RegistryRoot::CurrentUser, "Run"}, {aekUserRunOnce, RegistryRoot::CurrentUser, "RunOnce"},
        {aekServiceRun, RegistryRoot::LocalMachine, "RunServices"}, {aekServiceRunOnce, RegistryRoot::LocalMachine, "RunServicesOnce"},
    };
    for (const auto& row : table) {
        const TxcsAutoRunKey key = xcsAutoRunKey(row.kind);
        EXPECT_EQ(key.root, row.root) << row.key;
        EXPECT_EQ(key.key, QLatin1String("Software\\Microsoft\\Windows\\CurrentVersion\\") + QLatin1String(row.key));
    }

    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", (root.path() + QLatin1String("/home-config")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (root.path() + QLatin1String("/etc-xdg:/elsewhere")).toLocal8Bit());
    platform::installAutostart(std::make_unique<platform::XdgAutostart>());
    const QString program = QStringLiteral("/opt/trv/trv");
    const QString user = root.path() + QLatin1String("/home-config/autostart/trv.desktop");
    const QString machine = root.path() + QLatin1String("/etc-xdg/autostart/trv.desktop");

    EXPECT_TRUE(xcsRegisterAutoRun(aekUserRun, program));
    EXPECT_TRUE(QFile::exists(user));
    EXPECT_FALSE(QFile::exists(machine));
    EXPECT_TRUE(ReadBytes(user).contains("Exec=\"/opt/trv/trv\"\n"));
    EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRun, program));
    EXPECT_FALSE(QFile::exists(user));

    EXPECT_TRUE(xcsRegisterAutoRun(aekMachineRun, program));
    EXPECT_TRUE(QFile::exists(machine));
    EXPECT_FALSE(xcsRegisterAutoRun(aekServiceRun, program));
    EXPECT_FALSE(xcsUnregisterAutoRun(aekServiceRunOnce, program));
    EXPECT_FALSE(xcsUnregisterAutoRun(aekUserRunOnce, program));   // nothing there: False, no error
    platform::installAutostart(std::make_unique<platform::MemoryAutostart>());
}

// The Exec line as a session would run it: string escapes first, then the quoted arguments.
QStringList ExecArguments(QString exec)
{
    exec.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    QStringList args;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == u'\\' && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u' ' && !quoted) {
            args << current;
            current.clear();
        } else {
            current += c;
        }
    }
    args << current;
    return args;
}

TEST(XcsAutoRun, ARunOnceEntryRemovesItselfWhenItRuns)
{
    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
    platform::installAutostart(std::make_unique<platform::XdgAutostart>());
    const QString marker = root.filePath(QStringLiteral("ran"));
    const QString program = root.filePath(QStringLiteral("my $prog"));
    WriteBytes(program, ("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRunOnce, program));
    const QString entry = root.path() + QLatin1String("/autostart/my $prog.desktop");
    const QString text = QString::fromUtf8(ReadBytes(entry));
    const QString exec = text.section(QLatin1String("Exec="), 1).section(u'\n', 0, 0);
    QStringList args = ExecArguments(exec);
    const QString command = args.takeFirst();
    ASSERT_EQ(QProcess::execute(command, args), 0);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(entry));
    platform::installAutostart(std::make_unique<platform::MemoryAutostart>());
}

TEST(FileRegistry, KeysSurviveAReloadAndADamagedFileReadsEmpty)
{
    platform::installRegistry(nullptr);
    platform::Registry& registry = platform::registry();
    QDir(platform::registryFolder()).removeRecursively();
    ASSERT_TRUE(registry.setValue(RegistryRoot::ClassesRoot, QStringLiteral("\\.trv\\"), QString(), {RegistryValue::String, QStringLiteral("trvfile"), 0}));
    ASSERT_TRUE(registry.setValue(RegistryRoot::ClassesRoot, QStringLiteral(".trv\\Count"), QStringLiteral("n"), {RegistryValue::Integer, {}, -5}));
    EXPECT_EQ(registry.value(RegistryRoot::ClassesRoot, QStringLiteral(".TRV"), QString())->text, QStringLiteral("trvfile"));
    EXPECT_EQ(registry.value(RegistryRoot::ClassesRoot, QStringLiteral(".trv\\count"), QStringLiteral("N"))->number, -5);
    EXPECT_EQ(registry.subKeys(RegistryRoot::ClassesRoot, QStringLiteral(".trv")), QStringList{QStringLiteral("Count")});
    EXPECT_TRUE(registry.deleteKey(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
    EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv\\Count")));

    WriteBytes(platform::registryFolder() + QLatin1String("/HKEY_USERS.json"), "{ damaged");
    EXPECT_FALSE(registry.keyExists(RegistryRoot::Users, QStringLiteral("x")));
    EXPECT_TRUE(registry.createKey(RegistryRoot::Users, QStringLiteral("x")));
    EXPECT_TRUE(registry.keyExists(RegistryRoot::Users, QStringLiteral("X")));
}

} // namespace
