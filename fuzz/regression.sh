#!/usr/bin/env bash
# Runs a fuzz target a fixed number of times from its seeds, with a fixed random seed, keeping
# what it finds in a fresh folder beside the target rather than among the committed seeds.
set -euo pipefail
target=$1 seeds=$2 runs=$3
found="$target.found"
rm -rf "$found"
mkdir -p "$found"
exec "$target" -runs="$runs" -seed=1 -artifact_prefix="$target-" "$found" "$seeds"
