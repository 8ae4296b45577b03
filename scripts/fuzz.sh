#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ with clang (address and undefined-behaviour sanitizers) into
# build-fuzz/ (or $TAVO_FUZZ_BUILD) and runs the harnesses from their seeds, their past
# findings and their own growing corpus, at most N at once (-j N, default the number of
# cores): each for the given seconds (default 60), or with --long until it has run one
# million inputs. The long run splits a harness's million into parts (-p N, default four),
# each a fuzzer process of its own on the harness's shared corpus, queued harness by harness
# in the order named (name the slowest first), so that a harness runs on several cores at
# once; its inputs are the sum over its parts. Prints per harness the inputs run, the inputs
# a second of one process and the findings.
# A finding is saved as fuzz/<harness>/findings/<crash|leak|timeout|oom>-<hash>: commit it
# with its fix, and the normal test run replays it. Names after the options pick harnesses.
# Exit status 1 when a harness found something.
#   scripts/fuzz.sh [-j N] [--long [-p N] | seconds] [harness...]
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)

usage() { sed -n 's/^#   //p' "$0" >&2; exit 2; }
jobs=$(nproc)
seconds=60
long=0
parts=4
picked=()
while [ $# -gt 0 ]; do
  case $1 in
    -j) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    -p) [ $# -ge 2 ] || usage; parts=$2; shift 2 ;;
    --long) long=1; shift ;;
    -h|--help) usage ;;
    *[!0-9]*) picked+=("$1"); shift ;;
    *) seconds=$1; shift ;;
  esac
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "-j needs a count of at least 1" >&2; exit 2; }
[[ $parts =~ ^[1-9][0-9]*$ ]] || { echo "-p needs a count of at least 1" >&2; exit 2; }

. "$here/deps.sh"
trap 'tavo_report_stop $? $LINENO "$BASH_COMMAND"' ERR
tavo_install_deps

build=${TAVO_FUZZ_BUILD:-$top/build-fuzz}
TAVO_BUILD=$build TAVO_BUILD_TYPE=Debug TAVO_TARGET=fuzz_all \
  TAVO_JOBS=${TAVO_JOBS:-$jobs} tavo_build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" -DTAVO_FUZZ=ON >/dev/null

logs=$build/fuzz-logs
mkdir -p "$logs"
harnesses=()
if [ ${#picked[@]} -gt 0 ]; then
  for h in "${picked[@]}"; do
    [ -f "$top/fuzz/$h/harness.cpp" ] || { echo "no harness fuzz/$h" >&2; exit 2; }
    harnesses+=("$h")
  done
else
  for h in "$top"/fuzz/*/harness.cpp; do harnesses+=("$(basename "$(dirname "$h")")"); done
fi

if [ $long = 1 ]; then
  limit=(-runs=$(((1000000 + parts - 1) / parts)) -max_total_time=0)
else
  parts=1
  limit=(-max_total_time="$seconds")
fi
# The parts of a harness take each other's finds from the shared corpus folder, which libFuzzer
# lists again every second; a harness that runs as one process has no one to take finds from.
[ "$parts" -gt 1 ] || limit+=(-reload=0)

declare -A before=()
for h in "${harnesses[@]}"; do
  findings=$top/fuzz/$h/findings
  mkdir -p "$build/corpus/$h" "$top/fuzz/$h/seeds" "$findings"
  before[$h]=$(find "$findings" -type f | sort)
  rm -f "$logs/$h".*log "$logs/$h".*rc
done

running=0
for h in "${harnesses[@]}"; do
  for ((part = 1; part <= parts; part++)); do
    if [ $running -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    findings=$top/fuzz/$h/findings
    ( rc=0
      "$build/fuzz/fuzz_$h" "$build/corpus/$h" "$top/fuzz/$h/seeds" "$findings" \
        "${limit[@]}" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$logs/$h.$part.log" 2>&1 || rc=$?
      echo "$rc" >"$logs/$h.$part.rc" ) &
    running=$((running + 1))
  done
done
wait

found=0
printf '%-16s %12s %9s %9s  %s\n' harness executions "per s" findings result
for h in "${harnesses[@]}"; do
  runs=0 rate=0 result=ok
  for ((part = 1; part <= parts; part++)); do
    log=$logs/$h.$part.log
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    [ -n "$n" ] || n=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
    r=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    runs=$((runs + ${n:-0}))
    rate=$((rate + ${r:-0}))
    st=$(cat "$logs/$h.$part.rc" 2>/dev/null || echo "unknown")
    if [ "$st" != 0 ] && [ "$result" = ok ]; then
      result=$(grep -m1 -E '^SUMMARY|ERROR: libFuzzer|==[0-9]+==ERROR' "$log" || echo "stopped with status $st")
      found=1
    fi
  done
  new=$(comm -13 <(printf '%s\n' "${before[$h]}") <(find "$top/fuzz/$h/findings" -type f | sort) | sed '/^$/d')
  count=$(printf '%s' "$new" | grep -c . || true)
  printf '%-16s %12s %9s %9s  %s\n' "$h" "$runs" "$((rate / parts))" "$count" "$result"
  for f in $new; do echo "    ${f#"$top"/}"; done
  [ "$count" -gt 0 ] && found=1
done
echo "logs: ${logs#"$top"/}"
exit $found
