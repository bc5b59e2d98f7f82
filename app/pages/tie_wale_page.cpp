/*
 * Builds the two tabs for the tie members and the wales and carries values between the controls,
 * the project data and the two section tables, whose rows each have a flag for being chosen. The
 * kind combo steers the first tab: kind_chosen() picks the list that is visible and opens either
 * the tie-rod stresses or the handling of the tension. The check boxes steer the wale inputs
 * through check_clicked(). set() calls both handlers itself, so the page does not depend on a
 * click to be consistent. The flags of the load cases are read from the project at each of these
 * calls.
 */
#include "app/pages/tie_wale_page.h"

#include <array>

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/layout.h"
#include "formats/anchorage_types.h"
#include "formats/tie_rod_steels.h"
#include "project/section_catalogs.h"

namespace pages {

namespace {

using app::ProjectData;

constexpr int kTieTab = 0;
constexpr int kWaleTab = 1;

// Items of the kind combo cbo_gm8(0): the tie-rod steels, then the other
// kinds 1 to 3 (items 6 to 8).
constexpr int kKindCombo = 0;
constexpr int kLastSteelItem = formats::kLastTieRodSteelIndex;
// The steels stand for kind 0, so the other kinds are counted on from the last steel: with 5 as
// the last steel item, kind 1 is item 6 and kind 3 item 8.
constexpr int kKindItemOffset = kLastSteelItem;  // item of kind k (k > 0): k + the last steel item
constexpr int kLastKindItem = kKindItemOffset + formats::kTieRopeIndex;
constexpr const char* kDiameterHeading = " 径 ";
constexpr const char* kModelHeading = "型番";
const std::array<const char*, 2> kHandlingItems = {"常時扱い", "異常時扱い"};

// The lists 0 to 3 of the same control array belong to the tie kinds, so the wale list takes the
// next index.
constexpr int kWaleList = 4;
// The same place as 30, 44 in the layout table, at 15 twips to the pixel: 450 / 15 = 30 and 660 /
// 15 = 44.
constexpr int kListLeft = 450;  // twips inside fra_gm8(2)
constexpr int kListTop = 660;
// The wale list, and its heads: in the fixed-pitch font of both, the head
// line laid over the list's lines puts each head over its column. Its first
// characters are blanks, left out where "選択" stands.
constexpr int kWaleListLeft = 10;  // pixels inside fra_gm8(3)
// Used twice, and both uses have to agree: the label starts this many characters further right,
// and the constructor cuts as many from the head text.
constexpr int kWaleHeadSkip = 5;

// The states of a check box beside 0, which is clear. The rules of the page compare with kTicked,
// so a greyed box counts as not ticked.
constexpr int kTicked = 1;
constexpr int kGreyed = 2;

// A stored check state the box has not (only a damaged file holds one) is
// shown ticked.
int check_state(int stored) { return stored >= 0 && stored <= kGreyed ? stored : kTicked; }

// ---- Layout -------------------------------------------------------------

const std::vector<ControlSpec>& tie_tab() {
  using enum ui::Kind;
  // The four lists are given one common place in frame 2, since show_kind_list() leaves only one
  // of them visible. The stress controls are moved later by place_tie_rod_stresses(), so their
  // places here are starting values.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm8", 0, "fra_sgm8", kTieTab, 8, 8, 340, 48, "タイ材の種類"},
      {ComboBox, "cbo_gm8", kKindCombo, "fra_gm8", 0, 8, 18, 220, 22},
      {Frame, "fra_gm8", 7, "fra_sgm8", kTieTab, 8, 60, 340, 66, "タイ材の負担幅"},
      {OptionButton, "opt_gm8", 0, "fra_gm8", 7, 8, 18, 150, 18, "負担幅を指定"},
      {TextBox, "txt_gm8", 0, "fra_gm8", 7, 170, 17, 64, 20},
      {Label, "lbl_gm8", 0, "fra_gm8", 7, 240, 19, 20, 18, "m"},
      {OptionButton, "opt_gm8", 1, "fra_gm8", 7, 8, 42, 150, 18, "前面矢板の幅から計算"},
      {TextBox, "txt_gm8", 11, "fra_gm8", 7, 170, 41, 64, 20},
      {Label, "lbl_gm8", 16, "fra_gm8", 7, 240, 43, 30, 18, "枚分"},
      // The tie-rod stresses, placed for SS400 and SS490 (two diameter ranges).
      {Frame, "fra_gm8", 1, "fra_sgm8", kTieTab, 8, 130, 340, 130, "タイロッド許容応力度(N/mm2)"},
      {Label, "lbl_gm8", 10, "fra_gm8", 1, 12, 21, 50, 18, "常時"},
      {Label, "lbl_gm8", 9, "fra_gm8", 1, 82, 21, 50, 18, "φ≦40mm"},
      {TextBox, "txt_gm8", 4, "fra_gm8", 1, 135, 18, 64, 20},
      {Label, "lbl_gm8", 12, "fra_gm8", 1, 206, 21, 50, 18, "φ＞40mm"},
      {TextBox, "txt_gm8", 8, "fra_gm8", 1, 260, 18, 64, 20},
      {Label, "lbl_gm8", 11, "fra_gm8", 1, 12, 63, 50, 18, "地震時"},
      {Label, "lbl_gm8", 13, "fra_gm8", 1, 82, 63, 50, 18, "φ≦40mm"},
      {TextBox, "txt_gm8", 5, "fra_gm8", 1, 135, 60, 64, 20},
      {Label, "lbl_gm8", 14, "fra_gm8", 1, 206, 63, 50, 18, "φ＞40mm"},
      {TextBox, "txt_gm8", 9, "fra_gm8", 1, 260, 60, 64, 20},
      {Label, "lbl_gm8", 18, "fra_gm8", 1, 12, 105, 50, 18, "けん引時"},
      {Label, "lbl_gm8", 19, "fra_gm8", 1, 82, 105, 50, 18, "φ≦40mm"},
      {TextBox, "txt_gm8", 13, "fra_gm8", 1, 135, 102, 64, 20},
      {Label, "lbl_gm8", 20, "fra_gm8", 1, 206, 105, 50, 18, "φ＞40mm"},
      {TextBox, "txt_gm8", 14, "fra_gm8", 1, 260, 102, 64, 20},
      {Frame, "fra_gm8", 4, "fra_sgm8", kTieTab, 8, 264, 340, 96, "許容引張り荷重の取り扱い"},
      {Label, "lbl_gm8", 21, "fra_gm8", 4, 12, 21, 50, 18, "常時"},
      {ComboBox, "cbo_gm8", 1, "fra_gm8", 4, 70, 18, 110, 22},
      {Label, "lbl_gm8", 22, "fra_gm8", 4, 12, 45, 50, 18, "地震時"},
      {ComboBox, "cbo_gm8", 2, "fra_gm8", 4, 70, 42, 110, 22},
      {Label, "lbl_gm8", 23, "fra_gm8", 4, 12, 69, 50, 18, "けん引時"},
      {ComboBox, "cbo_gm8", 3, "fra_gm8", 4, 70, 66, 110, 22},

      {Frame, "fra_gm8", 2, "fra_sgm8", kTieTab, 356, 8, 405, 252, formats::kTieKindNames[formats::kTieRodIndex]},
      {Label, "lbl_gm8", 4, "fra_gm8", 2, 30, 24, 26, 18, "選択"},
      {Label, "lbl_gm8", 5, "fra_gm8", 2, 64, 24, 30, 18, kDiameterHeading},
      {ListBox, "lst_gm8", 0, "fra_gm8", 2, 30, 44, 360, 200},
      {ListBox, "lst_gm8", 1, "fra_gm8", 2, 30, 44, 360, 200},
      {ListBox, "lst_gm8", 2, "fra_gm8", 2, 30, 44, 360, 200},
      {ListBox, "lst_gm8", 3, "fra_gm8", 2, 30, 44, 360, 200},
      {CheckBox, "chk_gm8", 0, "fra_sgm8", kTieTab, 364, 272, 276, 18, "前面矢板-控え工間距離(ｍ)"},
      {TextBox, "txt_gm8", 3, "fra_sgm8", kTieTab, 644, 271, 64, 20},
      {Label, "lbl_gm8", 2, "fra_sgm8", kTieTab, 364, 299, 276, 18, "前面矢板-控え工間距離丸め単位(ｍ)"},
      {TextBox, "txt_gm8", 2, "fra_sgm8", kTieTab, 644, 297, 64, 20},
      {Label, "lbl_gm8", 17, "fra_sgm8", kTieTab, 364, 325, 276, 18, "タイ材の傾斜角度（度）     ［平面で見た角度］"},
      {TextBox, "txt_gm8", 12, "fra_sgm8", kTieTab, 644, 323, 64, 20},
  };
  return specs;
}

const std::vector<ControlSpec>& wale_tab() {
  using enum ui::Kind;
  // Check boxes 2 and 3 decide whether the rest of this tab is open. The stress boxes stand as 7,
  // 6 and 15 from top to bottom, so a box index does not tell its load case.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm8", 8, "fra_sgm8", kWaleTab, 8, 8, 260, 62, "腹おこしの有無"},
      {CheckBox, "chk_gm8", 2, "fra_gm8", 8, 8, 18, 240, 18, "前面矢板側に腹おこしを取付ける"},
      {CheckBox, "chk_gm8", 3, "fra_gm8", 8, 8, 38, 240, 18, "控え工側に腹おこしを取付ける"},
      {Frame, "fra_gm8", 5, "fra_sgm8", kWaleTab, 8, 74, 260, 94, "腹おこし材許容応力度(N/mm2)"},
      {Label, "lbl_gm8", 8, "fra_gm8", 5, 12, 21, 50, 18, "常時"},
      {TextBox, "txt_gm8", 7, "fra_gm8", 5, 70, 18, 64, 20},
      {Label, "lbl_gm8", 3, "fra_gm8", 5, 12, 45, 50, 18, "地震時"},
      {TextBox, "txt_gm8", 6, "fra_gm8", 5, 70, 42, 64, 20},
      {Label, "lbl_gm8", 24, "fra_gm8", 5, 12, 69, 50, 18, "けん引時"},
      {TextBox, "txt_gm8", 15, "fra_gm8", 5, 70, 66, 64, 20},
      {Frame, "fra_gm8", 6, "fra_sgm8", kWaleTab, 8, 172, 260, 48, "最大曲げﾓｰﾒﾝﾄ算出式(M=TL/X)"},
      {Label, "lbl_gm8", 15, "fra_gm8", 6, 12, 21, 80, 18, "分母の値(X)"},
      {TextBox, "txt_gm8", 10, "fra_gm8", 6, 100, 18, 64, 20},
      {Frame, "fra_gm8", 3, "fra_sgm8", kWaleTab, 276, 8, 490, 410, "腹おこし材"},
      {Label, "lbl_gm8", 6, "fra_gm8", 3, 10, 22, 26, 18, "選択"},
      // The column heads over the list's columns (see the constructor).
      {Label, "lbl_gm8", 7, "fra_gm8", 3, kWaleListLeft + kWaleHeadSkip * ui::kCharPixels, 22, 440, 18},
      {ListBox, "lst_gm8", kWaleList, "fra_gm8", 3, kWaleListLeft, 44, 470, 356},
  };
  return specs;
}

