#!/usr/bin/env bash
# Checks that every option that the game's help lists appears in its manual page.
# Usage: man-lists-game-help.sh GAME PAGE
set -euo pipefail
game=$1 page=$2
source "$(dirname "$0")/cli-help.sh"
text=$(LC_ALL=C MANWIDTH=1000 man -l "$page" | col -b)
# The help needs no display.
mapfile -t options < <(help_options env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game")
((${#options[@]})) || {
  echo "no options found in the help"
  exit 1
}
failures=0
for option in "${options[@]}"; do
  grep -qE -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|$)" <<<"$text" || {
    echo "the page lacks the option $option"
    failures=$((failures + 1))
  }
done
exit $((failures > 0))
