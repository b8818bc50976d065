#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# separate build folder and runs the whole test suite there. The first leak,
# bad memory access or undefined operation stops the process that made it, so
# the test it ran in fails and shows the report.
# Usage: tools/sanitize.sh [ctest arguments, e.g. -R Scoring: only those tests]
# Build folder: $KOIKOI_SANITIZE_BUILD_DIR (default build-sanitize). Warnings stay
# warnings here: the sanitizers make GCC report uninitialised values in the
# standard library that the normal -Werror build does not see.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build=${KOIKOI_SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${KOIKOI_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOIKOI_WERROR=OFF \
  -DKOIKOI_SANITIZE=address,undefined >/dev/null

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks inside the system's graphics and font libraries are theirs, not ours.
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The asset generators run during the build, sanitized too.
# A checkout or rebase while the build runs can leave objects compiled from
# the old headers that ninja, going by file times, then holds as up to date
# for good (seen: four test objects built with an older engine layout, their
# fixture writing past itself: a stack-buffer-overflow in every build after).
# So the sources are compared before and after the build.
sources() { git rev-parse HEAD 2>/dev/null; git diff HEAD 2>/dev/null | sha1sum; git ls-files -o --exclude-standard; }
before=$(sources)
cmake --build "$build" -j "$jobs"
if [ "$(sources)" != "$before" ]; then
  echo "sanitize: the sources changed while $build was built; its objects may be stale:" \
       "remove $build and run again" >&2
  exit 1
fi
# The real-window checks load the X server's GL driver, which SDL unloads
# before exit; its leftovers can no longer be named ("<unknown module>"), so
# those checks look for memory errors only.
window_checks='^(XvfbWindowCheck|E2ETitleFlow|E2EResumeFlow)$'
# The package check holds the release build to Debian's hardening flags,
# which an instrumented build does not carry; it has nothing to say here.
release_only='DebianPackage'
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900 \
  -E "${window_checks%)\$}|$release_only)\$" "$@" || status=$?
if [ $# -eq 0 ]; then
  ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 \
    ctest --test-dir "$build" --output-on-failure --timeout 900 -R "$window_checks" || status=$?
fi
exit "$status"
