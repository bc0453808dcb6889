// The face controller's hidden values: the setting objects ("Settings") and each state's
// "Kind", in the typed value layout of stored properties.

#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/captions.h"
#include "dcl/dclstreams.h"
#include "dcl/facecontroller.h"
#include "dcl/shapefill.h"
#include "toolkit/colorident.h"

#include <QStringList>

namespace {

enum class ValueKind { Boolean, Integer, Colour, Enumeration, Set };
// A default no value equals: the property is always written.
constexpr std::int32_t kAlwaysStored = INT32_MIN;

// One stored property of a setting class: written when it differs from its default, in the
// order of the table (the class's own properties after those it inherits).
struct PropertyRow {
    const char* name;
    ValueKind kind;
    std::int32_t defaultValue;
    bool (*applies)(const TDclObject&);
    std::int32_t (*get)(const TDclObject&);
    void (*set)(TDclObject&, std::int32_t);
    QStringList idents = {};   // the enumeration's names in value order; a set's by bit
    std::int32_t low = INT32_MIN, high = INT32_MAX;
};

template <class T>
bool Is(const TDclObject& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}
template <class T>
const T& As(const TDclObject& object)
{
    return static_cast<const T&>(object);
}
template <class T>
T& As(TDclObject& object)
{
    return static_cast<T&>(object);
}

const std::vector<PropertyRow>& Properties()
{
    static const std::vector<PropertyRow> rows = {
        {"Color", ValueKind::Colour, std::int32_t(clBtnFace), Is<TDclColorObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclColorObject>(o).Color()); },
         [](TDclObject& o, std::int32_t v) { As<TDclColorObject>(o).SetColor(TColor(v)); }},
        {"Transparent", ValueKind::Boolean, 0, Is<TDclCtlSettings>,
         [](const TDclObject& o) { return std::int32_t(As<TDclCtlSettings>(o).Get(TDclCtlSettings::Transparent)); },
         [](TDclObject& o, std::int32_t v) { As<TDclCtlSettings>(o).Set(TDclCtlSettings::Transparent, v != 0); }},
        {"CtlXP", ValueKind::Boolean, 1, Is<TDclCtlSettings>,
         [](const TDclObject& o) { return std::int32_t(As<TDclCtlSettings>(o).Get(TDclCtlSettings::CtlXP)); },
         [](TDclObject& o, std::int32_t v) { As<TDclCtlSettings>(o).Set(TDclCtlSettings::CtlXP, v != 0); }},
        {"DisabledStyle", ValueKind::Enumeration, dsAuto, Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).DisabledStyle()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetDisabledStyle(TDclDisabledStyle(v)); },
         {"dsAuto", "dsStandard", "ds3d", "dsNone"}},
        {"LightDepth", ValueKind::Integer, 1, Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).LightDepth()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetLightDepth(std::uint8_t(v)); }, {}, 0, 255},
        {"ShadowDepth", ValueKind::Integer, 1, Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).ShadowDepth()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetShadowDepth(std::uint8_t(v)); }, {}, 0, 255},
        {"LightColor", ValueKind::Colour, std::int32_t(clBtnHighlight), Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).LightColor()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetLightColor(TColor(v)); }},
        {"ShadowColor", ValueKind::Colour, std::int32_t(clBtnShadow), Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).ShadowColor()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetShadowColor(TColor(v)); }},
        {"Style", ValueKind::Enumeration, tdNone, Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).Style()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetStyle(TDclThreeDStyle(v)); },
         {"tdNone", "tdSunken", "tdRaised", "tdSunkenShadow", "tdRaisedShadow", "tdPColorSunken",
          "tdPColorRaised", "tdShadow", "tdOutline", "tdExtrude", "tdExtrudeEnh"}},
        {"Orientation", ValueKind::Enumeration, toTopLeft, Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).Orientation()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetOrientation(TDclThreeDOrientation(v)); },
         {"toBottomLeft", "toBottomRight", "toTopLeft", "toTopRight"}},
        {"Tracing", ValueKind::Integer, 0, Is<TDcl3DCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDcl3DCaption>(o).Tracing()); },
         [](TDclObject& o, std::int32_t v) { As<TDcl3DCaption>(o).SetTracing(v); }},
        {"Angle", ValueKind::Integer, 0, Is<TDclFxCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFxCaption>(o).Angle()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFxCaption>(o).SetAngle(v); }, {}, 0, 360},
        {"PosX", ValueKind::Integer, 0, Is<TDclFxCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFxCaption>(o).PosX()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFxCaption>(o).SetPosX(v); }, {}, 0, 65535},
        {"PosY", ValueKind::Integer, 0, Is<TDclFxCaption>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFxCaption>(o).PosY()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFxCaption>(o).SetPosY(v); }, {}, 0, 65535},
        {"StyleInner", ValueKind::Enumeration, 0, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).StyleInner()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetStyleInner(TDclBevelStyle(v)); },
         {"bvNone", "bvLowered", "bvRaised", "bvFrameLowered", "bvFrameRaised", "bvNormal", "bvShadow"}},
        {"StyleOuter", ValueKind::Enumeration, 0, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).StyleOuter()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetStyleOuter(TDclBevelStyle(v)); },
         {"bvNone", "bvLowered", "bvRaised", "bvFrameLowered", "bvFrameRaised", "bvNormal", "bvShadow"}},
        {"WidthInner", ValueKind::Integer, 1, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).WidthInner()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetWidthInner(v); }, {}, 0, 50},
        {"WidthOuter", ValueKind::Integer, 1, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).WidthOuter()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetWidthOuter(v); }, {}, 0, 50},
        {"BorderColor", ValueKind::Colour, std::int32_t(clBtnFace), Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).BorderColor()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetColor(0, TColor(v)); }},
        {"BorderSides", ValueKind::Set, kAllFrameSides, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).BorderSides()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetBorderSides(std::uint8_t(v)); },
         {"fsBottom", "fsLeft", "fsRight", "fsTop"}},
        {"BorderWidth", ValueKind::Integer, 0, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).BorderWidth()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetBorderWidth(v); }, {}, 0, 255},
        {"BorderInnerWidth", ValueKind::Integer, 0, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).BorderInnerWidth()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetBorderInnerWidth(v); }, {}, 0, 255},
        {"EdgeStyle", ValueKind::Enumeration, etEtched, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).EdgeStyle()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetEdgeStyle(TDclEdgeStyle(v)); },
         {"etRaisedInner", "etRaisedOuter", "etSunkenInner", "etSunkenOuter", "etBump", "etEtched",
          "etRaised", "etSunken"}},
        {"LightColor", ValueKind::Colour, std::int32_t(clBtnHighlight), Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).LightColor()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetColor(1, TColor(v)); }},
        {"Mode", ValueKind::Enumeration, kAlwaysStored, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).Mode()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetMode(TDclBevelMode(v)); },
         {"bmCustom", "bmStandard", "bmEdge", "bmWindows"}},
        {"ShadowColor", ValueKind::Colour, std::int32_t(clBtnShadow), Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).ShadowColor()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetColor(2, TColor(v)); }},
        {"StandardStyle", ValueKind::Enumeration, lsSingleLowered, Is<TDclBevel>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBevel>(o).StandardStyle()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBevel>(o).SetStandardStyle(TDclBorderStyle(v)); },
         {"lsNone", "lsSingle", "lsLowered", "lsRaised", "lsRaisedspb", "lsLoweredspb", "lsRaisedExt",
          "lsLoweredExt", "lsFrameInset", "lsFrameOffset", "lsWindowBorder", "lsSingleRaised",
          "lsSingleLowered", "lsDoubleRaised", "lsDoubleLowered"}},
        {"Style", ValueKind::Enumeration, sfNone, Is<TDclFillObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFillObject>(o).Style()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFillObject>(o).SetStyle(TDclFillStyle(v)); },
         {"sfNone", "sfBrushBitmap", "sfBrush", "sfBitmap", "sfBitmapList", "sfGradient"}},
        {"TileMode", ValueKind::Enumeration, tmTile, Is<TDclFillObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFillObject>(o).TileMode()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFillObject>(o).SetTileMode(TDclTileMode(v)); },
         {"tmNone", "tmCenter", "tmStretch", "tmTile"}},
        {"Alignment", ValueKind::Enumeration, agTopLeft, Is<TDclFillObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFillObject>(o).Alignment()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFillObject>(o).SetAlignment(TDclAlignment(v)); },
         {"agTopLeft", "agTopCenter", "agTopRight", "agCenterLeft", "agCenter", "agCenterRight",
          "agBottomLeft", "agBottomCenter", "agBottomRight"}},
        {"OffsetX", ValueKind::Integer, 0, Is<TDclFillObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFillObject>(o).OffsetX()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFillObject>(o).SetOffsetX(v); }},
        {"OffsetY", ValueKind::Integer, 0, Is<TDclFillObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFillObject>(o).OffsetY()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFillObject>(o).SetOffsetY(v); }},
        {"Options", ValueKind::Set, foFillInner | foGrUseBitmap, Is<TDclFillObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclFillObject>(o).Options()); },
         [](TDclObject& o, std::int32_t v) { As<TDclFillObject>(o).SetOptions(unsigned(v)); },
         {"foFillInner", "foQuickDraw", "foGrUseBitmap"}},
        {"FlipVertical", ValueKind::Boolean, 0, Is<TDclBitmapEffectObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBitmapEffectObject>(o).GetFlag(0)); },
         [](TDclObject& o, std::int32_t v) { As<TDclBitmapEffectObject>(o).SetFlag(0, v != 0); }},
        {"FlipHorizontal", ValueKind::Boolean, 0, Is<TDclBitmapEffectObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBitmapEffectObject>(o).GetFlag(1)); },
         [](TDclObject& o, std::int32_t v) { As<TDclBitmapEffectObject>(o).SetFlag(1, v != 0); }},
        {"GrayScale", ValueKind::Boolean, 0, Is<TDclBitmapEffectObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBitmapEffectObject>(o).GetFlag(2)); },
         [](TDclObject& o, std::int32_t v) { As<TDclBitmapEffectObject>(o).SetFlag(2, v != 0); }},
        {"Invert", ValueKind::Boolean, 0, Is<TDclBitmapEffectObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBitmapEffectObject>(o).GetFlag(3)); },
         [](TDclObject& o, std::int32_t v) { As<TDclBitmapEffectObject>(o).SetFlag(3, v != 0); }},
        {"Buffered", ValueKind::Boolean, 0, Is<TDclBitmapEffectObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBitmapEffectObject>(o).GetFlag(4)); },
         [](TDclObject& o, std::int32_t v) { As<TDclBitmapEffectObject>(o).SetFlag(4, v != 0); }},
        {"Brightness", ValueKind::Integer, 0, Is<TDclBitmapEffectObject>,
         [](const TDclObject& o) { return std::int32_t(As<TDclBitmapEffectObject>(o).Brightness()); },
         [](TDclObject& o, std::int32_t v) { As<TDclBitmapEffectObject>(o).SetBrightness(v); }, {}, -255, 255},
    };
    return rows;
}

