/*
 * Lays out the anchor plate page on two tabs, conditions and partial factors, and moves its values
 * between the controls and the project's anchor plate record. Tables of bindings name a control
 * and the field behind it, and the same tables serve set(), which shows the record, and put(),
 * which stores it. The constructor must have built the controls and filled the lists before either
 * runs, and put() relies on a preceding set() for the values of hidden inputs. The design method
 * and the computed load cases decide which groups of controls are enabled. A separate function
 * describes the page's coded choices from the layout tables alone, without a form.
 */
#include "app/pages/anchor_plate_page.h"

#include <algorithm>
#include <string_view>

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/failure_plane_rise.h"
#include "app/pages/layout.h"

namespace pages {

namespace {

using app::ProjectData;

constexpr int kPage = ui::kAnchorPlatePage;
constexpr int kFactorsTab = 1;  // "安全係数"

// opt_gm20 indexes with a rule.
constexpr int kAllowableStress = 3;
// These are button indices, not stored codes: kDesignMethod pairs code 0 with button 3 and code 1
// with button 4.
constexpr int kLimitState = 4;

// Buttons 3 and 4 of the same control array choose the design method, which is why the rise
// options jump from 2 to 5.
constexpr RiseOptions kRise{"opt_gm20", 0, 1, 2, 5};

// The position in the list is the code stored in the project, so SD345 is 4. Reordering or
// inserting a grade would change the meaning of projects already saved.
const std::vector<const char*> kBarGrades = {"SR235", "SR295", "SD295A", "SD295B", "SD345", "SD390"};
// Stored by position as well: 0 is the minimum reinforcement entry, D13 is 3 and D51 is 13. A new
// size can go only at the end without shifting existing codes.
const std::vector<const char*> kBarSizes = {"最小鉄筋", "D6",  "D10", "D13", "D16", "D19", "D22",
                                            "D25",     "D29", "D32", "D35", "D38", "D41", "D51"};

// ---- Layout -------------------------------------------------------------

// Three boxes of one value by case in a frame of their own.
std::vector<ControlSpec> by_case(int frame, int top, int width, const char* caption, std::array<int, 3> labels,
                                 std::array<int, 3> boxes) {
  using enum ui::Kind;
  // Labels and boxes are passed in the order normal, seismic, towing. Positions are relative to
  // the frame, and the last box ends at 280 + 56 = 336, so a frame has to be wider than that; the
  // callers use 350 and 380.
  return {
      {Frame, "fra_gm20", frame, "fra_sgm9", 0, 8, top, width, 46, caption},
      {Label, "lbl_gm20", labels[0], "fra_gm20", frame, 8, 19, 26, 18, "常時"},
      {TextBox, "txt_gm20", boxes[0], "fra_gm20", frame, 36, 18, 56, 20},
      {Label, "lbl_gm20", labels[1], "fra_gm20", frame, 112, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm20", boxes[1], "fra_gm20", frame, 152, 18, 56, 20},
      {Label, "lbl_gm20", labels[2], "fra_gm20", frame, 228, 19, 50, 18, "けん引時"},
      {TextBox, "txt_gm20", boxes[2], "fra_gm20", frame, 280, 18, 56, 20},
  };
}

// The same inside another frame.
std::vector<ControlSpec> by_case_in(const char* parent, int parent_index, int frame, int top, const char* caption,
                                    std::array<int, 3> labels, std::array<int, 3> boxes) {
  // by_case() puts its frame on the first tab. Moving the group means changing the parent of that
  // one entry, since the labels and boxes name the frame and follow it.
  std::vector<ControlSpec> specs = by_case(frame, top, 380, caption, labels, boxes);
  // This relies on by_case() listing the frame first; with another order a label or box would be
  // moved instead.
  specs.front().parent = parent;
  specs.front().parent_index = parent_index;
  return specs;
}

// The indices within a control array are identifiers and not positions: the towing case uses label
// 41 and box 36 next to 0 and 1. The bindings and enabling groups further down refer to the same
// numbers, so a changed index has to be changed there too.
std::vector<ControlSpec> conditions_tab() {
  using enum ui::Kind;
  std::vector<ControlSpec> specs = by_case(0, 8, 350, "控え版安全率", {0, 1, 41}, {0, 1, 36});
  // Option buttons share one array name, so the parent frame shows which choice they belong to: 0,
  // 1, 2 and 5 sit in frame 1, and 3 and 4 in frame 2.
  const std::vector<ControlSpec> rest = {
      {Frame, "fra_gm20", 1, "fra_sgm9", 0, 8, 58, 350, 92, "主働崩壊面の立ち上げ位置"},
      {OptionButton, "opt_gm20", 0, "fra_gm20", 1, 8, 16, 334, 18, "設計海底面"},
      {OptionButton, "opt_gm20", 1, "fra_gm20", 1, 8, 34, 334, 18, "仮想海底面"},
      {OptionButton, "opt_gm20", 2, "fra_gm20", 1, 8, 52, 334, 18, "曲げﾓｰﾒﾝﾄ第一０点"},
      {OptionButton, "opt_gm20", 5, "fra_gm20", 1, 8, 70, 334, 18,
       "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう"},
      {Frame, "fra_gm20", 4, "fra_sgm9", 0, 8, 154, 350, 62, "上載荷重の考慮（考慮するものにチェック）"},
      {CheckBox, "chk_gm20", 0, "fra_gm20", 4, 8, 18, 110, 18, "主働土圧"},
      {CheckBox, "chk_gm20", 1, "fra_gm20", 4, 130, 18, 110, 18, "受働土圧"},
      {CheckBox, "chk_gm20", 2, "fra_gm20", 4, 8, 38, 110, 18, "主働崩壊角"},
      {CheckBox, "chk_gm20", 3, "fra_gm20", 4, 130, 38, 110, 18, "受働崩壊角"},
      {Frame, "fra_gm20", 2, "fra_sgm9", 0, 8, 220, 350, 42, "断面の検討方法"},
      {OptionButton, "opt_gm20", 3, "fra_gm20", 2, 8, 18, 120, 18, "許容応力度法"},
      {OptionButton, "opt_gm20", 4, "fra_gm20", 2, 140, 18, 130, 18, "限界状態設計法"},
      {Label, "lbl_gm20", 2, "fra_sgm9", 0, 16, 271, 110, 18, "控え版の厚さ(m)"},
      {TextBox, "txt_gm20", 2, "fra_sgm9", 0, 130, 270, 56, 20},

      {Frame, "fra_gm20", 3, "fra_sgm9", 0, 366, 8, 396, 214, "鉄筋"},
      {Label, "lbl_gm20", 3, "fra_gm20", 3, 8, 19, 70, 18, "鉄筋の種類"},
      {ComboBox, "cbo_gm20", 2, "fra_gm20", 3, 84, 16, 90, 22},
      {Frame, "fra_gm20", 5, "fra_gm20", 3, 8, 44, 186, 44, "かぶり(cm)"},
      {Label, "lbl_gm20", 4, "fra_gm20", 5, 6, 19, 36, 18, "水平筋"},
      {TextBox, "txt_gm20", 3, "fra_gm20", 5, 44, 18, 44, 20},
      {Label, "lbl_gm20", 5, "fra_gm20", 5, 96, 19, 36, 18, "鉛直筋"},
      {TextBox, "txt_gm20", 4, "fra_gm20", 5, 134, 18, 44, 20},
      {Frame, "fra_gm20", 7, "fra_gm20", 3, 202, 44, 186, 44, "ピッチ(mm)"},
      {Label, "lbl_gm20", 10, "fra_gm20", 7, 6, 19, 36, 18, "水平筋"},
      {TextBox, "txt_gm20", 5, "fra_gm20", 7, 44, 18, 44, 20},
      {Label, "lbl_gm20", 11, "fra_gm20", 7, 96, 19, 36, 18, "鉛直筋"},
      {TextBox, "txt_gm20", 6, "fra_gm20", 7, 134, 18, 44, 20},
      {Frame, "fra_gm20", 18, "fra_gm20", 3, 8, 92, 380, 44, "使用鉄筋径"},
      {Label, "lbl_gm20", 12, "fra_gm20", 18, 6, 19, 36, 18, "水平筋"},
      {ComboBox, "cbo_gm20", 0, "fra_gm20", 18, 44, 16, 96, 22},
      {Label, "lbl_gm20", 13, "fra_gm20", 18, 190, 19, 36, 18, "鉛直筋"},
      {ComboBox, "cbo_gm20", 1, "fra_gm20", 18, 228, 16, 96, 22},
      {Label, "lbl_gm20", 9, "fra_gm20", 3, 8, 145, 120, 18, "引張降伏強度(N/mm2)"},
      {TextBox, "txt_gm20", 9, "fra_gm20", 3, 134, 144, 56, 20},
  };
  specs.insert(specs.end(), rest.begin(), rest.end());
  // Appends a whole group, so that specs keeps each frame ahead of the controls placed in it.
  const auto add = [&specs](const std::vector<ControlSpec>& more) {
    specs.insert(specs.end(), more.begin(), more.end());
  };
  // The tension stresses go into the reinforcement frame 3, and the three concrete stresses below
  // into frame 8.
  add(by_case_in("fra_gm20", 3, 6, 166, "許容引張応力度(N/mm2)", {7, 8, 42}, {7, 8, 37}));
  add({
      {Frame, "fra_gm20", 8, "fra_sgm9", 0, 366, 226, 396, 196, "鉄筋コンクリート"},
      {Label, "lbl_gm20", 14, "fra_gm20", 8, 8, 19, 120, 18, "設計基準強度(N/mm2)"},
      {TextBox, "txt_gm20", 10, "fra_gm20", 8, 134, 18, 56, 20},
  });
  add(by_case_in("fra_gm20", 8, 14, 42, "許容圧縮応力度(N/mm2)", {34, 35, 43}, {30, 31, 38}));
  // The label indices run the other way round here: 37 is the normal case and 36 the seismic one.
  // kNormalStresses and kSeismicStresses follow this, pairing label 37 with box 32 and label 36
  // with box 33.
  add(by_case_in("fra_gm20", 8, 15, 90, "許容せん断応力度(N/mm2)", {37, 36, 44}, {32, 33, 39}));
  add(by_case_in("fra_gm20", 8, 16, 138, "許容付着応力度(N/mm2)", {38, 39, 45}, {34, 35, 40}));
  return specs;
}

// The heads of a partial-factor frame: the ultimate limit state in the normal
// and the seismic case, and the serviceability limit state.
struct FactorHeads {
  // Label indices, not captions. They are kept because the seismic heads (22, 23 and 29) are
  // enabled and disabled together with their boxes.
  int ultimate, serviceability, normal, seismic;
};

// The heads stand over the columns of factor_row(). The ultimate head spans 126 to 252, which
// covers the normal box (126 to 182) and the seismic box (196 to 252); serviceability starts at
// 266.
std::vector<ControlSpec> factor_heads(int frame, FactorHeads heads) {
  using enum ui::Kind;
  return {
      {Label, "lbl_gm20", heads.ultimate, "fra_gm20", frame, 126, 16, 126, 18, "終局限界"},
      {Label, "lbl_gm20", heads.serviceability, "fra_gm20", frame, 266, 16, 60, 18, "使用限界"},
      {Label, "lbl_gm20", heads.normal, "fra_gm20", frame, 126, 34, 56, 18, "常時"},
      {Label, "lbl_gm20", heads.seismic, "fra_gm20", frame, 196, 34, 56, 18, "地震時"},
  };
}

// One row of a partial-factor frame: its head and three boxes.
std::vector<ControlSpec> factor_row(int frame, int top, int label, const char* caption, std::array<int, 3> boxes) {
  using enum ui::Kind;
  // The boxes come in the order ultimate normal, ultimate seismic, serviceability, the same order
  // as the three elements of the factor arrays in the record.
  std::vector<ControlSpec> specs = {
      {TextBox, "txt_gm20", boxes[0], "fra_gm20", frame, 126, top, 56, 20},
      {TextBox, "txt_gm20", boxes[1], "fra_gm20", frame, 196, top, 56, 20},
      {TextBox, "txt_gm20", boxes[2], "fra_gm20", frame, 266, top, 56, 20},
  };
  // A negative index means a row without a head. Otherwise the label goes in front of its boxes
  // and one unit lower, to line up with their text.
  if (label >= 0) {
    specs.insert(specs.begin(), ControlSpec{Label, "lbl_gm20", label, "fra_gm20", frame, 8, top + 1, 112, 18, caption});
  }
  return specs;
}

constexpr int kNoLabel = -1;

// Parent index 1 of fra_sgm9 puts a control on the second tab, which option_clicked() disables
// unless limit-state design is chosen.
std::vector<ControlSpec> factors_tab() {
  using enum ui::Kind;
  std::vector<ControlSpec> specs = {
      {Frame, "fra_gm20", 9, "fra_sgm9", 1, 8, 8, 300, 46, "ヤング係数(kN/mm2)"},
      {Label, "lbl_gm20", 15, "fra_gm20", 9, 8, 19, 72, 18, "コンクリート"},
      {TextBox, "txt_gm20", 11, "fra_gm20", 9, 84, 18, 56, 20},
      {Label, "lbl_gm20", 16, "fra_gm20", 9, 156, 19, 30, 18, "鉄筋"},
      {TextBox, "txt_gm20", 12, "fra_gm20", 9, 190, 18, 56, 20},
      {Frame, "fra_gm20", 10, "fra_sgm9", 1, 8, 58, 300, 88, "材料係数(γm)"},
      {Label, "lbl_gm20", 17, "fra_gm20", 10, 90, 16, 60, 18, "終局限界"},
      {Label, "lbl_gm20", 18, "fra_gm20", 10, 160, 16, 60, 18, "使用限界"},
      {Label, "lbl_gm20", 19, "fra_gm20", 10, 8, 39, 72, 18, "コンクリート"},
      {TextBox, "txt_gm20", 13, "fra_gm20", 10, 90, 38, 56, 20},
      {TextBox, "txt_gm20", 14, "fra_gm20", 10, 160, 38, 56, 20},
      {Label, "lbl_gm20", 20, "fra_gm20", 10, 8, 63, 72, 18, "鉄筋"},
      {TextBox, "txt_gm20", 15, "fra_gm20", 10, 90, 62, 56, 20},
      {TextBox, "txt_gm20", 16, "fra_gm20", 10, 160, 62, 56, 20},
      {Label, "lbl_gm20", 33, "fra_sgm9", 1, 16, 160, 120, 18, "許容ひび割れ幅係数"},
      {TextBox, "txt_gm20", 29, "fra_sgm9", 1, 140, 159, 64, 20},
      {Frame, "fra_gm20", 17, "fra_sgm9", 1, 8, 186, 300, 60, "曲げひび割れの検討方法"},
      {OptionButton, "opt_gm20", 6, "fra_gm20", 17, 8, 16, 200, 18, "平成8年制定示方書"},
      {OptionButton, "opt_gm20", 7, "fra_gm20", 17, 8, 36, 200, 18, "2002年制定示方書"},

      {Frame, "fra_gm20", 11, "fra_sgm9", 1, 316, 8, 340, 104, "荷重係数(γf)"},
      {Frame, "fra_gm20", 12, "fra_sgm9", 1, 316, 116, 340, 104, "部材係数(γb)"},
      {Frame, "fra_gm20", 13, "fra_sgm9", 1, 316, 224, 340, 80, "構造物係数(γi)"},
  };
  const auto add = [&specs](const std::vector<ControlSpec>& more) {
    specs.insert(specs.end(), more.begin(), more.end());
  };
  // The arguments follow the member order of FactorHeads: ultimate, serviceability, normal,
  // seismic. In frame 11 the seismic head is therefore label 22, the one listed in
  // kSeismicFactors.
  add(factor_heads(11, {21, 25, 24, 22}));
  add(factor_row(11, 54, 26, "けん引力以外の荷重", {17, 18, 19}));
  add(factor_row(11, 78, 47, "けん引力", {41, 42, 43}));
  add(factor_heads(12, {27, 30, 28, 23}));
  add(factor_row(12, 54, 31, "曲げ・軸方向耐力", {20, 21, 22}));
  add(factor_row(12, 78, 32, "せん断耐力", {23, 24, 25}));
  add(factor_heads(13, {40, 48, 46, 29}));
  // The structure factor has a single row, already named by its frame, so it needs no head. Its
  // third box, 28, and the serviceability head, 48, are built here and then hidden by the
  // constructor.
  add(factor_row(13, 54, kNoLabel, "", {26, 27, 28}));
  return specs;
}

// The inputs of the page that are never shown; their values pass through
// set and put all the same.
const std::vector<ControlRef> kHiddenInputs = {
    {"chk_gm20", 2}, {"txt_gm20", 42}, {"txt_gm20", 28}, {"lbl_gm20", 48}};

// ---- Fields -------------------------------------------------------------

app::AnchorPlate& plate(ProjectData& p) { return p.anchor_plate; }

// The three safety factors are kept out of plate_numbers() because set() and put() handle them
// first, in a step of their own.
const NumberBox kNormalSafetyFactor{"txt_gm20", 0, "###0.0",
                                    [](ProjectData& p) -> double& { return plate(p).plate_safety_factor[0]; }};
const NumberBox kSeismicSafetyFactor{"txt_gm20", 1, "###0.0",
                                     [](ProjectData& p) -> double& { return plate(p).plate_safety_factor[1]; }};
const NumberBox kTowingSafetyFactor{"txt_gm20", 36, "###0.0",
                                    [](ProjectData& p) -> double& { return plate(p).plate_safety_factor[2]; }};

// Every other box, in the order of the set procedure.
const std::vector<NumberBox>& plate_numbers() {
  // Each entry ties a box to its display pattern and to a reference into the record, so showing
  // and storing cannot drift apart. In gamma_f the first index is the row, 0 for other loads and 1
  // for the towing force, and the second is the column: box 42 is gamma_f[1][1], towing in the
  // seismic case. The entries with two elements, gamma_c and gamma_s, hold the ultimate and then
  // the serviceability value.
  static const std::vector<NumberBox> boxes = {
      {"txt_gm20", 2, "###0.00", [](ProjectData& p) -> double& { return plate(p).plate_thickness; }},
      {"txt_gm20", 3, "###0.0", [](ProjectData& p) -> double& { return plate(p).bar_cover[0]; }},
      {"txt_gm20", 4, "###0.0", [](ProjectData& p) -> double& { return plate(p).bar_cover[1]; }},
      {"txt_gm20", 5, "###0.0", [](ProjectData& p) -> double& { return plate(p).bar_pitch[0]; }},
      {"txt_gm20", 6, "###0.0", [](ProjectData& p) -> double& { return plate(p).bar_pitch[1]; }},
      {"txt_gm20", 9, "###0.0", [](ProjectData& p) -> double& { return plate(p).bar_yield_strength; }},
      {"txt_gm20", 7, "###0.00", [](ProjectData& p) -> double& { return plate(p).bar_allowable_tension[0]; }},
      {"txt_gm20", 8, "###0.00", [](ProjectData& p) -> double& { return plate(p).bar_allowable_tension[1]; }},
      {"txt_gm20", 37, "###0.00", [](ProjectData& p) -> double& { return plate(p).bar_allowable_tension[2]; }},
      {"txt_gm20", 10, "###0.0", [](ProjectData& p) -> double& { return plate(p).concrete_strength; }},
      {"txt_gm20", 30, "###0.00",
       [](ProjectData& p) -> double& { return plate(p).concrete_allowable_compression[0]; }},
      {"txt_gm20", 31, "###0.00",
       [](ProjectData& p) -> double& { return plate(p).concrete_allowable_compression[1]; }},
      {"txt_gm20", 38, "###0.00",
       [](ProjectData& p) -> double& { return plate(p).concrete_allowable_compression[2]; }},
      {"txt_gm20", 32, "###0.00", [](ProjectData& p) -> double& { return plate(p).concrete_allowable_shear[0]; }},
      {"txt_gm20", 33, "###0.00", [](ProjectData& p) -> double& { return plate(p).concrete_allowable_shear[1]; }},
      {"txt_gm20", 39, "###0.00", [](ProjectData& p) -> double& { return plate(p).concrete_allowable_shear[2]; }},
      {"txt_gm20", 34, "###0.00", [](ProjectData& p) -> double& { return plate(p).concrete_allowable_bond[0]; }},
      {"txt_gm20", 35, "###0.00", [](ProjectData& p) -> double& { return plate(p).concrete_allowable_bond[1]; }},
      {"txt_gm20", 40, "###0.00", [](ProjectData& p) -> double& { return plate(p).concrete_allowable_bond[2]; }},
      {"txt_gm20", 11, "###0.0", [](ProjectData& p) -> double& { return plate(p).concrete_young_modulus; }},
      {"txt_gm20", 12, "###0.0", [](ProjectData& p) -> double& { return plate(p).bar_young_modulus; }},
      {"txt_gm20", 13, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_c[0]; }},
      {"txt_gm20", 14, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_c[1]; }},
      {"txt_gm20", 15, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_s[0]; }},
      {"txt_gm20", 16, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_s[1]; }},
      {"txt_gm20", 17, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_f[0][0]; }},
      {"txt_gm20", 18, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_f[0][1]; }},
      {"txt_gm20", 19, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_f[0][2]; }},
      {"txt_gm20", 41, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_f[1][0]; }},
      {"txt_gm20", 42, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_f[1][1]; }},
      {"txt_gm20", 43, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_f[1][2]; }},
      {"txt_gm20", 20, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_b_bending[0]; }},
      {"txt_gm20", 21, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_b_bending[1]; }},
      {"txt_gm20", 22, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_b_bending[2]; }},
      {"txt_gm20", 23, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_b_shear[0]; }},
      {"txt_gm20", 24, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_b_shear[1]; }},
      {"txt_gm20", 25, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_b_shear[2]; }},
      {"txt_gm20", 26, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_i[0]; }},
      {"txt_gm20", 27, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_i[1]; }},
      {"txt_gm20", 28, "###0.00", [](ProjectData& p) -> double& { return plate(p).gamma_i[2]; }},
      {"txt_gm20", 29, "###0.0000", [](ProjectData& p) -> double& { return plate(p).crack_width_coefficient; }},
  };
  return boxes;
}

