#include "logpage/selectedcontact.h"

QString SelectedCallsign;
QString SelectedBand;
QString SelectedMode;
QString SelectedName;
QString SelectedQth;
QString SelectedPcTime;
QString SelectedGmtTime;
QString SelectedDate;
