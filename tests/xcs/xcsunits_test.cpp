/*
 * Tests that start-up registers the component classes, the TaskbarCreated message, the OS version,
 * the layered-window call and extra colour names, and that a second start-up adds nothing. It also
 * checks that shut-down removes the colour names and the layered-window call.
 */
#include "toolkit/classes.h"
#include "toolkit/colorident.h"
#include "toolkit/registeredmessages.h"
#include "xcs/xcsunits.h"
#include "xcs/xcsversion.h"

#include <gtest/gtest.h>

TEST(XcsUnits, StartUpRegistersOnceAndShutDownTakesTheColoursBack)
{
    xcsStartUnits(QStringLiteral("/opt/trv/trv"));
    const QStringList classes = RegisteredClassNames();
    EXPECT_TRUE(classes.contains(QStringLiteral("TxcsFolderMonitor")));
    EXPECT_TRUE(classes.contains(QStringLiteral("TxcsThreadComponent")));
    const unsigned taskbarCreated = xcsTaskbarCreatedMessage();
    // Registered window messages are numbered from 0xC000 upward.
    EXPECT_GE(taskbarCreated, 0xC000u);

    // A repeated start-up registers no class twice and keeps the same message number.
    xcsStartUnits(QStringLiteral("/opt/trv/trv"));
    EXPECT_EQ(RegisteredClassNames().size(), classes.size());
    EXPECT_EQ(xcsTaskbarCreatedMessage(), taskbarCreated);
    // Registering the name directly returns the number start-up already obtained.
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("TaskbarCreated")), taskbarCreated);
    EXPECT_EQ(xcsVersion().code, wvWinXP);
    EXPECT_NE(xcsLayeredWindowCall(), nullptr);

    EXPECT_EQ(StringToColor(QStringLiteral("clOrange")), RGB(255, 104, 0));
    EXPECT_EQ(ColorToString(RGB(255, 104, 0)), QStringLiteral("clOrange"));
    EXPECT_EQ(ColorToString(RGB(192, 152, 255)), QStringLiteral("clLavender"));

    xcsEndUnits();
    TColor color = 0;
    EXPECT_FALSE(IdentToColor(QStringLiteral("clOrange"), color));
    // Without its name, the colour prints as hex with red in the low byte, as RGB packs it.
    EXPECT_EQ(ColorToString(RGB(255, 104, 0)), QStringLiteral("$000068FF"));
    EXPECT_EQ(xcsLayeredWindowCall(), nullptr);
}
