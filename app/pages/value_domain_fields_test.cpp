// The pages refuse, as they are typed, the values that the engines' readers
// refuse as no design's: an angle of soil or wall beyond a right angle, a unit
// weight or a stress no material has, a pipe wall without a bore. The field
// or the cell keeps what it held, and a box says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/pages/anchor_pile_grids.h"
#include "app/pages/page_test_window.h"
#include "app/pages/pile_group_grids.h"
#include "app/pages/pipe_pile_grid.h"
#include "app/ui/field_format.h"
#include "formats/anchorage_types.h"
#include "formats/cal_hke.h"
#include "formats/design_modes.h"
#include "formats/value_domains.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr int kBasicPage = 0;
constexpr int kSeismicPage = 1;
constexpr int kFrontWallPage = 2;
constexpr int kTiePage = 3;
constexpr int kAnchoragePage = 4;
constexpr int kCorrosionPage = 5;
constexpr int kSoilPage = 6;
constexpr int kAnchorPlatePage = 9;

const std::string kKeptText = "入力前の値に戻します。";

// How the coupled piles are installed.
constexpr std::int16_t kDrivenPiles = 1;
constexpr std::int16_t kInnerExcavationPiles = 2;
constexpr std::int16_t kEmbeddedPiles = 3;
constexpr std::int16_t kConcreteTipOnHardClay = 5;

// The box that refuses `typed` in the field or cell named `caption`: it names
// both, then says why.
std::string refusal(const std::string& caption, const std::string& typed, const std::string& why) {
  return "「" + caption + "」に入力された「" + typed + "」は" + why + kKeptText;
}

// Types `typed` into field `name`(`index`) of the page `w` shows: the field
// then shows `shown` (nullptr: what it showed before), and the only box is
// `box` ("" for none).
void expect_typed(PageWindow& w, const char* name, int index, const char* typed, const char* shown,
                  const std::string& box) {
  const std::string before = w(name, index).text();
  w.type(name, index, typed);
  EXPECT_EQ(w(name, index).text(), shown != nullptr ? std::string(shown) : before);
  if (box.empty()) {
    EXPECT_TRUE(w.desktop.boxes_shown.empty());
  } else {
    ASSERT_EQ(w.desktop.boxes_shown.size(), 1u);
    EXPECT_EQ(w.desktop.boxes_shown.back().text, box);
  }
}

const std::string kUnitWeight = "範囲外です。単位体積重量の入力できる範囲は0以上222以下です。";
const std::string kStress = "範囲外です。応力度の入力できる範囲は0以上9999.9以下です。";
const std::string kRoundingUnit = "範囲外です。丸め単位の入力できる範囲は0を超え9999.9以下です。";
const std::string kSeismicCoefficient = "範囲外です。震度の入力できる範囲は0以上1以下です。";
const std::string kPlateSafetyFactor = "範囲外です。控え版安全率の入力できる範囲は0以上100000未満です。";
const std::string kQuDivisor = "範囲外です。分母の値の入力できる範囲は0を超え1000000以下です。";
const std::string kFreeEarthSafetyFactor = "範囲外です。根入れ安全率の入力できる範囲は0以上31.6以下です。";
const std::string kLevel = "範囲外です。標高の入力できる範囲は-9990以上999.9以下です。";
const std::string kLength = "範囲外です。長さの入力できる範囲は0以上1000000以下です。";
const std::string kAnchoragePart = "範囲外です。長さの入力できる範囲は0以上380以下です。";
const std::string kCapWidth = "範囲外です。上部工幅の入力できる範囲は0以上90以下です。";
const std::string kSurcharge = "範囲外です。上載荷重の入力できる範囲は0以上9999.99以下です。";
const std::string kNValue = "範囲外です。Ｎ値の入力できる範囲は0以上10000未満です。";

