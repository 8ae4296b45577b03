#!/usr/bin/env bash
# A fresh machine installs the package list of scripts/deps.sh without Recommends, so every
# file the build takes from the system must come from a package that the list pulls in
# through Depends and Pre-Depends alone: each CMake package configuration the configure
# step loaded (the *_DIR entries of CMakeCache.txt), each library a link line names, and
# each shared library the built programs load (ldd).
#
# Usage: package_closure.sh BUILD_DIR DEPS_SCRIPT
# TAVO_DEPS_PACKAGES (names separated by blanks), when set, replaces the list; so a short
# list shows what the test reports. Exit 77 (skipped) where dpkg or apt-cache is missing.
set -euo pipefail

build=$(cd "$1" && pwd)
deps_script=$2

if ! command -v dpkg-query >/dev/null || ! command -v apt-cache >/dev/null; then
  echo "no dpkg or apt-cache here: not a Debian system, nothing to check"
  exit 77
fi

if [ -n "${TAVO_DEPS_PACKAGES-}" ]; then
  read -ra listed <<<"$TAVO_DEPS_PACKAGES"
else
  # shellcheck source=/dev/null
  . "$deps_script"
  listed=("${TAVO_PACKAGES[@]}")
fi

# ---- the files ------------------------------------------------------------------------
# "file<TAB>why" lines.
files=$(mktemp)
trap 'rm -f "$files"' EXIT

cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "no $cache: configure first" >&2; exit 1; }
while IFS= read -r line; do
  key=${line%%_DIR:PATH=*}
  dir=${line#*_DIR:PATH=}
  [ -d "$dir" ] || continue
  for cfg in "$dir/${key}Config.cmake" "$dir/${key,,}-config.cmake"; do
    if [ -f "$cfg" ]; then
      printf '%s\tCMake package %s\n' "$cfg" "$key" >>"$files"
      break
    fi
  done
done < <(grep -E '^[A-Za-z0-9_.+-]+_DIR:PATH=/' "$cache")

ninja_file="$build/build.ninja"
[ -f "$ninja_file" ] || { echo "no $ninja_file: the test reads the Ninja build" >&2; exit 1; }
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
for word in $(sed -n 's/^ *LINK_LIBRARIES = //p' "$ninja_file" | tr ' ' '\n' | sort -u); do
  case $word in
    "$build"/*) ;;
    /*) [ -f "$word" ] && printf '%s\tlinked\n' "$word" >>"$files" ;;
    -l*)
      name=${word#-l}
      for f in "lib$name.so" "lib$name.a"; do
        p=$("$cxx" -print-file-name="$f")
        if [ "${p#/}" != "$p" ] && [ -f "$p" ]; then
          printf '%s\tlinked as %s\n' "$(readlink -f "$p")" "$word" >>"$files"
          break
        fi
      done
      ;;
  esac
done
for exe in $(sed -n 's/^build \([^:]*\): CXX_EXECUTABLE_LINKER.*/\1/p' "$ninja_file"); do
  [ -x "$build/$exe" ] || continue
  ldd "$build/$exe" 2>/dev/null | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p; s/^[[:space:]]*\(\/[^ ]*\) (.*/\1/p' |
    while IFS= read -r so; do printf '%s\tloaded by %s\n' "$so" "$exe"; done >>"$files"
done
sort -u -t $'\t' -k1,1 -o "$files" "$files"

# ---- who owns them --------------------------------------------------------------------
# dpkg knows a file by the path its package ships; try the path, the file it links to,
# and the other side of the merged /usr.
declare -A owner=()
candidates() {
  local f=$1 r
  r=$(readlink -f "$f")
  printf '%s\n' "$f" "$r"
  for p in "$f" "$r"; do
    case $p in
      /usr/lib/*) printf '%s\n' "${p#/usr}" ;;
      /lib/* | /lib64/*) printf '%s\n' "/usr$p" ;;
    esac
  done
}
mapfile -t queries < <(cut -f1 "$files" | while IFS= read -r f; do candidates "$f"; done | sort -u)
while IFS= read -r line; do
  case $line in diversion*) continue ;; esac
  path=${line#*: }
  pkgs=${line%%: *}
  pkgs=$(sed 's/:[a-z0-9]*//g; s/,//g' <<<"$pkgs")
  owner[$path]=$pkgs
done < <(dpkg-query -S "${queries[@]}" 2>/dev/null || true)

# ---- the closure of the list ----------------------------------------------------------
# One apt-cache call gives the Depends and Pre-Depends of everything reachable (every
# alternative, every provider); the walk then takes what a fresh install takes. An "a | b"
# group is met by a member already taken, else by its first member, as apt chooses; a
# virtual package by a provider already taken, else by its first provider; a real package
# also by a package taken that provides it. Packages of priority "required" are on every
# Debian machine and start the walk with the list.
mapfile -t required < <(dpkg-query -W -f='${Package}\t${Priority}\t${Essential}\n' |
  awk -F'\t' '$2 == "required" || $3 == "yes" { print $1 }')
# Prints the closure of the named packages, one a line.
closure_of() {
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" 2>/dev/null | awk -v start="$*" '
    BEGIN { n = split(start, s, " "); for (i = 1; i <= n; i++) if (!(s[i] in taken)) { taken[s[i]] = 1; queue[++qt] = s[i] } }
    /^[^ ]/ { pkg = $1; open = 0; last = 0; next }
    /^ [ |](Pre)?Depends: / {
      if (!open) g = ++groups[pkg]
      k = ++alts[pkg, g]
      alt[pkg, g, k] = $2
      open = ($0 ~ /^ \|/); last = 1; next
    }
    /^    [^ ]/ { if (last) prov[pkg, g, k, ++provs[pkg, g, k]] = $1; next }
    { last = 0 }
    END {
      for (h = 1; h <= qt; h++) {
        p = queue[h]
        for (g = 1; g <= groups[p]; g++) {
          met = 0; first = ""
          for (k = 1; k <= alts[p, g]; k++) {
            a = alt[p, g, k]; virtual = a ~ /^</
            if (!virtual && (a in taken)) met = 1
            for (j = 1; j <= provs[p, g, k]; j++) if (prov[p, g, k, j] in taken) met = 1
            if (first == "") first = !virtual ? a : (provs[p, g, k] ? prov[p, g, k, 1] : "")
          }
          if (!met && first != "") { taken[first] = 1; queue[++qt] = first }
        }
      }
      for (p in taken) print p
    }'
}
declare -A taken=()
while IFS= read -r p; do taken[$p]=1; done < <(closure_of "${listed[@]}" "${required[@]}")

# ---- the verdict ----------------------------------------------------------------------
declare -A missing=()
failed=0 checked=0
while IFS=$'\t' read -r file why; do
  checked=$((checked + 1))
  pkgs=""
  for c in $(candidates "$file"); do
    if [ -n "${owner[$c]-}" ]; then pkgs=${owner[$c]}; break; fi
  done
  if [ -z "$pkgs" ]; then
    echo "FAIL $file ($why) belongs to no Debian package: a fresh machine cannot have it"
    failed=1
    continue
  fi
  ok=0
  for p in $pkgs; do [ -n "${taken[$p]-}" ] && ok=1; done
  if [ $ok -eq 0 ]; then
    p=${pkgs%% *}
    echo "FAIL $file ($why) belongs to $p, which the list does not pull in through Depends or Pre-Depends"
    missing[$p]=1
    failed=1
  fi
done <"$files"

echo "$checked files checked against the closure of ${#listed[@]} listed packages (${#taken[@]} packages)"
if [ $failed -ne 0 ]; then
  # The entries to add: a missing package that another missing one pulls in (the runtime
  # library of a development package) needs no entry of its own.
  add=()
  for p in "${!missing[@]}"; do
    others=()
    for o in "${!missing[@]}"; do [ "$o" != "$p" ] && others+=("$o"); done
    [ ${#others[@]} -gt 0 ] && closure_of "${others[@]}" | grep -qxF "$p" && continue
    add+=("$p")
  done
  [ ${#add[@]} -eq 0 ] && add=("${!missing[@]}")
  [ ${#missing[@]} -gt 0 ] && echo "Add to TAVO_PACKAGES in $deps_script: ${add[*]}"
  exit 1
fi
