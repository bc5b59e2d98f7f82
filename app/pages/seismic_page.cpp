/*
 * Builds page 1 and carries the seismic conditions between the project and its controls. Two
 * tables of control specs lay out the sub-tabs, and a second set of tables ties option groups,
 * lists, check boxes and number boxes to fields of seismic_conditions, so that set and put walk
 * the same bindings in opposite directions. The click handlers keep the inputs enabled that belong
 * to the chosen method, and picture_ holds the explanatory picture for the paint handler. set can
 * also write to the project, when the design standard rules out a method. seismic_page_fields
 * turns the same bindings into coded fields, so a changed table changes both uses.
 */
#include "app/pages/seismic_page.h"

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/layout.h"
#include "app/pages/sketches.h"
#include "app/ui/format.h"
#include "formats/design_modes.h"

namespace pages {

namespace {

using app::ProjectData;

constexpr int kPage = ui::kSeismicPage;
constexpr int kSecondSubTab = 1;
constexpr int kDirectDesignKh = 0;    // opt_gm3(0)
constexpr int kFactorsDesignKh = 1;   // opt_gm3(1)
constexpr int kDirectApparentKh = 2;  // opt_gm3(2)
constexpr int kGeneralFormula = 3;    // opt_gm3(3)
constexpr int kNikenFormula = 4;      // opt_gm3(4)
constexpr int kAraiYokoiFormula = 13; // opt_gm3(13)
constexpr int kDigitsCombo = 3;       // cbo_gm3(3)
// The pictures are drawn in 390 x 190 units while img_gm3 is only 267 x 130. Both ratios are about
// 1.46, so scaling one to the other keeps the proportions.
constexpr int kPictureWidth = 390;    // pixels of the pictures as drawn
constexpr int kPictureHeight = 190;

// Both rounding lists share these items, and seismic_page_fields names its choices from the same
// vector.
const std::vector<const char*> kRoundingItems = {"四捨五入", "二捨三入、七捨八入"};
// The order is tied to coefficient_pattern, set, put and seismic_page_fields, where item 0 means
// two decimals and item 1 three.
const std::vector<const char*> kDigitItems = {"小数点以下2桁", "小数点以下3桁"};
const std::vector<const char*> kNegativeRootItems = {"崩壊角既定値で計算", "岡部式で計算", "常時土圧式で計算",
                                                     "Σγｈ＋ｗで計算"};

// A row gives kind, name and index, then the parent's name and index, then left, top, width,
// height and caption. Positions count from the parent's corner: opt_gm3(0) at 8, 18 lies inside
// fra_gm3(10), which lies at 8, 16 inside fra_gm3(0). The row of a frame stands ahead of the rows
// placed in it.
const std::vector<ControlSpec>& coefficients_tab() {
  using enum ui::Kind;
  // Built on the first call and kept until the program ends, so the address seismic_page_fields
  // takes stays valid.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm3", 0, "fra_sgm5", 0, 8, 8, 372, 166, "設計震度"},
      {Frame, "fra_gm3", 10, "fra_gm3", 0, 8, 16, 212, 42, "見かけの震度"},
      {OptionButton, "opt_gm3", 0, "fra_gm3", 10, 8, 18, 80, 18, "直接入力"},
      {OptionButton, "opt_gm3", 1, "fra_gm3", 10, 94, 18, 108, 18, "係数により計算"},
      {TextBox, "txt_gm3", 0, "fra_gm3", 0, 232, 34, 70, 20},
      {Label, "lbl_gm3", 0, "fra_gm3", 0, 16, 67, 110, 18, "地域別震度"},
      {TextBox, "txt_gm3", 1, "fra_gm3", 0, 132, 66, 64, 20},
      {Label, "lbl_gm3", 1, "fra_gm3", 0, 16, 89, 110, 18, "地盤種別係数"},
      {TextBox, "txt_gm3", 2, "fra_gm3", 0, 132, 88, 64, 20},
      {Label, "lbl_gm3", 2, "fra_gm3", 0, 16, 111, 110, 18, "重要度係数"},
      {TextBox, "txt_gm3", 3, "fra_gm3", 0, 132, 110, 64, 20},
      {Label, "lbl_gm3", 4, "fra_gm3", 0, 16, 137, 110, 18, "設計震度丸め方法"},
      {ComboBox, "cbo_gm3", 1, "fra_gm3", 0, 132, 136, 150, 22},

      {Frame, "fra_gm3", 1, "fra_sgm5", 0, 388, 8, 374, 166, "見かけの震度"},
      {Frame, "fra_gm3", 11, "fra_gm3", 1, 8, 16, 232, 94, "見かけの震度"},
      {OptionButton, "opt_gm3", 2, "fra_gm3", 11, 8, 16, 80, 18, "直接入力"},
      {OptionButton, "opt_gm3", 3, "fra_gm3", 11, 8, 34, 160, 18, "一般式[γ/(γ-10)・ｋ]"},
      {OptionButton, "opt_gm3", 4, "fra_gm3", 11, 8, 52, 100, 18, "二建の提案式"},
      {OptionButton, "opt_gm3", 13, "fra_gm3", 11, 8, 70, 136, 18, "荒井・横井の提案式"},
      {TextBox, "txt_gm3", 4, "fra_gm3", 1, 252, 34, 70, 20},
      {Label, "lbl_gm3", 3, "fra_gm3", 1, 16, 137, 124, 18, "見かけの震度丸め方法"},
      {ComboBox, "cbo_gm3", 0, "fra_gm3", 1, 146, 136, 150, 22},

      {Label, "lbl_gm3", 6, "fra_sgm5", 0, 16, 189, 64, 18, "震度の桁数"},
      {ComboBox, "cbo_gm3", 3, "fra_sgm5", 0, 84, 187, 130, 22},
      {Frame, "fra_gm3", 8, "fra_sgm5", 0, 388, 180, 170, 42, "動水圧作用SW"},
      {OptionButton, "opt_gm3", 14, "fra_gm3", 8, 8, 18, 60, 18, "する"},
      {OptionButton, "opt_gm3", 15, "fra_gm3", 8, 76, 18, 68, 18, "しない"},
  };
  return specs;
}

// The indexes of opt_gm3, fra_gm3, lbl_gm3 and cbo_gm3 run on across both sub-tabs, so a new
// control needs a number that is free in both tables. The index is also what the handlers switch
// on, while the place of a row says nothing about it.
const std::vector<ControlSpec>& handling_tab() {
  using enum ui::Kind;
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm3", 2, "fra_sgm5", 1, 8, 4, 302, 132, "震度の取り扱い"},
      {Frame, "fra_gm3", 3, "fra_gm3", 2, 8, 16, 286, 54, "Ｒ．Ｗ．Ｌ．位置"},
      {OptionButton, "opt_gm3", 5, "fra_gm3", 3, 6, 16, 274, 18, "上側は空中震度、下側は見かけの震度を用いる"},
      {OptionButton, "opt_gm3", 6, "fra_gm3", 3, 6, 34, 274, 18, "上・下共に空中震度を用いる"},
      {Frame, "fra_gm3", 4, "fra_gm3", 2, 8, 72, 286, 54, "Ｌ．Ｗ．Ｌ．位置"},
      {OptionButton, "opt_gm3", 7, "fra_gm3", 4, 6, 16, 274, 18, "上側は空中震度、下側は見かけの震度を用いる"},
      {OptionButton, "opt_gm3", 8, "fra_gm3", 4, 6, 34, 274, 18, "上・下共に空中震度を用いる"},
      {Picture, "img_gm3", ui::kNoIndex, "fra_sgm5", 1, 320, 6, 267, 130},

      {Frame, "fra_gm3", 5, "fra_sgm5", 1, 8, 140, 754, 280, "粘性土の取り扱い"},
      {Frame, "fra_gm3", 6, "fra_gm3", 5, 8, 16, 478, 98, "土圧強度式"},
      {Frame, "fra_gm3", 9, "fra_gm3", 6, 6, 14, 466, 58},
      {OptionButton, "opt_gm3", 9, "fra_gm3", 9, 6, 2, 400, 18,
       "（式－1）と（式－2）を比較し、構造物に危険となる土圧分布をとる"},
      {OptionButton, "opt_gm3", 10, "fra_gm3", 9, 6, 20, 200, 18, "（式－1）のみで土圧を計算する"},
      {OptionButton, "opt_gm3", 18, "fra_gm3", 9, 6, 38, 200, 18, "（式－2）のみで土圧を計算する"},
      {Label, "lbl_gm3", 5, "fra_gm3", 6, 8, 75, 136, 18, "上記式で√内が負の場合"},
      {ComboBox, "cbo_gm3", 2, "fra_gm3", 6, 150, 73, 180, 22},
      {CheckBox, "chk_gm3", 1, "fra_gm3", 5, 500, 24, 220, 18, "受働崩壊角の計算に岡部式を用いる"},
      {Frame, "fra_gm3", 7, "fra_gm3", 5, 8, 118, 478, 92, "海底面～海底面-10ｍにある粘土層の土圧計算方法"},
      {OptionButton, "opt_gm3", 11, "fra_gm3", 7, 6, 16, 462, 18,
       "海底面～海底面-10m間の土圧強度を直線補完　(土層下限値のみ補完で算出)"},
      {OptionButton, "opt_gm3", 12, "fra_gm3", 7, 6, 34, 462, 18, "上・下共に見かけの震度を用いて土圧を計算する"},
      {OptionButton, "opt_gm3", 16, "fra_gm3", 7, 6, 52, 462, 18, "海底面～海底面-10m間の見かけの震度を直線補完"},
      {OptionButton, "opt_gm3", 17, "fra_gm3", 7, 6, 70, 462, 18,
       "海底面～海底面-10m間の土圧強度を直線補完　(土層上・下限値共に補完で算出)"},
      {Frame, "fra_gm3", 12, "fra_gm3", 5, 8, 214, 478, 58, "海底面以下にある粘土層の土圧採用値"},
      {CheckBox, "chk_gm3", 0, "fra_gm3", 12, 6, 16, 400, 18, "(海底面～海底面-10ｍ間)土層上限や海底面での土圧強度と比較"},
      {CheckBox, "chk_gm3", 2, "fra_gm3", 12, 6, 35, 400, 18, "(海底面-10m以深)土層上限の土圧強度と比較"},
  };
  return specs;
}

