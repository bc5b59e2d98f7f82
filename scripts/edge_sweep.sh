#!/usr/bin/env bash
# The edge sweep: builds the programs of the program folder and
# quaywall-edges (build folder build/, as the main job), then types the lowest
# and the highest value of every field with a domain that each sample (and
# the first sample in river mode) shows enabled, runs each through the chain
# and types a value just beyond each end. Options go to quaywall-edges
# (--samples A,B, --fields F,G, --jobs J, --keep DIR to keep the folders of
# the runs with a finding). Ends 0 when nothing was found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF --target program_folder quaywall-run quaywall-edges
exec "$root/build/tools/quaywall-edges" --program-folder "$root/build/program" "$@"
