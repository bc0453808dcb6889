#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// A printer's drawing surface for one job. Positions are device units of a 600 dots-per-inch
// page, whatever the printer's own resolution, so a page looks the same on every printer.
class PrintSurface {
public:
    static constexpr int kUnitsPerInch = 600;

    virtual ~PrintSurface() = default;
    // Begins a landscape job under `title`; false with *errorText when the printer refuses.
    virtual bool beginJob(const QString& title, QString* errorText) = 0;
    // Sends the pages; false with *errorText when they could not be delivered.
    virtual bool endJob(QString* errorText) = 0;
    virtual bool printing() const = 0;
    virtual int pageHeight() const = 0;
    // The printable width; what is drawn right of it misses the paper.
    virtual int pageWidth() const = 0;
    virtual void newPage() = 0;
    // Font size in points; black text.
    virtual void setFont(const QString& family, int size, bool bold, bool underline) = 0;
    // The text's top-left at (x, y).
    virtual void textOut(int x, int y, const QString& text) = 0;
    // The same, clipped to `clip`.
    virtual void textRect(const QRect& clip, int x, int y, const QString& text) = 0;
    // A black line from (x1, y1) to (x2, y2).
    virtual void line(int x1, int y1, int x2, int y2) = 0;
};

// The system's printers.
class Printing {
public:
    virtual ~Printing() = default;
    // Names of the installed printers, in order; empty when there is none.
    virtual QStringList printerNames() = 0;
    // The system's default printer, or an empty text.
    virtual QString defaultPrinter() = 0;
    // The system's printer dialog, starting at `current`; the chosen printer's name, or an empty
    // text when the dialog was cancelled (or chose no installed printer).
    virtual QString choosePrinter(const QString& current) = 0;
    // A surface printing to the named printer, or into a PDF file at `pdfHostPath` when that is
    // not empty.
    virtual std::unique_ptr<PrintSurface> surface(const QString& printerName, const QString& pdfHostPath) = 0;
};

Printing& printing();
// Takes ownership; nullptr restores the real backend.
void installPrinting(std::unique_ptr<Printing> p);

} // namespace platform
