#pragma once

#include <QString>

enum TxcsDatePanelLayout { dplSystemDefault, dplDMY, dplMDY, dplYMD, dplYDM };

// The order of day, month and year that a short date pattern gives ("M/d/yyyy": month, day,
// year); a pattern of no known order gives day, month, year.
TxcsDatePanelLayout xcsLayoutFromFormat(const QString& shortDateFormat);

// The last day of the month (1 to 12) in the year.
int xcsDaysInMonth(int month, int year);

// A day as a date panel keeps it: at least 1, at most the month's last day.
int xcsCheckedDay(int day, int month, int year);
