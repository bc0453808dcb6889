#pragma once

#include "platform/printing.h"

namespace platform {

// CUPS printers and PDF files through Qt's print support.
class QtPrinting : public Printing {
public:
    QStringList printerNames() override;
    QString defaultPrinter() override;
    QString choosePrinter(const QString& current) override;
    std::unique_ptr<PrintSurface> surface(const QString& printerName, const QString& pdfHostPath) override;
};

} // namespace platform
