#pragma once

#include "toolkit/tcomponent.h"

#include <QString>
#include <QStringList>
#include <functional>

// Component classes known by name, so that a class can be found and built from its name alone.
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

// Registers a class under its name; a name already registered (any case) is skipped and the
// answer is false.
bool RegisterClass(const QString& name, TComponentFactory factory);
template <class T>
bool RegisterClass(const QString& name)
{
    return RegisterClass(name, [](TComponent* owner) -> TComponent* { return new T(owner); });
}
void UnRegisterClass(const QString& name);

// The factory registered under the name, or an empty one.
TComponentFactory GetClass(const QString& name);
QStringList RegisteredClassNames();