TEST(ValueDomainFields, AFieldRefusesAValueNoDesignHoldsAndKeepsItsText) {
  const struct {
    const char* name;
    int index;
    int page;
    const char* typed;
    const char* shown;  // the field's text after leaving it; nullptr: as before
    std::string box;    // "" for none
    int sub_tab = 0;
    formats::AnchorageType anchorage = formats::kAnchorPile;
  } cases[] = {
      {"txt_gm1", 1, kBasicPage, "10.1", "10.10", ""},
      {"txt_gm1", 1, kBasicPage, "-10.1", nullptr, refusal("水の単位体積重量（kN/m3）", "-10.1", kUnitWeight)},
      // No matter weighs more than osmium, 221.5 kN/m3.
      {"txt_gm1", 1, kBasicPage, "222", "222.00", ""},
      {"txt_gm1", 1, kBasicPage, "222.01", nullptr, refusal("水の単位体積重量（kN/m3）", "222.01", kUnitWeight)},
      {"txt_gm1", 8, kBasicPage, "-15", "-15.0", ""},
      {"txt_gm1", 8, kBasicPage, "-90", nullptr,
       refusal("δ：壁面摩擦角(度) 前面矢板側 地震時 受働側", "-90",
               "範囲外です。壁面摩擦角の入力できる範囲は-90を超え90未満です。")},
      {"txt_gm1", 4, kBasicPage, "0", "0.0", ""},
      // Written back in its pattern the value would reach the bound: the box
      // says so.
      {"txt_gm1", 4, kBasicPage, "89.96", nullptr,
       refusal("粘性土 崩壊角既定値(常時) 主働側", "89.96",
               "欄の桁数で丸めると「90.0」になり、範囲外です。崩壊角の入力できる範囲は0以上90未満です。")},
      {"txt_gm1", 4, kBasicPage, "89.94", "89.9", ""},
      {"txt_gm4", 0, kFrontWallPage, "180", "180.0", ""},
      {"txt_gm4", 0, kFrontWallPage, "1e4", nullptr, refusal("矢板の許容応力度（N/mm2） 常時", "1e4", kStress)},
      {"txt_gm4", 1, kFrontWallPage, "-270", nullptr, refusal("矢板の許容応力度（N/mm2） 地震時", "-270", kStress)},
      // Beyond this safety factor the balance left its slot.
      {"txt_gm4", 9, kFrontWallPage, "31.6", "31.6", ""},
      {"txt_gm4", 10, kFrontWallPage, "31.7", nullptr,
       refusal("根入れ安全率 フリーアースサポート法 地震時", "31.7", kFreeEarthSafetyFactor)},
      {"txt_gm8", 0, kTiePage, "-1.8", nullptr,
       refusal("タイ材の負担幅 負担幅を指定", "-1.8",
               "範囲外です。タイ材負担幅の入力できる範囲は0を超え177以下です。")},
      {"txt_gm8", 0, kTiePage, "0", nullptr,
       refusal("タイ材の負担幅 負担幅を指定", "0",
               "範囲外です。タイ材負担幅の入力できる範囲は0を超え177以下です。")},
      {"txt_gm8", 0, kTiePage, "1.8", "1.800", ""},
      // Beyond 177 m the tie's force and the wale's moment leave their slots
      // and what ANCREP reads.
      {"txt_gm8", 0, kTiePage, "177", "177.000", ""},
      {"txt_gm8", 0, kTiePage, "177.001", nullptr,
       refusal("タイ材の負担幅 負担幅を指定", "177.001",
               "範囲外です。タイ材負担幅の入力できる範囲は0を超え177以下です。")},
      {"txt_gm9", 5, kAnchoragePage, "-1.0", nullptr,
       refusal("有効幅 Ｂ（m） 控え工", "-1.0", "範囲外です。有効幅の入力できる範囲は0以上1000未満です。")},
      {"txt_gm9", 5, kAnchoragePage, "0", "0.000", ""},
      {"txt_gm9", 5, kAnchoragePage, "1500", nullptr,
       refusal("有効幅 Ｂ（m） 控え工", "1500", "範囲外です。有効幅の入力できる範囲は0以上1000未満です。")},
      {"txt_gm9", 4, kAnchoragePage, "1000", nullptr,
       refusal("有効幅 Ｂ（m） 地盤", "1000", "範囲外です。有効幅の入力できる範囲は0以上1000未満です。")},
      {"txt_gm9", 4, kAnchoragePage, "999.999", "999.999", ""},
      {"txt_gm14", 2, kCorrosionPage, "-0.03", nullptr,
       refusal("前面矢板 腐食速度（mm/年） 海側", "-0.03", "範囲外です。腐食速度の入力できる範囲は0以上100未満です。")},
      {"txt_gm14", 6, kCorrosionPage, "0", "0.000", ""},
      // A rate of 100 mm a year ran into its unit in the anchorage chapters.
      {"txt_gm14", 2, kCorrosionPage, "99.999", "99.999", ""},
      {"txt_gm14", 3, kCorrosionPage, "100", nullptr,
       refusal("前面矢板 腐食速度（mm/年） 陸側", "100", "範囲外です。腐食速度の入力できる範囲は0以上100未満です。")},
      {"txt_gm14", 4, kCorrosionPage, "1000", nullptr,
       refusal("前面矢板 耐用年数（年）", "1000", "範囲外です。耐用年数の入力できる範囲は0以上999以下です。")},
      // Stored as a whole number, 999.6 would be 1000 years.
      {"txt_gm14", 13, kCorrosionPage, "999.6", nullptr,
       refusal("タイ材 耐用年数（年）", "999.6", "範囲外です。耐用年数の入力できる範囲は0以上999以下です。")},
      {"txt_gm14", 13, kCorrosionPage, "999", "999", ""},
      // The engines round lengths up to these units, and divide by the divisor.
      {"txt_gm4", 6, kFrontWallPage, "0", nullptr, refusal("根入れ長丸め単位（m）", "0", kRoundingUnit)},
      {"txt_gm4", 6, kFrontWallPage, "0.04", nullptr,
       refusal("根入れ長丸め単位（m）", "0.04", "欄の桁数で丸めると「0.0」になり、" + kRoundingUnit)},
      {"txt_gm4", 6, kFrontWallPage, "0.5", "0.5", ""},
      {"txt_gm9", 19, kAnchoragePage, "-0.5", nullptr, refusal("根入れ長 根入れ長丸め単位(m)", "-0.5", kRoundingUnit),
       1},
      {"txt_gm9", 19, kAnchoragePage, "1", "1.0", "", 1},
      {"txt_gm8", 2, kTiePage, "0", nullptr, refusal("前面矢板-控え工間距離丸め単位(ｍ)", "0", kRoundingUnit)},
      {"txt_gm8", 10, kTiePage, "0", nullptr,
       refusal("最大曲げﾓｰﾒﾝﾄ算出式(M=TL/X) 分母の値(X)", "0",
               "範囲外です。分母の値の入力できる範囲は0.1以上100000未満です。"),
       1},
      {"txt_gm8", 10, kTiePage, "8", "8.0", "", 1},
      // No ground shakes a wall by more than gravity.
      {"txt_gm3", 0, kSeismicPage, "1.5", nullptr, refusal("設計震度", "1.5", kSeismicCoefficient)},
      {"txt_gm3", 0, kSeismicPage, "0.25", "0.25", ""},
      // A coefficient of subgrade reaction is no seismic coefficient.
      {"txt_gm16", 0, kSoilPage, "15000", "15000.0", "", 1},
      {"txt_gm16", 0, kSoilPage, "-1", nullptr,
       refusal("kh：地盤反力係数(kN/m3)", "-1", "範囲外です。地盤反力係数の入力できる範囲は0以上1000000未満です。"), 1},
      // The anchor plate's and the pile group's values on their pages and on
      // the basic page's sub-tab of the anchorage.
      {"txt_gm20", 0, kAnchoragePage, "-1", nullptr, refusal("控え版安全率 常時", "-1", kPlateSafetyFactor), 0,
       formats::kAnchorPlate},
      {"txt_gm20", 0, kAnchoragePage, "2.5", "2.5", "", 0, formats::kAnchorPlate},
      {"txt_gm2", 12, kBasicPage, "-2e4", nullptr, refusal("控え工 e：控え版下端高(m)", "-2e4", kLevel), 2,
       formats::kAnchorPlate},
      {"txt_gm2", 12, kBasicPage, "-3", "-3.00", "", 2, formats::kAnchorPlate},
      {"txt_gm2", 16, kBasicPage, "1e5", nullptr, refusal("控え工 d：上部工天端高(m)", "1e5", kLevel), 2,
       formats::kAnchorPileGroup},
      {"txt_gm2", 14, kBasicPage, "-4.5", nullptr, refusal("控え工 f：上部工幅(m)", "-4.5", kCapWidth), 2,
       formats::kAnchorPileGroup},
      {"txt_gm2", 14, kBasicPage, "4.5", "4.50", "", 2, formats::kAnchorPileGroup},
      // The wall's own levels on the basic page.
      {"txt_gm2", 7, kBasicPage, "-2e4", nullptr, refusal("各種高さ条件（m） 前面海底面高[常  時]", "-2e4", kLevel), 1},
      {"txt_gm2", 7, kBasicPage, "-12", "-12.00", "", 1},
      {"txt_gm2", 5, kBasicPage, "2e4", nullptr, refusal("前面矢板 ｃ：タイ材取り付け高(m)", "2e4", kLevel), 2},
      {"txt_gm2", 6, kBasicPage, "-1", nullptr,
       refusal("控え工 ｄ：控え工の天端からタイ材までの長さ(m)", "-1", kAnchoragePart), 2},
      {"txt_gm2", 6, kBasicPage, "1.5", "1.50", "", 2},
      // Values no design holds: a surcharge that pulls, a rounding unit, a
      // length of the anchorage or an N value far beyond any real design.
      {"txt_gm1", 2, kBasicPage, "-5", nullptr, refusal("上載荷重（kN/m2） 常  時 主働側", "-5", kSurcharge)},
      {"txt_gm1", 17, kBasicPage, "99999", nullptr, refusal("上載荷重（kN/m2） 常  時 受働側", "99999", kSurcharge)},
      {"txt_gm1", 2, kBasicPage, "500", "500.00", ""},
      // As much as the fields hold: four digits before the point.
      {"txt_gm1", 18, kBasicPage, "9999.99", "9999.99", ""},
      {"txt_gm1", 3, kBasicPage, "10000", nullptr, refusal("上載荷重（kN/m2） 地震時", "10000", kSurcharge)},
      {"txt_gm4", 6, kFrontWallPage, "9999.9", "9999.9", ""},
      {"txt_gm4", 6, kFrontWallPage, "10000", nullptr, refusal("根入れ長丸め単位（m）", "10000", kRoundingUnit)},
      {"txt_gm8", 2, kTiePage, "9999.9", "9999.9", ""},
      {"txt_gm9", 19, kAnchoragePage, "9999.9", "9999.9", "", 1},
      {"txt_gm9", 18, kAnchoragePage, "9999.99", "9999.99", "", 1},
      {"txt_gm4", 6, kFrontWallPage, "99999", nullptr, refusal("根入れ長丸め単位（m）", "99999", kRoundingUnit)},
      {"txt_gm4", 6, kFrontWallPage, "10", "10.0", ""},
      {"txt_gm8", 2, kTiePage, "99999", nullptr, refusal("前面矢板-控え工間距離丸め単位(ｍ)", "99999", kRoundingUnit)},
      {"txt_gm9", 19, kAnchoragePage, "99999", nullptr, refusal("根入れ長 根入れ長丸め単位(m)", "99999", kRoundingUnit),
       1},
      {"txt_gm2", 6, kBasicPage, "99999", nullptr,
       refusal("控え工 ｄ：控え工の天端からタイ材までの長さ(m)", "99999", kAnchoragePart), 2},
      {"txt_gm2", 14, kBasicPage, "99999", nullptr, refusal("控え工 f：上部工幅(m)", "99999", kCapWidth), 2,
       formats::kAnchorPileGroup},
      // Values the engines refuse: the clay's Kc, the significant digits, the
      // joint efficiency, an N value and the group's Young's modulus.
      {"txt_gm1", 12, kBasicPage, "20000", nullptr,
       refusal("粘性土 圧密平衡係数(Kc)", "20000", "範囲外です。圧密平衡係数の入力できる範囲は0以上1以下です。")},
      {"txt_gm1", 12, kBasicPage, "-0.5", nullptr,
       refusal("粘性土 圧密平衡係数(Kc)", "-0.5", "範囲外です。圧密平衡係数の入力できる範囲は0以上1以下です。")},
      {"txt_gm1", 12, kBasicPage, "0.6", "0.6", ""},
      {"txt_gm14", 10, kCorrosionPage, "16", nullptr,
       refusal("鋼矢板の腐食後の断面性能 断面性能有効桁数", "16",
               "範囲外です。有効桁数の入力できる範囲は0以上15以下です。")},
      {"txt_gm14", 10, kCorrosionPage, "1000", nullptr,
       refusal("鋼矢板の腐食後の断面性能 断面性能有効桁数", "1000",
               "範囲外です。有効桁数の入力できる範囲は0以上15以下です。")},
      {"txt_gm14", 10, kCorrosionPage, "15", "15", ""},
      {"txt_gm9", 31, kAnchoragePage, "1.5", nullptr,
       refusal("矢板の継ぎ手効率（α） 根入れ長計算時（ Ｉ ）", "1.5",
               "範囲外です。矢板の継ぎ手効率の入力できる範囲は0を超え1以下です。"),
       1},
      {"txt_gm9", 33, kAnchoragePage, "0", nullptr,
       refusal("矢板の継ぎ手効率（α） 矢板断面計算時（ Z ）", "0",
               "範囲外です。矢板の継ぎ手効率の入力できる範囲は0を超え1以下です。"),
       1},
      {"txt_gm9", 32, kAnchoragePage, "0.6", "0.60", "", 1},
      // The factor as many digits as its field holds.
      {"txt_gm9", 18, kAnchoragePage, "9999.99", "9999.99", "", 1},
      {"txt_gm9", 18, kAnchoragePage, "10000", nullptr,
       refusal("根入れ長 根入れ長係数", "10000", "範囲外です。根入れ長係数の入力できる範囲は0以上9999.99以下です。"),
       1},
      {"txt_gm2", 8, kBasicPage, "88.1", nullptr,
       refusal("各種高さ条件（m） 海底面傾斜角（度）", "88.1",
               "範囲外です。傾斜角の入力できる範囲は-88以上88以下です。"),
       1},
      {"txt_gm2", 8, kBasicPage, "26.6", "26.6", "", 1},
      {"txt_gm2", 8, kBasicPage, "-20", "-20.0", "", 1},
      {"txt_gm9", 9, kAnchoragePage, "-10", nullptr,
       refusal("地盤反力係数(kh) Ｎ値より計算（Kh=1500N）", "-10", kNValue), 1},
      {"txt_gm9", 9, kAnchoragePage, "99999", nullptr,
       refusal("地盤反力係数(kh) Ｎ値より計算（Kh=1500N）", "99999", kNValue), 1},
      // A joint efficiency more than 0 that the field's two decimals make 0.
      {"txt_gm9", 31, kAnchoragePage, "0.004", nullptr,
       refusal("矢板の継ぎ手効率（α） 根入れ長計算時（ Ｉ ）", "0.004",
               "欄の桁数で丸めると「0.00」になり、範囲外です。矢板の継ぎ手効率の入力できる範囲は0を超え1以下です。"),
       1},
      {"txt_gm9", 31, kAnchoragePage, "0.005", "0.01", "", 1},
      {"txt_gm21", 1, kAnchoragePage, "-200", nullptr,
       refusal("ヤング係数（kN/mm2）", "-200", "範囲外です。ヤング係数の入力できる範囲は0以上1200以下です。"), 0,
       formats::kAnchorPileGroup},
      {"txt_gm21", 1, kAnchoragePage, "200", "200.0", "", 0, formats::kAnchorPileGroup},
      {"txt_gm21", 9, kAnchoragePage, "-1", nullptr,
       refusal("粘性土 C->N値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値(X)", "-1", kQuDivisor), 0,
       formats::kAnchorPileGroup},
      // A divisor: more than 0, however the field's decimal rounds it.
      {"txt_gm21", 9, kAnchoragePage, "0.04", nullptr,
       refusal("粘性土 C->N値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値(X)", "0.04",
               "欄の桁数で丸めると「0.0」になり、" + kQuDivisor),
       0, formats::kAnchorPileGroup},
      // As far as what the anchorage engine's result file carries.
      {"txt_gm21", 9, kAnchoragePage, "1000000", "1000000.0", "", 0, formats::kAnchorPileGroup},
      {"txt_gm21", 9, kAnchoragePage, "1000000.1", nullptr,
       refusal("粘性土 C->N値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値(X)", "1000000.1", kQuDivisor), 0,
       formats::kAnchorPileGroup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ") " + c.typed);
    app::ProjectData project = testing::sample_project();
    project.basic_conditions.anchorage_type = static_cast<std::int16_t>(formats::anchorage_code(c.anchorage));
    PageWindow w(project);
    w.load();
    w.page(c.page);
    if (c.sub_tab != 0) w.sub_tab(c.page, c.sub_tab);
    expect_typed(w, c.name, c.index, c.typed, c.shown, c.box);
  }
}

