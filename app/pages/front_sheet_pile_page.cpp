/*
 * Builds the front wall page from tables of controls and carries its values between the project
 * data and the form. Each binding ties a control's name and index to a field through an accessor,
 * and loading and storing both go through these bindings. Separate rules enable controls by wall
 * type, embedment method, end of the moment range and computed load cases. They run while the page
 * loads, and some also from the Click handlers. Several rules read the buttons and lists, not the
 * data, so loading has to set those first.
 */
#include "app/pages/front_sheet_pile_page.h"

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/depth_grid.h"
#include "app/pages/grid_setup.h"
#include "app/pages/layout.h"
#include "app/pages/pipe_pile_grid.h"
#include "app/ui/format.h"
#include "formats/cal_nir.h"
#include "formats/design_modes.h"
#include "formats/value_domains.h"

namespace pages {

namespace {

using app::ProjectData;

constexpr int kPage = ui::kFrontSheetPilePage;
// The tab numbers serve twice, as the index of the fra_sgm2 container the controls are built into
// and as the number given to set_tab_enabled, so both uses must agree. The wall inputs sit in
// container 0.
constexpr int kSteelListTab = 1;
constexpr int kPipePileTab = 2;
constexpr int kPcListTab = 3;

// Designation methods, each the index of its option button.
constexpr int kUTypeSheetPile = 0;
// For the designation the stored code equals the button index. This is why enable_by_type can take
// a clicked index from the handler and a stored code from set().
constexpr int kSteelFromList = 2;
constexpr int kSteelPipeSheetPile = 3;
// Designations 0 to 3 are steel and 4 to 6 are PC. A new type has to keep the two ranges
// contiguous or change the tests built on them.
constexpr int kLastSteelType = 3;
constexpr int kPcFromList = 6;
// The virtual-sea-bottom choice.
constexpr int kBalancePoint = 18;
// This and the balance point are button indexes, not stored codes; the field holds 0 or 1 for
// them.
constexpr int kGivenBottom = 19;

// Embedment methods of page 0.
constexpr int kFreeEarthSupport = 0;
constexpr int kDeflectionCurve = 1;

constexpr int kRangeStartCombo = 0;
constexpr int kRangeEndCombo = 1;
// The position of the design sea bottom in the end list, and also the value put() writes to the
// field.
constexpr int kDesignBottomItem = 1;
constexpr int kTicked = 1;
// The highest check box value that set() passes on as stored. A greyed box keeps the depth input
// disabled, because only a ticked one enables it.
constexpr int kGreyed = 2;

// The order is the meaning of the stored number: 0 measures from the top of the superstructure, 1
// from the tie attachment. show_depth_reference relies on it.
const std::vector<const char*> kRangeStartItems = {"上部工天端", "タイ材取付点"};
constexpr const char* kVirtualBottom = "仮想海底面";
constexpr const char* kDesignBottom = "設計海底面";
constexpr const char* kVirtualGround = "仮想地盤面";   // river mode
constexpr const char* kDesignRiverBed = "設計河床面";  // river mode
constexpr const char* kFromSuperstructureTop = "※ 上部工天端位置を基準とした深度で指定します。";
constexpr const char* kFromTieLevel = "※ タイ材取付位置を基準とした深度で指定します。";

// ---- Layout -------------------------------------------------------------

// The soil options of the free-earth-support method name the default safety
// factor each takes.
const std::string& sandy_soil_caption() {
  // The string is static because the table in wall_tab keeps only its c_str() pointer; a temporary
  // would leave that pointer dangling.
  static const std::string caption =
      "砂質土 Ｆ=" + ui::format_decimals(formats::kFreeEarthSandyOrdinarySafetyFactor, 1);
  return caption;
}
const std::string& clay_caption() {
  // Static for the same reason as the sandy soil caption.
  static const std::string caption = "粘性土 Ｆ=" + ui::format_decimals(formats::kFreeEarthSafetyFactor, 1);
  return caption;
}

// Each row gives kind, name and index, then the name and index of the container, then left, top,
// width, height and an optional caption. Positions count from the container: button 1 at (8, 34)
// lies in a frame at (8, 8), so it stands at (16, 42) on the tab. Controls of one name share one
// index series across all frames, so a new one needs an index not yet used under that name.
const std::vector<ControlSpec>& wall_tab() {
  using enum ui::Kind;
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm4", 0, "fra_sgm2", 0, 8, 8, 240, 148, "矢板形式"},
      {OptionButton, "opt_gm4", 0, "fra_gm4", 0, 8, 16, 220, 18, "Ｕ型矢板"},
      {OptionButton, "opt_gm4", 1, "fra_gm4", 0, 8, 34, 220, 18, "Z型矢板"},
      {OptionButton, "opt_gm4", 2, "fra_gm4", 0, 8, 52, 220, 18, "矢板任意指定"},
      {OptionButton, "opt_gm4", 3, "fra_gm4", 0, 8, 70, 220, 18, "鋼管矢板指定"},
      {OptionButton, "opt_gm4", 4, "fra_gm4", 0, 8, 88, 220, 18, "ＰＣ矢板(JIS準拠品)［塩対］"},
      {OptionButton, "opt_gm4", 5, "fra_gm4", 0, 8, 106, 220, 18, "ＰＣ矢板(JIS)"},
      {OptionButton, "opt_gm4", 6, "fra_gm4", 0, 8, 124, 220, 18, "ＰＣ矢板任意指定"},
      {Frame, "fra_gm4", 1, "fra_sgm2", 0, 8, 160, 240, 92, "Ｕ型矢板 "},
      {OptionButton, "opt_gm4", 7, "fra_gm4", 1, 8, 16, 220, 18, "改良型［添え字Ａ、Ｌがつく］"},
      {OptionButton, "opt_gm4", 8, "fra_gm4", 1, 8, 34, 220, 18, "一般型"},
      {OptionButton, "opt_gm4", 15, "fra_gm4", 1, 8, 52, 220, 18, "広幅型"},
      {OptionButton, "opt_gm4", 20, "fra_gm4", 1, 8, 70, 220, 18, "ハット型"},
      {Frame, "fra_gm4", 2, "fra_sgm2", 0, 8, 256, 240, 58, "材質"},
      {OptionButton, "opt_gm4", 9, "fra_gm4", 2, 8, 16, 220, 18, "ＳＹ２９５、ＳＫＹ４００"},
      {OptionButton, "opt_gm4", 10, "fra_gm4", 2, 8, 34, 220, 18, "ＳＹ３９０、ＳＫＹ４９０"},
      {Frame, "fra_gm4", 3, "fra_sgm2", 0, 8, 318, 240, 46, "矢板の許容応力度（N/mm2）"},
      {Label, "lbl_gm4", 0, "fra_gm4", 3, 8, 19, 26, 18, "常時"},
      {TextBox, "txt_gm4", 0, "fra_gm4", 3, 38, 18, 64, 20},
      {Label, "lbl_gm4", 1, "fra_gm4", 3, 112, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm4", 1, "fra_gm4", 3, 154, 18, 64, 20},

      {Frame, "fra_gm4", 5, "fra_sgm2", 0, 256, 8, 250, 134, "根入れ安全率"},
      {Frame, "fra_gm4", 13, "fra_gm4", 5, 8, 16, 234, 64, "フリーアースサポート法"},
      {OptionButton, "opt_gm4", 11, "fra_gm4", 13, 8, 16, 104, 18, sandy_soil_caption().c_str()},
      {OptionButton, "opt_gm4", 12, "fra_gm4", 13, 120, 16, 104, 18, clay_caption().c_str()},
      {Label, "lbl_gm4", 11, "fra_gm4", 13, 8, 41, 26, 18, "常時"},
      {TextBox, "txt_gm4", 9, "fra_gm4", 13, 38, 40, 64, 20},
      {Label, "lbl_gm4", 12, "fra_gm4", 13, 112, 41, 38, 18, "地震時"},
      {TextBox, "txt_gm4", 10, "fra_gm4", 13, 154, 40, 64, 20},
      {Frame, "fra_gm4", 14, "fra_gm4", 5, 8, 84, 234, 44, "たわみ曲線法"},
      {Label, "lbl_gm4", 13, "fra_gm4", 14, 8, 19, 26, 18, "常時"},
      {TextBox, "txt_gm4", 11, "fra_gm4", 14, 38, 18, 64, 20},
      {Label, "lbl_gm4", 14, "fra_gm4", 14, 112, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm4", 12, "fra_gm4", 14, 154, 18, 64, 20},
      {Frame, "fra_gm4", 6, "fra_sgm2", 0, 256, 146, 250, 46, "モーメントを計算する範囲"},
      {ComboBox, "cbo_gm4", 0, "fra_gm4", 6, 8, 16, 104, 22},
      {Label, "lbl_gm4", 8, "fra_gm4", 6, 116, 19, 14, 18, "～"},
      {ComboBox, "cbo_gm4", 1, "fra_gm4", 6, 134, 16, 104, 22},
      {Frame, "fra_gm4", 7, "fra_sgm2", 0, 256, 196, 250, 92, "ロウの方法"},
      {Label, "lbl_gm4", 6, "fra_gm4", 7, 8, 19, 120, 18, "地盤反力係数(MN/m3)"},
      {TextBox, "txt_gm4", 4, "fra_gm4", 7, 154, 18, 64, 20},
      {Frame, "fra_gm4", 9, "fra_gm4", 7, 8, 42, 234, 44, "Mmax,ﾀｲ材取付点反力修正用断面性能"},
      {OptionButton, "opt_gm4", 16, "fra_gm4", 9, 8, 18, 80, 18, "腐食前"},
      {OptionButton, "opt_gm4", 17, "fra_gm4", 9, 100, 18, 80, 18, "腐食後"},
      {Frame, "fra_gm4", 8, "fra_sgm2", 0, 256, 292, 250, 32},
      {CheckBox, "chk_gm4", 0, "fra_gm4", 8, 8, 7, 120, 18, "根入れ深度(m)"},
      {TextBox, "txt_gm4", 5, "fra_gm4", 8, 154, 6, 64, 20},
      {Frame, "fra_gm4", 10, "fra_sgm2", 0, 256, 328, 250, 32},
      {Label, "lbl_gm4", 7, "fra_gm4", 10, 8, 8, 140, 18, "根入れ長丸め単位（m）"},
      {TextBox, "txt_gm4", 6, "fra_gm4", 10, 154, 6, 64, 20},
      {Frame, "fra_gm4", 4, "fra_sgm2", 0, 256, 364, 250, 32},
      {Label, "lbl_gm4", 4, "fra_gm4", 4, 8, 8, 124, 18, "ヤング係数（kN/mm2）"},
      {TextBox, "txt_gm4", 2, "fra_gm4", 4, 154, 6, 64, 20},
      {Label, "lbl_gm4", 2, "fra_sgm2", 0, 264, 404, 62, 18, "Ａ×１０＾"},
      {Label, "lbl_gm4", 3, "fra_sgm2", 0, 326, 400, 14, 18, "Ｂ"},
      {Label, "lbl_gm4", 5, "fra_sgm2", 0, 354, 404, 50, 18, "指数：Ｂ"},
      {TextBox, "txt_gm4", 3, "fra_sgm2", 0, 410, 402, 64, 20},

      {Frame, "fra_gm4", 11, "fra_sgm2", 0, 512, 8, 250, 58, "仮想海底面"},
      {OptionButton, "opt_gm4", 18, "fra_gm4", 11, 8, 16, 226, 18, "主働側･受働側強度のつりあい位置"},
      {OptionButton, "opt_gm4", 19, "fra_gm4", 11, 8, 34, 100, 18, "任意指定"},
      {Frame, "fra_gm4", 12, "fra_sgm2", 0, 512, 70, 250, 46, "仮想海底面位置(m)"},
      {Label, "lbl_gm4", 9, "fra_gm4", 12, 8, 19, 36, 18, "常  時"},
      {TextBox, "txt_gm4", 7, "fra_gm4", 12, 48, 18, 64, 20},
      {Label, "lbl_gm4", 10, "fra_gm4", 12, 122, 19, 38, 18, "地震時"},
      {TextBox, "txt_gm4", 8, "fra_gm4", 12, 164, 18, 64, 20},
      {Frame, "fra_gm4", 15, "fra_sgm2", 0, 512, 120, 250, 300, "曲げモーメント算出位置の指定(参考値)"},
      {Grid, "qveflg_optposM", 0, "fra_gm4", 15, 8, 20, 150, 234},
      {Label, "lbl_gm4", 15, "fra_gm4", 15, 8, 258, 234, 36},
  };
  return specs;
}

const std::vector<ControlSpec>& pipe_pile_tab() {
  using enum ui::Kind;
  // This grid is built without an index and is looked up by name alone, whereas the depth grid on
  // the wall tab has index 0.
  static const std::vector<ControlSpec> specs = {
      {Grid, "qveflg_kokan_yaita", ui::kNoIndex, "fra_sgm2", kPipePileTab, 8, 8, 720, 250},
  };
  return specs;
}

// ---- Fields -------------------------------------------------------------

app::FrontSheetPile& front(ProjectData& p) { return p.front_sheet_pile; }

// Element 0 of the stresses is the normal case and element 1 the seismic one, as the labels beside
// the boxes say. Young's modulus is in the list only to be loaded and stored along with them.
const std::vector<NumberBox>& stress_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm4", 0, "###0.0", [](ProjectData& p) -> double& { return front(p).front_allowable_stress[0]; }},
      {"txt_gm4", 1, "###0.0", [](ProjectData& p) -> double& { return front(p).front_allowable_stress[1]; }},
      {"txt_gm4", 2, "###0.0", [](ProjectData& p) -> double& { return front(p).front_young_modulus; }},
  };
  return boxes;
}

// Boxes 9 and 10 belong to the free-earth-support method, 11 and 12 to the deflection-curve
// method, each pair in the order normal, seismic.
const std::vector<NumberBox>& safety_factor_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm4", 9, "###0.0", [](ProjectData& p) -> double& { return front(p).free_support_safety_factor[0]; }},
      {"txt_gm4", 10, "###0.0", [](ProjectData& p) -> double& { return front(p).free_support_safety_factor[1]; }},
      {"txt_gm4", 11, "###0.0", [](ProjectData& p) -> double& { return front(p).deflection_safety_factor[0]; }},
      {"txt_gm4", 12, "###0.0", [](ProjectData& p) -> double& { return front(p).deflection_safety_factor[1]; }},
  };
  return boxes;
}

