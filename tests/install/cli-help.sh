# What vantor-cli's own help lists, read from the help output itself; sourced by the tests that hold the manual page
# and the completion to it. Needs $cli.

# The commands, from the "Subcommands:" section of the top-level help.
cli_commands() {
  "$cli" --help | awk '/^Subcommands:/ { listing = 1; next } /^[^ ]/ { listing = 0 } listing && NF { print $1 }'
}

# The options of the tool (no argument) or of one command, one a line: "-o" and "--output" apart.
cli_options() {
  "$cli" "$@" --help | awk '/^Options:/ { listing = 1; next } /^[^ ]/ { listing = 0 } listing && $1 ~ /^-/ { print $1 }' |
    tr ',' '\n'
}
