#!/usr/bin/env bash
# No include runs upward: a file of src/<folder>/ includes from its own folder and from the
# folders below it only, in the program's order of subsystems (the platform layer sits on
# the shell; the simulators and the application on top).
#
# Usage: include_floors.sh SOURCE_DIR
set -uo pipefail
cd "$1/src" || exit 1
floors=(shell platform link params archives database polling reports dbreports devices sim app)
declare -A rank=()
for i in "${!floors[@]}"; do rank[${floors[$i]}]=$i; done
for d in */; do
  [ -n "${rank[${d%/}]-}" ] || { echo "FAIL src/${d%/} has no floor in this test"; exit 1; }
done
found=0
while IFS=: read -r file line include; do
  from=${file%%/*}
  to=${include#\#include \"}
  to=${to%%/*}
  [ -n "${rank[$to]-}" ] || continue
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "FAIL src/$file:$line: $from includes from $to, a higher floor"
    found=1
  fi
done < <(grep -rnoE '#include "[a-z_]+/' --include='*.h' --include='*.cpp' .| sed 's|^\./||')
[ $found -eq 0 ] && echo "no include runs upward"
exit $found
