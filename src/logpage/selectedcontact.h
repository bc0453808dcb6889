#pragma once

#include <QString>

// The row whose callsign cell the operator last selected on the log page; an empty callsign
// means no contact is selected.
extern QString SelectedCallsign;
extern QString SelectedBand;
extern QString SelectedMode;
extern QString SelectedName;
extern QString SelectedQth;
extern QString SelectedPcTime;
extern QString SelectedGmtTime;
extern QString SelectedDate;
