#include "support/testenv.h"

namespace testenv {

void installTestServices()
{
}

QString host(const QString& windowsPath)
{
    return windowsPath;
}

} // namespace testenv
