#pragma once

#include "toolkit/sysutils.h"
#include "xcs/xcscomponent.h"

#include <QByteArray>
#include <functional>

class ExcsFileStorage : public Exception {
public:
    using Exception::Exception;
};

// The "FileData" layout stored with a form: a 32-bit little-endian size, then the data.
QByteArray xcsWriteFileData(const QByteArray& data);
// False, and `data` unchanged, for a size that is negative or larger than the bytes that follow.
bool xcsReadFileData(const QByteArray& stream, QByteArray& data);

using TxcsFileStorageResultEvent = std::function<void(TComponent* Sender, bool Success)>;
using TxcsConfirmOverrideEvent = std::function<void(TComponent* Sender, const QString& FileName, bool& Allow)>;

// File contents kept with the component.
class TxcsCustomFileStorage : public TxcsComponent {
public:
    using TxcsComponent::TxcsComponent;

    const QByteArray& Data() const { return data_; }
    void SetData(const QByteArray& data) { data_ = data; }
    int DataSize() const { return int(data_.size()); }
    void Clear() { data_.clear(); }

    const QString& FileName() const { return fileName_; }
    // While designing, the file is loaded at once.
    void SetFileName(const QString& fileName);

    // Replaces the data by the file's contents; false when the file does not exist.
    // ExcsFileStorage when it exists but cannot be read.
    bool LoadFromFile(const QString& fileName);
    // Writes the data; an existing file is replaced only when OnConfirmOverride allows it.
    // ExcsFileStorage when the file cannot be written.
    bool SaveToFile(const QString& fileName);

    // The stored form of the data, and reading it back (false and nothing changed when damaged).
    QByteArray WriteFileData() const { return xcsWriteFileData(data_); }
    bool ReadFileData(const QByteArray& stream) { return xcsReadFileData(stream, data_); }

    TxcsFileStorageResultEvent OnLoad;
    TxcsFileStorageResultEvent OnSave;
    TxcsConfirmOverrideEvent OnConfirmOverride;

private:
    QByteArray data_;
    QString fileName_;
};

// File data with an automatic save: once the form is loaded at run time, AutoSave writes the
// data to SaveName.
class TxcsFileStorage : public TxcsCustomFileStorage {
public:
    using TxcsCustomFileStorage::TxcsCustomFileStorage;

    const QString& SaveName() const { return saveName_; }
    void SetSaveName(const QString& name);
    bool AutoSave() const { return autoSave_; }
    void SetAutoSave(bool autoSave);
    void Loaded() override;

private:
    QString saveName_;
    bool autoSave_ = false;
};