// Again normal first, then seismic, here with three decimals.
const std::vector<NumberBox>& virtual_bottom_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm4", 7, "###0.000", [](ProjectData& p) -> double& { return front(p).virtual_seabed_level[0]; }},
      {"txt_gm4", 8, "###0.000", [](ProjectData& p) -> double& { return front(p).virtual_seabed_level[1]; }},
  };
  return boxes;
}

const NumberBox kRoweCoefficient{"txt_gm4", 4, "###0.0",
                                 [](ProjectData& p) -> double& { return front(p).rowe_subgrade_coefficient; }};
const NumberBox kRoundingUnit{"txt_gm4", 6, "###0.0",
                              [](ProjectData& p) -> double& { return front(p).front_embedment_rounding; }};
const NumberBox kEmbedmentDepth{"txt_gm4", 5, "###0.00",
                                [](ProjectData& p) -> double& { return front(p).front_embedment_depth; }};
const IntegerBox kYoungExponent{"txt_gm4", 3,
                                [](ProjectData& p) -> std::int16_t& { return front(p).front_young_exponent; }};

// Each pair is a stored code and the index of its button. All groups of the page draw on the one
// opt_gm4 series, so no button may appear in two groups.
const OptionGroup kDesignation{
    "opt_gm4", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return front(p).front_pile_designation; }};
