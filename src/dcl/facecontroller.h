#pragma once

#include "dcl/dclcomponent.h"
#include "dcl/dclobject.h"
#include "toolkit/tfont.h"
#include "toolkit/tstream.h"

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class TDcl3DCaption;
class TDclBevel;
class TDclBitmapEffectObject;
class TDclFillObject;

// A colour as a setting object.
class TDclColorObject : public TDclObject {
public:
    QString ClassName() const override { return QStringLiteral("TDclColorObject"); }
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { Store(color_, Value); }
    void Assign(const TDclObject* Source) override;

private:
    TColor color_ = clBtnFace;
};

// Transparency and the themed look as a setting object.
class TDclCtlSettings : public TDclObject {
public:
    enum { Transparent, CtlXP };
    QString ClassName() const override { return QStringLiteral("TDclCtlSettings"); }
    bool Get(int Index) const { return values_[Index]; }
    void Set(int Index, bool Value) { Store(values_[Index], Value); }
    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

private:
    bool values_[2] = {false, true};
};

// The toolkit font as a setting object.
class TDclFontObject : public TDclObject {
public:
    QString ClassName() const override { return QStringLiteral("TFont"); }
    TFont Font;
    void Assign(const TDclObject* Source) override;
};

// The seven conditions of a control's state: focused, mouse above, down, modified, read-only,
// wrong data, disabled.
using TDclStateConditions = std::array<bool, 7>;
// A state kind: per condition 0 any, 1 must be true, 2 must be false.
using TDclStateKind = std::array<std::uint8_t, 7>;
constexpr int kStateKindCount = 8;
const TDclStateKind& StateKind(int Index);
QString StateKindName(int Index);
constexpr int kNormalStateKind = 7;
// The first kind that accepts the conditions; "Normal" when none does.
int MatchStateKind(const TDclStateConditions& Conditions);
// The kind streamed as seven values: the one equal byte for byte, else "Normal".
int StateKindFromValues(const std::vector<int>& Values);
TDclStateConditions ReadControlConditions(TComponent* Control);

// Creates a setting object by its stored class name; null for any class but the eight known.
std::unique_ptr<TDclObject> CreateSettingObject(const QString& ClassName);

// Named setting objects, owned.
class TDclCFCSettingObjects : public TComponent {
public:
    using TComponent::TComponent;
    // An empty name becomes the class name and the lowest free number from 0. Answers the index
    // (-1 for no object).
    int AddSetting(std::unique_ptr<TDclObject> Object, const QString& Name);
    int Count() const { return int(items_.size()); }
    TDclObject* Object(int Index) const { return items_[std::size_t(Index)].object.get(); }
    QString SettingName(int Index) const { return items_[std::size_t(Index)].name; }
    TDclObject* Find(const QString& Name) const;
    void Clear() { items_.clear(); }

private:
    struct Item {
        QString name;
        std::unique_ptr<TDclObject> object;
    };
    std::vector<Item> items_;
};

class TDclCFCStateObjects;

// One state: its kind and the names of the setting objects in force.
class TDclCFCStateObject {
public:
    explicit TDclCFCStateObject(TDclCFCStateObjects* Collection) : collection_(Collection) {}

    TDclCFCStateObjects* Collection() const { return collection_; }
    int Index() const;
    int Kind() const { return kind_; }   // "Normal" after construction
    void SetKind(int Kind);
    // The names as given; Resolve drops the ones without an object.
    QStringList Settings;
    void SetSettings(const QStringList& Names);   // assigns, resolves and notifies
    // Names resolved to their objects, last to first; names without an object are dropped.
    void Resolve(const TDclCFCSettingObjects& Objects);
    void Resolve();   // against the collection's setting objects
    const std::vector<TDclObject*>& Objects() const { return objects_; }
    void Assign(const TDclCFCStateObject& Source);

    // The hidden "Kind" value: a list of the seven condition bytes as integers. Read back, the
    // values take the first kind equal to them, else "Normal"; a damaged list raises EReadError
    // and leaves the kind as it was.
    void WriteKind(TStream& Stream) const;
    void ReadKind(TStream& Stream);

private:
    friend class TDclCFCStateObjects;
    void CopyFrom(const TDclCFCStateObject& Source);   // kind and names, resolved; no notice
    TDclCFCStateObjects* collection_;
    int kind_ = kNormalStateKind;
    std::vector<TDclObject*> objects_;
};

// The controller's states in order; every change is told through OnChange.
class TDclCFCStateObjects {
public:
    explicit TDclCFCStateObjects(TDclCFCSettingObjects* SettingObjects = nullptr) : settings_(SettingObjects) {}
    TDclCFCStateObjects(const TDclCFCStateObjects&) = delete;
    TDclCFCStateObjects& operator=(const TDclCFCStateObjects&) = delete;

