#!/usr/bin/env bash
# Configures and builds the checked build into build-asan/: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery), the tests and the fuzz targets (build-asan/fuzz/).
# A warning in our own code fails it (TRV_WERROR); Qt's headers are system includes and stay out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Line tables alone name the file and line of each frame a sanitizer reports, at a fraction of
# the compile time full debug information takes.
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++ -DTRV_FUZZ=ON -DTRV_BENCH=OFF -DTRV_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$top/build-asan" --parallel "$(nproc)"
