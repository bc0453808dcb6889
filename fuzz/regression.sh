#!/usr/bin/env bash
# Runs a fuzz target from its seeds a fixed number of times or for at most the seconds given,
# whichever ends first, with a fixed random seed, keeping what it finds in a fresh folder beside
# the target rather than among the committed seeds.
set -euo pipefail
target=$1 seeds=$2 runs=$3 seconds=$4
found="$target.found"
rm -rf "$found"
mkdir -p "$found"
exec "$target" -runs="$runs" -max_total_time="$seconds" -seed=1 -artifact_prefix="$target-" "$found" "$seeds"