// Boxes 1 to 3 hold elements 0 to 2 of the factor array. Their two decimals are fixed; the digits
// list does not reach them.
const std::vector<NumberBox>& factor_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm3", 1, "###0.00", [](ProjectData& p) -> double& { return p.seismic_conditions.regional_kh_factors[0]; }},
      {"txt_gm3", 2, "###0.00", [](ProjectData& p) -> double& { return p.seismic_conditions.regional_kh_factors[1]; }},
      {"txt_gm3", 3, "###0.00", [](ProjectData& p) -> double& { return p.seismic_conditions.regional_kh_factors[2]; }},
  };
  return boxes;
}

// The two coefficients, whose decimals "震度の桁数" chooses.
double& design_kh(ProjectData& p) { return p.seismic_conditions.design_kh; }
double& apparent_kh(ProjectData& p) { return p.seismic_conditions.apparent_kh; }

// A stored code without a button of its own, such as 2, shows the factors button and comes back
// from put as 1.
const OptionGroup kDesignKhMethod{
    "opt_gm3", {{0, kDirectDesignKh}, {1, kFactorsDesignKh, false}}, kFactorsDesignKh, 1,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.seismic_kh_method; }};
// The stored codes 0 to 3 belong to the buttons 2, 3, 4 and 13. Compare the project field with
// codes and a clicked index with the constants above, since 2 is a different method in each
// numbering.
const OptionGroup kApparentKhMethod{
    "opt_gm3",
    {{0, kDirectApparentKh}, {1, kGeneralFormula}, {2, kNikenFormula}, {3, kAraiYokoiFormula}},
    kNoButton,
    kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.apparent_kh_method; }};