// Code and button differ here: the wide type is code 2 at button 15 and the hat type code 3 at
// button 20.
const OptionGroup kUPileType{
    "opt_gm4", {{0, 7}, {1, 8}, {2, 15}, {3, 20}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return front(p).front_u_pile_type; }};
const OptionGroup kMaterial{
    "opt_gm4", {{0, 9}, {1, 10, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return front(p).front_material; }};
// Code 0 is sandy soil at button 11, code 1 clay at button 12.
const OptionGroup kFreeSupportSoil{
    "opt_gm4", {{0, 11}, {1, 12, false}}, 12, 1,
    [](ProjectData& p) -> std::int16_t& { return front(p).front_safety_factor_switch; }};
const OptionGroup kRoweSection{
    "opt_gm4", {{0, 16}, {1, 17, false}}, 17, 1,
    [](ProjectData& p) -> std::int16_t& { return front(p).correction_section_state; }};
// The enabling rules look at buttons 18 and 19 directly, so the form must show this choice before
// they run.
const OptionGroup kVirtualBottomMethod{
    "opt_gm4", {{0, kBalancePoint}, {1, kGivenBottom}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return front(p).virtual_seabed_method; }};

const ListField kRangeStart{"cbo_gm4", kRangeStartCombo,
                            [](ProjectData& p) -> std::int16_t& { return front(p).moment_range_start; }};
const ListField kRangeEnd{"cbo_gm4", kRangeEndCombo,
                          [](ProjectData& p) -> std::int16_t& { return front(p).moment_range_end; }};

// ---- Groups of controls that the rules switch ---------------------------

const std::vector<ControlRef> kUTypeGroup = {
    {"fra_gm4", 1}, {"opt_gm4", 7}, {"opt_gm4", 8}, {"opt_gm4", 15}, {"opt_gm4", 20}};
const std::vector<ControlRef> kMaterialGroup = {{"fra_gm4", 2}, {"opt_gm4", 9}, {"opt_gm4", 10}};
// The frame stands apart from the two stress inputs because it follows the wall type alone, while
// each input also depends on whether its load case is computed.
const std::vector<ControlRef> kStressFrame = {{"fra_gm4", 3}};
const std::vector<ControlRef> kNormalStress = {{"lbl_gm4", 0}, {"txt_gm4", 0}};
const std::vector<ControlRef> kSeismicStress = {{"lbl_gm4", 1}, {"txt_gm4", 1}};
const std::vector<ControlRef> kRoweInputs = {
    {"fra_gm4", 7}, {"lbl_gm4", 6}, {"txt_gm4", 4}, {"fra_gm4", 9}, {"opt_gm4", 16}, {"opt_gm4", 17}};
// The frame is grouped with the normal case, so it is enabled whenever the method applies, even if
// the seismic case is not computed.
const std::vector<ControlRef> kDeflectionNormalInputs = {{"fra_gm4", 14}, {"lbl_gm4", 13}, {"txt_gm4", 11}};
const std::vector<ControlRef> kDeflectionSeismicInputs = {{"lbl_gm4", 14}, {"txt_gm4", 12}};
const std::vector<ControlRef> kVirtualBottomChoice = {{"fra_gm4", 11}, {"opt_gm4", 18}, {"opt_gm4", 19}};
// Kept apart from the two levels, since the frame opens for a given bottom whichever case is
// computed.
const std::vector<ControlRef> kVirtualBottomFrame = {{"fra_gm4", 12}};
const std::vector<ControlRef> kNormalBottomLevel = {{"lbl_gm4", 9}, {"txt_gm4", 7}};
const std::vector<ControlRef> kSeismicBottomLevel = {{"lbl_gm4", 10}, {"txt_gm4", 8}};

// The lower bound matters for stored codes: a negative one is neither steel nor PC and leaves the
// controls as they are.
bool is_steel_type(int designation) { return designation >= 0 && designation <= kLastSteelType; }
// Buttons from 7 up belong to other groups and match neither test; button 9, a steel grade, is not
// taken for a wall type.
bool is_pc_type(int designation) { return designation > kLastSteelType && designation <= kPcFromList; }

}  // namespace

