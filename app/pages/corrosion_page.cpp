/*
 * Lays out the corrosion page, binds its controls to the corrosion record and decides which inputs
 * are open. The bindings are tables shared by set and put, so a value is shown and stored through
 * the same accessor. Set fills the controls first, then opens everything and lets the protection
 * choice, the front wall and the anchorage close inputs in turn. Those rules read other parts of
 * the project data, so they take effect when set runs, while a click on a protection option acts
 * at once. The same option groups and layout also supply the page's coded fields.
 */
#include "app/pages/corrosion_page.h"

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/layout.h"
#include "formats/anchorage_types.h"

namespace pages {

namespace {

using app::ProjectData;

// These two values serve as button indexes in set and in the click handler. In kCathodicProtection
// they take the index place of a choice, where they happen to equal the codes.
constexpr int kNoProtection = 0;  // opt_gm14(0)
constexpr int kProtection = 1;    // opt_gm14(1)
// Compared with both the front wall's and the anchorage's designation; only this value opens a
// reduction rate.
constexpr int kSteelFromList = 2;  // front wall and anchorage designation: steel sheet pile from the list
constexpr int kLastSteelFrontWall = 3;  // designations above are PC sheet piles

constexpr const char* kAddedPileNote =
    "※指定した矢板が追加矢板データの場合、矢板の低減率により腐食後の断面性能を計算します。";

// The page has one sub-tab and no sub-tab frame: its frames lie on tab_gm(5),
// under the tab strip. The given allowances stand where the rate and life
// inputs stand (the river mode shows them in their place).
const std::vector<ControlSpec>& page_controls() {
  using enum ui::Kind;
  // A label's index need not match that of the box beside it: lbl_gm14(11) stands before
  // txt_gm14(14), and lbl_gm14(21) before txt_gm14(19). Bindings and enabling lists must therefore
  // be checked against this table, not derived by matching numbers. A frame's parent is named by
  // name and index too, and option_field follows that chain to find a group's caption, so changing
  // a parent can change the caption.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm14", 0, "tab_gm", 5, 8, 30, 380, 236, "前面矢板"},
      {Frame, "fra_gm14", 2, "fra_gm14", 0, 16, 14, 348, 44, "腐食速度（mm/年）"},
      {Label, "lbl_gm14", 2, "fra_gm14", 2, 8, 19, 30, 18, "海側"},
      {TextBox, "txt_gm14", 2, "fra_gm14", 2, 42, 18, 70, 20},
      {Label, "lbl_gm14", 3, "fra_gm14", 2, 130, 19, 30, 18, "陸側"},
      {TextBox, "txt_gm14", 3, "fra_gm14", 2, 164, 18, 70, 20},
      {Frame, "fra_gm14", 10, "fra_gm14", 0, 16, 14, 348, 44, "腐食しろ(mm)"},
      {Label, "lbl_gm14", 18, "fra_gm14", 10, 8, 19, 30, 18, "水側"},
      {TextBox, "txt_gm14", 16, "fra_gm14", 10, 42, 18, 70, 20},
      {Label, "lbl_gm14", 19, "fra_gm14", 10, 130, 19, 30, 18, "陸側"},
      {TextBox, "txt_gm14", 17, "fra_gm14", 10, 164, 18, 70, 20},
      {Frame, "fra_gm14", 1, "fra_gm14", 0, 16, 62, 348, 86, "電気防食"},
      {OptionButton, "opt_gm14", 0, "fra_gm14", 1, 8, 18, 100, 18, "防食しない"},
      {OptionButton, "opt_gm14", 1, "fra_gm14", 1, 112, 18, 90, 18, "防食する"},
      {Label, "lbl_gm14", 0, "fra_gm14", 1, 8, 41, 150, 18, "電気防食率"},
      {TextBox, "txt_gm14", 0, "fra_gm14", 1, 184, 40, 70, 20},
      {Label, "lbl_gm14", 1, "fra_gm14", 1, 8, 63, 150, 18, "電気防食有効年数（年）"},
      {TextBox, "txt_gm14", 1, "fra_gm14", 1, 184, 62, 70, 20},
      {Label, "lbl_gm14", 4, "fra_gm14", 0, 24, 155, 150, 18, "耐用年数（年）"},
      {TextBox, "txt_gm14", 4, "fra_gm14", 0, 200, 154, 70, 20},
      {Label, "lbl_gm14", 5, "fra_gm14", 0, 24, 177, 150, 18, "矢板の低減率（%）"},
      {TextBox, "txt_gm14", 5, "fra_gm14", 0, 200, 176, 70, 20},
      {Label, "lbl_gm14", 16, "fra_gm14", 0, 24, 198, 348, 34, kAddedPileNote},

      {Frame, "fra_gm14", 5, "tab_gm", 5, 8, 270, 380, 96, "鋼矢板の腐食後の断面性能"},
      {Frame, "fra_gm14", 6, "fra_gm14", 5, 8, 16, 364, 44},
      {OptionButton, "opt_gm14", 2, "fra_gm14", 6, 6, 4, 170, 18, "腐食後の断面係数から算出"},
      {OptionButton, "opt_gm14", 3, "fra_gm14", 6, 6, 22, 150, 18, "残存断面性能から算出"},
      {Label, "lbl_gm14", 10, "fra_gm14", 5, 16, 69, 120, 18, "断面性能有効桁数"},
      {TextBox, "txt_gm14", 10, "fra_gm14", 5, 200, 68, 70, 20},

      {Frame, "fra_gm14", 3, "tab_gm", 5, 396, 30, 372, 128, "控え工"},
      {Label, "lbl_gm14", 7, "fra_gm14", 3, 20, 20, 160, 18, "腐食速度（mm/年）"},
      {TextBox, "txt_gm14", 7, "fra_gm14", 3, 184, 18, 70, 20},
      {Label, "lbl_gm14", 20, "fra_gm14", 3, 20, 20, 160, 18, "腐食しろ(mm)"},
      {TextBox, "txt_gm14", 18, "fra_gm14", 3, 184, 18, 70, 20},
      {Label, "lbl_gm14", 8, "fra_gm14", 3, 20, 43, 160, 18, "耐用年数（年）"},
      {TextBox, "txt_gm14", 8, "fra_gm14", 3, 184, 42, 70, 20},
      {Label, "lbl_gm14", 9, "fra_gm14", 3, 20, 67, 160, 18, "矢板の低減率（%）"},
      {TextBox, "txt_gm14", 9, "fra_gm14", 3, 184, 66, 70, 20},
      {Label, "lbl_gm14", 17, "fra_gm14", 3, 20, 88, 344, 34, kAddedPileNote},

      {Frame, "fra_gm14", 4, "tab_gm", 5, 396, 162, 372, 170, "腹おこし"},
      {Frame, "fra_gm14", 8, "fra_gm14", 4, 8, 16, 356, 74, "前面矢板側"},
      {Label, "lbl_gm14", 11, "fra_gm14", 8, 16, 26, 170, 18, "腐食速度（mm/年）"},
      {TextBox, "txt_gm14", 14, "fra_gm14", 8, 192, 24, 70, 20},
      {Label, "lbl_gm14", 21, "fra_gm14", 8, 16, 26, 170, 18, "腐食しろ（mm)"},
      {TextBox, "txt_gm14", 19, "fra_gm14", 8, 192, 24, 70, 20},
      {Label, "lbl_gm14", 12, "fra_gm14", 8, 16, 49, 170, 18, "耐用年数（年）"},
      {TextBox, "txt_gm14", 15, "fra_gm14", 8, 192, 48, 70, 20},
      {Frame, "fra_gm14", 9, "fra_gm14", 4, 8, 92, 356, 74, "控え工側"},
      {Label, "lbl_gm14", 14, "fra_gm14", 9, 16, 26, 170, 18, "腐食速度（mm/年）"},
      {TextBox, "txt_gm14", 11, "fra_gm14", 9, 192, 24, 70, 20},
      {Label, "lbl_gm14", 22, "fra_gm14", 9, 16, 26, 170, 18, "腐食しろ（mm）"},
      {TextBox, "txt_gm14", 20, "fra_gm14", 9, 192, 24, 70, 20},
      {Label, "lbl_gm14", 15, "fra_gm14", 9, 16, 49, 170, 18, "耐用年数（年）"},
      {TextBox, "txt_gm14", 12, "fra_gm14", 9, 192, 48, 70, 20},

      {Frame, "fra_gm14", 7, "tab_gm", 5, 396, 336, 372, 80, "タイ材"},
      {Label, "lbl_gm14", 6, "fra_gm14", 7, 20, 32, 180, 18, "腐食速度（mm/年）"},
      {TextBox, "txt_gm14", 6, "fra_gm14", 7, 208, 28, 70, 20},
      {Label, "lbl_gm14", 23, "fra_gm14", 7, 20, 32, 180, 18, "腐食しろ（mm）"},
      {TextBox, "txt_gm14", 21, "fra_gm14", 7, 208, 28, 70, 20},
      {Label, "lbl_gm14", 13, "fra_gm14", 7, 20, 55, 180, 18, "耐用年数（年）"},
      {TextBox, "txt_gm14", 13, "fra_gm14", 7, 208, 52, 70, 20},
  };
  return specs;
}

// The given allowances, hidden in port mode.
const std::vector<ControlRef> kAllowanceInputs = {
    {"fra_gm14", 10}, {"lbl_gm14", 20}, {"txt_gm14", 18}, {"lbl_gm14", 21}, {"txt_gm14", 19},
    {"lbl_gm14", 22}, {"txt_gm14", 20}, {"lbl_gm14", 23}, {"txt_gm14", 21},
};

// Steps 1 to 4 of the set procedure, in their order.
const OptionGroup kCathodicProtection{
    "opt_gm14", {{0, kNoProtection}, {1, kProtection, false}}, kProtection, 1,
    [](ProjectData& p) -> std::int16_t& { return p.corrosion.cathodic_protection; }};

// In front_corrosion_speed, element 0 is the sea side and 1 the land side. The member arrays use
// another order throughout the page: 0 the tie member, 1 the anchorage, 2 the wale on the
// anchorage side and 3 the wale on the front wall side.
const std::vector<NumberBox>& protection_and_front_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm14", 0, "###0.00", [](ProjectData& p) -> double& { return p.corrosion.cathodic_protection_rate; }},
      {"txt_gm14", 2, "###0.000", [](ProjectData& p) -> double& { return p.corrosion.front_corrosion_speed[0]; }},
      {"txt_gm14", 3, "###0.000", [](ProjectData& p) -> double& { return p.corrosion.front_corrosion_speed[1]; }},
      {"txt_gm14", 7, "###0.000", [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_speed[1]; }},
  };
  return boxes;
}

