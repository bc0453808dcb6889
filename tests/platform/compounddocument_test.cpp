#include "platform/compounddocument.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TRV_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

quint32 dword(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void setDword(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

} // namespace

TEST(CompoundDocument, ReadsStreamsOfLargeAndSmallSectors)
{
    // Saved by LibreOffice: a workbook stream of 13,016 bytes in whole sectors, and one of
    // 2,557 bytes kept in the small sectors of the root's stream.
    const std::pair<const char*, qsizetype> cases[] = {{"formulas97.xls", 13016}, {"workbook97.xls", 2557}};
    for (const auto& [name, size] : cases) {
        const auto stream = compoundDocumentStream(fixture(name), u"WORKBOOK");
        ASSERT_TRUE(stream) << name;
        EXPECT_EQ(stream->size(), size) << name;
        EXPECT_TRUE(stream->startsWith(QByteArray::fromHex("09081000000605"))) << name;   // the workbook's BOF
        EXPECT_FALSE(compoundDocumentStream(fixture(name), u"Book")) << name;
    }
}

TEST(CompoundDocument, DamagedContainersGiveNothing)
{
    const QByteArray good = fixture("formulas97.xls");
    // The workbook stream starts in sector 2 (the start of the directory's second entry); its
    // entry in the allocation table, in the sector the header names first, is made to point
    // back at itself.
    const qsizetype directory = 512 + qsizetype(dword(good, 48)) * 512;
    ASSERT_EQ(dword(good, directory + 128 + 116), 2u);
    QByteArray loop = good;
    setDword(loop, 512 + qsizetype(dword(good, 76)) * 512 + 2 * 4, 2);
    QByteArray tooManyTables = good;
    setDword(tooManyTables, 44, 100000);
    QByteArray bigSectors = good;
    bigSectors[30] = 20;
    const std::pair<const char*, QByteArray> cases[] = {
        {"chain in a loop", loop},
        {"more table sectors than the file has", tooManyTables},
        {"unknown sector size", bigSectors},
        {"cut short", good.left(8192)},
        {"header only", good.left(512)},
        {"no container", QByteArray("PK\3\4")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(compoundDocumentStream(bytes, u"Workbook")) << name;
}
