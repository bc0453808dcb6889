/*
 * Tests the file-association, auto-run and shutdown components against in-memory platform doubles,
 * put in place through the platform::install functions. The Association fixture gives each test a
 * fresh MemoryRegistry, keeps a raw pointer to look inside it, and removes it again in TearDown.
 * One association test uses the XDG implementation instead, inside a private desktop, and checks
 * the results with the real xdg-mime. Tests that install a double put a fresh one back at their
 * end, so later tests start clean.
 */
#include "doubles/memoryautostart.h"
#include "doubles/memoryfileassociations.h"
#include "doubles/memoryregistry.h"
#include "doubles/memorysession.h"
#include "support/privatedesktop.h"
#include "support/recordingresponder.h"
#include "support/testfiles.h"

#include "platform/autostart.h"
#include "platform/fileassociations.h"
#include "platform/fileassociations_xdg.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/session.h"
#include "xcs/xcsautorun.h"
#include "xcs/xcsfileassociation.h"
#include "xcs/xcsshutdown.h"

#include <QProcess>
#include <gtest/gtest.h>

// QString in failure messages as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

// Being in the loading state lets the components it owns hold back their writes until LoadTree
// ends the load.
struct LoadingOwner : TComponent {
    LoadingOwner() { SetState(csLoading); }
};

class Association : public ::testing::Test {
protected:
    // The registry is installed after the responder is cleared. The raw pointer is only used
    // between SetUp and TearDown, while the installed registry holds it.
    void SetUp() override
    {
        Responder().Clear();
        auto r = std::make_unique<platform::MemoryRegistry>();
        registry = r.get();
        platform::installRegistry(std::move(r));
    }
    void TearDown() override { platform::installRegistry(nullptr); }
    QString Default(const char* key) const
    {
        const auto v = registry->value(RegistryRoot::ClassesRoot, QString::fromUtf8(key), QString());
        return v ? v->text : QStringLiteral("<none>");
    }
    void Put(const char* key, const char* text)
    {
        registry->setValue(RegistryRoot::ClassesRoot, QString::fromUtf8(key), QString(), {RegistryValue::String, QString::fromUtf8(text), 0});
    }
    platform::MemoryRegistry* registry = nullptr;
};

TEST_F(Association, ReadsTheRegisteredTypeAndAnIconWithoutANumberIsTheFirst)
{
    // A full chain: extension to type name, then the type's description, icon, and open verb with
    // its description and command.
    Put(".adi", "ADIF.Log");
    Put("ADIF.Log", "ADIF log");
    Put("ADIF.Log\\DefaultIcon", "C:\\TRV\\trv.ico");
    Put("ADIF.Log\\shell\\open", "Открыть");
    Put("ADIF.Log\\shell\\open\\command", "trv \"%1\"");
    TxcsFileAssociation a(nullptr);
    // Given without a dot, the extension is kept with its leading dot.
    a.SetExtension(QStringLiteral("adi"));
    EXPECT_EQ(a.Extension(), QStringLiteral(".adi"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::ExtDescription), QStringLiteral("ADIF.Log"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::FileDescription), QStringLiteral("ADIF log"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::IconFile), QStringLiteral("C:\\TRV\\trv.ico"));
    // An icon entry without a ",n" suffix counts as index 0.
    EXPECT_EQ(a.IconIndex(), 0);
    EXPECT_EQ(a.Get(TxcsFileAssociation::OpenCommand), QStringLiteral("trv \"%1\""));
    EXPECT_EQ(a.Get(TxcsFileAssociation::OpenCommandDescription), QStringLiteral("Открыть"));

    // Only the last comma part is the index. "C:\TRV\trv,ico,3" splits into the file
    // "C:\TRV\trv,ico" and index 3.
    Put("ADIF.Log\\DefaultIcon", "C:\\TRV\\trv,ico,3");
    // Setting the extension again reads the registry again, which picks up the changed icon.
    a.SetExtension(QStringLiteral(".adi"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::IconFile), QStringLiteral("C:\\TRV\\trv,ico"));
    EXPECT_EQ(a.IconIndex(), 3);
}

