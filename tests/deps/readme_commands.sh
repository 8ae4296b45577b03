#!/usr/bin/env bash
# Every program command the README shows, run in a form cheap enough for each test run: the
# benchmarks with the README's own flags and the list of their cases instead of a run (the
# runs themselves are tests of bench/ with their shortest time), each README value of
# --benchmark_min_time against this machine's Google Benchmark, tavo-sim --help with the
# options the README names, a fault-schedule replay of one seed, the soak with a few
# schedules and the seed writer into a scratch folder. A command that appears in the README
# and is not handled here fails the test, so the README cannot drift from the program.
#
# Usage: readme_commands.sh BUILD_DIR README
set -uo pipefail
build=$(cd "$1" && pwd)
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

# The commands in backticks (a command may run on over a line end) that start with a program
# of the build folder, tavo-sim or TAVO_FAULT_SEED.
mapfile -t commands < <(tr '\n' ' ' <"$readme" | grep -o '`[^`]*`' | tr -d '`' | tr -s ' ' |
  grep -E '^(build/(bench|fuzz|tests|src)/|tavo-sim( |$)|TAVO_FAULT_SEED=)' | sort -u)
[ ${#commands[@]} -gt 0 ] || fail "no commands found in $readme"

# A benchmark command of the README with its flags, listing its cases.
bench_listed() {
  local cmd=$1 program flags out
  program=${cmd%% *}
  flags=${cmd#"$program"}
  [ -x "$build/${program#build/}" ] || { fail "$cmd: no program ${program#build/} in the build"; return; }
  # shellcheck disable=SC2086
  if ! out=$("$build/${program#build/}" $flags --benchmark_list_tests=true 2>&1); then
    fail "$cmd: refused: $(head -3 <<<"$out")"
    return
  fi
  [ -n "$out" ] || fail "$cmd: lists no benchmark"
  grep -qiE 'unrecognized|invalid|error' <<<"$out" && fail "$cmd: $(grep -iE -m1 'unrecognized|invalid|error' <<<"$out")"
  echo "ok   $cmd ($(wc -l <<<"$out") cases listed)"
}

seen_soak=0 seen_seeds=0 seen_sim=0 seen_replay=0
for cmd in "${commands[@]}"; do
  case $cmd in
    build/bench/fault_soak*)
      seen_soak=1
      out=$("$build/bench/fault_soak" --schedules 3 --paged-schedules 1 --first 1 2>&1) ||
        fail "fault_soak --schedules 3 --paged-schedules 1 --first 1: status $?: $(tail -3 <<<"$out")"
      [ -n "$out" ] || fail "fault_soak printed nothing"
      echo "ok   $cmd (as --schedules 3 --paged-schedules 1 --first 1: $(tail -1 <<<"$out"))"
      ;;
    build/bench/*) bench_listed "$cmd" ;;
    build/fuzz/fuzz_write_seeds*)
      seen_seeds=1
      out=$("$build/fuzz/fuzz_write_seeds" "$work/fuzz" 2>&1) || fail "fuzz_write_seeds: status $?: $out"
      n=$(find "$work/fuzz" -type f 2>/dev/null | wc -l)
      [ "$n" -gt 0 ] || fail "fuzz_write_seeds wrote no seed"
      echo "ok   $cmd (into a scratch folder: $n seed files)"
      ;;
    tavo-sim*)
      seen_sim=1
      # The README's forms with arguments are started by scripts/run.sh; --help runs here.
      [ "$cmd" = "tavo-sim --help" ] || continue
      out=$("$build/src/sim/tavo-sim" --help 2>&1) || fail "tavo-sim --help: status $?"
      for o in --no-reply --split --split-gap --extra-byte --bad-checksum --bad-record --alarm --alarm-before \
        --write-status --paged --block-damage --block-cut --uvor --ident --log-script --plh --admin-password; do
        grep -q -- "$o" <<<"$out" || fail "tavo-sim --help does not list $o"
      done
      echo "ok   $cmd ($(wc -l <<<"$out") lines)"
      ;;
    TAVO_FAULT_SEED=*)
      seen_replay=1
      out=$(TAVO_FAULT_SEED=1 "$build/tests/archives/test_archives" --gtest_filter='Shards/*' 2>&1) ||
        fail "TAVO_FAULT_SEED=1 test_archives --gtest_filter='Shards/*': status $?: $(tail -5 <<<"$out")"
      grep -q '\[  PASSED  \]' <<<"$out" || fail "the seed replay ran no test"
      echo "ok   $cmd (seed 1: $(grep -m1 '\[  PASSED  \]' <<<"$out"))"
      ;;
    *) fail "the README shows '$cmd', which this test does not run" ;;
  esac
done
[ $seen_soak -eq 1 ] && [ $seen_seeds -eq 1 ] && [ $seen_sim -eq 1 ] && [ $seen_replay -eq 1 ] ||
  fail "the README lost one of fault_soak, fuzz_write_seeds, tavo-sim, TAVO_FAULT_SEED (update this test with it)"

# Every --benchmark_min_time value the README gives, against the library's own flag parser.
probe=$build/bench/bench_codec
for value in $(grep -o -- '--benchmark_min_time=[^ `]*' "$readme" | sort -u); do
  if out=$("$probe" "$value" --benchmark_list_tests=true 2>&1); then
    echo "ok   $value accepted by this Google Benchmark"
  else
    fail "$value refused by this Google Benchmark: $(head -1 <<<"$out")"
  fi
done

[ $failed -eq 0 ] && echo "every README command ran"
exit $failed
