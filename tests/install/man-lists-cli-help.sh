#!/usr/bin/env bash
# Checks that every command and option that vantor-cli's help and each command's help list appears in the manual page.
# Usage: man-lists-cli-help.sh VANTOR-CLI PAGE
set -euo pipefail
cli=$1 page=$2
source "$(dirname "$0")/cli-help.sh"
# In the C locale the page's "\-" comes out as a plain hyphen; the page turns off hyphenation, so no word is split.
text=$(LC_ALL=C MANWIDTH=1000 man -l "$page" | col -b)
failures=0
mentions() {
  grep -qE -- "(^|[^-[:alnum:]])$1([^-[:alnum:]]|$)" <<<"$text"
}

mapfile -t commands < <(cli_commands)
((${#commands[@]})) || {
  echo "no commands found in the help"
  exit 1
}
for command in "${commands[@]}"; do
  mentions "vantor-cli $command" || {
    echo "the page lacks the command $command"
    failures=$((failures + 1))
  }
  for option in $(cli_options "$command"); do
    mentions "$option" || {
      echo "the page lacks $command's option $option"
      failures=$((failures + 1))
    }
  done
done
for option in $(cli_options); do
  mentions "$option" || {
    echo "the page lacks the option $option"
    failures=$((failures + 1))
  }
done
exit $((failures > 0))