// The bearing boxes of the coupled piles take the N values a ground has, as
// the soil layers' N values do, a plugging efficiency up to a closed-ended
// pile's and a hard clay's qu up to what the bearing's trial file carries.
TEST(ValueDomainFields, TheCoupledPilesBearingBoxesRefuseAValueNoGroundHas) {
  constexpr int kPileGroupPage = 10;
  constexpr int kBearingTab = 2;
  const struct {
    std::int16_t method;
    int index;
    const char* typed;
    const char* shown;  // nullptr: as before
    std::string box;
  } cases[] = {
      {kDrivenPiles, 0, "10000", nullptr, refusal("打ち込み杭 Ｎ1：杭先端位置でのＮ値 押し込み杭", "10000", kNValue)},
      {kDrivenPiles, 1, "-5", nullptr,
       refusal("打ち込み杭 Ｎ2：杭先端から上方へ杭径の４倍までの       平均値", "-5", kNValue)},
      {kDrivenPiles, 0, "9999.9", "9999.9", ""},
      {kEmbeddedPiles, 2, "1.01", nullptr,
       refusal("埋込み杭 η：開端くいの閉塞効力                       (閉端くいでは η=1) 押し込み杭", "1.01",
               "範囲外です。閉塞効力の入力できる範囲は0以上1以下です。")},
      {kEmbeddedPiles, 2, "1", "1.00", ""},
      {kInnerExcavationPiles, 8, "34833.3", nullptr,
       refusal("中掘り杭：道路橋示方書 qu：一軸圧縮強度(kN/m2)", "34833.3",
               "範囲外です。一軸圧縮強度の入力できる範囲は0以上34833.2以下です。")},
      {kInnerExcavationPiles, 8, "34833.2", "34833.2", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("txt_gm22(") + std::to_string(c.index) + ") " + c.typed);
    app::ProjectData project = testing::sample_project();
    project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
    project.anchor_pile_group.driving_method = c.method;
    project.anchor_pile_group.bored_tip_method = kConcreteTipOnHardClay;
    PageWindow w(project);
    w.load();
    w.page(kAnchoragePage);
    w.sub_tab(kPileGroupPage, kBearingTab);
    expect_typed(w, "txt_gm22", c.index, c.typed, c.shown, c.box);
  }
}

// The boxes of the anchorage's allowable displacements take as much as the
// anchorage engine's result file carries.
TEST(ValueDomainFields, TheAllowableDisplacementBoxesTakeWhatTheResultFileCarries) {
  const std::string displacements = "範囲外です。許容変位量の入力できる範囲は0以上1000000以下です。";
  const struct {
    const char* typed;
    const char* shown;  // nullptr: as before
    std::string box;
  } cases[] = {
      {"1000000", "1000000.00", ""},
      {"1000000.01", nullptr, refusal("控え工の許容変位量（cm） 常時", "1000000.01", displacements)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    app::ProjectData project = testing::sample_project();
    project.anchorage.displacement_check = 1;
    PageWindow w(project);
    w.load();
    w.page(kAnchoragePage);
    expect_typed(w, "txt_gm9", 20, c.typed, c.shown, c.box);
  }
}

// The boxes of E0 and of the cohesion that the road-bridge kh is found from
// take what the anchorage chapter prints E0 from, by an α of 1.
TEST(ValueDomainFields, TheKhBoxesRefuseAModulusOrCohesionBeyondAnyGround) {
  constexpr std::int16_t kKhFromCohesion = 4;
  constexpr std::int16_t kKhFromE0 = 5;
  const std::string modulus = "範囲外です。変形係数の入力できる範囲は0以上99999999.9以下です。";
  const std::string cohesion = "範囲外です。粘着力の入力できる範囲は0以上476190.475以下です。";
  const struct {
    std::int16_t method;
    int index;
    const char* typed;
    const char* shown;  // nullptr: as before
    std::string box;
  } cases[] = {
      {kKhFromE0, 25, "100000000", nullptr, refusal("地盤反力係数(kh) Ｅ0(kN/m2)より計算", "100000000", modulus)},
      {kKhFromE0, 25, "1e9", nullptr, refusal("地盤反力係数(kh) Ｅ0(kN/m2)より計算", "1e9", modulus)},
      {kKhFromE0, 25, "99999999.9", "99999999.9", ""},
      {kKhFromCohesion, 24, "476190.476", nullptr,
       refusal("地盤反力係数(kh) C(kN/m2)より計算（道路土工[仮設]）", "476190.476", cohesion)},
      {kKhFromCohesion, 24, "476190.475", "476190.475", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("txt_gm9(") + std::to_string(c.index) + ") " + c.typed);
    app::ProjectData project = testing::sample_project();
    project.anchorage.anchorage_kh_method = c.method;
    PageWindow w(project);
    w.load();
    w.page(kAnchoragePage);
    w.sub_tab(kAnchoragePage, 1);
    expect_typed(w, "txt_gm9", c.index, c.typed, c.shown, c.box);
  }
}

// The boxes of the backfill zone: its levels are levels of the design, its
// top width none or more up to what the box shows below the engine's input's
// largest length, its slope from the vertical to the flattest the anchorage
// engine's input carries, 1 : 10000.
TEST(ValueDomainFields, TheBackfillBoxesTakeTheZonesLevelsWidthAndSlopeWithinTheirDomains) {
  const std::string top = "ａ：裏込め天端高(m)";
  const std::string bottom = "b：裏込め下端高(m)";
  const std::string width = "c：裏込め天端幅(m)";
  const std::string slope = "d：裏込め勾配          １：";
  const std::string levels = "範囲外です。標高の入力できる範囲は-9990以上999.9以下です。";
  const std::string widths = "範囲外です。裏込め天端幅の入力できる範囲は0以上1000000未満です。";
  const std::string slopes = "範囲外です。裏込め勾配の入力できる範囲は0以上10000以下です。";
  const struct {
    int index;
    const char* typed;
    const char* shown;
    std::string box;
  } cases[] = {
      {0, "999.9", "999.90", ""},
      {0, "999.91", nullptr, refusal(top, "999.91", levels)},
      {1, "-9990", "-9990.00", ""},
      {1, "-9990.01", nullptr, refusal(bottom, "-9990.01", levels)},
      {2, "0", "0.00", ""},
      {2, "999999.99", "999999.99", ""},
      {2, "1000000", nullptr, refusal(width, "1000000", widths)},
      {2, "-0.01", nullptr, refusal(width, "-0.01", widths)},
      {3, "0", "0.0", ""},
      {3, "10000", "10000.0", ""},
      {3, "10000.1", nullptr, refusal(slope, "10000.1", slopes)},
      {3, "-0.5", nullptr, refusal(slope, "-0.5", slopes)},
  };
  constexpr int kBackfillTab = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    app::ProjectData project = testing::sample_project();
    project.soil_layers.replacement_soil = 1;
    PageWindow w(project);
    w.load();
    w.page(kSoilPage);
    w.sub_tab(kSoilPage, kBackfillTab);
    expect_typed(w, "txt_gm18", c.index, c.typed, c.shown, c.box);
  }
}

