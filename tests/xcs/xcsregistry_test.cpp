/*
 * Tests the registry helpers and the stores behind them. xcsWriteRegistryString and the change
 * waits run over the in-memory registry. Autorun kinds map to Run keys, but on this platform
 * registering writes XDG autostart entries, whose Exec lines are checked both by parsing them the
 * way a session does and by starting them with gio. The last group works on the file-backed store
 * over an emptied folder. It checks that keys survive a reload, that damaged or unreadable root
 * files are kept aside or left alone, that the operator is told through the notice sink after the
 * call, and that a dead writer's temporary file is removed.
 */
#include "doubles/fixedclock.h"
#include "doubles/memoryautostart.h"
#include "doubles/memoryregistry.h"
#include "support/testfiles.h"

#include "platform/autostart.h"
#include "platform/autostart_xdg.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/registry_file.h"
#include "support/waitfor.h"
#include "toolkit/sysutils.h"
#include "xcs/xcsregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>

#include <cerrno>
#include <functional>

// QString in failure messages as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

class XcsRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto r = std::make_unique<platform::MemoryRegistry>();
        memory = r.get();
        // Each test gets a fresh in-memory store, and memory gives direct access to it for the
        // checks.
        platform::installRegistry(std::move(r));
    }
    void TearDown() override { platform::installRegistry(nullptr); }
    platform::MemoryRegistry* memory = nullptr;
};

