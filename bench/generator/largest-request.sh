#!/usr/bin/env bash
# Times vantor-cli generate on the pack's largest request, whole process, several runs; with a second
# tool (an older build, say) the two take turns and each pair's ratio is printed.
# Usage: bench/generator/largest-request.sh [RUNS] [CLI] [OTHER_CLI]
#   RUNS default 5; CLI default build/src/cli/vantor-cli; extra generate options in $GENERATE_OPTIONS.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
cli=${2:-$root/build/src/cli/vantor-cli}
other=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
request=(generate --rows 30 --cols 30 --style hall --rating 9.2-10.0 --seed 2)

# Wall seconds of one run; the file it writes is kept for the comparison of bytes.
wall() {
  local tool=$1 out=$2 start end
  start=$(date +%s.%N)
  # shellcheck disable=SC2086
  "$tool" "${request[@]}" ${GENERATE_OPTIONS:-} -o "$out" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

wall "$cli" "$scratch/warm.lbr" >/dev/null
[[ -n $other ]] && wall "$other" "$scratch/warm-other.lbr" >/dev/null
for ((run = 1; run <= runs; run++)); do
  a=$(wall "$cli" "$scratch/a.lbr")
  echo "$a" >>"$scratch/a.txt"
  if [[ -n $other ]]; then
    b=$(wall "$other" "$scratch/b.lbr")
    echo "$b" >>"$scratch/b.txt"
    echo "$b / $a" | bc -l >>"$scratch/ratio.txt"
  fi
done
printf 'wall seconds, median of %d: %.3f  (%s)\n' "$runs" "$(median <"$scratch/a.txt")" "$cli"
if [[ -n $other ]]; then
  printf 'wall seconds, median of %d: %.3f  (%s)\n' "$runs" "$(median <"$scratch/b.txt")" "$other"
  printf 'speed-up, median of the pairs: %.2fx\n' "$(median <"$scratch/ratio.txt")"
  cmp -s "$scratch/a.lbr" "$scratch/b.lbr" && echo "both wrote the same bytes" || echo "the files differ"
fi
