/*
 * Builds the three tabs on which a pair of coupled batter piles is entered, and moves the values
 * between the controls and the pile-group record. Tables of option groups and number boxes tie
 * controls to record fields; set() and put() walk these tables, while the click handlers enable,
 * disable or swap the controls that depend on a choice. The handlers judge by the options selected
 * at that moment, so set() has to fill the page in a fixed order. The list of coded fields at the
 * end is drawn from the same tables, without the choices whose controls stay hidden.
 */
#include "app/pages/pile_group_page.h"

#include <algorithm>
#include <string_view>

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/failure_plane_rise.h"
#include "app/pages/grid_setup.h"
#include "app/pages/layout.h"
#include "app/pages/pile_group_grids.h"
#include "app/ui/field_format.h"
#include "formats/anchorage_types.h"
#include "formats/cal_hke.h"
#include "formats/value_domains.h"

namespace pages {

namespace {

using app::ProjectData;

// Tab numbers within "fra_sgm10", given as the parent index of a control. The conditions tab is 0
// and is written as a plain 0 in its layout.
constexpr int kPilesTab = 1;
constexpr int kBearingTab = 2;

// opt_gm21 indexes with a rule.
constexpr int kAxialOnly = 0;
constexpr int kLateral = 1;
constexpr int kAtTie = 5;
constexpr int kAtSurface = 6;
// opt_gm21(16), (17): the pile kinds, in the order of their codes.
constexpr int kFirstPileKindOption = 16;
// The layout writes these two buttons as plain 16 and 17, so the sums fit only while the pile
// kinds have the codes 0 and 1. A code of 2 would land on button 18, which belongs to the rise of
// the failure plane.
constexpr int kSteelPipePile = kFirstPileKindOption + formats::kGroupPipePiles;
constexpr int kHPile = kFirstPileKindOption + formats::kGroupHPiles;
// The kh options, each with its own input box (in this order).
constexpr std::array<int, 7> kKhOptions = {7, 8, 9, 10, 11, 12, 19};
// Runs parallel to kKhOptions: the option at place k owns the box at place k, so option 7 has box
// 3 and option 19 has box 13. A new method needs an entry at the same place in both arrays and in
// the captions of conditions_tab().
constexpr std::array<int, 7> kKhBoxes = {3, 4, 5, 6, 7, 8, 13};
// The kh methods of the road-bridge rules, which take the coefficient α.
constexpr std::array<int, 3> kAlphaKhOptions = {10, 11, 12};

// opt_gm22 indexes with a rule.
constexpr int kDriven = 0;
constexpr int kInnerExcavation = 1;
constexpr int kEmbedded = 2;
// Also the upper end of the range by which bearing_clicked tells an installation method (0 to 3)
// from the other buttons of opt_gm22.
constexpr int kLastInstallMethod = 3;  // cast in place, never shown
// Buttons 9 and 10 are absent because they lie in the cast-in-place frame.
constexpr std::array<int, 6> kTipOptions = {4, 5, 6, 7, 8, 11};

// The places of the two pile grids on "杭条件", in twips.
constexpr int kPipeGridLeft = 1560;
// Twips are what move() gets in pile_kind_clicked, while piles_tab() divides the same constants
// into pixels, so a grid keeps its place whichever way it is positioned.
constexpr int kHGridLeft = 780;
constexpr int kGridTop = 900;

// Written straight into the projection boxes as text, hence already in their three-decimal
// pattern.
constexpr const char* kNoProjection = "0.000";

// The buttons of opt_gm21 for the rise of the active failure plane, in the order of the layout:
// design sea bottom, virtual sea bottom, first zero of the bending moment, and the deeper of that
// zero and the design sea bottom.
constexpr RiseOptions kRise{"opt_gm21", 2, 3, 4, 18};

// ---- Layout -------------------------------------------------------------

std::vector<ControlSpec> conditions_tab() {
  using enum ui::Kind;
  // An entry gives the control's kind, name and index, its parent's name and index, then left,
  // top, width, height and caption. Each frame is listed ahead of the controls it holds, and the
  // kh frame comes last here because the loop below fills it.
  std::vector<ControlSpec> specs = {
      {Frame, "fra_gm21", 4, "fra_sgm10", 0, 8, 8, 350, 42, "杭の種類"},
      {OptionButton, "opt_gm21", 16, "fra_gm21", 4, 8, 18, 80, 18, "鋼管杭"},
      {OptionButton, "opt_gm21", 17, "fra_gm21", 4, 100, 18, 90, 18, "Ｈ形鋼杭"},
      {Frame, "fra_gm21", 0, "fra_sgm10", 0, 8, 54, 350, 60, "組杭の計算方法"},
      {OptionButton, "opt_gm21", 0, "fra_gm21", 0, 8, 16, 330, 18, "各杭の軸方向支持力のみで計算"},
      {OptionButton, "opt_gm21", 1, "fra_gm21", 0, 8, 36, 330, 18, "杭の軸方向・軸直角方向抵抗を考慮して計算"},
      {Frame, "fra_gm21", 1, "fra_sgm10", 0, 8, 118, 350, 92, "主働崩壊面の立ち上げ位置"},
      {OptionButton, "opt_gm21", 2, "fra_gm21", 1, 8, 16, 334, 18, "設計海底面"},
      {OptionButton, "opt_gm21", 3, "fra_gm21", 1, 8, 34, 334, 18, "仮想海底面"},
      {OptionButton, "opt_gm21", 4, "fra_gm21", 1, 8, 52, 334, 18, "曲げﾓｰﾒﾝﾄ第一０点"},
      {OptionButton, "opt_gm21", 18, "fra_gm21", 1, 8, 70, 334, 18,
       "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう"},
      {Frame, "fra_gm21", 3, "fra_sgm10", 0, 8, 214, 350, 42, "崩壊面の交差位置"},
      {OptionButton, "opt_gm21", 5, "fra_gm21", 3, 8, 18, 100, 18, "ﾀｲ材位置"},
      {OptionButton, "opt_gm21", 6, "fra_gm21", 3, 120, 18, 100, 18, "地表面"},
      {Frame, "fra_gm21", 7, "fra_sgm10", 0, 8, 260, 350, 42, "杭頭軸方向ばね係数"},
      {OptionButton, "opt_gm21", 13, "fra_gm21", 7, 8, 18, 70, 18, "支持杭"},
      {OptionButton, "opt_gm21", 14, "fra_gm21", 7, 84, 18, 126, 18, "摩擦杭（粘性土）"},
      {OptionButton, "opt_gm21", 15, "fra_gm21", 7, 216, 18, 126, 18, "摩擦杭（砂質土）"},
      {Label, "lbl_gm21", 0, "fra_sgm10", 0, 16, 311, 190, 18, "ｺﾝｸﾘｰﾄの単位体積重量(kN/m3)"},
      {TextBox, "txt_gm21", 0, "fra_sgm10", 0, 214, 310, 64, 20},
      {Label, "lbl_gm21", 1, "fra_sgm10", 0, 16, 335, 190, 18, "ヤング係数（kN/mm2）"},
      {TextBox, "txt_gm21", 1, "fra_sgm10", 0, 214, 334, 64, 20},
      {Label, "lbl_gm21", 2, "fra_sgm10", 0, 16, 359, 190, 36,
       "粘性土 C->N値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値(X)"},
      // Wide enough for every divisor the anchorage engine's result file carries.
      {TextBox, "txt_gm21", 9, "fra_sgm10", 0, 214, 366, 72, 20},

      {Frame, "fra_gm21", 6, "fra_sgm10", 0, 366, 8, 396, 226, "地盤反力係数(kh)"},
  };
  // Caption k belongs to kKhOptions[k], so the order here must follow that array and not the
  // numbers of the buttons.
  const std::array<const char*, 7> kh_captions = {
      "直接入力(kN/m3)",          "Ｎ値より計算（横山の図）",          "Ｎ値より計算（Kh=1500N）",
      "Ｎ値より計算（道路橋）",   "C(kN/m2)より計算（道路土工[仮設]）", "Ｅ0(kN/m2)より計算",
      "Ｎ値より計算（福岡・宇都の図）",
  };
  // Rows are 22 pixels apart: the first option stands at 16 and the seventh at 16 + 22 * 6 = 148.
  // Its box, one pixel higher and 20 tall, ends at 167, just clear of the frame for α at 174. An
  // eighth row would run into that frame.
  for (std::size_t k = 0; k < kKhOptions.size(); ++k) {
    const int top = 16 + 22 * static_cast<int>(k);
    specs.push_back({OptionButton, "opt_gm21", kKhOptions[k], "fra_gm21", 6, 8, top, 240, 18, kh_captions[k]});
    specs.push_back({TextBox, "txt_gm21", kKhBoxes[k], "fra_gm21", 6, 300, top - 1, 80, 20});
  }
  const std::vector<ControlSpec> rest = {
      {Frame, "fra_gm21", 10, "fra_gm21", 6, 8, 174, 380, 46, "地盤反力係数の推定に用いる係数α"},
      {Label, "lbl_gm21", 5, "fra_gm21", 10, 8, 19, 26, 18, "常時"},
      {TextBox, "txt_gm21", 2, "fra_gm21", 10, 36, 18, 56, 20},
      {Label, "lbl_gm21", 6, "fra_gm21", 10, 112, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm21", 12, "fra_gm21", 10, 152, 18, 56, 20},
      {Frame, "fra_gm21", 9, "fra_sgm10", 0, 366, 240, 396, 46, "杭の突出長(m)"},
      {Label, "lbl_gm21", 3, "fra_gm21", 9, 8, 19, 26, 18, "常時"},
      {TextBox, "txt_gm21", 10, "fra_gm21", 9, 36, 18, 56, 20},
      {Label, "lbl_gm21", 4, "fra_gm21", 9, 112, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm21", 11, "fra_gm21", 9, 152, 18, 56, 20},
      {CheckBox, "chk_gm21", 0, "fra_sgm10", 0, 366, 292, 230, 18, "計算値または入力値を３／４する"},
  };
  specs.insert(specs.end(), rest.begin(), rest.end());
  return specs;
}

// Kept in a static, unlike the other two tabs, so the reference stays valid and
// pile_group_page_fields() can take its address.
const std::vector<ControlSpec>& piles_tab() {
  using enum ui::Kind;
  // The two grids overlap, which works because pile_kind_clicked makes one visible and hides the
  // other.
  static const std::vector<ControlSpec> specs = {
      {Grid, "qveflg_gm21", 0, "fra_sgm10", kPilesTab, kPipeGridLeft / ui::kTwipsPerPixel,
       kGridTop / ui::kTwipsPerPixel, 548, 118},
      {Grid, "qveflg_km_hkui", ui::kNoIndex, "fra_sgm10", kPilesTab, kHGridLeft / ui::kTwipsPerPixel,
       kGridTop / ui::kTwipsPerPixel, 608, 118},
  };
  return specs;
}

// One input row of the bearing inputs: its caption, the push-in pile's box
// and the pull-out pile's box (row i holds boxes i and i + 10).
std::vector<ControlSpec> bearing_row(int frame, int row, int top, int label_width, int box_left, int height,
                                     const char* caption) {
  using enum ui::Kind;
  // The offset of 10 is a rule that bearing_rows() and never_shown() share: row 4 has label 4, box
  // 4 for the push-in pile and box 14 for the pull-out pile, 60 pixels further right. Rows must
  // therefore stay below 10, or their boxes would take indexes already in use.
  return {
      {Label, "lbl_gm22", row, "fra_gm22", frame, 8, top + 1, label_width, height, caption},
      {TextBox, "txt_gm22", row, "fra_gm22", frame, box_left, top, 56, 20},
      {TextBox, "txt_gm22", row + 10, "fra_gm22", frame, box_left + 60, top, 56, 20},
  };
}

// Spaced by the same 60 pixels as the boxes of bearing_row(), so each head stands over its column
// when both get the same left edge. The calls pass 11, 13 and 15, which makes 12, 14 and 16 the
// heads of the pull-out pile.
std::vector<ControlSpec> column_heads(int frame, int first_label, int left, int top) {
  using enum ui::Kind;
  return {
      {Label, "lbl_gm22", first_label, "fra_gm22", frame, left, top, 60, 18, "押し込み杭"},
      {Label, "lbl_gm22", first_label + 1, "fra_gm22", frame, left + 60, top, 60, 18, "引き抜き杭"},
  };
}

// The driven pile's frame stands beside the installation methods, wide
// enough for its second caption to break before "平均値"; the cast-in-place
// frame, never shown, shares the place of the inner-excavation frame.
std::vector<ControlSpec> bearing_tab() {
  using enum ui::Kind;
  // Left edges of the push-in boxes inside each frame. They go to the heads as well as the rows,
  // so changing one moves the whole table together.
  constexpr int kDrivenBoxes = 256;
  constexpr int kEmbeddedBoxes = 152;
  constexpr int kTipBoxes = 232;
  std::vector<ControlSpec> specs = {
      {Frame, "fra_gm22", 0, "fra_sgm10", kBearingTab, 8, 8, 272, 100, "打設工法"},
      {OptionButton, "opt_gm22", 0, "fra_gm22", 0, 8, 16, 110, 18, "打ち込み杭"},
      {OptionButton, "opt_gm22", 3, "fra_gm22", 0, 130, 16, 110, 18, "場所打ち杭"},
      {OptionButton, "opt_gm22", 1, "fra_gm22", 0, 8, 34, 150, 18, "中掘り杭(道路橋)"},
      {OptionButton, "opt_gm22", 2, "fra_gm22", 0, 8, 52, 110, 18, "埋込み杭"},
      {Label, "lbl_gm22", 10, "fra_gm22", 0, 8, 74, 256, 18, "（漁港構造物設計ガイド平成6年度版）"},
      {Frame, "fra_gm22", 1, "fra_sgm10", kBearingTab, 286, 8, 476, 100, "打ち込み杭"},
      {Frame, "fra_gm22", 2, "fra_sgm10", kBearingTab, 8, 112, 272, 122, "埋込み杭"},
      {Frame, "fra_gm22", 3, "fra_sgm10", kBearingTab, 286, 112, 476, 314, "中掘り杭：道路橋示方書"},
      {OptionButton, "opt_gm22", 4, "fra_gm22", 3, 8, 16, 460, 18, "最終打撃方式    [qd=300/5･N･a]"},
      {OptionButton, "opt_gm22", 5, "fra_gm22", 3, 8, 34, 460, 18,
       "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式                    (先端砂層)      [qd=150･N]"},
      {OptionButton, "opt_gm22", 6, "fra_gm22", 3, 8, 52, 460, 18,
       "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式                  (先端砂礫砂層)    [qd=200･N]"},
      {OptionButton, "opt_gm22", 7, "fra_gm22", 3, 8, 70, 460, 18,
       "ｺﾝｸﾘｰﾄ打設方式                     (砂礫層及び砂層)       [qd=3000]"},
      {OptionButton, "opt_gm22", 8, "fra_gm22", 3, 8, 88, 460, 18,
       "ｺﾝｸﾘｰﾄ打設方式                        (硬質粘土層)           [qd=3･qu]"},
      {OptionButton, "opt_gm22", 11, "fra_gm22", 3, 8, 106, 460, 18,
       "ｺﾝｸﾘｰﾄ打設方式                     (良質な砂礫層)          [qd=5000]"},
      {Frame, "fra_gm22", 7, "fra_gm22", 3, 8, 256, 460, 54, "杭周面に働く最大周面摩擦力度の推定"},
      {OptionButton, "opt_gm22", 14, "fra_gm22", 7, 8, 16, 340, 18, "(H8)  砂質土　N≦50，粘性土　0.5c（≦100）"},
      {OptionButton, "opt_gm22", 15, "fra_gm22", 7, 8, 34, 340, 18, "(H14) 砂質土　2N（≦100），粘性土　0.8c（≦100）"},
      {Frame, "fra_gm22", 4, "fra_sgm10", kBearingTab, 286, 112, 476, 80, "場所打ち杭"},
      {OptionButton, "opt_gm22", 9, "fra_gm22", 4, 8, 16, 400, 18,
       "砂礫層及び砂層(N≧30)                        [qd=3000]"},
      {OptionButton, "opt_gm22", 10, "fra_gm22", 4, 8, 34, 400, 18,
       "硬質粘土層                                        [qd=3･qu]"},
      {Label, "lbl_gm22", 9, "fra_gm22", 4, 8, 57, 150, 18, "qu：一軸圧縮強度(kN/m2)"},
      {TextBox, "txt_gm22", 9, "fra_gm22", 4, 160, 56, 60, 20},
  };
  const auto add = [&specs](const std::vector<ControlSpec>& more) {
    specs.insert(specs.end(), more.begin(), more.end());
  };
  // The frame numbers split the rows: 0 and 1 go to the driven pile, 2 and 3 to the embedded pile,
  // 4 to 8 to the inner excavation. Row numbers run on across the frames because they are also the
  // indexes of the labels and boxes.
  add(column_heads(1, 11, kDrivenBoxes, 18));
  add(bearing_row(1, 0, 36, 240, kDrivenBoxes, 18, "Ｎ1：杭先端位置でのＮ値"));
  add(bearing_row(1, 1, 60, 240, kDrivenBoxes, 36, "Ｎ2：杭先端から上方へ杭径の４倍までの       平均値"));
  add(column_heads(2, 13, kEmbeddedBoxes, 18));
  add(bearing_row(2, 2, 38, 140, kEmbeddedBoxes, 52,
                  "η：開端くいの閉塞効力                       (閉端くいでは η=1)"));
  add(bearing_row(2, 3, 94, 140, kEmbeddedBoxes, 18, "Ｎ：先端抵抗Ｎ値"));
  add(column_heads(3, 15, kTipBoxes, 126));
  add(bearing_row(3, 4, 144, 216, kTipBoxes, 18, "ａ：支持層への換算根入れ／杭径"));
  add(bearing_row(3, 5, 166, 216, kTipBoxes, 18, "Ｎ：先端地盤平均Ｎ値"));
  // Rows 6 and 7 share a caption but not a purpose: row 6 serves tip option 5, row 7 tip option 6,
  // and each has its own field in the record.
  add(bearing_row(3, 6, 188, 216, kTipBoxes, 18, "Ｎ：杭先端位置のＮ値"));
  add(bearing_row(3, 7, 210, 216, kTipBoxes, 18, "Ｎ：杭先端位置のＮ値"));
  add(bearing_row(3, 8, 232, 216, kTipBoxes, 18, "qu：一軸圧縮強度(kN/m2)"));
  return specs;
}

// The controls that are created hidden and never shown; the values of the
// inputs among them pass through set and put all the same.
std::vector<ControlRef> never_shown() {
  // Besides the reduction of kh, the projection inputs and the cast-in-place choice, this takes
  // away the whole pull-out column of the bearing inputs: its heads 12, 14 and 16 here, its boxes
  // 10 to 18 in the loop.
  std::vector<ControlRef> controls = {
      {"chk_gm21", 0}, {"fra_gm21", 9},  {"lbl_gm21", 3},  {"txt_gm21", 10}, {"lbl_gm21", 4},
      {"txt_gm21", 11}, {"lbl_gm22", 12}, {"lbl_gm22", 14}, {"lbl_gm22", 16}, {"opt_gm22", 3},
      {"fra_gm22", 4},
  };
  for (int row = 0; row <= 8; ++row) controls.push_back({"txt_gm22", row + 10});
  return controls;
}

// ---- Fields -------------------------------------------------------------

app::AnchorPileGroup& group(ProjectData& p) { return p.anchor_pile_group; }

// In this and the following groups each pair is the stored code first and the button's index
// second. The function at the end returns a reference to the record's field, so one table serves
// both for showing and for storing.
const OptionGroup kPileKind{"opt_gm21",
                            {{formats::kGroupPipePiles, kSteelPipePile}, {formats::kGroupHPiles, kHPile, false}},
                            kNoButton,
                            formats::kGroupHPiles,
                            [](ProjectData& p) -> std::int16_t& { return group(p).group_pile_kind; }};
const OptionGroup kMethod{"opt_gm21", {{0, kAxialOnly}, {1, kLateral, false}}, kNoButton, 1,
                          [](ProjectData& p) -> std::int16_t& { return group(p).group_method; }};
const OptionGroup kCrossing{"opt_gm21", {{0, kAtTie}, {1, kAtSurface, false}}, kNoButton, 1,
                            [](ProjectData& p) -> std::int16_t& { return group(p).group_failure_plane_crossing; }};
// The stored code is the method's place in kKhOptions, not its button: codes 0 to 5 are buttons 7
// to 12, and code 6 is button 19.
const OptionGroup kKhMethod{"opt_gm21", {{0, 7}, {1, 8}, {2, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 19}}, kNoButton,
                            kKeepField, [](ProjectData& p) -> std::int16_t& { return group(p).group_kh_method; }};
const OptionGroup kHeadSpring{"opt_gm21", {{0, 13}, {1, 14}, {2, 15, false}}, kNoButton, 2,
                              [](ProjectData& p) -> std::int16_t& { return group(p).pile_head_spring; }};
// Codes run one ahead of the buttons: a driven pile is code 1 on button 0, the hidden
// cast-in-place pile code 4 on button 3.
const OptionGroup kInstallMethod{"opt_gm22", {{1, kDriven}, {2, kInnerExcavation}, {3, kEmbedded}, {4, 3, false}},
                                 kDriven, 4, [](ProjectData& p) -> std::int16_t& { return group(p).driving_method; }};
// Codes 1 to 5 are buttons 4 to 8; code 6 jumps to button 11, since 9 and 10 are the choices of
// the cast-in-place frame.
const OptionGroup kTipMethod{"opt_gm22", {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 11}}, 4, kKeepField,
                             [](ProjectData& p) -> std::int16_t& { return group(p).bored_tip_method; }};
const OptionGroup kSkinFriction{"opt_gm22", {{0, 14}, {1, 15}}, kNoButton, kKeepField,
                                [](ProjectData& p) -> std::int16_t& { return group(p).skin_friction_code; }};

// Each entry holds the box's name and index, the pattern its number is shown in, and access to the
// field by reference, so show_all and store_all can share the table. The table is built once, at
// the first call.
const std::vector<NumberBox>& constants() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm21", 0, "###0.0", [](ProjectData& p) -> double& { return group(p).concrete_unit_weight; }},
      {"txt_gm21", 1, "###0.0", [](ProjectData& p) -> double& { return group(p).group_young_modulus; }},
  };
  return boxes;
}

// Every kh method has a field of its own, so a number typed for one method is not overwritten by
// choosing another.
const std::vector<NumberBox>& kh_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm21", 3, "#####0.0", [](ProjectData& p) -> double& { return group(p).group_kh_direct; }},
      {"txt_gm21", 4, "###0.0", [](ProjectData& p) -> double& { return group(p).group_kh_n_yokoyama; }},
      {"txt_gm21", 5, "###0.0", [](ProjectData& p) -> double& { return group(p).group_kh_n_1500; }},
      {"txt_gm21", 6, "###0.0", [](ProjectData& p) -> double& { return group(p).group_kh_n_road_bridge; }},
      {"txt_gm21", 7, "###0.000", [](ProjectData& p) -> double& { return group(p).group_kh_cohesion; }},
      {"txt_gm21", 8, "###0.0", [](ProjectData& p) -> double& { return group(p).group_kh_e0; }},
      {"txt_gm21", 13, "###0.0", [](ProjectData& p) -> double& { return group(p).group_kh_n_fukuoka; }},
  };
  return boxes;
}

