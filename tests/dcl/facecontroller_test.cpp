/*
 * Tests the face controller through a fake control: mapping a control's conditions to a state
 * kind, looking up colour, caption, bevel and font through the state whose kind matches, keeping
 * the state collection and its change notices, and storing state kinds, setting objects and the
 * state list in a binary stream. Expected streams are assembled byte by byte, with Short for
 * length-prefixed texts, so any change in the layout fails the comparison. Damaged or truncated
 * input must throw EReadError and leave the controller as it was.
 */
#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/shapefill.h"
#include "dcl/captions.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclstreams.h"
#include "dcl/facecontroller.h"
#include "dcl/faceinterfaces.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A control as the controller sees it: state flags and its own look.
struct FakeControl : TComponent, IDclFaceControl, IDclEditState {
    // These are the conditions each test sets; every other answer is fixed, so a lookup that finds
    // no state falls back to them: transparent, XP and 3D on, no themed look, and clAqua.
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
    // The rows fix the order of precedence: disabled beats focus, wrong data beats focus, focus
    // beats mouse-over, read-only beats mouse-over, and mouse-over beats modified.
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
    // A component that implements neither interface is read as disabled.
    TComponent plain;   // no interfaces: disabled
    EXPECT_EQ(StateKindName(MatchStateKind(ReadControlConditions(&plain))), "Disabled");

    // A full list of values maps to its kind; all ones, and a list of only three, fall back to
    // Normal.
    EXPECT_EQ(StateKindFromValues({1, 0, 0, 0, 0, 2, 2}), 2);
    EXPECT_EQ(StateKindName(StateKindFromValues({1, 1, 1, 1, 1, 1, 1})), "Normal");
    EXPECT_EQ(StateKindName(StateKindFromValues({0, 0, 0})), "Normal");
}

TEST(FaceController, LookUpsFollowTheState)
{
    TDclFaceController controller;
    auto colour = std::make_unique<TDclColorObject>();
    colour->SetColor(clRed);
    // AddSetting returns the new index, and -1 for a null object, which is not added: the copy
    // below holds four objects.
    EXPECT_EQ(controller.AddSetting(std::move(colour)), 0);
    EXPECT_EQ(controller.AddSetting(std::make_unique<TDclFxCaption>(), "caption"), 1);
    EXPECT_EQ(controller.AddSetting(std::make_unique<TDclBevel>()), 2);
    EXPECT_EQ(controller.AddSetting(std::make_unique<TDclBevel>()), 3);
    EXPECT_EQ(controller.AddSetting(nullptr), -1);
    // An unnamed setting is named after its class with a per-class counter, so the two bevels
    // become TDclBevel0 and TDclBevel1, while a given name such as caption is kept.
    EXPECT_EQ(controller.SettingObjects().SettingName(0), "TDclColorObject0");
    EXPECT_EQ(controller.SettingObjects().SettingName(2), "TDclBevel0");
    EXPECT_EQ(controller.SettingObjects().SettingName(3), "TDclBevel1");

    // Names in a state's Settings refer to setting objects; Loaded drops any name without an
    // object, here gone, and keeps the rest in order.
    TDclCFCStateObject* focused = controller.AddState(2);
    focused->Settings = QStringList({"gone", "TDclColorObject0", "caption", "TDclBevel1"});
    controller.Loaded();
    EXPECT_EQ(focused->Settings, QStringList({"TDclColorObject0", "caption", "TDclBevel1"}));

    FakeControl control;
    TFont own;
    // The fake is neither focused nor hovered, and the only state is the one a focused control
    // matches, so every lookup falls back to the control's own answers: its colour, no caption,
    // the font passed in and its transparency.
    EXPECT_EQ(controller.GetColor(&control), clAqua);   // normal: no state, the control's own
    EXPECT_EQ(controller.Get3DCaption(&control), nullptr);
    EXPECT_EQ(controller.GetFont(&control, &own), &own);
    EXPECT_TRUE(controller.GetTransparent(&control));
    control.focused = true;
    EXPECT_EQ(controller.GetColor(&control), clRed);
    // The caption lookup accepts a TDclFxCaption, an object of a derived caption class, and the
    // bevel lookup returns TDclBevel1, the bevel the state names, not the first one added.
    EXPECT_NE(dynamic_cast<TDclFxCaption*>(controller.Get3DCaption(&control)), nullptr);   // derived class found
    EXPECT_EQ(controller.GetBevel(&control), controller.SettingObjects().Object(3));

    TDclFaceController copy;
    // Assign copies the setting objects rather than sharing them: the copy finds red through its
    // own state, yet its bevel is a different object from the source's.
    copy.Assign(&controller);
    EXPECT_EQ(copy.SettingObjects().Count(), 4);
    EXPECT_EQ(static_cast<TDclColorObject*>(copy.SettingObjects().Object(0))->Color(), clRed);
    EXPECT_EQ(copy.GetColor(&control), clRed);
    EXPECT_NE(copy.GetBevel(&control), controller.GetBevel(&control));

    // Not every class name can be built as a setting object; TDclGradient gives null while TFont
    // is built.
    EXPECT_EQ(CreateSettingObject("TDclGradient"), nullptr);
    EXPECT_EQ(CreateSettingObject("TFont")->ClassName(), "TFont");
    TDclCtlSettings settings;
    settings.Set(TDclCtlSettings::Transparent, true);
    // SummaryText lists the flags with short labels, and CtlXP shows True although only
    // Transparent was set here.
    EXPECT_EQ(settings.SummaryText(), "Transp.: True, CtlXP: True");
}

