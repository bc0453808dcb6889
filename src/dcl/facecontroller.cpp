/*
 * A face controller gives several registered controls a shared look that follows each control's
 * state. For a control it reads seven conditions through optional interfaces and takes the first
 * row of kKinds that accepts them, else "Normal". It then takes the first state of that kind and
 * answers each look-up from the first setting object of the wanted class among that state's
 * objects, else from the control itself. Setting objects are owned by name in
 * TDclCFCSettingObjects, while states hold names plus pointers resolved against that list; these
 * are refreshed when a state's names change, on Assign and after loading. Every change to the
 * state list reaches the controller's Change through OnChange.
 */
#include "dcl/facecontroller.h"

#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/captions.h"
#include "dcl/faceinterfaces.h"

#include <algorithm>

namespace {

// A state kind's name and its condition bytes, in TDclStateConditions order (focused, mouse over,
// down, modified, read-only, wrong data, disabled; 0 any, 1 true, 2 false). "Focused"
// {1,0,0,0,0,2,2}, for one, needs focus, no wrong data and no disabling, whatever the rest. The
// row order is the matching order, so a disabled control is "Disabled" whatever else holds.
struct KindRow {
    const char* name;
    TDclStateKind bytes;
};
// Tried in this order.
const KindRow kKinds[kStateKindCount] = {
    {"Disabled", {0, 0, 0, 0, 0, 0, 1}},
    {"Error", {0, 0, 0, 0, 0, 1, 2}},
    {"Focused", {1, 0, 0, 0, 0, 2, 2}},
    {"ReadOnly", {2, 0, 0, 0, 1, 2, 2}},
    {"Hot", {2, 1, 0, 0, 2, 2, 2}},
    {"Pressed", {2, 2, 1, 0, 2, 2, 2}},
    {"Modified", {2, 2, 2, 1, 2, 2, 2}},
    {"Normal", {2, 2, 2, 2, 2, 2, 2}},
};

} // namespace

void TDclColorObject::Assign(const TDclObject* Source)
{
    // Only a source of the same class is copied; any other goes to the base class's Assign. Change
    // follows the copy so listeners hear of the new colour.
    const auto* other = dynamic_cast<const TDclColorObject*>(Source);
    if (!other)
        return TDclObject::Assign(Source);
    color_ = other->color_;
    Change();
}

void TDclCtlSettings::Assign(const TDclObject* Source)
{
    // Both flags, transparency and the themed look, are copied together before one Change.
    const auto* other = dynamic_cast<const TDclCtlSettings*>(Source);
    if (!other)
        return TDclObject::Assign(Source);
    values_[0] = other->values_[0];
    values_[1] = other->values_[1];
    Change();
}

QString TDclCtlSettings::SummaryText() const
{
    // With the default flags (transparency off, themed look on) this reads "Transp.: False, CtlXP:
    // True".
    auto text = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    return QStringLiteral("Transp.: %1, CtlXP: %2").arg(text(values_[0]), text(values_[1]));
}

void TDclFontObject::Assign(const TDclObject* Source)
{
    // The whole font value is copied from a font object of the same class, then Change notifies.
    const auto* other = dynamic_cast<const TDclFontObject*>(Source);
    if (!other)
        return TDclObject::Assign(Source);
    Font = other->Font;
    Change();
}

const TDclStateKind& StateKind(int Index)
{
    // Out-of-range indexes are clamped rather than rejected: -1 gives the "Disabled" row and 20
    // the "Normal" one.
    return kKinds[std::clamp(Index, 0, kStateKindCount - 1)].bytes;
}

QString StateKindName(int Index)
{
    return QString::fromLatin1(kKinds[std::clamp(Index, 0, kStateKindCount - 1)].name);
}

int MatchStateKind(const TDclStateConditions& Conditions)
{
    for (int k = 0; k < kStateKindCount; ++k) {
        bool accepts = true;
        for (std::size_t i = 0; i < 7 && accepts; ++i) {
            const std::uint8_t need = kKinds[k].bytes[i];
            // Byte 0 accepts either value, byte 1 needs the condition true and byte 2 needs it
            // false. With focus and mouse over both set, "Disabled" and "Error" fail on their byte
            // 1 while "Focused" accepts, so "Hot" is never reached.
            accepts = need == 0 || (need == 1) == Conditions[i];
        }
        if (accepts)
            return k;
    }
    return kNormalStateKind;
}