// Element 0 is the α of the normal case (box 2), element 1 that of the seismic case (box 12).
const std::vector<NumberBox>& alpha_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm21", 2, "#0", [](ProjectData& p) -> double& { return group(p).group_alpha[0]; }},
      {"txt_gm21", 12, "#0", [](ProjectData& p) -> double& { return group(p).group_alpha[1]; }},
  };
  return boxes;
}

const std::vector<NumberBox>& divisor_and_projection() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm21", 9, "###0.0", [](ProjectData& p) -> double& { return group(p).qu_divisor; }},
      {"txt_gm21", 10, "###0.000", [](ProjectData& p) -> double& { return group(p).group_projection[0]; }},
      {"txt_gm21", 11, "###0.000", [](ProjectData& p) -> double& { return group(p).group_projection[1]; }},
  };
  return boxes;
}

// The driven and the embedded pile.
const std::vector<NumberBox>& driven_and_embedded() {
  // The first index of bearing_n_values is the kind of N value, the second the pile, 0 for push-in
  // and 1 for pull-out. The kinds do not follow the rows: rows 0 and 1 are kinds 0 and 1, but row
  // 3 is kind 5, because kinds 2 to 4 belong to the inner excavation.
  static const std::vector<NumberBox> boxes = {
      {"txt_gm22", 0, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[0][0]; }},
      {"txt_gm22", 1, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[1][0]; }},
      {"txt_gm22", 10, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[0][1]; }},
      {"txt_gm22", 11, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[1][1]; }},
      {"txt_gm22", 2, "0.00", [](ProjectData& p) -> double& { return group(p).embedded_eta[0]; }},
      {"txt_gm22", 3, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[5][0]; }},
      {"txt_gm22", 12, "0.00", [](ProjectData& p) -> double& { return group(p).embedded_eta[1]; }},
      {"txt_gm22", 13, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[5][1]; }},
  };
  return boxes;
}

