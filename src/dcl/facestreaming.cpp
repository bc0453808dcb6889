// The face controller's stored values: the setting objects ("Settings"), each state's "Kind" and
// the state list, in the typed value layout of stored properties.

#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/captions.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclstreams.h"
#include "dcl/facecontroller.h"
#include "dcl/shapefill.h"
#include "toolkit/colorident.h"
#include "toolkit/sysutils.h"

#include <QStringList>
#include <functional>
#include <map>
#include <type_traits>

namespace {

// ---------------------------------------------------------------- property tables

// One stored property of a class T: written under its name when stored, in table order (a class's
// inherited properties first, a nested object's in its place with its name as a prefix).
template <class T>
struct Property {
    // The full stored name; nested properties carry dotted prefixes such as "Gradient.Style".
    QString name;
    // Decides whether the property is written at all; a property not written is left untouched
    // when the stream is read back.
    std::function<bool(T&)> stored;
    std::function<void(TStream&, T&)> write;
    std::function<void(TStream&, T&)> read;   // a value that does not fit raises EReadError
};
template <class T>
using Properties = std::vector<Property<T>>;

enum class ValueKind { Boolean, Integer, Colour, Enumeration, Set };
// How an integer value is written: the kind picks the stream form, idents name enumeration values
// by index and set members by bit, and low/high bound only Integer values, and only on reading.
struct Ordinal {
    ValueKind kind;
    QStringList idents = {};   // the enumeration's names in value order; a set's by bit
    std::int32_t low = INT32_MIN, high = INT32_MAX;
};
Ordinal Bool() { return {ValueKind::Boolean}; }
// With no bounds given, any int32 is accepted.
Ordinal Int(std::int32_t low = INT32_MIN, std::int32_t high = INT32_MAX) { return {ValueKind::Integer, {}, low, high}; }
Ordinal Colour() { return {ValueKind::Colour}; }
Ordinal Enum(QStringList idents) { return {ValueKind::Enumeration, std::move(idents)}; }
Ordinal SetOf(QStringList idents) { return {ValueKind::Set, std::move(idents)}; }

// A default no value equals: the property is always written.
constexpr std::int32_t kAlwaysStored = INT32_MIN;

void WriteOrdinal(TStream& stream, const Ordinal& type, std::int32_t value)
{
    switch (type.kind) {
    case ValueKind::Boolean:
        WriteValueBool(stream, value != 0);
        break;
    case ValueKind::Integer:
        WriteValueInteger(stream, value);
        break;
    case ValueKind::Colour: {
        QString ident;
        // Colours with a known name go out as an ident, the rest as a plain integer; ReadOrdinal
        // accepts either.
        if (ColorToIdent(TColor(value), ident))
            WriteValueIdent(stream, ident);
        else
            WriteValueInteger(stream, value);
        break;
    }
    case ValueKind::Enumeration:
        WriteValueIdent(stream, type.idents.value(value));
        break;
    case ValueKind::Set: {
        QStringList members;
        // Each set bit writes the name at its index: a font style of 5 (bits 0 and 2) becomes
        // [fsBold, fsUnderline].
        for (qsizetype bit = 0; bit < type.idents.size(); ++bit)
            if (value & (1 << bit))
                members << type.idents[bit];
        WriteValueSet(stream, members);
        break;
    }
    }
}

std::int32_t ReadOrdinal(TStream& stream, const Ordinal& type)
{
    switch (type.kind) {
    case ValueKind::Boolean:
        return ReadValueBool(stream);
    case ValueKind::Integer: {
        const std::int32_t value = ReadValueInteger(stream);
        // Integers outside the row's range reject the stream: a LightDepth of 300 against 0..255
        // raises EReadError.
        if (value < type.low || value > type.high)
            throw EReadError();
        return value;
    }
    case ValueKind::Colour: {
        // A colour may come as an integer, taken as it is, or as an ident that must name a known
        // colour.
        if (NextValueType(stream) != vaIdent)
            return ReadValueInteger(stream);
        TColor colour = 0;
        if (!IdentToColor(ReadValueIdent(stream), colour))
            throw EReadError();
        return std::int32_t(colour);
    }
    case ValueKind::Enumeration: {
        // The enumeration value is the ident's index in the list, so the list order must match the
        // type's value order; an unknown name raises EReadError.
        const qsizetype index = type.idents.indexOf(ReadValueIdent(stream));
        if (index < 0)
            throw EReadError();
        return std::int32_t(index);
    }
    case ValueKind::Set: {
        std::int32_t bits = 0;
        for (const QString& member : ReadValueSet(stream)) {
            const qsizetype bit = type.idents.indexOf(member);
            if (bit < 0)
                throw EReadError();
            // Each member sets its index bit, the reverse of WriteOrdinal; an unknown member
            // raises EReadError.
            bits |= 1 << bit;
        }
        return bits;
    }
    }
    throw EReadError();
}

// A setter of the object's own value type, called with the stored number.
template <class C, class A>
auto Setter(void (C::*set)(A))
{
    // The stored int32 is cast to the setter's parameter type with references and const removed,
    // which turns an enumeration index back into its enum value.
    return [set](C& object, std::int32_t value) { (object.*set)(static_cast<std::decay_t<A>>(value)); };
}

// The row maker: an ordinal property read through Get and written back through Set, stored when
// it differs from its default.
template <class T, class Get, class Set>
Property<T> Row(const char* name, Ordinal type, std::int32_t defaultValue, Get get, Set set)
{
    return {QString::fromLatin1(name),
            [get, defaultValue](T& o) {
                // Stored means different from the default, unless the default is kAlwaysStored:
                // LightDepth with default 1 is left out at 1 and written at 2. A property whose
                // real default is INT32_MIN therefore cannot use that default.
                return defaultValue == kAlwaysStored || std::int32_t(std::invoke(get, o)) != defaultValue;
            },
            [get, type](TStream& s, T& o) { WriteOrdinal(s, type, std::int32_t(std::invoke(get, o))); },
            [set, type](TStream& s, T& o) { std::invoke(set, o, ReadOrdinal(s, type)); }};
}
// This overload takes a member-function setter and wraps it with Setter; setters given as lambdas
// take the general overload and receive the int32 as it is.
template <class T, class Get, class C, class A>
Property<T> Row(const char* name, Ordinal type, std::int32_t defaultValue, Get get, void (C::*set)(A))
{
    return Row<T>(name, type, defaultValue, get, Setter(set));
}

// Inner's properties as properties of Outer, reached through Access and named Prefix.Name (no
// prefix: a base class's properties in a derived class).
template <class Outer, class Inner, class Access>
void Nest(Properties<Outer>& into, const QString& prefix, Access access, const Properties<Inner>& inner)
{
    // Each inner property is wrapped so that its test, writer and reader first reach the inner
    // object through access. Nested three times, the gradient's "ColorCount" in a bitmap effect
    // becomes "AlphaBlend.FillObject.Gradient.ColorCount".
    for (const Property<Inner>& p : inner)
        into.push_back({prefix.isEmpty() ? p.name : prefix + u'.' + p.name,
                        [access, f = p.stored](Outer& o) { return f(access(o)); },
                        [access, f = p.write](TStream& s, Outer& o) { f(s, access(o)); },
                        [access, f = p.read](TStream& s, Outer& o) { f(s, access(o)); }});
}

template <class Derived, class Base>
void Inherit(Properties<Derived>& into, const Properties<Base>& base)
{
    // The derived object is reached as its base by reference, with no prefix, so inherited names
    // stay as they are.
    Nest<Derived, Base>(into, {}, [](Derived& d) -> Base& { return d; }, base);
}

// ---------------------------------------------------------------- the classes' properties

// Heights are stored in pixels at the 96 pixels per inch that stored forms are laid out for, so
// that a stream reads back the same point size on any screen.
constexpr int kStoredPixelsPerInch = 96;

// Point size to stored height: the pixels at 96 per inch, negated and clamped into int32 before
// the cast. A 12-point font stores -16 (12 × 96 / 72), and the Height reader turns -16 back into
// 12.
std::int32_t FontHeight(const TFont& font)
{
    return std::int32_t(std::clamp<qint64>(-qint64(MulDiv(font.Size(), kStoredPixelsPerInch, 72)), INT32_MIN, INT32_MAX));
}

Properties<TFont> FontProperties()
{
    Properties<TFont> p;
    // The character set has no counterpart in our fonts (text is Unicode): the neutral one is
    // written and any is read past.
    p.push_back({QStringLiteral("Charset"), [](TFont&) { return true; },
                 [](TStream& s, TFont&) { WriteValueIdent(s, QStringLiteral("DEFAULT_CHARSET")); },
                 [](TStream& s, TFont&) {
                     // Any ident is accepted and discarded; an integer must fit a byte, 0..255, or
                     // the stream is rejected.
                     if (NextValueType(s) == vaIdent)
                         ReadValueIdent(s);
                     else if (const std::int32_t v = ReadValueInteger(s); v < 0 || v > 255)
                         throw EReadError();
                 }});
    p.push_back(Row<TFont>("Color", Colour(), kAlwaysStored, &TFont::Color, &TFont::SetColor));
    // Heights are bounded to the 16-bit range on reading and converted back to points through the
    // same 96 pixels per inch.
    p.push_back(Row<TFont>("Height", Int(-32768, 32767), kAlwaysStored, FontHeight, [](TFont& f, std::int32_t v) {
        f.SetSize(-MulDiv(v, 72, kStoredPixelsPerInch));
    }));
    // An empty font name is not written, so reading leaves the font's own name.
    p.push_back({QStringLiteral("Name"), [](TFont& f) { return !f.Name().isEmpty(); },
                 [](TStream& s, TFont& f) { WriteValueString(s, f.Name()); },
                 [](TStream& s, TFont& f) { f.SetName(ReadValueString(s)); }});
    // The pitch has no counterpart either: the default one is never written, any is read past.
    p.push_back(Row<TFont>("Pitch", Enum({"fpDefault", "fpVariable", "fpFixed"}), 0,
                           [](TFont&) { return 0; }, [](TFont&, std::int32_t) {}));
    p.push_back(Row<TFont>("Style", SetOf({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}), kAlwaysStored,
                           &TFont::Style, &TFont::SetStyle));
    return p;
}

Properties<TDcl3DCaption> CaptionProperties()
{
    using C = TDcl3DCaption;
    // Table order is the write order, and the defaults here decide which values are left out.
    return {
        Row<C>("DisabledStyle", Enum({"dsAuto", "dsStandard", "ds3d", "dsNone"}), dsAuto, &C::DisabledStyle, &C::SetDisabledStyle),
        Row<C>("LightDepth", Int(0, 255), 1, &C::LightDepth, &C::SetLightDepth),
        Row<C>("ShadowDepth", Int(0, 255), 1, &C::ShadowDepth, &C::SetShadowDepth),
        Row<C>("LightColor", Colour(), std::int32_t(clBtnHighlight), &C::LightColor, &C::SetLightColor),
        Row<C>("ShadowColor", Colour(), std::int32_t(clBtnShadow), &C::ShadowColor, &C::SetShadowColor),
        Row<C>("Style", Enum({"tdNone", "tdSunken", "tdRaised", "tdSunkenShadow", "tdRaisedShadow", "tdPColorSunken",
                              "tdPColorRaised", "tdShadow", "tdOutline", "tdExtrude", "tdExtrudeEnh"}),
               tdNone, &C::Style, &C::SetStyle),
        Row<C>("Orientation", Enum({"toBottomLeft", "toBottomRight", "toTopLeft", "toTopRight"}), toTopLeft,
               &C::Orientation, &C::SetOrientation),
        Row<C>("Tracing", Int(), 0, &C::Tracing, &C::SetTracing),
    };
}

Properties<TDclFxCaption> FxCaptionProperties()
{
    using C = TDclFxCaption;
    Properties<C> p;
    // The inherited caption properties come first, then the FX caption's own.
    Inherit(p, CaptionProperties());
    p.push_back(Row<C>("Angle", Int(0, 360), 0, &C::Angle, &C::SetAngle));
    p.push_back(Row<C>("PosX", Int(0, 65535), 0, &C::PosX, &C::SetPosX));
    p.push_back(Row<C>("PosY", Int(0, 65535), 0, &C::PosY, &C::SetPosY));
    return p;
}

Properties<TDclBevel> BevelProperties()
{
    using B = TDclBevel;
    const QStringList styles = {"bvNone", "bvLowered", "bvRaised", "bvFrameLowered", "bvFrameRaised", "bvNormal", "bvShadow"};
    // One setter per colour slot of the bevel: index 0 for the border colour, 1 for light and 2
    // for shadow, as the rows below use them.
    const auto colour = [](int index) {
        return [index](B& b, std::int32_t v) { b.SetColor(index, TColor(v)); };
    };
    return {
        Row<B>("StyleInner", Enum(styles), 0, &B::StyleInner, &B::SetStyleInner),
        Row<B>("StyleOuter", Enum(styles), 0, &B::StyleOuter, &B::SetStyleOuter),
        Row<B>("WidthInner", Int(0, 50), 1, &B::WidthInner, &B::SetWidthInner),
        Row<B>("WidthOuter", Int(0, 50), 1, &B::WidthOuter, &B::SetWidthOuter),
        Row<B>("BorderColor", Colour(), std::int32_t(clBtnFace), &B::BorderColor, colour(0)),
        Row<B>("BorderSides", SetOf({"fsBottom", "fsLeft", "fsRight", "fsTop"}), kAllFrameSides, &B::BorderSides,
               &B::SetBorderSides),
        Row<B>("BorderWidth", Int(0, 255), 0, &B::BorderWidth, &B::SetBorderWidth),
        Row<B>("BorderInnerWidth", Int(0, 255), 0, &B::BorderInnerWidth, &B::SetBorderInnerWidth),
        Row<B>("EdgeStyle", Enum({"etRaisedInner", "etRaisedOuter", "etSunkenInner", "etSunkenOuter", "etBump", "etEtched",
                                  "etRaised", "etSunken"}),
               etEtched, &B::EdgeStyle, &B::SetEdgeStyle),
        Row<B>("LightColor", Colour(), std::int32_t(clBtnHighlight), &B::LightColor, colour(1)),
        Row<B>("Mode", Enum({"bmCustom", "bmStandard", "bmEdge", "bmWindows"}), kAlwaysStored, &B::Mode, &B::SetMode),
        Row<B>("ShadowColor", Colour(), std::int32_t(clBtnShadow), &B::ShadowColor, colour(2)),
        Row<B>("StandardStyle", Enum({"lsNone", "lsSingle", "lsLowered", "lsRaised", "lsRaisedspb", "lsLoweredspb",
                                      "lsRaisedExt", "lsLoweredExt", "lsFrameInset", "lsFrameOffset", "lsWindowBorder",
                                      "lsSingleRaised", "lsSingleLowered", "lsDoubleRaised", "lsDoubleLowered"}),
               lsSingleLowered, &B::StandardStyle, &B::SetStandardStyle),
    };
}

// A bitmap stores its picture as the binary "Data": a 4-byte size and the "BM" file, only when
// it has one.
Properties<TBitmap> BitmapProperties()
{
    // Only a bitmap with a picture writes "Data".
    return {{QStringLiteral("Data"), [](TBitmap& b) { return !b.Empty(); },
             [](TStream& s, TBitmap& b) {
                 // The picture is first written to a memory stream so that it can be stored as one
                 // binary value.
                 TMemoryStream data;
                 WriteGraphicBlock(data, b, false, -1);
                 WriteValueBinary(s, data.Bytes());
             },
             [](TStream& s, TBitmap& b) {
                 const QByteArray bytes = ReadValueBinary(s);
                 TMemoryStream data(bytes);
                 // Any failure while decoding the block is reported as EReadError, the one error
                 // the readers raise.
                 try {
                     ReadGraphicBlock(data, b, false);
                 } catch (const Exception&) {
                     throw EReadError();
                 }
                 // Bytes left after the picture also mean a damaged value.
                 if (data.Position() != bytes.size())
                     throw EReadError();
             }}};
}

Properties<TDclGradient> GradientProperties()
{
    using G = TDclGradient;
    return {
        Row<G>("ColorCount", Int(2, 236), 16, &G::ColorCount, &G::SetColorCount),
        Row<G>("Color", Colour(), 0xFF0000, &G::Color, &G::SetColor),
        Row<G>("EndColor", Colour(), 0, &G::EndColor, &G::SetEndColor),
        Row<G>("PaletteRealize", Bool(), 0, &G::PaletteRealize, &G::SetPaletteRealize),
        Row<G>("Style", Enum({"gstHorizontal", "gstVertical", "gstSquare", "gstElliptic", "gstTopLeft", "gstTopRight",
                              "gstBottomLeft", "gstBottomRight", "gstTopLeftDiagonal", "gstTopRightDiagonal"}),
               gstVertical, &G::Style, &G::SetStyle),
        Row<G>("TwoColors", Bool(), 1, &G::TwoColors, &G::SetTwoColors),
        {QStringLiteral("ColorList"), [](G& g) { return g.ColorListStored(); },
         [](TStream& s, G& g) {
             // The colour list goes out as plain integers, never as colour names, and only when
             // ColorListStored says so.
             WriteValueListBegin(s);
             for (TColor c : g.ColorList())
                 WriteValueInteger(s, std::int32_t(c));
             WriteValueListEnd(s);
         },
         [](TStream& s, G& g) {
             std::vector<std::int32_t> values;
             ReadValueListBegin(s);
             while (!EndOfValueList(s))
                 values.push_back(ReadValueInteger(s));
             // All values are gathered before the gradient sees any, so a failing integer leaves
             // its list unchanged.
             g.ReadColorList(values);
         }},
    };
}

// The brush's hatch patterns have no counterpart in our canvas: only solid and clear are kept.
Properties<TBrush> BrushProperties()
{
    // The brush style reads only these two names; any other raises EReadError.
    return {
        Row<TBrush>("Color", Colour(), std::int32_t(clWhite), &TBrush::Color, &TBrush::SetColor),
        Row<TBrush>("Style", Enum({"bsSolid", "bsClear"}), bsSolid, &TBrush::Style, &TBrush::SetStyle),
    };
}

Properties<TDclFillObject> FillProperties()
{
    using F = TDclFillObject;
    // Nested and own rows interleave in this order, which is the order they are written:
    // Bitmap.Data, Style, the Gradient rows, TileMode, Alignment, the Brush rows, then the offsets
    // and Options.
    Properties<F> p;
    Nest(p, QStringLiteral("Bitmap"), [](F& f) -> TBitmap& { return f.Bitmap(); }, BitmapProperties());
    p.push_back(Row<F>("Style", Enum({"sfNone", "sfBrushBitmap", "sfBrush", "sfBitmap", "sfBitmapList", "sfGradient"}),
                       sfNone, &F::Style, &F::SetStyle));
    Nest(p, QStringLiteral("Gradient"), [](F& f) -> TDclGradient& { return f.Gradient(); }, GradientProperties());
    p.push_back(Row<F>("TileMode", Enum({"tmNone", "tmCenter", "tmStretch", "tmTile"}), tmTile, &F::TileMode, &F::SetTileMode));
    p.push_back(Row<F>("Alignment", Enum({"agTopLeft", "agTopCenter", "agTopRight", "agCenterLeft", "agCenter",
                                          "agCenterRight", "agBottomLeft", "agBottomCenter", "agBottomRight"}),
                       agTopLeft, &F::Alignment, &F::SetAlignment));
    Nest(p, QStringLiteral("Brush"), [](F& f) -> TBrush& { return f.Brush(); }, BrushProperties());
    p.push_back(Row<F>("OffsetX", Int(), 0, &F::OffsetX, &F::SetOffsetX));
    p.push_back(Row<F>("OffsetY", Int(), 0, &F::OffsetY, &F::SetOffsetY));
    // Options are left out while they equal foFillInner with foGrUseBitmap.
    p.push_back(Row<F>("Options", SetOf({"foFillInner", "foQuickDraw", "foGrUseBitmap"}), foFillInner | foGrUseBitmap,
                       &F::Options, &F::SetOptions));
    return p;
}

// Beyond this the blend's arithmetic would leave the integers.
constexpr double kStrengthLimit = 1e6;

Properties<TDclAlphaObject> AlphaProperties()
{
    using A = TDclAlphaObject;
    Properties<A> p = {
        Row<A>("ImageIndex", Int(), 0, &A::ImageIndex, &A::SetImageIndex),
        Row<A>("ListIndex", Int(), 0, &A::ListIndex, &A::SetListIndex),
        {QStringLiteral("Strength"), [](A& a) { return a.StrengthStored(); },
         [](TStream& s, A& a) { WriteValueFloat(s, a.Strength()); },
         [](TStream& s, A& a) {
             // The strength is read as a double and bounded to ±1e6 before narrowing to float.
             const double v = ReadValueFloat(s);
             if (std::fabs(v) > kStrengthLimit)
                 throw EReadError();
             a.SetStrength(float(v));
         }},
    };
    Nest(p, QStringLiteral("FillObject"), [](A& a) -> TDclFillObject& { return a.FillObject(); }, FillProperties());
    // Which default list the object takes its picture from; any other list is not stored.
    p.push_back({QStringLiteral("Internal"), [](A& a) { return !DefaultListReference(a.ImageList()).isEmpty(); },
                 [](TStream& s, A& a) { WriteValueString(s, DefaultListReference(a.ImageList())); },
                 [](TStream& s, A& a) { a.SetImageList(ResolveDefaultListReference(ReadValueString(s))); }});
    return p;
}

Properties<TDclBitmapEffectObject> EffectProperties()
{
    using E = TDclBitmapEffectObject;
    Properties<E> p;
    Nest(p, QStringLiteral("AlphaBlend"), [](E& e) -> TDclAlphaObject& { return e.AlphaBlend(); }, AlphaProperties());
    // Each flag name is tied to its index, "FlipVertical" as GetFlag(0) through "Buffered" as 4,
    // so the array order must match the flag indexes.
    const char* flags[] = {"FlipVertical", "FlipHorizontal", "GrayScale", "Invert", "Buffered"};
    for (int i = 0; i < 5; ++i)
        p.push_back(Row<E>(flags[i], Bool(), 0, [i](E& e) { return e.GetFlag(i); },
                           [i](E& e, std::int32_t v) { e.SetFlag(i, v != 0); }));
    // Brightness is bounded to -255..255 only on reading.
    p.push_back(Row<E>("Brightness", Int(-255, 255), 0, &E::Brightness, &E::SetBrightness));
    return p;
}

Properties<TDclColorObject> ColorObjectProperties()
{
    using C = TDclColorObject;
    return {Row<C>("Color", Colour(), std::int32_t(clBtnFace), &C::Color, &C::SetColor)};
}

Properties<TDclCtlSettings> CtlSettingsProperties()
{
    using C = TDclCtlSettings;
    // A boolean row over one of the two flags, stored when it differs from its default.
    const auto flag = [](const char* name, int index, std::int32_t defaultValue) {
        return Row<C>(name, Bool(), defaultValue, [index](C& c) { return c.Get(index); },
                      [index](C& c, std::int32_t v) { c.Set(index, v != 0); });
    };
    // The defaults, transparency off and themed look on, are the values a new TDclCtlSettings
    // starts with, so a fresh object writes an empty list.
    return {flag("Transparent", C::Transparent, 0), flag("CtlXP", C::CtlXP, 1)};
}

// A setting class's properties, reached from the setting object the class name was made for.
template <class T, class Access>
Properties<TDclObject> AsSetting(Access access, const Properties<T>& properties)
{
    Properties<TDclObject> p;
    Nest<TDclObject, T>(p, {}, access, properties);
    return p;
}
template <class T>
Properties<TDclObject> AsSetting(const Properties<T>& properties)
{
    // The static_cast holds only because SettingProperties picks the table by the object's own
    // ClassName, which names the class T.
    return AsSetting<T>([](TDclObject& o) -> T& { return static_cast<T&>(o); }, properties);
}

// The stored properties of each setting class by its class name.
const Properties<TDclObject>* SettingProperties(const QString& ClassName)
{
    // Built once, on the first call, and shared after; the keys are the eight ClassName strings
    // that CreateSettingObject also understands.
    static const std::map<QString, Properties<TDclObject>> classes = {
        {QStringLiteral("TFont"), AsSetting<TFont>([](TDclObject& o) -> TFont& { return static_cast<TDclFontObject&>(o).Font; },
                                                   FontProperties())},
        {QStringLiteral("TDcl3DCaption"), AsSetting(CaptionProperties())},
        {QStringLiteral("TDclFxCaption"), AsSetting(FxCaptionProperties())},
        {QStringLiteral("TDclBevel"), AsSetting(BevelProperties())},
        {QStringLiteral("TDclBitmapEffectObject"), AsSetting(EffectProperties())},
        {QStringLiteral("TDclFillObject"), AsSetting(FillProperties())},
        {QStringLiteral("TDclColorObject"), AsSetting(ColorObjectProperties())},
        {QStringLiteral("TDclCtlSettings"), AsSetting(CtlSettingsProperties())},
    };
    const auto found = classes.find(ClassName);
    // Null for a class without a table.
    return found == classes.end() ? nullptr : &found->second;
}

void WriteProperties(TStream& stream, TDclObject& object)
{
    WriteValueListBegin(stream);
    // An object of a class without a table writes an empty property list.
    if (const Properties<TDclObject>* properties = SettingProperties(object.ClassName()))
        for (const Property<TDclObject>& p : *properties)
            if (p.stored(object)) {
                // Each stored property is written as its name followed by its value.
                WritePropertyName(stream, p.name);
                p.write(stream, object);
            }
    WriteValueListEnd(stream);
}

// A property the object's class does not have is a damaged stream.
void ReadProperties(TStream& stream, TDclObject& object)
{
    // Properties may come in any order and more than once, each read overwriting the last; a name
    // not in the table, or any name for a class without one, raises EReadError.
    const Properties<TDclObject>* properties = SettingProperties(object.ClassName());
    ReadValueListBegin(stream);
    while (!EndOfValueList(stream)) {
        const QString name = ReadPropertyName(stream);
        const Property<TDclObject>* found = nullptr;
        for (std::size_t i = 0; properties && i < properties->size() && !found; ++i)
            if ((*properties)[i].name == name)
                found = &(*properties)[i];
        if (!found)
            throw EReadError();
        found->read(stream, object);
    }
}

// The seven kind values as a list; read back, the first kind equal to them, else "Normal".
void WriteKindValue(TStream& stream, int kind)
{
    // Focused, for one, is written as the list 1,0,0,0,0,2,2.
    WriteValueListBegin(stream);
    for (std::uint8_t b : StateKind(kind))
        WriteValueInteger(stream, b);
    WriteValueListEnd(stream);
}

int ReadKindValue(TStream& stream)
{
    // A list that equals no kind reads as "Normal" rather than failing.
    std::vector<int> values;
    ReadValueListBegin(stream);
    while (!EndOfValueList(stream))
        values.push_back(ReadValueInteger(stream));
    return StateKindFromValues(values);
}

const QString kSettingsStrings = QStringLiteral("Settings.Strings");
const QString kKind = QStringLiteral("Kind");

} // namespace