namespace {

// Builds a stored short text: one byte holding the length, then the characters; every text passed
// here is short enough for that byte.
QByteArray Short(const char* text)
{
    return QByteArray(1, char(qstrlen(text))) + text;
}

} // namespace

TEST(FaceController, StateObjectsCollection)
{
    TDclFaceController controller;
    int changes = 0;
    // Every notice of the controller is counted, so each step below shows whether it reported a
    // change.
    controller.OnChange = [&](TComponent*) { ++changes; };
    TDclCFCStateObjects& states = controller.States();
    EXPECT_EQ(states.SettingObjects(), &controller.SettingObjects());

    // A new state starts as Normal and belongs to the collection that made it.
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

    // With two states of kind 4, FindState returns the one added first; the first state, still
    // Normal, answers kNormalStateKind, and no state has kind 0.
    EXPECT_EQ(states.FindState(4), hot);   // the first in collection order
    EXPECT_EQ(states.FindState(kNormalStateKind), first);
    EXPECT_EQ(states.FindState(0), nullptr);

    controller.AddSetting(std::make_unique<TDclColorObject>(), "c");
    // SetSettings keeps only names that resolve to a setting object and sends one notice; Objects
    // then holds the resolved objects in the same order as the names.
    hotToo->SetSettings({"c", "missing"});
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(hotToo->Settings, QStringList{"c"});
    ASSERT_EQ(hotToo->Objects().size(), 1u);
    EXPECT_EQ(hotToo->Objects()[0], controller.SettingObjects().Object(0));

    // Deleting the first Hot state shifts the later one down to index 1, so FindState now finds
    // it.
    states.Delete(1);
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(states.Count(), 2);
    EXPECT_EQ(states.FindState(4), hotToo);
    EXPECT_EQ(hotToo->Index(), 1);
    // An index past the end is ignored without a notice, while Clear sends a single notice for the
    // whole removal.
    states.Delete(5);   // no such state: nothing happens
    EXPECT_EQ(changes, 7);
    states.Clear();
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(states.FindState(4), nullptr);
}