TEST_F(XcsRegistry, WriteMakesTheKeyAndAPercentMakesTheValueExpandable)
{
    // The key path does not exist yet, and writing a value creates Software\TRV\Paths.
    xcsWriteRegistryString(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("Data"), QStringLiteral("C:\\TRV"));
    xcsWriteRegistryString(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("Temp"), QStringLiteral("%TEMP%\\trv"));
    // Key and value names match regardless of case.
    EXPECT_TRUE(memory->keyExists(RegistryRoot::CurrentUser, QStringLiteral("software\\trv")));
    EXPECT_EQ(memory->value(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("data")),
              (RegistryValue{RegistryValue::String, QStringLiteral("C:\\TRV"), 0}));
    // The % in the data makes the value an expandable string instead of a plain one.
    EXPECT_EQ(memory->value(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Paths"), QStringLiteral("Temp"))->kind, RegistryValue::ExpandString);

    memory->failWrites = true;
    // A store that refuses writes makes the helper throw ERegistryException.
    EXPECT_THROW(xcsWriteRegistryString(RegistryRoot::LocalMachine, QStringLiteral("Software\\X"), QStringLiteral("a"), QStringLiteral("b")), ERegistryException);
}

// Runs the call with no descriptor left to the process.
template <class Call>
auto WithoutDescriptors(Call call)
{
    rlimit old{};
    ::getrlimit(RLIMIT_NOFILE, &old);
    rlimit none = old;
    // A soft limit of zero open files makes any call that opens a descriptor fail with EMFILE.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_NOFILE, &none);
    auto result = call();
    // setrlimit below may overwrite errno, so the call's error is kept and put back.
    const int error = errno;
    ::setrlimit(RLIMIT_NOFILE, &old);
    errno = error;
    return result;
}

TEST_F(XcsRegistry, AChangeWaitIsArmedOrInvalidWithTheSystemsError)
{
    const QString key = QStringLiteral("Software\\TRV");
    memory->setValue(RegistryRoot::CurrentUser, key, QStringLiteral("a"), {RegistryValue::String, QStringLiteral("1"), 0});
    const struct {
        const char* name;
        QString key;
        unsigned filter;
        bool noDescriptors;
        int error;   // 0: a valid wait
    } rows[] = {
        {"values of a key", key, xcsRegValueChange, false, 0},
        {"every kind", key, xcsRegNameChange | xcsRegAttributeChange | xcsRegValueChange | xcsRegSecurityChange, false, 0},
        {"a missing key, which may appear", QStringLiteral("Software\\Nowhere"), xcsRegNameChange, false, 0},
        {"nothing asked for", key, 0, false, EINVAL},
        {"not a filter flag", key, xcsRegValueChange | 0x10, false, EINVAL},
        {"no descriptor for the notices", key, xcsRegValueChange, true, EMFILE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that a valid wait cannot be confused with an error left from before.
        errno = 0;
        auto make = [&] { return xcsRegistryChangeWait(RegistryRoot::CurrentUser, row.key, false, row.filter); };
        // The descriptor limit is lowered only while the wait is being made, not for its later
        // use.
        std::unique_ptr<TxcsRegistryChangeWait> wait = row.noDescriptors ? WithoutDescriptors(make) : make();
        const int error = errno;
        // A refused wait is null and leaves its reason in errno.
        EXPECT_EQ(wait == nullptr, row.error != 0);
        if (row.error) {
            EXPECT_EQ(error, row.error);
            // With a null wait, reset fails with EBADF and close returns false.
            EXPECT_FALSE(xcsResetEvent(wait.get()));
            EXPECT_EQ(errno, EBADF);
            EXPECT_FALSE(xcsCloseHandle(wait));
            continue;
        }
        // A valid wait sees a change once; a reset forgets a notice that came.
        memory->setValue(RegistryRoot::CurrentUser, row.key, QStringLiteral("b"), {RegistryValue::String, QStringLiteral("2"), 0});
        // Changed reports the notice and consumes it, so the second call returns false.
        EXPECT_TRUE(wait->Changed());
        EXPECT_FALSE(wait->Changed());
        memory->setValue(RegistryRoot::CurrentUser, row.key, QStringLiteral("b"), {RegistryValue::String, QStringLiteral("3"), 0});
        // The reset drains the notice left by the third write, so the descriptor has nothing to
        // read.
        EXPECT_TRUE(xcsResetEvent(wait.get()));
        // A poll with zero timeout on the wait's first descriptor returns 0 when nothing is
        // pending.
        pollfd poll{wait->Fds().front(), POLLIN, 0};
        EXPECT_EQ(::poll(&poll, 1, 0), 0);
        EXPECT_TRUE(xcsCloseHandle(wait));
        // Closing also clears the caller's pointer.
        EXPECT_EQ(wait, nullptr);
        // The missing-key row's write created Software\Nowhere, and this removes it again. For the
        // other rows it does nothing.
        memory->deleteKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Nowhere"));
    }
}

TEST(XcsAutoRun, KindsGoToTheirPlaces)
{
    // For each kind, the root and the last part of the Run key path it belongs under.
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
    // XDG_CONFIG_DIRS lists two folders, and machine-wide entries go to the first one.
    qputenv("XDG_CONFIG_DIRS", (root.path() + QLatin1String("/etc-xdg:/elsewhere")).toLocal8Bit());
    // The XDG backend writes real entry files, in place of the in-memory backend the suite uses
    // otherwise.
    platform::installAutostart(std::make_unique<platform::XdgAutostart>());
    const QString program = QStringLiteral("/opt/trv/trv");
    const QString user = root.path() + QLatin1String("/home-config/autostart/trv.desktop");
    const QString machine = root.path() + QLatin1String("/etc-xdg/autostart/trv.desktop");

    EXPECT_TRUE(xcsRegisterAutoRun(aekUserRun, program));
    EXPECT_TRUE(QFile::exists(user));
    EXPECT_FALSE(QFile::exists(machine));
    // The program path is written into Exec in quotes.
    EXPECT_TRUE(ReadBytes(user).contains("Exec=\"/opt/trv/trv\"\n"));
    EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRun, program));
    EXPECT_FALSE(QFile::exists(user));

    EXPECT_TRUE(xcsRegisterAutoRun(aekMachineRun, program));
    EXPECT_TRUE(QFile::exists(machine));
    // Service kinds have no autostart place here, so both calls fail.
    EXPECT_FALSE(xcsRegisterAutoRun(aekServiceRun, program));
    EXPECT_FALSE(xcsUnregisterAutoRun(aekServiceRunOnce, program));
    EXPECT_FALSE(xcsUnregisterAutoRun(aekUserRunOnce, program));   // nothing there: False, no error
    // Puts back the in-memory backend for the tests that follow.
    platform::installAutostart(std::make_unique<platform::MemoryAutostart>());
}

// A value of an entry file as a reader takes it: "\s", "\n", "\t", "\r" and "\\" undone.
QString StringValue(const QString& stored)
{
    QString value;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (stored[i] != u'\\' || i + 1 == stored.size()) {
            value += stored[i];
            continue;
        }
        const QChar next = stored[++i];
        // Any other escaped character, a second backslash included, stands for itself.
        value += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t')
            : next == u'r' ? QChar(u'\r') : next;
    }
    return value;
}