TEST_F(Association, WritesOnceAfterLoadingAndOnlyTheCommandsThatAreSet)
{
    LoadingOwner form;
    auto* a = new TxcsFileAssociation(&form);
    a->SetExtension(QStringLiteral("trv"));
    a->Set(TxcsFileAssociation::FileDescription, QStringLiteral("Журнал TRV"));
    a->Set(TxcsFileAssociation::EditCommand, QStringLiteral("trv -e \"%1\""));
    a->Set(TxcsFileAssociation::EditCommandDescription, QStringLiteral("Править"));
    // While the owner is loading, nothing has been written yet.
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
    // Ending the load writes everything at once. The type name is derived from the extension:
    // "trv" gives "trvfile".
    form.LoadTree();
    EXPECT_EQ(Default(".trv"), QStringLiteral("trvfile"));
    EXPECT_EQ(Default("trvfile"), QStringLiteral("Журнал TRV"));
    EXPECT_EQ(Default("trvfile\\shell\\edit\\command"), QStringLiteral("trv -e \"%1\""));
    EXPECT_EQ(Default("trvfile\\shell\\edit"), QStringLiteral("Править"));
    // The open command and the icon were never set, so their keys are not created.
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral("trvfile\\shell\\open")));
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral("trvfile\\DefaultIcon")));

    // At run time each change is written at once.
    a->Set(TxcsFileAssociation::IconFile, QStringLiteral("C:\\TRV\\trv.ico"));
    // An icon written without an index gets ",0" appended.
    EXPECT_EQ(Default("trvfile\\DefaultIcon"), QStringLiteral("C:\\TRV\\trv.ico,0"));
    EXPECT_TRUE(a->Unregister());
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
}

TEST_F(Association, WhileDesigningAReadOnlyAssociationWarnsAndWritesNothing)
{
    TxcsFileAssociation a(nullptr);
    // In design mode the association starts read-only. The Set below only warns with a single box
    // and writes nothing.
    a.SetDesigning(true);
    a.SetExtension(QStringLiteral("trv"));
    a.Set(TxcsFileAssociation::FileDescription, QStringLiteral("x"));
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Cannot change the property in Read-Only mode."));
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
    // With read-only off, the same Set writes straight away.
    a.SetReadOnly(false);
    a.Set(TxcsFileAssociation::FileDescription, QStringLiteral("x"));
    EXPECT_EQ(Default("trvfile"), QStringLiteral("x"));
}

// What the real xdg-mime answers, its line end taken off.
QString XdgMime(const QStringList& arguments)
{
    // waitForFinished uses its default timeout. If the run fails, the returned text starts with
    // "xdg-mime did not run", so any equality check fails and shows the reason.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("query")} + arguments);
    if (!query.waitForFinished())
        return QStringLiteral("xdg-mime did not run: ") + query.errorString();
    // trimmed removes the line end that xdg-mime prints after its answer.
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

TEST_F(Association, ReachesTheDesktopWhichThenNamesTheNewTypeAndOurProgramAndForgetsBothWhenUnregistered)
{
    PrivateDesktop desktop;
    // The generic desktop asks libmagic for a file's type; GNOME's path asks the shared MIME
    // database, where the new type lives.
    desktop.SetEnv("XDG_CURRENT_DESKTOP", "GNOME");
    // Uses the real XDG implementation here. The in-memory one is put back at the end of the test.
    platform::installFileAssociations(std::make_unique<platform::XdgFileAssociations>());
    const QString log = desktop.Path(QStringLiteral("home/Мой журнал.trvq"));
    WriteBytes(log, "<EOH>\n");
    const QString entry = desktop.Path(QStringLiteral("data/applications/trv-trvq.desktop"));
    // xdg-mime names a default only when its program is there.
    const QString program = platform::hostPath(QStringLiteral("C:\\TRV\\trv"));
    // Written as a shell script and made executable by its owner, so xdg-mime accepts it as a
    // default program.
    WriteBytes(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    {
        TxcsFileAssociation a(nullptr);
        a.SetExtension(QStringLiteral("trvq"));
        a.Set(TxcsFileAssociation::FileDescription, QStringLiteral("Журнал TRV"));
        a.Set(TxcsFileAssociation::IconFile, QStringLiteral("C:\\TRV\\trv.png"));
        a.Set(TxcsFileAssociation::OpenCommand, QStringLiteral("\"C:\\TRV\\trv\" \"%1\""));
        // The new type is named from the extension: "trvq" becomes application/x-trvqfile.
        EXPECT_EQ(XdgMime({QStringLiteral("filetype"), log}), QStringLiteral("application/x-trvqfile"));
        EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("application/x-trvqfile")}), QStringLiteral("trv-trvq.desktop"));
        EXPECT_TRUE(ReadBytes(desktop.Path(QStringLiteral("config/mimeapps.list")))
                        .contains("[Default Applications]\napplication/x-trvqfile=trv-trvq.desktop;\n"));
        // The desktop entry must pass the check with no complaint, which shows as an empty string.
        EXPECT_EQ(ValidatedDesktopEntry(entry), QString());
        const QByteArray bytes = ReadBytes(entry);
        EXPECT_TRUE(bytes.contains("\nMimeType=application/x-trvqfile;\n")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("\nName=Журнал TRV\n")) << bytes.constData();
        // The Windows-form command "C:\TRV\trv" "%1" turns into the host path of the program
        // followed by %f.
        EXPECT_TRUE(bytes.contains("\nExec=" + program.toUtf8() + " %f\n")) << bytes.constData();

        // A second program's default for another type stays when ours goes.
        WriteBytes(desktop.Path(QStringLiteral("data/applications/other.desktop")),
                   "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n");
        // Appends another program's default, so Unregister must remove only its own line from
        // mimeapps.list.
        WriteBytes(desktop.Path(QStringLiteral("config/mimeapps.list")),
                   ReadBytes(desktop.Path(QStringLiteral("config/mimeapps.list"))) + "text/x-other=other.desktop;\n");
        EXPECT_TRUE(a.Unregister());
    }
    // Once the block closes, the type is no longer recognised, its default is gone and its desktop
    // entry is deleted.
    EXPECT_NE(XdgMime({QStringLiteral("filetype"), log}), QStringLiteral("application/x-trvqfile"));
    EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("application/x-trvqfile")}), QString());
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("text/x-other")}), QStringLiteral("other.desktop"));
    platform::installFileAssociations(std::make_unique<platform::MemoryFileAssociations>());
}