// Two arrays lie behind the four boxes: pressure for 0 and 1, collapse angle for 2 and 3, with the
// active side first in both. Box 2 is hidden but stays in the list, so put() has to fix its value
// afterwards.
const std::vector<CheckField>& surcharge_checks() {
  static const std::vector<CheckField> checks = {
      {"chk_gm20", 0, [](ProjectData& p) -> std::int16_t& { return plate(p).plate_surcharge_pressure[0]; }, true},
      {"chk_gm20", 1, [](ProjectData& p) -> std::int16_t& { return plate(p).plate_surcharge_pressure[1]; }, true},
      {"chk_gm20", 2, [](ProjectData& p) -> std::int16_t& { return plate(p).plate_surcharge_angle[0]; }, true},
      {"chk_gm20", 3, [](ProjectData& p) -> std::int16_t& { return plate(p).plate_surcharge_angle[1]; }, true},
  };
  return checks;
}

// put() stores through this group, but set() picks the button itself so that it can also apply the
// rules of the method.
const OptionGroup kDesignMethod{"opt_gm20", {{0, kAllowableStress}, {1, kLimitState, false}}, kNoButton, 1,
                                [](ProjectData& p) -> std::int16_t& { return plate(p).plate_check_method; }};
// Code 0 is the 1996 edition on button 6, and code 1 the 2002 edition on button 7.
const OptionGroup kCrackCheckEdition{"opt_gm20", {{0, 6}, {1, 7}}, kNoButton, kKeepField,
                                     [](ProjectData& p) -> std::int16_t& { return plate(p).crack_check_code; }};

