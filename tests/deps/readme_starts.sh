#!/usr/bin/env bash
# The README's start commands of scripts/run.sh, each up to the running program on Qt's
# offscreen platform and then closed: every form starts the program in a data folder of its
# own, takes the single-instance lock, makes the data folders (the dispatcher edition also
# its corrector registry), keeps running for a few seconds and is closed; a demo form also
# has its simulator on the COM1 link, and closing the program ends the simulator.
# Run after the build (run.sh builds nothing then). Usage: readme_starts.sh [SECONDS]
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-4}
work=$(mktemp -d)
run_pid=
cleanup() {
  [ -n "$run_pid" ] && kill -- -"$run_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL [$form] $*"; failed=1; }

wait_for() {  # condition, tenths of a second
  local n=0
  until eval "$1"; do
    n=$((n + 1))
    [ $n -ge "$2" ] && return 1
    sleep 0.1
  done
}

# The start forms: the README's, as the shell receives them.
i=0
forms=("" "nTavo_D" "uVor" "nTavo_D \$d" "--demo" "--demo --paged" "--demo --plh" "uVor --demo")
for form in "${forms[@]}"; do
  home=$work/home$((++i))
  mkdir -p "$home"
  read -ra args <<<"$form"
  # A process group of its own, so the program and the simulator are closed with it.
  setsid env TAVO_HOME="$home" QT_QPA_PLATFORM=offscreen "$top/scripts/run.sh" "${args[@]}" \
    >"$work/out" 2>&1 </dev/null &
  run_pid=$!
  lock=$home/uVor.lock
  if ! wait_for '[ -s "$lock" ]' 300; then
    fail "no program took the lock: $(tail -5 "$work/out")"
  else
    prog=$(head -1 "$lock")
    sleep "$seconds"
    if ! kill -0 "$prog" 2>/dev/null; then
      fail "the program ended by itself: $(tail -5 "$work/out")"
    else
      [ -d "$home/Work" ] || fail "no data folders"
      [[ $form == nTavo_D* || $form == --demo ]] && ! [ -f "$home/Data/Bd_Mesk.DB" ] &&
        fail "the dispatcher edition made no corrector registry"
      sim=
      if [[ $form == *--demo* ]]; then
        [ -L "$home/Ports/COM1" ] || fail "no simulator on Ports/COM1"
        sim=$(pgrep -P "$run_pid" -f tavo-sim | head -1)
        [ -n "$sim" ] || fail "no simulator running"
      fi
      edition=$(tr '\0' ' ' </proc/"$prog"/cmdline | awk '{ print $1 }')
      kill "$prog"
      wait_for '! kill -0 "$prog" 2>/dev/null' 100 || fail "the program did not close"
      [ -n "$sim" ] && { wait_for '! kill -0 "$sim" 2>/dev/null' 100 || fail "the simulator outlived the program"; }
      echo "ok   ./scripts/run.sh $form: ${edition##*/} ran ${seconds} s, closed$([ -n "$sim" ] && echo ", simulator ended")"
      grep -m1 'administrator password' "$work/out" | sed 's/^/     /'
    fi
  fi
  kill -- -"$run_pid" 2>/dev/null
  wait "$run_pid" 2>/dev/null
  run_pid=
done
[ $failed -eq 0 ] && echo "every start form of the README ran"
exit $failed
