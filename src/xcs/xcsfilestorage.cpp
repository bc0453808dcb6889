/*
 * Keeps a file's bytes inside a component and moves them between the component, disk files and a
 * size-prefixed stream. LoadFromFile and SaveToFile report each outcome through OnLoad or OnSave
 * before they return or throw, so a handler also sees failures that end in ExcsFileStorage.
 * TxcsFileStorage checks AutoSave against SaveName at design time. Once the form is loaded at run
 * time, it hands one save to Dispatch.
 */
#include "xcs/xcsfilestorage.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/tapplication.h"
#include "xcs/xcsstrings.h"

#include <QFileInfo>
#include <QtEndian>

QByteArray xcsWriteFileData(const QByteArray& data)
{
    QByteArray stream(4, '\0');
    // The four zeroed bytes are overwritten with the size; for example, 5 data bytes give the
    // prefix 05 00 00 00.
    qToLittleEndian<qint32>(qint32(data.size()), stream.data());
    return stream + data;
}

bool xcsReadFileData(const QByteArray& stream, QByteArray& data)
{
    if (stream.size() < 4)
        return false;
    const qint32 size = qFromLittleEndian<qint32>(stream.constData());
    // Subtracting 4 from the stream size, rather than adding 4 to size, cannot overflow. A 10-byte
    // stream accepts sizes 0 to 6, and mid ignores any bytes past the size.
    if (size < 0 || size > stream.size() - 4)
        return false;
    data = stream.mid(4, size);
    return true;
}

void TxcsCustomFileStorage::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    // While the form is loading, the name is only recorded, so the data read with the form is
    // kept.
    if (Designing() && !Loading() && !fileName.isEmpty())
        LoadFromFile(fileName);
}

bool TxcsCustomFileStorage::LoadFromFile(const QString& fileName)
{
    const QString host = platform::hostPath(fileName);
    // A missing path, an empty name or a folder gives a plain false; only an existing file that
    // cannot be read throws.
    if (fileName.isEmpty() || !QFileInfo(host).isFile()) {
        Fire(OnLoad, this, false);
        return false;
    }
    const std::optional<QByteArray> bytes = platform::readWholeFile(host, nullptr);
    if (!bytes) {
        Fire(OnLoad, this, false);
        throw ExcsFileStorage(QStringLiteral("Can not load data from the \"%1\" file").arg(fileName));
    }
    // data_ changes only on success, so a failed load keeps the previous contents.
    data_ = *bytes;
    Fire(OnLoad, this, true);
    return true;
}

bool TxcsCustomFileStorage::SaveToFile(const QString& fileName)
{
    const QString host = platform::hostPath(fileName);
    // The question is asked only for an existing path; with no handler, overriding is allowed.
    if (QFileInfo::exists(host)) {
        bool allow = true;
        if (OnConfirmOverride)
            OnConfirmOverride(this, fileName, allow);
        if (!allow) {
            Fire(OnSave, this, false);
            return false;
        }
    }
    // An empty name fails here, after the existence check, and throws just like a failed write.
    if (fileName.isEmpty() || !platform::writeFileAtomically(host, data_, nullptr)) {
        Fire(OnSave, this, false);
        throw ExcsFileStorage(QStringLiteral("Can not save data to the \"%1\" file").arg(fileName));
    }
    Fire(OnSave, this, true);
    return true;
}

namespace {

void WrongSaveName()
{
    dialogs::MessageBox(QStringLiteral("AutoSave can not be set because the SaveName property contains a wrong file name"),
                        Application ? Application->Title() : QString(), MB_OK | MB_ICONWARNING);
}

} // namespace

void TxcsFileStorage::SetSaveName(const QString& name)
{
    saveName_ = name;
    // At design time, an unusable name turns AutoSave off without a word, while SetAutoSave warns
    // instead.
    if (Designing() && autoSave_ && !xcsFileUsable(name))
        autoSave_ = false;
}

void TxcsFileStorage::SetAutoSave(bool autoSave)
{
    if (autoSave && Designing() && !xcsFileUsable(saveName_)) {
        WrongSaveName();
        return;
    }
    autoSave_ = autoSave;
}

void TxcsFileStorage::Loaded()
{
    TxcsCustomFileStorage::Loaded();
    // The queued call captures this and reads saveName_ when it runs, not when it is queued.
    if (autoSave_ && !Designing())
        Dispatch([this] { SaveToFile(saveName_); });
}
