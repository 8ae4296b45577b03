#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with a data folder that survives rebuilds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/deps.sh"
tavo_install_deps
tavo_build
build=${TAVO_BUILD:-$here/../build}
export TAVO_HOME=${TAVO_HOME:-$(cd "$here/.." && pwd)/home}
mkdir -p "$TAVO_HOME"
exec "$build/src/app/uVor" "$@"