// The two section lists are constructed with only the form and a control name; the list controls
// themselves are built in the body. Everything that looks a control up by name has to follow the
// build calls.
FrontSheetPilePage::FrontSheetPilePage(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables)
    : Page(window, data), tables_(tables), steel_list_(form_, "lst_gm5"), pc_list_(form_, "lst_gm7") {
  build_controls(form_, wall_tab());
  build_controls(form_, section_list_controls("lbl_gm5", "lst_gm5", "fra_sgm2", kSteelListTab));
  build_controls(form_, pipe_pile_tab());
  build_controls(form_, section_list_controls("lbl_gm7", "lst_gm7", "fra_sgm2", kPcListTab));
  form_("lst_gm5").set_multi_select(true);
  form_("lst_gm7").set_multi_select(true);
  ui::GridModel& pipes = form_("qveflg_kokan_yaita").grid();
  pipes.set_edit_check(pipe_wall_check(pipes, window_.desktop(), kKokanYaitaDiameterCol, kKokanYaitaThicknessCol,
                                       formats::kPipeDiameterDomain));
  // The start items never change and are added once. The end items depend on calculation mode and
  // embedment method, so show_range_end_items refills them at each load.
  for (const char* item : kRangeStartItems) form_("cbo_gm4", kRangeStartCombo).add_item(item);
  form_("lbl_gm4", 15).set_caption(kFromSuperstructureTop);
  // One handler serves all option buttons of this name, and the index tells it which group was
  // clicked.
  form_.on(ui::Event::Click, "opt_gm4", [this](ui::Control& option) { option_clicked(option.index()); });
  form_.on(ui::Event::Click, "cbo_gm4", [this](ui::Control& combo) { combo_clicked(combo.index()); });
  // The start list acts when it loses focus and the end list on Click; each handler returns at
  // once for the other list.
  form_.on(ui::Event::LostFocus, "cbo_gm4", [this](ui::Control& combo) { combo_left(combo.index()); });
  form_.on(ui::Event::Click, "chk_gm4", [this](ui::Control&) { depth_given_clicked(); });
}

