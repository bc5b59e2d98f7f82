/*
 * Picks the caption by testing position first, so moment_zero_rule matters only when position is
 * neither 0 nor 1.
 */
#include "reports/verilist/rising_point.h"

#include "formats/design_modes.h"

namespace verilist {

const char* rising_point_word(int cal_mode, int position, int moment_zero_rule) {
  const bool port = cal_mode == formats::kPortMode;
  if (position == 0) return port ? "設計海底面" : "設計河床面";
  if (position == 1) return port ? "仮想海底面" : "仮想地盤面";
  // Names no ground surface, so port and river share it.
  if (moment_zero_rule == 0) return "曲げﾓｰﾒﾝﾄ第一0点";
  return port ? "曲げﾓｰﾒﾝﾄ第一0点と設計海底面を比較し、深いほう"
              : "曲げﾓｰﾒﾝﾄ第一0点と設計河床面を比較し、深いほう";
}

}  // namespace verilist
