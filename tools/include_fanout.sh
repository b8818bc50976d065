#!/usr/bin/env bash
# How many objects recompile when a header changes, from the dependencies the
# compiler wrote for the last build (ninja's deps log), so nothing is built:
#   bash tools/include_fanout.sh [-v] [BUILD_DIR] [HEADER ...]
# Default: build/ and src/engine/Node.h. -v lists the objects by folder.
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=0
[ "${1:-}" = -v ] && { verbose=1; shift; }
build=build
if [ -n "${1:-}" ] && [ -d "$1" ]; then build=$1; shift; fi
[ $# -gt 0 ] || set -- src/engine/Node.h
[ -f "$build/build.ninja" ] || { echo "include_fanout: no ninja build in $build" >&2; exit 1; }
for header in "$@"; do
  objects=$(ninja -C "$build" -t deps 2>/dev/null |
    awk -v h="/$header" '/^[^ ].*: #deps/ { obj = $1; sub(/:$/, "", obj) }
                         /^ / && substr($1, length($1) - length(h) + 1) == h { print obj }' | sort -u)
  echo "$header: $(printf '%s\n' "$objects" | grep -c . || true) objects"
  if [ $verbose = 1 ]; then
    printf '%s\n' "$objects" | sed 's#CMakeFiles/[^/]*/##; s#\.o$##' | awk -F/ '{ print "  " $1 "/" $2 }' | sort | uniq -c | sort -rn
  fi
done
