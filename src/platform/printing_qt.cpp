/*
 * Implements Printing with Qt: QtSurface wraps one QPrinter, aimed at a printer or a PDF file, and
 * one QPainter scaled so callers draw in 600-per-inch units. beginJob must come first and endJob
 * last; setFont records the ascent that textOut and textRect use to place text by its top.
 */
#include "platform/printing_qt.h"

#include "platform/files.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>

namespace platform {

namespace {

class QtSurface : public PrintSurface {
public:
    QtSurface(const QString& printerName, const QString& pdfHostPath) : printer_(QPrinter::HighResolution)
    {
        // A non-empty PDF path wins over the printer name.
        if (pdfHostPath.isEmpty()) {
            printer_.setPrinterName(printerName);
        } else {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(pdfHostPath);
        }
        pdfPath_ = pdfHostPath;
    }

    bool beginJob(const QString& title, QString* errorText) override
    {
        // Only printers are checked here; errorText must not be null in any failure.
        if (pdfPath_.isEmpty() && !printer_.isValid()) {
            *errorText = QStringLiteral("Принтер \"%1\" недоступен.").arg(printer_.printerName());
            return false;
        }
        if (!pdfPath_.isEmpty()) {
            // Qt gives no reason when a file cannot be opened; the file system does.
            QFile probe(pdfPath_);
            // Cleared first so a stale errno is not reported as the reason; the probe creates or
            // truncates the file and closes it when it goes out of scope.
            errno = 0;
            if (!probe.open(QIODevice::WriteOnly)) {
                *errorText = fileErrorText(FileAction::Create, pdfPath_, fileErrorReason(probe, errno));
                return false;
            }
        }
        printer_.setDocName(title);
        printer_.setPageOrientation(QPageLayout::Landscape);
        if (!painter_.begin(&printer_)) {
            *errorText = QStringLiteral("Принтер \"%1\" не начал печать.").arg(printer_.printerName());
            return false;
        }
        // For example a 1200 dpi printer gives scale 2, so 600 units draw as 1200 device pixels,
        // one inch.
        const double scale = double(printer_.resolution()) / kUnitsPerInch;
        painter_.scale(scale, scale);
        painter_.setPen(Qt::black);
        return true;
    }

    bool endJob(QString* errorText) override
    {
        if (painter_.end())
            return true;
        *errorText = QStringLiteral("Страницы не переданы на принтер \"%1\".").arg(printer_.printerName());
        return false;
    }

    bool printing() const override { return painter_.isActive(); }

    int pageHeight() const override
    {
        // Device pixels back to units, widened so the product cannot overflow int; 9921 px at 1200
        // dpi gives 4960.
        return int(qint64(printer_.height()) * kUnitsPerInch / printer_.resolution());
    }

    int pageWidth() const override { return int(qint64(printer_.width()) * kUnitsPerInch / printer_.resolution()); }

    void newPage() override { printer_.newPage(); }

    void setFont(const QString& family, int size, bool bold, bool underline) override
    {
        QFont font(family);
        // Points to units as a pixel size in the scaled space: 10 pt gives 10 * 600 / 72 = 83.3,
        // rounded to 83.
        font.setPixelSize(qRound(size * double(kUnitsPerInch) / 72));
        font.setBold(bold);
        font.setUnderline(underline);
        painter_.setFont(font);
        ascent_ = QFontMetrics(font).ascent();
    }

    // drawText takes the baseline, so adding the ascent puts the text's top at y.
    void textOut(int x, int y, const QString& text) override { painter_.drawText(x, y + ascent_, text); }

    void textRect(const QRect& clip, int x, int y, const QString& text) override
    {
        // save and restore keep the clip from reaching later drawing.
        painter_.save();
        painter_.setClipRect(clip);
        painter_.drawText(x, y + ascent_, text);
        painter_.restore();
    }

    void line(int x1, int y1, int x2, int y2) override { painter_.drawLine(x1, y1, x2, y2); }

private:
    QPrinter printer_;
    QPainter painter_;
    QString pdfPath_;
    int ascent_ = 0;
};

} // namespace

QStringList QtPrinting::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinting::defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

QString QtPrinting::choosePrinter(const QString& current)
{
    QPrinter printer;
    if (!current.isEmpty())
        printer.setPrinterName(current);
    QPrintDialog dialog(&printer);
    // A choice of file output, such as PDF, counts as no printer.
    if (dialog.exec() != QDialog::Accepted || printer.outputFormat() != QPrinter::NativeFormat)
        return {};
    return printer.printerName();
}

std::unique_ptr<PrintSurface> QtPrinting::surface(const QString& printerName, const QString& pdfHostPath)
{
    return std::make_unique<QtSurface>(printerName, pdfHostPath);
}

} // namespace platform
