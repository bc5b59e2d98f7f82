/*
 * Moves the anchorage record of the project into a form of options, boxes, grids and lists and
 * back, and opens or shuts controls by the choices made. Tables describe the layout, the number
 * fields and the option codes; set() shows them and put() stores them. Clicks lead to rule methods
 * that set() runs as well, and these read most choices from the form, so set() shows an option
 * before it applies the rules that ask for it. Two things reach the record outside put(): codes
 * brought into line during a load, and the joint efficiency flag.
 */
#include "app/pages/anchorage_page.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/pages/anchor_pile_grids.h"
#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/depth_grid.h"
#include "app/pages/grid_setup.h"
#include "app/pages/layout.h"
#include "formats/value_domains.h"

namespace pages {

namespace {

using app::ProjectData;

constexpr int kPage = ui::kAnchoragePage;
constexpr int kFirstTab = 0;
constexpr int kSecondTab = 1;
// The numbers of the four candidate sub-tabs serve twice: as the index of the fra_sgm3 container
// that takes the controls and as the tab number in enable_section_tabs(). Both uses have to change
// together.
constexpr int kSteelListTab = 2;
constexpr int kPipePileTab = 3;
constexpr int kPcListTab = 4;
constexpr int kHPileTab = 5;

// Members (designation codes; the option of each code has the same index but
// for the steel pipe pile, option 3, whose older code 3 has no option).
constexpr int kUTypeOption = 0;
constexpr int kSteelListOption = 2;
constexpr int kPipePileOption = 3;
constexpr int kLastSheetPileCode = 2;  // codes 0 to 2: steel sheet piles
constexpr int kOldPipePileCode = 3;
constexpr int kFirstPcCode = 4;
constexpr int kPcListOption = 6;
constexpr int kHPileCode = 7;
constexpr int kHPileOption = 7;
// The codes do not group the members by kind: pipe piles are 3 and 8, with the PC members and the
// H pile between them. A plain range test for piles would therefore be wrong.
constexpr int kPipePileCode = 8;
constexpr int kLastMemberOption = 7;

// Calculation methods of the embedded part.
constexpr int kCTypeGround = 27;
constexpr int kSTypeGround = 28;
constexpr int kChang = 29;
// Codes of the record, unlike the option indexes above: code 0 goes with option 27 and code 1 with
// option 28.
constexpr int kCTypeCode = 0;
constexpr int kSTypeCode = 1;

// Rise of the active failure plane.
constexpr int kDesignBottom = 12;
constexpr int kVirtualBottom = 13;
constexpr int kZeroPoint = 22;
// Options 22 and 30 both store kRiseZeroPoint; the separate deeper flag tells them apart, 0 for
// option 22 and 1 for option 30.
constexpr int kZeroPointOrBottom = 30;
constexpr int kRiseDesignBottom = 0;
constexpr int kRiseVirtualBottom = 1;
constexpr int kRiseZeroPoint = 2;

// Crossing of the failure planes.
constexpr int kAtTie = 20;
constexpr int kAtGround = 21;

// kh options in code order and their boxes; the road-bridge ones.
const std::array<int, 7> kKhOptions = {14, 15, 16, 24, 25, 26, 31};
// The position ties an option to its box and its stored code: option 24 stands at position 3, so
// it is stored as 3 and its number goes into box 23. Both arrays and kKhMethod must keep the same
// order.
const std::array<int, 7> kKhBoxes = {7, 8, 9, 23, 24, 25, 34};
const std::array<int, 3> kRoadBridgeOptions = {24, 25, 26};
// kc/ks options in code order and their boxes.
constexpr int kLateralDirect = 17;
constexpr int kLateralAverageN = 18;
constexpr int kLateralNIncrease = 19;
const std::array<int, 3> kLateralOptions = {kLateralDirect, kLateralAverageN, kLateralNIncrease};
// Paired by position as well: option 18 stands at position 1, so its number goes into box 11.
// apply_lateral_rules() and apply_method_rules() rely on this order.
const std::array<int, 3> kLateralBoxes = {10, 11, 12};
constexpr int kLateralAverageCode = 1;
constexpr int kLateralIncreaseCode = 2;

// Embedment methods of page 0.
constexpr int kFreeEarthSupport = 0;
constexpr int kDeflectionCurve = 1;
constexpr int kRowe = 2;

constexpr int kTicked = 1;
constexpr int kGreyed = 2;
// Has three decimals, like the "###0.000" format of the projection boxes it is written into.
constexpr const char* kNoProjection = "0.000";

// The values 0, 1 and 2 pass as they stand, so a stored 2 is shown greyed. Anything else, such as
// -1 or 5, is shown ticked.
int check_state(int stored) { return stored >= 0 && stored <= kGreyed ? stored : kTicked; }

// ---- Layout -------------------------------------------------------------

const std::vector<ControlSpec>& first_tab() {
  using enum ui::Kind;
  // An entry names its parent by control name and index, and its position is relative to that
  // parent: box 0 sits at 70, 18 inside frame 3. The static table is built on the first call and
  // lives until the program ends, so references and addresses handed out stay valid.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm9", 0, "fra_sgm3", kFirstTab, 8, 4, 236, 166, "控え工形式"},
      {OptionButton, "opt_gm9", 0, "fra_gm9", 0, 8, 16, 220, 18, "Ｕ型矢板"},
      {OptionButton, "opt_gm9", 1, "fra_gm9", 0, 8, 34, 220, 18, "Z型矢板"},
      {OptionButton, "opt_gm9", 2, "fra_gm9", 0, 8, 52, 220, 18, "矢板任意指定"},
      {OptionButton, "opt_gm9", 3, "fra_gm9", 0, 8, 70, 220, 18, "鋼管杭指定"},
      {OptionButton, "opt_gm9", 4, "fra_gm9", 0, 8, 88, 220, 18, "ＰＣ矢板(JIS準拠品)［塩対］"},
      {OptionButton, "opt_gm9", 5, "fra_gm9", 0, 8, 106, 220, 18, "ＰＣ矢板(JIS)"},
      {OptionButton, "opt_gm9", 6, "fra_gm9", 0, 8, 124, 220, 18, "ＰＣ矢板任意指定"},
      {OptionButton, "opt_gm9", 7, "fra_gm9", 0, 8, 142, 220, 18, "Ｈ形鋼杭指定"},
      {Frame, "fra_gm9", 1, "fra_sgm3", kFirstTab, 8, 172, 236, 92, "Ｕ型矢板 "},
      {OptionButton, "opt_gm9", 8, "fra_gm9", 1, 8, 16, 220, 18, "改良型［添え字Ａ、Ｌがつく］"},
      {OptionButton, "opt_gm9", 9, "fra_gm9", 1, 8, 34, 220, 18, "一般型"},
      {OptionButton, "opt_gm9", 23, "fra_gm9", 1, 8, 52, 220, 18, "広幅型"},
      {OptionButton, "opt_gm9", 34, "fra_gm9", 1, 8, 70, 220, 18, "ハット型"},
      {Frame, "fra_gm9", 2, "fra_sgm3", kFirstTab, 8, 266, 236, 58, "材質"},
      {OptionButton, "opt_gm9", 10, "fra_gm9", 2, 8, 16, 220, 18, "SY295、SKK400、SHK400(M)"},
      {OptionButton, "opt_gm9", 11, "fra_gm9", 2, 8, 34, 220, 18, "SY390、SKK490、SHK490M"},
      {Frame, "fra_gm9", 14, "fra_sgm3", kFirstTab, 8, 326, 236, 58, "根入れ部の計算方法"},
      {OptionButton, "opt_gm9", kCTypeGround, "fra_gm9", 14, 8, 16, 100, 18, "Ｃ型地盤"},
      {OptionButton, "opt_gm9", kSTypeGround, "fra_gm9", 14, 116, 16, 100, 18, "Ｓ型地盤"},
      {OptionButton, "opt_gm9", kChang, "fra_gm9", 14, 8, 36, 100, 18, "ﾁｬﾝの方式"},
      {Frame, "fra_gm9", 15, "fra_sgm3", kFirstTab, 8, 386, 236, 38, "断面の決定方法"},
      {CheckBox, "chk_gm9", 2, "fra_gm9", 15, 8, 15, 100, 18, "変位量"},

      {Frame, "fra_gm9", 3, "fra_sgm3", kFirstTab, 252, 4, 250, 86, "控え工の許容応力度（N/mm2）"},
      {Label, "lbl_gm9", 0, "fra_gm9", 3, 8, 19, 50, 18, "常時"},
      {TextBox, "txt_gm9", 0, "fra_gm9", 3, 70, 18, 64, 20},
      {Label, "lbl_gm9", 1, "fra_gm9", 3, 8, 41, 50, 18, "地震時"},
      {TextBox, "txt_gm9", 1, "fra_gm9", 3, 70, 40, 64, 20},
      {Label, "lbl_gm9", 19, "fra_gm9", 3, 8, 63, 50, 18, "けん引時"},
      {TextBox, "txt_gm9", 26, "fra_gm9", 3, 70, 62, 64, 20},
      {Frame, "fra_gm9", 4, "fra_sgm3", kFirstTab, 252, 92, 250, 46, "ヤング係数（kN/mm2）"},
      {Label, "lbl_gm9", 2, "fra_gm9", 4, 8, 19, 72, 18, "Ａ×１０＾Ｂ"},
      {TextBox, "txt_gm9", 2, "fra_gm9", 4, 82, 18, 60, 20},
      {Label, "lbl_gm9", 3, "fra_gm9", 4, 148, 19, 50, 18, "指数：Ｂ"},
      {TextBox, "txt_gm9", 3, "fra_gm9", 4, 200, 18, 42, 20},
      {Frame, "fra_gm9", 5, "fra_sgm3", kFirstTab, 252, 140, 250, 46, "有効幅 Ｂ（m）"},
      {Label, "lbl_gm9", 6, "fra_gm9", 5, 8, 19, 26, 18, "地盤"},
      {TextBox, "txt_gm9", 4, "fra_gm9", 5, 38, 18, 64, 20},
      {Label, "lbl_gm9", 7, "fra_gm9", 5, 116, 19, 38, 18, "控え工"},
      {TextBox, "txt_gm9", 5, "fra_gm9", 5, 158, 18, 64, 20},
      {Frame, "fra_gm9", 12, "fra_sgm3", kFirstTab, 252, 188, 250, 86, "控え工の許容変位量（cm）"},
      {Label, "lbl_gm9", 16, "fra_gm9", 12, 8, 19, 50, 18, "常時"},
      {TextBox, "txt_gm9", 20, "fra_gm9", 12, 70, 18, 80, 20},
      {Label, "lbl_gm9", 17, "fra_gm9", 12, 8, 41, 50, 18, "地震時"},
      {TextBox, "txt_gm9", 21, "fra_gm9", 12, 70, 40, 80, 20},
      {Label, "lbl_gm9", 20, "fra_gm9", 12, 8, 63, 50, 18, "けん引時"},
      {TextBox, "txt_gm9", 27, "fra_gm9", 12, 70, 62, 80, 20},
      {Frame, "fra_gm9", 9, "fra_sgm3", kFirstTab, 252, 276, 250, 86, "杭の仮想突出長(m)"},
      {Label, "lbl_gm9", 8, "fra_gm9", 9, 8, 19, 50, 18, "常時"},
      {TextBox, "txt_gm9", 6, "fra_gm9", 9, 70, 18, 64, 20},
      {Label, "lbl_gm9", 10, "fra_gm9", 9, 8, 41, 50, 18, "地震時"},
      {TextBox, "txt_gm9", 14, "fra_gm9", 9, 70, 40, 64, 20},
      {Label, "lbl_gm9", 21, "fra_gm9", 9, 8, 63, 50, 18, "けん引時"},
      {TextBox, "txt_gm9", 28, "fra_gm9", 9, 70, 62, 64, 20},
      {Frame, "fra_gm9", 20, "fra_sgm3", kFirstTab, 252, 364, 250, 40, "仮想突出長を考える場合のlm1/3基準位置"},
      {OptionButton, "opt_gm9", 32, "fra_gm9", 20, 8, 16, 100, 18, "仮想地表面"},
      {OptionButton, "opt_gm9", 33, "fra_gm9", 20, 116, 16, 120, 18, "タイ材取付位置"},

      {Frame, "fra_gm9", 17, "fra_sgm3", kFirstTab, 510, 4, 252, 300, "曲げモーメント算出位置の指定(参考値)"},
      {Grid, "qveflg_optposM", 1, "fra_gm9", 17, 8, 20, 150, 234},
      {Label, "lbl_gm9", 22, "fra_gm9", 17, 8, 258, 236, 36, "※　タイ材取付位置を基準とした深度で指定します。"},
  };
  return specs;
}

const std::vector<ControlSpec>& second_tab() {
  using enum ui::Kind;
  // Frame 19 lies inside frame 7, not directly on the sub-tab, and is listed after it. The option
  // indexes do not follow the order on the screen: 30 stands directly below 22, and 31 below 26.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm9", 6, "fra_sgm3", kSecondTab, 8, 4, 350, 92, "主働崩壊面の立ち上げ位置"},
      {OptionButton, "opt_gm9", kDesignBottom, "fra_gm9", 6, 8, 16, 334, 18, "設計海底面"},
      {OptionButton, "opt_gm9", kVirtualBottom, "fra_gm9", 6, 8, 34, 334, 18, "仮想海底面"},
      {OptionButton, "opt_gm9", kZeroPoint, "fra_gm9", 6, 8, 52, 334, 18, "曲げﾓｰﾒﾝﾄ第一０点"},
      {OptionButton, "opt_gm9", kZeroPointOrBottom, "fra_gm9", 6, 8, 70, 334, 18,
       "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう"},
      {Frame, "fra_gm9", 16, "fra_sgm3", kSecondTab, 8, 98, 350, 40, "崩壊面の交差位置"},
      {OptionButton, "opt_gm9", kAtTie, "fra_gm9", 16, 8, 16, 100, 18, "ﾀｲ材位置"},
      {OptionButton, "opt_gm9", kAtGround, "fra_gm9", 16, 116, 16, 100, 18, "地表面"},
      {Frame, "fra_gm9", 10, "fra_sgm3", kSecondTab, 8, 140, 350, 88, "根入れ長"},
      {Label, "lbl_gm9", 14, "fra_gm9", 10, 8, 19, 150, 18, "根入れ長係数"},
      {TextBox, "txt_gm9", 18, "fra_gm9", 10, 170, 18, 64, 20},
      {Label, "lbl_gm9", 15, "fra_gm9", 10, 8, 41, 150, 18, "根入れ長丸め単位(m)"},
      {TextBox, "txt_gm9", 19, "fra_gm9", 10, 170, 40, 64, 20},
      {CheckBox, "chk_gm9", 0, "fra_gm9", 10, 8, 63, 150, 18, "根入れ深度(m)"},
      {TextBox, "txt_gm9", 22, "fra_gm9", 10, 170, 62, 64, 20},
      {Frame, "fra_gm9", 18, "fra_sgm3", kSecondTab, 8, 230, 350, 86, "矢板の継ぎ手効率（α）"},
      {Label, "lbl_gm9", 25, "fra_gm9", 18, 8, 19, 150, 18, "根入れ長計算時（ Ｉ ）"},
      {TextBox, "txt_gm9", 31, "fra_gm9", 18, 170, 18, 64, 20},
      {Label, "lbl_gm9", 26, "fra_gm9", 18, 8, 41, 150, 18, "矢板断面計算時（ I ）"},
      {TextBox, "txt_gm9", 32, "fra_gm9", 18, 170, 40, 64, 20},
      {Label, "lbl_gm9", 27, "fra_gm9", 18, 8, 63, 150, 18, "矢板断面計算時（ Z ）"},
      {TextBox, "txt_gm9", 33, "fra_gm9", 18, 170, 62, 64, 20},
      {Frame, "fra_gm9", 13, "fra_sgm3", kSecondTab, 8, 318, 350, 40, "地盤反力係数(kh)・横抵抗定数(kc,ks)"},
      {CheckBox, "chk_gm9", 1, "fra_gm9", 13, 8, 16, 240, 18, "計算値または入力値を３／４する"},

      {Frame, "fra_gm9", 7, "fra_sgm3", kSecondTab, 366, 4, 396, 242, "地盤反力係数(kh)"},
      {OptionButton, "opt_gm9", 14, "fra_gm9", 7, 8, 16, 226, 18, "直接入力(kN/m3)"},
      {TextBox, "txt_gm9", 7, "fra_gm9", 7, 240, 15, 80, 20},
      {OptionButton, "opt_gm9", 15, "fra_gm9", 7, 8, 38, 226, 18, "Ｎ値より計算（横山の図）"},
      {TextBox, "txt_gm9", 8, "fra_gm9", 7, 240, 37, 80, 20},
      {OptionButton, "opt_gm9", 16, "fra_gm9", 7, 8, 60, 226, 18, "Ｎ値より計算（Kh=1500N）"},
      {TextBox, "txt_gm9", 9, "fra_gm9", 7, 240, 59, 80, 20},
      {OptionButton, "opt_gm9", 24, "fra_gm9", 7, 8, 82, 226, 18, "Ｎ値より計算（道路橋）"},
      {TextBox, "txt_gm9", 23, "fra_gm9", 7, 240, 81, 80, 20},
      {OptionButton, "opt_gm9", 25, "fra_gm9", 7, 8, 104, 226, 18, "C(kN/m2)より計算（道路土工[仮設]）"},
      {TextBox, "txt_gm9", 24, "fra_gm9", 7, 240, 103, 80, 20},
      {OptionButton, "opt_gm9", 26, "fra_gm9", 7, 8, 126, 226, 18, "Ｅ0(kN/m2)より計算"},
      {TextBox, "txt_gm9", 25, "fra_gm9", 7, 240, 125, 80, 20},
      {OptionButton, "opt_gm9", 31, "fra_gm9", 7, 8, 148, 226, 18, "Ｎ値より計算（福岡・宇都の図）"},
      {TextBox, "txt_gm9", 34, "fra_gm9", 7, 240, 147, 80, 20},
      {Label, "lbl_gm9", 9, "fra_gm9", 7, 8, 172, 226, 18, "BH：矢板壁の場合の換算載荷幅(m)"},
      {TextBox, "txt_gm9", 13, "fra_gm9", 7, 240, 170, 80, 20},
      {Frame, "fra_gm9", 19, "fra_gm9", 7, 8, 192, 380, 46, "地盤反力係数の推定に用いる係数α"},
      {Label, "lbl_gm9", 23, "fra_gm9", 19, 8, 19, 26, 18, "常時"},
      {TextBox, "txt_gm9", 29, "fra_gm9", 19, 38, 18, 64, 20},
      {Label, "lbl_gm9", 24, "fra_gm9", 19, 120, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm9", 30, "fra_gm9", 19, 162, 18, 64, 20},
      {Frame, "fra_gm9", 8, "fra_sgm3", kSecondTab, 366, 250, 396, 80, "横抵抗定数(kc,ks)"},
      {OptionButton, "opt_gm9", kLateralDirect, "fra_gm9", 8, 8, 16, 226, 18, "直接入力(Kc:kN/m2.5,Ks:kN/m3.5)"},
      {TextBox, "txt_gm9", 10, "fra_gm9", 8, 240, 15, 80, 20},
      {OptionButton, "opt_gm9", kLateralAverageN, "fra_gm9", 8, 8, 36, 226, 18, "平均Ｎ値より計算"},
      {TextBox, "txt_gm9", 11, "fra_gm9", 8, 240, 35, 80, 20},
      {OptionButton, "opt_gm9", kLateralNIncrease, "fra_gm9", 8, 8, 56, 226, 18, "Ｎ値の増加率より計算"},
      {TextBox, "txt_gm9", 12, "fra_gm9", 8, 240, 55, 80, 20},
  };
  return specs;
}

const std::vector<ControlSpec>& pile_tabs() {
  using enum ui::Kind;
  // Only the two pile grids are described here; the steel and PC list tabs get their controls from
  // section_list_controls() in the constructor.
  static const std::vector<ControlSpec> specs = {
      {Grid, "qveflg_kokan_kui", ui::kNoIndex, "fra_sgm3", kPipePileTab, 8, 8, 350, 250},
      {Grid, "qveflg_H_kui", ui::kNoIndex, "fra_sgm3", kHPileTab, 8, 8, 452, 250},
  };
  return specs;
}

// ---- Fields -------------------------------------------------------------

app::Anchorage& anchorage(ProjectData& p) { return p.anchorage; }

// The lambda of an entry returns a reference into the record, so one table serves both showing and
// storing. Boxes 0, 1 and 26 hold the stresses at array positions 0, 1 and 2, that is normal,
// seismic and towing; the box index alone does not tell the case.
const std::vector<NumberBox>& first_tab_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 0, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).anchorage_allowable_stress[0]; }},
      {"txt_gm9", 1, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).anchorage_allowable_stress[1]; }},
      {"txt_gm9", 26, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).anchorage_allowable_stress[2]; }},
      {"txt_gm9", 20, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).allowable_displacement[0]; }},
      {"txt_gm9", 21, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).allowable_displacement[1]; }},
      {"txt_gm9", 27, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).allowable_displacement[2]; }},
      {"txt_gm9", 2, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).anchorage_young_modulus; }},
  };
  return boxes;
}

