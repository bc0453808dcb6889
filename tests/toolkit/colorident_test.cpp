/*
 * Checks the colour-identifier table and the class registry, both looked up by name without regard
 * to case. A registered colour name is preferred over the toolkit's own when a colour is turned
 * into text, and removing it brings the toolkit's name back. A second class registration under an
 * existing name is refused, and the first factory stays in use.
 */
#include "toolkit/classes.h"
#include "toolkit/colorident.h"
#include "toolkit/sysutils.h"

#include <gtest/gtest.h>

TEST(ColorIdent, RegisteredNamesComeBeforeTheToolkitsAndGoAway)
{
    EXPECT_EQ(StringToColor(QStringLiteral("clRed")), clRed);
    EXPECT_EQ(ColorToString(clRed), QStringLiteral("clRed"));
    // RGB puts red in the low byte, so the text is $00BBGGRR: (1, 2, 3) gives $00030201.
    EXPECT_EQ(ColorToString(RGB(1, 2, 3)), QStringLiteral("$00030201"));
    EXPECT_EQ(StringToColor(QStringLiteral("$00030201")), RGB(1, 2, 3));
    // An unknown "cl" name throws EConvertError rather than falling back to a default colour.
    EXPECT_THROW(StringToColor(QStringLiteral("clNoSuch")), EConvertError);

    RegisterColorIdent(QStringLiteral("clScarlet"), clRed);
    EXPECT_EQ(ColorToString(clRed), QStringLiteral("clScarlet"));
    // The lookup ignores case, so "clscarlet" finds "clScarlet".
    EXPECT_EQ(StringToColor(QStringLiteral("clscarlet")), clRed);
    UnregisterColorIdent(QStringLiteral("clScarlet"));
    EXPECT_EQ(ColorToString(clRed), QStringLiteral("clRed"));
    TColor c = 0;
    // Once unregistered, the name is not found and IdentToColor reports false.
    EXPECT_FALSE(IdentToColor(QStringLiteral("clScarlet"), c));
}

TEST(ClassRegistry, ASecondRegistrationOfANameIsSkipped)
{
    int built = 0;
    EXPECT_TRUE(RegisterClass(QStringLiteral("TProbe"), [&](TComponent* o) { ++built; return new TComponent(o); }));
    // A name that differs only in case counts as the same name, so this registration is refused
    // and its factory is never used.
    EXPECT_FALSE(RegisterClass(QStringLiteral("tprobe"), [](TComponent*) -> TComponent* { return nullptr; }));
    TComponent owner;
    ASSERT_TRUE(GetClass(QStringLiteral("TProbe")));
    // GetClass returns the factory, and calling it with an owner builds the component.
    TComponent* made = GetClass(QStringLiteral("TProbe"))(&owner);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(made->Owner(), &owner);
    // The registry outlives this test, so the probe name is removed and shown to be gone.
    UnRegisterClass(QStringLiteral("TProbe"));
    EXPECT_FALSE(GetClass(QStringLiteral("TProbe")));
}
