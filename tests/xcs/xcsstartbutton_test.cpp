/*
 * Checks that a TxcsStartButtonProperties owned by a bare TComponent, finding no button, ignores
 * every setter and reports zero bounds and false flags.
 */
#include "xcs/xcsstartbutton.h"

#include <gtest/gtest.h>

TEST(TxcsStartButtonProperties, NoButtonIsFoundSoNothingReadsOrChanges)
{
    TComponent owner;
    auto* b = new TxcsStartButtonProperties(&owner);
    b->SetButtonLeft(10);
    b->SetButtonTop(20);
    b->SetButtonWidth(30);
    b->SetButtonHeight(40);
    b->SetEnabled(true);
    b->SetVisible(true);
    EXPECT_EQ(b->ButtonLeft(), 0);
    EXPECT_EQ(b->ButtonTop(), 0);
    EXPECT_EQ(b->ButtonWidth(), 0);
    EXPECT_EQ(b->ButtonHeight(), 0);
    EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(b->Visible());
}
