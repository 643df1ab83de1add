#!/usr/bin/env bash
# The game started with a labyrinth whose name is not UTF-8 opens that very file: it becomes the last labyrinth
# played, kept in the settings by its own bytes, whether it was named by an absolute path or a relative one.
# Usage: open-non-utf8-name.sh GAME LABYRINTH
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
name=$'bad\xff.lbr'
cp "$2" "$scratch/$name"
settings=$scratch/vantor/vantor.conf
expected="lastLabyrinth=@ByteArray($scratch/bad\\xff.lbr)"

# Starts the game on ARGUMENT from the scratch folder and stops it once it has written what it remembers, or
# after 30 seconds, as the game waits for the player.
remembers() {
  rm -f "$settings"
  (cd "$scratch" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch exec "$game" "$1" 2>/dev/null) &
  local game_pid=$!
  for _ in $(seq 300); do
    grep -qF "$expected" "$settings" 2>/dev/null && break
    sleep 0.1
  done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  if ! grep -qF "$expected" "$settings" 2>/dev/null; then
    echo "started on $1: expected the line $expected in $settings, which holds:"
    cat "$settings" 2>/dev/null || echo "(no such file)"
    return 1
  fi
}

remembers "$scratch/$name"
remembers "$name"
echo "opened and remembered by its bytes"
