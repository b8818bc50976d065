#!/usr/bin/env bash
# Runs the whole test suite N times beside a CPU load of its own making, to
# show that no test passes or fails by the machine's speed or by the tests
# running beside it. Each run is one `ctest -j J` of the build; COPIES runs go
# side by side (default 1: the runs follow one another). The load is LOAD
# processes spinning on the CPU (default: one per core) for as long as the
# runs last.
#
# Every run gets a temporary folder of its own as TMPDIR (the tests make
# theirs inside it); a failing test's output is cut out of the run's log into
# OUT/run-K/NAME.txt, and a test that fails keeps its own folder there too.
# After each run the script also reports files the tests left behind in that
# TMPDIR or wrote into the build folder (outside Testing/): a test writes only
# into a folder of its own and removes it.
#
# Usage: tools/soak_tests.sh [--load L] [-j J] [--copies C] [--build DIR]
#            [--out DIR] [--tmp DIR] [--from DIR] N [-- CTEST_ARGS...]
#   --tmp DIR   make the runs' temporary folders under DIR (default: under OUT)
#   --from DIR  start ctest from DIR (default: OUT) rather than the build folder
#   CTEST_ARGS  go to every ctest, e.g. -- -LE window, or -- -R TableScreenshots
# Exits 0 when every run passed and left nothing behind, 1 otherwise.
set -euo pipefail

usage() { sed -n '/^# Usage:/,/^# Exits/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

load=$(nproc)
jobs=$(nproc)
copies=1
build=${KOIKOI_BUILD_DIR:-build}
out=""
tmp_root=""
from=""
while [ $# -gt 0 ]; do
  case $1 in
    --load) load=${2:?}; shift 2 ;;
    -j) jobs=${2:?}; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --copies) copies=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --tmp) tmp_root=${2:?}; shift 2 ;;
    --from) from=${2:?}; shift 2 ;;
    -h|--help) usage ;;
    -*) echo "soak_tests: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
runs=${1:-}
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage
shift
[ "${1:-}" = "--" ] && shift
for n in "$load" "$jobs" "$copies"; do [[ $n =~ ^[0-9]+$ ]] || usage; done
[ "$copies" -ge 1 ] && [ "$jobs" -ge 1 ] || usage

build=$(cd "$build" && pwd) || { echo "soak_tests: no build folder $build" >&2; exit 2; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "soak_tests: $build holds no tests; build it first" >&2; exit 2; }
out=${out:-$(mktemp -d "${TMPDIR:-/tmp}/koikoi-soak.XXXXXX")}
mkdir -p "$out"
out=$(cd "$out" && pwd)
tmp_root=${tmp_root:-$out}
from=${from:-$out}
mkdir -p "$tmp_root" "$from"

busy=()
stop_load() {
  local pid
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
  busy=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$load"); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
touch "$out/.started"
echo "soak_tests: $runs runs of ctest -j $jobs ($copies at a time) in $build beside $load busy processes" \
     "on $(nproc) cores; ctest from $from; TMPDIR under $tmp_root; ${*:+ctest $*; }logs in $out"

# One run: ctest into OUT/run-K.log; prints "K STATUS SECONDS PASSED TOTAL".
run_once() {
  local k=$1
  local dir=$out/run-$k tmp started status=0
  mkdir -p "$dir"
  tmp=$(mktemp -d "$tmp_root/run-$k-tmp.XXXXXX")
  started=$(date +%s.%N)
  (cd "$from" && TMPDIR=$tmp ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 "$@") \
    >"$out/run-$k.log" 2>&1 || status=$?
  local seconds
  seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  # Each failed test's output, as ctest printed it after the test's line.
  awk -v dir="$dir" '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      if (file) close(file)
      file = ""
      if ($0 ~ /\*\*\*|Failed|Timeout|Exception/ && $0 !~ /Passed|\*\*\*Skipped/) {
        name = $0; sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
        gsub(/[^A-Za-z0-9_.-]/, "_", name)
        file = dir "/" name ".txt"
      }
    }
    /^[0-9]+% tests passed/ { if (file) close(file); file = "" }
    file { print > file }' "$out/run-$k.log"
  # What a passing test left in the run's temporary folder is a leak; a
  # failing test's folder stays there on purpose.
  if [ -n "$(ls -A "$tmp")" ]; then
    mv "$tmp" "$dir/tmp"
  else
    rmdir "$tmp"
  fi
  rmdir "$dir" 2>/dev/null || true  # nothing to keep from this run
  local passed total
  passed=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2 \1/p' "$out/run-$k.log" |
           awk '{ print $1 - $2, $1 }')
  echo "$k $status $seconds ${passed:-0 0}"
}

failed_runs=0
streak=0
longest=0
report() {  # report K STATUS SECONDS PASSED TOTAL
  local k=$1 status=$2 seconds=$3 passed=$4 total=$5
  local dir=$out/run-$k bad=0
  local line="run $k: $passed/$total passed in ${seconds} s"
  if [ "$status" -ne 0 ] || [ "$passed" -ne "$total" ] || [ "$total" -eq 0 ]; then
    bad=1
    line+=", FAILED (ctest status $status):"
    local f
    for f in "$dir"/*.txt; do [ -e "$f" ] && line+=$'\n'"    $(basename "$f" .txt): $f"; done
    line+=$'\n'"    log: $out/run-$k.log"
  fi
  if [ -d "$dir/tmp" ]; then
    line+=$'\n'"    left in TMPDIR (kept in $dir/tmp):"$'\n'"$(cd "$dir/tmp" && find . -mindepth 1 -maxdepth 2 | sed 's/^/      /' | head -n 20)"
    [ "$bad" -eq 1 ] || { bad=1; line+=$'\n'"    (by tests that passed)"; }
  fi
  echo "$line"
  if [ "$bad" -eq 1 ]; then
    failed_runs=$((failed_runs + 1))
    streak=0
  else
    streak=$((streak + 1))
    [ "$streak" -gt "$longest" ] && longest=$streak
  fi
}

next=1
while [ "$next" -le "$runs" ]; do
  batch=()
  for _ in $(seq "$copies"); do
    [ "$next" -le "$runs" ] || break
    run_once "$next" "$@" >"$out/.result-$next" &
    batch+=("$next:$!")
    next=$((next + 1))
  done
  for entry in "${batch[@]}"; do
    wait "${entry#*:}" || true
    read -r k status seconds passed total <"$out/.result-${entry%%:*}"
    report "$k" "$status" "$seconds" "$passed" "$total"
  done
done

# Files written into the build folder while the runs went: none may be,
# apart from ctest's own records and the list `cmake --install` keeps of
# what it installed (the installed-game check installs into a folder of its
# own, but cmake writes that list beside the build).
written=$(find "$build" -newer "$out/.started" -type f -not -path "$build/Testing/*" \
  -not -name 'install_manifest*.txt' | head -n 20)
if [ -n "$written" ]; then
  echo "written into the build folder during the runs:"
  sed 's/^/    /' <<<"$written"
fi
rm -f "$out"/.result-* "$out/.started"
echo "soak_tests: $((runs - failed_runs)) of $runs runs clean, longest streak $longest; logs in $out"
[ "$failed_runs" -eq 0 ] && [ -z "$written" ]
