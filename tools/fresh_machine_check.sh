#!/usr/bin/env bash
# A newcomer's first steps on a fresh machine: makes a minimal Debian 12 root
# with mmdebstrap (nothing but apt in it), copies the committed source tree in
# and runs `bash tools/run.sh --version` there, which must install what it
# needs, build the game with its icons and manual page, and start it; then
# `cmake --install` and `cpack` as the README gives them, and with --test,
# `bash tools/test.sh` after that. It lists the packages run.sh installed in
# OUTDIR/run-packages.txt. It downloads several hundred megabytes and takes
# many minutes, so it is a manual check, not a test. Runs as root (mmdebstrap
# is installed when missing); the builds use at most $KOIKOI_JOBS cores (6).
# usage: tools/fresh_machine_check.sh [--test] [OUTDIR]   (default: build/fresh_machine_check)
set -euo pipefail
cd "$(dirname "$0")/.."
run_tests=""
[ "${1:-}" = --test ] && { run_tests=1; shift; }
out=$(realpath -m "${1:-build/fresh_machine_check}")
[ "$(id -u)" = 0 ] || { echo "fresh_machine_check: needs root (mmdebstrap, chroot)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap >/dev/null
jobs=${KOIKOI_JOBS:-6}
# A root left by a run that was killed may still have the host's /dev or
# /proc mounted in it: never remove through those.
if awk -v o="$out/" 'index($2 "/", o) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
  echo "fresh_machine_check: something is mounted under $out; unmount it first" >&2
  exit 2
fi
rm -rf "$out"
mkdir -p "$out"
git archive --format=tar --prefix=src/ HEAD >"$out/src.tar"

mmdebstrap --variant=apt --quiet bookworm "$out/root" \
  "deb http://deb.debian.org/debian bookworm main" \
  "deb http://deb.debian.org/debian bookworm-updates main" \
  "deb http://deb.debian.org/debian-security bookworm-security main" \
  --customize-hook="tar -C \"\$1\" -xf $out/src.tar" \
  --customize-hook="chroot \"\$1\" dpkg-query -W -f='\${Package}\n' >$out/before.txt" \
  --customize-hook="taskset -c 0-$((jobs - 1)) chroot \"\$1\" sh -c 'cd /src && bash tools/run.sh --version' >$out/run.log 2>&1" \
  --customize-hook="chroot \"\$1\" dpkg-query -W -f='\${Package}\n' >$out/after-run.txt" \
  --customize-hook="chroot \"\$1\" sh -c 'cd /src && cmake --install build --prefix /tmp/prefix && (cd build && cpack -G DEB)' >$out/install.log 2>&1" \
  --customize-hook="chroot \"\$1\" sh -c 'ls /src/build/*.deb /tmp/prefix/games/koikoi'" \
  ${run_tests:+--customize-hook="taskset -c 0-$((jobs - 1)) chroot \"\$1\" sh -c 'cd /src && bash tools/test.sh' >$out/test.log 2>&1"}
comm -13 <(sort "$out/before.txt") <(sort "$out/after-run.txt") >"$out/run-packages.txt"
for p in libgtest-dev libbenchmark-dev clang xvfb lintian ninja-build; do
  if grep -qx "$p" "$out/run-packages.txt"; then echo "fresh_machine_check: run.sh installed $p" >&2; exit 1; fi
done
echo "fresh_machine_check: run.sh built and started $(tail -n 1 "$out/run.log"); it installed" \
  "$(wc -l <"$out/run-packages.txt") packages ($out/run-packages.txt); install and cpack worked" \
  "${run_tests:+; test.sh passed}"
rm -rf "$out/root"
