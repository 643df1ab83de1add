#!/usr/bin/env bash
# Runs Debian's screen reader, Orca, against the game under Xvfb, on a private session and accessibility bus, and
# checks from Orca's debug log that it speaks a blocked move, the review cursor's cells, each move of level 01's escape
# and the escape, the menus' titles as Right and Left move between them, and the Difficulty box with its choice.
# Usage: orca-hears-the-game.sh VANTOR LEVEL_FOLDER   (exits 77, skipped, where Orca or Xvfb is not installed)
set -euo pipefail
vantor=$1
levels=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (Debian: orca at-spi2-core dbus-x11 xvfb)"; exit 77; }
done

scratch=$(mktemp -d)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  [ -n "${VG_KEEP_ORCA_LOG:-}" ] && cp "$scratch/orca.log" "$VG_KEEP_ORCA_LOG"
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/run" "$scratch/home" "$scratch/config" "$scratch/data"
# Orca only logs what it would say: its speech server's client cannot be imported. Imported in Orca's process, the
# stand-in first makes Orca's debug log line-buffered, so that each line can be read as soon as it is said.
mkdir -p "$scratch/no-speech/speechd"
cat >"$scratch/no-speech/speechd/__init__.py" <<'PYTHON'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
raise ImportError("no speech server in this check")
PYTHON

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "orca-hears-the-game: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(cat "$scratch/display")" XDG_RUNTIME_DIR=$scratch/run HOME=$scratch/home
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
log=$scratch/orca.log
# Level 01: Left runs into a wall; the review cursor looks up from the hero, then jumps to the exit, the monster and
# the hero, none of which moves; down, right, down, left, down, left escapes; W and Shift+W; PgDown opens level 02;
# How to Play closed gives the focus back to the board, which is named alone, not read again; F10 opens File, and Right
# and Left say only the title of the menu they open, the board not named between them; A in Levels opens Random
# Labyrinth, whose Difficulty box is read with its choice.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  PYTHONPATH=$0/no-speech orca --replace --debug-file="$1" >"$0/orca.out" 2>&1 &
  for _ in $(seq 100); do grep -q "SPEECH OUTPUT" "$1" 2>/dev/null && break; sleep 0.1; done
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" "$3/01-first-steps.lbr" >"$0/game.out" 2>&1 &
  game=$!
  /usr/bin/python3 "$4/press-keys.py" "$1" "Left=Blocked by a wall." \
    "A-Up=Row 1, column 1: walls up and left." "C-A-x=Row 5, column 1: wall down; exit left." \
    "C-A-m=Row 2, column 5: walls up and right; monster here." "C-A-h=Row 2, column 1: walls left and right; hero here." \
    "Down=Moved down." "Right=Moved right." \
    "Down=Moved down." "Left=Moved left." "Down=Moved down." "Left=Escaped in 6 moves!" \
    "S-w=The hero has escaped." "w=Labyrinth of 5 rows and 5 columns." "Next=Opened 02-past-the-guard. Labyrinth" \
    "F1=How to Play dialog The goal" "Escape=" "focus=Labyrinth canvas." \
    "F10==File." "Right==Options." "Right==Levels." "Left==Options." "Right==Levels." \
    "a=Random Labyrinth dialog" "Tab=Columns: 5 spin button." "Tab=Difficulty: combo box. + Medium."
  status=$?
  kill $(jobs -p) 2>/dev/null
  # A stopped game still writes what it remembers into the scratch folder, which goes once the game has quit.
  wait "$game" 2>/dev/null
  exit $status
' "$scratch" "$log" "$vantor" "$levels" "$here"
