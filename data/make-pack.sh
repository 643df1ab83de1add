#!/usr/bin/env bash
# Regenerates the labyrinth pack in Labirints/ with vantor-cli generate, then checks every file.
# Usage: data/make-pack.sh [path/to/vantor-cli]   (default: build/src/cli/vantor-cli)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/src/cli/vantor-cli}
pack=$root/Labirints

# name                     rows cols moves walls% seed
levels=(
  "01-first-steps            5  5   5  30  1"
  "02-side-step              5  5   7  30  1"
  "03-lure                   6  6   9  30  1"
  "04-two-rooms              6  6  11  30  1"
  "05-the-long-way           7  7  13  35  1"
  "06-doubling-back          7  7  15  35  1"
  "07-corridors              8  8  17  35  1"
  "08-crossroads             8  8  19  35  1"
  "09-tight-corners          9  9  21  35  1"
  "10-the-gallery            9 12  23  35  1"
  "11-switchback            10 10  25  35  1"
  "12-the-cellar            10 14  27  35  1"
  "13-decoy                 12 12  30  35  1"
  "14-pillars               12 12  33  40  1"
  "15-the-cloister          14 14  36  40  1"
  "16-long-hall             14 18  39  40  1"
  "17-dead-ends             16 16  42  40  1"
  "18-the-catacombs         16 20  45  40  1"
  "19-one-breath            18 18  48  40  1"
  "20-the-warren            20 20  51  40  1"
  "21-the-great-hall        20 24  54  40  1"
  "22-labyrinth             22 22  57  40  1"
  "23-the-keep              24 24  60  40  1"
  "24-the-deep              26 26  64  40  1"
  "25-the-citadel           28 28  68  40  1"
  "26-grusvalds-lair        30 30  72  40  1"
)

mkdir -p "$pack"
for level in "${levels[@]}"; do
  read -r name rows cols moves walls seed <<<"$level"
  echo "$name: $rows x $cols, $moves moves"
  "$cli" generate --rows "$rows" --cols "$cols" --min-moves "$moves" --max-moves "$moves" --walls "$walls" \
    --seed "$seed" -o "$pack/$name.lbr" >/dev/null
  "$cli" check "$pack/$name.lbr" >/dev/null
done
