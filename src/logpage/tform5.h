#pragma once

#include "toolkit/tform.h"
#include "toolkit/tstringgrid.h"

#include <QStringList>

// The log page window: the open page's grid of log records.
class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);
    TStringGrid* StringGrid1;

    // Header row of a log page.
    static QStringList LogHeaders();
};

extern TForm5* Form5;
