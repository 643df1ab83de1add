#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks that the game, the tool, the pack, the translations, the manual
# pages, the completion and every desktop file are there, that the game finds the pack and its translations there, and
# that the desktop's caches built from them open .lbr files with the game.
# Usage: installed-tree.sh BUILD-DIR SOURCE-DIR APP-ID BINDIR PACKDIR PACK-PROBE
# (BINDIR and PACKDIR under the prefix; PACK-PROBE prints where a program in its folder finds the pack)
set -euo pipefail
build=$1 source=$2 app_id=$3 bindir=$4 packdir=$5 probe=$6
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! output=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "$output"
  exit 1
fi
share=$prefix/share
failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

# Width and height from the PNG header, or nothing when the file is no PNG.
png_size() {
  [ "$(head -c 4 "$1" | tail -c 3)" = PNG ] || return 0
  od -An -j16 -N8 -tu1 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

for program in vantor vantor-cli; do
  [ -x "$prefix/$bindir/$program" ] || fail "no program $bindir/$program"
done
for file in applications/$app_id.desktop metainfo/$app_id.metainfo.xml mime/packages/$app_id.xml \
  man/man6/vantor.6 man/man6/vantor-cli.6 bash-completion/completions/vantor-cli; do
  [ -f "$share/$file" ] || fail "no share/$file"
done
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$app_id.png
  if [ ! -f "$icon" ]; then
    fail "no $size-pixel icon"
  elif [ "$(png_size "$icon")" != "$size $size" ]; then
    fail "the $size-pixel icon is $(png_size "$icon")"
  fi
done

# The pack is installed whole and unchanged.
pack=$prefix/$packdir
for level in "$source"/Labirints/*.lbr; do
  cmp -s "$level" "$pack/${level##*/}" || fail "pack level ${level##*/} missing or changed"
done
extra=$(comm -13 <(ls "$source/Labirints") <(ls "$pack"))
[ -z "$extra" ] || fail "pack holds files the source does not: $extra"
"$prefix/$bindir/vantor-cli" check "$pack/01-first-steps.lbr" >/dev/null || fail "the installed tool rejects the pack"

# The translations lie beside the pack, and the installed game finds them from its own folder: its help comes out in
# the user's language.
for language in de ru; do
  [ -f "${pack%/*}/translations/vantor_$language.qm" ] || fail "no translations/vantor_$language.qm"
done
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$prefix/$bindir/vantor" --help 2>/dev/null | grep -q 'Rätsel - Labyrinth - Spiel' ||
  fail "the installed game does not speak German under LANG=de_DE.UTF-8"

# A program in the installed folder finds the pack under this prefix, not the configured one.
cp "$probe" "$prefix/$bindir/"
found=$(QT_QPA_PLATFORM=offscreen "$prefix/$bindir/${probe##*/}")
[ "$found" = "$pack" ] || fail "the game looks for the pack in $found, not $pack"

# What a file manager asks: the type of a .lbr file, and which application opens that type.
update-mime-database "$share/mime" >/dev/null 2>&1
update-desktop-database "$share/applications" >/dev/null 2>&1
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$app_id.xml")
grep -qx "[0-9]*:$mime_type:\*\.lbr" "$share/mime/globs2" ||
  fail "the MIME database does not map *.lbr to $mime_type"
grep -qx "$mime_type=$app_id.desktop;" "$share/applications/mimeinfo.cache" ||
  fail "no application opens $mime_type"

exit $((failures > 0))