TEST(FaceController, KindStreamsAsSevenIntegers)
{
    // For each kind, WriteKind must produce a 0x01 byte, then each of the kind's values behind a
    // 0x02 byte, then a zero byte; reading those bytes back must give the same kind.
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

    // Each stream is read into a state of kind 0 and must give the named kind; a stream with too
    // few values, or none at all, reads as Normal.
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

    // Each of these streams is empty, malformed or ends early; reading must throw EReadError and
    // the state must keep kind 4, the Hot it had before.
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
    // An empty controller has no settings to store.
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
    // Brightness is set to -300 here and reads back as -255.
    effect->SetBrightness(-300);
    source.AddSetting(std::move(effect), "fx");
    EXPECT_TRUE(source.SettingsStored());

    TMemoryStream stream;
    // Each setting is written as its class name, its setting name and a zero-ended property list;
    // plain, left at its defaults, gets an empty list.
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
    // The reading side mirrors loading: settings first, then a state read from its own stream
    // whose names include gone, then Loaded, which drops that name.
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
    // plain stored no properties, so it comes back with the default colour clBtnFace.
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
    // The loaded state resolves the objects that were read, so a focused control gets the read
    // caption, red and transparency.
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
    // Reading must step over TDclGradient's nested values as well: the two bevels after it still
    // load and the stream ends exactly where the last object does.
    TDclFaceController controller;
    TMemoryStream stream(known);
    controller.ReadSettings(stream);
    ASSERT_EQ(controller.SettingObjects().Count(), 2);
    EXPECT_EQ(controller.SettingObjects().SettingName(0), "TDclBevel0");
    EXPECT_EQ(controller.SettingObjects().SettingName(1), "TDclBevel1");
    EXPECT_EQ(stream.Position(), known.size());

    // Wraps one property list into a stream holding a single TDclColorObject named c.
    const auto colour = [](const QByteArray& properties) {
        return QByteArray("\x01\x06") + Short("TDclColorObject") + "\x06" + Short("c") + "\x01" + properties + '\0' + '\0';
    };
    // Each entry spoils one part, such as an unknown property, an unknown name for an enum or set,
    // a value of the wrong kind or a class name given as a number; every one must throw and add no
    // object.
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

namespace {

// A small picture whose every pixel differs, so a lost or shifted row shows.
QImage Picture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(40 * x, 100 * y, 7 + x + 10 * y));
    return image;
}

QByteArray Pixels(TBitmap& bitmap)
{
    // Both images are converted to RGB32 before their bytes are compared, so a different stored
    // format alone does not fail the comparison.
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// A controller stored as its form stream holds it: the state list, then the setting objects.
QByteArray Stored(const TDclFaceController& controller)
{
    TMemoryStream stream;
    controller.SaveToStream(stream);
    return stream.Bytes();
}

void Load(TDclFaceController& controller, const QByteArray& bytes)
{
    TMemoryStream stream(bytes);
    controller.LoadFromStream(stream);
    // Loading must consume the whole stream, leaving nothing unread.
    EXPECT_EQ(stream.Position(), bytes.size());
}

} // namespace