// These fields are 16-bit integers, so a fraction typed into a box is not kept.
const std::vector<IntegerBox>& protection_and_front_integers() {
  static const std::vector<IntegerBox> boxes = {
      {"txt_gm14", 1, [](ProjectData& p) -> std::int16_t& { return p.corrosion.cathodic_protection_years; }},
      {"txt_gm14", 4, [](ProjectData& p) -> std::int16_t& { return p.corrosion.front_service_life; }},
      {"txt_gm14", 5, [](ProjectData& p) -> std::int16_t& { return p.corrosion.front_reduction_rate; }},
      {"txt_gm14", 8, [](ProjectData& p) -> std::int16_t& { return p.corrosion.member_service_life[1]; }},
      {"txt_gm14", 9, [](ProjectData& p) -> std::int16_t& { return p.corrosion.anchorage_reduction_rate; }},
  };
  return boxes;
}

// Buttons 2 and 3 stand for codes 0 and 1. Button 3 is untested by the store and is also the
// fall-back, so a stored 4 selects button 3 and comes back as 1.
const OptionGroup kSectionMethod{
    "opt_gm14", {{0, 2}, {1, 3, false}}, 3, 1,
    [](ProjectData& p) -> std::int16_t& { return p.corrosion.corroded_section_method; }};

