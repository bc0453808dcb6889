#include "platform/registry_file.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>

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

// The keys of a stored root; nothing when the bytes are not a store this program wrote (not
// JSON, or not an object of keys holding objects of typed values). An empty store is "{}", so
// a file of no bytes is one cut short too.
std::optional<RegistryTree> parsed(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    RegistryTree tree;
    const QJsonObject keys = document.object();
    for (auto k = keys.begin(); k != keys.end(); ++k) {
        if (!k.value().isObject())
            return std::nullopt;
        RegistryKey key{Registry::normalKey(k.key()), {}};
        const QJsonObject values = k.value().toObject();
        for (auto v = values.begin(); v != values.end(); ++v) {
            const QJsonObject item = v.value().toObject();
            const QString type = item.value(QLatin1String("type")).toString();
            const QJsonValue data = item.value(QLatin1String("data"));
            RegistryValue value;
            if (type == QLatin1String("dword") && data.isDouble()) {
                value.kind = RegistryValue::Integer;
                value.number = qint32(data.toInteger());
            } else if ((type == QLatin1String("string") || type == QLatin1String("expand")) && data.isString()) {
                value.kind = type == QLatin1String("expand") ? RegistryValue::ExpandString : RegistryValue::String;
                value.text = data.toString();
            } else {
                return std::nullopt;
            }
            // Stores from before the count was kept have none.
            const quint64 writes = quint64(std::max<qint64>(0, item.value(QLatin1String("writes")).toInteger()));
            key.values.insert(v.key().toCaseFolded(), {v.key(), value, writes});
        }
        if (!key.path.isEmpty())
            tree.insert(key.path.toCaseFolded(), key);
    }
    return tree;
}

// Renames the file to "<name>.damaged-<date>-<time>" ("-2", "-3"... when that is taken) and
// gives the new name; empty, with *error set, when it cannot be renamed.
QString keptAside(const QString& file, QString* error)
{
    const QString stem = file + QLatin1String(".damaged-") + clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    QFile damaged(file);
    errno = 0;
    if (damaged.rename(aside))
        return aside;
    *error = fileErrorReason(damaged, errno);
    return {};
}

// The in-process notices and, for other processes' writes, inotify on the store's folder.
class FileNotifier : public RegistryNotifier {
public:
    FileNotifier(std::unique_ptr<RegistryNotifier> local, RegistryRoot root)
        : local_(std::move(local)), name_((Registry::rootName(root) + QLatin1String(".json")).toLocal8Bit())
    {
        QDir().mkpath(registryFolder());
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify_ < 0)
            error_ = errno;
        else if (::inotify_add_watch(inotify_, QFile::encodeName(registryFolder()).constData(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE) < 0)
            error_ = errno;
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
    // Without inotify the changes of other programs would never be seen.
    int error() const override { return local_->error() ? local_->error() : error_; }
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
    int error_ = 0;
};

} // namespace

QString registryFolder()
{
    return trvRoot() + QLatin1String("/registry");
}

RegistryTree FileRegistry::load(RegistryRoot root)
{
    const QString file = fileOf(root);
    const std::optional<QByteArray> bytes = readWholeFile(file, nullptr);
    if (!bytes && !QFileInfo::exists(file)) {
        stuck_.erase(root);
        return RegistryTree{};
    }
    if (std::optional<RegistryTree> tree = bytes ? parsed(*bytes) : std::nullopt) {
        stuck_.erase(root);
        return *tree;
    }
    if (stuck_.count(root))
        return RegistryTree{};
    // Damaged or unreadable: told now, so no read answers "no value" in silence; a damaged file
    // is kept aside. Under the writers' lock, and read again there, so that a file another
    // writer has just put in place is never taken for a bad one.
    beginChange(root);
    const std::optional<RegistryTree> tree = examine(root, true);
    endChange(root);
    if (!tree)
        stuck_.insert(root);
    return tree.value_or(RegistryTree{});
}

std::optional<RegistryTree> FileRegistry::loadForChange(RegistryRoot root)
{
    return examine(root, false);
}

std::optional<RegistryTree> FileRegistry::examine(RegistryRoot root, bool reading)
{
    const QString file = fileOf(root);
    if (!QFileInfo::exists(file))
        return RegistryTree{};
    QString error;
    const std::optional<QByteArray> bytes = readWholeFile(file, &error);
    if (!bytes) {
        report(reading ? QStringLiteral("Не удалось прочитать файл реестра: %1. Ключи раздела %2 недоступны, а изменения в нём "
                                        "не записываются, чтобы не затереть файл.").arg(error, rootName(root))
                       : QStringLiteral("Не удалось прочитать файл реестра: %1. Изменения раздела %2 не записаны, "
                                        "чтобы не затереть файл.").arg(error, rootName(root)));
        return std::nullopt;
    }
    if (std::optional<RegistryTree> tree = parsed(*bytes))
        return tree;
    // A damaged file goes aside under a name of its own before a fresh one takes its place.
    const QString aside = keptAside(file, &error);
    if (aside.isEmpty()) {
        report(QStringLiteral("Файл реестра «%1» повреждён, а отложить его не удалось: %2. Изменения раздела %3 "
                              "не записаны, чтобы не затереть файл.").arg(file, error, rootName(root)));
        return std::nullopt;
    }
    report(QStringLiteral("Файл реестра «%1» повреждён. Он сохранён как «%2», раздел %3 начат заново.")
               .arg(file, aside, rootName(root)));
    return RegistryTree{};
}

bool FileRegistry::save(RegistryRoot root, const RegistryTree& tree)
{
    QJsonObject keys;
    for (const RegistryKey& key : tree) {
        QJsonObject values;
        for (const RegistryEntry& entry : key.values) {
            QJsonObject item{{QLatin1String("type"), QLatin1String(kindName(entry.value.kind))}};
            if (entry.value.kind == RegistryValue::Integer)
                item.insert(QLatin1String("data"), entry.value.number);
            else
                item.insert(QLatin1String("data"), entry.value.text);
            item.insert(QLatin1String("writes"), qint64(entry.writes));
            values.insert(entry.name, item);
        }
        keys.insert(key.path, values);
    }
    if (!QDir().mkpath(registryFolder()))
        return false;
    const QByteArray bytes = QJsonDocument(keys).toJson();
    // Holding the root's lock, the save's temporary file is its own, and what a writer that died
    // left goes with this save.
    return writing_.locked() ? writeFileAtomicallyUnderLock(fileOf(root), bytes, nullptr)
                             : writeFileAtomically(fileOf(root), bytes, nullptr);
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
