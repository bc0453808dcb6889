/*
 * Runs a background watch on a folder or a registry key and fires OnChange from the component for
 * each change the watch reports. Every setter stores its value and calls Update. Update drops the
 * running thread and starts a fresh one from the subclass's NewThread only when the monitor is
 * active, has a handler, and is neither designing nor loading. thread_ is the only shared state:
 * Stop detaches it, and OnTerminate clears it when the thread ends by itself.
 */
#include "xcs/xcsmonitors.h"

#include "toolkit/dispatch.h"

TxcsMonitorComponent::TxcsMonitorComponent(TComponent* owner) : TxcsComponent(owner)
{
}

TxcsMonitorComponent::~TxcsMonitorComponent()
{
    Stop();
}

void TxcsMonitorComponent::Stop()
{
    if (!thread_)
        return;
    TxcsMonitorThread* thread = std::exchange(thread_, nullptr);
    // OnTerminate is cleared before the request, so the ending thread no longer calls into this
    // component, which may be in its destructor.
    thread->OnTerminate = nullptr;
    thread->TerminateRequest();
}

void TxcsMonitorComponent::Update()
{
    Stop();
    if (!active_ || !onChange_ || Designing() || Loading())
        return;
    thread_ = NewThread([this] { Fire(onChange_, this); });
    // A watch that cannot be armed ends its thread; the component then holds none.
    thread_->OnTerminate = [this](TThread* ended) {
        // The comparison keeps a thread that ends after being replaced from clearing its
        // successor.
        if (ended == thread_)
            thread_ = nullptr;
    };
    thread_->Resume();
}

void TxcsMonitorComponent::SetActive(bool active)
{
    active_ = active;
    Update();
}

void TxcsMonitorComponent::SetWatchSubTree(bool value)
{
    watchSubTree_ = value;
    Update();
}

void TxcsMonitorComponent::SetOnChange(TNotifyEvent handler)
{
    onChange_ = std::move(handler);
    Update();
}

void TxcsMonitorComponent::Loaded()
{
    TxcsComponent::Loaded();
    Update();
}

// ---------------------------------------------------------------- folder monitor

void TxcsCustomFolderMonitor::SetFolder(const QString& folder)
{
    folder_ = folder;
    Update();
}

void TxcsCustomFolderMonitor::SetNotifyFilters(TxcsFolderMonitorFilters filters)
{
    filters_ = filters;
    Update();
}

TxcsMonitorThread* TxcsCustomFolderMonitor::NewThread(std::function<void()> onChange)
{
    // The five plain filter bits are passed on as they are; only the security bit is mapped to
    // platform::fcSecurity.
    unsigned changes = filters_ & (fmfFileNameChange | fmfDirNameChange | fmfAttributeChange | fmfSizeChange | fmfWriteChange);
    if (filters_ & fmfSecurityChange)
        changes |= platform::fcSecurity;
    return new TxcsFolderMonitorThread(folder_, WatchSubTree(), changes, std::move(onChange));
}

// ---------------------------------------------------------------- registry monitor

void TxcsCustomRegistryMonitor::SetRootKey(TxcsRegistryRootKey root)
{
    rootKey_ = root;
    Update();
}

void TxcsCustomRegistryMonitor::SetRegistryKey(const QString& key)
{
    key_ = key;
    Update();
}

void TxcsCustomRegistryMonitor::SetNotifyFilters(TxcsRegistryMonitorFilters filters)
{
    filters_ = filters;
    Update();
}

TxcsMonitorThread* TxcsCustomRegistryMonitor::NewThread(std::function<void()> onChange)
{
    return new TxcsRegistryMonitorThread(platform::RegistryRoot(rootKey_), key_, WatchSubTree(), filters_, std::move(onChange));
}
