/*
 * Holds one process-wide table of component factories keyed by the case-folded name, so every
 * lookup ignores case while the listing returns names as they were first registered; each function
 * takes the one mutex before it touches the table.
 */
#include "toolkit/classes.h"

#include <QMap>
#include <mutex>

namespace {

struct Registered {
    QString name;
    TComponentFactory factory;
};

std::mutex g_mutex;
QMap<QString, Registered>& Table()
{
    static QMap<QString, Registered> table;
    return table;
}

} // namespace

bool RegisterClass(const QString& name, TComponentFactory factory)
{
    std::lock_guard lock(g_mutex);
    const QString key = name.toCaseFolded();
    // The first registration wins: a later one under any case of the same name is refused rather
    // than replacing it.
    if (name.isEmpty() || Table().contains(key))
        return false;
    Table().insert(key, {name, std::move(factory)});
    return true;
}

void UnRegisterClass(const QString& name)
{
    std::lock_guard lock(g_mutex);
    Table().remove(name.toCaseFolded());
}

TComponentFactory GetClass(const QString& name)
{
    std::lock_guard lock(g_mutex);
    const auto it = Table().constFind(name.toCaseFolded());
    return it == Table().constEnd() ? TComponentFactory() : it->factory;
}

QStringList RegisteredClassNames()
{
    std::lock_guard lock(g_mutex);
    QStringList names;
    for (const Registered& r : Table())
        names << r.name;
    return names;
}
