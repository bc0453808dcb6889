#pragma once

#include "toolkit/tcomponent.h"
#include "toolkit/tcontrol.h"

#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QMenuBar>

class QAction;
class QMenu;
class QMenuBar;

// A menu item over a QAction; an item with children is a submenu.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    void Add(TMenuItem* item);
    void AddSeparator();
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Count() const { return int(items_.size()); }
    TMenuItem* Parent() const { return parent_; }

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool autoCheck);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radio);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void SetShortCut(const QKeySequence& shortcut);
    QKeySequence ShortCut() const;
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    // The item a double click on the menu's owner runs; drawn in bold.
    bool Default() const { return default_; }
    void SetDefault(bool value);

    // Runs the item as a choice of the operator: an auto-check item flips its mark first.
    void Click();
    TNotifyEvent OnClick;

    QAction* Action() const { return action_; }
    QMenu* SubMenu();

private:
    void UncheckGroupSiblings();
    QAction* action_;
    QMenu* subMenu_ = nullptr;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    QString hint_;
    QString caption_;
    bool autoCheck_ = false;
    bool radioItem_ = false;
    bool default_ = false;
    int groupIndex_ = 0;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;
    TMenuItem* Items() const { return root_; }
    void Add(TMenuItem* item);
    QMenuBar* MenuBar() const { return bar_; }

private:
    TMenuItem* root_;
    QPointer<QMenuBar> bar_;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    TMenuItem* Items() const { return root_; }
    void Add(TMenuItem* item);
    void AddSeparator();
    void Popup(const QPoint& screenPos);
    // The first visible default item among the top-level items, or none.
    TMenuItem* DefaultItem() const;
    TNotifyEvent OnPopup;

private:
    TMenuItem* root_;
};
