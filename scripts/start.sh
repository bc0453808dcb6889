#!/usr/bin/env bash
# Installs what is missing, builds, and starts the station log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
cd "$top/build"
exec env QT_QPA_PLATFORM=xcb ./trv