void TDclCFCStateObject::WriteKind(TStream& Stream) const
{
    WriteKindValue(Stream, kind_);
}

void TDclCFCStateObject::ReadKind(TStream& Stream)
{
    // Through SetKind, so the kind is clamped and the collection hears of a change.
    SetKind(ReadKindValue(Stream));
}

void TDclCFCStateObjects::WriteStates(TStream& Stream) const
{
    // Per state one list: "Settings.Strings" only when it has names, then "Kind" always.
    WriteValueCollectionBegin(Stream);
    for (const auto& state : items_) {
        WriteValueListBegin(Stream);
        if (!state->Settings.isEmpty()) {
            WritePropertyName(Stream, kSettingsStrings);
            WriteValueListBegin(Stream);
            for (const QString& name : state->Settings)
                WriteValueString(Stream, name);
            WriteValueListEnd(Stream);
        }
        WritePropertyName(Stream, kKind);
        WriteKindValue(Stream, state->kind_);
        WriteValueListEnd(Stream);
    }
    WriteValueListEnd(Stream);
}

std::vector<TDclCFCStateObjects::StoredState> TDclCFCStateObjects::ReadStateList(TStream& Stream)
{
    std::vector<StoredState> read;
    ReadValueCollectionBegin(Stream);
    while (!EndOfValueList(Stream)) {
        const TDclValueType next = NextValueType(Stream);
        if (next == vaInt8 || next == vaInt16 || next == vaInt32)
            ReadValueInteger(Stream);   // an item's order index, which the list order already gives
        StoredState item;
        ReadValueListBegin(Stream);
        while (!EndOfValueList(Stream)) {
            const QString name = ReadPropertyName(Stream);
            // Values come by name in any order; a repeated "Settings.Strings" replaces the earlier
            // names, and any other name raises EReadError.
            if (name == kKind) {
                item.kind = ReadKindValue(Stream);
            } else if (name == kSettingsStrings) {
                item.settings.clear();
                ReadValueListBegin(Stream);
                while (!EndOfValueList(Stream))
                    item.settings << ReadValueString(Stream);
            } else {
                throw EReadError();
            }
        }
        read.push_back(std::move(item));
    }
    return read;
}

