#pragma once

#include <QtGlobal>

// The record types and codes of the Excel binary worksheet format (BIFF) that the program writes
// and reads: each record is a 16-bit type, a 16-bit body length and the body, little-endian.
namespace platform::biff {

// Records
constexpr quint16 kBof = 0x0809;         // begins a substream: version, substream type ...
constexpr quint16 kEof = 0x000A;         // ends a substream, empty body
constexpr quint16 kLabel = 0x0204;       // a text cell: row, column, format, length, 8-bit text
constexpr quint16 kBoolErr = 0x0205;     // a truth or error value typed into a cell
constexpr quint16 kFormula = 0x0006;     // a formula cell with its last result
constexpr quint16 kString = 0x0207;      // the text result of the formula before it
constexpr quint16 kContinue = 0x003C;    // the rest of the record before it
constexpr quint16 kCodePage = 0x0042;    // the code page of 8-bit texts
constexpr quint16 kBoundSheet = 0x0085;  // a sheet of the workbook and where its substream starts
constexpr quint16 kFormat = 0x041E;      // a number format code
constexpr quint16 kCellFormat = 0x00E0;  // a cell format (XF)
constexpr quint16 kDateMode = 0x0022;    // day numbers count from 1904

// Substream types in a BOF record
constexpr quint16 kWorkbookGlobals = 0x0005;
constexpr quint16 kWorksheet = 0x0010;

// The version in the BOF record of Excel 97-2003
constexpr quint16 kBiff8 = 0x0600;

// The code page of Windows-1251 texts
constexpr quint16 kCp1251 = 1251;

} // namespace platform::biff
