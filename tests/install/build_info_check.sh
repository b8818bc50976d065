#!/usr/bin/env bash
# What --version reports in each kind of source tree: a clean checkout names
# its HEAD, a changed one adds "-dirty", a tree that is not a checkout of its
# own (an unpacked tarball, even one inside another repository) says
# "unknown", and -DKOIKOI_COMMIT names the commit for such a tree.
# usage: build_info_check.sh CMAKE WRITE_BUILD_INFO_SCRIPT [OUT_DIR]
set -euo pipefail
cmake=$1 script=$2
source "$(dirname "${BASH_SOURCE[0]}")/work_folder.sh"
work_folder build_info_check "${3:-}"
fail() { echo "build_info_check: $*" >&2; exit 1; }
command -v git >/dev/null || { echo "build_info_check: git not installed; skipped"; exit 77; }
rm -rf "$out"
mkdir -p "$out/repo/unpacked"
git -C "$out/repo" init -q
echo one >"$out/repo/file.txt"
git -C "$out/repo" add file.txt
git -C "$out/repo" -c user.name=build -c user.email=build@example.org commit -q -m one
head=$(git -C "$out/repo" rev-parse --short=12 HEAD)

expect() { # source dir, expected commit, extra cmake arguments...
  local source=$1 want=$2
  shift 2
  "$cmake" -DSOURCE_DIR="$source" -DOUTPUT="$out/info.cpp" -DVERSION=9.8.7 "$@" -P "$script"
  grep -qF "{\"9.8.7\", \"$want\"}" "$out/info.cpp" || fail "$source: wanted commit $want, got $(grep -o '{.*}' "$out/info.cpp")"
}
expect "$out/repo" "$head"
expect "$out/repo/unpacked" unknown
expect "$out/repo/unpacked" 0123abcd -DCOMMIT=0123abcd
mkdir -p "$out/plain"
expect "$out/plain" unknown
echo two >"$out/repo/file.txt"
expect "$out/repo" "$head-dirty"
echo "build_info_check: clean, changed, nested and plain trees report as they should"
