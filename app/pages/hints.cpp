#include "app/pages/hints.h"

#include <vector>

namespace pages {

namespace {

constexpr const char* kMaterialStress = "0.0を指定すれば､指定した材質の許容応力度を使用します｡";
constexpr const char* kMaterialStress15 = "0.0を指定すれば､指定した材質の許容応力度を1.5倍した値を使用します｡";
constexpr const char* kSheetPileYoung =
    "0.0を指定すれば､指定した矢板のヤング係数を使用します｡ （鋼矢板/鋼管矢板 E=200.0 kN/mm2 PC矢板 E=35.0 kN/mm2）";
constexpr const char* kFactor12 = "0.0ならF=1.2を設定します.";
constexpr const char* kFactor15 = "0.0ならF=1.5を設定します.";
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

struct Hint {
  const char* group;
  int index;
  const char* text;
};

const std::vector<Hint>& hints() {
  static const std::vector<Hint> table = {
      // Page 2, front sheet pile.
      {"txt_gm4", 0, kMaterialStress},
      {"txt_gm4", 1, kMaterialStress15},
      {"txt_gm4", 2, kSheetPileYoung},
      {"txt_gm4", 3, kSheetPileYoung},
      {"txt_gm4", 10, kFactor12},
      {"txt_gm4", 11, kFactor12},
      {"txt_gm4", 12, kFactor12},
      // Page 3, tie member and wales.
      {"txt_gm8", 4, kMaterialStress},
      {"txt_gm8", 8, kMaterialStress},
      {"txt_gm8", 5, kMaterialStress15},
      {"txt_gm8", 9, kMaterialStress15},
      {"txt_gm8", 13, kMaterialStress15},
      {"txt_gm8", 14, kMaterialStress15},
      {"txt_gm8", 7, kWaleStress},
      {"txt_gm8", 6, kWaleStress15},
      {"txt_gm8", 15, kWaleStress15},
      // Page 4, anchorage.
      {"txt_gm9", 0, kMaterialStress},
      {"txt_gm9", 1, kMaterialStress15},
      {"txt_gm9", 26, kMaterialStress15},
      {"txt_gm9", 2, kSheetPileYoung},
      {"txt_gm9", 3, kSheetPileYoung},
      {"txt_gm9", 4,
       "0を指定すればタイ材間隔を使用します。同時に控え工の項目が０又はタイ材間隔であれば、壁幅１ｍ当たりで計算します。"},
      {"txt_gm9", 5,
       "0を指定すればタイ材間隔を使用します。同時に地盤の項目が0又はタイ材間隔であれば、壁幅１ｍ当たりで計算します。"},
      {"txt_gm9", 6, kProjection},
      {"txt_gm9", 14, kProjection},
      {"txt_gm9", 28, kProjection},
      {"txt_gm9", 18, "根入れ長算出式[Ｘ／β]のＸの値を指定します。0を指定すれば[3.0／β]を用います。"},
      {"txt_gm9", 29, kAlphaNormal},
      {"txt_gm9", 30, kAlphaSeismic},
      // Page 5, corrosion.
      {"opt_gm14", 0, "腐食しろ＝耐用年数×腐食速度"},
      {"opt_gm14", 1, "腐食しろ＝{(1-電気防食率)×電気防食有効年数＋耐用年数－電気防食有効年数}×腐食速度"},
      {"txt_gm14", 10, "0なら小数点以下１桁目を四捨五入します。   3を指定した場合(有効桁3桁)の例：12345→12300"},
      // Page 6, soil layers.
      {"txt_gm16", 0, "円弧データを作成する場合に入力します."},
      // Page 9, anchor plate.
      {"txt_gm20", 7, kBarTension},
      {"txt_gm20", 8, kBarTension15},
      {"txt_gm20", 37, kBarTension15},
      {"txt_gm20", 9, "0.0を指定すれば､指定した鉄筋の引張降伏強度を使用します｡"},
      {"txt_gm20", 11, "0.0を指定すれば､指定したコンクリートのヤング係数を使用します｡"},
      {"txt_gm20", 12, "0.0を指定すれば､鉄筋のヤング係数(E=200.0 kN/mm2)を使用します｡"},
      {"txt_gm20", 30, kCompression},
      {"txt_gm20", 31, kCompression15},
      {"txt_gm20", 38, kCompression15},
      {"txt_gm20", 32, kShear},
      {"txt_gm20", 33, kShear15},
      {"txt_gm20", 39, kShear15},
      {"txt_gm20", 34, kBond},
      {"txt_gm20", 35, kBond15},
      {"txt_gm20", 40, kBond15},
      // Page 10, anchor pile group.
      {"txt_gm21", 1, "0.0を指定すれば､指定した杭のヤング係数を使用します｡ （鋼管杭 E=200.0 kN/mm2）"},
      {"txt_gm21", 2, kAlphaNormal},
      {"txt_gm21", 12, kAlphaSeismic},
      {"txt_gm21", 9, "通常、40.0～80.0の値を入力します。"},
  };
  return table;
}

// The safety factor of the free-earth-support method in the normal case
// names the default of the soil chosen beside it.
std::string free_support_hint(const ui::Form& form) {
  const ui::Control* sand = form.find("opt_gm4", 11);
  return sand && sand->value() == 1 ? kFactor15 : kFactor12;
}

}  // namespace

std::optional<std::string> field_hint(const ui::Form& form, std::string_view group, int index) {
  if (group == "txt_gm4" && index == 9) return free_support_hint(form);
  for (const Hint& hint : hints()) {
    if (group == hint.group && index == hint.index) return std::string(hint.text);
  }
  return std::nullopt;
}

}  // namespace pages
