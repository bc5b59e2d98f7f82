#!/usr/bin/env bash
# The main job: builds the ten programs, the two outside stand-ins, the
# dialog program PMVDLG, the headless Run driver and the page-script runner
# (not the tests), lays out the program folder build/program (the target
# program_folder: every program of the folder and the shipped data) and runs
# Run on each sample design (SAMPLE.zd2 and one per anchorage type): the
# engine input files are written, the chain of nine batch programs runs and
# the adopted results are printed as the result windows show them.
# SAMPLE_PLATE's run goes on to the anchor-plate section check. Last, the
# report viewer writes the chapters of the run of SAMPLE.zd2 as PDF beside
# the program folder. A run that does not complete ends the job.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF --target program_folder quaywall-run quaywall-script quaywall-bench
program="$root/build/program"
run="$root/build/tools/quaywall-run"

# Unattended: every question takes the answer that stops safely, except the
# question after SAMPLE_PLATE's run, which starts the anchor-plate check. The
# answers are taken in order by every box of the run: CANDPICK's choice among
# the candidate levels of the virtual bottom comes first and keeps the first.
plate_answers=$(mktemp)
trap 'rm -f "$plate_answers"' EXIT
printf '0\nyes\n' > "$plate_answers"

# SAMPLE.zd2 last: the report is made of its chapters.
for sample in SAMPLE_CHANG SAMPLE_PHRI SAMPLE_PLATE SAMPLE_GROUP SAMPLE; do
  echo "==== $sample.zd2"
  answers=()
  [ "$sample" = SAMPLE_PLATE ] && answers=(--answers "$plate_answers")
  "$run" "$program/$sample.zd2" --program-folder "$program" "${answers[@]}"
done

echo "== Report"
report="$root/build/SAMPLE-report.pdf"
rm -f "$report"
(cd "$program" && ./VIEWQVE2 /PDTOPEN /PDF "$report")
echo "The report of the sample project: $report"