// The service lives follow the member order of the speeds; element 1, the anchorage, is bound in
// protection_and_front_integers.
const std::vector<IntegerBox>& member_integers() {
  static const std::vector<IntegerBox> boxes = {
      {"txt_gm14", 10, [](ProjectData& p) -> std::int16_t& { return p.corrosion.significant_digits; }},
      {"txt_gm14", 15, [](ProjectData& p) -> std::int16_t& { return p.corrosion.member_service_life[3]; }},
      {"txt_gm14", 12, [](ProjectData& p) -> std::int16_t& { return p.corrosion.member_service_life[2]; }},
      {"txt_gm14", 13, [](ProjectData& p) -> std::int16_t& { return p.corrosion.member_service_life[0]; }},
  };
  return boxes;
}

// The allowance boxes from txt_gm14(16) on are hidden by the constructor but still bound. Set
// loads them and put writes them back, so the allowances of a project pass through the page
// although the user cannot see them.
const std::vector<NumberBox>& member_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm14", 14, "###0.000", [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_speed[3]; }},
      {"txt_gm14", 11, "###0.000", [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_speed[2]; }},
      {"txt_gm14", 6, "###0.000", [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_speed[0]; }},
      {"txt_gm14", 16, "###0.0", [](ProjectData& p) -> double& { return p.corrosion.front_corrosion_allowance[0]; }},
      {"txt_gm14", 17, "###0.0", [](ProjectData& p) -> double& { return p.corrosion.front_corrosion_allowance[1]; }},
      {"txt_gm14", 21, "###0.0",
       [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_allowance[0]; }},
      {"txt_gm14", 18, "###0.0",
       [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_allowance[1]; }},
      {"txt_gm14", 20, "###0.0",
       [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_allowance[2]; }},
      {"txt_gm14", 19, "###0.0",
       [](ProjectData& p) -> double& { return p.corrosion.member_corrosion_allowance[3]; }},
  };
  return boxes;
}

