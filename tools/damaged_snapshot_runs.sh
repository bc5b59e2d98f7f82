#!/usr/bin/env bash
# Damaged-input runs over the project snapshot: for each sample project of a
# program folder and each design mode (port, fishing port, river), sets each
# number of the project file (the records Run hands to the listing programs as
# CAL_PMV.DAT) in turn to 1e11 and runs the chain with quaywall-run, at most
# JOBS runs at a time, each in its own copy of the program folder. Of a block
# of three or more equal lines (the unused rows of a table) only the first and
# the last line are damaged. Every run is classified by how it ended:
#
#   end          the chain ran to the end
#   run-field    Run refused, naming the page and the field (or grid cell)
#   open-line    the project could not be opened, naming the file and the line
#   file-line    a program refused naming an input file and its line
#   question     the run stopped at a question answered No (no answers given)
#   held-listing a listing program refused the snapshot (CAL_PMV.DAT) itself,
#                a value Run let pass (a field the design does not use)
#   own-figure   a report program named its own figure file (.PZK)
#   other        a crash, a hang, a sanitizer report or a refusal naming no input
#
# Prints one line per run (sample, mode, line, item, class, the line that
# says why it stopped) to OUT/runs.tsv and a count per class; ends 1 when any run is
# held-listing, own-figure or other.
#
# --damages FILE runs only the damages FILE lists ("sample mode line item" a
# line, as the first four columns of runs.tsv), to run the findings again.
#
#   tools/damaged_snapshot_runs.sh [--jobs N] [--samples 'A.zd2 B.zd2'] [--damages FILE] BUILD_DIR OUT_DIR
set -euo pipefail

jobs=2
samples=""
listed=""
while [[ $# -gt 2 ]]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --samples) samples=$2; shift 2 ;;
    --damages) listed=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[[ $# -eq 2 ]] || { sed -n '2,27p' "$0" >&2; exit 2; }
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
run=$build/tools/quaywall-run
program=$build/program
[[ -n "$samples" ]] || samples=$(cd "$program" && ls SAMPLE*.zd2)

# The damages: one "sample mode line item" per line. Items that are not plain
# numbers (the title, the version tag) are left alone.
damages() {
  local sample mode
  for sample in $samples; do
    for mode in 0 1 2; do
      iconv -f CP932 -t UTF-8 "$program/$sample" | tr -d '\r' | awk -F, -v s="$sample" -v m="$mode" '
        { line[NR] = $0 }
        END {
          for (i = 4; i <= NR; i++) {
            if (line[i] == line[i - 1] && line[i] == line[i + 1]) continue
            n = split(line[i], item, ",")
            for (k = 1; k <= n; k++)
              if (item[k] ~ /^ *-?[0-9.]+ *$/) print s, m, i, k
          }
        }'
    done
  done
}

# Writes the damaged project: line 3 takes the mode, item ITEM of line LINE
# becomes 1e11; CR LF and code page 932 as the file was.
damaged_project() {
  local sample=$1 mode=$2 line=$3 item=$4
  iconv -f CP932 -t UTF-8 "$program/$sample" | tr -d '\r' |
    awk -F, -v OFS=, -v m="$mode" -v l="$line" -v k="$item" '
      NR == 3 { $0 = m }
      NR == l { $k = "1e11" }
      { printf "%s\r\n", $0 }' | iconv -f UTF-8 -t CP932
}

classify() {
  local rc=$1 err=$2
  if [[ $rc -eq 0 ]]; then echo end
  elif [[ $rc -eq 124 ]] || [[ $rc -gt 2 ]] || grep -q 'Sanitizer\|runtime error' "$err"; then echo other
  elif grep -q '\.PZK' "$err"; then echo own-figure
  elif grep -q '計算を実行できません' "$err"; then echo run-field
  elif [[ $rc -eq 2 ]] && grep -q '行目' "$err"; then echo open-line
  elif grep -q 'CAL_PMV\.DAT' "$err"; then echo held-listing
  elif grep -q '[A-Z0-9_]\.[A-Z]\{3\}.*' "$err" && grep -q '行目' "$err"; then echo file-line
  elif grep -q -- '-> No\|-> いいえ' "$err"; then echo question
  else echo other
  fi
}

# The line that says why the run stopped: the first refusal naming a file, a
# line or a page, else the run's last two lines.
refusal() {
  grep -m 1 '(ERROR)\|行目\|ページ' "$1" || grep -v '^\[開く\]' "$1" | tail -n 2
}

# One worker: runs its share of the damages in its own program folder.
worker() {
  local slot=$1 folder=$out/folder.$1
  rm -rf "$folder" && cp -r "$program" "$folder"
  : > "$out/answers.txt"
  local sample mode line item rc class
  while read -r sample mode line item; do
    damaged_project "$sample" "$mode" "$line" "$item" > "$folder/DAMAGED.zd2"
    rc=0
    timeout 120 "$run" "$folder/DAMAGED.zd2" --program-folder "$folder" --answers "$out/answers.txt" \
      > "$folder/run.out" 2> "$folder/run.err" || rc=$?
    class=$(classify "$rc" "$folder/run.err")
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$sample" "$mode" "$line" "$item" "$class" \
      "$(refusal "$folder/run.err" | tr '\n\t' '  ')"
  done > "$out/runs.$slot.tsv"
}

# Shuffled (with a fixed seed), so that a run cut short still covers every
# sample and mode.
if [[ -n "$listed" ]]; then
  tr '\t' ' ' < "$listed" | cut -d' ' -f1-4 > "$out/damages.txt"
else
  damages | shuf --random-source=<(yes) > "$out/damages.txt"
fi
split -n "r/$jobs" -d "$out/damages.txt" "$out/share."
slot=0
for share in "$out"/share.*; do
  worker "$slot" < "$share" &
  slot=$((slot + 1))
done
wait
cat "$out"/runs.*.tsv | sort -k1,1 -k2,2n -k3,3n -k4,4n > "$out/runs.tsv"
rm -rf "$out"/runs.*.tsv "$out"/share.* "$out"/folder.*
cut -f5 "$out/runs.tsv" | sort | uniq -c
! cut -f5 "$out/runs.tsv" | grep -q 'held-listing\|own-figure\|other'
