#!/usr/bin/env bash
# Installs a vantor .deb with apt as a player would, uses the installed tool on the installed pack, asks the installed
# game for its help in German, removes the package again and checks that none of its files is left. Needs root, and a machine where vantor is not installed.
# Usage: install-remove.sh DEB
set -euo pipefail
deb=$(realpath "$1")
failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}
installed() { dpkg-query -W -f='${Status}' vantor 2>/dev/null | grep -q 'install ok installed'; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap 'installed && apt-get remove -y -qq vantor >/dev/null' EXIT
installed || fail "apt did not install the package"
mapfile -t files < <(dpkg -L vantor)
/usr/games/vantor-cli check /usr/share/games/vantor/Labirints/01-first-steps.lbr >/dev/null ||
  fail "the installed tool rejects the installed pack"
[ "$(man -w vantor-cli)" = /usr/share/man/man6/vantor-cli.6.gz ] || fail "man does not find vantor-cli(6)"
grep -q '\*\.lbr' /usr/share/mime/globs2 || fail "the MIME database does not know *.lbr"
# The game speaks the user's language, and Qt's own texts (its help's headings) come from Debian's Qt translations.
help=$(LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= env -u DISPLAY -u WAYLAND_DISPLAY /usr/games/vantor --help 2>/dev/null)
grep -q 'Rätsel - Labyrinth - Spiel' <<<"$help" || fail "the installed game does not speak German under LANG=de_DE.UTF-8"
grep -q 'Optionen:' <<<"$help" || fail "Qt's own texts stay English under LANG=de_DE.UTF-8"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq vantor >/dev/null
! installed || fail "apt did not remove the package"
for path in "${files[@]}"; do
  if [ -d "$path" ]; then
    # A folder is left only when something else still uses it.
    [[ $path != *vantor* ]] || fail "left behind: $path"
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "left behind: $path"
  fi
done
exit $((failures > 0))