QString Key(const QString& entryFile, const char* key)
{
    // Returns the rest of the line after the first "\nKEY=". A key on the file's very first line
    // is not found, and a missing key gives an empty string.
    const QString text = QString::fromUtf8(ReadBytes(entryFile));
    return text.section(u'\n' + QLatin1String(key) + u'=', 1).section(u'\n', 0, 0);
}

// The Exec line as a session would run it: the string escapes undone first, then the quoted
// arguments split, then "%%" taken as "%".
QStringList ExecArguments(const QString& entryFile)
{
    const QString exec = StringValue(Key(entryFile, "Exec"));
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
    for (QString& arg : args)
        arg.replace(QLatin1String("%%"), QLatin1String("%"));
    return args;
}

class XdgEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only XDG_CONFIG_HOME is set, so user entries land in root/autostart.
        qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
        platform::installAutostart(std::make_unique<platform::XdgAutostart>());
    }
    void TearDown() override { platform::installAutostart(std::make_unique<platform::MemoryAutostart>()); }
    QString Entry(const QString& name, bool runOnce) const
    {
        // Run-once entries have a suffix of their own, so one program can have both kinds at once.
        return root.path() + QLatin1String("/autostart/") + name + QLatin1String(runOnce ? ".run-once.desktop" : ".desktop");
    }
    QTemporaryDir root;
};

TEST_F(XdgEntries, HostileProgramPathsGiveValidEntriesThatStartThatProgram)
{
    // Paths with spaces, quotes, backslashes, shell and field-code characters, Cyrillic text and a
    // leading space. The entry has to carry each of them unchanged.
    const QString places[] = {
        QStringLiteral("/my prog/my prog"), QStringLiteral("/back\\slash/a\\b\\\\c"),
        QStringLiteral("/quo\"te/say \"hi\""), QStringLiteral("/$HOME/$(id)"),
        QStringLiteral("/back`tick/`id`"), QStringLiteral("/100%/%f %u %%"),
        QStringLiteral("/Программы/Журнал станции"), QStringLiteral("/ lead/ lead"),
        QStringLiteral("/all \\\"$`%' ;&|<>*?#()~/all \\\"$`%'"),
    };
    const QString started = root.filePath(QStringLiteral("started"));
    for (const QString& place : places) {
        // A program that writes down the path it was started by.
        const QString program = root.path() + QLatin1String("/bin") + place;
        // The script writes $0 to a side file and then renames it, so the test never reads a
        // half-written path.
        WriteBytes(program, ("#!/bin/sh\nprintf '%s' \"$0\" > '" + started + ".new' && mv '" + started + ".new' '" + started + "'\n").toUtf8());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Entries are named after the program's file name without its last suffix.
        const QString name = QFileInfo(program).completeBaseName();
        for (const bool once : {false, true}) {
            SCOPED_TRACE((place + (once ? QLatin1String(" run once") : QLatin1String(" run"))).toStdString());
            ASSERT_TRUE(xcsRegisterAutoRun(once ? aekUserRunOnce : aekUserRun, program));
            const QString entry = Entry(name, once);
            ASSERT_TRUE(QFile::exists(entry));
            // An empty string from the validator means it found no problem in the entry.
            EXPECT_EQ(ValidatedDesktopEntry(entry), QString());
            EXPECT_EQ(StringValue(Key(entry, "Name")), name);
            // A run-once entry goes through sh, which deletes the entry ($0) and then runs the
            // program ($1). A path containing % also goes through sh, as $0, so no field code ends
            // up in Exec. Any other path is the whole command.
            const QStringList expected = once
                ? QStringList{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("rm -f \"$0\"; exec \"$1\""), entry, program}
                : program.contains(u'%') ? QStringList{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\""), program}
                                         : QStringList{program};
            EXPECT_EQ(ExecArguments(entry), expected);
            // Started as a desktop session starts it.
            QFile::remove(started);
            // gio launch may return before the program has run, hence the wait below.
            EXPECT_EQ(QProcess::execute(QStringLiteral("gio"), {QStringLiteral("launch"), entry}), 0);
            EXPECT_TRUE(waitFor([&] { return QFile::exists(started); }));
            EXPECT_EQ(QString::fromUtf8(ReadBytes(started)), program);
            // A run-once entry deletes itself when it runs, while the other kind is removed by
            // unregistering.
            if (once)
                EXPECT_TRUE(waitFor([&] { return !QFile::exists(entry); }));
            else
                EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRun, program));
        }
    }
    // After every place and both kinds, nothing is left behind.
    EXPECT_TRUE(QDir(root.path() + QLatin1String("/autostart")).isEmpty());
}

