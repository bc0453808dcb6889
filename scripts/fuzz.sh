#!/usr/bin/env bash
# Runs one fuzz target for as long as wanted, e.g. `scripts/fuzz.sh page 600` (seconds; 0 runs
# until stopped). With no name it lists the targets. What the fuzzer finds is kept in
# build-asan/fuzz/<name>.corpus and used again next time; a crash is written beside it as
# build-asan/fuzz/<name>-crash-*. Further arguments go to libFuzzer (e.g. -jobs=4 -workers=4).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  ls "$top/fuzz/seeds"
  exit 0
fi
name=$1 seconds=${2:-0}
shift $(( $# >= 2 ? 2 : 1 ))
if [ ! -d "$top/fuzz/seeds/$name" ]; then
  echo "No fuzz target \"$name\"; the targets are:" >&2
  ls "$top/fuzz/seeds" >&2
  exit 2
fi
[ -x "$top/build-asan/fuzz/fuzz_$name" ] || "$top/scripts/build-checked.sh"
cmake --build "$top/build-asan" --target "fuzz_$name" >/dev/null
corpus="$top/build-asan/fuzz/$name.corpus"
mkdir -p "$corpus"
export LSAN_OPTIONS="suppressions=$top/cmake/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
exec "$top/build-asan/fuzz/fuzz_$name" -max_total_time="$seconds" \
  -artifact_prefix="$top/build-asan/fuzz/$name-" "$@" "$corpus" "$top/fuzz/seeds/$name"
