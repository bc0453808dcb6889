#pragma once

#include <QString>
#include <functional>

class TDclObject;
using TDclObjectEvent = std::function<void(TDclObject* Sender)>;

// The settings objects' base: a change notifies OnChange unless an update bracket is open.
class TDclObject {
public:
    TDclObject() = default;
    virtual ~TDclObject() = default;
    TDclObject(const TDclObject&) = delete;
    TDclObject& operator=(const TDclObject&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TDclObject"); }

    virtual void Change();
    // The entry that sub-objects' OnChange is pointed at.
    virtual void ChildChanged(TDclObject* Sender);
    virtual QString SummaryText() const { return {}; }

    void BeginObjectUpdate() { updating_ = true; }
    void EndObjectUpdate(bool Notify);
    bool Updating() const { return updating_; }

    // Copies the settings of another object of a kind this one knows; any other source raises
    // EConvertError "Cannot assign a <source> to a <target>".
    virtual void Assign(const TDclObject* Source);

    TDclObjectEvent OnChange;

protected:
    void AssignError(const TDclObject* Source) const;
    // The setters' rule: store a changed value and notify; an unchanged one does nothing.
    template <class T>
    void Store(T& field, T value)
    {
        if (field != value) {
            field = value;
            Change();
        }
    }

private:
    bool updating_ = false;
};