// The tip of an inner-excavation pile.
const std::vector<NumberBox>& tip_numbers() {
  // Rows 5, 6 and 7 hold the N values of kinds 2, 3 and 4. Row 4 is the ratio of embedment to
  // diameter and row 8 the strength qu, each kept in its own array.
  static const std::vector<NumberBox> boxes = {
      {"txt_gm22", 4, "0.00", [](ProjectData& p) -> double& { return group(p).bored_ratio[0]; }},
      {"txt_gm22", 5, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[2][0]; }},
      {"txt_gm22", 6, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[3][0]; }},
      {"txt_gm22", 7, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[4][0]; }},
      {"txt_gm22", 8, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_qu[0][0]; }},
      {"txt_gm22", 14, "0.00", [](ProjectData& p) -> double& { return group(p).bored_ratio[1]; }},
      {"txt_gm22", 15, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[2][1]; }},
      {"txt_gm22", 16, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[3][1]; }},
      {"txt_gm22", 17, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_n_values[4][1]; }},
      {"txt_gm22", 18, "0.0", [](ProjectData& p) -> double& { return group(p).bearing_qu[0][1]; }},
  };
  return boxes;
}

// set() shows this field, but put() does not read the box back; it writes the field itself.
const CheckField kKhReduction{"chk_gm21", 0,
                              [](ProjectData& p) -> std::int16_t& { return group(p).group_kh_reduction; }, true};