// The modulus is entered as A times 10 to the power B: A is box 2 in the table above and B is this
// integer. With A = 2.0 and B = 2 the entry means 200 kN/mm2.
const IntegerBox kYoungExponent{"txt_gm9", 3,
                                [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_young_exponent; }};

// Position 0 is the width for the ground and position 1 that of the anchorage, as labels 6 and 7
// beside the boxes say.
const std::vector<NumberBox>& effective_widths() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 4, "###0.000", [](ProjectData& p) -> double& { return anchorage(p).effective_width[0]; }},
      {"txt_gm9", 5, "###0.000", [](ProjectData& p) -> double& { return anchorage(p).effective_width[1]; }},
  };
  return boxes;
}

// Kept apart from the other numbers because set() has to show these after the crossing rules,
// which may have put zeros into the boxes.
const std::vector<NumberBox>& projections() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 6, "###0.000", [](ProjectData& p) -> double& { return anchorage(p).virtual_projection[0]; }},
      {"txt_gm9", 14, "###0.000", [](ProjectData& p) -> double& { return anchorage(p).virtual_projection[1]; }},
      {"txt_gm9", 28, "###0.000", [](ProjectData& p) -> double& { return anchorage(p).virtual_projection[2]; }},
  };
  return boxes;
}

const std::vector<NumberBox>& embedment_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 18, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).anchorage_embedment_factor; }},
      {"txt_gm9", 19, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).anchorage_embedment_rounding; }},
  };
  return boxes;
}