// What step 5 of the set procedure enables before the later steps decide.
std::vector<ControlRef> everything_set_may_disable() {
  // This list must contain each control the later rules can close. The rule for kFrontWallInputs
  // only ever disables, so a control missing here would stay closed after the front wall changes
  // back from a PC sheet pile to steel. The list is wider than that need: it also opens controls
  // that no rule closes, such as txt_gm14(10).
  std::vector<ControlRef> controls;
  // Frames 6 to 9 are absent because no rule on this page disables them.
  for (int frame : {0, 1, 2, 3, 4, 5, 10}) controls.push_back({"fra_gm14", frame});
  for (int option = 0; option <= 3; ++option) controls.push_back({"opt_gm14", option});
  for (int i = 0; i <= 10; ++i) {
    controls.push_back({"lbl_gm14", i});
    controls.push_back({"txt_gm14", i});
  }
  for (ControlRef ref : std::vector<ControlRef>{{"lbl_gm14", 18}, {"txt_gm14", 16}, {"lbl_gm14", 19},
                                                {"txt_gm14", 17}, {"lbl_gm14", 20}, {"txt_gm14", 18},
                                                {"lbl_gm14", 16}, {"lbl_gm14", 17}}) {
    controls.push_back(ref);
  }
  return controls;
}

// The rate and the years of protection with their labels; closed when the user chooses no
// protection.
const std::vector<ControlRef> kProtectionInputs = {
    {"lbl_gm14", 0}, {"lbl_gm14", 1}, {"txt_gm14", 0}, {"txt_gm14", 1}};
// The reduction rate goes together with the note about added piles, which explains when that rate
// is used.
const std::vector<ControlRef> kFrontReduction = {{"lbl_gm14", 5}, {"txt_gm14", 5}, {"lbl_gm14", 16}};
// Holds the front wall's visible inputs and its hidden allowances, together with the frames around
// them. It includes kProtectionInputs and kFrontReduction, so closing it overrides whatever those
// two lists were set to before.
const std::vector<ControlRef> kFrontWallInputs = {
    {"opt_gm14", 0}, {"opt_gm14", 1}, {"lbl_gm14", 0}, {"lbl_gm14", 1},  {"lbl_gm14", 2},  {"lbl_gm14", 3},
    {"lbl_gm14", 4}, {"lbl_gm14", 5}, {"txt_gm14", 0}, {"txt_gm14", 1},  {"txt_gm14", 2},  {"txt_gm14", 3},
    {"txt_gm14", 4}, {"txt_gm14", 5}, {"lbl_gm14", 16}, {"fra_gm14", 0}, {"fra_gm14", 1},  {"fra_gm14", 2},
    {"lbl_gm14", 18}, {"txt_gm14", 16}, {"lbl_gm14", 19}, {"txt_gm14", 17}, {"fra_gm14", 10},
};
// Includes kAnchorageReduction, so opening this list also opens the reduction rate; the narrower
// rule has to run after it.
const std::vector<ControlRef> kAnchorageInputs = {
    {"fra_gm14", 3}, {"lbl_gm14", 7}, {"lbl_gm14", 8},  {"lbl_gm14", 9},  {"txt_gm14", 7},
    {"txt_gm14", 8}, {"txt_gm14", 9}, {"lbl_gm14", 17}, {"lbl_gm14", 20}, {"txt_gm14", 18},
};
const std::vector<ControlRef> kAnchorageReduction = {{"lbl_gm14", 9}, {"txt_gm14", 9}, {"lbl_gm14", 17}};

}  // namespace

