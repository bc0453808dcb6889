#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/shapefill.h"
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

namespace {

QByteArray Short(const char* text)
{
    return QByteArray(1, char(qstrlen(text))) + text;
}

} // namespace

TEST(FaceController, StateObjectsCollection)
{
    TDclFaceController controller;
    int changes = 0;
    controller.OnChange = [&](TComponent*) { ++changes; };
    TDclCFCStateObjects& states = controller.States();
    EXPECT_EQ(states.SettingObjects(), &controller.SettingObjects());

    TDclCFCStateObject* first = states.Add();
    EXPECT_EQ(StateKindName(first->Kind()), "Normal");
    EXPECT_EQ(first->Collection(), &states);
    TDclCFCStateObject* hot = states.Add();
    hot->SetKind(4);
    TDclCFCStateObject* hotToo = states.Add();
    hotToo->SetKind(4);
    EXPECT_EQ(changes, 5);   // three additions, two kinds
    hot->SetKind(4);
    EXPECT_EQ(changes, 5);   // unchanged: no notice
    EXPECT_EQ(hotToo->Index(), 2);

    EXPECT_EQ(states.FindState(4), hot);   // the first in collection order
    EXPECT_EQ(states.FindState(kNormalStateKind), first);
    EXPECT_EQ(states.FindState(0), nullptr);

    controller.AddSetting(std::make_unique<TDclColorObject>(), "c");
    hotToo->SetSettings({"c", "missing"});
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(hotToo->Settings, QStringList{"c"});
    ASSERT_EQ(hotToo->Objects().size(), 1u);
    EXPECT_EQ(hotToo->Objects()[0], controller.SettingObjects().Object(0));

    states.Delete(1);
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(states.Count(), 2);
    EXPECT_EQ(states.FindState(4), hotToo);
    EXPECT_EQ(hotToo->Index(), 1);
    states.Delete(5);   // no such state: nothing happens
    EXPECT_EQ(changes, 7);
    states.Clear();
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(states.FindState(4), nullptr);
}

TEST(FaceController, KindStreamsAsSevenIntegers)
{
    for (int kind = 0; kind < kStateKindCount; ++kind) {
        TDclFaceController controller;
        TMemoryStream stream;
        controller.AddState(kind)->WriteKind(stream);
        QByteArray expected("\x01");
        for (std::uint8_t b : StateKind(kind))
            expected += QByteArray("\x02") + char(b);
        expected += '\0';
        EXPECT_EQ(stream.Bytes(), expected) << StateKindName(kind).toStdString();

        TDclCFCStateObject* back = controller.States().Add();
        stream.SetPosition(0);
        back->ReadKind(stream);
        EXPECT_EQ(back->Kind(), kind);
    }

    const struct { QByteArray bytes; const char* kind; } read[] = {
        {QByteArray("\x01\x02\x01\x02\x00\x02\x00\x02\x00\x02\x00\x02\x02\x02\x02\x00", 16), "Focused"},
        // Wider integers are the same values.
        {QByteArray("\x01\x04\x01\x00\x00\x00\x02\x00\x02\x00\x02\x00\x02\x00\x03\x02\x00\x03\x02\x00\x00", 21), "Focused"},
        {QByteArray("\x01\x02\x01\x02\x01\x02\x01\x02\x01\x02\x01\x02\x01\x02\x01\x00", 16), "Normal"},
        {QByteArray("\x01\x02\x00\x02\x00\x00", 6), "Normal"},   // too few values
        {QByteArray("\x01\x00", 2), "Normal"},
    };
    for (const auto& r : read) {
        TDclFaceController controller;
        TDclCFCStateObject* state = controller.AddState(0);
        TMemoryStream stream(r.bytes);
        state->ReadKind(stream);
        EXPECT_EQ(StateKindName(state->Kind()), r.kind) << r.bytes.toHex().toStdString();
    }

    const QByteArray damaged[] = {
        QByteArray(), QByteArray("\x02\x01", 2), QByteArray("\x01\x02\x01", 3),
        QByteArray("\x01\x02", 2), QByteArray("\x01\x06\x01\x41\x00", 5), QByteArray("\x01\x04\x01\x00", 4),
    };
    for (const QByteArray& bytes : damaged) {
        TDclFaceController controller;
        TDclCFCStateObject* state = controller.AddState(4);
        TMemoryStream stream(bytes);
        EXPECT_THROW(state->ReadKind(stream), EReadError) << bytes.toHex().toStdString();
        EXPECT_EQ(StateKindName(state->Kind()), "Hot");
    }
}