// Every box of the anchor plate's page takes its quantity's domain: the
// plate's thickness, the bars' cover and pitch are lengths, none or more (the
// section check refuses a cover not below the thickness and no pitch), the
// strengths and allowable stresses those of steel and concrete, the moduli
// those of a material, and the partial factors and the crack-width
// coefficient none or more.
TEST(ValueDomainFields, TheAnchorPlateBoxesTakeTheirQuantitiesDomains) {
  constexpr std::int16_t kAllowableStresses = 0;
  constexpr std::int16_t kLimitStates = 1;
  constexpr int kFactorsTab = 1;
  const std::string stress = "範囲外です。応力度の入力できる範囲は0以上9999.9以下です。";
  const std::string modulus = "範囲外です。ヤング係数の入力できる範囲は0以上1200以下です。";
  const std::string factor = "範囲外です。安全係数の入力できる範囲は0以上1000000000以下です。";
  const std::string crack = "範囲外です。許容ひび割れ幅係数の入力できる範囲は0以上1000000000以下です。";
  const struct {
    std::int16_t method;
    int sub_tab;
    int index;
    const char* typed;
    const char* shown;  // nullptr: as before
    std::string box;
  } cases[] = {
      // A negative cover put the bars outside the concrete: the section
      // check's stresses came out some 22 % low.
      {kAllowableStresses, 0, 3, "-5", nullptr, refusal("鉄筋 かぶり(cm) 水平筋", "-5", kLength)},
      {kLimitStates, 0, 4, "-0.1", nullptr, refusal("鉄筋 かぶり(cm) 鉛直筋", "-0.1", kLength)},
      {kAllowableStresses, 0, 3, "0", "0.0", ""},
      {kAllowableStresses, 0, 2, "-0.4", nullptr, refusal("控え版の厚さ(m)", "-0.4", kLength)},
      {kAllowableStresses, 0, 5, "-250", nullptr, refusal("鉄筋 ピッチ(mm) 水平筋", "-250", kLength)},
      {kAllowableStresses, 0, 7, "-137", nullptr, refusal("鉄筋 許容引張応力度(N/mm2) 常時", "-137", stress)},
      {kAllowableStresses, 0, 34, "10000", nullptr,
       refusal("鉄筋コンクリート 許容付着応力度(N/mm2) 常時", "10000", stress)},
      {kAllowableStresses, 0, 30, "9999.9", "9999.90", ""},
      {kAllowableStresses, 0, 10, "-24", nullptr, refusal("鉄筋コンクリート 設計基準強度(N/mm2)", "-24", stress)},
      {kLimitStates, 0, 9, "-345", nullptr, refusal("鉄筋 引張降伏強度(N/mm2)", "-345", stress)},
      {kLimitStates, kFactorsTab, 11, "1200.1", nullptr, refusal("ヤング係数(kN/mm2) コンクリート", "1200.1", modulus)},
      {kLimitStates, kFactorsTab, 12, "200", "200.0", ""},
      {kLimitStates, kFactorsTab, 13, "-1.3", nullptr, refusal("材料係数(γm) コンクリート 終局限界", "-1.3", factor)},
      {kLimitStates, kFactorsTab, 17, "-1.1", nullptr, refusal("荷重係数(γf) けん引力以外の荷重 常時", "-1.1", factor)},
      {kLimitStates, kFactorsTab, 26, "1.1", "1.10", ""},
      {kLimitStates, kFactorsTab, 29, "-0.0035", nullptr, refusal("許容ひび割れ幅係数", "-0.0035", crack)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("txt_gm20(") + std::to_string(c.index) + ") " + c.typed);
    app::ProjectData project = testing::shipped_project("SAMPLE_PLATE.zd2");
    project.anchor_plate.plate_check_method = c.method;
    PageWindow w(project);
    w.load();
    w.window.page(kAnchorPlatePage).set_tab_visible(kFactorsTab, true);  // as start-up shows it
    w.page(kAnchoragePage);
    if (c.sub_tab != 0) w.sub_tab(kAnchorPlatePage, c.sub_tab);
    expect_typed(w, "txt_gm20", c.index, c.typed, c.shown, c.box);
  }
}

TEST(ValueDomainFields, EveryFieldOfTheTableOfDomainsIsAControlOfThePages) {
  PageWindow w;
  for (const ui::DomainField& field : ui::domain_fields()) {
    EXPECT_NE(w.form().find(field.group, field.index), nullptr) << field.group << "(" << field.index << ")";
  }
}

