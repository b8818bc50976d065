#!/usr/bin/env bash
# The set of table screenshots a player's decisions and readings are checked
# on: the koi-koi question with its receipt, the plates of both sides with
# several yaku, a round's score sheet and a match's result, each side's live
# round value beside its koi-koi calls, the receipt with the opponent's held
# yaku, and the prompt to choose between two piles, in the four
# languages at a phone's and a tablet's shape. Seeded autoplay matches reach
# each moment; the times are the game seconds at which it shows.
# Usage: tools/screenshot_set.sh KOIKOI_BINARY OUTPUT_FOLDER
set -euo pipefail
binary=${1:?usage: screenshot_set.sh KOIKOI_BINARY OUTPUT_FOLDER}
out=${2:?usage: screenshot_set.sh KOIKOI_BINARY OUTPUT_FOLDER}
mkdir -p "$out"
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT

# name seed seconds
moments=(
  "question 6 32.3"
  "plates 6 58"
  "round 1 68.5"
  "match 1 173.6"
  "live-value 9 40"
  "receipt-opponent-yaku 9 101.8"
  "choose-pile 1 16.5"
)
for language in ja en zh-CN zh-TW; do
  for size in 720x1600 1536x2048; do
    for moment in "${moments[@]}"; do
      read -r name seed at <<<"$moment"
      "$binary" --screen table --autoplay --seed "$seed" --language "$language" --size "$size" \
        --prefs "$prefs/$name-$language-$size.txt" --screenshot "$out/$name-$language-$size.png" --at "$at"
    done
  done
done
echo "screenshot_set: $(ls "$out" | wc -l) pictures in $out"
