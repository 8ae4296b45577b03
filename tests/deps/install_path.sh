#!/usr/bin/env bash
# The install path of scripts/deps.sh and the scripts' entry up to the build, with stub
# dpkg-query, apt-get, id and cmake first on PATH. The stubs record their calls; each case
# checks the calls, the messages and the exit status. No real package is touched.
#
# Usage: install_path.sh SCRIPTS_DIR
set -uo pipefail

scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/stubs
mkdir -p "$stubs"

# dpkg-query -W -f=FORMAT NAME...: one "name:status" line per name that $STUB_STATUS knows
# (lines "name status words"), else dpkg-query's complaint on stderr and exit 1, as the real
# one does for an unknown name; $STUB_ALL_INSTALLED answers every name as installed.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$STUB_CALLS"
rc=0
for a in "$@"; do
  case $a in -*) continue ;; esac
  if [ -n "${STUB_ALL_INSTALLED-}" ]; then echo "$a:install ok installed"; continue; fi
  line=$(grep -m1 "^$a " "$STUB_STATUS" 2>/dev/null)
  if [ -n "$line" ]; then echo "$a:${line#* }"; else echo "dpkg-query: no packages found matching $a" >&2; rc=1; fi
done
exit $rc
STUB
# apt-get: fails with apt's kind of message when its first argument is $STUB_APT_FAIL.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STUB_CALLS"
if [ "${1-}" = "${STUB_APT_FAIL-}" ]; then echo "E: stub $1 failure" >&2; exit 100; fi
exit 0
STUB
cat >"$stubs/id" <<'STUB'
#!/usr/bin/env bash
echo "id $*" >>"$STUB_CALLS"
echo "${STUB_UID:-0}"
STUB
# cmake: the configure step prints a line and fails when $STUB_CMAKE_FAIL is "configure";
# the build step fails when it is "build".
cat >"$stubs/cmake" <<'STUB'
#!/usr/bin/env bash
echo "cmake $*" >>"$STUB_CALLS"
if [ "${1-}" = "--build" ]; then
  [ "${STUB_CMAKE_FAIL-}" = build ] && { echo "ninja: build stopped: subcommand failed." >&2; exit 1; }
else
  echo "-- configuring with the stub"
  [ "${STUB_CMAKE_FAIL-}" = configure ] && { echo "CMake Error: stub configure failure" >&2; exit 1; }
