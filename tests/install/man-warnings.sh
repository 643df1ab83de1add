#!/usr/bin/env bash
# Formats a manual page as man does and fails on any warning the formatter prints.
# Usage: man-warnings.sh PAGE
set -euo pipefail
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
[ -z "$warnings" ] || {
  echo "$warnings"
  exit 1
}
