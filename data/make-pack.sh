#!/usr/bin/env bash
# Rebuilds the campaign in Labirints/ from the requests below, one a level, then checks and rates every file.
# The same requests give the same bytes whatever the number of threads and with g++ or clang++ alike, so the
# pack is rebuilt byte for byte; each file records its shortest escape.
# Usage: data/make-pack.sh [path/to/vantor-cli]   (default: build/src/cli/vantor-cli)
#
# The levels rise in rating, from 5 by 5 to 30 by 30. Each layout family (--style) and each idea (the first
# pass, the first long detour) comes first on a small board, and no two levels in a row share a family. A
# request's rating range was chosen for its place in the order and its seed for a level with one shortest
# escape and no cell out of reach; the few at the top with two to six escapes are the largest that a search
# of the family found so hard. tests/levels/PackTest.cpp checks the shipped files against this table. The
# requests were made before the plain-run bound, so they ask for none (--max-plain-run any).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/src/cli/vantor-cli}
pack=$root/Labirints

# name                         rows cols style   rating    seed
levels=(
  "01-first-steps                5  5  maze    1.5-1.7    1"
  "02-past-the-guard             5  5  hall    1.7-1.9    1"
  "03-wait-a-moment              5  5  scatter 1.8-2.0    3"
  "04-two-rooms                  5  5  rooms   1.9-2.1    3"
  "05-a-row-of-pillars           5  5  pillars 1.9-2.1    1"
  "06-the-inner-ring             5  5  spiral  2.1-2.3    1"
  "07-room-by-room               6  6  rooms   2.3-2.5    1"
  "08-let-him-come               6  6  scatter 2.5-2.7    1"
  "09-the-top-corridor           6  6  maze    2.7-2.9    1"
  "10-across-the-hall            6  7  hall    2.9-3.1    1"
  "11-round-the-colonnade        7  7  pillars 3.1-3.3    1"
  "12-one-step-back              7  7  spiral  3.3-3.5    1"
  "13-down-through-the-rooms     7  8  rooms   3.5-3.7    1"
  "14-turn-and-turn-again        8  8  maze    3.7-3.9    1"
  "15-side-to-side               8  8  scatter 3.9-4.1    1"
  "16-the-open-floor             8  9  hall    4.1-4.3    1"
  "17-pause-among-pillars        9  9  pillars 4.3-4.5    1"
  "18-the-long-way-round         9  9  rooms   4.5-4.7    1"
  "19-the-winding-stair          9 10  spiral  4.7-4.9    1"
  "20-the-maze-of-turns         10 10  maze    4.9-5.1    1"
  "21-no-room-for-error         10 10  hall    5.1-5.3    1"
  "22-the-grand-tour            10 11  scatter 5.3-5.5    1"
  "23-the-pillared-walk         11 11  pillars 5.5-5.7    1"
  "24-lure-and-leave            11 12  rooms   5.7-5.9    1"
  "25-the-labyrinth             12 12  maze    5.9-6.1    1"
  "26-out-of-the-spiral         12 12  spiral  6.1-6.3    1"
  "27-hold-your-ground          12 13  hall    6.3-6.5    1"
  "28-the-scattered-stones      13 13  scatter 6.5-6.7    2"
  "29-the-colonnade             13 14  pillars 6.7-6.9    1"
  "30-the-lodge                 14 14  rooms   6.9-7.1    1"
  "31-around-the-core           14 14  spiral  7.1-7.3    1"
  "32-the-long-hall             14 16  hall    7.3-7.5    1"
  "33-the-endless-maze          15 15  maze    7.4-7.6    1"
  "34-the-rubble-field          15 16  scatter 7.6-7.8    2"
  "35-the-forest-of-pillars     16 16  pillars 7.7-7.9    2"
  "36-the-manor                 16 16  rooms   7.9-8.1    2"
  "37-the-catacombs             16 18  maze    8.0-8.2    7"
  "38-there-and-back-again      17 17  hall    8.2-8.4    1"
  "39-the-boulder-field         18 18  scatter 8.3-8.5    1"
  "40-the-castle                18 18  rooms   8.5-8.7    4"
  "41-the-temple                18 20  pillars 8.6-8.8    1"
  "42-the-palace-of-doors       19 19  rooms   8.6-8.8    3"
  "43-the-dash-for-the-corner   20 20  hall    8.8-9.0    1"
  "44-the-whirlpool             22 22  spiral  8.5-10.0   1"
  "45-the-great-hall            22 22  hall    8.5-10.0   1"
  "46-the-hall-of-columns       24 24  pillars 8.9-9.4    3"
  "47-the-open-plain            26 26  hall    8.5-10.0   1"
  "48-the-cathedral             26 26  pillars 8.9-9.4    3"
  "49-the-long-return           22 24  hall    9.1-9.3    1"
  "50-the-maelstrom             22 22  spiral  8.9-9.4    1"
  "51-grusvalds-lair            30 30  hall    9.2-10.0   2"
)

mkdir -p "$pack"
rm -f "$pack"/*.lbr
for level in "${levels[@]}"; do
  read -r name rows cols style rating seed <<<"$level"
  echo "$name: $rows x $cols, $style, rating $rating, seed $seed"
  "$cli" generate --rows "$rows" --cols "$cols" --style "$style" --rating "$rating" --seed "$seed" --max-plain-run any \
    -o "$pack/$name.lbr" >/dev/null
  "$cli" check "$pack/$name.lbr" >/dev/null
done
"$cli" rate "$pack"/*.lbr | awk '/^file:/ { file = $2 } /^rating:/ { print file ": " $2 " " $3 }'