void WriteValue(TStream& stream, const PropertyRow& row, std::int32_t value)
{
    switch (row.kind) {
    case ValueKind::Boolean:
        WriteValueBool(stream, value != 0);
        break;
    case ValueKind::Integer:
        WriteValueInteger(stream, value);
        break;
    case ValueKind::Colour: {
        QString ident;
        if (ColorToIdent(TColor(value), ident))
            WriteValueIdent(stream, ident);
        else
            WriteValueInteger(stream, value);
        break;
    }
    case ValueKind::Enumeration:
        WriteValueIdent(stream, row.idents.value(value));
        break;
    case ValueKind::Set: {
        QStringList members;
        for (qsizetype bit = 0; bit < row.idents.size(); ++bit)
            if (value & (1 << bit))
                members << row.idents[bit];
        WriteValueSet(stream, members);
        break;
    }
    }
}

std::int32_t ReadValue(TStream& stream, const PropertyRow& row)
{
    switch (row.kind) {
    case ValueKind::Boolean:
        return ReadValueBool(stream);
    case ValueKind::Integer: {
        const std::int32_t value = ReadValueInteger(stream);
        if (value < row.low || value > row.high)
            throw EReadError();
        return value;
    }
    case ValueKind::Colour: {
        if (NextValueType(stream) != vaIdent)
            return ReadValueInteger(stream);
        TColor colour = 0;
        if (!IdentToColor(ReadValueIdent(stream), colour))
            throw EReadError();
        return std::int32_t(colour);
    }
    case ValueKind::Enumeration: {
        const qsizetype index = row.idents.indexOf(ReadValueIdent(stream));
        if (index < 0)
            throw EReadError();
        return std::int32_t(index);
    }
    case ValueKind::Set: {
        std::int32_t bits = 0;
        for (const QString& member : ReadValueSet(stream)) {
            const qsizetype bit = row.idents.indexOf(member);
            if (bit < 0)
                throw EReadError();
            bits |= 1 << bit;
        }
        return bits;
    }
    }
    throw EReadError();
}