TEST(FaceController, SettingsStreamAsClassNameAndProperties)
{
    TDclFaceController source;
    EXPECT_FALSE(source.SettingsStored());
    auto colour = std::make_unique<TDclColorObject>();
    colour->SetColor(clRed);
    source.AddSetting(std::move(colour), "red");
    auto flags = std::make_unique<TDclCtlSettings>();
    flags->Set(TDclCtlSettings::Transparent, true);
    flags->Set(TDclCtlSettings::CtlXP, false);
    source.AddSetting(std::move(flags));
    auto caption = std::make_unique<TDclFxCaption>();
    caption->SetStyle(tdRaised);
    caption->SetLightColor(0x123456);
    caption->SetAngle(300);
    source.AddSetting(std::move(caption), "cap");
    source.AddSetting(std::make_unique<TDclColorObject>(), "plain");
    auto bevel = std::make_unique<TDclBevel>();
    bevel->SetStyleOuter(TDclBevelStyle::bvLowered);
    bevel->SetWidthOuter(3);
    bevel->SetBorderSides(fsLeft | fsTop);
    source.AddSetting(std::move(bevel), "frame");
    auto fill = std::make_unique<TDclFillObject>();
    fill->SetStyle(sfGradient);
    fill->SetOffsetX(-5);
    fill->SetOptions(foQuickDraw);
    source.AddSetting(std::move(fill), "fill");
    auto effect = std::make_unique<TDclBitmapEffectObject>();
    effect->SetFlag(TDclBitmapEffectObject::GrayScale, true);
    effect->SetBrightness(-300);
    source.AddSetting(std::move(effect), "fx");
    EXPECT_TRUE(source.SettingsStored());

    TMemoryStream stream;
    source.WriteSettings(stream);
    const QByteArray expected = QByteArray("\x01") +
        "\x06" + Short("TDclColorObject") + "\x06" + Short("red") +
            "\x01" + Short("Color") + "\x07" + Short("clRed") + '\0' +
        "\x06" + Short("TDclCtlSettings") + "\x06" + Short("TDclCtlSettings0") +
            "\x01" + Short("Transparent") + "\x09" + Short("CtlXP") + "\x08" + '\0' +
        "\x06" + Short("TDclFxCaption") + "\x06" + Short("cap") +
            "\x01" + Short("LightColor") + QByteArray("\x04\x56\x34\x12\x00", 5) +
            Short("Style") + "\x07" + Short("tdRaised") +
            Short("Angle") + QByteArray("\x03\x2c\x01", 3) + '\0' +
        "\x06" + Short("TDclColorObject") + "\x06" + Short("plain") + "\x01" + '\0' +
        "\x06" + Short("TDclBevel") + "\x06" + Short("frame") +
            "\x01" + Short("StyleOuter") + "\x07" + Short("bvLowered") + Short("WidthOuter") + "\x02\x03" +
            Short("BorderSides") + "\x0b" + Short("fsLeft") + Short("fsTop") + '\0' +
            Short("Mode") + "\x07" + Short("bmCustom") + '\0' +   // the mode is always stored
        "\x06" + Short("TDclFillObject") + "\x06" + Short("fill") +
            "\x01" + Short("Style") + "\x07" + Short("sfGradient") + Short("OffsetX") + "\x02\xfb" +
            Short("Options") + "\x0b" + Short("foQuickDraw") + '\0' + '\0' +
        "\x06" + Short("TDclBitmapEffectObject") + "\x06" + Short("fx") +
            "\x01" + Short("GrayScale") + "\x09" + Short("Brightness") + QByteArray("\x03\x01\xff", 3) + '\0' +
        '\0';
    EXPECT_EQ(stream.Bytes().toHex(' '), expected.toHex(' '));

    // Read back through the same path, with a state that names them, then loaded.
    TDclFaceController target;
    TMemoryStream states;
    source.AddState(2)->WriteKind(states);
    stream.SetPosition(0);
    states.SetPosition(0);
    target.ReadSettings(stream);
    TDclCFCStateObject* state = target.States().Add();
    state->ReadKind(states);
    state->Settings = QStringList{"cap", "gone", "TDclCtlSettings0", "red"};
    target.Loaded();
    EXPECT_EQ(state->Settings, QStringList({"cap", "TDclCtlSettings0", "red"}));

    ASSERT_EQ(target.SettingObjects().Count(), 7);
    auto* fillBack = static_cast<TDclFillObject*>(target.SettingObjects().Find("fill"));
    EXPECT_EQ(fillBack->Style(), sfGradient);
    EXPECT_EQ(fillBack->OffsetX(), -5);
    EXPECT_EQ(fillBack->Options(), unsigned(foQuickDraw));
    auto* effectBack = static_cast<TDclBitmapEffectObject*>(target.SettingObjects().Find("fx"));
    EXPECT_TRUE(effectBack->GetFlag(TDclBitmapEffectObject::GrayScale));
    EXPECT_EQ(effectBack->Brightness(), -255);
    auto* frame = static_cast<TDclBevel*>(target.SettingObjects().Find("frame"));
    EXPECT_EQ(frame->StyleOuter(), TDclBevelStyle::bvLowered);
    EXPECT_EQ(frame->WidthOuter(), 3);
    EXPECT_EQ(frame->BorderSides(), fsLeft | fsTop);
    EXPECT_EQ(target.SettingObjects().SettingName(1), "TDclCtlSettings0");
    EXPECT_EQ(static_cast<TDclColorObject*>(target.SettingObjects().Find("red"))->Color(), clRed);
    EXPECT_EQ(static_cast<TDclColorObject*>(target.SettingObjects().Find("plain"))->Color(), clBtnFace);
    auto* flagsBack = static_cast<TDclCtlSettings*>(target.SettingObjects().Find("TDclCtlSettings0"));
    EXPECT_EQ(flagsBack->SummaryText(), "Transp.: True, CtlXP: False");
    auto* captionBack = dynamic_cast<TDclFxCaption*>(target.SettingObjects().Find("cap"));
    ASSERT_NE(captionBack, nullptr);
    EXPECT_EQ(captionBack->Style(), tdRaised);
    EXPECT_EQ(captionBack->LightColor(), TColor(0x123456));
    EXPECT_EQ(captionBack->Angle(), 300);
    FakeControl control;
    control.focused = true;
    EXPECT_EQ(target.Get3DCaption(&control), captionBack);
    EXPECT_EQ(target.GetColor(&control), clRed);
    EXPECT_TRUE(target.GetTransparent(&control));

    // Every cut of the stream is refused with the read error and adds nothing.
    for (qsizetype n = 0; n < expected.size(); ++n) {
        TDclFaceController damaged;
        damaged.AddSetting(std::make_unique<TDclBevel>(), "kept");
        TMemoryStream cut(expected.left(n));
        EXPECT_THROW(damaged.ReadSettings(cut), EReadError) << n;
        ASSERT_EQ(damaged.SettingObjects().Count(), 1);
    }
}

