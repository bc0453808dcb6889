#include "support/recordingresponder.h"

#include "platform/autostart.h"
#include "platform/registry.h"
#include "platform/session.h"
#include "xcs/xcsautorun.h"
#include "xcs/xcsfileassociation.h"
#include "xcs/xcsshutdown.h"

#include <gtest/gtest.h>

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

struct LoadingOwner : TComponent {
    LoadingOwner() { SetState(csLoading); }
};

class Association : public ::testing::Test {
protected:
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
    Put(".adi", "ADIF.Log");
    Put("ADIF.Log", "ADIF log");
    Put("ADIF.Log\\DefaultIcon", "C:\\TRV\\trv.ico");
    Put("ADIF.Log\\shell\\open", "Открыть");
    Put("ADIF.Log\\shell\\open\\command", "trv \"%1\"");
    TxcsFileAssociation a(nullptr);
    a.SetExtension(QStringLiteral("adi"));
    EXPECT_EQ(a.Extension(), QStringLiteral(".adi"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::ExtDescription), QStringLiteral("ADIF.Log"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::FileDescription), QStringLiteral("ADIF log"));
    EXPECT_EQ(a.Get(TxcsFileAssociation::IconFile), QStringLiteral("C:\\TRV\\trv.ico"));
    EXPECT_EQ(a.IconIndex(), 0);
    EXPECT_EQ(a.Get(TxcsFileAssociation::OpenCommand), QStringLiteral("trv \"%1\""));
    EXPECT_EQ(a.Get(TxcsFileAssociation::OpenCommandDescription), QStringLiteral("Открыть"));

    Put("ADIF.Log\\DefaultIcon", "C:\\TRV\\trv,ico,3");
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
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
    form.LoadTree();
    EXPECT_EQ(Default(".trv"), QStringLiteral("trvfile"));
    EXPECT_EQ(Default("trvfile"), QStringLiteral("Журнал TRV"));
    EXPECT_EQ(Default("trvfile\\shell\\edit\\command"), QStringLiteral("trv -e \"%1\""));
    EXPECT_EQ(Default("trvfile\\shell\\edit"), QStringLiteral("Править"));
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral("trvfile\\shell\\open")));
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral("trvfile\\DefaultIcon")));

    // At run time each change is written at once.
    a->Set(TxcsFileAssociation::IconFile, QStringLiteral("C:\\TRV\\trv.ico"));
    EXPECT_EQ(Default("trvfile\\DefaultIcon"), QStringLiteral("C:\\TRV\\trv.ico,0"));
    EXPECT_TRUE(a->Unregister());
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
}

TEST_F(Association, WhileDesigningAReadOnlyAssociationWarnsAndWritesNothing)
{
    TxcsFileAssociation a(nullptr);
    a.SetDesigning(true);
    a.SetExtension(QStringLiteral("trv"));
    a.Set(TxcsFileAssociation::FileDescription, QStringLiteral("x"));
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Cannot change the property in Read-Only mode."));
    EXPECT_FALSE(registry->keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".trv")));
    a.SetReadOnly(false);
    a.Set(TxcsFileAssociation::FileDescription, QStringLiteral("x"));
    EXPECT_EQ(Default("trvfile"), QStringLiteral("x"));
}

TEST(TxcsAutoRunComponent, AddsAndRemovesTheEntryOfItsKind)
{
    auto a = std::make_unique<platform::MemoryAutostart>();
    platform::MemoryAutostart* memory = a.get();
    platform::installAutostart(std::move(a));
    TxcsAutoRun run(nullptr);
    EXPECT_EQ(run.Kind(), aekMachineRun);
    run.SetFileName(QStringLiteral("/opt/trv/trv"));
    run.SetKind(aekUserRunOnce);
    run.SetAutoRun(true);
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
    struct { TxcsShutdownAction type; A action; } table[] = {
        {aatPowerOff, A::PowerOff}, {aatShutdown, A::Halt}, {aatReboot, A::Reboot},
        {aatLogOff, A::LogOff}, {aatSuspend, A::Suspend}, {aatHibernate, A::Hibernate},
    };
    for (const auto& row : table) {
        session->requests.clear();
        shutdown.ActionType = row.type;
        shutdown.Force = row.type == aatReboot;
        EXPECT_TRUE(shutdown.Execute());
        EXPECT_EQ(session->requests, (QList<platform::MemorySession::Request>{{row.action, row.type == aatReboot}}));
    }

    session->requests.clear();
    shutdown.OnQueryShutdown = [](TComponent*, bool& can) { can = false; };
    EXPECT_FALSE(shutdown.Execute());
    shutdown.OnQueryShutdown = nullptr;
    session->allow = false;
    EXPECT_FALSE(shutdown.Execute());
    session->allow = true;
    session->succeed = false;
    EXPECT_FALSE(shutdown.Execute());
    EXPECT_EQ(session->requests.size(), 1);
    platform::installSession(std::make_unique<platform::MemorySession>());
}

} // namespace