void WriteProperties(TStream& stream, const TDclObject& object)
{
    WriteValueListBegin(stream);
    for (const PropertyRow& row : Properties()) {
        if (!row.applies(object))
            continue;
        const std::int32_t value = row.get(object);
        if (row.defaultValue != kAlwaysStored && value == row.defaultValue)
            continue;
        WritePropertyName(stream, QString::fromLatin1(row.name));
        WriteValue(stream, row, value);
    }
    WriteValueListEnd(stream);
}

// A property the object's class does not have is a damaged stream.
void ReadProperties(TStream& stream, TDclObject& object)
{
    ReadValueListBegin(stream);
    while (!EndOfValueList(stream)) {
        const QString name = ReadPropertyName(stream);
        const PropertyRow* found = nullptr;
        for (const PropertyRow& row : Properties())
            if (row.applies(object) && name == QLatin1String(row.name)) {
                found = &row;
                break;
            }
        if (!found)
            throw EReadError();
        found->set(object, ReadValue(stream, *found));
    }
}

} // namespace

void TDclCFCStateObject::WriteKind(TStream& Stream) const
{
    WriteValueListBegin(Stream);
    for (std::uint8_t b : StateKind(kind_))
        WriteValueInteger(Stream, b);
    WriteValueListEnd(Stream);
}

