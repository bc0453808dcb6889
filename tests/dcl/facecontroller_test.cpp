#include "dcl/bevel.h"
#include "dcl/captions.h"
#include "dcl/facecontroller.h"
#include "dcl/faceinterfaces.h"

#include <gtest/gtest.h>

namespace {

// A control as the controller sees it: state flags and its own look.
struct FakeControl : TComponent, IDclFaceControl, IDclEditState {
    bool focused = false, mouse = false, enabled = true, wrong = false, readOnly = false, modified = false;
    bool IsFocused() override { return focused; }
    bool IsMouseOver() override { return mouse; }
    bool GetTransparent() override { return true; }
    bool GetCtlXP() override { return true; }
    bool GetThemedLook() override { return false; }
    bool GetCtl3D() override { return true; }
    bool IsEnabled() override { return enabled; }
    TColor GetColor() override { return clAqua; }
    bool IsModified() override { return modified; }
    bool IsReadOnly() override { return readOnly; }
    bool IsWrongData() override { return wrong; }
};

} // namespace

TEST(FaceController, StateOfAControl)
{
    const struct { bool focused, mouse, enabled, wrong, readOnly, modified; const char* kind; } rows[] = {
        {true, false, false, false, false, false, "Disabled"},
        {true, false, true, true, false, false, "Error"},
        {true, true, true, false, false, false, "Focused"},
        {false, true, true, false, false, true, "Hot"},
        {false, true, true, false, true, false, "ReadOnly"},
        {false, false, true, false, false, true, "Modified"},
        {false, false, true, false, false, false, "Normal"},
    };
    for (const auto& r : rows) {
        FakeControl c;
        c.focused = r.focused;
        c.mouse = r.mouse;
        c.enabled = r.enabled;
        c.wrong = r.wrong;
        c.readOnly = r.readOnly;
        c.modified = r.modified;
        EXPECT_EQ(StateKindName(MatchStateKind(ReadControlConditions(&c))), r.kind);
    }
    TComponent plain;   // no interfaces: disabled
    EXPECT_EQ(StateKindName(MatchStateKind(ReadControlConditions(&plain))), "Disabled");

    EXPECT_EQ(StateKindFromValues({1, 0, 0, 0, 0, 2, 2}), 2);
    EXPECT_EQ(StateKindName(StateKindFromValues({1, 1, 1, 1, 1, 1, 1})), "Normal");
    EXPECT_EQ(StateKindName(StateKindFromValues({0, 0, 0})), "Normal");
}

TEST(FaceController, LookUpsFollowTheState)
{
    TDclFaceController controller;
    auto colour = std::make_unique<TDclColorObject>();
    colour->SetColor(clRed);
    EXPECT_EQ(controller.AddSetting(std::move(colour)), 0);
    EXPECT_EQ(controller.AddSetting(std::make_unique<TDclFxCaption>(), "caption"), 1);
    EXPECT_EQ(controller.AddSetting(std::make_unique<TDclBevel>()), 2);
    EXPECT_EQ(controller.AddSetting(std::make_unique<TDclBevel>()), 3);
    EXPECT_EQ(controller.AddSetting(nullptr), -1);
    EXPECT_EQ(controller.SettingObjects().SettingName(0), "TDclColorObject0");
    EXPECT_EQ(controller.SettingObjects().SettingName(2), "TDclBevel0");
    EXPECT_EQ(controller.SettingObjects().SettingName(3), "TDclBevel1");

    TDclCFCStateObject* focused = controller.AddState(2);
    focused->Settings = QStringList({"gone", "TDclColorObject0", "caption", "TDclBevel1"});
    controller.Loaded();
    EXPECT_EQ(focused->Settings, QStringList({"TDclColorObject0", "caption", "TDclBevel1"}));

    FakeControl control;
    TFont own;
    EXPECT_EQ(controller.GetColor(&control), clAqua);   // normal: no state, the control's own
    EXPECT_EQ(controller.Get3DCaption(&control), nullptr);
    EXPECT_EQ(controller.GetFont(&control, &own), &own);
    EXPECT_TRUE(controller.GetTransparent(&control));
    control.focused = true;
    EXPECT_EQ(controller.GetColor(&control), clRed);
    EXPECT_NE(dynamic_cast<TDclFxCaption*>(controller.Get3DCaption(&control)), nullptr);   // derived class found
    EXPECT_EQ(controller.GetBevel(&control), controller.SettingObjects().Object(3));

    TDclFaceController copy;
    copy.Assign(&controller);
    EXPECT_EQ(copy.SettingObjects().Count(), 4);
    EXPECT_EQ(static_cast<TDclColorObject*>(copy.SettingObjects().Object(0))->Color(), clRed);
    EXPECT_EQ(copy.GetColor(&control), clRed);
    EXPECT_NE(copy.GetBevel(&control), controller.GetBevel(&control));

    EXPECT_EQ(CreateSettingObject("TDclGradient"), nullptr);
    EXPECT_EQ(CreateSettingObject("TFont")->ClassName(), "TFont");
    TDclCtlSettings settings;
    settings.Set(TDclCtlSettings::Transparent, true);
    EXPECT_EQ(settings.SummaryText(), "Transp.: True, CtlXP: True");
}