// The button of a stored code, kNoButton for a code the group does not list.
int button_of_code(const OptionGroup& options, int code) {
  // For kKhMethod code 6 gives button 19, while code 9 runs through the list and gives kNoButton.
  // Callers have to test for that before using the result as an index.
  for (const OptionChoice& choice : options.choices) {
    if (choice.code == code) return choice.index;
  }
  return kNoButton;
}

// ---- Groups of controls that the rules switch ---------------------------

std::vector<ControlRef> kh_frame_with_options_and_boxes() {
  // Holds the boxes as well, so that axial-only calculation can close the whole kh frame in one
  // step.
  std::vector<ControlRef> controls = {{"fra_gm21", 6}};
  for (int option : kKhOptions) controls.push_back({"opt_gm21", option});
  for (int box : kKhBoxes) controls.push_back({"txt_gm21", box});
  return controls;
}
// Leaves out the number boxes on purpose: enabling this list must not open all seven, as only the
// box of the selected method may be open.
const std::vector<ControlRef> kKhFrameAndOptions = {{"fra_gm21", 6},  {"opt_gm21", 7},  {"opt_gm21", 8},
                                                    {"opt_gm21", 9},  {"opt_gm21", 10}, {"opt_gm21", 11},
                                                    {"opt_gm21", 12}, {"opt_gm21", 19}};
