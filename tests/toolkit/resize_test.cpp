#include "toolkit/extctrls.h"
#include "toolkit/tform.h"

#include <gtest/gtest.h>

namespace {

// Records the size it had, and its aligned child's, each time Resize runs.
class RecordingPanel : public TPanel {
public:
    using TPanel::TPanel;
    void Resize() override
    {
        TPanel::Resize();
        seen.push_back({Width(), child ? child->Width() : -1});
    }
    std::vector<std::pair<int, int>> seen;
    TControl* child = nullptr;
};

} // namespace

TEST(Resize, RunsOnEverySizeChangeAfterRealigningButNotWhileLoading)
{
    TForm form(nullptr);   // hidden throughout, and loading until LoadTree
    auto* panel = new RecordingPanel(&form);
    panel->SetParent(&form);
    auto* child = new TPanel(&form);
    child->SetParent(panel);
    child->SetAlign(alClient);
    panel->child = child;
    panel->SetBounds(0, 0, 100, 50);
    EXPECT_TRUE(panel->seen.empty());

    form.LoadTree();
    panel->SetBounds(0, 0, 200, 50);
    panel->SetBounds(0, 0, 200, 50);   // same size: nothing
    panel->SetAlign(alTop);            // the form's realign widens it
    ASSERT_EQ(panel->seen.size(), 2u);
    // The child already fills the panel inside its one-pixel bevel.
    EXPECT_EQ(panel->seen[0], std::make_pair(200, 198));
    EXPECT_EQ(panel->seen[1].first, form.ClientWidth());
    EXPECT_EQ(panel->seen[1].second, form.ClientWidth() - 2);
    EXPECT_FALSE(form.Visible());
}