void TDclCFCStateObjects::TakeStates(std::vector<StoredState> States)
{
    // The names are resolved once the setting objects are loaded too.
    items_.clear();
    // Kind and names are set directly, without per-state notices or resolving; each state's
    // objects stay empty until ResolveAll runs.
    for (StoredState& item : States) {
        items_.push_back(std::make_unique<TDclCFCStateObject>(this));
        items_.back()->kind_ = item.kind;
        items_.back()->Settings = std::move(item.settings);
    }
    // One notice for the whole replacement.
    Changed();
}

void TDclCFCStateObjects::ReadStates(TStream& Stream)
{
    // Read whole before anything changes, so a damaged value leaves the states as they were.
    TakeStates(ReadStateList(Stream));
}

void TDclFaceController::WriteSettings(TStream& Stream) const
{
    // Per object three values follow in sequence, class name, name and property list, with no list
    // around each object.
    WriteValueListBegin(Stream);
    for (int i = 0; i < settings_->Count(); ++i) {
        TDclObject* object = settings_->Object(i);
        WriteValueString(Stream, object->ClassName());
        WriteValueString(Stream, settings_->SettingName(i));
        WriteProperties(Stream, *object);
    }
    WriteValueListEnd(Stream);
}

std::vector<TDclFaceController::StoredSetting> TDclFaceController::ReadSettingList(TStream& Stream)
{
    std::vector<StoredSetting> read;
    ReadValueListBegin(Stream);
    while (!EndOfValueList(Stream)) {
        const QString className = ReadValueString(Stream);
        const QString name = ReadValueString(Stream);
        // Objects are built here but added only in TakeSettings, so a failure further on discards
        // them.
        std::unique_ptr<TDclObject> object = CreateSettingObject(className);
        if (object) {
            ReadProperties(Stream, *object);
            read.push_back({std::move(object), name});
        } else {
            // A class this library does not build: its properties are read past, the object dropped.
            ReadValueListBegin(Stream);
            while (!EndOfValueList(Stream)) {
                ReadPropertyName(Stream);
                // The value is skipped whole, so the next object's class name is read from the
                // right place.
                SkipValue(Stream);
            }
        }
    }
    return read;
}