// Loads the page. The designation goes first because the type rules read its buttons, and the end
// items are filled before an end is selected. The rules that depend on several selections run
// last.
void FrontSheetPilePage::set() {
  const app::FrontSheetPile& pile = front(data_);
  show(form_, kDesignation, data_);
  // Also done inside enable_by_type for known types. This call covers a stored code outside 0 to
  // 6, for which that method changes nothing.
  set_enabled(form_, kUTypeGroup, form_("opt_gm4", kUTypeSheetPile).value() == 1);
  enable_by_type(pile.front_pile_designation);
  // Has to precede showing the range end, because refilling clears the list the selection refers
  // to.
  show_range_end_items();
  enable_by_embedment_method();
  show(form_, kUPileType, data_);
  show(form_, kMaterial, data_);
  show_all(form_, stress_numbers(), data_);
  show(form_, kYoungExponent, data_);
  show(form_, kFreeSupportSoil, data_);
  show_all(form_, safety_factor_numbers(), data_);
  show(form_, kRangeStart, data_);
  show(form_, kRangeEnd, data_);
  // Set directly from the data, as otherwise only leaving the start list updates the caption.
  show_depth_reference(pile.moment_range_start);
  show(form_, kVirtualBottomMethod, data_);
  show_all(form_, virtual_bottom_numbers(), data_);
  show(form_, kRoweCoefficient, data_);
  show(form_, kRoweSection, data_);
  show(form_, kRoundingUnit, data_);
  const int given = pile.front_embedment_input;
  // A stored value outside 0 to 2 is shown as ticked, so 5 or -1 becomes 1 and the depth input is
  // enabled.
  form_("chk_gm4", 0).set_value(given >= 0 && given <= kGreyed ? given : kTicked);
  // Called by hand so that the depth input matches the box even when setting the value raised no
  // Click.
  depth_given_clicked();
  show(form_, kEmbedmentDepth, data_);
  set_optposm_grid(form_("qveflg_optposM", 0).grid(), pile.front_moment_level_count, pile.front_moment_levels);
  set_kokanyaita_grid(form_("qveflg_kokan_yaita").grid(), pile.pipe_sheet_piles);
  // Each list is filled before its stored selection is applied, since the selection needs rows to
  // mark.
  steel_list_.fill(tables_.steel_sheet_piles);
  steel_list_.select(pile.front_steel_selection, pile.front_added_steel_selection);
  pc_list_.fill(tables_.pc_sheet_piles);
  pc_list_.select(pile.front_pc_selection, pile.front_added_pc_selection);
  // The rules hold after a load whichever selections changed and so ran
  // their Click.
  enable_candidate_tabs();
  // Reads the selected range end and button 19, so it must follow the lines above that show both.
  enable_virtual_bottom_inputs();
}

