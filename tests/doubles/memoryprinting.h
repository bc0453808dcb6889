#pragma once

#include "platform/printing.h"

namespace platform {

// Printers whose every job is recorded as lines of text, one per drawing call
// ("begin <title>", "font <family> <size> bold underline", "text x,y <text>",
// "text x,y [l,t,r,b] <text>", "line x1,y1 x2,y2", "page", "end"), where "[...]" is the clip.
class MemoryPrinting : public Printing {
public:
    QStringList printers;
    QString defaultName;
    QString dialogChoice;         // what the printer dialog answers
    int dialogCalls = 0;
    int pageHeightUnits = 4800;   // a landscape A4 page at 600 units per inch, nearly
    int pageWidthUnits = 6850;
    QString failEnd;              // when set, every job fails at its end with this text
    QStringList ops;              // every job's calls, in order
    QString lastTarget;           // printer name, or "pdf:" + path

    QStringList printerNames() override { return printers; }
    QString defaultPrinter() override { return defaultName; }
    QString choosePrinter(const QString& current) override;
    std::unique_ptr<PrintSurface> surface(const QString& printerName, const QString& pdfHostPath) override;
};

} // namespace platform
