#!/usr/bin/env bash
# The game beside a German translation with one byte changed starts in English under a German locale, and says so
# once on its error output.
# Usage: damaged-translation.sh GAME TRANSLATIONS-FOLDER
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The game reads the translations beside itself first.
cp "$1" "$scratch/vantor"
mkdir "$scratch/translations"
qm=$scratch/translations/vantor_de.qm
cp "$2/vantor_de.qm" "$qm"
at=$(($(stat -c %s "$qm") / 2))
byte=$(od -An -tu1 -j "$at" -N1 "$qm" | tr -d ' ')
printf "\\$(printf %03o $(((byte + 1) % 256)))" | dd of="$qm" bs=1 seek="$at" conv=notrunc status=none
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch \
  "$scratch/vantor" --help >"$scratch/out" 2>"$scratch/errors"
failures=0
grep -qF 'Puzzle - Maze - Game' "$scratch/out" || {
  echo "the help is not in English:"
  cat "$scratch/out"
  failures=1
}
expected="vantor: the translation $qm is not the one built with the game; starting in English"
said=$(grep -cxF "$expected" "$scratch/errors" || true)
[ "$said" = 1 ] || {
  echo "expected the line \"$expected\" once on the error output, which holds:"
  cat "$scratch/errors"
  failures=1
}
exit $failures
