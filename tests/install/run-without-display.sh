#!/usr/bin/env bash
# Runs scripts/run where no display can be reached and checks that it says so and exits 1 before it looks for
# packages or configures a build.
# Usage: run-without-display.sh SOURCE-DIR
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Stand-ins that note any attempt to look for or install packages, or to build.
mkdir "$scratch/bin"
for tool in dpkg-query apt-get cmake; do
  printf '#!/bin/sh\necho %s >>"%s/called"\n' "$tool" "$scratch" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
message='vantor: no graphical display: the game needs a desktop session (X11 or Wayland); set DISPLAY or WAYLAND_DISPLAY'
failures=0

# No X server listens on display 94, locally or on TCP port 6094, and no compositor on that Wayland socket.
for setting in "" DISPLAY=:94 DISPLAY=unix:94.0 DISPLAY=localhost:94 WAYLAND_DISPLAY=wayland-94 \
  "WAYLAND_DISPLAY=$scratch/wayland-94" QT_QPA_PLATFORM=xcb "QT_QPA_PLATFORM=wayland;xcb"; do
  code=0
  errors=$(env -i PATH="$scratch/bin:$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" \
    VG_RUN_BUILD_DIR="$scratch/build" $setting bash "$source/scripts/run" 2>&1 >/dev/null) || code=$?
  if [ "$code|$errors" != "1|$message" ]; then
    echo "${setting:-no display}: exit $code, \"$errors\""
    failures=$((failures + 1))
  fi
done
if [ -e "$scratch/called" ] || [ -e "$scratch/build" ]; then
  echo "scripts/run went on without a display: $(cat "$scratch/called" 2>/dev/null)"
  failures=$((failures + 1))
fi
exit $((failures > 0))
