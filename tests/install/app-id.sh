#!/usr/bin/env bash
# Checks that the desktop entry, the metainfo and the game's desktop file name all carry one application ID.
# Usage: app-id.sh SOURCE-DIR APP-ID
set -euo pipefail
source=$1 app_id=$2
failures=0
expect() {
  grep -qF -- "$2" "$source/$1" || {
    echo "$1 lacks: $2"
    failures=$((failures + 1))
  }
}
expect "data/$app_id.desktop" "Icon=$app_id"
expect "data/$app_id.metainfo.xml" "<id>$app_id</id>"
expect "data/$app_id.metainfo.xml" "<launchable type=\"desktop-id\">$app_id.desktop</launchable>"
expect "data/$app_id.mime.xml" "<icon name=\"$app_id\"/>"
expect src/ui/main.cpp "setDesktopFileName(QStringLiteral(\"$app_id\"))"
exit $((failures > 0))