const NumberBox kEmbedmentDepth{"txt_gm9", 22, "###0.00",
                                [](ProjectData& p) -> double& { return anchorage(p).anchorage_embedment_depth; }};

const std::vector<NumberBox>& joint_efficiencies() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 31, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).joint_efficiency_embedment; }},
      {"txt_gm9", 32, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).joint_efficiency_section_i; }},
      {"txt_gm9", 33, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).joint_efficiency_section_z; }},
  };
  return boxes;
}

// The first seven entries follow the code order of kKhMethod, and each method has a field of its
// own, so a number entered for one does not overwrite another. The last three are no methods: box
// 13 is BH, and boxes 29 and 30 are alpha for the normal and the seismic case, shown as whole
// numbers.
const std::vector<NumberBox>& kh_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 7, "#####0.0", [](ProjectData& p) -> double& { return anchorage(p).kh_direct; }},
      {"txt_gm9", 8, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).kh_n_yokoyama; }},
      {"txt_gm9", 9, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).kh_n_1500; }},
      {"txt_gm9", 23, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).kh_n_road_bridge; }},
      {"txt_gm9", 24, "###0.000", [](ProjectData& p) -> double& { return anchorage(p).kh_cohesion; }},
      {"txt_gm9", 25, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).kh_e0; }},
      {"txt_gm9", 34, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).kh_n_fukuoka; }},
      {"txt_gm9", 13, "#0.0", [](ProjectData& p) -> double& { return anchorage(p).road_bridge_loading_width; }},
      {"txt_gm9", 29, "#0", [](ProjectData& p) -> double& { return anchorage(p).road_bridge_alpha[0]; }},
      {"txt_gm9", 30, "#0", [](ProjectData& p) -> double& { return anchorage(p).road_bridge_alpha[1]; }},
  };
  return boxes;
}