// Mirrors set() through the same bindings. It does not itself ask whether an input is enabled.
void FrontSheetPilePage::put() {
  app::FrontSheetPile& pile = front(data_);
  store(form_, kDesignation, data_);
  store(form_, kUPileType, data_);
  store(form_, kMaterial, data_);
  store_all(form_, stress_numbers(), data_);
  store(form_, kYoungExponent, data_);
  store(form_, kFreeSupportSoil, data_);
  store_all(form_, safety_factor_numbers(), data_);
  store(form_, kRangeStart, data_);
  store(form_, kRangeEnd, data_);
  // Has to come after the range end is stored, because it overrides that value. Under these
  // methods both items name the design sea bottom, so a selected item 0 or 1 is stored as 1 either
  // way.
  if (data_.basic_conditions.embedment_method != kFreeEarthSupport) pile.moment_range_end = kDesignBottomItem;
  store(form_, kVirtualBottomMethod, data_);
  store_all(form_, virtual_bottom_numbers(), data_);
  store(form_, kRoweCoefficient, data_);
  store(form_, kRoweSection, data_);
  store(form_, kRoundingUnit, data_);
  // The raw box value is stored, so a greyed box is kept as 2 and is shown greyed again at the
  // next load.
  pile.front_embedment_input = static_cast<std::int16_t>(form_("chk_gm4", 0).value());
  store(form_, kEmbedmentDepth, data_);
  // Updates the count together with the first depths; depths beyond the count stay in the project
  // data.
  put_optposm_grid(form_("qveflg_optposM", 0).grid(), pile.front_moment_level_count, pile.front_moment_levels);
  steel_list_.store(pile.front_steel_selection, pile.front_added_steel_selection);
  put_kokanyaita_grid(form_("qveflg_kokan_yaita").grid(), pile.pipe_sheet_piles);
  pc_list_.store(pile.front_pc_selection, pile.front_added_pc_selection);
}