TEST(FaceController, StatesAndSettingsRoundTrip)
{
    // Each row names a setting object, the state kind that uses it, how to make it and how to
    // check it after loading.
    struct Row {
        const char* name;
        int kind;
        std::function<std::unique_ptr<TDclObject>()> make;
        std::function<void(TDclObject&)> check;
    };
    const Row rows[] = {
        {"font", 2,
         [] {
             auto font = std::make_unique<TDclFontObject>();
             font->Font.SetName("Times New Roman");
             font->Font.SetSize(11);
             font->Font.SetColor(0x00A0B0C0);
             font->Font.SetStyle(fsItalic | fsStrikeOut);
             return font;
         },
         [](TDclObject& o) {
             const TFont& font = dynamic_cast<TDclFontObject&>(o).Font;
             EXPECT_EQ(font.Name(), "Times New Roman");
             EXPECT_EQ(font.Size(), 11);
             EXPECT_EQ(font.Color(), TColor(0x00A0B0C0));
             EXPECT_EQ(font.Style(), unsigned(fsItalic | fsStrikeOut));
         }},
        {"plain font", 7, [] { return std::make_unique<TDclFontObject>(); },
         [](TDclObject& o) {
             const TFont& font = dynamic_cast<TDclFontObject&>(o).Font;
             const TFont fresh;
             EXPECT_EQ(font.Name(), fresh.Name());
             EXPECT_EQ(font.Size(), fresh.Size());
             EXPECT_EQ(font.Style(), 0u);
         }},
        {"fill: bitmap, brush", 4,
         [] {
             auto fill = std::make_unique<TDclFillObject>();
             fill->SetStyle(sfBitmap);
             fill->Bitmap().SetImage(Picture());
             fill->Brush().SetColor(clYellow);
             fill->Brush().SetStyle(bsClear);
             fill->SetAlignment(agBottomRight);
             return fill;
         },
         [](TDclObject& o) {
             auto& fill = dynamic_cast<TDclFillObject&>(o);
             EXPECT_EQ(fill.Style(), sfBitmap);
             TBitmap expected;
             expected.SetImage(Picture());
             EXPECT_EQ(Pixels(fill.Bitmap()), Pixels(expected));
             EXPECT_EQ(fill.Brush().Color(), clYellow);
             EXPECT_EQ(fill.Brush().Style(), bsClear);
             EXPECT_EQ(fill.Alignment(), agBottomRight);
         }},
        {"fill: gradient", 0,
         [] {
             auto fill = std::make_unique<TDclFillObject>();
             fill->SetStyle(sfGradient);
             TDclGradient& g = fill->Gradient();
             g.SetColorCount(40);
             g.SetColor(clLime);
             g.SetEndColor(0x102030);
             g.SetPaletteRealize(true);
             g.SetStyle(gstElliptic);
             g.SetTwoColors(false);
             g.SetColorList({clRed, 0x123456, clBlue});
             return fill;
         },
         [](TDclObject& o) {
             const TDclGradient& g = dynamic_cast<TDclFillObject&>(o).Gradient();
             EXPECT_EQ(g.ColorCount(), 40);
             EXPECT_EQ(g.Color(), clLime);
             EXPECT_EQ(g.EndColor(), TColor(0x102030));
             EXPECT_TRUE(g.PaletteRealize());
             EXPECT_EQ(g.Style(), gstElliptic);
             EXPECT_FALSE(g.TwoColors());
             EXPECT_EQ(g.ColorList(), (std::vector<TColor>{clRed, 0x123456, clBlue}));
             EXPECT_EQ(g.StepColors().size(), 25u);   // 13 + 12 steps from the three colours
         }},
        {"effect: alpha blend with its fill", 1,
         [] {
             auto effect = std::make_unique<TDclBitmapEffectObject>();
             effect->SetFlag(TDclBitmapEffectObject::FlipHorizontal, true);
             effect->SetBrightness(17);
             TDclAlphaObject& alpha = effect->AlphaBlend();
             alpha.SetStrength(0.61f);
             alpha.SetImageIndex(3);
             alpha.SetListIndex(2);
             alpha.SetImageList(DefaultContainer()->ImageList());
             alpha.FillObject().SetStyle(sfBitmapList);
             alpha.FillObject().SetTileMode(tmCenter);
             alpha.FillObject().Bitmap().SetImage(Picture());
             alpha.FillObject().Gradient().SetStyle(gstSquare);
             return effect;
         },
         [](TDclObject& o) {
             auto& effect = dynamic_cast<TDclBitmapEffectObject&>(o);
             EXPECT_TRUE(effect.GetFlag(TDclBitmapEffectObject::FlipHorizontal));
             EXPECT_FALSE(effect.GetFlag(TDclBitmapEffectObject::FlipVertical));
             EXPECT_EQ(effect.Brightness(), 17);
             TDclAlphaObject& alpha = effect.AlphaBlend();
             EXPECT_EQ(alpha.Strength(), 0.61f);
             EXPECT_EQ(alpha.ImageIndex(), 3);
             EXPECT_EQ(alpha.ListIndex(), 2);
             EXPECT_EQ(alpha.ImageList(), DefaultContainer()->ImageList());
             EXPECT_EQ(alpha.FillObject().Style(), sfBitmapList);
             EXPECT_EQ(alpha.FillObject().TileMode(), tmCenter);
             EXPECT_EQ(alpha.FillObject().Bitmap().Width(), 3);
             EXPECT_EQ(alpha.FillObject().Gradient().Style(), gstSquare);
         }},
        {"effect: strength 0", 3,
         [] {
             auto effect = std::make_unique<TDclBitmapEffectObject>();
             effect->AlphaBlend().SetStrength(0);
             return effect;
         },
         [](TDclObject& o) { EXPECT_EQ(dynamic_cast<TDclBitmapEffectObject&>(o).AlphaBlend().Strength(), 0.0f); }},
        {"fx caption", 5,
         [] {
             auto caption = std::make_unique<TDclFxCaption>();
             caption->SetOrientation(toBottomRight);
             caption->SetPosX(40000);
             // A PosX of 40000 and a negative tracing must both come back unchanged.
             caption->SetTracing(-2);
             return caption;
         },
         [](TDclObject& o) {
             auto& caption = dynamic_cast<TDclFxCaption&>(o);
             EXPECT_EQ(caption.Orientation(), toBottomRight);
             EXPECT_EQ(caption.PosX(), 40000);
             EXPECT_EQ(caption.Tracing(), -2);
         }},
        {"bevel", 6,
         [] {
             auto bevel = std::make_unique<TDclBevel>();
             bevel->SetMode(bmEdge);
             bevel->SetBorderSides(0);
             // The colour set by index 2 reads back as ShadowColor.
             bevel->SetColor(2, 0x0000FE);
             return bevel;
         },
         [](TDclObject& o) {
             auto& bevel = dynamic_cast<TDclBevel&>(o);
             EXPECT_EQ(bevel.Mode(), bmEdge);
             EXPECT_EQ(bevel.BorderSides(), 0);
             EXPECT_EQ(bevel.ShadowColor(), TColor(0x0000FE));
         }},
    };

    // Every row adds its object, a colour object and a state naming both, so each state resolves
    // two objects in that order.
    TDclFaceController source;
    for (const Row& row : rows) {
        source.AddSetting(row.make(), row.name);
        source.AddSetting(std::make_unique<TDclColorObject>(), QString(row.name) + " colour");
        source.AddState(row.kind)->SetSettings({row.name, QString(row.name) + " colour"});
    }
    source.States().Add();   // a state naming nothing
    const QByteArray bytes = Stored(source);

    TDclFaceController target;
    // The target starts with a state of its own; loading must replace it, since the state counts
    // must match the source.
    target.AddState(0)->SetSettings({"replaced"});
    Load(target, bytes);
    ASSERT_EQ(target.States().Count(), source.States().Count());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        TDclCFCStateObject* state = target.States().Items(int(i));
        EXPECT_EQ(state->Kind(), rows[i].kind);
        EXPECT_EQ(state->Settings, source.States().Items(int(i))->Settings);
        ASSERT_EQ(state->Objects().size(), 2u);
        EXPECT_EQ(state->Objects()[0]->ClassName(), source.SettingObjects().Find(rows[i].name)->ClassName());
        // The first resolved object is the row's own, checked for its class and then for its
        // values.
        rows[i].check(*state->Objects()[0]);
    }
    EXPECT_TRUE(target.States().Items(int(std::size(rows)))->Settings.isEmpty());
    // Nothing read is lost on the way back out.
    EXPECT_EQ(Stored(target).toHex(' ').toStdString(), bytes.toHex(' ').toStdString());

    // Every cut, in the state list, inside a nested object or between the two, is refused and
    // changes nothing: neither the states nor the setting objects.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        TDclFaceController damaged;
        damaged.AddSetting(std::make_unique<TDclBevel>(), "kept");
        damaged.AddState(4)->SetSettings(QStringList{"kept"});
        const QByteArray before = Stored(damaged);
        int changes = 0;
        damaged.OnChange = [&](TComponent*) { ++changes; };
        TMemoryStream cut(bytes.left(n));
        EXPECT_THROW(damaged.LoadFromStream(cut), EReadError) << n;
        EXPECT_TRUE(Stored(damaged) == before) << n;
        // Besides the stored bytes, the state must still resolve kept and no OnChange notice may
        // fire.
        EXPECT_EQ(damaged.States().Items(0)->Objects().size(), 1u) << n;
        EXPECT_EQ(changes, 0) << n;
    }
}

