#!/usr/bin/env bash
# The main job: builds every program, lays out the program folder build/program
# and runs the calculation chain on the sample design.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DPMV_SANITIZE=OFF -DPMV_ONLY=
echo "Program folder: $root/build/program"
ls "$root/build/program"