CorrosionPage::CorrosionPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, page_controls());
  // The front wall's allowances have a frame of their own, so fra_gm14(10) stands for them in the
  // list. The other allowances share a frame with visible inputs and are listed one by one. The
  // hiding must follow build_controls, which creates the controls.
  set_visible(form_, kAllowanceInputs, false);
  // All four option buttons share the name opt_gm14, so the handler also receives clicks from the
  // section method's buttons and tells them apart by index.
  form_.on(ui::Event::Click, "opt_gm14", [this](ui::Control& option) { option_clicked(option.index()); });
}

// The values come before the enabling because the protection rule reads the button just shown.
// Showing a group can also raise a Click when the selection changes, and the handler then enables
// or disables inputs; the steps below start again from everything open, so the outcome does not
// depend on whether a click occurred.
void CorrosionPage::set() {
  show(form_, kCathodicProtection, data_);
  show_all(form_, protection_and_front_numbers(), data_);
  show_all(form_, protection_and_front_integers(), data_);
  show(form_, kSectionMethod, data_);
  show_all(form_, member_integers(), data_);
  show_all(form_, member_numbers(), data_);
  set_enabled(form_, everything_set_may_disable(), true);
  // This has to be done here as well as in the click handler, since showing an unchanged selection
  // raises no Click.
  set_enabled(form_, kProtectionInputs, form_("opt_gm14", kNoProtection).value() != 1);
  // Runs after the protection rule so that a PC sheet pile front wall closes the protection inputs
  // even when protection is chosen.
  enable_by_front_wall();
  enable_by_anchorage();
}

// Designation 2 leaves all inputs as they are, with the reduction rate open. 0, 1 and 3 close only
// the reduction rate and its note. From 4 upwards the whole front wall part is closed, protection
// options included. The method never reopens kFrontWallInputs; it relies on set having enabled
// them.
void CorrosionPage::enable_by_front_wall() {
  const int designation = data_.front_sheet_pile.front_pile_designation;
  set_enabled(form_, kFrontReduction, designation == kSteelFromList);
  if (designation > kLastSteelFrontWall) set_enabled(form_, kFrontWallInputs, false);
}

// With an anchor plate the whole anchorage part is closed. Otherwise the corrosion rate and
// service life are open, and the reduction rate only for an anchor pile with designation 2. A pile
// group keeps it closed even when the stored designation is 2, because the designation counts only
// for the anchor pile type.
void CorrosionPage::enable_by_anchorage() {
  const formats::AnchorageType type = app::anchorage_type_of(data_.basic_conditions);
  set_enabled(form_, kAnchorageInputs, type != formats::kAnchorPlate);
  if (type == formats::kAnchorPlate) return;
  const bool steel_from_list = type == formats::kAnchorPile && data_.anchorage.anchorage_designation == kSteelFromList;
  // Narrows what the call above opened, so the two must stay in this order.
  set_enabled(form_, kAnchorageReduction, steel_from_list);
}

// Stores from the controls without asking whether they are enabled or visible, so a closed input
// keeps the value it shows. Codes are normalised on the way: any cathodic protection other than 0
// is shown as button 1 and stored as 1.
void CorrosionPage::put() {
  store(form_, kCathodicProtection, data_);
  store_all(form_, protection_and_front_numbers(), data_);
  store_all(form_, protection_and_front_integers(), data_);
  store(form_, kSectionMethod, data_);
  store_all(form_, member_integers(), data_);
  store_all(form_, member_numbers(), data_);
}

// Acts on the protection buttons alone; indexes 2 and 3 match neither test and change nothing. The
// front wall is not consulted here, because with a PC sheet pile set has already disabled both
// protection buttons.
void CorrosionPage::option_clicked(int index) {
  if (index == kNoProtection) set_enabled(form_, kProtectionInputs, false);
  if (index == kProtection) set_enabled(form_, kProtectionInputs, true);
}

// Both groups take their captions from the layout. Button 2 lies in fra_gm14(6), which has no
// caption, so the section method is named after the frame around it, fra_gm14(5).
std::vector<CodedField> corrosion_page_fields() {
  const std::vector<ControlSpec>* const specs[] = {&page_controls()};
  return {option_field(kCathodicProtection, specs), option_field(kSectionMethod, specs)};
}

}  // namespace pages