// ---- Fields -------------------------------------------------------------

app::TieAndWale& tie(ProjectData& p) { return p.tie_and_wale; }

// The tie-rod stresses by case and diameter range, in the order they are
// shown and stored.
const std::vector<NumberBox>& tie_rod_stresses() {
  // The first index of the stress is the case (normal, seismic, towing), the second the diameter
  // range (up to 40 mm, above 40 mm). The box numbers follow neither, so a box has to be paired
  // with its value by the label beside it.
  static const std::vector<NumberBox> boxes = {
      {"txt_gm8", 4, "###0.0", [](ProjectData& p) -> double& { return tie(p).tie_rod_allowable_stress[0][0]; }},
      {"txt_gm8", 8, "###0.0", [](ProjectData& p) -> double& { return tie(p).tie_rod_allowable_stress[0][1]; }},
      {"txt_gm8", 5, "###0.0", [](ProjectData& p) -> double& { return tie(p).tie_rod_allowable_stress[1][0]; }},
      {"txt_gm8", 9, "###0.0", [](ProjectData& p) -> double& { return tie(p).tie_rod_allowable_stress[1][1]; }},
      {"txt_gm8", 13, "###0.0", [](ProjectData& p) -> double& { return tie(p).tie_rod_allowable_stress[2][0]; }},
      {"txt_gm8", 14, "###0.0", [](ProjectData& p) -> double& { return tie(p).tie_rod_allowable_stress[2][1]; }},
  };
  return boxes;
}