TEST(FaceController, StoredLayoutOfFontsNestedObjectsAndStates)
{
    TDclFaceController controller;
    auto font = std::make_unique<TDclFontObject>();
    font->Font.SetName("Arial");
    font->Font.SetSize(10);
    font->Font.SetColor(clRed);
    font->Font.SetStyle(fsBold | fsUnderline);
    controller.AddSetting(std::move(font), "f");
    auto effect = std::make_unique<TDclBitmapEffectObject>();
    effect->SetFlag(TDclBitmapEffectObject::Invert, true);
    effect->AlphaBlend().SetStrength(0.75f);
    TDclFillObject& fill = effect->AlphaBlend().FillObject();
    fill.SetStyle(sfBrush);
    fill.Brush().SetStyle(bsClear);
    fill.Gradient().SetColorList({clRed, 0x123456});
    controller.AddSetting(std::move(effect), "fx");
    controller.AddState(4)->SetSettings({"f", "fx"});
    controller.AddState(7);

    TMemoryStream stream;
    controller.WriteSettings(stream);
    // Font properties come out by name in the order Charset, Color, Height, Name, Style;
    // properties of nested objects appear under dotted paths such as AlphaBlend.FillObject.Style.
    const QByteArray settings = QByteArray("\x01") +
        "\x06" + Short("TFont") + "\x06" + Short("f") + "\x01" +
            Short("Charset") + "\x07" + Short("DEFAULT_CHARSET") +
            Short("Color") + "\x07" + Short("clRed") +
            Short("Height") + "\x02\xf3" +   // 10 points at 96 pixels per inch
            Short("Name") + "\x06" + Short("Arial") +
            Short("Style") + "\x0b" + Short("fsBold") + Short("fsUnderline") + '\0' + '\0' +
        "\x06" + Short("TDclBitmapEffectObject") + "\x06" + Short("fx") + "\x01" +
            Short("AlphaBlend.Strength") + QByteArray("\x05\x00\x00\x00\x00\x00\x00\x00\xc0\xfe\x3f", 11) +
            Short("AlphaBlend.FillObject.Style") + "\x07" + Short("sfBrush") +
            Short("AlphaBlend.FillObject.Gradient.ColorList") + QByteArray("\x01\x03\xff\x00\x04\x56\x34\x12\x00\x00", 10) +
            Short("AlphaBlend.FillObject.Brush.Style") + "\x07" + Short("bsClear") +
            Short("Invert") + "\x09" + '\0' +
        '\0';
    EXPECT_EQ(stream.Bytes().toHex(' ').toStdString(), settings.toHex(' ').toStdString());

    TMemoryStream states;
    controller.States().WriteStates(states);
    // Each state is one item of the list; the state with no settings writes only its Kind.
    const QByteArray list = QByteArray("\x0e\x01") +
        Short("Settings.Strings") + "\x01\x06" + Short("f") + "\x06" + Short("fx") + '\0' +
        Short("Kind") + QByteArray("\x01\x02\x02\x02\x01\x02\x00\x02\x00\x02\x02\x02\x02\x02\x02\x00", 16) + '\0' +
        "\x01" + Short("Kind") + QByteArray("\x01\x02\x02\x02\x02\x02\x02\x02\x02\x02\x02\x02\x02\x02\x02\x00", 16) + '\0' +
        '\0';
    EXPECT_EQ(states.Bytes().toHex(' ').toStdString(), list.toHex(' ').toStdString());
}

