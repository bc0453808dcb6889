#include "platform/folderwatch_inotify.h"

#include <QDirIterator>
#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

uint32_t maskOf(unsigned changes, bool subtree)
{
    uint32_t mask = IN_DELETE_SELF | IN_MOVE_SELF;
    if (changes & (fcFileName | fcDirName))
        mask |= kNameEvents;
    if (changes & (fcAttributes | fcSecurity))
        mask |= IN_ATTRIB;
    if (changes & (fcSize | fcLastWrite))
        mask |= IN_MODIFY | IN_CLOSE_WRITE;
    // New folders must be seen to be watched in turn.
    if (subtree)
        mask |= IN_CREATE | IN_MOVED_TO;
    return mask;
}

bool wanted(uint32_t event, unsigned changes)
{
    const bool dir = event & IN_ISDIR;
    if ((event & kNameEvents) && (changes & (dir ? fcDirName : fcFileName)))
        return true;
    if ((event & IN_ATTRIB) && (changes & (fcAttributes | fcSecurity)))
        return true;
    return (event & (IN_MODIFY | IN_CLOSE_WRITE)) && (changes & (fcSize | fcLastWrite)) && !dir;
}

} // namespace

InotifyWatch::InotifyWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
}

InotifyWatch::~InotifyWatch()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void InotifyWatch::disarm()
{
    for (auto it = folders_.cbegin(); it != folders_.cend(); ++it)
        ::inotify_rm_watch(fd_, it.key());
    folders_.clear();
    // Events of the old watches that are still queued belong to the old settings.
    alignas(inotify_event) char buffer[4096];
    while (fd_ >= 0 && ::read(fd_, buffer, sizeof buffer) > 0) {
    }
}

bool InotifyWatch::arm(const QString& hostFolder, bool subtree, unsigned changes)
{
    disarm();
    root_ = hostFolder;
    subtree_ = subtree;
    changes_ = changes;
    if (fd_ < 0)
        return false;
    add(hostFolder);
    if (folders_.isEmpty())
        return false;
    if (subtree_)
        addBelow(hostFolder);
    return true;
}

void InotifyWatch::addBelow(const QString& folder)
{
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        add(it.next());
}

void InotifyWatch::rewatch()
{
    // The queue overflowed, so the folders made meanwhile were never seen: watch the tree as it
    // stands now. A folder already watched keeps its descriptor (under its present path); the
    // watches of folders that left the tree go.
    QHash<int, QString> before;
    before.swap(folders_);
    add(root_);
    if (subtree_)
        addBelow(root_);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!folders_.contains(it.key()))
            ::inotify_rm_watch(fd_, it.key());
}

void InotifyWatch::add(const QString& folder)
{
    const int wd = ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), maskOf(changes_, subtree_) | IN_ONLYDIR);
    if (wd >= 0)
        folders_.insert(wd, folder);
}

bool InotifyWatch::readChanges()
{
    bool any = false;
    alignas(inotify_event) char buffer[16 * 1024];
    ssize_t length;
    while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                // Changes were dropped: whatever they were, the owner has to look again.
                rewatch();
                any = true;
                continue;
            }
            if (event->mask & IN_IGNORED) {
                folders_.remove(event->wd);
                continue;
            }
            const QString parent = folders_.value(event->wd);
            if (subtree_ && !parent.isEmpty() && (event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len > 0) {
                const QString made = parent + u'/' + QFile::decodeName(event->name);
                add(made);
                addBelow(made);
            }
            if (wanted(event->mask, changes_))
                any = true;
        }
    }
    return any;
}

} // namespace platform
