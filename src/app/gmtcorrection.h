#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <span>

// One item of the GMT correction menu. The caption names the hours to add to PC time, so the
// stored correction is its negative.
struct GmtCorrectionItem {
    const char* name;
    QString caption;
    int hours;
    QString statusText;
};

// The 25 items in menu order, "+12 часов" down to "- 12 часов"; the middle one is no correction.
std::span<const GmtCorrectionItem> GmtCorrectionItems();
inline constexpr int kNoCorrectionItem = 12;

// The texts one clock tick shows, all from a single reading of the clock so that the date, the
// PC time and the GMT time always belong to the same instant.
struct ClockTexts {
    QString date;      // the PC date, never corrected
    QString pcTime;
    QString gmtTime;   // time of day of (now - hours)
};
ClockTexts ClockTextsAt(const QDateTime& now, int correctionHours);

// What the status bar and the layout button show for the active keyboard layout.
struct LayoutIndication {
    QString statusText;
    std::optional<int> buttonImage;   // none: the button keeps its image
};
LayoutIndication LayoutIndicationFor(const QString& layoutName);

// Images of the layout button.
inline constexpr int kRussianLayoutImage = 4;
inline constexpr int kEnglishLayoutImage = 5;
