#!/usr/bin/env bash
# The Debian packages the build, the program and the tests need: one list, used by every script.
TAVO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-serialport-dev libqt6sql6-sqlite libsqlite3-dev qt6-charts-dev qt6-multimedia-dev
  libgl-dev libxlsxwriter-dev zlib1g-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  socat libmodbus-dev fonts-dejavu-core
  clang libclang-rt-14-dev  # scripts/fuzz.sh: clang only recommends its sanitizer and libFuzzer runtimes
)

# Installs what is missing; without root prints the exact command and fails.
tavo_install_deps() {
  local missing=()
  for p in "${TAVO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds into build/ (or $TAVO_BUILD); arguments go to the configure step,
# and TAVO_TARGET names the one target to build instead of all.
tavo_build() {
  local top build
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  build=${TAVO_BUILD:-$top/build}
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TAVO_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null || return 1
  # AUTOMOC can miss Q_OBJECT headers that a glob picked up since the last build: rescan.
  find "$build" -path '*_autogen/timestamp' -delete
  cmake --build "$build" --parallel "${TAVO_JOBS:-$(nproc)}" ${TAVO_TARGET:+--target "$TAVO_TARGET"}
}