// The position in this list is the case number. The constructor, set(), put() and
// tie_wale_page_fields() all walk it, so the order has to stay normal, seismic, towing.
const std::vector<ListField>& tension_handling() {
  static const std::vector<ListField> lists = {
      {"cbo_gm8", 1, [](ProjectData& p) -> std::int16_t& { return tie(p).tie_tension_handling[0]; }},
      {"cbo_gm8", 2, [](ProjectData& p) -> std::int16_t& { return tie(p).tie_tension_handling[1]; }},
      {"cbo_gm8", 3, [](ProjectData& p) -> std::int16_t& { return tie(p).tie_tension_handling[2]; }},
  };
  return lists;
}

// Same case order as kWaleStressRows: box 7 is normal, 6 seismic and 15 towing.
const std::vector<NumberBox>& wale_stresses() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm8", 7, "###0.0", [](ProjectData& p) -> double& { return tie(p).wale_allowable_stress[0]; }},
      {"txt_gm8", 6, "###0.0", [](ProjectData& p) -> double& { return tie(p).wale_allowable_stress[1]; }},
      {"txt_gm8", 15, "###0.0", [](ProjectData& p) -> double& { return tie(p).wale_allowable_stress[2]; }},
  };
  return boxes;
}

// The codes 0 and 1 equal the indices of their buttons. Where the soil-layer page names a button
// for an unknown code, this group has kNoButton.
const OptionGroup kLoadWidthMode{"opt_gm8", {{0, 0}, {1, 1, false}}, kNoButton, 1,
                                 [](ProjectData& p) -> std::int16_t& { return tie(p).tie_load_width_mode; }};