int StateKindFromValues(const std::vector<int>& Values)
{
    // A stored list counts only when it has exactly seven values equal to a row element by
    // element: 1,0,0,0,0,2,2 gives 2 ("Focused"), while a six-value list falls back to "Normal".
    if (Values.size() == 7)
        for (int k = 0; k < kStateKindCount; ++k)
            if (std::equal(Values.begin(), Values.end(), kKinds[k].bytes.begin()))
                return k;
    return kNormalStateKind;
}

TDclStateConditions ReadControlConditions(TComponent* Control)
{
    // All conditions start false, and each interface the control lacks leaves its conditions
    // false, except disabled: without IDclFaceControl, a null control included, the control counts
    // as disabled and so matches "Disabled".
    TDclStateConditions c{};
    auto* face = dynamic_cast<IDclFaceControl*>(Control);
    auto* pressed = dynamic_cast<IDclPressedState*>(Control);
    auto* edit = dynamic_cast<IDclEditState*>(Control);
    c[0] = face && face->IsFocused();
    c[1] = face && face->IsMouseOver();
    c[2] = pressed && pressed->IsDown();
    c[3] = edit && edit->IsModified();
    c[4] = edit && edit->IsReadOnly();
    c[5] = edit && edit->IsWrongData();
    c[6] = !(face && face->IsEnabled());
    return c;
}

std::unique_ptr<TDclObject> CreateSettingObject(const QString& ClassName)
{
    // Names compare exactly; the font object is known by "TFont", the name its ClassName answers,
    // so these strings must stay in step with each class's ClassName for Assign and loading to
    // rebuild the objects.
    if (ClassName == QLatin1String("TFont"))
        return std::make_unique<TDclFontObject>();
    if (ClassName == QLatin1String("TDcl3DCaption"))
        return std::make_unique<TDcl3DCaption>();
    if (ClassName == QLatin1String("TDclFxCaption"))
        return std::make_unique<TDclFxCaption>();
    if (ClassName == QLatin1String("TDclBevel"))
        return std::make_unique<TDclBevel>();
    if (ClassName == QLatin1String("TDclBitmapEffectObject"))
        return std::make_unique<TDclBitmapEffectObject>();
    if (ClassName == QLatin1String("TDclFillObject"))
        return std::make_unique<TDclFillObject>();
    if (ClassName == QLatin1String("TDclColorObject"))
        return std::make_unique<TDclColorObject>();
    if (ClassName == QLatin1String("TDclCtlSettings"))
        return std::make_unique<TDclCtlSettings>();
    return nullptr;
}

int TDclCFCSettingObjects::AddSetting(std::unique_ptr<TDclObject> Object, const QString& Name)
{
    if (!Object)
        return -1;
    QString name = Name;
    // An empty name is replaced by the class name and the first number whose name is free, so two
    // unnamed bevels become "TDclBevel0" and "TDclBevel1". A given name is taken as it is even
    // when already used, and Find then answers the earlier object.
    for (int n = 0; name.isEmpty(); ++n) {
        const QString candidate = Object->ClassName() + QString::number(n);
        if (!Find(candidate))
            name = candidate;
    }
    items_.push_back({name, std::move(Object)});
    return Count() - 1;
}

TDclObject* TDclCFCSettingObjects::Find(const QString& Name) const
{
    for (const Item& item : items_)
        if (item.name == Name)
            return item.object.get();
    return nullptr;
}

int TDclCFCStateObject::Index() const
{
    // The position in the owning collection, found by a linear search; -1 for a state without one.
    return collection_ ? collection_->IndexOf(this) : -1;
}

void TDclCFCStateObject::SetKind(int Kind)
{
    // Kinds outside 0..7 are clamped, and the collection hears only of a real change of kind.
    Kind = std::clamp(Kind, 0, kStateKindCount - 1);
    if (kind_ == Kind)
        return;
    kind_ = Kind;
    if (collection_)
        collection_->Changed();
}

