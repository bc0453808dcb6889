#include "daynightmap/mappictureread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A 24-bit picture of one pixel, stored blue, green, red.
QByteArray OnePixelBmp(unsigned char r, unsigned char g, unsigned char b)
{
    QByteArray bytes(54, '\0');
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 58);
    put32(10, 54);
    put32(14, 40);
    put32(18, 1);
    put32(22, 1);
    put16(26, 1);
    put16(28, 24);
    put32(34, 4);
    bytes.append(char(b)).append(char(g)).append(char(r)).append('\0');
    return bytes;
}

// The picture as the map window takes it at creation, decoded as when it first shows.
PictureLoad TakeMapPicture(const QString& line35)
{
    return Decoded(TakeUnconvertedMapPicture(line35));
}

std::vector<unsigned char> Pixels(const PictureLoad& load)
{
    return load.picture ? load.picture->pixels : std::vector<unsigned char>{};
}

// The pictures are named relative to the folder the program runs in.
class MapPictureRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        for (const auto& [name, colour] : {std::pair{"MAP1.bmp", 10}, std::pair{"MAP.bmp", 20}}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(OnePixelBmp(colour, colour + 1, colour + 2));
        }
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

} // namespace

TEST_F(MapPictureRead, GivesThePictureTheSettingsChooseWhetherItsReadingStartedOrNot)
{
    const std::vector<unsigned char> first{10, 11, 12}, second{20, 21, 22};
    StartMapPictureRead(QStringLiteral("1"));
    EXPECT_EQ(Pixels(TakeMapPicture(QStringLiteral("1"))), first);
    EXPECT_EQ(Pixels(TakeMapPicture(QStringLiteral("1"))), first);   // taken: read anew

    StartMapPictureRead(QStringLiteral("1"));
    EXPECT_EQ(Pixels(TakeMapPicture(QStringLiteral("2"))), second);   // another picture than started
    EXPECT_EQ(Pixels(TakeMapPicture(QString())), first);              // no line: the first map

    // A missing picture is reported by whichever reading found it.
    for (bool started : {true, false}) {
        if (started)
            StartMapPictureRead(QStringLiteral("3"));
        const PictureLoad missing = TakeMapPicture(QStringLiteral("3"));
        EXPECT_FALSE(missing.ok());
        EXPECT_EQ(missing.caption, QStringLiteral("BMP Unit"));
        EXPECT_EQ(missing.text, QStringLiteral("Error opening MAP2.bmp"));
    }

    // A line that chooses no map reads nothing and says nothing.
    StartMapPictureRead(QStringLiteral("карта"));
    const PictureLoad none = TakeMapPicture(QStringLiteral("карта"));
    EXPECT_FALSE(none.ok());
    EXPECT_FALSE(none.hasMessage());
}
