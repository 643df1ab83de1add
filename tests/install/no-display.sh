#!/usr/bin/env bash
# Starts the game where no display can be reached and checks that it says so and exits 1 instead of Qt's abort, and
# that the offscreen platform, --help and --version need no display.
# Usage: no-display.sh GAME
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
message='vantor: no graphical display: the game needs a desktop session (X11 or Wayland); set DISPLAY or WAYLAND_DISPLAY'
failures=0

# Runs the game with a bare environment plus the given variables; prints "CODE|STDERR".
run() {
  local code=0 errors
  errors=$(env -i PATH="$PATH" HOME="$scratch" XDG_CONFIG_HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "$@" 2>&1 >/dev/null) ||
    code=$?
  echo "$code|$errors"
}
expect() {
  local label=$1 wanted=$2
  shift 2
  local got
  got=$(run "$@")
  [ "$got" = "$wanted" ] || {
    echo "$label: wanted \"$wanted\", got \"$got\""
    failures=$((failures + 1))
  }
}

# No X server listens on display 94 (or the abstract socket of that name), no compositor on that Wayland socket.
refused="1|$message"
expect "no display at all" "$refused" "$game"
expect "an X display that cannot be opened" "$refused" DISPLAY=:94 "$game"
expect "a Wayland socket that is not there" "$refused" WAYLAND_DISPLAY=wayland-94 "$game"
expect "both unreachable" "$refused" DISPLAY=:94 WAYLAND_DISPLAY=wayland-94 "$game"
expect "xcb asked for, no X display" "$refused" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-94 "$game"
expect "a platform list, none reachable" "$refused" "QT_QPA_PLATFORM=wayland;xcb" DISPLAY=:94 "$game"
expect "-platform xcb on the command line" "$refused" QT_QPA_PLATFORM=offscreen "$game" -platform xcb

# QCommandLineParser answers --version once QApplication stands, so an exit 0 shows that the platform started.
expect "offscreen" "0|" QT_QPA_PLATFORM=offscreen "$game" --version
# Qt warns about each platform in the list that fails before one starts.
[[ $(run "QT_QPA_PLATFORM=xcb;offscreen" "$game" --version) == 0\|* ]] || {
  echo "offscreen among unreachable ones: refused"
  failures=$((failures + 1))
}
expect "--version without a display" "0|" "$game" --version
expect "--help without a display" "0|" DISPLAY=:94 "$game" --help
exit $((failures > 0))
