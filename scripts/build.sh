#!/usr/bin/env bash
# Configures and builds the program into build/ (build/trv), with its benchmarks (build/bench/) and
# the check that every header compiles on its own. The tests are built and run in the checked
# builds (scripts/build-checked.sh, scripts/build-tsan.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# A folder configured before with another compiler is configured afresh: changing the compiler
# of a configured folder drops, for that run, the other options given here.
fresh=()
if [ -f "$top/build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$top/build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
# Optimised as a distribution builds (-O2) and without debug information, which would double the
# time the compiler spends on every source. Compiled by clang, as the checked builds are: one
# compiler holds our code to its warnings, and it compiles our sources in about half gcc's time.
cmake "${fresh[@]}" -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++ -DTRV_TESTS=OFF >/dev/null
cmake --build "$top/build" --parallel "$(nproc)"