// The three lists. A stored code outside the list shows no item, and with
// no item chosen the code is kept: the page never replaces a code the user
// has not chosen by the item an earlier project left in the list.
const std::vector<ListField>& bar_lists() {
  // anchor_plate_page_fields() takes these entries by position: the grade, then the horizontal bar
  // size, then the vertical one. A change of order here must be made there too.
  static const std::vector<ListField> lists = {
      {"cbo_gm20", 2, [](ProjectData& p) -> std::int16_t& { return plate(p).bar_grade; }},
      {"cbo_gm20", 0, [](ProjectData& p) -> std::int16_t& { return plate(p).bar_size[0]; }},
      {"cbo_gm20", 1, [](ProjectData& p) -> std::int16_t& { return plate(p).bar_size[1]; }},
  };
  return lists;
}

// The code is checked against the number of items, so the lists must be filled first. With the 14
// bar sizes, code 13 selects D51, while 14 or -1 clears the selection.
void show_keeping(ui::Form& form, const ListField& list, ProjectData& data) {
  ui::Control& control = form(list.name, list.index);
  const int code = list.field(data);
  control.set_list_index(code >= 0 && code < control.item_count() ? code : -1);
}

// An index of -1 means nothing is chosen, and the field is left alone. A project with size code 20
// thus shows an empty list and still holds 20 after put().
void store_keeping(const ui::Form& form, const ListField& list, ProjectData& data) {
  const int item = form(list.name, list.index).list_index();
  if (item >= 0) list.field(data) = static_cast<std::int16_t>(item);
}