// The three entries stand in the order of kLateralBoxes. Here too each method has its own field,
// so changing the method does not replace the number entered for another.
const std::vector<NumberBox>& lateral_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm9", 10, "#####0.0", [](ProjectData& p) -> double& { return anchorage(p).lateral_constant; }},
      {"txt_gm9", 11, "###0.0", [](ProjectData& p) -> double& { return anchorage(p).lateral_mean_n; }},
      {"txt_gm9", 12, "###0.00", [](ProjectData& p) -> double& { return anchorage(p).lateral_n_increase; }},
  };
  return boxes;
}

const OptionGroup kMethod{
    "opt_gm9", {{0, kCTypeGround}, {1, kSTypeGround}, {2, kChang, false}}, kNoButton, 2,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_embedment_method; }};
// Code 3 has no entry, so button_of() finds no button for it. A member added here must also fit
// code_of_member_option(), the code tests further down and the range 0 to 7 in option_clicked().
const OptionGroup kDesignation{
    "opt_gm9",
    {{0, 0},
     {1, 1},
     {2, 2},
     {kPipePileCode, kPipePileOption},
     {4, 4},
     {5, 5},
     {6, 6},
     {kHPileCode, kHPileOption, false}},
    kNoButton,
    kHPileCode,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_designation; }};
const OptionGroup kUPileType{
    "opt_gm9", {{0, 8}, {1, 9}, {2, 23}, {3, 34}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_u_pile_type; }};
