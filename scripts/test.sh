#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the exit status is the tests'.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/deps.sh"
tavo_install_deps
tavo_build
build=${TAVO_BUILD:-$here/../build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
