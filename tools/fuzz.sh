#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz, or $KOIKOI_FUZZ_BUILD_DIR)
# and runs each for SECONDS (default 30), all at once, starting from the seed
# corpora in fuzz/corpus/. Inputs the fuzzers find go to a scratch folder, so
# the seeds in the repository stay small; a crash or a failed check is kept
# there (its path is printed) and fails the run.
# Usage: tools/fuzz.sh [SECONDS] [FUZZER...]   fuzzers: prefs save texts options playon keeper
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
fuzzers=("$@")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(prefs save texts options playon keeper)
build=${KOIKOI_FUZZ_BUILD_DIR:-build-fuzz}
work=${KOIKOI_FUZZ_WORK_DIR:-$(mktemp -d)}

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (tools/setup.sh installs it)" >&2; exit 1; }
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOIKOI_FUZZ=ON >/dev/null
targets=()
for f in "${fuzzers[@]}"; do targets+=("koikoi_fuzz_$f"); done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

pids=()
for f in "${fuzzers[@]}"; do
  mkdir -p "$work/$f/found"
  "$build/fuzz/koikoi_fuzz_$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$f/" "$work/$f/found" "fuzz/corpus/$f" >"$work/$f/log.txt" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!fuzzers[@]}"; do
  f=${fuzzers[$i]}
  if wait "${pids[$i]}"; then
    runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$work/$f/log.txt")
    cov=$(grep -o 'cov: [0-9]*' "$work/$f/log.txt" | tail -n 1 | cut -d' ' -f2)
    echo "fuzz $f: ${runs:-?} inputs in ${seconds} s, coverage ${cov:-?} edges, no crash"
  else
    echo "fuzz $f: FAILED; log and input in $work/$f/" >&2
    tail -n 30 "$work/$f/log.txt" >&2
    status=1
  fi
done
exit $status
