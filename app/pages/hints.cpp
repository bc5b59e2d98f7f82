/*
 * Finds the hint text for an input field from its control group and index. Most hints are fixed
 * rows of one table, where a row can serve several indexes of a group. The hint of txt_gm4(9) is
 * worked out at each call, because it depends on which soil option is chosen in the form at that
 * moment. Default safety factors are formatted from the constants in formats, so the text follows
 * the values defined there.
 */
#include "app/pages/hints.h"

#include <vector>

#include "app/ui/field_table.h"
#include "app/ui/format.h"
#include "formats/cal_nir.h"

namespace pages {

namespace {

// Texts used by more than one row are named here so that their fields stay word for word alike.
// The variants ending in 15 announce 1.5 times the allowable stress.
constexpr const char* kMaterialStress = "0.0を指定すれば､指定した材質の許容応力度を使用します｡";
constexpr const char* kMaterialStress15 = "0.0を指定すれば､指定した材質の許容応力度を1.5倍した値を使用します｡";
constexpr const char* kSheetPileYoung =
    "0.0を指定すれば､指定した矢板のヤング係数を使用します｡ （鋼矢板/鋼管矢板 E=200.0 kN/mm2 PC矢板 E=35.0 kN/mm2）";
constexpr const char* kWaleStress = "0.0を指定すれば､SS400の許容応力度を使用します｡";
constexpr const char* kWaleStress15 = "0.0を指定すれば､SS400の許容応力度を1.5倍した値を使用します｡";
constexpr const char* kProjection = "0又は負の値の場合、杭の突出はなしとします。";
constexpr const char* kAlphaNormal = "0を指定した場合、次のように設定します. α=1(道示 N→k)  α=4(道示 E0→k)";
constexpr const char* kAlphaSeismic = "0を指定した場合、次のように設定します. α=2(道示 N→k)  α=8(道示 E0→k)";
constexpr const char* kBarTension = "0.0を指定すれば､指定した鉄筋の許容引張応力度を使用します｡";
constexpr const char* kBarTension15 = "0.0を指定すれば､指定した鉄筋の許容引張応力度を1.5倍した値を使用します｡";
constexpr const char* kCompression = "0.0を指定すれば､指定した鉄筋コンクリートの許容圧縮応力度を使用します｡";
constexpr const char* kCompression15 =
    "0.0を指定すれば､指定した鉄筋コンクリートの許容圧縮応力度を1.5倍した値を使用します｡";
constexpr const char* kShear = "0.0を指定すれば､指定した鉄筋コンクリートの許容せん断応力度を使用します｡";
constexpr const char* kShear15 =
    "0.0を指定すれば､指定した鉄筋コンクリートの許容せん断応力度を1.5倍した値を使用します｡";
constexpr const char* kBond = "0.0を指定すれば､指定した鉄筋コンクリートの許容付着応力度を使用します｡";
constexpr const char* kBond15 = "0.0を指定すれば､指定した鉄筋コンクリートの許容付着応力度を1.5倍した値を使用します｡";

// The effective widths of the ground and of the anchorage, each naming the other.
constexpr const char* kGroundWidth =
    "0を指定すればタイ材間隔を使用します。同時に控え工の項目が０又はタイ材間隔であれば、壁幅１ｍ当たりで計算します。";
constexpr const char* kAnchorageWidth =
    "0を指定すればタイ材間隔を使用します。同時に地盤の項目が0又はタイ材間隔であれば、壁幅１ｍ当たりで計算します。";

// The hint of a safety factor whose 0.0 takes `factor`.
std::string default_factor_hint(double factor) {
  // One decimal is kept, so a factor of 1.2 reads "0.0ならF=1.2を設定します."; a factor with two decimals
  // would not show in full.
  return "0.0ならF=" + ui::format_decimals(factor, 1) + "を設定します.";
}

// One text for several fields: the row {"txt_gm8", ..., {4, 8}} answers for txt_gm8(4) and
// txt_gm8(8).
struct Hint {
  const char* group;
  // An owned string, since some rows are built at run time by default_factor_hint and not taken
  // from a literal.
  std::string text;
  std::vector<int> indexes;
};

const std::vector<Hint>& hints() {
  // Built on the first call and kept until the program ends, so the row pointer that field_hint
  // gets from the lookup stays valid.
  static const std::vector<Hint> table = {
      // Page 0, the bed's slope in front of the wall, as the sketch draws it.
      {"txt_gm2", "前面矢板から離れるほど低くなる傾斜を正、高くなる傾斜を負の値で入力します。", {8}},
      // Page 2, front sheet pile.
      {"txt_gm4", kMaterialStress, {0}},
      {"txt_gm4", kMaterialStress15, {1}},
      {"txt_gm4", kSheetPileYoung, {2, 3}},
      {"txt_gm4", default_factor_hint(formats::kFreeEarthSafetyFactor), {10}},
      {"txt_gm4", default_factor_hint(formats::kDeflectionSafetyFactor), {11, 12}},
      // Page 3, tie member and wales.
      {"txt_gm8", kMaterialStress, {4, 8}},
      {"txt_gm8", kMaterialStress15, {5, 9, 13, 14}},
      {"txt_gm8", kWaleStress, {7}},
      {"txt_gm8", kWaleStress15, {6, 15}},
      // Page 4, anchorage.
      {"txt_gm9", kMaterialStress, {0}},
      {"txt_gm9", kMaterialStress15, {1, 26}},
      {"txt_gm9", kSheetPileYoung, {2, 3}},
      {"txt_gm9", kGroundWidth, {4}},
      {"txt_gm9", kAnchorageWidth, {5}},
      {"txt_gm9", kProjection, {6, 14, 28}},
      {"txt_gm9", "根入れ長算出式[Ｘ／β]のＸの値を指定します。0を指定すれば[3.0／β]を用います。", {18}},
      {"txt_gm9", kAlphaNormal, {29}},
      {"txt_gm9", kAlphaSeismic, {30}},
      // Page 5, corrosion.
      {"opt_gm14", "腐食しろ＝耐用年数×腐食速度", {0}},
      {"opt_gm14", "腐食しろ＝{(1-電気防食率)×電気防食有効年数＋耐用年数－電気防食有効年数}×腐食速度", {1}},
      {"txt_gm14", "0なら小数点以下１桁目を四捨五入します。   3を指定した場合(有効桁3桁)の例：12345→12300", {10}},
      // Page 6, soil layers.
      {"txt_gm16", "円弧データを作成する場合に入力します.", {0}},
      // Page 9, anchor plate.
      {"txt_gm20", kBarTension, {7}},
      {"txt_gm20", kBarTension15, {8, 37}},
      {"txt_gm20", "0.0を指定すれば､指定した鉄筋の引張降伏強度を使用します｡", {9}},
      {"txt_gm20", "0.0を指定すれば､指定したコンクリートのヤング係数を使用します｡", {11}},
      {"txt_gm20", "0.0を指定すれば､鉄筋のヤング係数(E=200.0 kN/mm2)を使用します｡", {12}},
      {"txt_gm20", kCompression, {30}},
      {"txt_gm20", kCompression15, {31, 38}},
      {"txt_gm20", kShear, {32}},
      {"txt_gm20", kShear15, {33, 39}},
      {"txt_gm20", kBond, {34}},
      {"txt_gm20", kBond15, {35, 40}},
      // Page 10, anchor pile group.
      {"txt_gm21", "0.0を指定すれば､指定した杭のヤング係数を使用します｡ （鋼管杭 E=200.0 kN/mm2）", {1}},
      {"txt_gm21", kAlphaNormal, {2}},
      {"txt_gm21", kAlphaSeismic, {12}},
      {"txt_gm21", "通常、40.0～80.0の値を入力します。", {9}},
  };
  return table;
}

// The safety factor of the free-earth-support method in the normal case
// names the default of the soil chosen beside it.
std::string free_support_hint(const ui::Form& form) {
  // The option is looked up at each call, so the hint follows the latest choice. If the form has
  // no such control, the ordinary default is named.
  const ui::Control* sand = form.find("opt_gm4", 11);
  // With option 11 chosen the text names 1.5, otherwise 1.2, the same factor that txt_gm4(10)
  // shows.
  return default_factor_hint(sand && sand->value() == 1 ? formats::kFreeEarthSandyOrdinarySafetyFactor
                                                        : formats::kFreeEarthSafetyFactor);
}

}  // namespace

std::optional<std::string> field_hint(const ui::Form& form, std::string_view group, int index) {
  // Handled before the table, which has no row for index 9; without this line the field would have
  // no hint.
  if (group == "txt_gm4" && index == 9) return free_support_hint(form);
  // The text is copied into the result, so the caller holds no reference into the table.
  if (const Hint* hint = ui::row_of_field(hints(), group, index)) return hint->text;
  return std::nullopt;
}

}  // namespace pages
