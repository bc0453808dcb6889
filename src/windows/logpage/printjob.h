#pragma once

#include "logpage/gridprint.h"

#include <QString>
#include <QStringList>

class TStringGrid;

// The printer the program prints on, shared by every print window, as the one system printer.

// The choice that stands in the printer list when the system has no printer: the job is then
// written to a PDF file the operator names.
QString PdfPrinterChoice();
// The system's printers in order, or only the PDF choice when there is none.
QStringList PrinterChoices();
// The chosen printer; the system's default (or the first choice) until one is chosen.
QString CurrentPrinter();
void SetCurrentPrinter(const QString& name);
// The system's printer dialog; a chosen printer becomes the current one.
void ChangePrinter();

// Prints the grid on the current printer (asking for the file when that is the PDF choice).
// A refused or failed job is reported to the operator; false then, or when the file dialog was
// cancelled.
bool PrintGridOnCurrentPrinter(const TStringGrid& grid, const QString& title, int firstRow, const GridPrintStyle& style);

// A log page or some of its rows; the progress window closes when its animation has finished.
void PrintLogPage(const TStringGrid& grid, const QString& title, int firstRow);

// An award page: title at the left in the cells' size, a wider pitch and no boxes.
void PrintAwardGrid(const TStringGrid& grid, const QString& title, int firstRow);
