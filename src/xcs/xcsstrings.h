#pragma once

#include "toolkit/types.h"

#include <QString>
#include <QStringList>

// The library's small string, path and geometry routines. Positions count from 1; 0 means none.

int xcsMax(int a, int b);
int xcsMin(int a, int b);

// A rectangle of the given size inside `bounds`: horizontal 0 left, 1 centre, 2 right; vertical
// 0 top, 1 centre, 2 bottom. Centring halves the free space, rounding toward zero.
TRect xcsAlignRect(const TRect& bounds, int width, int height, int horizontal, int vertical);

// The keyboard's modifier keys now: Shift 1, Alt 2, Ctrl 4.
TShiftState xcsShiftState();

int xcsPosFrom(const QString& sub, const QString& text, int from);
// The last occurrence starting at or before `at` (the whole text when at is 0 or less).
int xcsLastPos(const QString& sub, const QString& text, int at = 0);
QString xcsReplaceAt(const QString& text, int pos, int oldLength, const QString& inserted);
// Every occurrence; the search goes on after each inserted text, so the new text is never searched.
QString xcsReplaceAll(const QString& text, const QString& from, const QString& to);
QString xcsReplaceChar(const QString& text, QChar from, QChar to);
QString xcsKeepChars(const QString& text, const QString& allowed);
// Each delimiter becomes a line break; the pieces become the list's lines.
void xcsSplitToLines(const QString& text, const QString& delimiter, QStringList& lines);

QString xcsAddBackslash(const QString& path);
// "\\" becomes "\", except the two that begin a network path.
QString xcsCollapseBackslashes(const QString& path);
// The name after the last "\", ":" or "/", and the folder up to and including it.
QString xcsExtractFileName(const QString& path);
QString xcsExtractFilePath(const QString& path);
QString xcsSystemFolder();

// "report.txt" with "*.bak" gives "report.bak", with "new?.*" "newo.txt".
QString xcsApplyFileMask(const QString& sourceName, const QString& mask);

// True when the file exists or can be made (it is then removed again); an existing file is
// never truncated. Paths may be in the program's "C:\..." form.
bool xcsFileUsable(const QString& path);