// A project file may hold what the pages refuse as it is typed. Run is told
// of the first such value of a page the design uses, in a field that takes
// input there; a disabled field's value is not the design's.
TEST(ValueDomainFields, RunIsToldOfAValueHeldOutsideItsDomain) {
  const std::string refused = "計算を実行できません。\r\n";
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
    std::optional<std::string> message;
  } cases[] = {
      {"the sample", [](app::ProjectData&) {}, std::nullopt},
      {"a friction angle of 95 degrees", [](app::ProjectData& p) { p.soil_layers.active_layers[1].strength[0] = 95.0; },
       refused + "「土層」ページ「陸側」の「内部摩擦角(度) "
                 "2行目」の値「95.0」は、内部摩擦角の入力できる範囲(0以上90未満)にありません。"},
      {"a friction angle below 0 on the sea side",
       [](app::ProjectData& p) { p.soil_layers.passive_layers[0].strength[0] = -5.0; },
       refused + "「土層」ページ「海側」の「内部摩擦角(度) "
                 "1行目」の値「-5.0」は、内部摩擦角の入力できる範囲(0以上90未満)にありません。"},
      {"a clay's cohesion of 40 MN/m2",
       [](app::ProjectData& p) { p.soil_layers.active_layers[2].strength[1] = 40000.0; },
       refused + "「土層」ページ「陸側」の「粘着基準面での粘着力 C0(kN/m2) "
                 "3行目」の値「40000.000」は、粘着力の入力できる範囲(0以上37000以下)にありません。"},
      {"a force acting 20 km above the datum",
       [](app::ProjectData& p) {
         p.other_forces.normal_forces[0] = {"係船柱", 0, 5.0, 20000.0};
       },
       refused + "「他外力」ページの「作用高さ(m) "
                 "1行目」の値「20000.000」は、標高の入力できる範囲(-9990以上999.9以下)にありません。"},
      {"a replacement layer that the design does not have",
       [](app::ProjectData& p) {
         p.soil_layers.replacement_soil = 0;
         p.soil_layers.replacement_layers[0] = {1.0, {18.0, 20.0, 0.0}, 0, {95.0, 0.0, 0.0, 0.0}};
         p.soil_layers.soil_layer_count[2] = 1;
       },
       std::nullopt},
      {"a service life of 1000 years", [](app::ProjectData& p) { p.corrosion.front_service_life = 1000; },
       refused + "「腐食」ページの「前面矢板 "
                 "耐用年数（年）」の値「1000」は、耐用年数の入力できる範囲(0以上999以下)にありません。"},
      // A river design is given the allowances; the page hides the rates,
      // the service lives and the cathodic protection.
      {"service lives of 1000 years and corrosion rates of 100 mm a year in a river design",
       [](app::ProjectData& p) {
         p.cal_mode = 1;
         p.corrosion.front_service_life = 1000;
         p.corrosion.member_service_life.fill(1000);
         p.corrosion.front_corrosion_speed = {100.0, 100.0, 0.0};
         p.corrosion.member_corrosion_speed.fill(100.0);
         p.corrosion.cathodic_protection_years = 1000;
       },
       std::nullopt},
      {"a negative corrosion allowance in a river design",
       [](app::ProjectData& p) {
         p.cal_mode = 1;
         p.corrosion.member_corrosion_allowance[0] = -20.0;
       },
       refused + "「腐食」ページの「タイ材 "
                 "腐食しろ（mm）」の値「-20.0」は、腐食しろの入力できる範囲(0以上99.9以下)にありません。"},
      // A port design corrodes at the rates; the page hides the allowances.
      {"a negative corrosion allowance in a port design",
       [](app::ProjectData& p) { p.corrosion.member_corrosion_allowance[0] = -20.0; }, std::nullopt},
      {"a backfill zone's face flatter than the engine takes",
       [](app::ProjectData& p) {
         p.soil_layers.replacement_soil = 1;
         p.soil_layers.backfill_slope = 20000.0;
       },
       refused + "「土層」ページ「裏込め形状」の「d：裏込め勾配          "
                 "１：」の値「20000.0」は、裏込め勾配の入力できる範囲(0以上10000以下)にありません。"},
      {"a backfill zone a million metres wide",
       [](app::ProjectData& p) {
         p.soil_layers.replacement_soil = 1;
         p.soil_layers.backfill_top_width = 1e6;
       },
       refused + "「土層」ページ「裏込め形状」の「c：裏込め天端幅(m)」の値「1000000.00」は、"
                 "裏込め天端幅の入力できる範囲(0以上1000000未満)にありません。"},
      {"a backfill zone reaching 10 km below the datum",
       [](app::ProjectData& p) {
         p.soil_layers.replacement_soil = 1;
         p.soil_layers.backfill_bottom_level = -10000.0;
       },
       refused + "「土層」ページ「裏込め形状」の「b：裏込め下端高(m)」の値「-10000.00」は、"
                 "標高の入力できる範囲(-9990以上999.9以下)にありません。"},
      {"the slope, width and levels of a backfill zone the design does not have",
       [](app::ProjectData& p) {
         p.soil_layers.replacement_soil = 0;
         p.soil_layers.backfill_slope = 20000.0;
         p.soil_layers.backfill_top_width = -1.0;
         p.soil_layers.backfill_top_level = 20000.0;
         p.soil_layers.backfill_bottom_level = -20000.0;
       },
       std::nullopt},
      {"a tie width of -1.8 m",
       [](app::ProjectData& p) {
         p.tie_and_wale.tie_load_width_mode = 0;
         p.tie_and_wale.tie_load_width = -1.8;
       },
       refused + "「タイ材」ページ「タイ材」の「タイ材の負担幅 "
                 "負担幅を指定」の値「-1.800」は、タイ材負担幅の入力できる範囲(0を超え177以下)にありません。"},
      // The calculation would leave out a negative other force a project brought.
      {"a negative other force held",
       [](app::ProjectData& p) {
         p.other_forces.normal_forces[0].horizontal_force = -5.0;
         p.other_forces.normal_forces[0].acting_level = 1.0;
       },
       refused + "「他外力」ページの「水平力(kN/m) "
                 "1行目」の値「-5.000」は、外力の入力できる範囲(0以上2700以下)にありません。"},
      {"a tie width of no sheet piles",
       [](app::ProjectData& p) {
         p.tie_and_wale.tie_load_width_mode = 1;
         p.tie_and_wale.tie_load_width_piles = 0;
       },
       refused +
           "「タイ材」ページ「タイ材」の「タイ材の負担幅 "
           "前面矢板の幅から計算」の値「0」は、タイ材負担幅矢板枚数の入力できる範囲(0を超え32767以下)にありません。"},
      {"no tie width while the sheet piles give it",
       [](app::ProjectData& p) {
         p.tie_and_wale.tie_load_width_mode = 1;
         p.tie_and_wale.tie_load_width = 0.0;
         p.tie_and_wale.tie_load_width_piles = 2;
       },
       std::nullopt},
      {"an anchorage width of -1 m", [](app::ProjectData& p) { p.anchorage.effective_width[1] = -1.0; },
       refused + "「控え工」ページ「条件１」の「有効幅 Ｂ（m） "
                 "控え工」の値「-1.000」は、有効幅の入力できる範囲(0以上1000未満)にありません。"},
      {"an embedment rounding unit of 0",
       [](app::ProjectData& p) { p.front_sheet_pile.front_embedment_rounding = 0.0; },
       refused +
           "「前面矢板」ページ「前面矢板」の「根入れ長丸め単位（m）」の値「0.0」は、丸め単位の入力できる範囲(0を超え"
           "9999.9以下)にありません。"},
      // The engine divides by it whether a wale is fitted or not.
      {"a wale divisor of 0 without a wale",
       [](app::ProjectData& p) {
         p.tie_and_wale.wale_present = {0, 0};
         p.tie_and_wale.wale_moment_divisor = 0.0;
       },
       refused +
           "「タイ材」ページ「腹おこし材」の「最大曲げﾓｰﾒﾝﾄ算出式(M=TL/X) 分母の値(X)」の値「0.0」は、分母の値の入力"
           "できる範囲(0.1以上100000未満)にありません。"},
      // The engines read it however the apparent coefficient is found.
      {"an apparent seismic coefficient of 1.5 found by a formula",
       [](app::ProjectData& p) {
         p.seismic_conditions.apparent_kh_method = 1;
         p.seismic_conditions.apparent_kh = 1.5;
       },
       refused + "「地震時」ページ「地震時１」の「見かけの震度」の値「1.50」は、震度の入力できる範囲(0以上1以下)"
                 "にありません。"},
      {"a soil row with a negative unit weight",
       [](app::ProjectData& p) { p.soil_layers.active_layers[1].unit_weight[0] = -18.0; },
       refused +
           "「土層」ページ「陸側」の「単位体積重量[湿潤](kN/m3) 2行目」の値「-18.000」は、単位体積重量の入力できる"
           "範囲(0以上222以下)にありません。"},
      {"a coefficient of subgrade reaction of 15000 kN/m3",
       [](app::ProjectData& p) { p.soil_layers.slip_circle_kh = 15000.0; }, std::nullopt},
      // The engine reads the plate's three factors whichever cases are
      // computed, and only in a plate design.
      {"a plate's safety factor of -1",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.plate_safety_factor[0] = -1.0;
       },
       refused + "「控え工」ページ「条件」の「控え版安全率 "
                 "常時」の値「-1.0」は、控え版安全率の入力できる範囲(0以上100000未満)にありません。"},
      {"a plate's towing safety factor of -1 without the towing case",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.basic_conditions.case_towing = 0;
         p.anchor_plate.plate_safety_factor[2] = -1.0;
       },
       refused + "「控え工」ページ「条件」の「控え版安全率 "
                 "けん引時」の値「-1.0」は、控え版安全率の入力できる範囲(0以上100000未満)にありません。"},
      {"a plate's cover of -5 cm",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.bar_cover[1] = -5.0;
       },
       refused + "「控え工」ページ「条件」の「鉄筋 かぶり(cm) "
                 "鉛直筋」の値「-5.0」は、長さの入力できる範囲(0以上1000000以下)にありません。"},
      // The section check takes the allowable stresses or the yield strength
      // and the partial factors by its method; the structure factor of the
      // serviceability limit state, which the page never shows, by either.
      {"a plate's yield strength and partial factors under allowable stresses",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.plate_check_method = 0;
         p.anchor_plate.bar_yield_strength = -345.0;
         p.anchor_plate.gamma_c[0] = 2e9;
       },
       std::nullopt},
      {"a plate's allowable stress under limit states",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.plate_check_method = 1;
         p.anchor_plate.bar_allowable_tension[0] = 2e9;
       },
       std::nullopt},
      {"a plate's load factor beyond 1e9 under limit states",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.plate_check_method = 1;
         p.anchor_plate.gamma_f[0][2] = 1000000000.1;
       },
       refused + "「控え工」ページ「安全係数」の「荷重係数(γf) けん引力以外の荷重 "
                 "使用限界」の値「1000000000.10」は、安全係数の入力できる範囲(0以上1000000000以下)にありません。"},
      {"a plate's serviceability structure factor, which the page never shows",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.plate_check_method = 1;
         p.anchor_plate.gamma_i[2] = -1.0;
       },
       refused + "「控え工」ページ「安全係数」の「構造物係数(γi)」の値「-1.00」は、"
                 "安全係数の入力できる範囲(0以上1000000000以下)にありません。"},
      {"a plate's safety factor in an anchor-pile design",
       [](app::ProjectData& p) { p.anchor_plate.plate_safety_factor[0] = -1.0; }, std::nullopt},
      {"a plate's top at 20000 m",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchor_plate.plate_top_level = 2e4;
       },
       refused + "「基本条件」ページ「高さ条件2」の「控え工 "
                 "ｄ：控え版天端高(m)」の値「20000.00」は、標高の入力できる範囲(-9990以上999.9以下)にありません。"},
      {"a divisor of qu = N/X of -1 in a pile-group design",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.qu_divisor = -1.0;
       },
       refused + "「控え工」ページ「条件」の「粘性土 C->N値計算時に使用する式 [ qu(N/mm2)=N/X ] "
                 "の分母の値(X)」の値「-1.0」は、分母の値の入力できる範囲(0を超え1000000以下)にありません。"},
      {"a divisor of qu = N/X in an anchor-pile design",
       [](app::ProjectData& p) { p.anchor_pile_group.qu_divisor = -1.0; }, std::nullopt},
      {"a negative surcharge", [](app::ProjectData& p) { p.basic_conditions.surcharge_active[0] = -5.0; },
       refused + "「基本条件」ページ「設計条件」の「上載荷重（kN/m2） 常  時 "
                 "主働側」の値「-5.00」は、上載荷重の入力できる範囲(0以上9999.99以下)にありません。"},
      {"significant digits of 1000", [](app::ProjectData& p) { p.corrosion.significant_digits = 1000; },
       refused + "「腐食」ページの「鋼矢板の腐食後の断面性能 "
                 "断面性能有効桁数」の値「1000」は、有効桁数の入力できる範囲(0以上15以下)にありません。"},
      {"a Kc of 20000", [](app::ProjectData& p) { p.basic_conditions.consolidation_coefficient = 20000.0; },
       refused +
           "「基本条件」ページ「設計条件」の「粘性土 圧密平衡係数(Kc)」の値「20000.0」は、圧密平衡係数の入力できる"
           "範囲(0以上1以下)にありません。"},
      // The anchorage engine's input and results carry it in every design.
      {"an anchor pile's tie level of 20000 m in an anchor-plate design",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.basic_conditions.anchorage_tie_level = 2e4;
       },
       refused +
           "「基本条件」ページ「高さ条件2」の「控え工 f：タイ材取り付け高(m)」の値「20000.00」は、標高の入力できる"
           "範囲(-9990以上999.9以下)にありません。"},
      {"a joint efficiency of 1.5", [](app::ProjectData& p) { p.anchorage.joint_efficiency_embedment = 1.5; },
       refused + "「控え工」ページ「条件２」の「矢板の継ぎ手効率（α） 根入れ長計算時（ Ｉ "
                 "）」の値「1.50」は、矢板の継ぎ手効率の"
                 "入力できる範囲(0を超え1以下)にありません。"},
      {"a group's Young's modulus of -200",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.group_young_modulus = -200.0;
       },
       refused + "「控え工」ページ「条件」の「ヤング係数（kN/mm2）」の値「-200.0」は、ヤング係数の入力できる範囲(0以上"
                 "1200以下)にありません。"},
      {"a coupled pile's batter of -35 degrees under the lateral method",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.group_method = formats::kHkeGroupLateralMethod;
         p.anchor_pile_group.group_pipe_batter[1] = -35.0;
       },
       refused + "「控え工」ページ「杭条件」の「傾斜角 (度) 引き抜き杭」の値「-35.0」は、杭の軸方向・軸直角方向抵抗を"
                 "考慮して計算する組杭の傾斜角の入力できる範囲(-30以上30以下)にありません。"},
      {"a coupled pile's batter of 30 degrees under the lateral method",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.group_method = formats::kHkeGroupLateralMethod;
         p.anchor_pile_group.group_pipe_batter[0] = 30.0;
       },
       std::nullopt},
      {"a coupled pile's batter of 35 degrees under the axial bearing alone",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.group_method = formats::kHkeGroupAxialMethod;
         p.anchor_pile_group.group_pipe_batter[0] = 35.0;
       },
       std::nullopt},
      {"a coupled pile's batter of 90 degrees under the axial bearing alone",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.group_method = formats::kHkeGroupAxialMethod;
         p.anchor_pile_group.group_pipe_batter[1] = 90.0;
       },
       refused + "「控え工」ページ「杭条件」の「傾斜角 (度) "
                 "引き抜き杭」の値「90.0」は、傾斜角の入力できる範囲(-90を超え90未満)"
                 "にありません。"},
      // The anchorage engine reads α whichever kh is chosen.
      {"a road-bridge α of 1000001 with kh from 1500N",
       [](app::ProjectData& p) { p.anchorage.road_bridge_alpha[1] = 1000001.0; },
       refused + "「控え工」ページ「条件２」の「地盤反力係数(kh) 地盤反力係数の推定に用いる係数α "
                 "地震時」の値「1000001」は、係数αの入力できる範囲(0以上1000000以下)にありません。"},
      {"a coupled piles' road-bridge α of 1000001",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.group_alpha[0] = 1000001.0;
       },
       refused + "「控え工」ページ「条件」の「地盤反力係数(kh) 地盤反力係数の推定に用いる係数α "
                 "常時」の値「1000001」は、係数αの入力できる範囲(0以上1000000以下)にありません。"},
      // The anchorage engine reads the loading width whichever kh is chosen.
      {"a loading width BH of -1 with kh from 1500N",
       [](app::ProjectData& p) { p.anchorage.road_bridge_loading_width = -1.0; },
       refused +
           "「控え工」ページ「条件２」の「地盤反力係数(kh) BH：矢板壁の場合の換算載荷幅(m)」の値「-1.0」は、長さの"
           "入力できる範囲(0以上1000000以下)にありません。"},
      {"a road-bridge α of 1000000",
       [](app::ProjectData& p) {
         p.anchorage.road_bridge_alpha = {1e6, 1e6};
       },
       std::nullopt},
      {"a driven coupled pile's tip N of 10000",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.driving_method = kDrivenPiles;
         p.anchor_pile_group.bearing_n_values[0][0] = 10000.0;
       },
       refused + "「控え工」ページ「支持力条件」の「打ち込み杭 Ｎ1：杭先端位置でのＮ値 "
                 "押し込み杭」の値「10000.0」は、Ｎ値の入力できる範囲(0以上10000未満)にありません。"},
      {"an embedded coupled pile's plugging ratio of -1",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.driving_method = kEmbeddedPiles;
         p.anchor_pile_group.embedded_eta[0] = -1.0;
       },
       refused + "「控え工」ページ「支持力条件」の「埋込み杭 η：開端くいの閉塞効力                       "
                 "(閉端くいでは η=1) 押し込み杭」の値「-1.00」は、閉塞効力の入力できる範囲(0以上1以下)"
                 "にありません。"},
      {"a driven coupled pile's tip N of 120 and an embedded pile's N of 500",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         p.anchor_pile_group.driving_method = kDrivenPiles;
         p.anchor_pile_group.bearing_n_values[0][0] = 120.0;
         p.anchor_pile_group.bearing_n_values[5][0] = 500.0;
       },
       std::nullopt},
      {"a coefficient of subgrade reaction of -10 given directly",
       [](app::ProjectData& p) {
         p.anchorage.anchorage_kh_method = 0;
         p.anchorage.kh_direct = -10.0;
       },
       refused +
           "「控え工」ページ「条件２」の「地盤反力係数(kh) 直接入力(kN/m3)」の値「-10.0」は、地盤反力係数の入力できる"
           "範囲(0以上1000000未満)にありません。"},
      // Each level lies within its domain, but no wall spans them.
      {"a lower limit of the calculation 370 m below the crown",
       [](app::ProjectData& p) { p.basic_conditions.last_layer_bottom_level = -367.01; },
       refused + "「基本条件」ページ「高さ条件2」の「前面矢板 ａ：上部工天端高(m)」の値「3.00」と「基本条件」ページ"
                 "「高さ条件1」の「各種高さ条件（m） 計算範囲下限高（m）」の値「-367.01」の差が370 mを超えています。"
                 "高さはどれも互いに370 m以内の値を入力してください。"},
      {"a backfill zone down to 370 m below the crown",
       [](app::ProjectData& p) {
         p.soil_layers.replacement_soil = 1;
         p.soil_layers.backfill_bottom_level = -367.01;
       },
       refused + "「基本条件」ページ「高さ条件2」の「前面矢板 ａ：上部工天端高(m)」の値「3.00」と「土層」ページ"
                 "「裏込め形状」の「b：裏込め下端高(m)」の値「-367.01」の差が370 mを超えています。"
                 "高さはどれも互いに370 m以内の値を入力してください。"},
      {"an anchor sheet pile's width in an anchor-plate design",
       [](app::ProjectData& p) {
         p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         p.anchorage.effective_width[1] = -1.0;
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::ProjectData project = testing::sample_project();
    c.change(project);
    PageWindow w(project);
    w.load();
    // Opening a river design switches the pages to the river mode.
    if (project.cal_mode == formats::kRiverMode) w.click("mode_menu", formats::kRiverMode);
    EXPECT_EQ(w.window.value_outside_domain(), c.message);
  }
}