// ---- Groups of controls that the rules switch ---------------------------

const std::vector<ControlRef> kStressFrames = {
    {"fra_gm20", 6}, {"fra_gm20", 14}, {"fra_gm20", 15}, {"fra_gm20", 16}};
// Label and box pairs of one case across the four stress frames: tension, compression, shear,
// bond. The groups are split by case because the seismic and towing ones depend on whether that
// case is computed.
const std::vector<ControlRef> kNormalStresses = {{"lbl_gm20", 7},  {"txt_gm20", 7},  {"lbl_gm20", 34},
                                                 {"txt_gm20", 30}, {"lbl_gm20", 37}, {"txt_gm20", 32},
                                                 {"lbl_gm20", 38}, {"txt_gm20", 34}};
const std::vector<ControlRef> kSeismicStresses = {{"lbl_gm20", 8},  {"txt_gm20", 8},  {"lbl_gm20", 35},
                                                  {"txt_gm20", 31}, {"lbl_gm20", 36}, {"txt_gm20", 33},
                                                  {"lbl_gm20", 39}, {"txt_gm20", 35}};
const std::vector<ControlRef> kTowingStresses = {{"lbl_gm20", 42}, {"txt_gm20", 37}, {"lbl_gm20", 43},
                                                 {"txt_gm20", 38}, {"lbl_gm20", 44}, {"txt_gm20", 39},
                                                 {"lbl_gm20", 45}, {"txt_gm20", 40}};