const NumberBox kLoadWidth{"txt_gm8", 0, "###0.000", [](ProjectData& p) -> double& { return tie(p).tie_load_width; }};
const IntegerBox kLoadWidthPiles{"txt_gm8", 11,
                                 [](ProjectData& p) -> std::int16_t& { return tie(p).tie_load_width_piles; }};
const NumberBox kPlanAngle{"txt_gm8", 12, "###0.000", [](ProjectData& p) -> double& { return tie(p).tie_angle_plan; }};
const NumberBox kDistanceRounding{"txt_gm8", 2, "###0.0",
                                  [](ProjectData& p) -> double& { return tie(p).pile_distance_rounding; }};
const NumberBox kDistance{"txt_gm8", 3, "###0.00", [](ProjectData& p) -> double& { return tie(p).pile_distance; }};
const NumberBox kWaleDivisor{"txt_gm8", 10, "###0.0",
                             [](ProjectData& p) -> double& { return tie(p).wale_moment_divisor; }};

// ---- Groups of controls that the rules switch ---------------------------

// The three case rows of the tie-rod stresses: case label, both range labels
// and both boxes.
const std::array<std::vector<ControlRef>, 3> kTieRodRows = {{
    {{"lbl_gm8", 10}, {"lbl_gm8", 9}, {"lbl_gm8", 12}, {"txt_gm8", 4}, {"txt_gm8", 8}},
    {{"lbl_gm8", 11}, {"lbl_gm8", 13}, {"lbl_gm8", 14}, {"txt_gm8", 5}, {"txt_gm8", 9}},
    {{"lbl_gm8", 18}, {"lbl_gm8", 19}, {"lbl_gm8", 20}, {"txt_gm8", 13}, {"txt_gm8", 14}},
}};
// What only SS400 and SS490 show: the range labels and the boxes above 40 mm.
const std::vector<ControlRef> kRangeControls = {
    {"lbl_gm8", 9},  {"lbl_gm8", 12}, {"lbl_gm8", 13}, {"lbl_gm8", 14}, {"lbl_gm8", 19},
    {"lbl_gm8", 20}, {"txt_gm8", 8},  {"txt_gm8", 9},  {"txt_gm8", 14},
};
// The handling of the allowable tension by case: label and combo.
const std::array<std::vector<ControlRef>, 3> kHandlingRows = {{
    {{"lbl_gm8", 21}, {"cbo_gm8", 1}},
    {{"lbl_gm8", 22}, {"cbo_gm8", 2}},
    {{"lbl_gm8", 23}, {"cbo_gm8", 3}},
}};
// Row c belongs to flag c of case_flags(), as in the two tables above; a row out of order would
// open under the wrong load case.
const std::array<std::vector<ControlRef>, 3> kWaleStressRows = {{
    {{"lbl_gm8", 8}, {"txt_gm8", 7}},
    {{"lbl_gm8", 3}, {"txt_gm8", 6}},
    {{"lbl_gm8", 24}, {"txt_gm8", 15}},
}};
// The stress labels and boxes are left out on purpose of the rules: they also depend on the load
// case and are switched through kWaleStressRows.
const std::vector<ControlRef> kWaleInputs = {
    {"fra_gm8", 5}, {"fra_gm8", 6}, {"lbl_gm8", 15}, {"txt_gm8", 10},
    {"fra_gm8", 3}, {"lbl_gm8", 6}, {"lbl_gm8", 7},  {"lst_gm8", kWaleList},
};

