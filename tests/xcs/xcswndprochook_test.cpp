/*
 * Tests TxcsWndProcHook, which puts its own handlers around a control's window procedure. Recorder
 * plays the previous procedure: it logs each message and returns 7. The fixture's before handler
 * logs each message and marks only WM_CLOSE as handled, and the after handler logs the message and
 * its result. The tests cover the calling order, switching the hook on and off, moving it between
 * controls, noticing a deleted control, and finding a control by window handle.
 */
#include "toolkit/extctrls.h"
#include "toolkit/tform.h"
#include "xcs/xcswndprochook.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A control whose own procedure records what reaches it.
class Recorder : public TWinControl {
public:
    explicit Recorder(TComponent* owner, std::vector<QString>* log) : TWinControl(owner, new QWidget()), log_(log) {}
    void WndProc(TMessage& m) override
    {
        log_->push_back(QStringLiteral("previous %1").arg(m.Msg));
        // Returning 7 lets the tests tell a message that reached this procedure from one that was
        // skipped and kept its result of 0.
        m.Result = 7;
    }

private:
    std::vector<QString>* log_;
};

struct HookFixture {
    TComponent owner;
    std::vector<QString> log;
    // The hook is created with owner as its owner and is never deleted directly by the fixture.
    TxcsWndProcHook* hook = new TxcsWndProcHook(&owner);

    HookFixture()
    {
        hook->OnMessageBefore = [this](TComponent*, TMessage& m, bool& handled) {
            log.push_back(QStringLiteral("before %1").arg(m.Msg));
            // Only WM_CLOSE is marked handled, so WM_CLOSE never reaches Recorder and its Result
            // stays 0.
            handled = m.Msg == WM_CLOSE;
        };
        hook->OnMessageAfter = [this](TComponent*, TMessage& m) { log.push_back(QStringLiteral("after %1 = %2").arg(m.Msg).arg(m.Result)); };
    }
};

TEST(TxcsWndProcHook, BeforeThenThePreviousProcedureThenAfterAndHandledSkipsThePrevious)
{
    HookFixture f;
    auto* control = new Recorder(&f.owner, &f.log);
    f.hook->SetWinControl(control);
    control->Perform(WM_PAINT);
    EXPECT_EQ(f.log, std::vector<QString>{"previous 15"});   // not active yet
    f.log.clear();

    f.hook->SetActive(true);
    EXPECT_EQ(control->Perform(WM_PAINT), 7);
    EXPECT_EQ(control->Perform(WM_CLOSE), 0);
    // WM_PAINT (15) runs before, then previous, then after with 7. WM_CLOSE (16) is handled in
    // before, so previous is skipped and after sees 0.
    const std::vector<QString> expected = {"before 15", "previous 15", "after 15 = 7", "before 16", "after 16 = 0"};
    EXPECT_EQ(f.log, expected);

    f.log.clear();
    f.hook->SetActive(false);
    control->Perform(WM_PAINT);
    EXPECT_EQ(f.log, std::vector<QString>{"previous 15"});
}

TEST(TxcsWndProcHook, ChangingTheControlMovesTheHookAndItsRemovalIsNoticed)
{
    int changes = 0;   // outlives the fixture, whose hook reports its last change when freed
    HookFixture f;
    auto* first = new Recorder(&f.owner, &f.log);
    auto* second = new Recorder(&f.owner, &f.log);
    f.hook->OnChangeWinControl = [&](TComponent*) { ++changes; };
    f.hook->SetWinControl(first);
    f.hook->SetActive(true);
    f.hook->SetWinControl(second);
    // Each SetWinControl fired OnChangeWinControl, once for first and once for second.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(f.hook->Hooked());

    first->Perform(WM_PAINT);
    // Moving the hook restored first's own procedure, so only Recorder logs there.
    EXPECT_EQ(f.log, std::vector<QString>{"previous 15"});
    f.log.clear();
    second->Perform(WM_PAINT);
    // The three entries are before, previous and after.
    EXPECT_EQ(f.log.size(), 3u);

    delete second;
    EXPECT_EQ(f.hook->WinControl(), nullptr);
    EXPECT_FALSE(f.hook->Hooked());
    // Deleting the hooked control cleared WinControl, undid the hook and counted as a third
    // change.
    EXPECT_EQ(changes, 3);
    f.hook->SetActive(false);   // nothing left to unhook
    f.hook->SetWinControl(first);
    // Setting a control while inactive stores nothing hooked, and Active stays false.
    EXPECT_TRUE(f.hook->Active() == false && !f.hook->Hooked());
}

TEST(TxcsWndProcHook, ByHandleOnlyTheProgramsOwnWindows)
{
    TComponent owner;
    TForm* form = new TForm(&owner);
    form->Show();
    auto* hook = new TxcsWndProcHook(&owner);
    int handles = 0, seen = 0;
    hook->OnChangeHandle = [&](TComponent*) { ++handles; };
    hook->OnMessageBefore = [&](TComponent*, TMessage&, bool&) { ++seen; };
    hook->SetActive(true);

    hook->SetHandle(WId(0x7fff0001));   // no window of this program
    EXPECT_EQ(hook->WinControl(), nullptr);
    EXPECT_FALSE(hook->Hooked());

    hook->SetHandle(form->Widget()->window()->winId());
    // The top-level window's id maps back to the form that owns it.
    EXPECT_EQ(hook->WinControl(), form);
    EXPECT_TRUE(hook->Hooked());
    form->Perform(WM_PAINT);
    EXPECT_EQ(seen, 1);
    // OnChangeHandle fired for both SetHandle calls, including the one that found no control.
    EXPECT_EQ(handles, 2);
}

} // namespace