// The yield strength is used by limit-state design, so option_clicked() switches it opposite to
// the stress groups.
const std::vector<ControlRef> kYieldStrength = {{"lbl_gm20", 9}, {"txt_gm20", 9}};

// These groups depend on the load cases alone; the design method does not touch them.
const std::vector<ControlRef> kNormalSafety = {{"lbl_gm20", 0}, {"txt_gm20", 0}};
const std::vector<ControlRef> kSeismicSafety = {{"lbl_gm20", 1}, {"txt_gm20", 1}};
const std::vector<ControlRef> kTowingSafety = {{"lbl_gm20", 41}, {"txt_gm20", 36}};
// The seismic column of the three factor frames: each head with the boxes below it, except the
// towing box 42, which needs a second condition.
const std::vector<ControlRef> kSeismicFactors = {{"lbl_gm20", 22}, {"txt_gm20", 18}, {"lbl_gm20", 23},
                                                 {"txt_gm20", 21}, {"txt_gm20", 24}, {"lbl_gm20", 29},
                                                 {"txt_gm20", 27}};
// The towing row without its seismic box: the row head, the normal box and the serviceability box.
const std::vector<ControlRef> kTowingFactors = {{"lbl_gm20", 47}, {"txt_gm20", 41}, {"txt_gm20", 43}};
// This box lies where the towing row meets the seismic column, so it is in neither group; set()
// enables it when both cases are computed.
const ControlRef kSeismicTowingFactor{"txt_gm20", 42};