void TDclFaceController::TakeSettings(std::vector<StoredSetting> Settings)
{
    // Objects are appended to those already held, and an empty stored name gets a generated one.
    for (StoredSetting& item : Settings)
        settings_->AddSetting(std::move(item.object), item.name);
}

void TDclFaceController::ReadSettings(TStream& Stream)
{
    // Read whole before anything is added, so a damaged value leaves the objects as they were.
    TakeSettings(ReadSettingList(Stream));
}

void TDclFaceController::SaveToStream(TStream& Stream) const
{
    // States first, then settings: LoadFromStream reads them in this order.
    states_.WriteStates(Stream);
    WriteSettings(Stream);
}

void TDclFaceController::LoadFromStream(TStream& Stream)
{
    // Both lists are read in full before the controller changes, so a read error leaves states and
    // objects as they were.
    std::vector<TDclCFCStateObjects::StoredState> states = TDclCFCStateObjects::ReadStateList(Stream);
    std::vector<StoredSetting> settings = ReadSettingList(Stream);
    BeginUpdate();
    states_.TakeStates(std::move(states));
    TakeSettings(std::move(settings));
    // Names are resolved only after the loaded objects are added, so states find objects that come
    // after them in the stream.
    states_.ResolveAll();
    EndUpdate(true);
}