TEST_F(XdgEntries, ABackslashIsPartOfTheProgramsName)
{
    const QString slashed = QStringLiteral("/x/back\\slash/pr\\og");
    const QString plain = QStringLiteral("/x/og");
    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRun, slashed));
    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRun, plain));
    // The entries for pr\og and og exist side by side, so the backslash was not read as a folder
    // separator.
    EXPECT_EQ(ExecArguments(Entry(QStringLiteral("pr\\og"), false)), QStringList{slashed});
    EXPECT_EQ(ExecArguments(Entry(QStringLiteral("og"), false)), QStringList{plain});
    // Unregistering og leaves the pr\og entry untouched.
    EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRun, plain));
    EXPECT_EQ(ExecArguments(Entry(QStringLiteral("pr\\og"), false)), QStringList{slashed});
    EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRun, slashed));
    EXPECT_TRUE(QDir(root.path() + QLatin1String("/autostart")).isEmpty());
}

TEST_F(XdgEntries, ControlCharactersAreRefusedAndWriteNothing)
{
    // A newline would let a path add its own keys to the entry, here Hidden=true. A newline, a tab
    // or a carriage return each make registration fail before anything is written.
    EXPECT_FALSE(xcsRegisterAutoRun(aekUserRun, QStringLiteral("/opt/a\nHidden=true/trv")));
    EXPECT_FALSE(xcsRegisterAutoRun(aekUserRunOnce, QStringLiteral("/opt/tab\there/trv")));
    EXPECT_FALSE(xcsRegisterAutoRun(aekUserRun, QStringLiteral("/opt/trv/line\rbreak")));
    EXPECT_TRUE(QDir(root.path() + QLatin1String("/autostart")).isEmpty());
}

TEST_F(XdgEntries, RunAndRunOnceOfOneProgramAreSeparateEntries)
{
    const QString program = QStringLiteral("/opt/trv/trv");
    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRun, program));
    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRunOnce, program));
    EXPECT_EQ(ExecArguments(Entry(QStringLiteral("trv"), false)), QStringList{program});
    // The run-once entry's command is the sh wrapper.
    EXPECT_EQ(ExecArguments(Entry(QStringLiteral("trv"), true)).value(0), QStringLiteral("sh"));

    EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRunOnce, program));
    EXPECT_FALSE(QFile::exists(Entry(QStringLiteral("trv"), true)));
    EXPECT_EQ(ExecArguments(Entry(QStringLiteral("trv"), false)), QStringList{program});
    // There is nothing left to remove, so the call returns false.
    EXPECT_FALSE(xcsUnregisterAutoRun(aekUserRunOnce, program));

    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRunOnce, program));
    // Unregistering the run kind removes only its own entry.
    EXPECT_TRUE(xcsUnregisterAutoRun(aekUserRun, program));
    EXPECT_FALSE(QFile::exists(Entry(QStringLiteral("trv"), false)));
    EXPECT_TRUE(QFile::exists(Entry(QStringLiteral("trv"), true)));
}