TEST(FaceController, SettingsOfUnknownClassesAndDamagedValues)
{
    // A class the library does not build is read past; an empty name takes the numbering rule.
    const QByteArray known = QByteArray("\x01") +
        "\x06" + Short("TDclGradient") + "\x06" + Short("g") + "\x01" + Short("Colors") +
            "\x01\x02\x05\x06" + Short("x") + QByteArray("\x09\x00", 2) + Short("Kinds") + "\x0b" + Short("a") + '\0' + Short("Steps") + QByteArray("\x03\x00\x01", 3) + '\0' +
        "\x06" + Short("TDclBevel") + "\x06" + QByteArray(1, '\0') + "\x01" + '\0' +
        "\x06" + Short("TDclBevel") + "\x06" + QByteArray(1, '\0') + "\x01" + '\0' + '\0';
    TDclFaceController controller;
    TMemoryStream stream(known);
    controller.ReadSettings(stream);
    ASSERT_EQ(controller.SettingObjects().Count(), 2);
    EXPECT_EQ(controller.SettingObjects().SettingName(0), "TDclBevel0");
    EXPECT_EQ(controller.SettingObjects().SettingName(1), "TDclBevel1");
    EXPECT_EQ(stream.Position(), known.size());

    const auto colour = [](const QByteArray& properties) {
        return QByteArray("\x01\x06") + Short("TDclColorObject") + "\x06" + Short("c") + "\x01" + properties + '\0' + '\0';
    };
    const QByteArray damaged[] = {
        colour(Short("Colour") + "\x02\x01"),                     // no such property
        colour(Short("Color") + "\x07" + Short("clNoSuchColour")),
        colour(Short("Color") + "\x09"),                          // a Boolean for a colour
        QByteArray("\x01\x06") + Short("TDclCtlSettings") + "\x06" + Short("s") + "\x01" + Short("CtlXP") + "\x02\x01" + '\0' + '\0',
        QByteArray("\x01\x06") + Short("TDcl3DCaption") + "\x06" + Short("s") + "\x01" + Short("Style") + "\x07" + Short("tdNothing") + '\0' + '\0',
        QByteArray("\x01\x06") + Short("TDcl3DCaption") + "\x06" + Short("s") + "\x01" + Short("LightDepth") + QByteArray("\x03\x00\x01", 3) + '\0' + '\0',
        QByteArray("\x01\x06") + Short("TDclFxCaption") + "\x06" + Short("s") + "\x01" + Short("Angle") + "\x03\x6d\x01" + '\0' + '\0',
        QByteArray("\x01\x06") + Short("TDclBevel") + "\x06" + Short("s") + "\x01" + Short("BorderSides") + "\x0b" + Short("fsMiddle") + '\0' + '\0' + '\0',
        QByteArray("\x01\x06") + Short("TDclBevel") + "\x06" + Short("s") + "\x01" + Short("WidthInner") + "\x02\x33" + '\0' + '\0',
        QByteArray("\x01\x02\x05", 3),                            // a number for a class name
        QByteArray("\x01\x06") + Short("Other") + "\x06" + Short("o") + "\x01" + Short("P") + "\x0e" + '\0' + '\0',
        QByteArray("\x01\x06") + Short("Other") + "\x06" + Short("o") + "\x01" + Short("P") + QByteArray(40, '\x01'),
    };
    for (const QByteArray& bytes : damaged) {
        TDclFaceController target;
        TMemoryStream in(bytes);
        EXPECT_THROW(target.ReadSettings(in), EReadError) << bytes.toHex(' ').toStdString();
        EXPECT_EQ(target.SettingObjects().Count(), 0);
    }
}
