#!/usr/bin/env bash
# The Debian packages the build, the program and the tests need: one list, used by every script.
TAVO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-serialport-dev libqt6sql6-sqlite libsqlite3-dev qt6-charts-dev qt6-multimedia-dev
  qt6-translations-l10n  # qtbase_uk, qtbase_ru: Qt's own dialogs in the interface language
  libgl-dev libxlsxwriter-dev zlib1g-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  socat libmodbus-dev fonts-dejavu-core python3 python3-openpyxl
  fonts-liberation poppler-utils  # the report font's metric twin; pdfinfo and pdftotext check printed reports
  clang libclang-rt-14-dev  # scripts/fuzz.sh: clang only recommends its sanitizer and libFuzzer runtimes
)

# Installs what is missing; without root prints the exact command and fails. A package counts
# as installed when its status ends "ok installed" (wanted for install, held or marked for
# removal); anything else, a name dpkg-query does not know included, is missing. dpkg-query
# exits non-zero when a listed package is not installed or unknown: that is the case to
# handle, not an error.
tavo_install_deps() {
  local status installed broken missing=()
  status=$(dpkg-query -W -f='${Package}:${Status}\n' "${TAVO_PACKAGES[@]}" 2>/dev/null || true)
  installed=" $(printf '%s\n' "$status" | sed -n 's/:[a-z]* ok installed$//p' | tr '\n' ' ') "
  for p in "${TAVO_PACKAGES[@]}"; do
    [[ $installed == *" $p "* ]] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # Packages that dpkg holds or knows half installed (an interrupted install): named as such.
  broken=$(printf '%s\n' "$status" | awk -F: '{
    split($2, s, " ")
    if (s[3] != "installed" && (s[1] == "hold" || s[2] == "reinstreq" ||
        s[3] ~ /^(half-installed|unpacked|half-configured|triggers-awaited|triggers-pending)$/))
      printf "%s%s (%s)", n++ ? ", " : "", $1, $2
  }')
  [ -n "$broken" ] && echo "Not fully installed: $broken" >&2
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get update -qq; then
    echo "Install step failed: apt-get update ended with an error; not installed: ${missing[*]}" >&2
    return 1
  fi
  if ! apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Install step failed: apt-get install did not install: ${missing[*]}" >&2
    return 1
  fi
}

# The source and resource files of the checkout, one a line: a changed list means the globs
# of the CMake files pick up something new.
tavo_source_list() {
  (cd "$1" && { find src tests bench resources -type f 2>/dev/null || true; } | LC_ALL=C sort)
}

# Configures and builds into build/ (or $TAVO_BUILD); arguments go to the configure step,
# and TAVO_TARGET names the one target to build instead of all. The configure step's output
# goes to configure.log in the build folder and is shown when it fails; a failed step says
# which one it was.
tavo_build() {
  local top build log
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  build=${TAVO_BUILD:-$top/build}
  log=$build/configure.log
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) && export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
  mkdir -p "$build"
  if ! cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TAVO_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Configure step failed (cmake -S $top -B $build); the whole output is in $log" >&2
    return 1
  fi
  # AUTOMOC can miss Q_OBJECT headers that a glob picked up since the last build: rescan.
  find "$build" -path '*_autogen/timestamp' -delete
  if ! cmake --build "$build" --parallel "${TAVO_JOBS:-$(nproc)}" ${TAVO_TARGET:+--target "$TAVO_TARGET"}; then
    echo "Build step failed (cmake --build $build)" >&2
    return 1
  fi
  tavo_source_list "$top" >"$build/tavo-sources.txt"
}

# Says where a script of scripts/ stopped when a command ended it under set -e, so no failure
# is silent; the steps above name themselves before they return non-zero.
tavo_report_stop() {
  local status=$1 line=$2 command=$3
  echo "$(basename "$0"): stopped with status $status at line $line: $command" >&2
}

# Builds with ninja alone while the build folder is configured, no CMake file changed since
# and no source file came or went; otherwise configures and builds as tavo_build does.
tavo_build_if_changed() {
  local top build
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  build=${TAVO_BUILD:-$top/build}
  if [ -f "$build/build.ninja" ] && [ -f "$build/tavo-sources.txt" ] &&
    [ -z "$(find "$top" \( -path "$build" -o -path "$top/build*" -o -path "$top/.git" \) -prune -o \
      \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$build/build.ninja" -print -quit)" ] &&
    [ "$(tavo_source_list "$top")" = "$(cat "$build/tavo-sources.txt")" ]; then
    if ! (cd "$build" && ninja --quiet ${TAVO_JOBS:+-j "$TAVO_JOBS"}); then
      echo "Build step failed (ninja in $build)" >&2
      return 1
    fi
    return 0
  fi
  tavo_build
}
