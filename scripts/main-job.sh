#!/usr/bin/env bash
# The main job: builds every program, lays out the program folder build/program
# and runs Run on each sample design (SAMPLE.zd2 and one per anchorage type):
# the engine input files are written, the chain of nine batch programs runs and
# the adopted results are printed as the result summary shows them. Last, the
# report viewer writes the chapters of the run of SAMPLE.zd2 as PDF beside the
# program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF
program="$root/build/program"

# Unattended: every question takes the answer that stops safely.
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
export PMV_SCRIPT=$answers

# Run on every sample, through the main window's own commands: the nine
# programs of the chain, then the adopted results as the result summary
# window shows them. SAMPLE.zd2 last: the report is made of its chapters.
for sample in SAMPLE_CHANG SAMPLE_PHRI SAMPLE_PLATE SAMPLE_GROUP SAMPLE; do
  echo "==== $sample.zd2"
  "$root/build/tools/quaywall-run" "$program/$sample.zd2" --program-folder "$program"
done
echo "== Results in $program"
(cd "$program" && ls -l --time-style=+ ./*.PDT ./*.TRL HIKAEBAN.DAT 2>/dev/null || true)

echo "== Report"
report="$root/build/SAMPLE-report.pdf"
rm -f "$report"
(cd "$program" && ./VIEWQVE2 /PDTOPEN /PDF "$report")
if [ -f "$report" ]; then
  echo "The report of the sample project: $report"
else
  echo "No report chapters yet: no report PDF written"
fi
