// The log page on paper in its two sizes: the standard page fits an A4 landscape sheet as it is;
// the enlarged one, five times its screen widths, would run to 17.5 in.
#include "doubles/memoryprinting.h"

#include "app/programfixture.h"
#include "logpage/pagefill.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "logpage/pdfprinting.h"

#include "logpage/pagelayout.h"
#include "platform/printing.h"
#include "platform/printing_qt.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

class PageWidthPrintTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        auto p = std::make_unique<platform::MemoryPrinting>();
        printing = p.get();
        printing->printers = {QStringLiteral("Laser")};
        platform::installPrinting(std::move(p));
        Start();
        Form1->N19Click();   // a new page
    }
    void TearDown() override
    {
        platform::installPrinting(nullptr);
        ProgramTest::TearDown();
    }

    platform::MemoryPrinting* printing = nullptr;
};

} // namespace

// The standard page draws exactly what it drew before wide pages were narrowed to the paper
// (recorded then, on the same A4 landscape width).
TEST_F(PageWidthPrintTest, StandardPageDrawsAsItAlwaysHas)
{
    FillPage(3);
    Form5->Button1Click();
    QFile recorded(QStringLiteral(TRV_FIXTURES "/standard_page_print.txt"));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_EQ(printing->ops, QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

TEST_F(PageWidthPrintTest, RealJobOfTheEnlargedPageKeepsEveryColumnOnTheSheet)
{
    platform::installPrinting(std::make_unique<PdfOnlyPrinting>());
    FillPage(2);
    Form1->SpeedButton10Click();
    Responder().files.push_back(QStringLiteral("C:\\TRV\\крупно.pdf"));
    Form5->Button1Click();
    EXPECT_TRUE(Responder().boxes.empty());
    const QString pdf = Host("C:\\TRV\\крупно.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(
        QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))));
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& header : LogPageHeaders())
        EXPECT_TRUE(text.contains(header.trimmed())) << header.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("UA2A\\s+59\\s+57\\s+Иван.*31\\.12\\.2025\\s+прим 2"))))
        << text.toStdString();
}