// Places in twips (left, top) inside fra_gm8(1) of the controls that stay
// visible: the case labels and the boxes up to 40 mm, in case order.
struct Place {
  const char* name;
  int index;
  // Equal to the layout table at 15 twips to the pixel: 2025, 270 is the place 135, 18 of box 4.
  int two_columns[2];
  // Only the top differs from the other place. Box 4 goes from 270 down to 605, as the rows are
  // spread anew when the range labels are gone.
  int one_column[2];
};
const std::array<Place, 6> kTieRodPlaces = {{
    {"lbl_gm8", 10, {180, 315}, {180, 650}},
    {"lbl_gm8", 11, {180, 945}, {180, 1100}},
    {"lbl_gm8", 18, {180, 1575}, {180, 1550}},
    {"txt_gm8", 4, {2025, 270}, {2025, 605}},
    {"txt_gm8", 5, {2025, 900}, {2025, 1055}},
    {"txt_gm8", 13, {2025, 1530}, {2025, 1505}},
}};

// Read afresh at each call and not kept, so a handler sees the flags as they are now. The order
// normal, seismic, towing is the one the row tables rely on.
std::array<std::int16_t, 3> case_flags(const ProjectData& p) {
  const auto& basic = p.basic_conditions;
  return {basic.case_normal, basic.case_seismic, basic.case_towing};
}

// Has to hold before an item is used as an index into kTieRodSteels; it turns away -1, the item of
// an empty selection, as well as the other kinds.
bool is_steel_item(int item) { return item >= 0 && item <= kLastSteelItem; }

// The kind whose list an item shows: 1 to 3 for items 6 to 8, else the tie rod.
int kind_of_item(int item) {
  // Item 8 gives 8 - 5 = 3. An item of -1 gives the tie rod, so one list is shown even when
  // nothing is selected.
  return item > kLastSteelItem && item <= kLastKindItem ? item - kKindItemOffset : formats::kTieRodIndex;
}

}  // namespace

TieWalePage::TieWalePage(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables)
    : Page(window, data), ties_(tables.ties), wales_(tables.wales) {
  build_controls(form_, tie_tab());
  build_controls(form_, wale_tab());
  // The label already stands kWaleHeadSkip characters to the right, so the same number is cut here
  // to keep each head over its column.
  form_("lbl_gm8", 7).set_caption(app::HroksListHead().substr(kWaleHeadSkip));
  // The order of adding fixes the item numbers used all over the page: first the steels from 0 on,
  // then the other kinds. Anything added between them would shift kKindItemOffset.
  for (const formats::TieRodSteel& steel : formats::kTieRodSteels)
    form_("cbo_gm8", kKindCombo).add_item(steel.list_item);
  // Starts behind the tie rod, which has no item of its own because the steels stand for it.
  for (int kind = formats::kTieBarIndex; kind < formats::kTieKindCount; ++kind) {
    form_("cbo_gm8", kKindCombo).add_item(formats::tie_kind_name(kind));
  }
  for (const ListField& combo : tension_handling()) {
    for (const char* item : kHandlingItems) form_(combo.name, combo.index).add_item(item);
  }
  // Covers the wale list too. list_clicked() needs several rows to be chosen at once, as row 0
  // stands for all of them.
  for (ui::Control* list : form_.members("lst_gm8")) list->set_multi_select(true);
  // The three handling combos have the same name and so arrive at this handler as well;
  // kind_chosen() sorts them out by index.
  form_.on(ui::Event::Click, "cbo_gm8", [this](ui::Control& combo) { kind_chosen(combo.index()); });
  form_.on(ui::Event::Click, "chk_gm8", [this](ui::Control&) { check_clicked(); });
  form_.on(ui::Event::Click, "opt_gm8", [this](ui::Control& option) { width_option_clicked(option.index()); });
  form_.on(ui::Event::Click, "lst_gm8", [this](ui::Control& list) { list_clicked(list.index()); });
}