// Sorts the click by index: 18 and 19 concern the virtual sea bottom, 0 to 6 the wall type. The
// remaining buttons only choose a value and switch no inputs.
void FrontSheetPilePage::option_clicked(int index) {
  if (index == kBalancePoint || index == kGivenBottom) {
    enable_virtual_bottom_inputs();
  } else if (is_steel_type(index) || is_pc_type(index)) {
    enable_by_type(index);
  }
  // Runs for each click, which is harmless because it derives the tabs from the button states and
  // not from the index.
  enable_candidate_tabs();
}

// The U-type family belongs to the U-type sheet pile; grade and allowable
// stresses to steel walls, each stress to a case that is computed.
void FrontSheetPilePage::enable_by_type(int index) {
  const auto& basic = data_.basic_conditions;
  if (is_steel_type(index)) {
    // Tests the button rather than the index, so the form must already show the new choice. With
    // type 2 selected, the U-type family closes while grade and stresses open.
    set_enabled(form_, kUTypeGroup, form_("opt_gm4", kUTypeSheetPile).value() == 1);
    set_enabled(form_, kMaterialGroup, true);
    set_enabled(form_, kStressFrame, true);
    set_enabled(form_, kNormalStress, basic.case_normal != 0);
    set_enabled(form_, kSeismicStress, basic.case_seismic != 0);
  } else if (is_pc_type(index)) {
    // All five groups close for a PC wall, including both stress inputs, whatever cases are
    // computed. A later steel choice enables them again by the branch above.
    for (const auto* group : {&kUTypeGroup, &kMaterialGroup, &kStressFrame, &kNormalStress, &kSeismicStress}) {
      set_enabled(form_, *group, false);
    }
  }
}

// Each candidate sub-tab opens only for the designation that uses it.
void FrontSheetPilePage::enable_candidate_tabs() {
  // The tabs belong to the page control of the window, not to the form. Since the three buttons
  // exclude one another, at most one candidate tab is open; for types 0, 1, 4 and 5 all three are
  // closed.
  ui::Control& page = window_.page(kPage);
  page.set_tab_enabled(kSteelListTab, form_("opt_gm4", kSteelFromList).value() == 1);
  page.set_tab_enabled(kPipePileTab, form_("opt_gm4", kSteelPipeSheetPile).value() == 1);
  page.set_tab_enabled(kPcListTab, form_("opt_gm4", kPcFromList).value() == 1);
}

// Rowe's inputs go with Rowe's method (and any unknown method), the
// deflection-curve factors with that method.
void FrontSheetPilePage::enable_by_embedment_method() {
  // The method comes from the basic conditions and no handler of this page changes it. This rule
  // therefore runs only from set(), and a changed method takes effect here at the next load.
  const auto& basic = data_.basic_conditions;
  const int method = basic.embedment_method;
  set_enabled(form_, kRoweInputs, method != kFreeEarthSupport && method != kDeflectionCurve);
  set_enabled(form_, kDeflectionNormalInputs, method == kDeflectionCurve);
  // With the deflection-curve method and no seismic case, box 11 is enabled and box 12 is not.
  set_enabled(form_, kDeflectionSeismicInputs, method == kDeflectionCurve && basic.case_seismic != 0);
}

// The virtual sea bottom exists under free earth support while the moment
// range ends there (or no end is chosen); its levels are typed when the
// user gives it, for the cases that are computed.
void FrontSheetPilePage::enable_virtual_bottom_inputs() {
  const auto& basic = data_.basic_conditions;
  // Comparing with the design item, and not with item 0, lets an empty selection of -1 count as
  // ending at the virtual sea bottom.
  const bool exists = basic.embedment_method == kFreeEarthSupport &&
                      form_("cbo_gm4", kRangeEndCombo).list_index() != kDesignBottomItem;
  // Tied to the first condition because button 19 can stay selected while the choice is disabled;
  // the levels then have to close as well.
  const bool given = exists && form_("opt_gm4", kGivenBottom).value() == 1;
  set_enabled(form_, kVirtualBottomChoice, exists);
  set_enabled(form_, kVirtualBottomFrame, given);
  set_enabled(form_, kNormalBottomLevel, given && basic.case_normal == 1);
  set_enabled(form_, kSeismicBottomLevel, given && basic.case_seismic == 1);
}

