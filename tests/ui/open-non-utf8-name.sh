#!/usr/bin/env bash
# The game started with a labyrinth whose name is not UTF-8 opens that very file: it becomes the last labyrinth
# played, kept in the settings by its own bytes.
# Usage: open-non-utf8-name.sh GAME LABYRINTH
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
name=$'bad\xff.lbr'
cp "$2" "$scratch/$name"
# The game waits for the player; it has opened the file and written its settings well before it is stopped.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch timeout 3 "$game" "$scratch/$name" 2>/dev/null || true
settings=$scratch/vantor/vantor.conf
expected="lastLabyrinth=@ByteArray($scratch/bad\\xff.lbr)"
if ! grep -qF "$expected" "$settings"; then
  echo "expected the line $expected in $settings, which holds:"
  cat "$settings"
  exit 1
fi
echo "opened and remembered by its bytes"