// The codes start at 1 here. A stored 0 falls back to button 15, and put then writes 2.
const OptionGroup kHydrodynamicPressure{
    "opt_gm3", {{1, 14}, {2, 15}}, 15, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.hydrodynamic_pressure; }};
const OptionGroup kKhAtResidualWater{
    "opt_gm3", {{0, 5}, {1, 6, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.kh_at_rwl; }};
const OptionGroup kKhAtLowWater{
    "opt_gm3", {{0, 7}, {1, 8, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.kh_at_lwl; }};
// The third formula has button 18, not 11, which already belongs to the shallow clay method. An
// unlisted code such as 9 shows button 18 and is stored back as 2.
const OptionGroup kClayFormula{
    "opt_gm3", {{0, 9}, {1, 10}, {2, 18}}, 18, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.clay_seismic_formula; }};
const OptionGroup kClayShallowMethod{
    "opt_gm3", {{0, 11}, {1, 12}, {2, 16}, {3, 17}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.clay_seismic_method; }};

// cbo_gm3(1) belongs to the design coefficient and cbo_gm3(0) to the apparent one, the reverse of
// their order on the page.
const ListField kDesignKhRounding{"cbo_gm3", 1,
                                  [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.kh_rounding; }};
const ListField kApparentKhRounding{
    "cbo_gm3", 0, [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.apparent_kh_rounding; }};
const ListField kNegativeRoot{
    "cbo_gm3", 2, [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.negative_root_method; }};

// This box has two states: a stored 3 shows as ticked and comes back as 1.
const CheckField kOkabePassiveAngle{
    "chk_gm3", 1, [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.okabe_passive_angle; }};
// The last argument lets the box keep a third, greyed state, so a stored 2 survives a set and a
// put as 2.
const CheckField kClayCompareUpper{
    "chk_gm3", 0, [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.clay_compare_upper; }, true};
const CheckField kClayCompareDeep{
    "chk_gm3", 2, [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.clay_compare_deep; }, true};

const std::vector<ControlRef> kDesignKhValue = {{"txt_gm3", 0}};
// The labels are listed with their boxes so that both grey out together.
const std::vector<ControlRef> kFactorInputs = {
    {"txt_gm3", 1}, {"txt_gm3", 2}, {"txt_gm3", 3}, {"lbl_gm3", 0}, {"lbl_gm3", 1}, {"lbl_gm3", 2},
};
const std::vector<ControlRef> kDesignKhRoundingInputs = {{"lbl_gm3", 4}, {"cbo_gm3", 1}};
const std::vector<ControlRef> kApparentKhValue = {{"txt_gm3", 4}};
const std::vector<ControlRef> kApparentKhRoundingInputs = {{"lbl_gm3", 3}, {"cbo_gm3", 0}};
// The options are listed beside their frames so that each one's own enabled state changes too. The
// clay frames are left out, because the apparent method does not switch them.
const std::vector<ControlRef> kHandlingGroup = {
    {"fra_gm3", 2}, {"fra_gm3", 3}, {"fra_gm3", 4}, {"opt_gm3", 5},
    {"opt_gm3", 6}, {"opt_gm3", 7}, {"opt_gm3", 8},
};

constexpr int kDigitsTwo = 2;
constexpr int kDigitsThree = 3;

// The pattern of the two coefficients by the item "震度の桁数" shows.
const char* coefficient_pattern(int digits_item) {
  switch (digits_item) {
    case 0: return "###0.00";
    case 1: return "###0.000";
    // With no item chosen there is no pattern, and the callers then leave the boxes as they are.
    default: return nullptr;
  }
}

void fill_items(ui::Control& combo, const std::vector<const char*>& items) {
  for (const char* item : items) combo.add_item(item);
}

}  // namespace

