#!/usr/bin/env bash
# Runs every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-asan" -DPMV_SANITIZE=ON
cd "$root/build-asan"
export ASAN_OPTIONS=detect_leaks=1
ctest --output-on-failure -j "$(nproc)"