const OptionGroup kMaterial{
    "opt_gm9", {{0, 10}, {1, 11, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_material; }};
const OptionGroup kCrossing{
    "opt_gm9", {{0, kAtTie}, {1, kAtGround, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).failure_plane_crossing; }};
const OptionGroup kProjectionReference{
    "opt_gm9", {{0, 32}, {1, 33, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).projection_reference; }};
const OptionGroup kKhMethod{
    "opt_gm9", {{0, 14}, {1, 15}, {2, 16}, {3, 24}, {4, 25}, {5, 26}, {6, 31}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_kh_method; }};
const OptionGroup kLateralMethod{
    "opt_gm9", {{0, kLateralDirect}, {1, kLateralAverageN}, {2, kLateralNIncrease, false}}, kNoButton, 2,
    [](ProjectData& p) -> std::int16_t& { return anchorage(p).lateral_constant_method; }};

// The three check fields serve put() and anchorage_page_fields(); set() shows the boxes through
// check_state() instead.
const CheckField kDisplacementCheck{"chk_gm9", 2,
                                    [](ProjectData& p) -> std::int16_t& { return anchorage(p).displacement_check; },
                                    true};
const CheckField kDepthGiven{"chk_gm9", 0,
                             [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_embedment_input; },
                             true};
const CheckField kKhReduction{"chk_gm9", 1, [](ProjectData& p) -> std::int16_t& { return anchorage(p).kh_reduction; },
                              true};

// The button of a stored code, kNoButton for a code the group has not.
int button_of(const OptionGroup& group, int code) {
  // set() uses the result to run the rules of a stored code: code 4 of kKhMethod gives option 25,
  // while a code such as 9 gives kNoButton and the rules are skipped.
  for (const OptionChoice& choice : group.choices) {
    if (choice.code == code) return choice.index;
  }
  return kNoButton;
}

// ---- Groups of controls that the rules switch ---------------------------

const std::vector<ControlRef> kUTypeGroup = {
    {"fra_gm9", 1}, {"opt_gm9", 8}, {"opt_gm9", 9}, {"opt_gm9", 23}, {"opt_gm9", 34}};
const std::vector<ControlRef> kMaterialGroup = {{"fra_gm9", 2}, {"opt_gm9", 10}, {"opt_gm9", 11}};
const std::vector<ControlRef> kWidthGroup = {
    {"fra_gm9", 5}, {"lbl_gm9", 6}, {"txt_gm9", 4}, {"lbl_gm9", 7}, {"txt_gm9", 5}};
const std::vector<ControlRef> kJointGroup = {{"fra_gm9", 18}, {"lbl_gm9", 25}, {"txt_gm9", 31}, {"lbl_gm9", 26},
                                             {"txt_gm9", 32}, {"lbl_gm9", 27}, {"txt_gm9", 33}};
const std::vector<ControlRef> kStressFrame = {{"fra_gm9", 3}};
// The position is the case: 0 normal, 1 seismic, 2 towing, the same order as the flags array in
// the rule methods. The frame is a list of its own because it can be open while one of the pairs
// is shut.
const std::array<std::vector<ControlRef>, 3> kStressPairs = {{
    {{"lbl_gm9", 0}, {"txt_gm9", 0}},
    {{"lbl_gm9", 1}, {"txt_gm9", 1}},
    {{"lbl_gm9", 19}, {"txt_gm9", 26}},
}};
const std::vector<ControlRef> kProjectionFrame = {{"fra_gm9", 9}};
// The label comes first in a pair and the box second. apply_crossing_rules() writes text to
// pair[1], so this order must be kept.
const std::array<std::vector<ControlRef>, 3> kProjectionPairs = {{
    {{"lbl_gm9", 8}, {"txt_gm9", 6}},
    {{"lbl_gm9", 10}, {"txt_gm9", 14}},
    {{"lbl_gm9", 21}, {"txt_gm9", 28}},
}};
const std::vector<ControlRef> kDisplacementFrame = {{"fra_gm9", 12}};
const std::array<std::vector<ControlRef>, 3> kDisplacementPairs = {{
    {{"lbl_gm9", 16}, {"txt_gm9", 20}},
    {{"lbl_gm9", 17}, {"txt_gm9", 21}},
    {{"lbl_gm9", 20}, {"txt_gm9", 27}},
}};
const std::vector<ControlRef> kBhPair = {{"lbl_gm9", 9}, {"txt_gm9", 13}};
const std::vector<ControlRef> kCoefficientPair = {{"lbl_gm9", 14}, {"txt_gm9", 18}};
const std::vector<ControlRef> kAlphaFrame = {{"fra_gm9", 19}};
// Alpha is held for the normal and the seismic case only, so there is no pair for towing.
const std::vector<ControlRef> kAlphaNormal = {{"lbl_gm9", 23}, {"txt_gm9", 29}};
const std::vector<ControlRef> kAlphaSeismic = {{"lbl_gm9", 24}, {"txt_gm9", 30}};
const std::vector<ControlRef> kMomentFrame = {{"fra_gm9", 17}};
const std::vector<ControlRef> kLateralFrame = {{"fra_gm9", 8}};
const std::vector<ControlRef> kKhFrame = {{"fra_gm9", 7}};

// Turns bare indexes into references to the option array, so the same index arrays that pair
// options with boxes can also be handed to set_enabled().
std::vector<ControlRef> options(std::span<const int> indexes) {
  std::vector<ControlRef> refs;
  for (int index : indexes) refs.push_back({"opt_gm9", index});
  return refs;
}

std::vector<ControlRef> boxes(std::span<const int> indexes) {
  std::vector<ControlRef> refs;
  for (int index : indexes) refs.push_back({"txt_gm9", index});
  return refs;
}

bool is_sheet_pile_code(int code) { return code >= 0 && code <= kLastSheetPileCode; }
// The upper limit is exclusive: 4, 5 and 6 are PC members and 7 is already the H pile.
bool is_pc_code(int code) { return code >= kFirstPcCode && code < kHPileCode; }
// Takes in both pipe pile codes, 3 and 8, and the H pile, 7. A code such as -1 or 9 is neither
// steel nor PC, and apply_member_rules() then stops early.
bool is_steel_code(int code) {
  return (code >= 0 && code <= kOldPipePileCode) || code == kHPileCode || code == kPipePileCode;
}

// The code of a member option: the same number but for the steel pipe pile.
int code_of_member_option(int option) { return option == kPipePileOption ? kPipePileCode : option; }

}  // namespace

AnchoragePage::AnchoragePage(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables)
    : Page(window, data), tables_(tables), steel_list_(form_, "lst_gm10"), pc_list_(form_, "lst_gm12") {
  // The controls have to exist first, because the multi-select settings and the grid checks below
  // address them by name.
  build_controls(form_, first_tab());
  build_controls(form_, second_tab());
  build_controls(form_, section_list_controls("lbl_gm10", "lst_gm10", "fra_sgm3", kSteelListTab));
  build_controls(form_, section_list_controls("lbl_gm12", "lst_gm12", "fra_sgm3", kPcListTab));
  build_controls(form_, pile_tabs());
  form_("lst_gm10").set_multi_select(true);
  form_("lst_gm12").set_multi_select(true);
  ui::GridModel& pipes = form_("qveflg_kokan_kui").grid();
  pipes.set_edit_check(pipe_wall_check(pipes, window_.desktop(), kKokanKuiDiameterCol, kKokanKuiThicknessCol,
                                       formats::kPipeDiameterDomain));
  ui::GridModel& h_piles = form_("qveflg_H_kui").grid();
  h_piles.set_edit_check(h_pile_size_check(h_piles, window_.desktop(), kHKuiHeightCol, formats::kHPileSizeDomain,
                                           formats::kHPilePlateDomain));
  // One handler serves the whole option array and tells the options apart by index. It captures
  // this, so the page must stay at the same address as long as the form can fire it.
  form_.on(ui::Event::Click, "opt_gm9", [this](ui::Control& option) { option_clicked(option.index()); });
  // Which box was clicked does not matter: check_clicked() works out both dependent groups from
  // the present values.
  form_.on(ui::Event::Click, "chk_gm9", [this](ui::Control&) { check_clicked(); });
}

