#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ with clang (address and undefined-behaviour sanitizers) into
# build-fuzz/ (or $TAVO_FUZZ_BUILD), runs every harness at once for the given seconds
# (default 60) from its seeds, its past findings and its own growing corpus, and prints per
# harness the inputs run and the findings. A finding is saved as
# fuzz/<harness>/findings/<crash|leak|timeout|oom>-<hash>: commit it with its fix, and the
# normal test run replays it. Exit status 1 when a harness found something.
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
. "$here/deps.sh"
trap 'tavo_report_stop $? $LINENO "$BASH_COMMAND"' ERR
tavo_install_deps

seconds=${1:-60}
build=${TAVO_FUZZ_BUILD:-$top/build-fuzz}
TAVO_BUILD=$build TAVO_BUILD_TYPE=Debug TAVO_TARGET=fuzz_all \
  tavo_build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTAVO_FUZZ=ON >/dev/null

logs=$build/fuzz-logs
mkdir -p "$logs"
harnesses=()
for h in "$top"/fuzz/*/harness.cpp; do harnesses+=("$(basename "$(dirname "$h")")"); done

declare -A before=()
for h in "${harnesses[@]}"; do
  findings=$top/fuzz/$h/findings
  mkdir -p "$build/corpus/$h" "$top/fuzz/$h/seeds" "$findings"
  before[$h]=$(find "$findings" -type f | sort)
  rm -f "$logs/$h.rc"
  ( rc=0
    "$build/fuzz/fuzz_$h" "$build/corpus/$h" "$top/fuzz/$h/seeds" "$findings" \
      -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$logs/$h.log" 2>&1 || rc=$?
    echo "$rc" >"$logs/$h.rc" ) &
done
wait

found=0
printf '%-16s %12s %9s  %s\n' harness executions findings result
for h in "${harnesses[@]}"; do
  log=$logs/$h.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
  new=$(comm -13 <(printf '%s\n' "${before[$h]}") <(find "$top/fuzz/$h/findings" -type f | sort) | sed '/^$/d')
  count=$(printf '%s' "$new" | grep -c . || true)
  if [ "$(cat "$logs/$h.rc")" = 0 ]; then
    result="ok"
  else
    result=$(grep -m1 -E '^SUMMARY|ERROR: libFuzzer|==[0-9]+==ERROR' "$log" || echo "stopped with status $(cat "$logs/$h.rc")")
    found=1
  fi
  printf '%-16s %12s %9s  %s\n' "$h" "${runs:-?}" "$count" "$result"
  for f in $new; do echo "    ${f#"$top"/}"; done
  [ "$count" -gt 0 ] && found=1
done
echo "logs: ${logs#"$top"/}"
exit $found
