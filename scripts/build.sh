#!/usr/bin/env bash
# Configures and builds into the given folder:
#   scripts/build.sh BUILD_DIR [cmake options...] [--target TARGET...]
# Without --target everything is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift
options=()
while (($#)) && [ "$1" != --target ]; do
  options+=("$1")
  shift
done
targets=()
(($#)) && targets=(--target "${@:2}")
cmake -S "$root" -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