void AnchoragePage::set() {
  app::Anchorage& a = anchorage(data_);
  const int embedment_method = data_.basic_conditions.embedment_method;
  // Shown first because the kh and kc/ks rules run further down ask the form which method is
  // selected.
  show(form_, kMethod, data_);
  form_("chk_gm9", 2).set_value(check_state(a.displacement_check));
  // Called outright, so the displacement entries follow the loaded value and the case flags even
  // if setting the box changed nothing.
  check_clicked();
  show(form_, kDesignation, data_);
  // The stored code is passed rather than an option, so the older code 3, which has no option,
  // still gets the steel rules. With false, BH is left to the kh rules further down.
  apply_member_rules(a.anchorage_designation, false);
  // The embedment method of page 0 decides: method 0 opens the virtual sea bottom, method 1 the
  // two zero point options, method 2 none of the three. The design sea bottom is not restricted
  // here.
  form_("opt_gm9", kVirtualBottom).set_enabled(embedment_method == kFreeEarthSupport);
  form_("opt_gm9", kZeroPoint).set_enabled(embedment_method == kDeflectionCurve);
  form_("opt_gm9", kZeroPointOrBottom).set_enabled(embedment_method == kDeflectionCurve);
  show(form_, kUPileType, data_);
  show(form_, kMaterial, data_);
  show_all(form_, first_tab_numbers(), data_);
  show(form_, kYoungExponent, data_);
  show_all(form_, effective_widths(), data_);
  // Must run before the rise point and the kc/ks method are shown, or an option that the methods
  // do not allow could be selected. The corrected codes stay in the record even if the user
  // changes nothing.
  rewrite_stored_codes();
  switch (a.anchorage_rise_position) {
    case kRiseDesignBottom: form_("opt_gm9", kDesignBottom).set_value(1); break;
    case kRiseVirtualBottom: form_("opt_gm9", kVirtualBottom).set_value(1); break;
    case kRiseZeroPoint:
      // Code 2 has two options, which is why the rise point is shown by hand and not through an
      // option group. A flag other than 0 selects option 30.
      form_("opt_gm9", a.anchorage_rise_deeper == 0 ? kZeroPoint : kZeroPointOrBottom).set_value(1);
      break;
    default: break;
  }
  show(form_, kCrossing, data_);
  // The rules are run here directly, not left to a click. They have to come before the projections
  // are shown: crossing at the ground surface writes 0.000 into those boxes, and the stored values
  // must be shown after that.
  if (const int crossing = button_of(kCrossing, a.failure_plane_crossing); crossing != kNoButton) {
    option_clicked(crossing);
  }
  show_all(form_, projections(), data_);
  show(form_, kProjectionReference, data_);
  show_all(form_, embedment_numbers(), data_);
  form_("txt_gm9", 22).set_enabled(form_("chk_gm9", 0).value() == kTicked);
  form_("chk_gm9", 0).set_value(check_state(a.anchorage_embedment_input));
  show(form_, kEmbedmentDepth, data_);
  set_optposm_grid(form_("qveflg_optposM", 1).grid(), a.anchorage_moment_level_count, a.anchorage_moment_levels);
  show_all(form_, joint_efficiencies(), data_);
  show(form_, kKhMethod, data_);
  // The kh rules ask the form for the method and the member, both shown above. On a load this is
  // also the step that settles whether BH is open.
  if (const int kh = button_of(kKhMethod, a.anchorage_kh_method); kh != kNoButton) option_clicked(kh);
  show_all(form_, kh_numbers(), data_);
  show(form_, kLateralMethod, data_);
  // With C-type or S-type ground this opens the box of the stored kc/ks method and shuts the other
  // two; under Chang's method it only keeps that method's box shut.
  if (const int lateral = button_of(kLateralMethod, a.lateral_constant_method); lateral != kNoButton) {
    option_clicked(lateral);
  }
  show_all(form_, lateral_numbers(), data_);
  form_("chk_gm9", 1).set_value(check_state(a.kh_reduction));
  set_kokankui_grid(form_("qveflg_kokan_kui").grid(), a.anchor_pipe_piles);
  // The rows must be in the list before the stored selection can be marked in them; the PC list
  // below follows the same order.
  steel_list_.fill(tables_.steel_sheet_piles);
  steel_list_.select(a.anchorage_steel_selection, a.anchorage_added_steel_selection);
  pc_list_.fill(tables_.pc_sheet_piles);
  pc_list_.select(a.anchorage_pc_selection, a.anchorage_added_pc_selection);
  set_hkui_grid(form_("qveflg_H_kui").grid(), a.anchor_h_piles);
  // The sub-tabs follow the member also when no handler ran.
  enable_section_tabs();
}

void AnchoragePage::put() {
  app::Anchorage& a = anchorage(data_);
  // Nothing in this method asks whether a control is enabled, so entries that the rules have shut
  // are handed to the store calls like the open ones.
  store(form_, kMethod, data_);
  store(form_, kDisplacementCheck, data_);
  store(form_, kDesignation, data_);
  store(form_, kUPileType, data_);
  store(form_, kMaterial, data_);
  store_all(form_, first_tab_numbers(), data_);
  store(form_, kYoungExponent, data_);
  store_all(form_, effective_widths(), data_);
  if (selected(kDesignBottom)) {
    a.anchorage_rise_position = kRiseDesignBottom;
  } else if (selected(kVirtualBottom)) {
    a.anchorage_rise_position = kRiseVirtualBottom;
  } else {
    // Options 22 and 30 end up here, as they share code 2. The deeper flag is written in this
    // branch only, so with the design or the virtual sea bottom it keeps its old value.
    a.anchorage_rise_position = kRiseZeroPoint;
    a.anchorage_rise_deeper = selected(kZeroPoint) ? 0 : 1;
  }
  store(form_, kCrossing, data_);
  store_all(form_, projections(), data_);
  store(form_, kProjectionReference, data_);
  store_all(form_, embedment_numbers(), data_);
  store(form_, kDepthGiven, data_);
  store(form_, kEmbedmentDepth, data_);
  put_optposm_grid(form_("qveflg_optposM", 1).grid(), a.anchorage_moment_level_count, a.anchorage_moment_levels);
  store_all(form_, joint_efficiencies(), data_);
  store(form_, kKhMethod, data_);
  store_all(form_, kh_numbers(), data_);
  store(form_, kLateralMethod, data_);
  store_all(form_, lateral_numbers(), data_);
  store(form_, kKhReduction, data_);
  // Both pile grids and both section lists are stored whichever member is selected, so changing
  // the member does not drop what was entered for another.
  put_kokankui_grid(form_("qveflg_kokan_kui").grid(), a.anchor_pipe_piles);
  steel_list_.store(a.anchorage_steel_selection, a.anchorage_added_steel_selection);
  pc_list_.store(a.anchorage_pc_selection, a.anchorage_added_pc_selection);
  put_hkui_grid(form_("qveflg_H_kui").grid(), a.anchor_h_piles);
}

