#pragma once

#include <QString>
#include <vector>

// The owner tree: a component owns the components created with it as owner and frees them
// when it is freed, last created first.
class TComponent {
public:
    enum State : unsigned { csLoading = 1, csDesigning = 2, csDestroying = 4 };

    explicit TComponent(TComponent* owner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* FindComponent(const QString& name) const;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    long Tag() const { return tag_; }
    void SetTag(long tag) { tag_ = tag; }
    unsigned ComponentState() const { return state_; }

    enum TOperation { opInsert, opRemove };
    // Asks to hear through Notification when `component` is freed (and it of this one).
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    virtual void Notification(TComponent* component, TOperation operation) { (void)component; (void)operation; }

    // Called once the owner's constructor has built its components; csLoading holds until then.
    virtual void Loaded() { state_ &= ~csLoading; }
    // Ends loading for the owned components that are still loading (creation order, each one's
    // own components first) and then for this one.
    void LoadTree();

protected:
    void SetState(unsigned state) { state_ = state; }

private:
    void Remove(TComponent* child);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    QString name_;
    long tag_ = 0;
    unsigned state_ = 0;
};
