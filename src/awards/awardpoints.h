#pragma once

#include <QChar>
#include <QString>

#include <optional>

class TStringGrid;

// The points gained on an award page: the points cells of all its records added up; an empty
// cell counts 0. A cell that is not a whole number raises EConvertError.
long long AwardPointsSum(const TStringGrid& grid);

// An award is fulfilled once points are needed and they are reached.
bool AwardFulfilled(long long needed, long long gained);

// What "Добавить в список" may do with the points needed and gained.
enum class AwardAddGate {
    NeedsPointsNeeded,   // no points needed are set: the numeric-data error
    AlreadyFulfilled,    // the fulfilled notice, nothing is appended
    AskPoints,           // the points window
};
AwardAddGate AwardAddGateFor(long long needed, long long gained);

// Rows kept on screen before the award page scrolls to its end after an append, by the screen
// class and width; no value where the page does not scroll.
std::optional<int> AwardScrollRows(const QString& screenClass, int screenWidth);

// The key filters of the points fields: true for a character that is dropped. Both let digits,
// blank, "'", ".", "`", "~" and control keys through; the record's points also take "-".
bool PointsNeededKeyDropped(QChar key);
bool RecordPointsKeyDropped(QChar key);
