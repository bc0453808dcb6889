#include "toolkit/tstream.h"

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
    EXPECT_EQ(s.Read(many, 5), 2);   // what is left
    s.SetPosition(4);
    EXPECT_THROW(s.ReadBuffer(many, 5), EReadError);
    s.SetPosition(0);
    EXPECT_THROW(s.ReadBytes(7), EReadError);    // beyond the stream: refused before reading
    EXPECT_THROW(s.ReadBytes(-1), EReadError);
    EXPECT_EQ(s.ReadBytes(6), "abcdef");
    s.SetPosition(3);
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
    EXPECT_THROW(in.WriteBytes("x"), EWriteError);
    EXPECT_THROW(TFileStream(dir.filePath("none"), TFileStream::fmOpenRead), EFOpenError);
}