// The controls must exist before the lists are filled and the handlers attached, since both
// address them by name. No project value is read here; that is left to set. One handler serves a
// whole control array and tells its members apart by index.
SeismicPage::SeismicPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, coefficients_tab());
  build_controls(form_, handling_tab());
  fill_items(form_("cbo_gm3", 0), kRoundingItems);
  fill_items(form_("cbo_gm3", 1), kRoundingItems);
  fill_items(form_("cbo_gm3", 2), kNegativeRootItems);
  fill_items(form_("cbo_gm3", kDigitsCombo), kDigitItems);
  // Without a picture the area shows nothing at all, not an empty box.
  form_("img_gm3").set_scale(kPictureWidth, kPictureHeight);
  form_("img_gm3").set_visible(false);
  form_.on(ui::Event::Click, "opt_gm3", [this](ui::Control& option) { option_clicked(option.index()); });
  form_.on(ui::Event::Click, "cbo_gm3", [this](ui::Control& combo) { combo_clicked(combo.index()); });
  form_.on_mouse_move("fra_gm3", [this](ui::Control& frame, const ui::MouseArgs&) { frame_entered(frame.index()); });
  // picture_ is read at paint time, so frame_entered only has to change it and ask for a repaint.
  form_.on_paint("img_gm3", [this](ui::Control&, ui::Canvas& canvas) {
    draw_seismic_picture(static_cast<int>(picture_), canvas);
  });
}