// A case counts as computed when its flag is exactly 1; 0, -1 or 2 all leave its controls
// disabled.
bool is_one(std::int16_t flag) { return flag == 1; }

}  // namespace

// The controls must exist before they can be hidden or given list items, so both tabs are built
// first. Values are not shown here; that is left to set().
AnchorPlatePage::AnchorPlatePage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, conditions_tab());
  build_controls(form_, factors_tab());
  // Hidden inputs are still built, because the bindings look them up by name and index when
  // showing and storing.
  set_visible(form_, kHiddenInputs, false);
  // Items are added in table order, which makes the list index equal to the stored code that
  // show_keeping() and store_keeping() work with.
  for (const char* grade : kBarGrades) form_("cbo_gm20", 2).add_item(grade);
  for (int list : {0, 1}) {
    for (const char* size : kBarSizes) form_("cbo_gm20", list).add_item(size);
  }
  // One handler serves the whole option array, so clicks on the rise and crack-check buttons
  // arrive in option_clicked() as well.
  form_.on(ui::Event::Click, "opt_gm20", [this](ui::Control& option) { option_clicked(option.index()); });
}

// Shows the record and then brings the enabled state in line with the basic conditions, which are
// read afresh at each call. It is not purely a display step: the rise position in the record may
// be changed on the way.
void AnchorPlatePage::set() {
  app::AnchorPlate& record = plate(data_);
  const int embedment_method = data_.basic_conditions.embedment_method;
  for (const NumberBox& box : {kNormalSafetyFactor, kSeismicSafetyFactor, kTowingSafetyFactor}) {
    show(form_, box, data_);
  }
  enable_by_cases();
  // The embedment method governs which rise options are on offer, so they are set up before one of
  // them is selected.
  enable_rise_options(form_, kRise, embedment_method);
  // The stored position is fitted to the embedment method and written back before it is shown, so
  // the record and the selected button agree even if put() is never called.
  record.plate_rise_position = fitted_rise_position(record.plate_rise_position, embedment_method);
  show_rise(form_, kRise, record.plate_rise_position, record.plate_rise_deeper);
  show_all(form_, surcharge_checks(), data_);
  // The method's rule holds after a load also when its button was selected
  // already.
  const int method_button = record.plate_check_method != 0 ? kLimitState : kAllowableStress;
  // Any code other than 0 selects limit-state design. The button has to be set before
  // option_clicked() runs, because that method reads the state of the limit-state button to decide
  // on the factors tab.
  form_("opt_gm20", method_button).set_value(1);
  option_clicked(method_button);
  // Boxes are filled whether or not they are enabled or visible, so that put() finds the project's
  // values in them and not those of an earlier project.
  show_all(form_, plate_numbers(), data_);
  for (const ListField& list : bar_lists()) show_keeping(form_, list, data_);
  show(form_, kCrackCheckEdition, data_);
  const auto& basic = data_.basic_conditions;
  // The tab as a whole follows the design method; these calls settle which boxes inside it follow
  // the load cases. With the seismic case on and towing off, column boxes 18, 21, 24 and 27 are
  // enabled, while 41, 42 and 43 are not.
  set_enabled(form_, kSeismicFactors, is_one(basic.case_seismic));
  set_enabled(form_, kTowingFactors, is_one(basic.case_towing));
  form_(kSeismicTowingFactor.name, kSeismicTowingFactor.index)
      .set_enabled(is_one(basic.case_seismic) && is_one(basic.case_towing));
}