TEST(FaceController, StoredValuesFromOtherWriters)
{
    // A character set and pitch are read past; a strength may come as a single; a state may carry
    // its order index.
    const QByteArray settings = QByteArray("\x01") +
        "\x06" + Short("TFont") + "\x06" + Short("f") + "\x01" +
            Short("Charset") + "\x07" + Short("RUSSIAN_CHARSET") + Short("Pitch") + "\x07" + Short("fpFixed") +
            Short("Height") + "\x02\x10" + '\0' +   // a positive height: the cell height
        "\x06" + Short("TFont") + "\x06" + Short("g") + "\x01" + Short("Charset") + QByteArray("\x03\xcc\x00", 3) + '\0' +
        "\x06" + Short("TDclBitmapEffectObject") + "\x06" + Short("fx") + "\x01" +
            Short("AlphaBlend.Strength") + QByteArray("\x0f\x00\x00\x40\x3f", 5) + '\0' +
        '\0';
    TDclFaceController controller;
    TMemoryStream stream(settings);
    controller.ReadSettings(stream);
    ASSERT_EQ(controller.SettingObjects().Count(), 3);
    // The positive height reads back as a size of -12.
    EXPECT_EQ(static_cast<TDclFontObject*>(controller.SettingObjects().Find("f"))->Font.Size(), -12);
    EXPECT_EQ(static_cast<TDclBitmapEffectObject*>(controller.SettingObjects().Find("fx"))->AlphaBlend().Strength(), 0.75f);

    const QByteArray states = QByteArray("\x0e") + "\x02\x05\x01" + Short("Kind") +
        QByteArray("\x01\x02\x01\x02\x00\x02\x00\x02\x00\x02\x00\x02\x02\x02\x02\x00", 16) + '\0' + '\0';
    TMemoryStream list(states);
    controller.States().ReadStates(list);
    ASSERT_EQ(controller.States().Count(), 1);
    EXPECT_EQ(StateKindName(controller.States().Items(0)->Kind()), "Focused");
}