void TDclCFCStateObject::SetSettings(const QStringList& Names)
{
    Settings = Names;
    // Resolving drops names that match no setting object, so Settings can end shorter than Names.
    Resolve();
    if (collection_)
        collection_->Changed();
}

void TDclCFCStateObject::Resolve(const TDclCFCSettingObjects& Objects)
{
    std::vector<TDclObject*> resolved(std::size_t(Settings.size()), nullptr);
    // Walking from the end lets removeAt drop a name without shifting the ones still to be
    // visited, and resolved stays parallel to Settings. Names "A","X","B" with no "X" object leave
    // Settings "A","B" and the objects of A and B.
    for (qsizetype i = Settings.size() - 1; i >= 0; --i) {
        TDclObject* object = Objects.Find(Settings[i]);
        if (!object) {
            Settings.removeAt(i);
            resolved.erase(resolved.begin() + i);
        } else {
            resolved[std::size_t(i)] = object;
        }
    }
    objects_ = std::move(resolved);
}

void TDclCFCStateObject::Resolve()
{
    // Without a collection or its setting objects, the resolved list is left as it was.
    if (collection_ && collection_->SettingObjects())
        Resolve(*collection_->SettingObjects());
}

void TDclCFCStateObject::CopyFrom(const TDclCFCStateObject& Source)
{
    // Only kind and names are copied; the objects are looked up again in this state's own
    // collection, so names missing there are dropped.
    kind_ = Source.kind_;
    Settings = Source.Settings;
    Resolve();
}

void TDclCFCStateObject::Assign(const TDclCFCStateObject& Source)
{
    CopyFrom(Source);
    if (collection_)
        collection_->Changed();
}

TDclCFCStateObject* TDclCFCStateObjects::Add()
{
    // A new state starts as kind "Normal" with no names.
    items_.push_back(std::make_unique<TDclCFCStateObject>(this));
    Changed();
    return items_.back().get();
}

void TDclCFCStateObjects::Delete(int Index)
{
    // Indexes out of range are ignored without a notice.
    if (Index < 0 || Index >= Count())
        return;
    items_.erase(items_.begin() + Index);
    Changed();
}

void TDclCFCStateObjects::Clear()
{
    // Clearing an empty list sends no notice.
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

int TDclCFCStateObjects::IndexOf(const TDclCFCStateObject* Item) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[std::size_t(i)].get() == Item)
            return i;
    return -1;
}

TDclCFCStateObject* TDclCFCStateObjects::FindState(int Kind) const
{
    for (const auto& state : items_)
        if (StateKind(state->Kind()) == StateKind(Kind))
            return state.get();
    return nullptr;
}

void TDclCFCStateObjects::Assign(const TDclCFCStateObjects& Source)
{
    // Self-assignment returns early, since clearing items_ would otherwise destroy the very states
    // being copied.
    if (&Source == this)
        return;
    items_.clear();
    // Each copy belongs to this collection, so CopyFrom resolves its names against this
    // collection's setting objects, not the source's.
    for (const auto& state : Source.items_) {
        items_.push_back(std::make_unique<TDclCFCStateObject>(this));
        items_.back()->CopyFrom(*state);
    }
    Changed();
}

void TDclCFCStateObjects::ResolveAll()
{
    for (const auto& state : items_)
        state->Resolve();
}

void TDclCFCStateObjects::Changed()
{
    if (OnChange)
        OnChange();
}

// states_ is built from settings_ in the initializer list, which works because settings_ is
// declared before states_; the setting list is created with the controller passed to its
// constructor.
TDclFaceController::TDclFaceController(TComponent* Owner)
    : TDclCustomComponent(Owner), settings_(new TDclCFCSettingObjects(this)), states_(settings_)
{
    // State changes are forwarded to the controller's Change.
    states_.OnChange = [this] { Change(); };
}

TDclCFCStateObject* TDclFaceController::AddState(int Kind)
{
    // Add notifies once; SetKind notifies again only when the clamped kind differs from "Normal".
    TDclCFCStateObject* state = states_.Add();
    state->SetKind(Kind);
    return state;
}

int TDclFaceController::AddSetting(std::unique_ptr<TDclObject> Object, const QString& Name)
{
    return settings_->AddSetting(std::move(Object), Name);
}

