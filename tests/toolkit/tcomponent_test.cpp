/*
 * Checks that a form's constructor leaves the components it builds loading until DoCreate runs
 * Loaded once for each. It also checks that RegisterWindowMessage gives message numbers by name.
 * Probe logs its name with a plus or a minus for the loading flag, and ProbeForm nests one probe
 * under another so that the log shows the order.
 */
#include "toolkit/registeredmessages.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

namespace {

// Records the order in which Loaded runs and whether the component was still loading then.
struct Probe : TComponent {
    Probe(TComponent* owner, QString name, QStringList* log) : TComponent(owner), log_(log)
    {
        SetName(name);
    }
    void Loaded() override
    {
        // The flag is read before the base Loaded runs, so the entry shows the state Loaded was
        // entered with.
        log_->append(Name() + (ComponentState() & csLoading ? "+" : "-"));
        TComponent::Loaded();
    }
    QStringList* log_;
};

struct ProbeForm : TForm {
    explicit ProbeForm(TComponent* owner, QStringList* log) : TForm(owner)
    {
        auto* a = new Probe(this, "a", log);
        // Owned by a, not by the form, so its Loaded is expected before a's.
        new Probe(a, "a1", log);
        new Probe(this, "b", log);
    }
};

} // namespace

TEST(TComponentTest, LoadedRunsOnceForEveryComponentAFormBuildsAndNotForLaterOnes)
{
    QStringList log;
    auto app = std::make_unique<TApplication>();
    ProbeForm* form = new ProbeForm(app.get(), &log);
    ASSERT_TRUE(form->FindComponent("b")->ComponentState() & TComponent::csLoading);
    form->DoCreate();
    EXPECT_EQ(log, (QStringList{"a1+", "a+", "b+"}));
    EXPECT_FALSE(form->ComponentState() & TComponent::csLoading);
    EXPECT_FALSE(form->FindComponent("a")->ComponentState() & TComponent::csLoading);

    // Made after DoCreate, it never loads, and the second DoCreate adds nothing, leaving three
    // entries.
    auto* late = new Probe(form, "late", &log);
    EXPECT_FALSE(late->ComponentState() & TComponent::csLoading);
    form->DoCreate();
    EXPECT_EQ(log.size(), 3);
}

TEST(TComponentTest, RegisteredMessageNumbersAreSharedByNameInTheUserRange)
{
    const unsigned first = RegisterWindowMessage("TaskbarCreated");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    // Names match without regard to case, and the empty name gets 0, outside the range.
    EXPECT_EQ(RegisterWindowMessage("taskbarcreated"), first);
    const unsigned other = RegisterWindowMessage("TRV private message");
    EXPECT_NE(other, first);
    EXPECT_GE(other, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}