const std::vector<ControlRef> kSpring = {{"fra_gm21", 7}, {"opt_gm21", 13}, {"opt_gm21", 14}, {"opt_gm21", 15}};
const std::vector<ControlRef> kProjectionGroup = {
    {"fra_gm21", 9}, {"lbl_gm21", 3}, {"txt_gm21", 10}, {"lbl_gm21", 4}, {"txt_gm21", 11}};
// A case's label and box are kept apart from the frame so that the normal and the seismic case can
// be opened one by one.
const std::vector<ControlRef> kNormalProjection = {{"lbl_gm21", 3}, {"txt_gm21", 10}};
const std::vector<ControlRef> kSeismicProjection = {{"lbl_gm21", 4}, {"txt_gm21", 11}};
const std::vector<ControlRef> kAlphaGroup = {
    {"fra_gm21", 10}, {"lbl_gm21", 5}, {"txt_gm21", 2}, {"lbl_gm21", 6}, {"txt_gm21", 12}};
const std::vector<ControlRef> kNormalAlpha = {{"lbl_gm21", 5}, {"txt_gm21", 2}};
const std::vector<ControlRef> kSeismicAlpha = {{"lbl_gm21", 6}, {"txt_gm21", 12}};
// The label is the design-guide note printed under the installation methods; it is switched
// together with the methods for pipes.
const std::vector<ControlRef> kMethodsForPipesOnly = {{"opt_gm22", 1}, {"opt_gm22", 2}, {"lbl_gm22", 10}};

// Row i of the bearing inputs: its caption and both piles' boxes.
std::vector<ControlRef> bearing_rows(std::initializer_list<int> rows) {
  // For row 4 this gives label 4 and boxes 4 and 14, following the numbering of bearing_row().
  std::vector<ControlRef> controls;
  for (int row : rows) {
    controls.push_back({"lbl_gm22", row});
    controls.push_back({"txt_gm22", row});
    controls.push_back({"txt_gm22", row + 10});
  }
  return controls;
}

// Everything an installation method may have enabled.
std::vector<ControlRef> every_bearing_input() {
  // The frame of the installation methods and its buttons 0 to 3 are missing by intent:
  // install_method_clicked disables this whole list, and the user must still be able to choose
  // another method afterwards.
  std::vector<ControlRef> controls = {{"fra_gm22", 1}, {"fra_gm22", 2}, {"fra_gm22", 3}, {"fra_gm22", 4},
                                      {"fra_gm22", 7}, {"opt_gm22", 14}, {"opt_gm22", 15}};
  for (int head = 11; head <= 16; ++head) controls.push_back({"lbl_gm22", head});
  for (const ControlRef& ref : bearing_rows({0, 1, 2, 3, 4, 5, 6, 7, 8})) controls.push_back(ref);
  for (int option = 4; option <= 11; ++option) controls.push_back({"opt_gm22", option});
  return controls;
}

// Names the two column heads but none of the rows, because which row opens depends on the tip
// option and is settled by tip_rows_of().
const std::vector<ControlRef> kInnerExcavationChoices = {
    {"fra_gm22", 3},  {"fra_gm22", 7},  {"opt_gm22", 4},  {"opt_gm22", 5},  {"opt_gm22", 6},  {"opt_gm22", 7},
    {"opt_gm22", 8},  {"opt_gm22", 11}, {"opt_gm22", 14}, {"opt_gm22", 15}, {"lbl_gm22", 15}, {"lbl_gm22", 16}};

