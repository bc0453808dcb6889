#pragma once

#include "toolkit/tcontrol.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcsthreads.h"

// Folder and registry monitors: while Active, OnChange runs on the interface thread for every
// change. Every change of a setting starts a new watch; stopping frees the old one.

enum TxcsFolderMonitorFilter : unsigned {
    fmfFileNameChange = 0x1, fmfDirNameChange = 0x2, fmfAttributeChange = 0x4, fmfSizeChange = 0x8,
    fmfWriteChange = 0x10, fmfSecurityChange = 0x20
};
using TxcsFolderMonitorFilters = unsigned;

enum TxcsRegistryRootKey { rrkClassesRoot, rrkCurrentUser, rrkLocalMachine, rrkUsers, rrkCurrentConfig, rrkDynData };
enum TxcsRegistryMonitorFilter : unsigned {
    rmfSubTreeChange = 0x1, rmfAttributeChange = 0x2, rmfValueChange = 0x4, rmfSecurityChange = 0x8
};
using TxcsRegistryMonitorFilters = unsigned;

// What both monitors share: the running thread and when to replace it.
class TxcsMonitorComponent : public TxcsComponent {
public:
    explicit TxcsMonitorComponent(TComponent* owner);
    ~TxcsMonitorComponent() override;

    bool Active() const { return active_; }
    void SetActive(bool active);
    bool WatchSubTree() const { return watchSubTree_; }
    void SetWatchSubTree(bool value);
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent handler);
    void Loaded() override;

protected:
    // A new suspended monitor thread for the current settings; the change handler given.
    virtual TxcsMonitorThread* NewThread(std::function<void()> onChange) = 0;
    // Stops the running thread and, when the settings call for it, starts a new one.
    void Update();

private:
    void Stop();

    TxcsMonitorThread* thread_ = nullptr;   // frees itself when it ends
    bool active_ = false;
    bool watchSubTree_ = true;
    TNotifyEvent onChange_;
};

class TxcsCustomFolderMonitor : public TxcsMonitorComponent {
public:
    explicit TxcsCustomFolderMonitor(TComponent* owner) : TxcsMonitorComponent(owner) {}
    const QString& Folder() const { return folder_; }
    void SetFolder(const QString& folder);
    TxcsFolderMonitorFilters NotifyFilters() const { return filters_; }
    void SetNotifyFilters(TxcsFolderMonitorFilters filters);

protected:
    TxcsMonitorThread* NewThread(std::function<void()> onChange) override;

private:
    QString folder_ = QStringLiteral("C:\\");
    TxcsFolderMonitorFilters filters_ = fmfFileNameChange | fmfDirNameChange;
};

class TxcsFolderMonitor : public TxcsCustomFolderMonitor {
public:
    using TxcsCustomFolderMonitor::TxcsCustomFolderMonitor;
};

class TxcsCustomRegistryMonitor : public TxcsMonitorComponent {
public:
    explicit TxcsCustomRegistryMonitor(TComponent* owner) : TxcsMonitorComponent(owner) {}
    TxcsRegistryRootKey RootKey() const { return rootKey_; }
    void SetRootKey(TxcsRegistryRootKey root);
    const QString& RegistryKey() const { return key_; }
    void SetRegistryKey(const QString& key);
    TxcsRegistryMonitorFilters NotifyFilters() const { return filters_; }
    void SetNotifyFilters(TxcsRegistryMonitorFilters filters);

protected:
    TxcsMonitorThread* NewThread(std::function<void()> onChange) override;

private:
    TxcsRegistryRootKey rootKey_ = rrkCurrentUser;
    QString key_;
    TxcsRegistryMonitorFilters filters_ = rmfSubTreeChange | rmfValueChange;
};

class TxcsRegistryMonitor : public TxcsCustomRegistryMonitor {
public:
    using TxcsCustomRegistryMonitor::TxcsCustomRegistryMonitor;
};