void FrontSheetPilePage::combo_clicked(int index) {
  // Under the other methods the virtual sea bottom does not exist, so the chosen end cannot change
  // what is enabled.
  if (index != kRangeEndCombo || data_.basic_conditions.embedment_method != kFreeEarthSupport) return;
  // A Click with nothing selected leaves the enabled state as it is; set() applies the rule itself
  // once the selection has been loaded.
  if (form_("cbo_gm4", kRangeEndCombo).list_index() < 0) return;
  enable_virtual_bottom_inputs();
}

void FrontSheetPilePage::combo_left(int index) {
  if (index != kRangeStartCombo) return;
  const int item = form_("cbo_gm4", kRangeStartCombo).list_index();
  // With no start selected the caption keeps its last reference.
  if (item >= 0) show_depth_reference(item);
}

// Serves both the Click handler and set(). It only enables or disables the input and leaves the
// depth in it untouched.
void FrontSheetPilePage::depth_given_clicked() {
  form_("txt_gm4", 5).set_enabled(form_("chk_gm4", 0).value() == kTicked);
}

// Under the other methods the range always ends at the design sea bottom:
// both items say so.
void FrontSheetPilePage::show_range_end_items() {
  // Any mode other than port takes the river wording.
  const bool river = data_.cal_mode != formats::kPortMode;
  const char* design = river ? kDesignRiverBed : kDesignBottom;
  const char* virtual_end = river ? kVirtualGround : kVirtualBottom;
  const bool free_support = data_.basic_conditions.embedment_method == kFreeEarthSupport;
  ui::Control& combo = form_("cbo_gm4", kRangeEndCombo);
  // Clearing also drops the previous selection, so the caller has to select the range end
  // afterwards.
  combo.clear_items();
  // Item 1 is the design bottom in every case, which keeps kDesignBottomItem valid. Port mode
  // under free earth support lists 仮想海底面 and 設計海底面; river mode under Rowe's method lists 設計河床面
  // twice.
  combo.add_item(free_support ? virtual_end : design);
  combo.add_item(design);
}

void FrontSheetPilePage::show_depth_reference(int range_start) {
  // Any start other than 0 is treated as measured from the tie level.
  form_("lbl_gm4", 15).set_caption(range_start == 0 ? kFromSuperstructureTop : kFromTieLevel);
}

// Describes the page's coded fields outside the form, reusing the option groups, accessors and
// control captions above so that codes and wording stay the same in both places.
std::vector<CodedField> front_sheet_pile_page_fields() {
  // The wall tab alone is searched, since it holds all captions looked up here.
  const std::vector<ControlSpec>* const specs[] = {&wall_tab()};
  std::vector<CodedField> fields;
  for (const OptionGroup* group :
       {&kDesignation, &kUPileType, &kMaterial, &kFreeSupportSoil, &kRoweSection, &kVirtualBottomMethod}) {
    fields.push_back(option_field(*group, specs));
  }
  // Both ends of the range share one frame caption, so a suffix for start or end tells the two
  // fields apart.
  const std::string range = control_caption(specs, "fra_gm4", 6);
  fields.push_back(list_field((range + "(始点)").c_str(), kRangeStartItems, kRangeStart.field));
  // There is no project at hand to tell port from river or one method from another, so the list
  // uses the port wording with two distinct items, in the order of the stored numbers.
  const std::array<const char*, 2> range_end_items = {kVirtualBottom, kDesignBottom};
  fields.push_back(list_field((range + "(終点)").c_str(), range_end_items, kRangeEnd.field));
  CodedField joint = first_pipe_joint_field();
  // The caption of button 3 goes in front of the joint field's own, so the field is named together
  // with the steel-pipe wall type it belongs to.
  joint.caption = control_caption(specs, "opt_gm4", 3) + " " + joint.caption;
  fields.push_back(joint);
  return fields;
}

}  // namespace pages
