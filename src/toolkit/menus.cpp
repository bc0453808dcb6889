/*
 * Each menu entry wraps a QAction that it creates and deletes itself, keeps its children in a
 * vector, and shows them through a QMenu built on demand. Adding a child sets the child's parent
 * pointer and puts the child's action into this item's submenu. Destroying an item removes it from
 * its parent's list and detaches its children without deleting them. Qt does not decide the check
 * mark: the triggered handler undoes Qt's own flip, then Click applies the auto-check and
 * radio-group rules before firing OnClick. TMainMenu and TPopupMenu each hold a hidden root item
 * whose children are the top-level entries.
 */
#include "toolkit/menus.h"

#include "toolkit/dispatch.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner)
{
    action_ = new QAction();
    // The connection's context is action_, so the handler is disconnected when the destructor
    // deletes action_.
    QObject::connect(action_, &QAction::triggered, action_, [this](bool) {
        // Qt flips a checkable action itself; the item decides what the mark becomes.
        if (action_->isCheckable())
            action_->setChecked(!action_->isChecked());
        // Because Qt's flip is undone first, a checkable item that is not auto-check keeps its
        // mark when clicked; only Click's own rules change it.
        Click();
    });
}

TMenuItem::~TMenuItem()
{
    // Removing itself from the parent's list keeps the parent from holding a dangling pointer; the
    // children are only detached here, not deleted.
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (TMenuItem* child : items_)
        child->parent_ = nullptr;
    // The submenu is deleted here because QAction::setMenu does not take ownership of the menu.
    delete subMenu_;
    delete action_;
}

QMenu* TMenuItem::SubMenu()
{
    // The submenu is created on the first child, separator or popup, and it takes the caption the
    // action shows at that moment.
    if (!subMenu_) {
        subMenu_ = new QMenu();
        subMenu_->setTitle(action_->text());
        action_->setMenu(subMenu_);
    }
    return subMenu_;
}

void TMenuItem::Add(TMenuItem* item)
{
    item->parent_ = this;
    items_.push_back(item);
    SubMenu()->addAction(item->action_);
}

void TMenuItem::AddSeparator()
{
    SubMenu()->addSeparator();
}

void TMenuItem::SetDefault(bool value)
{
    default_ = value;
    QFont font = action_->font();
    font.setBold(value);
    action_->setFont(font);
}

QString TMenuItem::Caption() const
{
    return caption_;
}

void TMenuItem::SetCaption(const QString& caption)
{
    // The classic "&" marks the access key in Qt too; a lone "-" is a separator line. A separator
    // keeps no text, since Qt's styles draw a separator's text as a section title.
    caption_ = caption;
    // Only an exact "-" makes a separator; "--" or " - " stay text.
    const bool separator = caption == QLatin1String("-");
    action_->setText(separator ? QString() : caption);
    action_->setSeparator(separator);
    if (subMenu_)
        subMenu_->setTitle(caption);
}

bool TMenuItem::Checked() const
{
    return action_->isChecked();
}

void TMenuItem::SetChecked(bool checked)
{
    action_->setCheckable(true);
    action_->setChecked(checked);
    // Siblings are unchecked only when this item becomes checked, so SetChecked(false) can leave a
    // whole radio group unchecked.
    if (checked && radioItem_)
        UncheckGroupSiblings();
}

void TMenuItem::UncheckGroupSiblings()
{
    if (!parent_)
        return;
    // Only radio siblings in the same group index are unchecked, so groups under one parent stay
    // independent. Going through the actions directly avoids re-entering SetChecked.
    for (TMenuItem* sibling : parent_->items_)
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
            sibling->action_->setChecked(false);
}

void TMenuItem::SetAutoCheck(bool autoCheck)
{
    autoCheck_ = autoCheck;
    action_->setCheckable(true);
}

void TMenuItem::SetRadioItem(bool radio)
{
    radioItem_ = radio;
    action_->setCheckable(true);
}

bool TMenuItem::Enabled() const
{
    return action_->isEnabled();
}

void TMenuItem::SetEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

bool TMenuItem::Visible() const
{
    return action_->isVisible();
}

void TMenuItem::SetVisible(bool visible)
{
    action_->setVisible(visible);
}

void TMenuItem::SetShortCut(const QKeySequence& shortcut)
{
    action_->setShortcut(shortcut);
    // With ApplicationShortcut, the key works in any window of the program, not only the one
    // showing the menu.
    action_->setShortcutContext(Qt::ApplicationShortcut);
}

QKeySequence TMenuItem::ShortCut() const
{
    return action_->shortcut();
}

void TMenuItem::SetHint(const QString& hint)
{
    // Kept for the program; menus show no hints of their own.
    hint_ = hint;
}

void TMenuItem::Click()
{
    // A radio auto-check item ends up checked even when it is clicked while already checked; a
    // plain auto-check item toggles.
    if (autoCheck_)
        SetChecked(radioItem_ ? true : !Checked());
    Fire(OnClick, this);
}

// ---------------------------------------------------------------- menus

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner)
{
    root_ = new TMenuItem(this);
    bar_ = new QMenuBar();
}

TMainMenu::~TMainMenu()
{
    // bar_ is a QPointer, so a bar that something else has already destroyed is deleted here as
    // null.
    delete root_;
    root_ = nullptr;
    delete bar_;
}

void TMainMenu::Add(TMenuItem* item)
{
    root_->Add(item);
    // The action goes into the root's hidden submenu and into the bar, so it sits in both.
    bar_->addAction(item->Action());
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner)
{
    root_ = new TMenuItem(this);
}

void TPopupMenu::Add(TMenuItem* item)
{
    root_->Add(item);
}

void TPopupMenu::AddSeparator()
{
    root_->AddSeparator();
}

TMenuItem* TPopupMenu::DefaultItem() const
{
    // Only top-level items are searched, in the order they were added; a hidden default item is
    // passed over.
    for (TMenuItem* item : root_->Items())
        if (item->Default() && item->Visible())
            return item;
    return nullptr;
}

void TPopupMenu::Popup(const QPoint& screenPos)
{
    // OnPopup fires first so its handlers can change items before the menu shows; QMenu::popup
    // returns without waiting for a choice.
    Fire(OnPopup, this);
    root_->SubMenu()->popup(screenPos);
}
