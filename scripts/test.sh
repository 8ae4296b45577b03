#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the exit status is the tests'.
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/deps.sh"
trap 'tavo_report_stop $? $LINENO "$BASH_COMMAND"' ERR
tavo_install_deps
tavo_build
build=${TAVO_BUILD:-$here/../build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