// The tip rows a tip option uses (none for options 7 and 11).
std::vector<ControlRef> tip_rows_of(int option) {
  // The rows follow the formula in each button's caption: option 4 (qd=300/5･N･a) needs a and N,
  // options 5 and 6 an N value, option 8 (qd=3･qu) the strength. Options 7 and 11 have a fixed qd,
  // so they need no input.
  switch (option) {
    case 4: return bearing_rows({4, 5});
    case 5: return bearing_rows({6});
    case 6: return bearing_rows({7});
    case 8: return bearing_rows({8});
    default: return {};
  }
}

bool is_tip_option(int index) { return std::find(kTipOptions.begin(), kTipOptions.end(), index) != kTipOptions.end(); }
bool is_kh_option(int index) { return std::find(kKhOptions.begin(), kKhOptions.end(), index) != kKhOptions.end(); }
bool is_alpha_kh_option(int index) {
  return std::find(kAlphaKhOptions.begin(), kAlphaKhOptions.end(), index) != kAlphaKhOptions.end();
}

}  // namespace

// Creates the controls of all three tabs first, since hiding them, fetching the grids and
// attaching the checks all look controls up in the form. The page holds no project values until
// set() is called.
PileGroupPage::PileGroupPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, conditions_tab());
  build_controls(form_, piles_tab());
  build_controls(form_, bearing_tab());
  set_visible(form_, never_shown(), false);
  form_("chk_gm21", 0).set_enabled(false);
  ui::GridModel& pipes = form_("qveflg_gm21", 0).grid();
  // The check is told its columns through the constants of the grid header, so a column added
  // before them in the grid must be matched there.
  pipes.set_edit_check(pipe_wall_check(pipes, window_.desktop(), kGroupPipeDiameterCol, kGroupPipeThicknessCol,
                                       formats::kGroupPipeDiameterDomain));
  ui::GridModel& h_piles = form_("qveflg_km_hkui").grid();
  h_piles.set_edit_check(h_pile_size_check(h_piles, window_.desktop(), kGroupHHeightCol,
                                           formats::kGroupHPileSizeDomain, formats::kGroupHPilePlateDomain));
  form_.on(ui::Event::Click, "opt_gm21", [this](ui::Control& option) {
    condition_clicked(option.index());
    // Comes after condition_clicked, which has by then given both grids the batter domain of the
    // lateral method; asked earlier, the grids would judge by the previous domain. While set()
    // fills the page no message is wanted, which is what showing_project_ prevents.
    if (option.index() == kLateral && !showing_project_) tell_batters_beyond_method();
  });
  form_.on(ui::Event::Click, "opt_gm22", [this](ui::Control& option) { bearing_clicked(option.index()); });
}

// The handlers set the state of the dependent inputs from the options as
// they stand at each call, so the order of these steps matters: the explicit
// calls for the crossing and the kh method bring in line what the method's
// call saw of the page's previous contents.
void PileGroupPage::set() {
  // Stays true until the last step of set(), so selecting the lateral method from the record
  // cannot open the message about batters.
  showing_project_ = true;
  app::AnchorPileGroup& record = group(data_);
  const int embedment_method = data_.basic_conditions.embedment_method;
  // Comes well before the installation method, because pile_kind_clicked selects the driven pile
  // for H-section piles. Showing the stored method further down then has the last word.
  show(form_, kPileKind, data_);
  // Selects the button of the stored code and runs its rule directly. For method code 1 that is
  // button 1, then condition_clicked(1) and from there method_clicked. A code without a button
  // leaves the group and its dependent inputs as they were.
  const auto select_and_run = [this](const OptionGroup& options) {
    const int button = button_of_code(options, options.field(data_));
    if (button == kNoButton) return;
    form_(options.name, button).set_value(1);
    condition_clicked(button);
  };
  select_and_run(kMethod);
  enable_rise_options(form_, kRise, embedment_method);
  // Showing the page can change the record here: the stored position is replaced by the one fitted
  // to the embedment method. It has to happen before show_rise, which would otherwise select from
  // the unfitted value.
  record.group_rise_position = fitted_rise_position(record.group_rise_position, embedment_method);
  show_rise(form_, kRise, record.group_rise_position, record.group_rise_deeper);
  show_all(form_, constants(), data_);
  select_and_run(kCrossing);
  select_and_run(kKhMethod);
  show_all(form_, kh_numbers(), data_);
  show(form_, kKhReduction, data_);
  show_all(form_, alpha_numbers(), data_);
  show(form_, kHeadSpring, data_);
  // Must follow the crossing, whose handler writes 0.000 into both projection boxes when the
  // planes cross at the ground surface. Shown earlier, the record's projections would be
  // overwritten on the page and lost at the next put().
  show_all(form_, divisor_and_projection(), data_);
  // Both grids are filled whichever pile kind is chosen, so the hidden one holds this project's
  // values when the user switches to it and when put() reads it.
  set_kumikui_grid(form_("qveflg_gm21", 0).grid(), record);
  set_hkumikui_grid(form_("qveflg_km_hkui").grid(), record);
  // Comes before the tip method, as bearing_clicked passes a tip option on only while the inner
  // excavation is selected.
  show(form_, kInstallMethod, data_);
  show_all(form_, driven_and_embedded(), data_);
  show(form_, kTipMethod, data_);
  show_all(form_, tip_numbers(), data_);
  show(form_, kSkinFriction, data_);
  showing_project_ = false;
}

// Takes in the hidden and disabled inputs and both grids along with the visible ones, so the
// numbers of methods and pile kinds not in use are kept. This relies on set() having filled the
// page before; otherwise the record would receive what the controls held earlier.
void PileGroupPage::put() {
  app::AnchorPileGroup& record = group(data_);
  store(form_, kPileKind, data_);
  store(form_, kMethod, data_);
  store_rise(form_, kRise, record.group_rise_position, record.group_rise_deeper);
  store_all(form_, constants(), data_);
  store(form_, kCrossing, data_);
  store(form_, kKhMethod, data_);
  store_all(form_, kh_numbers(), data_);
  // The 3/4 reduction of kh cannot be chosen on the page: a commit clears it.
  record.group_kh_reduction = 0;
  store_all(form_, alpha_numbers(), data_);
  store(form_, kHeadSpring, data_);
  store_all(form_, divisor_and_projection(), data_);
  put_kumikui_grid(form_("qveflg_gm21", 0).grid(), record);
  put_hkumikui_grid(form_("qveflg_km_hkui").grid(), record);
  store(form_, kInstallMethod, data_);
  store_all(form_, driven_and_embedded(), data_);
  store(form_, kTipMethod, data_);
  store_all(form_, tip_numbers(), data_);
  store(form_, kSkinFriction, data_);
}

