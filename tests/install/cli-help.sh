# What the programs' own help lists, read from the help output itself; sourced by the tests that hold the manual
# pages and the completion to it. cli_commands and cli_options need $cli.

# The commands, from the "Subcommands:" section of vantor-cli's help.
cli_commands() {
  "$cli" --help | awk '/^Subcommands:/ { listing = 1; next } /^[^ ]/ { listing = 0 } listing && NF { print $1 }'
}

# The options that a program's help lists under "Options:", one a line, "-o" and "--output" apart; the first column
# holds the names, as "-o,--output TEXT" in CLI11's help and "-h, --help" or "--zoom <N>" in Qt's.
help_options() {
  "$@" --help | awk '/^Options:/ { listing = 1; next } /^[^ ]/ { listing = 0 }
    listing && /^ +-/ {
      sub(/^ +/, "")
      split($0, column, /  +/)
      count = split(column[1], names, /, ?/)
      for (i = 1; i <= count; i++) { split(names[i], word, " "); print word[1] }
    }'
}

# The options of vantor-cli (no argument) or of one of its commands.
cli_options() {
  help_options "$cli" "$@"
}
