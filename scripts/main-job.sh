#!/usr/bin/env bash
# The main job: builds every program, lays out the program folder build/program
# and runs Run on each sample design (SAMPLE.zd2 and one per anchorage type):
# the engine input files are written and the chain of nine batch programs is
# started. Batch programs that are not built yet are reported as missing; the
# whole calculation (EPRESS, NEIRE, HIKAE) is then run on the sample's input
# files and the adopted results of the trial-result files are printed. Last, the
# report viewer writes the chapters of the run of SAMPLE.zd2 as PDF beside the
# program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF -DPMV_ONLY=
program="$root/build/program"

# Unattended: every question takes the answer that stops safely.
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
export PMV_SCRIPT=$answers

# The adopted trials of a trial-result file: of each kind of trial (front
# wall, anchorage or each pile of a group, tie member, wale of each side) the
# last one with its case lines, in the place of the first; the other lines as
# they stand.
adopted() {
  awk -F, '
    function flush() { if (key != "") last[key] = block; key = "" }
    function put(item) { order[n++] = item }
    $1 == "HKESW" { group = $2 == 2 }
    $1 == "ZDNMN" || $1 == "HDNMN" || $1 == "T_ELM" || $1 == "HROKS" {
      flush(); key = $1 ($1 == "HROKS" ? $2 : "") ($1 == "HDNMN" && group ? piles++ : "")
      if (!(key in last)) put("K" key)
      block = $0; next }
    $1 ~ /^(ZSGM|HSGM|T_TA|RSGM)/ { block = block "\n" $0; next }
    { flush(); put("L" $0) }
    END {
      flush()
      for (i = 0; i < n; ++i) print substr(order[i], 1, 1) == "K" ? last[substr(order[i], 2)] : substr(order[i], 2)
    }' "$1" | iconv -f CP932 -t UTF-8
}

# SAMPLE.zd2 last: the report is made of the chapters of its run.
for sample in SAMPLE_CHANG SAMPLE_PHRI SAMPLE_PLATE SAMPLE_GROUP SAMPLE; do
  echo "==== $sample.zd2"
  "$root/build/tools/quaywall-run" "$program/$sample.zd2" --program-folder "$program"
  for engine in EPRESS NEIRE HIKAE; do
    [ -x "$program/$engine" ] || continue
    echo "== $engine"
    (cd "$program" && "./$engine")
  done
  for trials in NEIRE.TRL HIKAE.TRL TAIHARA.TRL; do
    [ -f "$program/$trials" ] || continue
    echo "== Adopted: $trials"
    adopted "$program/$trials"
  done
done
echo "== Results in $program"
(cd "$program" && ls -l --time-style=+ VERILIST.PDT GAIRYOK.DAT DOATSU.SIK NEIRE.* HIKAE.* *.TRL HIKAEBAN.DAT 2>/dev/null || true)

echo "== Report"
report="$root/build/SAMPLE-report.pdf"
rm -f "$report"
(cd "$program" && ./VIEWQVE2 /PDTOPEN /PDF "$report")
if [ -f "$report" ]; then
  echo "The report of the sample project: $report"
else
  echo "No report chapters yet: no report PDF written"
fi