// A value held outside its domain is marked where it is shown, until a value
// the field takes replaces it.
TEST(ValueDomainFields, AFieldHoldingAValueOutsideItsDomainIsMarked) {
  app::ProjectData project = testing::sample_project();
  project.front_sheet_pile.front_embedment_rounding = 0.0;
  PageWindow w(project);
  w.load();
  w.page(kFrontWallPage);
  const ui::Control& rounding = w("txt_gm4", 6);
  EXPECT_TRUE(rounding.style().has_colour);
  EXPECT_EQ(rounding.tooltip(), kRoundingUnit);
  EXPECT_FALSE(w("txt_gm4", 0).style().has_colour);
  EXPECT_EQ(w("txt_gm4", 0).tooltip(), "");
  w.type("txt_gm4", 6, "0.5");
  EXPECT_FALSE(rounding.style().has_colour);
  EXPECT_EQ(rounding.tooltip(), "");
}

// A project file may hold a value finer than its field's pattern, which a
// typed value never is. The field shows it as it is, marked, keeps it when
// the user only passes through, and Run refuses it naming what the field
// takes, so that the design never runs on another value than the one it holds
// (a divisor of 0.09 was shown as 0.1, within its domain, and run so).
TEST(ValueDomainFields, AValueHeldFinerThanItsFieldIsShownAsHeldAndRefusedByRun) {
  constexpr std::int16_t kKhFromE0 = 5;
  const std::string refused = "計算を実行できません。\r\n";
  const std::string divisor = "「タイ材」ページ「腹おこし材」の「最大曲げﾓｰﾒﾝﾄ算出式(M=TL/X) 分母の値(X)」の値";
  const std::string alpha = "「控え工」ページ「条件２」の「地盤反力係数(kh) 地盤反力係数の推定に用いる係数α 常時」の値";
  const std::string fraction = "は整数ではありません。この欄には整数を入力してください。";
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
    int page;
    int sub_tab;
    const char* name;
    int index;
    const char* shown;
    std::function<double(const app::ProjectData&)> held;
    std::optional<std::string> message;
  } cases[] = {
      {"a wale's divisor of 0.09", [](app::ProjectData& p) { p.tie_and_wale.wale_moment_divisor = 0.09; }, kTiePage, 1,
       "txt_gm8", 10, "0.09", [](const app::ProjectData& p) { return p.tie_and_wale.wale_moment_divisor; },
       refused + divisor + "「0.09」は、分母の値の入力できる範囲(0.1以上100000未満)にありません。"},
      {"a wale's divisor of 8.25", [](app::ProjectData& p) { p.tie_and_wale.wale_moment_divisor = 8.25; }, kTiePage, 1,
       "txt_gm8", 10, "8.25", [](const app::ProjectData& p) { return p.tie_and_wale.wale_moment_divisor; },
       refused + divisor + "「8.25」はこの欄の桁数(小数1桁)より細かい値です。欄の桁数で入力してください。"},
      {"a road-bridge α of 1.5",
       [](app::ProjectData& p) {
         p.anchorage.anchorage_kh_method = kKhFromE0;
         p.anchorage.road_bridge_alpha[0] = 1.5;
       },
       kAnchoragePage, 1, "txt_gm9", 29, "1.5",
       [](const app::ProjectData& p) { return p.anchorage.road_bridge_alpha[0]; },
       refused + alpha + "「1.5」" + fraction},
      // The anchorage engine reads α whichever kh is chosen.
      {"a road-bridge α of 1.5 with kh from N", [](app::ProjectData& p) { p.anchorage.road_bridge_alpha[0] = 1.5; },
       kAnchoragePage, 1, "txt_gm9", 29, "1.5",
       [](const app::ProjectData& p) { return p.anchorage.road_bridge_alpha[0]; },
       refused + alpha + "「1.5」" + fraction},
      {"a road-bridge α of 2",
       [](app::ProjectData& p) {
         p.anchorage.anchorage_kh_method = kKhFromE0;
         p.anchorage.road_bridge_alpha[0] = 2.0;
       },
       kAnchoragePage, 1, "txt_gm9", 29, "2",
       [](const app::ProjectData& p) { return p.anchorage.road_bridge_alpha[0]; }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::ProjectData project = testing::sample_project();
    c.change(project);
    const double held = c.held(project);
    PageWindow w(project);
    w.load();
    w.page(c.page);
    w.sub_tab(c.page, c.sub_tab);
    ui::Control& field = w(c.name, c.index);
    EXPECT_EQ(field.text(), c.shown);
    EXPECT_EQ(field.style().has_colour, c.message.has_value());
    EXPECT_EQ(w.window.value_outside_domain(), c.message);
    if (field.enabled()) {
      ASSERT_TRUE(w.form().set_focus(field));
      ASSERT_TRUE(w.form().set_focus(w("opt_menu", 0)));
      EXPECT_EQ(field.text(), c.shown) << "passed through";
      EXPECT_TRUE(w.desktop.boxes_shown.empty());
    }
    w.commit_all_pages();
    EXPECT_EQ(c.held(w.data), held);
  }
}

