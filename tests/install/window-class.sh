#!/usr/bin/env bash
# Starts the game on a virtual X server and checks that its window's class is the desktop entry's StartupWMClass,
# by which a desktop matches the window to the entry when Qt announces no application ID on X11.
# Usage: window-class.sh GAME DESKTOP-ENTRY
set -euo pipefail
game=$1 entry=$2
if [ "${3:-}" != --on-display ]; then
  exec env -u QT_QPA_PLATFORM xvfb-run -a "$0" "$game" "$entry" --on-display
fi

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
# What the game remembers goes to a folder of this run, never to the user's own settings.
config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$game" 2>/dev/null &
game_pid=$!
# A stopped game still writes what it remembers: the folder goes once it has quit.
trap 'kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; rm -rf "$config"' EXIT
# xwininfo shows a window's WM_CLASS as ("instance" "class").
for _ in $(seq 100); do
  class=$(xwininfo -root -tree | sed -n 's/.*("[^"]*" "\([^"]*\)").*/\1/p' | head -n 1)
  [ -z "$class" ] || break
  sleep 0.1
done
if [ "$class" != "$expected" ]; then
  echo "window class \"$class\", StartupWMClass \"$expected\""
  exit 1
fi
