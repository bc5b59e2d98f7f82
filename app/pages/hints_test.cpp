// The hints of the input fields as the hint panel shows them.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

// The expected texts are written out again because those in hints.cpp are local to that file; a
// change of wording has to be made in both places.
constexpr const char* kStress15 = "0.0を指定すれば､指定した材質の許容応力度を1.5倍した値を使用します｡";
constexpr const char* kSheetPileYoung =
    "0.0を指定すれば､指定した矢板のヤング係数を使用します｡ （鋼矢板/鋼管矢板 E=200.0 kN/mm2 PC矢板 E=35.0 kN/mm2）";
// These two also pin the default factors, since the page's hint is formatted from the constants
// and compared here as a whole sentence.
constexpr const char* kFactor12 = "0.0ならF=1.2を設定します.";
constexpr const char* kFactor15 = "0.0ならF=1.5を設定します.";

// One field and its expected text; the null rows make sure that neighbours in a known group, such
// as opt_gm14(2), do not pick up a hint by mistake.
struct HintCase {
  const char* group;
  int index;
  const char* hint;  // nullptr: the field has none
};

TEST(FieldHints, EachFieldShowsItsOwnText) {
  const HintCase cases[] = {
      // The towing case speaks as the seismic case.
      {"txt_gm8", 5, kStress15},
      {"txt_gm8", 13, kStress15},
      {"txt_gm8", 15, "0.0を指定すれば､SS400の許容応力度を1.5倍した値を使用します｡"},
      {"txt_gm9", 26, kStress15},
      {"txt_gm20", 37, "0.0を指定すれば､指定した鉄筋の許容引張応力度を1.5倍した値を使用します｡"},
      {"txt_gm20", 40, "0.0を指定すれば､指定した鉄筋コンクリートの許容付着応力度を1.5倍した値を使用します｡"},
      // The exponent of the Young's modulus speaks as the modulus.
      {"txt_gm4", 3, kSheetPileYoung},
      {"txt_gm9", 3, kSheetPileYoung},
      {"txt_gm4", 10, kFactor12},
      {"txt_gm9", 5,
       "0を指定すればタイ材間隔を使用します。同時に地盤の項目が0又はタイ材間隔であれば、壁幅１ｍ当たりで計算します。"},
      {"txt_gm9", 30, "0を指定した場合、次のように設定します. α=2(道示 N→k)  α=8(道示 E0→k)"},
      {"txt_gm14", 10, "0なら小数点以下１桁目を四捨五入します。   3を指定した場合(有効桁3桁)の例：12345→12300"},
      {"opt_gm14", 0, "腐食しろ＝耐用年数×腐食速度"},
      {"opt_gm14", 1, "腐食しろ＝{(1-電気防食率)×電気防食有効年数＋耐用年数－電気防食有効年数}×腐食速度"},
      {"txt_gm16", 0, "円弧データを作成する場合に入力します."},
      {"txt_gm21", 9, "通常、40.0～80.0の値を入力します。"},
      {"txt_gm21", 1, "0.0を指定すれば､指定した杭のヤング係数を使用します｡ （鋼管杭 E=200.0 kN/mm2）"},
      {"txt_gm2", 8, "前面矢板から離れるほど低くなる傾斜を正、高くなる傾斜を負の値で入力します。"},
      {"txt_gm2", 0, nullptr},
      {"txt_gm1", 1, nullptr},
      {"txt_gm3", 1, nullptr},
      {"txt_gm22", 0, nullptr},
      {"opt_gm14", 2, nullptr},
      {"opt_gm14", 3, nullptr},
      {"txt_gm20", 2, nullptr},
  };
  PageWindow w;
  w.load();
  for (const HintCase& c : cases) {
    // Adds the group and index to a failure message, which would otherwise not tell which row of
    // the loop failed.
    SCOPED_TRACE(::testing::Message() << c.group << "(" << c.index << ")");
    const auto hint = field_hint(w.form(), c.group, c.index);
    if (c.hint == nullptr) {
      EXPECT_FALSE(hint.has_value());
    } else {
      // A missing hint is compared as "(none)", so it fails with a readable message and the empty
      // optional is not dereferenced.
      EXPECT_EQ(hint.value_or("(none)"), c.hint);
    }
  }
}

TEST(FieldHints, TheFreeSupportFactorFollowsTheSoilChosenBesideIt) {
  constexpr int kFrontSheetPileItem = 2;
  PageWindow w;
  w.load();
  w.page(kFrontSheetPileItem);
  ui::Control& panel = w.window.status_bar();
  // The focus goes to the menu first, so that entering the field is a real change of focus even
  // when it already had it, and the panel text is set afresh.
  const auto hint_on_entering = [&](int index) {
    EXPECT_TRUE(w.form().set_focus(w("opt_menu", 0)));
    EXPECT_TRUE(w.form().set_focus(w("txt_gm4", index)));
    return panel.panel_text(1);
  };
  w("opt_gm4", 11).set_value(1);
  EXPECT_EQ(hint_on_entering(9), kFactor15);
  EXPECT_EQ(hint_on_entering(10), kFactor12);
  // The hint looks only at option 11, so this step also relies on option 12 clearing it within the
  // group; the text then falls from 1.5 to 1.2.
  w("opt_gm4", 12).set_value(1);
  EXPECT_EQ(hint_on_entering(9), kFactor12);
  // Index 10 keeps 1.2 under both soils, which shows that only index 9 follows the choice.
  EXPECT_EQ(hint_on_entering(10), kFactor12);
}

}  // namespace
}  // namespace pages
