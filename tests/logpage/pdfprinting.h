#pragma once

#include "platform/printing_qt.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// The real printing path on a machine without printers: the job goes to a PDF file.
class PdfOnlyPrinting : public platform::QtPrinting {
public:
    QStringList printerNames() override { return {}; }
    QString defaultPrinter() override { return {}; }
};

// Runs an outside tool (pdftotext, pdfinfo) and returns what it printed.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
