#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with a data folder that survives rebuilds.
# A first argument naming an edition (uVor or one of the nTavo_ start names) picks it; the base
# edition nTavo_B is the default. Further arguments go to the program ('$d', '$v').
# --demo: a simulated corrector (tavo-sim on a pseudo-terminal) answers on COM1; without an
# edition argument it starts the dispatcher edition nTavo_D, which registers and polls it.
# --demo --paged: the simulated corrector is of the paged-memory line, which the base edition
# nTavo_B reads through its ТАВО-N menu; without an edition argument it starts nTavo_B.
# --demo --plh: a simulated PLH device answers on COM1 in edition nTavo_T (the PLH edition), so
# the group write of its exchange window can be tried; the device's administrator password is
# drawn for the run and printed.
# uVor --demo: a simulated uVor modem-controller answers on COM1 and streams the modem dialogue
# of resources/demo/uvor_modem_log.txt to the modem monitor.
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/deps.sh"
trap 'tavo_report_stop $? $LINENO "$BASH_COMMAND"' ERR
tavo_install_deps
tavo_build_if_changed
build=${TAVO_BUILD:-$here/../build}
export TAVO_HOME=${TAVO_HOME:-$(cd "$here/.." && pwd)/home}
mkdir -p "$TAVO_HOME"

demo=0
paged=0
plh=0
args=()
for a in "$@"; do
  case "$a" in
    --demo) demo=1 ;;
    --paged) paged=1 ;;
    --plh) plh=1 ;;
    *) args+=("$a") ;;
  esac
done
[ "$paged" -eq 1 ] && [ "$demo" -eq 0 ] && { echo "--paged goes with --demo" >&2; exit 2; }
[ "$plh" -eq 1 ] && [ "$demo" -eq 0 ] && { echo "--plh goes with --demo" >&2; exit 2; }
edition=nTavo_B
[ "$demo" -eq 1 ] && edition=nTavo_D
[ "$plh" -eq 1 ] && edition=nTavo_T
[ "$paged" -eq 1 ] && edition=nTavo_B
case "${args[0]:-}" in
  uVor | nTavo_[BDVTJWPCGM]) edition=${args[0]}; args=("${args[@]:1}") ;;
esac
if [ "$demo" -eq 0 ]; then
  exec "$build/src/app/$edition" "${args[@]}"
fi

port="$TAVO_HOME/Ports/COM1"
sim_args=(--link "$port" --baud "${TAVO_SIM_BAUD:-19200}" --demo-data)
[ "$paged" -eq 1 ] && sim_args=(--link "$port" --baud "${TAVO_SIM_BAUD:-115200}" --demo-data --paged)
if [ "$plh" -eq 1 ]; then
  plh_pass=$(( $(od -An -N2 -tu2 /dev/urandom) % 9000 + 1000 ))
  echo "PLH demo: administrator password $plh_pass"
  sim_args=(--link "$port" --baud "${TAVO_SIM_BAUD:-115200}" --demo-data --plh --admin-password "$plh_pass")
fi
[ "$edition" = uVor ] && sim_args=(--link "$port" --baud "${TAVO_SIM_BAUD:-115200}" --uvor --log-script "$here/../resources/demo/uvor_modem_log.txt")
"$build/src/sim/tavo-sim" "${sim_args[@]}" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null; true' EXIT
for _ in $(seq 50); do
  [ -e "$port" ] && break
  kill -0 "$sim_pid" 2>/dev/null || { echo "tavo-sim did not start" >&2; exit 1; }
  sleep 0.1
done
[ -e "$port" ] || { echo "tavo-sim made no port $port" >&2; exit 1; }
"$build/src/app/$edition" "${args[@]}"
