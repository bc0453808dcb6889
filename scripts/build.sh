#!/usr/bin/env bash
# Configures and builds into build/ (the program is build/trv).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# Optimised as a distribution builds (-O2) and without debug information, which would double the
# time the compiler spends on every source.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$top/build" --parallel "$(nproc)"
