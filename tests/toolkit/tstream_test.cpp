/*
 * Checks the exact-size rules of the memory and file streams. ReadBuffer and ReadBytes raise
 * EReadError when the stream holds fewer bytes than asked, while Read returns what it got.
 * TFileStream raises EFOpenError on a path that fails to open, with a message in the program's own
 * words naming the path as given.
 */
#include "toolkit/tstream.h"

#include "platform/paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Streams, ExactReadsAndWrites)
{
    TMemoryStream s;
    s.WriteBytes("abcdef");
    EXPECT_EQ(s.Position(), 6);
    EXPECT_EQ(s.Size(), 6);
    s.SetPosition(2);
    char two[2];
    s.ReadBuffer(two, 2);
    EXPECT_EQ(QByteArray(two, 2), "cd");
    char many[5];
    // From position 4 of 6 only 2 bytes remain, and Read returns that count rather than raising.
    EXPECT_EQ(s.Read(many, 5), 2);   // what is left
    s.SetPosition(4);
    // Only 2 of the 5 bytes remain, so ReadBuffer raises.
    EXPECT_THROW(s.ReadBuffer(many, 5), EReadError);
    s.SetPosition(0);
    EXPECT_THROW(s.ReadBytes(7), EReadError);    // beyond the stream: refused before reading
    EXPECT_THROW(s.ReadBytes(-1), EReadError);
    EXPECT_EQ(s.ReadBytes(6), "abcdef");
    s.SetPosition(3);
    // Writing 4 bytes at position 3 replaces "def" and adds one byte, so the size grows from 6 to
    // 7.
    s.WriteBytes("XYZW");   // overwrites and extends
    EXPECT_EQ(s.Bytes(), "abcXYZW");
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
}

TEST(Streams, FilesOpenOrRaise)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    {
        TFileStream out(path, TFileStream::fmCreate);
        out.WriteBytes("data");
    }
    TFileStream in(path, TFileStream::fmOpenRead);
    EXPECT_EQ(in.Size(), 4);
    EXPECT_EQ(in.ReadBytes(4), "data");
    // A stream opened for reading refuses writes with EWriteError.
    EXPECT_THROW(in.WriteBytes("x"), EWriteError);
    EXPECT_THROW(TFileStream(dir.filePath("none"), TFileStream::fmOpenRead), EFOpenError);

    // Named as the program knows them, in its words.
    const struct {
        const char* path;
        TFileStream::Mode mode;
        QString message;
    } failures[] = {
        {"C:\\TRV\\none.bin", TFileStream::fmOpenRead,
         QStringLiteral("Не удается открыть файл \"C:\\TRV\\none.bin\". Файл или папка не найдены.")},
        {"C:\\нет папки\\new.bin", TFileStream::fmCreate,
         QStringLiteral("Не удается создать файл \"C:\\нет папки\\new.bin\". Файл или папка не найдены.")},
    };
    for (const auto& f : failures) {
        try {
            // hostPath turns the Windows-style path into one on this system, yet the message still
            // names the path as written.
            TFileStream(platform::hostPath(QString::fromUtf8(f.path)), f.mode);
            ADD_FAILURE() << f.path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), f.message);
        }
    }
}