// Fills the controls from the project, in an order that matters. The digits list comes first
// because show_coefficients takes its pattern from it, and the fishing port rule comes before the
// design method is shown. The inputs are enabled last, once the buttons stand.
void SeismicPage::set() {
  auto& seismic = data_.seismic_conditions;
  ui::Control& digits = form_("cbo_gm3", kDigitsCombo);
  // Any number other than 2 or 3 leaves the list on the item it had, and the next put stores the
  // digits of that item.
  if (seismic.kh_digits == kDigitsTwo) digits.set_list_index(0);
  if (seismic.kh_digits == kDigitsThree) digits.set_list_index(1);
  // Only the tab is closed. Its controls are still filled below and still stored by put, so the
  // values outlast a switch to arbitrary pressures.
  window_.page(kPage).set_tab_enabled(kSecondSubTab, data_.basic_conditions.arbitrary_pressure_flag == 0);
  const bool fishing_port = data_.basic_conditions.design_standard == formats::kFishingPortStandard;
  // This changes the project itself during a set, without waiting for a put. A stored 1 is
  // overwritten, so going back to another standard does not bring it back. The lines below and
  // enable_by_stored_methods read the corrected value.
  if (fishing_port) seismic.seismic_kh_method = 0;
  form_("opt_gm3", kFactorsDesignKh).set_enabled(!fishing_port);
  show(form_, kDesignKhMethod, data_);
  show_all(form_, factor_numbers(), data_);
  show(form_, kDesignKhRounding, data_);
  show(form_, kApparentKhMethod, data_);
  show_coefficients();
  show(form_, kApparentKhRounding, data_);
  show(form_, kHydrodynamicPressure, data_);
  show(form_, kKhAtResidualWater, data_);
  show(form_, kKhAtLowWater, data_);
  show(form_, kClayFormula, data_);
  show(form_, kNegativeRoot, data_);
  show(form_, kOkabePassiveAngle, data_);
  show(form_, kClayShallowMethod, data_);
  show(form_, kClayCompareUpper, data_);
  show(form_, kClayCompareDeep, data_);
  // The handling group follows the apparent method shown, also where the
  // selection did not change.
  option_clicked(selected_button(form_, kApparentKhMethod));
  // Runs after option_clicked and so has the last word on the coefficient inputs. It is also the
  // step that covers the design group, which is not passed through option_clicked here.
  enable_by_stored_methods();
}

// Writes both coefficients with the decimals of the list item now shown: 0.2 reads 0.200 with
// three digits.
void SeismicPage::show_coefficients() {
  const char* pattern = coefficient_pattern(form_("cbo_gm3", kDigitsCombo).list_index());
  if (pattern == nullptr) return;
  form_("txt_gm3", 0).set_text(ui::held_number_text(design_kh(data_), pattern));
  form_("txt_gm3", 4).set_text(ui::held_number_text(apparent_kh(data_), pattern));
}

// Goes by the codes in the project, where option_clicked goes by the buttons, so it belongs
// directly after the buttons were filled. Each code other than 0 counts as a calculated method: a
// design method of 2 enables the factors, which agrees with the fallback button of
// kDesignKhMethod. The handling group is left to option_clicked.
void SeismicPage::enable_by_stored_methods() {
  const bool direct_design = data_.seismic_conditions.seismic_kh_method == 0;
  set_enabled(form_, kDesignKhValue, direct_design);
  set_enabled(form_, kFactorInputs, !direct_design);
  set_enabled(form_, kDesignKhRoundingInputs, !direct_design);
  const bool direct_apparent = data_.seismic_conditions.apparent_kh_method == 0;
  set_enabled(form_, kApparentKhValue, direct_apparent);
  set_enabled(form_, kApparentKhRoundingInputs, !direct_apparent);
}

// The reverse of set. The coefficients are taken from the text of their boxes, enabled or not, so
// the project receives the number as it is displayed.
void SeismicPage::put() {
  auto& seismic = data_.seismic_conditions;
  const int digits = form_("cbo_gm3", kDigitsCombo).list_index();
  // With no item chosen neither line applies, and the project keeps its digits.
  if (digits == 0) seismic.kh_digits = kDigitsTwo;
  if (digits == 1) seismic.kh_digits = kDigitsThree;
  store(form_, kDesignKhMethod, data_);
  design_kh(data_) = ui::val(form_("txt_gm3", 0).text());
  store_all(form_, factor_numbers(), data_);
  store(form_, kDesignKhRounding, data_);
  store(form_, kApparentKhMethod, data_);
  apparent_kh(data_) = ui::val(form_("txt_gm3", 4).text());
  store(form_, kApparentKhRounding, data_);
  store(form_, kHydrodynamicPressure, data_);
  store(form_, kKhAtResidualWater, data_);
  store(form_, kKhAtLowWater, data_);
  store(form_, kClayFormula, data_);
  store(form_, kNegativeRoot, data_);
  store(form_, kOkabePassiveAngle, data_);
  store(form_, kClayShallowMethod, data_);
  store(form_, kClayCompareUpper, data_);
  store(form_, kClayCompareDeep, data_);
}