// A stored failure-plane start or kc/ks method that the methods of the
// embedded part and of the front wall do not allow is brought into line in
// the project data before it is shown.
void AnchoragePage::rewrite_stored_codes() {
  app::Anchorage& a = anchorage(data_);
  // Code 0 is accepted with each method and left alone. Another code is replaced by the one that
  // goes with the method: a stored 1 under method 1 becomes 2, and a stored 2 under method 2
  // becomes 0. An embedment method outside 0 to 2 changes nothing.
  if (a.anchorage_rise_position != kRiseDesignBottom) {
    switch (data_.basic_conditions.embedment_method) {
      case kFreeEarthSupport: a.anchorage_rise_position = kRiseVirtualBottom; break;
      case kDeflectionCurve: a.anchorage_rise_position = kRiseZeroPoint; break;
      case kRowe: a.anchorage_rise_position = kRiseDesignBottom; break;
      default: break;
    }
  }
  // Direct input, code 0, goes with both ground types. Otherwise C-type ground forces 1 and S-type
  // ground 2, so a stored 2 with C-type ground becomes 1; under Chang's method the code stays as
  // stored.
  if (a.lateral_constant_method != 0) {
    if (a.anchorage_embedment_method == kCTypeCode) a.lateral_constant_method = kLateralAverageCode;
    if (a.anchorage_embedment_method == kSTypeCode) a.lateral_constant_method = kLateralIncreaseCode;
  }
}

// Reads the form, not the record, so between a click and the next put() it already gives the new
// choice.
bool AnchoragePage::selected(int option) const { return form_("opt_gm9", option).value() == 1; }
bool AnchoragePage::chang() const { return selected(kChang); }

bool AnchoragePage::road_bridge_kh() const {
  for (int option : kRoadBridgeOptions) {
    if (selected(option)) return true;
  }
  return false;
}

bool AnchoragePage::sheet_pile_member() const {
  // These are option indexes, not stored codes. The pipe pile, 3, and the H pile, 7, are the two
  // members left out.
  for (int option : {0, 1, 2, 4, 5, 6}) {
    if (selected(option)) return true;
  }
  return false;
}

void AnchoragePage::option_clicked(int index) {
  // The five groups do not overlap, so the order of the tests is free. An option outside them,
  // such as U type 8 or material 10, reaches only the refresh of the sub-tabs at the end.
  if (index >= 0 && index <= kLastMemberOption) {
    apply_member_rules(code_of_member_option(index), true);
  } else if (index == kCTypeGround || index == kSTypeGround || index == kChang) {
    apply_method_rules(index);
  } else if (std::find(kKhOptions.begin(), kKhOptions.end(), index) != kKhOptions.end()) {
    apply_kh_rules(index);
  } else if (std::find(kLateralOptions.begin(), kLateralOptions.end(), index) != kLateralOptions.end()) {
    apply_lateral_rules(index);
  } else if (index == kAtTie || index == kAtGround) {
    apply_crossing_rules(index);
  }
  enable_section_tabs();
}

// Steel members take a grade and allowable stresses (each case's while it
// is computed), PC members neither; effective widths belong to sheet piles;
// the joint efficiencies to steel sheet piles only, which the calculation
// knows by the switch kept in the project data.
void AnchoragePage::apply_member_rules(int member, bool from_handler) {
  // Set ahead of the branches from the selected option, so it is brought up to date even for a
  // code that is neither steel nor PC.
  set_enabled(form_, kUTypeGroup, selected(kUTypeOption));
  const auto& basic = data_.basic_conditions;
  const std::array<std::int16_t, 3> flags = {basic.case_normal, basic.case_seismic, basic.case_towing};
  // The handler counts a case as computed when its flag is 1, the load when
  // it is not 0.
  const auto computed = [from_handler](std::int16_t flag) { return from_handler ? flag == 1 : flag != 0; };
  // A reference into the record: the flag changes at once, on a load as on a click, and put() does
  // not write it. It becomes 1 for codes 0 to 2 and 0 for the other steel and PC codes.
  std::int16_t& joint_switch = anchorage(data_).joint_efficiency_flag;
  if (is_steel_code(member)) {
    set_enabled(form_, kMaterialGroup, true);
    set_enabled(form_, kStressFrame, true);
    for (std::size_t c = 0; c < flags.size(); ++c) set_enabled(form_, kStressPairs[c], computed(flags[c]));
    set_enabled(form_, kWidthGroup, member != kHPileCode && member != kPipePileCode);
    const bool sheet_pile = is_sheet_pile_code(member);
    joint_switch = sheet_pile ? 1 : 0;
    set_enabled(form_, kJointGroup, sheet_pile);
    // For a pile, BH can be shut without asking further. For a sheet pile it also depends on the
    // method and the kh option, so enable_bh() decides at the end.
    if (from_handler && !sheet_pile) set_enabled(form_, kBhPair, false);
  } else if (is_pc_code(member)) {
    set_enabled(form_, kMaterialGroup, false);
    set_enabled(form_, kStressFrame, false);
    for (const auto& pair : kStressPairs) set_enabled(form_, pair, false);
    set_enabled(form_, kWidthGroup, true);
    joint_switch = 0;
    set_enabled(form_, kJointGroup, false);
  } else {
    // With an unknown code such as 9, the joint efficiency flag and the groups switched above keep
    // their earlier state.
    return;
  }
  // Skipped on a load, when the kh option in the form may still be that of the project shown
  // before; set() runs the kh rules once the new option is shown.
  if (from_handler && (is_sheet_pile_code(member) || is_pc_code(member))) enable_bh();
}

// The port-research-institute method (C-type or S-type ground) takes kc or
// ks; Chang's method takes kh, the embedment coefficient and the reference
// moments.
void AnchoragePage::apply_method_rules(int index) {
  const bool chang_method = index == kChang;
  set_enabled(form_, kKhFrame, chang_method);
  set_enabled(form_, options(kKhOptions), chang_method);
  set_enabled(form_, kCoefficientPair, chang_method);
  set_enabled(form_, kMomentFrame, chang_method);
  // The grid has a switch of its own on its model, besides the frame around it, and the two must
  // agree.
  form_("qveflg_optposM", 1).grid().set_input_enabled(chang_method);
  set_enabled(form_, kLateralFrame, !chang_method);
  // All three kc/ks boxes are shut first, whichever method was chosen. For C-type and S-type
  // ground the matching box is opened again at the end.
  set_enabled(form_, boxes(kLateralBoxes), false);
  if (chang_method) {
    set_enabled(form_, options(kLateralOptions), false);
    // Shutting the kh options does not clear their selection, so on a return to Chang's method the
    // box of the option chosen before opens again, and only that one.
    for (std::size_t k = 0; k < kKhOptions.size(); ++k) {
      form_("txt_gm9", kKhBoxes[k]).set_enabled(selected(kKhOptions[k]));
    }
    enable_bh();
    enable_alpha(road_bridge_kh());
    return;
  }
  // Leaving Chang's method shuts what hangs on kh: the seven boxes, BH and alpha. They are only
  // disabled here; their numbers are not cleared.
  set_enabled(form_, boxes(kKhBoxes), false);
  set_enabled(form_, kBhPair, false);
  enable_alpha(false);
  const bool c_type = index == kCTypeGround;
  form_("opt_gm9", kLateralDirect).set_enabled(true);
  // The average N goes with C-type ground and the N increase with S-type ground, so one of these
  // two options is open and the other shut.
  form_("opt_gm9", kLateralAverageN).set_enabled(c_type);
  form_("opt_gm9", kLateralNIncrease).set_enabled(!c_type);
  // A box opens only if its option is selected as well. With direct input selected, box 10 opens
  // for both ground types.
  form_("txt_gm9", kLateralBoxes[0]).set_enabled(selected(kLateralDirect));
  if (c_type) form_("txt_gm9", kLateralBoxes[1]).set_enabled(selected(kLateralAverageN));
  if (!c_type) form_("txt_gm9", kLateralBoxes[2]).set_enabled(selected(kLateralNIncrease));
}