fi
exit 0
STUB
chmod +x "$stubs"/*

failed=0
fail() { echo "FAIL [$case_name] $*"; failed=1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected <$2>, got <$1>"; }
expect_has() { grep -qF -- "$2" <<<"$1" || fail "$3: <$2> not in <$1>"; }
expect_lacks() { ! grep -qF -- "$2" <<<"$1" || fail "$3: <$2> should not be in <$1>"; }

# Runs one case: the status lines, the uid and the apt failure come from the environment
# given; sets out (stdout and stderr), status and calls.
run_deps() {
  local packages=$1
  : >"$work/calls"
  out=$(env PATH="$stubs:$PATH" STUB_CALLS="$work/calls" STUB_STATUS="$work/status" \
    bash -c 'set -Eeuo pipefail; . "$1/deps.sh"; TAVO_PACKAGES=($2); tavo_install_deps' _ "$scripts" "$packages" 2>&1)
  status=$?
  calls=$(cat "$work/calls")
}
apt_calls() { grep '^apt-get' <<<"$calls" || true; }

printf 'aa install ok installed\nbb install ok installed\ncc install ok installed\n' >"$work/status"

case_name="all installed"
STUB_UID=1000 run_deps "aa bb cc"
expect_eq "$status" 0 "status"
expect_eq "$(apt_calls)" "" "apt calls"
expect_eq "$out" "" "output"
expect_eq "$(grep -c '^dpkg-query -W' <<<"$calls")" 1 "one dpkg-query call"

printf 'aa install ok installed\nbb deinstall ok config-files\ncc unknown ok not-installed\n' >"$work/status"

case_name="some missing as root"
STUB_UID=0 run_deps "aa bb cc"
expect_eq "$status" 0 "status"
expect_eq "$(apt_calls)" $'apt-get update -qq\napt-get install -y -qq --no-install-recommends bb cc' "apt calls"
expect_eq "$(grep -c '^Installing:' <<<"$out")" 1 "one install line"
expect_has "$out" "Installing: bb cc" "install line"

case_name="some missing without root"
STUB_UID=1000 run_deps "aa bb cc"
[ "$status" -ne 0 ] || fail "status 0 without root"
expect_eq "$(apt_calls)" "" "apt calls"
expect_has "$out" "  apt-get update && apt-get install -y bb cc" "printed command"
expect_lacks "$out" "Installing:" "output"

case_name="apt-get install failing"
STUB_UID=0 STUB_APT_FAIL=install run_deps "aa bb cc"
[ "$status" -ne 0 ] || fail "status 0 although apt-get failed"
expect_has "$out" "Install step failed: apt-get install did not install: bb cc" "failure named"
expect_has "$out" "E: stub install failure" "apt's own message shown"

case_name="apt-get update failing"
STUB_UID=0 STUB_APT_FAIL=update run_deps "aa bb cc"
[ "$status" -ne 0 ] || fail "status 0 although apt-get update failed"
expect_has "$out" "Install step failed: apt-get update ended with an error; not installed: bb cc" "failure named"
expect_eq "$(apt_calls)" "apt-get update -qq" "no install after a failed update"

case_name="name unknown to dpkg-query"
STUB_UID=1000 run_deps "aa zz-unknown cc"
[ "$status" -ne 0 ] || fail "an unknown name counted as installed"
expect_has "$out" "apt-get install -y zz-unknown cc" "printed command"
STUB_UID=0 run_deps "zz-unknown"
expect_eq "$status" 0 "status as root"
expect_eq "$(apt_calls | tail -1)" "apt-get install -y -qq --no-install-recommends zz-unknown" "install call"

# An interrupted install and holds: a held package that is installed counts as installed;
# one half configured or held without being installed is missing and named with its state.
printf 'aa hold ok installed\nbb install ok half-configured\ncc hold ok not-installed\ndd install reinstreq half-installed\n' >"$work/status"
case_name="half-installed and held"
STUB_UID=0 STUB_APT_FAIL=install run_deps "aa bb cc dd"
[ "$status" -ne 0 ] || fail "status 0 although apt-get failed"
expect_has "$out" "Not fully installed: bb (install ok half-configured), cc (hold ok not-installed), dd (install reinstreq half-installed)" "states named"
expect_has "$out" "Installing: bb cc dd" "install line"
expect_lacks "$out" "Installing: aa" "held and installed"

# The entry of scripts/test.sh and scripts/run.sh up to the build: each failure names its
# step, nothing fails silently. A copy of the scripts keeps the checkout's build folder
# out of reach.
mkdir -p "$work/tree/scripts"
cp "$scripts"/*.sh "$work/tree/scripts/"
run_entry() {
  local script=$1
  : >"$work/calls"
  out=$(env PATH="$stubs:$PATH" STUB_CALLS="$work/calls" STUB_STATUS="$work/status" TAVO_BUILD="$work/build" \
    bash "$work/tree/scripts/$script" </dev/null 2>&1)
  status=$?
  calls=$(cat "$work/calls")
}

for script in test.sh run.sh; do
  printf 'socat unknown ok not-installed\n' >"$work/status"
  case_name="$script without root, a package missing"
  STUB_UID=1000 run_entry "$script"
  [ "$status" -ne 0 ] || fail "status 0"
  expect_has "$out" "Missing packages. Run as root:" "message"
  expect_has "$out" "apt-get install -y " "printed command"
  expect_has "$out" "socat" "the missing package named"
  expect_has "$out" "$script: stopped with status 1 at line" "where it stopped"
  grep -q '^cmake' <<<"$calls" && fail "built although the install failed"

  case_name="$script as root, apt-get failing"
  STUB_UID=0 STUB_APT_FAIL=install run_entry "$script"
  [ "$status" -ne 0 ] || fail "status 0"
  expect_has "$out" "Install step failed: apt-get install did not install:" "install step named"

  case_name="$script, configure failing"
  STUB_ALL_INSTALLED=1 STUB_CMAKE_FAIL=configure run_entry "$script"
  [ "$status" -ne 0 ] || fail "status 0"
  expect_has "$out" "CMake Error: stub configure failure" "the configure output shown"
  expect_has "$out" "Configure step failed" "configure step named"
  expect_lacks "$out" "Installing:" "nothing to install"

  case_name="$script, build failing"
  STUB_ALL_INSTALLED=1 STUB_CMAKE_FAIL=build run_entry "$script"
  [ "$status" -ne 0 ] || fail "status 0"
  expect_has "$out" "Build step failed" "build step named"
  expect_lacks "$out" "-- configuring with the stub" "a configure step that worked stays quiet"
  expect_has "$calls" "cmake --build $work/build" "the build step ran"
done

[ $failed -eq 0 ] && echo "all install-path cases passed"
exit $failed