void TieWalePage::set() {
  app::TieAndWale& t = tie(data_);
  // Stays -1, no selection, for a tie rod whose material is not in the steel list and for a kind
  // out of range.
  int item = -1;
  if (t.tie_kind == formats::kTieRodIndex) {
    if (is_steel_item(t.tie_material)) item = t.tie_material;
  } else if (t.tie_kind > formats::kTieRodIndex && t.tie_kind < formats::kTieKindCount) {
    // Kind 2 becomes item 2 + 5 = 7, the reverse of what put() does.
    item = t.tie_kind + kKindItemOffset;
  }
  form_("cbo_gm8", kKindCombo).set_list_index(item);
  // Called here so that the list and the open inputs match the combo even when its selection stays
  // the same.
  kind_chosen(kKindCombo);
  show_all(form_, tie_rod_stresses(), data_);
  show_all(form_, tension_handling(), data_);
  show_all(form_, wale_stresses(), data_);
  show(form_, kLoadWidthMode, data_);
  show(form_, kLoadWidth, data_);
  show(form_, kLoadWidthPiles, data_);
  show(form_, kPlanAngle, data_);
  show(form_, kDistanceRounding, data_);
  form_("txt_gm8", 3).set_enabled(form_("chk_gm8", 0).value() == kTicked);
  // Stored states pass through check_state() first, so the box is never given a value it does not
  // have.
  form_("chk_gm8", 0).set_value(check_state(t.pile_distance_input));
  show(form_, kDistance, data_);
  form_("chk_gm8", 2).set_value(check_state(t.wale_present[0]));
  form_("chk_gm8", 3).set_value(check_state(t.wale_present[1]));
  // The wale inputs follow the boxes also when no state changed (the first
  // load of a project without wales).
  check_clicked();
  if (form_("chk_gm8", 2).value() == kTicked || form_("chk_gm8", 3).value() == kTicked) {
    // check_clicked() passes over the rows whose flag is not 1. This call goes over all three and
    // so also closes the row of a case that is not computed.
    enable_wale_stresses_by_case();
  }
  // Filled after the kind has been chosen. All tie lists are filled, the hidden ones too, because
  // put() reads every one of them back.
  show_tie_lists();
  show_wale_list();
  show(form_, kWaleDivisor, data_);
}

void TieWalePage::put() {
  app::TieAndWale& t = tie(data_);
  const int item = form_("cbo_gm8", kKindCombo).list_index();
  // For another kind tie_material is left alone, so the steel chosen last is still in the project.
  // Item 7 is stored as kind 7 - 5 = 2.
  if (item > kLastSteelItem) {
    t.tie_kind = static_cast<std::int16_t>(item - kKindItemOffset);
  } else {
    t.tie_kind = formats::kTieRodIndex;
    // An item of -1 is stored as it is, and set() shows it as no selection again.
    t.tie_material = static_cast<std::int16_t>(item);
  }
  store_all(form_, tie_rod_stresses(), data_);
  store_all(form_, tension_handling(), data_);
  store_all(form_, wale_stresses(), data_);
  store(form_, kLoadWidthMode, data_);
  store(form_, kLoadWidth, data_);
  store(form_, kLoadWidthPiles, data_);
  store(form_, kPlanAngle, data_);
  store(form_, kDistanceRounding, data_);
  t.pile_distance_input = static_cast<std::int16_t>(form_("chk_gm8", 0).value());
  store(form_, kDistance, data_);
  // Every kind is stored, not only the one on view, so choices made before the kind was changed
  // are kept.
  for (std::size_t k = 0; k < ties_.kinds.size(); ++k) {
    const ui::Control& list = form_("lst_gm8", static_cast<int>(k));
    auto& flags = ties_.kinds[k].selected;
    // Held to the shorter of the two, since the lines come from the list text and the flags from
    // the table. Row 0 is stored like the others.
    for (int i = 0; i < list.item_count() && i < static_cast<int>(flags.size()); ++i) {
      flags[static_cast<std::size_t>(i)] = list.item_selected(i) ? 1 : 0;
    }
  }
  // Index 0 is the wale at the front wall, index 1 the one at the anchorage; the boxes for them
  // are 2 and 3.
  t.wale_present[0] = static_cast<std::int16_t>(form_("chk_gm8", 2).value());
  t.wale_present[1] = static_cast<std::int16_t>(form_("chk_gm8", 3).value());
  const ui::Control& wales = form_("lst_gm8", kWaleList);
  for (int i = 0; i < wales.item_count() && i < static_cast<int>(wales_.rows.size()); ++i) {
    wales_.rows[static_cast<std::size_t>(i)].selected = wales.item_selected(i) ? 1 : 0;
  }
  store(form_, kWaleDivisor, data_);
}

