#!/usr/bin/env bash
# Installs what is missing and builds the program (build/, with its benchmarks and the check that
# every header compiles on its own); then builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/, clang) and runs the whole suite there under Xvfb, with
# a short run of every fuzz target from its seeds; last, builds the test programs that start
# threads with ThreadSanitizer (build-tsan/, clang) and runs them, where any race it reports fails
# the test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"

# -noreset: by default the server resets whenever its last client leaves, and a test program
# that connects during the reset is refused and ends before any test runs.
run_suite() {
  local dir=$1
  shift
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
     ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@")
}

status=0
"$top/scripts/build-checked.sh"
run_suite "$top/build-asan" || status=1
"$top/scripts/build-tsan.sh"
run_suite "$top/build-tsan" -L '^threads$' || status=1
exit $status
