/*
 * Tests the length-prefixed byte format written by xcsWriteFileData and read by xcsReadFileData.
 * It also tests the TxcsFileStorage component: loading and saving files, the OnConfirmOverride
 * handler consulted before an existing file is replaced, the auto-save that waits until the owning
 * form has loaded, and the checks made while designing.
 */
#include "support/recordingresponder.h"
#include "support/testfiles.h"

#include "xcs/xcsfilestorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileData, SizeThenBytesAndDamagedStreamsAreRefused)
{
    // The size comes first as four little-endian bytes and the data follows, so three bytes of
    // data become a seven-byte stream.
    EXPECT_EQ(xcsWriteFileData("abc"), QByteArray("\x03\x00\x00\x00" "abc", 7));
    EXPECT_EQ(xcsWriteFileData({}), QByteArray(4, '\0'));

    // Each row gives a stream, whether reading it succeeds, and the data afterwards. A refused
    // stream leaves the caller's data as it was, which the starting "old" shows.
    struct { QByteArray stream; bool ok; QByteArray data; } table[] = {
        {QByteArray("\x03\x00\x00\x00" "abc", 7), true, "abc"},
        {QByteArray("\x02\x00\x00\x00" "abc", 7), true, "ab"},            // what follows belongs to others
        {QByteArray("\x00\x00\x00\x00", 4), true, ""},
        {QByteArray("\x04\x00\x00\x00" "abc", 7), false, "old"},          // cut short
        {QByteArray("\xFF\xFF\xFF\xFF" "abc", 7), false, "old"},          // negative
        {QByteArray("\x01\x00", 2), false, "old"},
    };
    for (const auto& row : table) {
        QByteArray data = "old";
        // The stream's hex in the message tells which row failed.
        EXPECT_EQ(xcsReadFileData(row.stream, data), row.ok) << row.stream.toHex().constData();
        EXPECT_EQ(data, row.data) << row.stream.toHex().constData();
    }
}

struct LoadingOwner : TComponent {
    // An owner held in csLoading, so any work a child leaves for the end of loading waits until
    // LoadTree runs.
    LoadingOwner() { SetState(csLoading); }
};

TEST(TxcsFileStorage, LoadsAndSavesAskingBeforeReplacing)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.bin")), out = dir.filePath(QStringLiteral("out.bin"));
    WriteBytes(in, QByteArray("\x00\x01\x02", 3));
    TxcsFileStorage storage(nullptr);
    QList<bool> loads, saves;
    storage.OnLoad = [&](TComponent*, bool ok) { loads << ok; };
    storage.OnSave = [&](TComponent*, bool ok) { saves << ok; };
    bool allow = false;
    int asked = 0;
    storage.OnConfirmOverride = [&](TComponent*, const QString&, bool& a) { ++asked; a = allow; };

    // A failed load still fires OnLoad, with false.
    EXPECT_FALSE(storage.LoadFromFile(dir.filePath(QStringLiteral("missing.bin"))));
    EXPECT_TRUE(storage.LoadFromFile(in));
    EXPECT_EQ(storage.DataSize(), 3);
    EXPECT_EQ(loads, (QList<bool>{false, true}));

    // out does not exist yet, so the handler is not asked.
    EXPECT_TRUE(storage.SaveToFile(out));
    EXPECT_EQ(asked, 0);
    storage.SetData("new");
    // The handler refuses, so the save returns false and the file keeps the bytes written before.
    EXPECT_FALSE(storage.SaveToFile(out));
    EXPECT_EQ(ReadBytes(out), QByteArray("\x00\x01\x02", 3));
    allow = true;
    EXPECT_TRUE(storage.SaveToFile(out));
    EXPECT_EQ(ReadBytes(out), QByteArray("new"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(saves, (QList<bool>{true, false, true}));

    // A folder that does not exist makes the save throw instead of returning false.
    EXPECT_THROW(storage.SaveToFile(dir.filePath(QStringLiteral("no/such/folder.bin"))), ExcsFileStorage);
    try {
        storage.SaveToFile(dir.filePath(QStringLiteral("no/x.bin")));
    } catch (const ExcsFileStorage& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Can not save data to the \"%1\" file").arg(dir.filePath(QStringLiteral("no/x.bin"))));
    }
}

TEST(TxcsFileStorage, AutoSaveWritesOnceTheFormIsLoaded)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("auto.bin"));
    LoadingOwner form;
    auto* storage = new TxcsFileStorage(&form);
    storage->SetData("kept");
    storage->SetSaveName(target);
    storage->SetAutoSave(true);
    // Setting AutoSave while the owner is loading writes nothing yet.
    EXPECT_FALSE(QFile::exists(target));
    // Ending the load runs the deferred save to SaveName.
    form.LoadTree();
    EXPECT_EQ(ReadBytes(target), QByteArray("kept"));
}

TEST(TxcsFileStorage, WhileDesigningAnUnusableSaveNameKeepsAutoSaveOff)
{
    Responder().Clear();
    QTemporaryDir dir;
    TxcsFileStorage storage(nullptr);
    // In design mode, a SaveName whose folder is missing is reported in a box, and AutoSave stays
    // off.
    storage.SetDesigning(true);
    storage.SetSaveName(dir.filePath(QStringLiteral("missing/folder/x.bin")));
    storage.SetAutoSave(true);
    EXPECT_FALSE(storage.AutoSave());
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("AutoSave can not be set because the SaveName property contains a wrong file name"));

    storage.SetSaveName(dir.filePath(QStringLiteral("good.bin")));
    storage.SetAutoSave(true);
    EXPECT_TRUE(storage.AutoSave());
    // Setting a bad SaveName later turns AutoSave off again.
    storage.SetSaveName(dir.filePath(QStringLiteral("missing/again.bin")));
    EXPECT_FALSE(storage.AutoSave());

    // A file name set while designing is loaded at once.
    WriteBytes(dir.filePath(QStringLiteral("design.bin")), "design");
    // The file's contents become Data right away, without any explicit load call.
    storage.SetFileName(dir.filePath(QStringLiteral("design.bin")));
    EXPECT_EQ(storage.Data(), QByteArray("design"));
}

} // namespace