// The safety factor of each case can be typed while the case is computed.
void AnchorPlatePage::enable_by_cases() {
  // This touches the enabled state and not the values, so a factor typed earlier is still there
  // when its case is computed again.
  const auto& basic = data_.basic_conditions;
  set_enabled(form_, kNormalSafety, is_one(basic.case_normal));
  set_enabled(form_, kSeismicSafety, is_one(basic.case_seismic));
  set_enabled(form_, kTowingSafety, is_one(basic.case_towing));
}

// Mirrors set() through the same bindings. Controls that are disabled or hidden are not left out,
// so a set() for the current project must come first; otherwise the values of another project
// would be stored.
void AnchorPlatePage::put() {
  app::AnchorPlate& record = plate(data_);
  for (const NumberBox& box : {kNormalSafetyFactor, kSeismicSafetyFactor, kTowingSafetyFactor}) {
    store(form_, box, data_);
  }
  // The rise choice fills two fields, the position and the deeper flag, since button 5 stands for
  // the deeper of two levels and not for a level of its own.
  store_rise(form_, kRise, record.plate_rise_position, record.plate_rise_deeper);
  // The list includes hidden box 2, which writes plate_surcharge_angle[0]. The fixed value has to
  // be assigned after this call, or the box would overwrite it.
  store_all(form_, surcharge_checks(), data_);
  // The surcharge always counts in the active collapse angle.
  record.plate_surcharge_angle[0] = 1;
  store(form_, kDesignMethod, data_);
  store_all(form_, plate_numbers(), data_);
  // A list without a selection leaves its code untouched, unlike the number boxes above.
  for (const ListField& list : bar_lists()) store_keeping(form_, list, data_);
  store(form_, kCrackCheckEdition, data_);
}