bool PileGroupPage::selected21(int index) const { return form_("opt_gm21", index).value() == 1; }
bool PileGroupPage::selected22(int index) const { return form_("opt_gm22", index).value() == 1; }

// Routes a click to the rule of its group. The groups do not overlap, so the order of the tests
// does not matter. The rise options (2, 3, 4, 18) and the head springs (13 to 15) match no branch
// because no other input depends on them.
void PileGroupPage::condition_clicked(int index) {
  if (index == kAxialOnly || index == kLateral) {
    method_clicked(index);
  } else if (index == kAtTie || index == kAtSurface) {
    crossing_clicked(index);
  } else if (is_kh_option(index)) {
    kh_clicked(index);
  } else if (index == kSteelPipePile || index == kHPile) {
    pile_kind_clicked(index);
  }
}

// Axial bearing alone needs no subgrade reaction, spring, projection or α;
// the lateral resistance takes smaller batters.
void PileGroupPage::method_clicked(int index) {
  const int method = index == kLateral ? formats::kHkeGroupLateralMethod : formats::kHkeGroupAxialMethod;
  // Both grids get the domain, the hidden one too: pile_kind_clicked does not set it, so a later
  // change of pile kind would otherwise bring up a grid still judging by the old method.
  set_batter_domain(form_("qveflg_gm21", 0).grid(), method);
  set_batter_domain(form_("qveflg_km_hkui").grid(), method);
  if (index == kAxialOnly) {
    for (const auto& controls : {kh_frame_with_options_and_boxes(), kSpring, kProjectionGroup, kAlphaGroup}) {
      set_enabled(form_, controls, false);
    }
    return;
  }
  // Opens the frame and the options only; the next steps decide which single kh box, which
  // projection boxes and which α boxes follow.
  set_enabled(form_, kKhFrameAndOptions, true);
  set_enabled(form_, kSpring, true);
  enable_kh_box_of_selection();
  if (selected21(kAtTie)) {
    // A pair of a case not computed keeps its state.
    const auto& basic = data_.basic_conditions;
    // The frame opens whatever cases are computed. With only the normal case computed, box 10 is
    // enabled here and box 11 is not touched, in contrast to enable_projection(), which sets both
    // pairs either way.
    form_("fra_gm21", 9).set_enabled(true);
    if (basic.case_normal == 1) set_enabled(form_, kNormalProjection, true);
    if (basic.case_seismic == 1) set_enabled(form_, kSeismicProjection, true);
  } else {
    set_enabled(form_, kProjectionGroup, false);
  }
  // A kh method chosen earlier stays selected while axial-only calculation has it disabled, so α
  // has to be worked out again from the selection when the lateral method returns.
  if (std::any_of(kAlphaKhOptions.begin(), kAlphaKhOptions.end(), [this](int k) { return selected21(k); })) {
    enable_alpha();
  } else {
    set_enabled(form_, kAlphaGroup, false);
  }
}

// A batter the lateral method does not take stays as it was typed, marked in
// its cell and refused at Run; the user who chose the method hears of it now.
void PileGroupPage::tell_batters_beyond_method() {
  // Only the grid of the chosen pile kind is examined, so the user is not told of batters in a
  // grid that is not on view.
  const ui::GridModel& grid = (selected21(kHPile) ? form_("qveflg_km_hkui") : form_("qveflg_gm21", 0)).grid();
  const int col = batter_col(grid);
  std::string text;
  // Starts below the header row. domain_missed returns null for a batter within its range; each
  // other one adds a line with the cell's caption, its text and the range it misses, so one box
  // reports both piles.
  for (int row = grid.fixed_rows(); row < grid.rows(); ++row) {
    const formats::ValueDomain* domain = grid.domain_missed(row, col);
    if (domain == nullptr) continue;
    text += "「杭条件」の「" + ui::cell_caption(grid, row, col) + "」の値「" + grid.cell_text(row, col) + "」は、" +
            domain->what + "の入力できる範囲(" + formats::domain_text(*domain) + ")にありません。\r\n";
  }
  if (text.empty()) return;
  window_.desktop().show_box(
      {text + "計算の前に入力し直してください。", "組杭の計算方法", ui::Buttons::Ok, ui::Icon::Exclamation});
}

void PileGroupPage::enable_kh_box_of_selection() {
  // Works from the selected option, for the moment when the lateral method comes back and no kh
  // button has been clicked. If none is selected, all seven boxes end up closed.
  for (std::size_t k = 0; k < kKhOptions.size(); ++k) {
    form_("txt_gm21", kKhBoxes[k]).set_enabled(selected21(kKhOptions[k]));
  }
}

// The piles project above the ground only when the failure planes cross at
// the tie.
void PileGroupPage::crossing_clicked(int index) {
  // Crossing at the ground surface disables the projection inputs and also resets them, so the
  // next put() stores 0 for both cases. Going back to the tie does not bring the former numbers
  // back.
  if (index == kAtSurface) {
    set_enabled(form_, kProjectionGroup, false);
    form_("txt_gm21", 10).set_text(kNoProjection);
    form_("txt_gm21", 11).set_text(kNoProjection);
    return;
  }
  // With axial-only calculation the inputs stay closed even for a crossing at the tie, but their
  // numbers are left alone, unlike in the branch above.
  if (selected21(kAxialOnly)) {
    set_enabled(form_, kProjectionGroup, false);
    return;
  }
  enable_projection();
}

void PileGroupPage::enable_projection() {
  const auto& basic = data_.basic_conditions;
  form_("fra_gm21", 9).set_enabled(true);
  // Sets each pair one way or the other. With the normal case computed and the seismic case not,
  // box 10 opens and box 11 closes, whatever state they had before.
  set_enabled(form_, kNormalProjection, basic.case_normal == 1);
  set_enabled(form_, kSeismicProjection, basic.case_seismic == 1);
}

void PileGroupPage::enable_alpha() {
  const auto& basic = data_.basic_conditions;
  // The frame opens in any event, while each label and box follows its own case, so a case that is
  // not computed shows its α but does not take input.
  form_("fra_gm21", 10).set_enabled(true);
  set_enabled(form_, kNormalAlpha, basic.case_normal != 0);
  set_enabled(form_, kSeismicAlpha, basic.case_seismic != 0);
}