void TieWalePage::kind_chosen(int index) {
  // Combos 1 to 3 choose the handling of the tension and change nothing else on the page.
  if (index != kKindCombo) return;
  const int item = form_("cbo_gm8", kKindCombo).list_index();
  show_kind_list(item);
  enable_stress_inputs(item);
}

// Only the chosen kind's list is shown, at one place in the list frame; the
// others keep their rows' selections.
void TieWalePage::show_kind_list(int item) {
  // Gives a valid kind for every item, also for -1, so exactly one list stays on view.
  const int shown = kind_of_item(item);
  form_("fra_gm8", 2).set_caption(formats::tie_kind_name(shown));
  // A tie rod is listed by diameter, the other kinds by model number, so the column head changes
  // with the list.
  form_("lbl_gm8", 5).set_caption(shown == formats::kTieRodIndex ? kDiameterHeading : kModelHeading);
  for (int kind = 0; kind < formats::kTieKindCount; ++kind) {
    ui::Control& list = form_("lst_gm8", kind);
    // A hidden list is disabled too and keeps its items, so put() can still store its choices.
    list.set_visible(kind == shown);
    list.set_enabled(kind == shown);
    if (kind == shown) list.move(kListLeft, kListTop);
  }
}

// A tie rod takes allowable stresses, each case's row by its case flag; the
// other kinds take the handling of their allowable tension instead.
void TieWalePage::enable_stress_inputs(int item) {
  const auto flags = case_flags(data_);
  const bool tie_rod = is_steel_item(item);
  form_("fra_gm8", 1).set_enabled(tie_rod);
  form_("fra_gm8", 4).set_enabled(!tie_rod);
  // With a steel chosen and the flags 1, 0, 1 the stress rows 0 and 2 open, while stress row 1 and
  // all handling rows are closed. With another kind the two groups change places.
  for (std::size_t c = 0; c < flags.size(); ++c) {
    set_enabled(form_, kTieRodRows[c], tie_rod && flags[c] != 0);
    set_enabled(form_, kHandlingRows[c], !tie_rod && flags[c] != 0);
  }
  // Beyond this point the item is used as an index into the steels, which only a steel item may
  // be. For another kind the closed stress frame keeps the places it had.
  if (!tie_rod) return;
  // A steel with two diameter ranges needs both columns; for the others one box per case is enough
  // and the range controls are hidden.
  const bool two_columns = formats::has_diameter_classes(formats::kTieRodSteels[static_cast<std::size_t>(item)]);
  set_visible(form_, kRangeControls, two_columns);
  place_tie_rod_stresses(two_columns);
}

void TieWalePage::place_tie_rod_stresses(bool two_columns) {
  // Moves only the controls that stay visible. The boxes above 40 mm and the range labels are
  // hidden in the layout with one column and need no second place.
  for (const Place& place : kTieRodPlaces) {
    const int* at = two_columns ? place.two_columns : place.one_column;
    form_(place.name, place.index).move(at[0], at[1]);
  }
}

// The given distance opens with its box; the wale inputs open while a wale
// is fitted on either side, the stress of a case only while it is computed.
void TieWalePage::check_clicked() {
  form_("txt_gm8", 3).set_enabled(form_("chk_gm8", 0).value() == kTicked);
  // One wale is enough to open the shared inputs; they close only when neither box is ticked.
  const bool fitted = form_("chk_gm8", 2).value() == kTicked || form_("chk_gm8", 3).value() == kTicked;
  set_enabled(form_, kWaleInputs, fitted);
  const auto flags = case_flags(data_);
  for (std::size_t c = 0; c < flags.size(); ++c) {
    // Only a row whose flag is 1 is switched. A row with flag 0 stays as it was, so ticking a wale
    // box does not open the stress of a case that is not computed.
    if (flags[c] == 1) set_enabled(form_, kWaleStressRows[c], fitted);
  }
}

void TieWalePage::enable_wale_stresses_by_case() {
  const auto flags = case_flags(data_);
  // Goes by the flags alone and does not look at the wale boxes, so it may run only while a wale
  // is fitted. set() checks that first.
  for (std::size_t c = 0; c < flags.size(); ++c) set_enabled(form_, kWaleStressRows[c], flags[c] != 0);
}

