/*
 * Each watch owns a nonblocking eventfd and registers its settings in the shared list. change()
 * adds one to the eventfd of each armed watch whose folder matches and whose change mask includes
 * the kind. readChanges() drains that counter, and the shared mutex guards the list and every
 * entry's settings.
 */
#include "doubles/memoryfolderwatches.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {

class MemoryWatch : public FolderWatch {
public:
    explicit MemoryWatch(std::shared_ptr<MemoryFolderWatches::State> owner) : owner_(std::move(owner))
    {
        state_.fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        std::lock_guard lock(owner_->mutex);
        owner_->armed.push_back(&state_);
    }
    ~MemoryWatch() override
    {
        {
            std::lock_guard lock(owner_->mutex);
            // Unregistered under the lock before the descriptor closes, so change() cannot write
            // to a closed or reused fd.
            owner_->armed.remove(&state_);
        }
        ::close(state_.fd);
    }
    bool arm(const QString& hostFolder, bool subtree, unsigned changes) override
    {
        std::lock_guard lock(owner_->mutex);
        state_.folder = hostFolder;
        state_.subtree = subtree;
        state_.changes = changes;
        // An empty folder reports failure, though its settings are still stored.
        return !hostFolder.isEmpty();
    }
    int fd() const override { return state_.fd; }
    bool readChanges() override
    {
        uint64_t count = 0;
        // Reading an eventfd returns the summed count and resets it to zero; with nothing pending
        // the nonblocking read fails, so the result is false.
        return ::read(state_.fd, &count, sizeof count) > 0 && count > 0;
    }

private:
    std::shared_ptr<MemoryFolderWatches::State> owner_;
    MemoryFolderWatches::Armed state_;
};

} // namespace

std::unique_ptr<FolderWatch> MemoryFolderWatches::create()
{
    return std::make_unique<MemoryWatch>(state);
}

void MemoryFolderWatches::change(const QString& hostFolder, unsigned kind)
{
    std::lock_guard lock(state->mutex);
    for (const Armed* a : state->armed) {
        // A subtree match needs a slash after the folder, so a change in /a/bc does not reach a
        // watch on /a/b.
        const bool inside = hostFolder == a->folder || (a->subtree && hostFolder.startsWith(a->folder + u'/'));
        if (inside && (a->changes & kind)) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(a->fd, &one, sizeof one);
        }
    }
}

} // namespace platform
