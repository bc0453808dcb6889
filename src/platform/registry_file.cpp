#include "platform/registry_file.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace platform {
namespace {

QString fileOf(RegistryRoot root)
{
    return registryFolder() + u'/' + Registry::rootName(root) + QLatin1String(".json");
}

const char* kindName(RegistryValue::Kind kind)
{
    switch (kind) {
    case RegistryValue::ExpandString: return "expand";
    case RegistryValue::Integer: return "dword";
    case RegistryValue::String: break;
    }
    return "string";
}

// The in-process notices and, for other processes' writes, inotify on the store's folder.
class FileNotifier : public RegistryNotifier {
public:
    FileNotifier(std::unique_ptr<RegistryNotifier> local, RegistryRoot root)
        : local_(std::move(local)), name_((Registry::rootName(root) + QLatin1String(".json")).toLocal8Bit())
    {
        QDir().mkpath(registryFolder());
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify_ >= 0)
            ::inotify_add_watch(inotify_, QFile::encodeName(registryFolder()).constData(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    }
    ~FileNotifier() override
    {
        if (inotify_ >= 0)
            ::close(inotify_);
    }
    std::vector<int> fds() const override
    {
        std::vector<int> all = local_->fds();
        if (inotify_ >= 0)
            all.push_back(inotify_);
        return all;
    }
    void clear() override
    {
        local_->clear();
        alignas(inotify_event) char buffer[4096];
        while (inotify_ >= 0 && ::read(inotify_, buffer, sizeof buffer) > 0) {
        }
    }

private:
    std::unique_ptr<RegistryNotifier> local_;
    QByteArray name_;
    int inotify_ = -1;
};

} // namespace

QString registryFolder()
{
    return trvRoot() + QLatin1String("/registry");
}

RegistryTree FileRegistry::load(RegistryRoot root)
{
    RegistryTree tree;
    QFile file(fileOf(root));
    if (!file.open(QIODevice::ReadOnly))
        return tree;
    // A damaged store reads as empty rather than stopping the program; the next write replaces it.
    const QJsonObject keys = QJsonDocument::fromJson(file.readAll()).object();
    for (auto k = keys.begin(); k != keys.end(); ++k) {
        RegistryKey key{Registry::normalKey(k.key()), {}};
        if (key.path.isEmpty())
            continue;
        const QJsonObject values = k.value().toObject();
        for (auto v = values.begin(); v != values.end(); ++v) {
            const QJsonObject item = v.value().toObject();
            RegistryValue value;
            const QString type = item.value(QLatin1String("type")).toString();
            if (type == QLatin1String("dword")) {
                value.kind = RegistryValue::Integer;
                value.number = qint32(item.value(QLatin1String("data")).toInteger());
            } else {
                value.kind = type == QLatin1String("expand") ? RegistryValue::ExpandString : RegistryValue::String;
                value.text = item.value(QLatin1String("data")).toString();
            }
            key.values.insert(v.key().toCaseFolded(), {v.key(), value});
        }
        tree.insert(key.path.toCaseFolded(), key);
    }
    return tree;
}

bool FileRegistry::save(RegistryRoot root, const RegistryTree& tree)
{
    QJsonObject keys;
    for (const RegistryKey& key : tree) {
        QJsonObject values;
        for (const auto& [name, value] : key.values) {
            QJsonObject item{{QLatin1String("type"), QLatin1String(kindName(value.kind))}};
            if (value.kind == RegistryValue::Integer)
                item.insert(QLatin1String("data"), value.number);
            else
                item.insert(QLatin1String("data"), value.text);
            values.insert(name, item);
        }
        keys.insert(key.path, values);
    }
    if (!QDir().mkpath(registryFolder()))
        return false;
    return writeFileAtomically(fileOf(root), QJsonDocument(keys).toJson(), nullptr);
}

void FileRegistry::beginChange(RegistryRoot root)
{
    // Without the lock (a folder that cannot be written) the save fails on its own. The locks
    // live in a folder of their own, so that taking one wakes no monitor.
    const QString locks = registryFolder() + QLatin1String("/locks");
    QDir().mkpath(locks);
    writing_.lock(locks + u'/' + Registry::rootName(root) + QLatin1String(".lock"), true);
}

void FileRegistry::endChange(RegistryRoot)
{
    writing_.unlock();
}

std::unique_ptr<RegistryNotifier> FileRegistry::notifier(RegistryRoot root)
{
    return std::make_unique<FileNotifier>(Registry::notifier(root), root);
}

} // namespace platform