void TDclFaceController::RegisterControl(TComponent* Control)
{
    // Null controls and repeated registrations are ignored, so each control appears once.
    if (Control && std::find(controls_.begin(), controls_.end(), Control) == controls_.end())
        controls_.push_back(Control);
}

void TDclFaceController::UnregisterControl(TComponent* Control)
{
    std::erase(controls_, Control);
}

TDclCFCStateObject* TDclFaceController::StateFor(TComponent* Control) const
{
    // The conditions are read afresh on every call, so each look-up reflects the control's state
    // at that moment.
    return states_.FindState(MatchStateKind(ReadControlConditions(Control)));
}

TFont* TDclFaceController::GetFont(TComponent* Control, TFont* Own) const
{
    // Lookup takes the first font object in the state's resolved order; without one, the caller's
    // own font is answered.
    auto* font = Lookup<TDclFontObject>(Control);
    return font ? &font->Font : Own;
}

TDcl3DCaption* TDclFaceController::Get3DCaption(TComponent* Control) const
{
    return Lookup<TDcl3DCaption>(Control);
}

bool TDclFaceController::GetTransparent(TComponent* Control) const
{
    // A TDclCtlSettings object in force overrides the control's own transparency.
    if (auto* settings = Lookup<TDclCtlSettings>(Control))
        return settings->Get(TDclCtlSettings::Transparent);
    auto* face = dynamic_cast<IDclFaceControl*>(Control);
    return face && face->GetTransparent();
}

bool TDclFaceController::GetCtlXP(TComponent* Control) const
{
    auto* face = dynamic_cast<IDclFaceControl*>(Control);
    return face && face->GetCtlXP();
}

TColor TDclFaceController::GetColor(TComponent* Control) const
{
    if (auto* color = Lookup<TDclColorObject>(Control))
        return color->Color();
    auto* face = dynamic_cast<IDclFaceControl*>(Control);
    // A control with neither a colour object in force nor IDclFaceControl gets clBtnFace.
    return face ? face->GetColor() : clBtnFace;
}

TDclFillObject* TDclFaceController::GetFillObject(TComponent* Control) const
{
    return Lookup<TDclFillObject>(Control);
}

TDclBitmapEffectObject* TDclFaceController::GetBackFX(TComponent* Control, TDclBitmapEffectObject* Own) const
{
    auto* effect = Lookup<TDclBitmapEffectObject>(Control);
    return effect ? effect : Own;
}

bool TDclFaceController::GetThemedLook(TComponent* Control) const
{
    // The themed look is answered by the CtlXP flag of a settings object in force, else by the
    // control.
    if (auto* settings = Lookup<TDclCtlSettings>(Control))
        return settings->Get(TDclCtlSettings::CtlXP);
    auto* face = dynamic_cast<IDclFaceControl*>(Control);
    return face && face->GetThemedLook();
}

bool TDclFaceController::GetCtl3D(TComponent* Control) const
{
    auto* face = dynamic_cast<IDclFaceControl*>(Control);
    return face && face->GetCtl3D();
}

TDclBevel* TDclFaceController::GetBevel(TComponent* Control) const
{
    return Lookup<TDclBevel>(Control);
}

void TDclFaceController::Assign(const TDclFaceController* Source)
{
    if (!Source || Source == this)
        return;
    BeginUpdate();
    states_.Clear();   // before the objects its states point at go
    settings_->Clear();
    for (int i = 0; i < Source->settings_->Count(); ++i) {
        TDclObject* original = Source->settings_->Object(i);
        // Copies are made by class name and filled through Assign, and a class CreateSettingObject
        // does not know is skipped. Names are kept, so the source's state names find the copies.
        std::unique_ptr<TDclObject> copy = CreateSettingObject(original->ClassName());
        if (!copy)
            continue;
        copy->Assign(original);
        settings_->AddSetting(std::move(copy), Source->settings_->SettingName(i));
    }
    // States are copied after the objects so that their names resolve against the new copies.
    states_.Assign(Source->states_);
    EndUpdate(true);
}

void TDclFaceController::Loaded()
{
    TDclCustomComponent::Loaded();
    // Names read from the stream are resolved only now, once the setting objects have been loaded
    // as well.
    states_.ResolveAll();
}
