/*
 * Tests the RDA reference: the files of region codes, one per call prefix, and Form8, which lists
 * the prefixes and shows the chosen prefix's file. The file test reads the built files under
 * TRV_BUILD_DIR and checks them against RdaPrefixRegions and RdaCodes. RdaLookupTest instead
 * points TRV_PROGRAM_DIR at a temporary folder with an empty RDA subfolder before starting, so
 * each test writes only the files it needs.
 */
#include "app/programfixture.h"
#include "windows/aids/tform8.h"

#include "aids/rdaregions.h"
#include "app/entrylists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The prefixes in order. The file test and Form8's combo box must both match this list exactly,
// order included.
const QStringList kPrefixCodes = QStringLiteral(
    "0A 0B 0C 0D 0F 0H 0I 0J 0K 0L 0O 0Q 0S 0U 0W 0X 0Y 0Z 1A 1C 1N 1O 1P 1Q 1T 1W 1Z 2F 3A 3D 3E 3F 3G 3I 3L "
    "3M 3N 3P 3Q 3R 3S 3T 3U 3V 3W 3X 3Y 3Z 4A 4C 4F 4H 4L 4N 4P 4S 4U 4W 4Y 6A 6E 6H 6I 6J 6L 6P 6Q 6U 6W 6X "
    "6Y 8T 8V 9A 9C 9F 9G 9H 9J 9K 9L 9M 9O 9Q 9S 9U 9W 9X 9Y 9Z").split(QLatin1Char(' '));

TEST(RdaFiles, EveryPrefixHasAWindows1251FileListingOnlyItsRegionsCodesFromTheEntryList)
{
    const QStringList codes = RdaCodes();
    const QSet<QString> known(codes.cbegin(), codes.cend());
    // A code is two capital letters, a hyphen and two digits standing as a whole word, such as
    // VR-01.
    const QRegularExpression code(QStringLiteral("\\b[A-Z]{2}-\\d\\d\\b"));
    QStringList prefixes;
    for (const RdaPrefixRegion& entry : RdaPrefixRegions()) {
        const QString prefix = QString::fromLatin1(entry.prefix);
        prefixes << prefix;
        QFile file(QStringLiteral(TRV_BUILD_DIR "/RDA/") + prefix + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        // Decoding and encoding back must give the same bytes, and the text must hold no question
        // mark, so every character came through windows-1251 intact.
        const QString text = platform::fromCp1251(bytes);
        EXPECT_EQ(platform::toCp1251(text), bytes) << prefix.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('?'))) << prefix.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(entry.name))) << prefix.toStdString();
        // Every line ends in CR LF: the text ends with one, and no LF follows any character other
        // than CR.
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

        QStringList listed;
        for (const auto& m : code.globalMatch(text))
            listed << m.captured();
        // The expected codes are those of RdaCodes whose region part matches the entry's region,
        // in RdaCodes' order. The file must list exactly these, in the same order.
        QStringList expected;
        for (const QString& c : codes)
            if (c.startsWith(QString::fromLatin1(entry.region) + QLatin1Char('-')))
                expected << c;
        EXPECT_FALSE(expected.isEmpty()) << prefix.toStdString();
        EXPECT_EQ(listed, expected) << prefix.toStdString();
        for (const QString& c : listed)
            EXPECT_TRUE(known.contains(c)) << c.toStdString();
    }
    EXPECT_EQ(prefixes, kPrefixCodes);
}

class RdaLookupTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        qputenv("TRV_PROGRAM_DIR", folder.path().toUtf8());
        QDir(folder.path()).mkpath(QStringLiteral("RDA"));
        Start();
    }
    void TearDown() override
    {
        qunsetenv("TRV_PROGRAM_DIR");
        ProgramTest::TearDown();
    }
    // Writes the bytes as given, so callers encode the text in windows-1251 themselves.
    void WriteRda(const QString& code, const QByteArray& bytes)
    {
        QFile f(folder.filePath(QStringLiteral("RDA/") + code + QStringLiteral(".txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir folder;
};

TEST_F(RdaLookupTest, ChoosingACodeShowsItsFileAndAMissingFileSaysSo)
{
    EXPECT_EQ(Form8->ComboBox1->Items(), kPrefixCodes);
    EXPECT_TRUE(Form8->Memo1->Lines().isEmpty());

    // Choosing 3Q shows its file split into lines with the CR LF ends dropped. 3R has no file, so
    // the memo holds one line naming the full path it looked for.
    WriteRda(QStringLiteral("3Q"), platform::toCp1251(QStringLiteral("Воронежская область\r\nVR-01  VR-02\r\n")));
    Form8->ComboBox1->SetItemIndex(int(kPrefixCodes.indexOf(QStringLiteral("3Q"))));
    EXPECT_EQ(Form8->Memo1->Lines(), (QStringList{QStringLiteral("Воронежская область"), QStringLiteral("VR-01  VR-02")}));

    Form8->ComboBox1->SetItemIndex(int(kPrefixCodes.indexOf(QStringLiteral("3R"))));
    EXPECT_EQ(Form8->Memo1->Lines(), QStringList{QStringLiteral("Нет файла ") + folder.filePath(QStringLiteral("RDA/3R.txt"))});
}

TEST_F(RdaLookupTest, ShowingStandsAtTheRightEdgeAlmostScreenHigh)
{
    SetScreen(1280, 1024);
    // Width is read before showing and must not change. On 1280x1024 the window stands 3 from the
    // right edge and 5 from the top and is 974 high, and the memo is 100 shorter, 874.
    const int width = Form8->Width();
    Form8->Show();
    EXPECT_EQ(Form8->Top(), 5);
    EXPECT_EQ(Form8->Left(), 1280 - width - 3);
    EXPECT_EQ(Form8->Height(), 1024 - 50);
    EXPECT_EQ(Form8->Memo1->Height(), 1024 - 50 - 100);
}

// The list opens as many rows high as its drop-down count, not the whole screen high.
TEST_F(RdaLookupTest, TheCodeListOpensTwentyOneRowsHigh)
{
    Form8->Show();
    TComboBox* combo = Form8->ComboBox1;
    combo->SetDroppedDown(true);
    QAbstractItemView* view = combo->Combo()->view();
    ASSERT_TRUE(view->isVisible());
    QCoreApplication::processEvents();
    // A row counts only if it lies wholly inside the viewport, so rows that are cut off or
    // scrolled out are not counted.
    int shown = 0;
    for (int i = 0; i < view->model()->rowCount(); ++i) {
        const QRect row = view->visualRect(view->model()->index(i, 0));
        shown += row.top() >= 0 && row.bottom() < view->viewport()->height();
    }
    EXPECT_EQ(shown, 21);
    combo->SetDroppedDown(false);
    Form8->Hide();
}

} // namespace
