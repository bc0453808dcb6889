#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Linux has no registry: one store of keys and values per root, shared by every component that
// reads or writes keys. The real backend keeps a file per root under $TRV_ROOT/registry.
namespace platform {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig, DynData };

struct RegistryValue {
    enum Kind { String, ExpandString, Integer };
    Kind kind = String;
    QString text;
    qint32 number = 0;
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

struct RegistryEntry {
    QString name;           // as first written
    RegistryValue value;
    // How often the value has been written: writing the same data again is a change as well.
    quint64 writes = 0;
};

struct RegistryKey {
    QString path;                          // as first written
    QMap<QString, RegistryEntry> values;   // by case-folded name
};
// Every key of a root by its case-folded path ("software\\x"); parents exist with their children.
using RegistryTree = QMap<QString, RegistryKey>;

// Becomes readable (poll) when the root may have changed, in this process or another one.
class RegistryNotifier {
public:
    virtual ~RegistryNotifier() = default;
    virtual std::vector<int> fds() const = 0;
    // The system's error (errno) when a descriptor could not be made, and the notices would
    // never come; 0 when armed.
    virtual int error() const = 0;
    // Reads what made the descriptors readable, so that the next wait waits for a new change.
    virtual void clear() = 0;
};

class Registry {
public:
    virtual ~Registry() = default;

    bool keyExists(RegistryRoot root, const QString& path);
    // Creates the key and its parents; false when the store cannot be written.
    bool createKey(RegistryRoot root, const QString& path);
    // Deletes the key with everything under it; false when it does not exist.
    bool deleteKey(RegistryRoot root, const QString& path);
    std::optional<RegistryValue> value(RegistryRoot root, const QString& path, const QString& name);
    // Creates the key when missing.
    bool setValue(RegistryRoot root, const QString& path, const QString& name, const RegistryValue& value);

    // What a change monitor compares: the key's existence, the names of the keys under it and/or
    // their values and writes, for the key alone or its whole subtree.
    QByteArray fingerprint(RegistryRoot root, const QString& path, bool subtree, bool keyNames, bool values);

    virtual std::unique_ptr<RegistryNotifier> notifier(RegistryRoot root);

    // "Software\\X\\" and "\\Software\\\\X" are the same key.
    static QString normalKey(const QString& path);
    static QString rootName(RegistryRoot root);

protected:
    virtual RegistryTree load(RegistryRoot root) = 0;
    // The keys a change starts from; nothing when the stored root must not be written over, and
    // the change then fails.
    virtual std::optional<RegistryTree> loadForChange(RegistryRoot root) { return load(root); }
    virtual bool save(RegistryRoot root, const RegistryTree& tree) = 0;
    // Around every read-change-write of a root, so that other writers wait (other processes too).
    virtual void beginChange(RegistryRoot) {}
    virtual void endChange(RegistryRoot) {}
    // Tells the operator what went wrong with the stored keys, once the current call is over.
    static void report(const QString& problem);

private:
    template <class F>
    bool change(RegistryRoot root, F&& edit);

    std::recursive_mutex mutex_;
};

Registry& registry();
// Takes ownership; nullptr restores the real backend.
void installRegistry(std::unique_ptr<Registry> r);

} // namespace platform
