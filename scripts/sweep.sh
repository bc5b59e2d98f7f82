#!/usr/bin/env bash
# The sweep over the design space: builds the programs of the program folder
# and quaywall-sweep (build folder build/, as the main job), then generates
# the designs and runs each through the chain, all cores at a time, checking
# every run. Options go to quaywall-sweep (--designs N, --seed S, --jobs J,
# --keep DIR to keep the folders of the designs with a finding). Ends 0 when
# no design has a finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF --target program_folder quaywall-run quaywall-sweep
exec "$root/build/tools/quaywall-sweep" --program-folder "$root/build/program" "$@"
