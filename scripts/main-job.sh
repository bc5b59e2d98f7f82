#!/usr/bin/env bash
# The main job: builds every program, lays out the program folder build/program
# and runs Run on the sample design: the engine input files are written and the
# chain of nine batch programs is started. Batch programs that are not built yet
# are reported as missing; the calculation engines that exist are then run on the
# sample's input files so that their results land in the program folder. Last,
# the report viewer writes the chapters of the run as PDF beside the program
# folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF -DPMV_ONLY=
program="$root/build/program"

# Unattended: every question takes the answer that stops safely.
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
export PMV_SCRIPT=$answers

"$root/build/tools/quaywall-run" "$program/SAMPLE.zd2" --program-folder "$program"

for engine in EPRESS NEIRE HIKAE; do
  [ -x "$program/$engine" ] || continue
  echo "== $engine"
  (cd "$program" && "./$engine")
done
echo "== Results in $program"
(cd "$program" && ls -l --time-style=+ VERILIST.PDT GAIRYOK.DAT DOATSU.SIK NEIRE.* HIKAE.* *.TRL 2>/dev/null || true)

echo "== Report"
report="$root/build/SAMPLE-report.pdf"
rm -f "$report"
(cd "$program" && ./VIEWQVE2 /PDTOPEN /PDF "$report")
if [ -f "$report" ]; then
  echo "The report of the sample project: $report"
else
  echo "No report chapters yet: no report PDF written"
fi
