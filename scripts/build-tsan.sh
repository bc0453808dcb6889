#!/usr/bin/env bash
# Configures the race-checked build into build-tsan/ (clang, ThreadSanitizer) and builds only the
# test programs labelled "threads" in tests/CMakeLists.txt, the ones whose code starts threads.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Line tables alone name the file and line of each frame a sanitizer reports, at a fraction of
# the compile time full debug information takes.
cmake -S "$top" -B "$top/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++ -DTRV_TSAN=ON -DTRV_BENCH=OFF "${launcher[@]}" >/dev/null
# ctest lists the labelled tests before they are built; each test is named after its program.
mapfile -t targets < <(cd "$top/build-tsan" && ctest -N -L '^threads$' 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: *//p')
if [ "${#targets[@]}" -eq 0 ]; then
  echo "build-tsan.sh: no test is labelled \"threads\" in tests/CMakeLists.txt" >&2
  exit 1
fi
cmake --build "$top/build-tsan" --parallel "$(nproc)" --target "${targets[@]}"
