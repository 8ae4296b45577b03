#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with a data folder that survives rebuilds.
# A first argument naming an edition (uVor, nTavo_B, nTavo_D, nTavo_V, nTavo_T) picks it; the base
# edition nTavo_B is the default. Further arguments go to the program ('$d', '$v').
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/deps.sh"
tavo_install_deps
tavo_build
build=${TAVO_BUILD:-$here/../build}
export TAVO_HOME=${TAVO_HOME:-$(cd "$here/.." && pwd)/home}
mkdir -p "$TAVO_HOME"
edition=nTavo_B
case "${1:-}" in
  uVor | nTavo_B | nTavo_D | nTavo_V | nTavo_T) edition=$1; shift ;;
esac
exec "$build/src/app/$edition" "$@"
