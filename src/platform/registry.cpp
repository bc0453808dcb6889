/*
 * Keeps each root's keys in a tree keyed by case-folded, normalised path, where a parent exists
 * whenever a child does. Every read and every change takes the recursive mutex. Each change runs
 * through change(): it takes the backend's cross-process lock, loads the root, applies the edit
 * and saves, and only after a successful save does it signal the in-process eventfd notifiers of
 * that root. fingerprint() turns the part of a root that a monitor watches into bytes, so that two
 * snapshots can be compared. registry() returns the installed backend, or a FileRegistry made on
 * first use.
 */
#include "platform/registry.h"

#include "platform/notices.h"
#include "platform/registry_file.h"
#include "platform/service.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <utility>

namespace platform {
namespace {

// The in-process side of change notices: an eventfd per notifier, written on every change of its root.
class LocalNotices {
public:
    // A function-local static is constructed on first use, and its initialisation is thread-safe
    // in C++11, so every notifier and writer shares one list.
    static LocalNotices& instance()
    {
        static LocalNotices notices;
        return notices;
    }
    void add(RegistryRoot root, int fd)
    {
        std::lock_guard lock(mutex_);
        fds_.push_back({root, fd});
    }
    // Removes every entry holding this descriptor, whatever its root.
    void remove(int fd)
    {
        std::lock_guard lock(mutex_);
        fds_.remove_if([fd](const auto& entry) { return entry.second == fd; });
    }
    // An eventfd adds each written value to its counter, so several changes made before a read
    // leave it readable just once. A write the counter cannot take fails on the non-blocking
    // descriptor, and that failure is ignored.
    void signal(RegistryRoot root)
    {
        std::lock_guard lock(mutex_);
        for (const auto& [r, fd] : fds_)
            if (r == root) {
                const uint64_t one = 1;
                [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
            }
    }

private:
    // Guards the list, because notifiers may be made or destroyed on other threads while a change
    // is being signalled.
    std::mutex mutex_;
    std::list<std::pair<RegistryRoot, int>> fds_;
};

class LocalNotifier : public RegistryNotifier {
public:
    // error_ can read fd_ because fd_ is declared first. errno is captured straight after
    // eventfd(), before anything else can overwrite it.
    explicit LocalNotifier(RegistryRoot root) : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), error_(fd_ < 0 ? errno : 0)
    {
        if (fd_ >= 0)
            LocalNotices::instance().add(root, fd_);
    }
    // The descriptor is unregistered before it is closed, so signal() never writes to a closed
    // descriptor or to one whose number has been reused.
    ~LocalNotifier() override
    {
        if (fd_ < 0)
            return;
        LocalNotices::instance().remove(fd_);
        ::close(fd_);
    }
    std::vector<int> fds() const override { return {fd_}; }
    int error() const override { return error_; }
    // Reading an eventfd that is not in semaphore mode returns its counter and resets it to zero.
    // With no pending change, the non-blocking read fails with EAGAIN, and that failure is
    // ignored.
    void clear() override
    {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(fd_, &count, sizeof count);
    }

private:
    int fd_;
    int error_;
};

// Map keys use this form so that lookups ignore case: "Software\X" and "SOFTWARE\x" fold to the
// same key.
QString folded(const QString& text)
{
    return text.toCaseFolded();
}

// The backslash keeps "ab" from counting as under "a", while "a\b" does. An empty parent stands
// for the root, under which every non-empty key lies.
bool isUnder(const QString& key, const QString& parent)
{
    return parent.isEmpty() ? !key.isEmpty() : key.startsWith(parent + u'\\');
}

} // namespace

// Splitting with SkipEmptyParts drops leading, trailing and doubled separators. A path made only
// of backslashes becomes empty, which callers treat as the root itself.
QString Registry::normalKey(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

QString Registry::rootName(RegistryRoot root)
{
    static const char* const names[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                        "HKEY_USERS", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
    // The index follows the enum's declaration order, so the names must stay in that order;
    // FileRegistry also uses them as file names.
    return QLatin1String(names[int(root)]);
}

// endChange runs even when loading, editing or saving fails. An edit that returns false skips the
// save, and the notice is sent only after a save succeeds and the cross-process lock has been
// released.
template <class F>
bool Registry::change(RegistryRoot root, F&& edit)
{
    std::lock_guard lock(mutex_);
    beginChange(root);
    std::optional<RegistryTree> tree = loadForChange(root);
    const bool saved = tree && edit(*tree) && save(root, *tree);
    endChange(root);
    if (saved)
        LocalNotices::instance().signal(root);
    return saved;
}

bool Registry::keyExists(RegistryRoot root, const QString& path)
{
    std::lock_guard lock(mutex_);
    const QString key = normalKey(path);
    // The empty path is the root, which always exists.
    return key.isEmpty() || load(root).contains(folded(key));
}

bool Registry::createKey(RegistryRoot root, const QString& path)
{
    const QString key = normalKey(path);
    if (key.isEmpty())
        return true;
    // Returning early avoids a save, and its notice, when the key already exists.
    if (keyExists(root, key))
        return true;
    return change(root, [&](RegistryTree& tree) {
        const QStringList parts = key.split(u'\\');
        // For "a\b\c" this inserts "a", "a\b" and "a\b\c" if they are missing; prefixes that
        // already exist keep the spelling they were first written with.
        for (qsizetype i = 1; i <= parts.size(); ++i) {
            const QString sub = parts.mid(0, i).join(u'\\');
            if (!tree.contains(folded(sub)))
                tree.insert(folded(sub), RegistryKey{sub, {}});
        }
        return true;
    });
}

bool Registry::deleteKey(RegistryRoot root, const QString& path)
{
    const QString key = folded(normalKey(path));
    // The root cannot be deleted.
    if (key.isEmpty())
        return false;
    return change(root, [&](RegistryTree& tree) {
        if (!tree.contains(key))
            return false;
        // erase() returns the next iterator, so this one pass removes the key together with its
        // descendants.
        for (auto it = tree.begin(); it != tree.end();)
            it = it.key() == key || isUnder(it.key(), key) ? tree.erase(it) : std::next(it);
        return true;
    });
}

std::optional<RegistryValue> Registry::value(RegistryRoot root, const QString& path, const QString& name)
{
    std::lock_guard lock(mutex_);
    const RegistryTree tree = load(root);
    const auto key = tree.constFind(folded(normalKey(path)));
    if (key == tree.constEnd())
        return std::nullopt;
    const auto v = key->values.constFind(folded(name));
    if (v == key->values.constEnd())
        return std::nullopt;
    return v->value;
}

bool Registry::setValue(RegistryRoot root, const QString& path, const QString& name, const RegistryValue& value)
{
    // A new key is made by a change of its own, so a first write costs two saves and two notices.
    if (!createKey(root, path))
        return false;
    const QString key = folded(normalKey(path));
    return change(root, [&](RegistryTree& tree) {
        RegistryEntry& entry = tree[key].values[folded(name)];
        if (entry.name.isEmpty())
            entry.name = name;
        entry.value = value;
        // The count rises even when the data is unchanged, so every write changes the fingerprint.
        ++entry.writes;
        return true;
    });
}

// The bytes are only compared, never parsed back. Since QMap iterates in sorted key order, an
// unchanged tree yields the same bytes.
QByteArray Registry::fingerprint(RegistryRoot root, const QString& path, bool subtree, bool keyNames, bool values)
{
    std::lock_guard lock(mutex_);
    const QString key = folded(normalKey(path));
    const RegistryTree tree = load(root);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << tree.contains(key);
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        const bool self = it.key() == key;
        const bool under = isUnder(it.key(), key);
        // For key "a", "a\b" is a child while "a\b\c" is under "a" but not a child. An empty key
        // takes the whole name, which makes the top-level keys its children.
        const bool child = under && !it.key().mid(key.isEmpty() ? 0 : key.size() + 1).contains(u'\\');
        if (!self && !under)
            continue;
        // The key's own name list covers its children; a subtree watch sees every level.
        if (keyNames && under && (subtree || child))
            out << it.key();
        if (values && (self || (subtree && under)))
            for (auto v = it->values.constBegin(); v != it->values.constEnd(); ++v)
                out << it.key() << v.key() << int(v->value.kind) << v->value.text << v->value.number << v->writes;
    }
    return bytes;
}

// Gives in-process notices only; backends override it to add notices from other processes.
std::unique_ptr<RegistryNotifier> Registry::notifier(RegistryRoot root)
{
    return std::make_unique<LocalNotifier>(root);
}

void Registry::report(const QString& problem)
{
    // The programs that keep keys have no way to say what happened to the stored file. Told after
    // the change has let go of the root, so the message's own loop never runs inside it.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [problem] { noticeOperator(problem); }, Qt::QueuedConnection);
    else
        noticeOperator(problem);
}

Registry& registry()
{
    // Builds a FileRegistry on first use, unless another registry has been installed.
    return currentService<Registry, FileRegistry>();
}

void installRegistry(std::unique_ptr<Registry> r)
{
    installService(std::move(r));
}

} // namespace platform