// Takes the index of an opt_gm3 button and updates the inputs of its group. The design and the
// apparent method are independent, so a click in one leaves the other alone; the remaining groups
// enable nothing and end in the default.
void SeismicPage::option_clicked(int index) {
  switch (index) {
    case kDirectDesignKh:
    case kFactorsDesignKh:
      // The value box and the factors each follow their own button, so with neither button set
      // both are disabled.
      set_enabled(form_, kDesignKhValue, form_("opt_gm3", kDirectDesignKh).value() == 1);
      set_enabled(form_, kFactorInputs, form_("opt_gm3", kFactorsDesignKh).value() == 1);
      set_enabled(form_, kDesignKhRoundingInputs, index == kFactorsDesignKh);
      break;
    case kDirectApparentKh:
    case kGeneralFormula:
    case kNikenFormula:
    case kAraiYokoiFormula:
      set_enabled(form_, kApparentKhValue, form_("opt_gm3", kDirectApparentKh).value() == 1);
      set_enabled(form_, kApparentKhRoundingInputs, index != kDirectApparentKh);
      // Only 二建の提案式 greys out the water level choices; a click on one of the other three methods
      // releases them again.
      set_enabled(form_, kHandlingGroup, index != kNikenFormula);
      break;
    default: break;
  }
}

// The rounding and negative root lists share this handler but change no other control.
void SeismicPage::combo_clicked(int index) {
  if (index != kDigitsCombo) return;
  const char* pattern = coefficient_pattern(form_("cbo_gm3", kDigitsCombo).list_index());
  if (pattern == nullptr) return;
  for (int box : {0, 4}) {
    ui::Control& text = form_("txt_gm3", box);
    // Works from the text in the box, not from the project, so a number typed but not yet stored
    // is kept. Dropped decimals do not return: 0.125 becomes 0.13 with two digits and 0.130 when
    // three are chosen again.
    text.set_text(ui::format_number(ui::val(text.text()), pattern));
  }
}

void SeismicPage::frame_entered(int index) {
  SeismicPicture shown = picture_;
  switch (index) {
    case 3: shown = SeismicPicture::ResidualWater; break;
    case 4: shown = SeismicPicture::LowWater; break;
    case 6: shown = SeismicPicture::ClayFormulas; break;
    // Leaving before picture_ changes keeps the last picture while the pointer crosses frames
    // without one, such as the enclosing frames 2 and 5.
    default: return;
  }
  picture_ = shown;
  // The area was hidden by the constructor and appears with the first picture. The repaint has to
  // be asked for, because a new picture_ alone changes nothing on the screen.
  form_("img_gm3").set_visible(true);
  form_("img_gm3").invalidate();
}

// Lists the page's coded settings: option groups first, then lists, then check boxes. The names
// come from the captions in the control tables, so a reworded label is reworded here too.
std::vector<CodedField> seismic_page_fields() {
  const std::vector<ControlSpec>* const specs[] = {&coefficients_tab(), &handling_tab()};
  std::vector<CodedField> fields;
  for (const OptionGroup* group : {&kDesignKhMethod, &kApparentKhMethod, &kHydrodynamicPressure, &kKhAtResidualWater,
                                   &kKhAtLowWater, &kClayFormula, &kClayShallowMethod}) {
    fields.push_back(option_field(*group, specs));
  }
  fields.push_back(list_field(control_caption(specs, "lbl_gm3", 4).c_str(), kRoundingItems, kDesignKhRounding.field));
  fields.push_back(list_field(control_caption(specs, "lbl_gm3", 3).c_str(), kRoundingItems, kApparentKhRounding.field));
  fields.push_back(list_field(control_caption(specs, "lbl_gm3", 5).c_str(), kNegativeRootItems, kNegativeRoot.field));
  CodedField digits = list_field(control_caption(specs, "lbl_gm3", 6).c_str(), kDigitItems,
                                 [](ProjectData& p) -> std::int16_t& { return p.seismic_conditions.kh_digits; });
  // The project stores the number of digits itself, 2 or 3, so both codes are set by hand to match
  // what set and put use.
  digits.choices[0].code = kDigitsTwo;
  digits.choices[1].code = kDigitsThree;
  fields.push_back(digits);
  for (const CheckField* check : {&kOkabePassiveAngle, &kClayCompareUpper, &kClayCompareDeep}) {
    fields.push_back(check_field(*check, specs));
  }
  return fields;
}

}  // namespace pages