void TDclCFCStateObject::ReadKind(TStream& Stream)
{
    std::vector<int> values;
    ReadValueListBegin(Stream);
    while (!EndOfValueList(Stream))
        values.push_back(ReadValueInteger(Stream));
    SetKind(StateKindFromValues(values));
}

void TDclFaceController::WriteSettings(TStream& Stream) const
{
    WriteValueListBegin(Stream);
    for (int i = 0; i < settings_->Count(); ++i) {
        const TDclObject* object = settings_->Object(i);
        WriteValueString(Stream, object->ClassName());
        WriteValueString(Stream, settings_->SettingName(i));
        WriteProperties(Stream, *object);
    }
    WriteValueListEnd(Stream);
}

void TDclFaceController::ReadSettings(TStream& Stream)
{
    // Read whole before anything is added, so a damaged value leaves the objects as they were.
    struct Read {
        std::unique_ptr<TDclObject> object;
        QString name;
    };
    std::vector<Read> read;
    ReadValueListBegin(Stream);
    while (!EndOfValueList(Stream)) {
        const QString className = ReadValueString(Stream);
        const QString name = ReadValueString(Stream);
        std::unique_ptr<TDclObject> object = CreateSettingObject(className);
        if (object) {
            ReadProperties(Stream, *object);
            read.push_back({std::move(object), name});
        } else {
            // A class this library does not build: its properties are read past, the object dropped.
            ReadValueListBegin(Stream);
            while (!EndOfValueList(Stream)) {
                ReadPropertyName(Stream);
                SkipValue(Stream);
            }
        }
    }
    for (Read& item : read)
        settings_->AddSetting(std::move(item.object), item.name);
}