// α belongs to the kh estimates of the road-bridge rules under the lateral
// method.
void PileGroupPage::kh_clicked(int index) {
  // Under the lateral method the clicked option alone decides: button 8 opens box 4 and closes the
  // other six. Under axial-only calculation the boxes are not touched and so stay closed, as
  // method_clicked left them.
  if (selected21(kLateral)) {
    for (std::size_t k = 0; k < kKhOptions.size(); ++k) {
      form_("txt_gm21", kKhBoxes[k]).set_enabled(kKhOptions[k] == index);
    }
  }
  // Button 10 under the lateral method opens α, button 8 closes it. If neither calculation method
  // is selected yet, an α method leaves the group as it is.
  if (!is_alpha_kh_option(index) || selected21(kAxialOnly)) {
    set_enabled(form_, kAlphaGroup, false);
  } else if (selected21(kLateral)) {
    enable_alpha();
  }
}

// Each kind shows its own grid; H-section piles are driven only.
void PileGroupPage::pile_kind_clicked(int index) {
  ui::Control& pipe_grid = form_("qveflg_gm21", 0);
  ui::Control& h_grid = form_("qveflg_km_hkui");
  if (index == kSteelPipePile) {
    // Makes the two further methods available again but leaves the selection alone, so after a
    // change from H-section piles the driven method remains chosen.
    set_enabled(form_, kMethodsForPipesOnly, true);
    pipe_grid.move(kPipeGridLeft, kGridTop);
    pipe_grid.set_visible(true);
    h_grid.set_visible(false);
    return;
  }
  pipe_grid.set_visible(false);
  h_grid.move(kHGridLeft, kGridTop);
  h_grid.set_visible(true);
  // The driven method is selected before the others are disabled, so that no disabled method is
  // left as the chosen one.
  form_("opt_gm22", kDriven).set_value(1);
  set_enabled(form_, kMethodsForPipesOnly, false);
}

void PileGroupPage::bearing_clicked(int index) {
  // The two tests cannot both hold, as the methods are 0 to 3 and the tip options begin at 4. A
  // tip option has an effect only while the inner excavation is selected; otherwise its rows would
  // open under another method.
  if (index >= kDriven && index <= kLastInstallMethod) install_method_clicked(index);
  if (selected22(kInnerExcavation) && is_tip_option(index)) tip_method_clicked(index);
}

// Each installation method opens its own inputs; a cast-in-place pile has
// none.
void PileGroupPage::install_method_clicked(int index) {
  // Everything is closed first, so whatever the previous method had opened goes without this
  // function knowing which method that was.
  set_enabled(form_, every_bearing_input(), false);
  switch (index) {
    case kDriven:
      set_enabled(form_, {{"fra_gm22", 1}, {"lbl_gm22", 11}, {"lbl_gm22", 12}}, true);
      set_enabled(form_, bearing_rows({0, 1}), true);
      break;
    case kInnerExcavation:
      set_enabled(form_, kInnerExcavationChoices, true);
      // Reopens the rows of the tip option already selected, since the step at the top has closed
      // them. Options 7 and 11 are not looked for because they have no rows, and the search ends
      // at the first hit, as one option is selected at a time.
      for (int option : {4, 5, 6, 8}) {
        if (selected22(option)) {
          set_enabled(form_, tip_rows_of(option), true);
          break;
        }
      }
      break;
    case kEmbedded:
      set_enabled(form_, {{"fra_gm22", 2}, {"lbl_gm22", 13}, {"lbl_gm22", 14}}, true);
      set_enabled(form_, bearing_rows({2, 3}), true);
      break;
    // Reached by the cast-in-place method, index 3, which leaves all the bearing inputs closed.
    default: break;
  }
}

void PileGroupPage::tip_method_clicked(int index) {
  // Closes all five tip rows before opening those in use: going from option 4 to option 5 closes
  // rows 4 and 5 and opens row 6.
  set_enabled(form_, bearing_rows({4, 5, 6, 7, 8}), false);
  set_enabled(form_, tip_rows_of(index), true);
}

// Describes the page's coded fields without needing a form: the layouts are built anew and matched
// with the option tables, then the choices a user cannot reach are taken out.
std::vector<CodedField> pile_group_page_fields() {
  // Held in named variables because the array of pointers below refers to them until the function
  // ends.
  const std::vector<ControlSpec> conditions = conditions_tab();
  const std::vector<ControlSpec> bearing = bearing_tab();
  const std::vector<ControlSpec>* const specs[] = {&conditions, &piles_tab(), &bearing};
  std::vector<CodedField> fields;
  // The page handles the rise through its own functions, not an option table, so a group is put
  // together here for this list alone. Button 18 is not in it, since the deeper-of-two choice is
  // kept in a second field, group_rise_deeper.
  const OptionGroup rise{"opt_gm21",
                         {{kRiseDesignBottom, kRise.design_bottom},
                          {kRiseVirtualBottom, kRise.virtual_bottom},
                          {kRiseFirstZero, kRise.first_zero}},
                         kNoButton,
                         kKeepField,
                         [](ProjectData& p) -> std::int16_t& { return group(p).group_rise_position; }};
  // The page never shows the cast-in-place piles nor the reduction of kh:
  // no user chooses them.
  const std::vector<ControlRef> hidden = never_shown();
  // Names are compared as text through string_view; comparing the char pointers would compare
  // addresses, which need not agree for equal names.
  const auto shown = [&hidden](const char* name, int index) {
    return std::ranges::none_of(
        hidden, [&](const ControlRef& ref) { return std::string_view(ref.name) == name && ref.index == index; });
  };
  for (const OptionGroup* options : {&kPileKind, &kMethod, &kCrossing, &kKhMethod, &kHeadSpring, &kInstallMethod,
                                     &kTipMethod, &kSkinFriction, &rise}) {
    CodedField field = option_field(*options, specs);
    // A choice goes when its button is hidden. Of the installation methods, code 4 leads to button
    // 3, which never_shown() lists, so codes 1 to 3 remain.
    std::erase_if(field.choices, [&](const CodedChoice& choice) {
      return !shown(options->name, button_of_code(*options, choice.code));
    });
    fields.push_back(field);
  }
  // The reduction's check box is in never_shown(), so at present no field is added for it; taking
  // it off that list would be enough to include it here.
  if (shown(kKhReduction.name, kKhReduction.index)) fields.push_back(check_field(kKhReduction, specs));
  return fields;
}

}  // namespace pages
