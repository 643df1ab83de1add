#!/usr/bin/env bash
# Checks a built vantor .deb without installing it: Debian's games layout and nothing outside it, the pack whole and
# unchanged, the translations, clean manual pages that name the pack's path, and the unpacked tool working on the
# unpacked pack.
# Usage: contents.sh DEB SOURCE-DIR
set -euo pipefail
deb=$1 source=$2
app_id=io.github.vantorgrusvald.Vantor
pack=usr/share/games/vantor/Labirints
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

for program in usr/games/vantor usr/games/vantor-cli; do
  [ -x "$tree/$program" ] || fail "no program $program"
done
for file in usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
  usr/share/mime/packages/$app_id.xml usr/share/bash-completion/completions/vantor-cli \
  usr/share/man/man6/vantor.6.gz usr/share/man/man6/vantor-cli.6.gz usr/share/doc/vantor/copyright; do
  [ -f "$tree/$file" ] || fail "no $file"
done
for language in de ru; do
  [ -f "$tree/usr/share/games/vantor/translations/vantor_$language.qm" ] || fail "no vantor_$language.qm"
done
for size in 16 24 32 48 64 128 256; do
  [ -f "$tree/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no $size-pixel icon"
done
stray=$(cd "$tree" && find . -mindepth 1 \( -type f -o -type l \) | grep -vE '^\./usr/(games|share)/' || true)
[ -z "$stray" ] || fail "files outside /usr/games and /usr/share: $stray"

for level in "$source"/Labirints/*.lbr; do
  cmp -s "$level" "$tree/$pack/${level##*/}" || fail "pack level ${level##*/} missing or changed"
done
[ "$(ls "$tree/$pack" | wc -l)" = "$(ls "$source"/Labirints/*.lbr | wc -l)" ] || fail "the pack holds other files"
"$tree/usr/games/vantor-cli" check "$tree/$pack"/01-first-steps.lbr >/dev/null || fail "the packaged tool rejects the pack"

for page in vantor vantor-cli; do
  file=$tree/usr/share/man/man6/$page.6.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.6: $warnings"
  LC_ALL=C MANWIDTH=1000 man -l "$file" | col -b | grep -qF "/$pack" || fail "$page.6 does not name /$pack"
done
exit $((failures > 0))
