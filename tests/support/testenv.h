#pragma once

#include <QString>

namespace testenv {

// Installs the in-memory backends that every test starts from (fixed clock, recorded sound,
// recorded message boxes, listed processes, keyboard state).
void installTestServices();

// The host path of a "C:\..." style path under the test's drive root.
QString host(const QString& windowsPath);

} // namespace testenv
