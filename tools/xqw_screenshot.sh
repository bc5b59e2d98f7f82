#!/bin/sh
# Renders the main window of XQW_WIN without a screen and saves PNG files: the
# window as it starts, every sub-tab of the input pages built so far with the
# sample project open, the soil-layer page and the pages river mode changes.
#   tools/xqw_screenshot.sh BUILD_DIR [OUTPUT_FOLDER]
set -eu
build=${1:?usage: xqw_screenshot.sh BUILD_DIR [OUTPUT_FOLDER]}
out=${2:-.}
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
  "$build/app/view/xqw_snapshot" "$out" "$build/program"
echo "written: $out/xqw_win.png $out/page*.png $out/river_page*.png $out/xqw_win_soil.png $out/summary_*.png $out/plate*.png $out/dialog_*.png"