    TDclCFCSettingObjects* SettingObjects() const { return settings_; }
    int Count() const { return int(items_.size()); }
    TDclCFCStateObject* Items(int Index) const { return items_.at(std::size_t(Index)).get(); }
    TDclCFCStateObject* Add();
    void Delete(int Index);
    void Clear();
    int IndexOf(const TDclCFCStateObject* Item) const;
    // The first state, in collection order, whose kind bytes equal the kind's.
    TDclCFCStateObject* FindState(int Kind) const;
    void Assign(const TDclCFCStateObjects& Source);
    void ResolveAll();

    // The state list as a stored collection: per state its setting names ("Settings.Strings",
    // when there are any) and its "Kind". Reading replaces the states whole, leaving the names
    // to be resolved once the setting objects are loaded; a damaged value raises EReadError and
    // leaves the states as they were.
    void WriteStates(TStream& Stream) const;
    void ReadStates(TStream& Stream);

    std::function<void()> OnChange;
    void Changed();

private:
    friend class TDclFaceController;
    // A state as read, before it replaces anything.
    struct StoredState {
        int kind = kNormalStateKind;
        QStringList settings;
    };
    static std::vector<StoredState> ReadStateList(TStream& Stream);
    void TakeStates(std::vector<StoredState> States);

    TDclCFCSettingObjects* settings_;
    std::vector<std::unique_ptr<TDclCFCStateObject>> items_;
};

// A shared look for several controls that changes with their state.
class TDclFaceController : public TDclCustomComponent {
public:
    explicit TDclFaceController(TComponent* Owner = nullptr);

    TDclCFCStateObjects& States() { return states_; }
    const TDclCFCStateObjects& States() const { return states_; }
    TDclCFCStateObject* AddState(int Kind);
    TDclCFCSettingObjects& SettingObjects() { return *settings_; }
    int AddSetting(std::unique_ptr<TDclObject> Object, const QString& Name = {});

    void RegisterControl(TComponent* Control);
    void UnregisterControl(TComponent* Control);
    const std::vector<TComponent*>& Controls() const { return controls_; }

    // The state in force for the control (null: none, every look-up falls back).
    TDclCFCStateObject* StateFor(TComponent* Control) const;

    // Look-ups: the state's object of the class, or the control's own value.
    TFont* GetFont(TComponent* Control, TFont* Own) const;
    TDcl3DCaption* Get3DCaption(TComponent* Control) const;
    bool GetTransparent(TComponent* Control) const;
    bool GetCtlXP(TComponent* Control) const;
    TColor GetColor(TComponent* Control) const;
    TDclFillObject* GetFillObject(TComponent* Control) const;
    TDclBitmapEffectObject* GetBackFX(TComponent* Control, TDclBitmapEffectObject* Own) const;
    bool GetThemedLook(TComponent* Control) const;
    bool GetCtl3D(TComponent* Control) const;
    TDclBevel* GetBevel(TComponent* Control) const;

    void Assign(const TDclFaceController* Source);
    void Loaded() override;

    // The hidden "Settings" value, stored only when there is a setting object: a list of each
    // object's class name, its name and the list of its stored properties. Reading builds the
    // objects of the known classes and adds them under their names; a damaged value raises
    // EReadError and adds nothing.
    bool SettingsStored() const { return settings_->Count() > 0; }
    void WriteSettings(TStream& Stream) const;
    void ReadSettings(TStream& Stream);

    // The whole controller as stored: the state list, then the "Settings" list. Loading reads
    // all of it before anything changes: a damaged or cut stream raises EReadError and leaves
    // the controller as it was; a good one replaces the states, adds the setting objects and
    // resolves the states' names.
    void SaveToStream(TStream& Stream) const;
    void LoadFromStream(TStream& Stream);

    template <class T>
    T* Lookup(TComponent* Control) const
    {
        if (TDclCFCStateObject* state = StateFor(Control))
            for (TDclObject* object : state->Objects())
                if (auto* found = dynamic_cast<T*>(object))
                    return found;
        return nullptr;
    }

private:
    // A setting object as read, before it is added.
    struct StoredSetting {
        std::unique_ptr<TDclObject> object;
        QString name;
    };
    static std::vector<StoredSetting> ReadSettingList(TStream& Stream);
    void TakeSettings(std::vector<StoredSetting> Settings);

    TDclCFCSettingObjects* settings_;
    TDclCFCStateObjects states_;
    std::vector<TComponent*> controls_;
};