// Allowable-stress design takes the allowable stresses of the computed
// cases; limit-state design the yield strength and the partial factors.
void AnchorPlatePage::option_clicked(int index) {
  // Called for clicks and directly from set(). Indices other than 3 and 4 skip both branches, so a
  // click on a rise or crack-check button leaves the stress groups as they are.
  const auto& basic = data_.basic_conditions;
  if (index == kAllowableStress) {
    // The frames are enabled along with their contents, since the limit-state branch disables
    // both. With seismic 1 and towing 0, boxes 8, 31, 33 and 35 become editable and 37 to 40 stay
    // disabled.
    set_enabled(form_, kStressFrames, true);
    set_enabled(form_, kNormalStresses, true);
    set_enabled(form_, kSeismicStresses, is_one(basic.case_seismic));
    set_enabled(form_, kTowingStresses, is_one(basic.case_towing));
    set_enabled(form_, kYieldStrength, false);
  } else if (index == kLimitState) {
    set_enabled(form_, kYieldStrength, true);
    // Every stress group goes off whatever the load cases are; a later switch back to
    // allowable-stress design works out the cases again.
    for (const auto* group : {&kStressFrames, &kNormalStresses, &kSeismicStresses, &kTowingStresses}) {
      set_enabled(form_, *group, false);
    }
  }
  // This looks at the button's state and not at the index, so the result is right for a click on
  // any button of the array. The tab can be opened only while limit-state design is selected.
  window_.page(kPage).set_tab_enabled(kFactorsTab, form_("opt_gm20", kLimitState).value() == 1);
}

// Describes the page's choices that are stored as codes: three option groups, the visible
// surcharge checks and three lists. The captions come from the layout tables, so a changed caption
// on the page carries over here.
std::vector<CodedField> anchor_plate_page_fields() {
  const std::vector<ControlSpec> conditions = conditions_tab();
  const std::vector<ControlSpec> factors = factors_tab();
  // These pointers refer to the two local vectors above, so they are valid only during this call.
  const std::vector<ControlSpec>* const specs[] = {&conditions, &factors};
  std::vector<CodedField> fields;
  // set() and put() handle the rise through kRise and its own functions, so an option group is
  // built here just for the description. It covers the position field with its three levels; the
  // deeper flag is a separate field and not part of it.
  const OptionGroup rise{"opt_gm20",
                         {{kRiseDesignBottom, kRise.design_bottom},
                          {kRiseVirtualBottom, kRise.virtual_bottom},
                          {kRiseFirstZero, kRise.first_zero}},
                         kNoButton,
                         kKeepField,
                         [](ProjectData& p) -> std::int16_t& { return plate(p).plate_rise_position; }};
  for (const OptionGroup* group : {&kDesignMethod, &kCrackCheckEdition, &rise}) {
    fields.push_back(option_field(*group, specs));
  }
  for (const CheckField& check : surcharge_checks()) {
    // The surcharge always counts in the active collapse angle: its box is never shown.
    const auto hidden = [&check](const ControlRef& ref) {
      // Comparing through a string_view compares the text of the names; two plain character
      // pointers would compare addresses, which may differ for equal names.
      return std::string_view(ref.name) == check.name && ref.index == check.index;
    };
    // Of the four checks this drops box 2, the active collapse angle, and keeps 0, 1 and 3.
    if (std::ranges::any_of(kHiddenInputs, hidden)) continue;
    CodedField field = check_field(check, specs);
    // The frame's caption goes in front because a box caption such as 主働土圧 names an earth pressure
    // but does not say that its surcharge is meant.
    field.caption = control_caption(specs, "fra_gm20", 4) + " " + field.caption;
    fields.push_back(field);
  }
  const std::vector<ListField>& lists = bar_lists();
  // Frame 3 names the reinforcement and frame 18 the bar diameters; they supply the captions for
  // the three lists.
  const std::string bar = control_caption(specs, "fra_gm20", 3);
  const std::string size = control_caption(specs, "fra_gm20", 18);
  fields.push_back(list_field(bar.c_str(), kBarGrades, lists[0].field));
  // Number (1) is the horizontal bar and (2) the vertical one, following the order in bar_lists().
  // Both use the same size table as the combo boxes, so code 3 reads D13 here too.
  fields.push_back(list_field((size + "(1)").c_str(), kBarSizes, lists[1].field));
  fields.push_back(list_field((size + "(2)").c_str(), kBarSizes, lists[2].field));
  return fields;
}

}  // namespace pages