// Under Chang's method only the chosen kh option's box is open; the
// road-bridge options need the coefficient alpha, and for a sheet pile BH.
void AnchoragePage::apply_kh_rules(int index) {
  // set() also calls this while another method is in force, hence the test of chang(): with C-type
  // ground all seven boxes end up shut. Under Chang's method, option 16 opens box 9 and shuts the
  // other six.
  for (std::size_t k = 0; k < kKhOptions.size(); ++k) {
    form_("txt_gm9", kKhBoxes[k]).set_enabled(chang() && kKhOptions[k] == index);
  }
  const bool road_bridge =
      std::find(kRoadBridgeOptions.begin(), kRoadBridgeOptions.end(), index) != kRoadBridgeOptions.end();
  enable_alpha(road_bridge);
  if (road_bridge) {
    enable_bh();
  } else {
    set_enabled(form_, kBhPair, false);
  }
}

// Each kc/ks option opens its own box under its own method.
void AnchoragePage::apply_lateral_rules(int index) {
  // Any index but the first two counts as the N increase, so a caller must pass one of
  // kLateralOptions, as option_clicked() does.
  const std::size_t chosen = index == kLateralDirect ? 0 : index == kLateralAverageN ? 1 : 2;
  // Direct input needs only that Chang's method is not selected; the other two need their own
  // ground type. Option 19 with C-type ground gives false.
  const bool open = index == kLateralDirect ? !chang() : index == kLateralAverageN ? selected(kCTypeGround)
                                                                                    : selected(kSTypeGround);
  form_("txt_gm9", kLateralBoxes[chosen]).set_enabled(open);
  // If the chosen box stays shut, the other two are not touched; only a box that opens shuts its
  // neighbours.
  if (!open) return;
  for (std::size_t k = 0; k < kLateralBoxes.size(); ++k) {
    if (k != chosen) form_("txt_gm9", kLateralBoxes[k]).set_enabled(false);
  }
}

// Failure planes crossing at the tie take the virtual projection of each
// computed case; crossing at the ground surface, none.
void AnchoragePage::apply_crossing_rules(int index) {
  const auto& basic = data_.basic_conditions;
  const std::array<std::int16_t, 3> flags = {basic.case_normal, basic.case_seismic, basic.case_towing};
  const bool at_tie = index == kAtTie;
  set_enabled(form_, kProjectionFrame, at_tie);
  // A case counts here only if its flag is exactly 1. With the planes crossing at the tie and the
  // flags 1, 0, 1, boxes 6 and 28 open and box 14 stays shut.
  for (std::size_t c = 0; c < flags.size(); ++c) set_enabled(form_, kProjectionPairs[c], at_tie && flags[c] == 1);
  if (at_tie) return;
  // The numbers are overwritten, not just greyed, and going back to the tie reopens the boxes
  // without restoring them. On a load, set() shows the stored values after this step.
  for (const auto& pair : kProjectionPairs) form_(pair[1].name, pair[1].index).set_text(kNoProjection);
}

// All three conditions must hold: Chang's method, option 25 and a Z type sheet pile open BH, and
// changing the member to the pipe pile shuts it. The rules for member, method and kh option
// therefore each call this or shut BH themselves.
void AnchoragePage::enable_bh() { set_enabled(form_, kBhPair, chang() && road_bridge_kh() && sheet_pile_member()); }

// The caller decides whether a road-bridge option counts. With true and the flags normal 1,
// seismic 0, the frame and box 29 open and box 30 stays shut.
void AnchoragePage::enable_alpha(bool road_bridge) {
  const auto& basic = data_.basic_conditions;
  set_enabled(form_, kAlphaFrame, road_bridge);
  set_enabled(form_, kAlphaNormal, road_bridge && basic.case_normal == 1);
  set_enabled(form_, kAlphaSeismic, road_bridge && basic.case_seismic == 1);
}

// The depth opens with its box; the allowable displacements with the
// displacement check, each case's while it is computed.
void AnchoragePage::check_clicked() {
  // Only a full tick opens the depth; the greyed state 2 keeps it shut.
  form_("txt_gm9", 22).set_enabled(form_("chk_gm9", 0).value() == kTicked);
  const auto& basic = data_.basic_conditions;
  const bool check = form_("chk_gm9", 2).value() == kTicked;
  set_enabled(form_, kDisplacementFrame, check);
  // The normal case follows the check box alone, unlike the stress and projection pairs, which
  // also ask for the flag of the normal case. The seismic and towing pairs need their flag to be
  // 1.
  set_enabled(form_, kDisplacementPairs[0], check);
  set_enabled(form_, kDisplacementPairs[1], check && basic.case_seismic == 1);
  set_enabled(form_, kDisplacementPairs[2], check && basic.case_towing == 1);
}

// Each candidate sub-tab opens only for the member that uses it.
void AnchoragePage::enable_section_tabs() {
  ui::Control& page = window_.page(kPage);
  // The member options exclude one another, so at most one of the four tabs is open. Options 0, 1,
  // 4 and 5 have no tab of their own and shut all four.
  page.set_tab_enabled(kSteelListTab, selected(kSteelListOption));
  page.set_tab_enabled(kPipePileTab, selected(kPipePileOption));
  page.set_tab_enabled(kPcListTab, selected(kPcListOption));
  page.set_tab_enabled(kHPileTab, selected(kHPileOption));
}

std::vector<CodedField> anchorage_page_fields() {
  // Only these two tables hold options and check boxes; the tables of the other sub-tabs add none.
  const std::vector<ControlSpec>* const specs[] = {&first_tab(), &second_tab()};
  std::vector<CodedField> fields;
  // Built here because set() and put() treat the rise point by hand. Code 2 is tied to option 22
  // alone; whether option 30 was chosen lies in the deeper flag, which this field does not cover.
  const OptionGroup rise{
      "opt_gm9",
      {{kRiseDesignBottom, kDesignBottom}, {kRiseVirtualBottom, kVirtualBottom}, {kRiseZeroPoint, kZeroPoint}},
      kNoButton,
      kKeepField,
      [](ProjectData& p) -> std::int16_t& { return anchorage(p).anchorage_rise_position; }};
  for (const OptionGroup* group : {&kMethod, &kDesignation, &kUPileType, &kMaterial, &kCrossing, &kProjectionReference,
                                   &kKhMethod, &kLateralMethod, &rise}) {
    fields.push_back(option_field(*group, specs));
  }
  for (const CheckField* check : {&kDisplacementCheck, &kDepthGiven, &kKhReduction}) {
    fields.push_back(check_field(*check, specs));
  }
  return fields;
}

}  // namespace pages
