#pragma once
// What the viewer says of the chapters of a run that did not complete: it
// stands over the pages in the window and on every page of the report.

#include <string>

#include "formats/cal_stop_inf.h"

namespace viewer {

// "※ 計算は (5/9) 根入れ長の計算 (NEIRE) で中止しました。結果は有効ではありません。"
// (CP932). It fits a page's line for every step of the chain.
std::string unfinished_run_notice(const formats::UnfinishedRun& run);

}  // namespace viewer
