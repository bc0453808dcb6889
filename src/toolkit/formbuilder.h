#pragma once

#include "toolkit/menus.h"
#include "toolkit/tcontrol.h"

#include <QKeySequence>
#include <functional>

// What a form file does for each component: create it with its owner, name it, place it.
template <class T>
T* CreateControl(TComponent* owner, TWinControl* parent, const char* name)
{
    T* control = new T(owner);
    control->SetName(QString::fromLatin1(name));
    control->SetParent(parent);
    return control;
}

// A named menu item with its caption and, when given, its handler and shortcut.
TMenuItem* CreateMenuItem(TComponent* owner, const char* name, const QString& caption,
                          std::function<void()> handler = {}, const QKeySequence& shortcut = {});
