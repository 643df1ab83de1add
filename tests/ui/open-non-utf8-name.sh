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
# The game waits for the player: it is stopped once it has written what it remembers, or after 30 seconds.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch "$game" "$scratch/$name" 2>/dev/null &
game_pid=$!
settings=$scratch/vantor/vantor.conf
expected="lastLabyrinth=@ByteArray($scratch/bad\\xff.lbr)"
for _ in $(seq 300); do
  grep -qF "$expected" "$settings" 2>/dev/null && break
  sleep 0.1
done
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
if ! grep -qF "$expected" "$settings" 2>/dev/null; then
  echo "expected the line $expected in $settings, which holds:"
  cat "$settings" 2>/dev/null || echo "(no such file)"
  exit 1
fi
echo "opened and remembered by its bytes"
