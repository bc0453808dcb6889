#include "logpage/pagefiles.h"

#include "logpage/pagelayout.h"
#include "platform/paths.h"

bool WriteWorkingCopy(const TStringGrid& grid, QString* errorText)
{
    return WritePageFile(grid, platform::hostPath(QStringLiteral("C:\\TempTRV")), errorText);
}