// A whole-number field refuses a fraction: written back in its pattern it
// would hold another value than the one typed.
TEST(ValueDomainFields, AWholeNumberFieldRefusesAFraction) {
  constexpr std::int16_t kKhFromE0 = 5;
  const std::string fraction = "整数ではありません。この欄には整数を入力してください。";
  const std::string alpha = "地盤反力係数(kh) 地盤反力係数の推定に用いる係数α 常時";
  const struct {
    const char* typed;
    const char* shown;  // nullptr: as before
    std::string box;
  } cases[] = {
      {"1.5", nullptr, refusal(alpha, "1.5", fraction)},
      {"2.0001", nullptr, refusal(alpha, "2.0001", fraction)},
      {"2.000", "2", ""},
      {"4", "4", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    app::ProjectData project = testing::sample_project();
    project.anchorage.anchorage_kh_method = kKhFromE0;
    PageWindow w(project);
    w.load();
    w.page(kAnchoragePage);
    w.sub_tab(kAnchoragePage, 1);
    expect_typed(w, "txt_gm9", 29, c.typed, c.shown, c.box);
  }
}

TEST(ValueDomainFields, NoShippedProjectHoldsAValueOutsideItsDomain) {
  const std::filesystem::path files[] = {"SAMPLE.zd2",      "SAMPLE_CHANG.zd2", "SAMPLE_GROUP.zd2",
                                         "SAMPLE_PHRI.zd2", "SAMPLE_PLATE.zd2", u8"新規.zd2"};
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    PageWindow w(testing::shipped_project(file));
    w.load();
    EXPECT_EQ(w.window.value_outside_domain(), std::nullopt);
  }
}

// A command of the menus takes the values while the field keeps the focus:
// the field is judged as leaving it would judge it.
TEST(ValueDomainFields, ACommandWhileTheFieldHasTheFocusIsRefusedToo) {
  PageWindow w(testing::sample_project());
  w.load();
  w.page(kFrontWallPage);
  ui::Control& stress = w("txt_gm4", 0);
  const std::string before = stress.text();
  ASSERT_TRUE(w.form().user_type(stress, "1e4"));
  EXPECT_FALSE(w.form().validate_focused());
  EXPECT_EQ(stress.text(), before);
  w.window.run_put(kFrontWallPage);
  EXPECT_EQ(w.data.front_sheet_pile.front_allowable_stress[0],
            testing::sample_project().front_sheet_pile.front_allowable_stress[0]);
}