TEST(XcsAutoRun, ARunOnceEntryRemovesItselfWhenItRuns)
{
    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
    platform::installAutostart(std::make_unique<platform::XdgAutostart>());
    const QString marker = root.filePath(QStringLiteral("ran"));
    // A shell would expand the $ in this name if the entry did not protect it.
    const QString program = root.filePath(QStringLiteral("my $prog"));
    WriteBytes(program, ("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(xcsRegisterAutoRun(aekUserRunOnce, program));
    const QString entry = root.path() + QLatin1String("/autostart/my $prog.run-once.desktop");
    QStringList args = ExecArguments(entry);
    // Runs the parsed Exec directly, without a session, so the self-removal is checked without
    // gio.
    const QString command = args.takeFirst();
    ASSERT_EQ(QProcess::execute(command, args), 0);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(entry));
    platform::installAutostart(std::make_unique<platform::MemoryAutostart>());
}

// The real store, made afresh over an empty folder.
platform::Registry& FreshFileRegistry()
{
    platform::installRegistry(nullptr);
    // Removing the folder after uninstalling drops any keys and files that earlier tests left
    // behind.
    QDir(platform::registryFolder()).removeRecursively();
    return platform::registry();
}

class FileStore : public ::testing::Test {
protected:
    // Notices are collected in a list instead of reaching the operator.
    FileStore() { platform::setNoticeSink([this](const QString& text) { notices << text; }); }
    ~FileStore() override
    {
        platform::setNoticeSink({});
        // Puts back a FixedClock built by default, replacing the fixed times some tests install.
        platform::installClock(std::make_unique<platform::FixedClock>());
    }
    // What the operator has been told since the last look: the store tells once the call that
    // found the problem is over, so the messages come with the next events.
    QStringList Told()
    {
        QCoreApplication::processEvents();
        // Hands back the collected notices and empties the list in one step.
        return std::exchange(notices, {});
    }
    // Each test gets a fresh file store over an emptied folder.
    platform::Registry& registry = FreshFileRegistry();
    const QString users = platform::registryFolder() + QLatin1String("/HKEY_USERS.json");
    QStringList notices;
};

TEST_F(FileStore, KeysSurviveAReload)
{
    // Backslashes at the start and end of the key path are ignored, and the empty name stands for
    // the key's default value.
    ASSERT_TRUE(registry.setValue(RegistryRoot::ClassesRoot, QStringLiteral("\\.trv\\"), QString(), {RegistryValue::String, QStringLiteral("trvfile"), 0}));
    ASSERT_TRUE(registry.setValue(RegistryRoot::ClassesRoot, QStringLiteral(".trv\\Count"), QStringLiteral("n"), {RegistryValue::Integer, {}, -5}));
    // Lookups ignore case in both key names and value names.
    EXPECT_EQ(registry.value(RegistryRoot::ClassesRoot, QStringLiteral(".TRV"), QString())->text, QStringLiteral("trvfile"));
    EXPECT_EQ(registry.value(RegistryRoot::ClassesRoot, QStringLiteral(".trv\\count"), QStringLiteral("N"))->number, -5);
    // Deleting a key takes its sub keys with it.
    EXPECT_TRUE(registry.deleteKey(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
    EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv\\Count")));
    EXPECT_EQ(Told(), QStringList());
}

TEST_F(FileStore, ADamagedFileIsKeptAsideAndReportedAtTheFirstRead)
{
    platform::installClock(std::make_unique<platform::FixedClock>(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))));
    QJsonObject keys;
    for (int i = 0; i < 300; ++i)
        keys.insert(QStringLiteral("Software\\TRV\\Key%1").arg(i), QJsonObject{{QStringLiteral("n"), QJsonObject{{QStringLiteral("type"), QStringLiteral("dword")}, {QStringLiteral("data"), i}}}});
    WriteBytes(users, QJsonDocument(keys).toJson());
    // This first read makes the store load the file before the file is damaged.
    ASSERT_EQ(registry.value(RegistryRoot::Users, QStringLiteral("Software\\TRV\\Key299"), QStringLiteral("n"))->number, 299);
    // The extra closing brace makes the JSON invalid.
    const QByteArray damaged = ReadBytes(users) + '}';
    WriteBytes(users, damaged);

    // The store reads the changed file again, finds it damaged and starts the root empty.
    EXPECT_FALSE(registry.keyExists(RegistryRoot::Users, QStringLiteral("Software\\TRV\\Key0")));
    EXPECT_EQ(notices, QStringList());   // told once the read is over, not inside it
    // The aside name is the file name, then ".damaged-", then the fixed clock's time as year,
    // month and day, a dash, and hour, minute and second.
    const QString aside = users + QLatin1String(".damaged-20260304-050607");
    EXPECT_EQ(ReadBytes(aside), damaged);
    EXPECT_FALSE(QFile::exists(users));
    EXPECT_FALSE(registry.value(RegistryRoot::Users, QStringLiteral("Software\\TRV\\Key299"), QStringLiteral("n")));
    // The notice names both the damaged file and its aside copy.
    EXPECT_EQ(Told(), QStringList{QStringLiteral("Файл реестра «%1» повреждён. Он сохранён как «%2», раздел HKEY_USERS начат заново.").arg(users, aside)});

    ASSERT_TRUE(registry.setValue(RegistryRoot::Users, QStringLiteral("Software\\TRV"), QStringLiteral("Fresh"), {RegistryValue::String, QStringLiteral("yes"), 0}));
    EXPECT_EQ(registry.value(RegistryRoot::Users, QStringLiteral("Software\\TRV"), QStringLiteral("Fresh"))->text, QStringLiteral("yes"));
    // Writing to the root that was started anew leaves the kept copy unchanged.
    EXPECT_EQ(ReadBytes(aside), damaged);
    EXPECT_EQ(Told(), QStringList());

    // Damaged again within the same second, and first met by a change: a name of its own, the
    // first one kept.
    WriteBytes(users, "{\"Software\": 5}");
    // Deleting a key that does not exist is the first access after the new damage.
    EXPECT_FALSE(registry.deleteKey(RegistryRoot::Users, QStringLiteral("Other")));
    // The clock has not moved, so the second copy gets "-2" appended instead of replacing the
    // first.
    EXPECT_EQ(ReadBytes(aside + QLatin1String("-2")), "{\"Software\": 5}");
    EXPECT_EQ(ReadBytes(aside), damaged);
    EXPECT_EQ(Told().size(), 1);
}

TEST_F(FileStore, AnEmptyOrUnreadableRootIsToldAtTheFirstReadAndNeverWrittenOverInSilence)
{
    platform::installClock(std::make_unique<platform::FixedClock>(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))));
    const QString aside = users + QLatin1String(".damaged-20260304-050607");
    // Each row breaks the users file in one way. It then checks the first read's notice, whether a
    // later write goes through, and what is left on disk.
    struct Row {
        const char* what;
        std::function<void()> make;
        QString firstRead;      // how the first read's notice begins
        bool writes;            // whether a write then goes through
        std::function<bool()> kept;
    } rows[] = {
        {"no bytes", [&] { WriteBytes(users, {}); }, QStringLiteral("Файл реестра «%1» повреждён. Он сохранён как «%2»").arg(users, aside), true,
         [&] { return QFileInfo(aside).isFile() && QFileInfo(aside).size() == 0; }},
        {"a folder", [&] { QDir().mkpath(users); }, QStringLiteral("Не удалось прочитать файл реестра: "), false,
         [&] { return QFileInfo(users).isDir(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a fresh store, because the first read of the broken file is what the row
        // checks.
        platform::Registry& store = FreshFileRegistry();
        // FreshFileRegistry removed the folder, and each row needs it to put the users file in
        // place.
        QDir().mkpath(platform::registryFolder());
        row.make();
        EXPECT_FALSE(store.value(RegistryRoot::Users, QStringLiteral("Software"), QStringLiteral("x")));
        const QStringList first = Told();
        ASSERT_EQ(first.size(), 1) << first.join(u'\n').toStdString();
        EXPECT_TRUE(first[0].startsWith(row.firstRead)) << first[0].toStdString();
        EXPECT_FALSE(store.keyExists(RegistryRoot::Users, QStringLiteral("Software")));
        // A second read of the same broken root tells nothing new.
        EXPECT_EQ(Told(), QStringList());   // once

        // An empty file counts as damaged and is moved aside, so a write can start the file anew.
        // A folder in its place cannot be read, so the write is refused.
        EXPECT_EQ(store.createKey(RegistryRoot::Users, QStringLiteral("Software")), row.writes);
        const QStringList change = Told();
        if (row.writes) {
            EXPECT_EQ(change, QStringList());
            EXPECT_TRUE(store.keyExists(RegistryRoot::Users, QStringLiteral("Software")));
        } else {
            ASSERT_EQ(change.size(), 1);
            EXPECT_TRUE(change[0].endsWith(QStringLiteral("Изменения раздела HKEY_USERS не записаны, чтобы не затереть файл."))) << change[0].toStdString();
        }
        // Either way, what was on disk is still there: the empty aside copy, or the folder.
        EXPECT_TRUE(row.kept());
    }
}

TEST_F(FileStore, AFileThatCannotBeReadIsNotWrittenOver)
{
    // Opening succeeds and reading fails, as on a bad disk.
    QDir().mkpath(platform::registryFolder());
    // The users file is replaced by a link to /proc/self/mem, which opens but cannot be read from
    // its start.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), users));
    EXPECT_FALSE(registry.createKey(RegistryRoot::Users, QStringLiteral("x")));
    // The link itself stays as it was and is not replaced by a file.
    EXPECT_EQ(QFileInfo(users).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    // The read that looks for the key tells first, then the refused change.
    const QStringList problems = Told();
    ASSERT_EQ(problems.size(), 2);
    for (const QString& problem : problems)
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Не удалось прочитать файл реестра: "))) << problem.toStdString();
    EXPECT_TRUE(problems[1].endsWith(QStringLiteral("Изменения раздела HKEY_USERS не записаны, чтобы не затереть файл."))) << problems[1].toStdString();
}

TEST_F(FileStore, TheTemporaryFileOfAWriterThatDiedIsGoneAfterTheNextSave)
{
    ASSERT_TRUE(registry.createKey(RegistryRoot::Users, QStringLiteral("x")));
    const QString left = users + QLatin1String(".saving");
    // Another root's temporary file, which the HKEY_USERS save has to leave alone.
    const QString otherRoot = platform::registryFolder() + QLatin1String("/HKEY_CLASSES_ROOT.json.saving");
    const QString backup = users + QLatin1String(".backup");
    for (const QString& file : {left, otherRoot, backup})
        WriteBytes(file, "{ half");
    // The save of HKEY_USERS removes only its own ".saving" file and leaves the ".backup" file.
    EXPECT_TRUE(registry.createKey(RegistryRoot::Users, QStringLiteral("y")));
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(otherRoot));   // that root's writer may be at work
    EXPECT_TRUE(QFile::exists(backup));
    // The half-written files did not replace the keys that were saved.
    EXPECT_TRUE(registry.keyExists(RegistryRoot::Users, QStringLiteral("x")));
    EXPECT_TRUE(registry.keyExists(RegistryRoot::Users, QStringLiteral("y")));
}

} // namespace
