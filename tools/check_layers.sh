#!/usr/bin/env bash
# Fails when a source file includes a layer above its own (ARCHITECTURE.md):
# the rules know no engine, no storage and no SDL; SDL headers belong to the
# SDL layer (and the app's main loop) only.
# Usage: tools/check_layers.sh [SOURCE_ROOT]   (default: the repository's src/)
set -u
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
status=0

# folder: the folders its quoted includes may name
allowed() {
  case "$1" in
    base) echo "base" ;;
    rules) echo "base rules" ;;
    storage) echo "base rules storage" ;;
    art) echo "art" ;;
    engine | engine/ui) echo "base engine" ;;
    engine/sdl) echo "base engine" ;;
    table) echo "base rules storage art engine table" ;;
    play) echo "base rules storage art engine table play" ;;
    screens) echo "base rules storage art engine table play screens" ;;
    app) echo "base rules storage art engine table play screens app" ;;
    *) echo "" ;;
  esac
}

while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  folder=$(dirname "$rel")
  ok=$(allowed "$folder")
  # A folder of its own inside a layer keeps that layer's rule.
  [[ -z $ok ]] && ok=$(allowed "${folder%%/*}")
  if [[ -z $ok ]]; then
    echo "check_layers: $rel is in a folder of no known layer ($folder)" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<SDL ]]; then
      if [[ $folder != engine/sdl && $folder != app ]]; then
        echo "check_layers: $rel:$number includes an SDL header outside the SDL layer: $text" >&2
        status=1
      fi
      continue
    fi
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([a-z]+(/sdl|/ui)?)/ ]]; then
      target=${BASH_REMATCH[1]}
      # engine/ui is part of the engine layer; engine/sdl is a layer of its own.
      [[ $target == engine/ui ]] && target=engine
      [[ $target == engine/sdl ]] && target=sdl
      if [[ $target == sdl ]]; then
        [[ $folder == engine/sdl || $folder == app ]] && continue
      elif [[ " $ok " == *" $target "* ]]; then
        continue
      fi
      echo "check_layers: $rel:$number reaches a layer above its own ($target): $text" >&2
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [[ $status -eq 0 ]]; then echo "check_layers: every include keeps to its layer"; fi
exit $status