TEST(TxcsAutoRunComponent, AddsAndRemovesTheEntryOfItsKind)
{
    // The pointer is kept so the test can look inside the double after handing it over.
    auto a = std::make_unique<platform::MemoryAutostart>();
    platform::MemoryAutostart* memory = a.get();
    platform::installAutostart(std::move(a));
    TxcsAutoRun run(nullptr);
    // A new component defaults to the machine-wide Run kind.
    EXPECT_EQ(run.Kind(), aekMachineRun);
    run.SetFileName(QStringLiteral("/opt/trv/trv"));
    run.SetKind(aekUserRunOnce);
    run.SetAutoRun(true);
    // With the kind set to user RunOnce, enabling auto-run writes the file name under the key
    // "trv" in that list only.
    EXPECT_EQ(memory->user.runOnce.value(QStringLiteral("trv")), QStringLiteral("/opt/trv/trv"));
    EXPECT_TRUE(memory->user.run.isEmpty());
    EXPECT_TRUE(memory->machine.run.isEmpty() && memory->machine.runOnce.isEmpty());
    run.SetAutoRun(false);
    EXPECT_TRUE(memory->user.runOnce.isEmpty());
    platform::installAutostart(std::make_unique<platform::MemoryAutostart>());
}

TEST(TxcsShutdownComponent, AsksTheSystemForItsActionUnlessRefusedOrCancelled)
{
    auto s = std::make_unique<platform::MemorySession>();
    platform::MemorySession* session = s.get();
    platform::installSession(std::move(s));
    using A = platform::SessionAction;
    TxcsShutdown shutdown(nullptr);
    // Maps each action type to the session request it should produce. aatShutdown asks for Halt.
    struct { TxcsShutdownAction type; A action; } table[] = {
        {aatPowerOff, A::PowerOff}, {aatShutdown, A::Halt}, {aatReboot, A::Reboot},
        {aatLogOff, A::LogOff}, {aatSuspend, A::Suspend}, {aatHibernate, A::Hibernate},
    };
    for (const auto& row : table) {
        session->requests.clear();
        shutdown.ActionType = row.type;
        // Force is on only for the reboot row, so the request's second field shows that Force is
        // passed along.
        shutdown.Force = row.type == aatReboot;
        EXPECT_TRUE(shutdown.Execute());
        EXPECT_EQ(session->requests, (QList<platform::MemorySession::Request>{{row.action, row.type == aatReboot}}));
    }

    session->requests.clear();
    // The handler clearing can cancels the shutdown before the session is asked.
    shutdown.OnQueryShutdown = [](TComponent*, bool& can) { can = false; };
    EXPECT_FALSE(shutdown.Execute());
    shutdown.OnQueryShutdown = nullptr;
    // A session that refuses makes Execute fail too.
    session->allow = false;
    EXPECT_FALSE(shutdown.Execute());
    session->allow = true;
    session->succeed = false;
    EXPECT_FALSE(shutdown.Execute());
    // Of the three failing calls, only one got as far as recording a request.
    EXPECT_EQ(session->requests.size(), 1);
    platform::installSession(std::make_unique<platform::MemorySession>());
}

} // namespace