TEST(FaceController, DamagedNestedObjectsAndStatesAreRefused)
{
    // Wraps a property list into one object of the given class named o.
    const auto object = [](const char* className, const QByteArray& properties) {
        return QByteArray("\x01\x06") + Short(className) + "\x06" + Short("o") + "\x01" + properties + '\0' + '\0';
    };
    // A binary value: a tag byte, the length in four bytes with only the lowest one set, then the
    // data; that length is only right for data under 256 bytes.
    const auto binary = [](const QByteArray& bytes) {
        return QByteArray("\x0a") + char(bytes.size()) + QByteArray(3, '\0') + bytes;
    };
    QByteArray bmp;
    {
        // A real picture block, so the damaged cases below differ from a valid value in one way
        // each.
        TBitmap bitmap;
        bitmap.SetImage(Picture());
        TMemoryStream data;
        WriteGraphicBlock(data, bitmap, false, -1);
        bmp = data.Bytes();
    }
    const QByteArray extendedInfinity("\x05\x00\x00\x00\x00\x00\x00\x00\x80\xff\x7f", 11);
    // Each entry breaks one nested value: a block that is not a picture, a picture that does not
    // fill its block or runs past it, a value of the wrong kind, an unknown name, an unreadable
    // strength, or a property path the class does not have.
    const QByteArray settings[] = {
        object("TDclFillObject", Short("Bitmap.Data") + binary(QByteArray("\x04\x00\x00\x00XXXX", 8))),   // not a picture
        object("TDclFillObject", Short("Bitmap.Data") + binary(bmp + "extra")),   // the picture does not fill it
        object("TDclFillObject", Short("Bitmap.Data") + QByteArray("\x0a\xff\xff\x00\x00", 5) + bmp),   // past the end
        object("TDclFillObject", Short("Bitmap.Data") + binary(bmp.left(bmp.size() - 1))),
        object("TDclFillObject", Short("Bitmap.Pixels") + "\x02\x01"),
        object("TDclFillObject", Short("Brush.Style") + "\x07" + Short("bsCross")),
        object("TDclFillObject", Short("Gradient.ColorCount") + "\x02\x01"),
        object("TDclFillObject", Short("Gradient.ColorList") + "\x01\x06" + Short("red") + '\0'),
        object("TDclFillObject", Short("Gradient") + "\x02\x01"),
        object("TDclBitmapEffectObject", Short("AlphaBlend.Strength") + extendedInfinity),
        object("TDclBitmapEffectObject", Short("AlphaBlend.Strength") + QByteArray("\x05\x00\x00\x00\x00\x00\x00\x00\x80\x40\x40", 11)),   // 2^65
        object("TDclBitmapEffectObject", Short("AlphaBlend.Strength") + "\x06" + Short("0.6")),
        object("TDclBitmapEffectObject", Short("AlphaBlend.FillObject.Style") + "\x07" + Short("sfWave")),
        object("TDclBitmapEffectObject", Short("FillObject.Style") + "\x07" + Short("sfBrush")),
        object("TFont", Short("Height") + QByteArray("\x04\x00\x00\x01\x00", 5)),
        object("TFont", Short("Name") + "\x07" + Short("Arial")),
        object("TFont", Short("Charset") + "\x06" + Short("x")),
        object("TFont", Short("Size") + "\x02\x08"),
        // An unknown class's binary value past its end.
        object("TOther", Short("Data") + QByteArray("\x0a\x40\x00\x00\x00", 5)),
    };
    // Each must throw EReadError and leave no setting object behind.
    for (const QByteArray& bytes : settings) {
        TDclFaceController target;
        TMemoryStream in(bytes);
        EXPECT_THROW(target.ReadSettings(in), EReadError) << bytes.toHex(' ').toStdString();
        EXPECT_EQ(target.SettingObjects().Count(), 0);
    }

    const QByteArray kind = Short("Kind") + QByteArray("\x01\x02\x01\x00", 4);
    // Each damaged state list must throw and leave the existing state, with its settings,
    // untouched.
    const QByteArray states[] = {
        QByteArray("\x01\x01", 2) + kind + '\0' + '\0',                  // a list, not a collection
        QByteArray("\x0e\x01", 2) + Short("Colour") + "\x02\x01" + '\0' + '\0',
        QByteArray("\x0e\x01", 2) + Short("Settings.Strings") + "\x01\x02\x01" + '\0' + '\0' + '\0',
        QByteArray("\x0e\x01", 2) + Short("Kind") + "\x06" + Short("Hot") + '\0' + '\0',
        QByteArray("\x0e\x06", 2) + Short("1") + "\x01" + kind + '\0' + '\0',   // a text for the index
    };
    for (const QByteArray& bytes : states) {
        TDclFaceController target;
        target.AddState(4)->Settings = QStringList{"kept"};
        TMemoryStream in(bytes);
        EXPECT_THROW(target.States().ReadStates(in), EReadError) << bytes.toHex(' ').toStdString();
        ASSERT_EQ(target.States().Count(), 1);
        EXPECT_EQ(target.States().Items(0)->Settings, QStringList{"kept"});
    }
}
