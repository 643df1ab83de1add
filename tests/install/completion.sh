#!/usr/bin/env bash
# Completes vantor-cli command lines as bash-completion does on Tab, and checks the offers: commands, each command's
# options (every one that the tool's help lists), and .lbr files and folders where a labyrinth goes.
# Usage: completion.sh VANTOR-CLI COMPLETION-FILE
set -uo pipefail
cli=$1 completion=$2
source "$(dirname "$0")/cli-help.sh"
source /usr/share/bash-completion/bash_completion
source "$completion"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" && mkdir levels && touch a.lbr b.lbr notes.txt
failures=0

# The offers for the line, cursor at its end, sorted and on one line.
offers() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _vantor_cli vantor-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}
expect() {
  local got
  got=$(offers "$1")
  [ "$got" = "$2" ] || {
    echo "\"$1\": offered \"$got\", wanted \"$2\""
    failures=$((failures + 1))
  }
}

expect 'vantor-cli ge' 'generate'
expect 'vantor-cli --v' '--version'
expect 'vantor-cli generate --r' '--rating --rows'
expect 'vantor-cli generate --rows ' ''
expect 'vantor-cli generate -o ' 'a.lbr b.lbr levels'
expect 'vantor-cli solve --r' '--record'
expect 'vantor-cli solve ' 'a.lbr b.lbr levels'
expect 'vantor-cli play a' 'a.lbr'
expect 'vantor-cli play a.lbr ' ''
expect 'vantor-cli hint a.lbr U' ''
expect 'vantor-cli resave a.lbr ' 'a.lbr b.lbr levels'
expect 'vantor-cli check a.lbr b' 'b.lbr'
expect 'vantor-cli rate a.lbr b' 'b.lbr'
expect 'vantor-cli code ' 'a.lbr b.lbr levels'
expect 'vantor-cli code a.lbr ' ''
expect 'vantor-cli generate --difficulty f' 'fiendish'
expect 'vantor-cli generate --style s' 'scatter spiral'
expect 'vantor-cli generate --rating ' ''

# Whatever the help lists, the completion offers.
top=" $(offers 'vantor-cli ') "
for word in $(cli_commands) $(cli_options); do
  [[ $top == *" $word "* ]] || {
    echo "the completion does not offer $word"
    failures=$((failures + 1))
  }
done
for command in $(cli_commands); do
  options=" $(offers "vantor-cli $command -") "
  for option in $(cli_options "$command"); do
    [[ $options == *" $option "* ]] || {
      echo "the completion does not offer $command's option $option"
      failures=$((failures + 1))
    }
  done
done
exit $((failures > 0))