TEST(ValueDomainFields, TheSoilGridRefusesWeightsAnglesAndStrengthsNoSoilHas) {
  constexpr int kWet = 3, kSaturated = 4, kPhi = 5, kC0 = 6, kK = 7;
  constexpr int kSandRow = 1, kClayRow = 3;
  const std::string kPhiDomain = "範囲外です。内部摩擦角の入力できる範囲は0以上90未満です。";
  const struct {
    int row;
    int col;
    const char* typed;
    bool kept;
    std::string box;
  } cases[] = {
      {kSandRow, kPhi, "35", true, ""},
      {kSandRow, kPhi, "95", false, refusal("内部摩擦角(度) 1行目", "95", kPhiDomain)},
      {kSandRow, kPhi, "-30", false, refusal("内部摩擦角(度) 1行目", "-30", kPhiDomain)},
      {kSandRow, kWet, "-18", false, refusal("単位体積重量[湿潤](kN/m3) 1行目", "-18", kUnitWeight)},
      {kSandRow, kSaturated, "2000", false, refusal("単位体積重量[飽和](kN/m3) 1行目", "2000", kUnitWeight)},
      {kSandRow, kSaturated, "222", true, ""},
      {kSandRow, kWet, "222.001", false, refusal("単位体積重量[湿潤](kN/m3) 1行目", "222.001", kUnitWeight)},
      {kSandRow, kSaturated, "", true, ""},
      {kClayRow, kC0, "37000", true, ""},
      {kClayRow, kC0, "37000.001", false,
       refusal("粘着基準面での粘着力 C0(kN/m2) 3行目", "37000.001",
               "範囲外です。粘着力の入力できる範囲は0以上37000以下です。")},
      {kClayRow, kK, "-2602.701", false,
       refusal("粘着勾配　K 3行目", "-2602.701", "範囲外です。粘着勾配の入力できる範囲は-2602.7以上2602.7以下です。")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    PageWindow w(testing::sample_project());
    w.load();
    w.page(kSoilPage);
    ui::GridModel& grid = w("qveflg_gm15").grid();
    const std::string before = grid.cell_text(c.row, c.col);
    EXPECT_EQ(grid.user_edit(c.row, c.col, c.typed), c.kept);
    if (!c.kept) {
      EXPECT_EQ(grid.cell_text(c.row, c.col), before);
    }
    if (c.box.empty()) {
      EXPECT_TRUE(w.desktop.boxes_shown.empty());
    } else {
      ASSERT_EQ(w.desktop.boxes_shown.size(), 1u);
      EXPECT_EQ(w.desktop.boxes_shown.back().text, c.box);
    }
  }
}

// The N values of a coupled pile's layers: the column shows every N of its
// domain, and a number beyond it is refused naming the domain, however wide.
TEST(ValueDomainFields, TheSoilGridTakesEveryNValueOfItsDomain) {
  constexpr int kN = 8;
  const struct {
    const char* typed;
    const char* shown;  // nullptr: refused
  } cases[] = {{"9999.9", "9999.9"}, {"300", "300.0"}, {"0", "0.0"}, {"10000", nullptr}, {"-1", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    app::ProjectData project = testing::sample_project();
    project.basic_conditions.anchorage_type =
        static_cast<std::int16_t>(formats::anchorage_code(formats::kAnchorPileGroup));
    PageWindow w(project);
    w.load();
    w.page(kSoilPage);
    ui::GridModel& grid = w("qveflg_gm15").grid();
    ASSERT_GT(grid.cols(), kN);
    const std::string before = grid.cell_text(1, kN);
    EXPECT_EQ(grid.user_edit(1, kN, c.typed), c.shown != nullptr);
    EXPECT_EQ(grid.cell_text(1, kN), c.shown != nullptr ? std::string(c.shown) : before);
    if (c.shown == nullptr) {
      ASSERT_EQ(w.desktop.boxes_shown.size(), 1u);
      EXPECT_EQ(w.desktop.boxes_shown.back().text, refusal("N値(回) 1行目", c.typed, kNValue));
    } else {
      EXPECT_TRUE(w.desktop.boxes_shown.empty());
    }
  }
}

// A row that no soil has stays what the file holds: shown in its place and
// written back, for Run to name.
TEST(ValueDomainFields, ASoilRowWithANegativeUnitWeightIsShownAndKept) {
  constexpr int kWet = 3;
  app::ProjectData project = testing::sample_project();
  project.soil_layers.active_layers[1].unit_weight[0] = -18.0;
  PageWindow w(project);
  w.load();
  const ui::GridModel& grid = w("qveflg_gm15").grid();
  EXPECT_EQ(grid.cell_text(2, kWet), "-18.000");
  // The cell is marked; those of the other rows and columns are not.
  EXPECT_EQ(grid.domain_missed(2, kWet), &formats::kUnitWeightDomain);
  EXPECT_EQ(grid.domain_missed(1, kWet), nullptr);
  EXPECT_EQ(grid.domain_missed(2, kWet + 1), nullptr);
  w.window.run_put(kSoilPage);
  EXPECT_EQ(w.data.soil_layers.active_layers, project.soil_layers.active_layers);
}

// A number a project holds finer than its column's pattern is shown as held,
// marked, kept while the user passes through its cell and written back, and
// Run refuses it naming the cell; a number the column shows whole is not.
TEST(ValueDomainFields, AValueHeldFinerThanItsColumnIsShownAsHeldAndRefusedByRun) {
  constexpr int kPhi = 5;
  constexpr int kWet = 3;
  constexpr int kForce = 2;
  const std::string refused = "計算を実行できません。\r\n";
  const std::string finer = "はこの欄の桁数(小数1桁)より細かい値です。欄の桁数で入力してください。";
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
    const char* grid;
    int index;
    int row;
    int col;
    const char* shown;
    std::optional<std::string> message;
  } cases[] = {
      {"a friction angle of 30.25", [](app::ProjectData& p) { p.soil_layers.active_layers[1].strength[0] = 30.25; },
       "qveflg_gm15", ui::kNoIndex, 2, kPhi, "30.25",
       refused + "「土層」ページ「陸側」の「内部摩擦角(度) 2行目」の値「30.25」" + finer},
      {"an other force of 5.0005",
       [](app::ProjectData& p) {
         p.other_forces.normal_forces[0].horizontal_force = 5.0005;
         p.other_forces.normal_forces[0].acting_level = 1.0;
       },
       "qveflg_sonota_gairyoku", 0, 1, kForce, "5.0005",
       refused + "「他外力」ページの「水平力(kN/m) 1行目」の値「5.0005」はこの欄の桁数(小数3桁)より細かい値です。"
                 "欄の桁数で入力してください。"},
      {"a unit weight of 18.25 the column shows whole",
       [](app::ProjectData& p) { p.soil_layers.active_layers[1].unit_weight[0] = 18.25; }, "qveflg_gm15", ui::kNoIndex,
       2, kWet, "18.250", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::ProjectData project = testing::sample_project();
    c.change(project);
    PageWindow w(project);
    w.load();
    ui::GridModel& grid = w(c.grid, c.index).grid();
    EXPECT_EQ(grid.cell_text(c.row, c.col), c.shown);
    EXPECT_EQ(grid.finer_than_col(c.row, c.col).has_value(), c.message.has_value());
    EXPECT_EQ(w.window.value_outside_domain(), c.message);
    ASSERT_TRUE(grid.begin_edit(c.row, c.col));
    EXPECT_TRUE(grid.end_edit());
    EXPECT_EQ(grid.cell_text(c.row, c.col), c.shown) << "passed through";
    EXPECT_TRUE(w.desktop.boxes_shown.empty());
    w.commit_all_pages();
    EXPECT_EQ(w.data.soil_layers.active_layers, project.soil_layers.active_layers);
    EXPECT_EQ(w.data.other_forces.normal_forces, project.other_forces.normal_forces);
    // A number typed in its place is written in the pattern and runs.
    ASSERT_TRUE(grid.user_edit(c.row, c.col, "6"));
    EXPECT_FALSE(grid.finer_than_col(c.row, c.col));
    EXPECT_EQ(w.window.value_outside_domain(), std::nullopt);
  }
}

// Every grid of steel pipes, front wall, anchor piles and pile group alike.
TEST(ValueDomainFields, APipeGridRefusesAWallWithoutABore) {
  app::ProjectData group = testing::sample_project();
  group.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  const struct {
    const char* grid;
    int index;
    const app::ProjectData project;
    int diameter_col;
    int thickness_col;
    const char* largest;  // the largest diameter the grid takes
    const char* beyond;   // just beyond it
    const char* range;    // as its refusal names it
  } grids[] = {
      {"qveflg_kokan_yaita", ui::kNoIndex, testing::sample_project(), kKokanYaitaDiameterCol, kKokanYaitaThicknessCol,
       "6718", "6718.1", "0を超え6718以下"},
      {"qveflg_kokan_kui", ui::kNoIndex, testing::sample_project(), kKokanKuiDiameterCol, kKokanKuiThicknessCol, "6718",
       "6718.1", "0を超え6718以下"},
      {"qveflg_gm21", 0, group, kGroupPipeDiameterCol, kGroupPipeThicknessCol, "6718", "6718.1", "0を超え6718以下"},
  };
  const std::string no_bore = "鋼管の内側が残らない寸法です。鋼管の厚さは外径の半分より小さい値を入力してください。";
  for (const auto& g : grids) {
    SCOPED_TRACE(g.grid);
    const std::string outside = std::string("範囲外です。鋼管の外径の入力できる範囲は") + g.range + "です。";
    PageWindow w(g.project);
    w.load();
    ui::GridModel& grid = w(g.grid, g.index).grid();
    ASSERT_TRUE(grid.user_edit(1, g.diameter_col, "0"));
    ASSERT_TRUE(grid.user_edit(1, g.thickness_col, "400")) << "no diameter yet";
    // Each box names the cell, by its column and row, and the text typed.
    const std::string diameter = ui::cell_caption(grid, 1, g.diameter_col);
    const std::string thickness = ui::cell_caption(grid, 1, g.thickness_col);
    EXPECT_FALSE(grid.user_edit(1, g.diameter_col, "700"));
    EXPECT_EQ(w.desktop.boxes_shown.back().text, refusal(diameter, "700", no_bore));
    ASSERT_TRUE(grid.user_edit(1, g.thickness_col, "12"));
    ASSERT_TRUE(grid.user_edit(1, g.diameter_col, "700"));
    EXPECT_FALSE(grid.user_edit(1, g.thickness_col, "350"));
    EXPECT_EQ(w.desktop.boxes_shown.back().text, refusal(thickness, "350", no_bore));
    EXPECT_FALSE(grid.user_edit(1, g.diameter_col, "-700"));
    EXPECT_EQ(w.desktop.boxes_shown.back().text, refusal(diameter, "-700", outside));
    EXPECT_FALSE(grid.user_edit(1, g.diameter_col, "10000"));
    EXPECT_EQ(w.desktop.boxes_shown.back().text, refusal(diameter, "10000", outside));
    EXPECT_FALSE(grid.user_edit(1, g.diameter_col, g.beyond));
    EXPECT_EQ(grid.cell_text(1, g.diameter_col), "700.0");
    EXPECT_EQ(grid.cell_text(1, g.thickness_col), "12.0");
    EXPECT_EQ(w.desktop.boxes_shown.size(), 5u);
    EXPECT_TRUE(grid.user_edit(1, g.diameter_col, g.largest));
  }
}

// The anchor piles' and the pile group's grids of H piles: H and B within the
// sizes' domain, t1 and t2 within the plates', 0 for a size not given.
TEST(ValueDomainFields, AnHPileGridRefusesSizesBeyondTheirDomains) {
  app::ProjectData group = testing::sample_project();
  group.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  const struct {
    const char* grid;
    const app::ProjectData project;
    int height_col;
    const formats::ValueDomain& sizes;
    const formats::ValueDomain& plates;
    const char* largest;        // the largest H and B the grid takes
    const char* beyond;         // just beyond them
    const char* thickest;       // the thickest t1 and t2
    const char* thicker;        // just beyond them
  } grids[] = {
      {"qveflg_H_kui", testing::sample_project(), kHKuiHeightCol, formats::kHPileSizeDomain, formats::kHPilePlateDomain,
       "5885.6", "5885.7", "2942.8", "2942.9"},
      {"qveflg_km_hkui", group, kGroupHHeightCol, formats::kGroupHPileSizeDomain, formats::kGroupHPilePlateDomain,
       "5885.6", "5885.7", "2942.8", "2942.9"},
  };
  for (const auto& g : grids) {
    SCOPED_TRACE(g.grid);
    PageWindow w(g.project);
    w.load();
    ui::GridModel& grid = w(g.grid).grid();
    for (int k = 0; k < 4; ++k) {
      const int col = g.height_col + k;
      const bool plate = k >= 2;
      const formats::ValueDomain& domain = plate ? g.plates : g.sizes;
      const char* largest = plate ? g.thickest : g.largest;
      const char* beyond = plate ? g.thicker : g.beyond;
      const std::string outside = std::string("範囲外です。") + domain.what + "の入力できる範囲は" +
                                  formats::domain_text(domain) + "です。";
      const std::size_t boxes = w.desktop.boxes_shown.size();
      ASSERT_TRUE(grid.user_edit(1, col, largest));
      ASSERT_TRUE(grid.user_edit(1, col, "0")) << "no size given";
      EXPECT_FALSE(grid.user_edit(1, col, beyond));
      EXPECT_EQ(w.desktop.boxes_shown.back().text, refusal(ui::cell_caption(grid, 1, col), beyond, outside));
      EXPECT_FALSE(grid.user_edit(1, col, "-10"));
      EXPECT_EQ(grid.cell_text(1, col), "0.0");
      EXPECT_EQ(w.desktop.boxes_shown.size(), boxes + 2);
    }
  }
}

}  // namespace
}  // namespace pages