void TieWalePage::width_option_clicked(int index) {
  if (index != 0 && index != 1) return;
  // Index 0 opens the width in metres and closes the number of piles, index 1 the other way round,
  // so one of the two is open at a time.
  const bool given_width = index == 0;
  set_enabled(form_, {{"txt_gm8", 0}, {"lbl_gm8", 0}}, given_width);
  set_enabled(form_, {{"txt_gm8", 11}, {"lbl_gm8", 16}}, !given_width);
}

// Row 0 of a list stands for all its rows: choosing it chooses them all,
// clearing it clears them all, and clearing any row clears it.
void TieWalePage::list_clicked(int index) {
  ui::Control& list = form_("lst_gm8", index);
  // The row just clicked; its state below is already the one after the click.
  const int row = list.list_index();
  if (row < 0) return;
  if (row != 0) {
    // Works in one direction only: choosing a row leaves row 0 alone, even when that row was the
    // last one missing.
    if (!list.item_selected(row)) list.set_item_selected(0, false);
    return;
  }
  // Row 0 has already changed, so the same loop serves for choosing all rows and for clearing
  // them.
  const bool all = list.item_selected(0);
  for (int i = 1; i < list.item_count(); ++i) list.set_item_selected(i, all);
}

void TieWalePage::show_tie_lists() {
  for (std::size_t k = 0; k < ties_.kinds.size(); ++k) {
    const app::TaiZaiKind& kind = ties_.kinds[k];
    ui::Control& list = form_("lst_gm8", static_cast<int>(k));
    // set() can run many times on one page; without this each run would add the lines once more.
    list.clear_items();
    for (const std::string& line : app::TaiZaiListLines(kind)) list.add_item(line);
    // The lines have to be in the list before their state can be set, so this is a second loop.
    for (int i = 0; i < list.item_count() && i < static_cast<int>(kind.selected.size()); ++i) {
      // Only 1 counts as chosen. put() writes 0 or 1, so any other stored flag becomes 0 unless
      // the user chooses the row.
      list.set_item_selected(i, kind.selected[static_cast<std::size_t>(i)] == 1);
    }
  }
}

// Row 0 shows chosen only while every row's flag is set.
void TieWalePage::show_wale_list() {
  ui::Control& list = form_("lst_gm8", kWaleList);
  list.clear_items();
  for (const std::string& line : app::FillHroksList(wales_)) list.add_item(line);
  // Row 0 counts with its own flag. For an empty list this stays true and row 0 is not touched.
  bool every_row = true;
  for (int i = 0; i < list.item_count() && i < static_cast<int>(wales_.rows.size()); ++i) {
    const bool chosen = wales_.rows[static_cast<std::size_t>(i)].selected == 1;
    list.set_item_selected(i, chosen);
    every_row = every_row && chosen;
  }
  // The flags 1, 1, 0 first show row 0 as chosen and then clear it here. A row 0 whose own flag is
  // 0 is not set, even if all the others are chosen.
  if (!every_row) list.set_item_selected(0, false);
}

std::vector<CodedField> tie_wale_page_fields() {
  // The captions are taken from the layout tables, so the field names change together with the
  // texts on the page.
  const std::vector<ControlSpec>* const specs[] = {&tie_tab(), &wale_tab()};
  std::vector<CodedField> fields;
  fields.push_back(list_field(control_caption(specs, "fra_gm8", 0).c_str(), formats::kTieKindNames,
                              [](ProjectData& p) -> std::int16_t& { return tie(p).tie_kind; }));
  // Built once, in the order in which the constructor fills the combo, so the position of a steel
  // equals its item number and the stored tie_material.
  static const std::vector<const char*> steel_items = [] {
    std::vector<const char*> items;
    for (const formats::TieRodSteel& steel : formats::kTieRodSteels) items.push_back(steel.list_item);
    return items;
  }();
  fields.push_back(list_field(formats::kTieKindNames[formats::kTieRodIndex], steel_items,
                              [](ProjectData& p) -> std::int16_t& { return tie(p).tie_material; }));
  fields.push_back(option_field(kLoadWidthMode, specs));
  const std::string handling = control_caption(specs, "fra_gm8", 4);
  for (std::size_t c = 0; c < tension_handling().size(); ++c) {
    // The labels 21, 22 and 23 hold the case names in case order. For c = 1 the caption is that of
    // frame 4 followed by the text of label 22 in brackets.
    const std::string caption = handling + "(" + control_caption(specs, "lbl_gm8", 21 + static_cast<int>(c)) + ")";
    fields.push_back(list_field(caption.c_str(), kHandlingItems, tension_handling()[c].field));
  }
  return fields;
}

}  // namespace pages
