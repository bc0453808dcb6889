/*
 * Keeps the operator's chosen printer in a function-local static and checks it against the
 * system's printer list on every query. Grid printing goes to that printer. When the system has no
 * printers, the only choice is a PDF file chosen in a save dialog.
 */
#include "windows/logpage/printjob.h"

#include "windows/logpage/tform37.h"
#include "windows/main/tform1.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "toolkit/filedialogs.h"
#include "toolkit/tapplication.h"

namespace {

QString& ChosenPrinter()
{
    static QString name;
    return name;
}

} // namespace

QString PdfPrinterChoice()
{
    return QStringLiteral("Файл PDF");
}

QStringList PrinterChoices()
{
    const QStringList names = platform::printing().printerNames();
    return names.isEmpty() ? QStringList{PdfPrinterChoice()} : names;
}

QString CurrentPrinter()
{
    const QStringList choices = PrinterChoices();
    // A chosen name that is no longer listed is ignored. The system default is used next, then the
    // first choice; front() is sound because PrinterChoices never returns an empty list.
    if (choices.contains(ChosenPrinter()))
        return ChosenPrinter();
    const QString fallback = platform::printing().defaultPrinter();
    return choices.contains(fallback) ? fallback : choices.front();
}

void SetCurrentPrinter(const QString& name)
{
    // Stored unchecked; CurrentPrinter validates the name on every read.
    ChosenPrinter() = name;
}

void ChangePrinter()
{
    const QString chosen = platform::printing().choosePrinter(CurrentPrinter());
    if (!chosen.isEmpty())
        SetCurrentPrinter(chosen);
}

bool PrintGridOnCurrentPrinter(const TStringGrid& grid, const QString& title, int firstRow, const GridPrintStyle& style)
{
    const QString printer = CurrentPrinter();
    QString pdfPath;
    // The PDF choice needs a path first; cancelling the dialog returns false without printing.
    if (printer == PdfPrinterChoice()) {
        TSaveDialog dialog(nullptr);
        dialog.Title = QStringLiteral("<TRV> Печать в файл PDF...");
        dialog.Filter = QStringLiteral("Документ PDF (*.pdf)|*.pdf");
        dialog.DefaultExt = QStringLiteral("pdf");
        dialog.InitialDir = QString::fromLatin1(TForm1::kDataFolder);
        if (!dialog.Execute())
            return false;
        pdfPath = platform::hostPath(dialog.FileName);
    }
    auto surface = platform::printing().surface(printer, pdfPath);
    QString error;
    // On failure, PrintGridRows leaves the message in error, and it is shown to the operator.
    if (PrintGridRows(*surface, grid, title, firstRow, style, &error))
        return true;
    Application->ShowException(error);
    return false;
}

void PrintLogPage(const TStringGrid& grid, const QString& title, int firstRow)
{
    PrintGridOnCurrentPrinter(grid, title, firstRow, kLogPagePrint);
    // The print result is ignored here. The progress window closes only when its bar already reads
    // 100.
    if (Form37->ProgressBar1->Position() == 100)
        Form37->Close();
}

void PrintAwardGrid(const TStringGrid& grid, const QString& title, int firstRow)
{
    PrintGridOnCurrentPrinter(grid, title, firstRow, kAwardPagePrint);
}
