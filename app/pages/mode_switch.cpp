#include "app/pages/mode_switch.h"

#include <vector>

#include "app/pages/binding.h"
#include "formats/design_modes.h"

namespace pages {

namespace {

using formats::kPortMode;
using formats::kRiverMode;

constexpr const char* kPortLabel = "港湾・漁港";
constexpr const char* kRiverLabel = "河川";

struct ModeCaption {
  ControlRef control;
  const char* port;
  const char* river;
};

// Every caption that names the sea bottom, the tide level or the virtual sea
// bottom, page by page. The port captions are the ones the pages are built with.
const std::vector<ModeCaption>& mode_captions() {
  static const std::vector<ModeCaption> captions = {
      // Page 0, heights.
      {{"fra_gm2", 0}, "設計潮位（m）", "設計水位（m）"},
      {{"lbl_gm2", 6}, "前面海底面高[常  時]", "前面河床面高[常  時]"},
      {{"lbl_gm2", 20}, "前面海底面高[地震時]", "前面河床面高[地震時]"},
      {{"lbl_gm2", 7}, "海底面傾斜角（度）", "河床面傾斜角（度）"},
      // Page 1, clay layers below the bottom in the seismic case.
      {{"fra_gm3", 7}, "海底面～海底面-10ｍにある粘土層の土圧計算方法", "河床面～河床面-10ｍにある粘土層の土圧計算方法"},
      {{"opt_gm3", 11}, "海底面～海底面-10m間の土圧強度を直線補完　(土層下限値のみ補完で算出)",
       "河床面～河床面-10m間の土圧強度を直線補完　(土層下限値のみ補完で算出)"},
      {{"opt_gm3", 17}, "海底面～海底面-10m間の土圧強度を直線補完　(土層上・下限値共に補完で算出)",
       "河床面～河床面-10m間の土圧強度を直線補完　(土層上・下限値共に補完で算出)"},
      {{"opt_gm3", 16}, "海底面～海底面-10m間の見かけの震度を直線補完", "河床面～河床面-10m間の見かけの震度を直線補完"},
      {{"fra_gm3", 12}, "海底面以下にある粘土層の土圧採用値", "河床面以下にある粘土層の土圧採用値"},
      {{"chk_gm3", 0}, "(海底面～海底面-10ｍ間)土層上限や海底面での土圧強度と比較",
       "(河床面～河床面-10ｍ間)土層上限や河床面での土圧強度と比較"},
      {{"chk_gm3", 2}, "(海底面-10m以深)土層上限の土圧強度と比較", "(河床面-10m以深)土層上限の土圧強度と比較"},
      // Page 2, the virtual bottom of the front wall.
      {{"fra_gm4", 11}, "仮想海底面", "仮想地盤面"},
      {{"fra_gm4", 12}, "仮想海底面位置(m)", "仮想地盤面位置(m)"},
      // Pages 4, 9 and 10, where the active failure plane rises.
      {{"opt_gm9", 12}, "設計海底面", "設計河床面"},
      {{"opt_gm20", 0}, "設計海底面", "設計河床面"},
      {{"opt_gm21", 2}, "設計海底面", "設計河床面"},
      {{"opt_gm9", 13}, "仮想海底面", "仮想地盤面"},
      {{"opt_gm20", 1}, "仮想海底面", "仮想地盤面"},
      {{"opt_gm21", 3}, "仮想海底面", "仮想地盤面"},
      {{"opt_gm9", 30}, "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう",
       "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計河床面のうち深いほう"},
      {{"opt_gm20", 5}, "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう",
       "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計河床面のうち深いほう"},
      {{"opt_gm21", 18}, "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう",
       "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計河床面のうち深いほう"},
  };
  return captions;
}

// The inputs only port design offers, with the members of their frames.
const std::vector<ControlRef>& port_only_inputs() {
  static const std::vector<ControlRef> inputs = {
      // Page 0: the port or fishing-port standard.
      {"fra_gm1", 0}, {"opt_gm1", 0}, {"opt_gm1", 1},
      // Page 1: the design seismic coefficient from the regional coefficients,
      // and one method of the apparent seismic coefficient.
      {"opt_gm3", 1}, {"lbl_gm3", 0}, {"lbl_gm3", 1}, {"lbl_gm3", 2}, {"txt_gm3", 1}, {"txt_gm3", 2},
      {"txt_gm3", 3}, {"lbl_gm3", 4}, {"cbo_gm3", 1}, {"opt_gm3", 13},
      // Page 5: corrosion by rate and service life, and cathodic protection.
      {"fra_gm14", 2}, {"lbl_gm14", 2}, {"lbl_gm14", 3}, {"txt_gm14", 2}, {"txt_gm14", 3},
      {"lbl_gm14", 4}, {"txt_gm14", 4},
      {"fra_gm14", 1}, {"opt_gm14", 0}, {"opt_gm14", 1}, {"lbl_gm14", 0}, {"lbl_gm14", 1}, {"txt_gm14", 0},
      {"txt_gm14", 1},
      {"lbl_gm14", 7}, {"txt_gm14", 7}, {"lbl_gm14", 8}, {"txt_gm14", 8},
      {"fra_gm14", 6}, {"opt_gm14", 2}, {"opt_gm14", 3},
      {"lbl_gm14", 11}, {"txt_gm14", 14}, {"lbl_gm14", 12}, {"txt_gm14", 15},
      {"lbl_gm14", 14}, {"txt_gm14", 11}, {"lbl_gm14", 15}, {"txt_gm14", 12},
      {"lbl_gm14", 6}, {"txt_gm14", 6}, {"lbl_gm14", 13}, {"txt_gm14", 13},
  };
  return inputs;
}

struct Allowance {
  ControlRef control;
  ControlRef place;  // the rate input whose place it takes
};

// The corrosion allowances entered directly: river mode moves each into the
// place of the rate input it replaces and shows it there.
const std::vector<Allowance>& allowance_inputs() {
  static const std::vector<Allowance> inputs = {
      {{"fra_gm14", 10}, {"fra_gm14", 2}},   // front wall, water and land side
      {{"lbl_gm14", 18}, {"lbl_gm14", 2}},  {{"txt_gm14", 16}, {"txt_gm14", 2}},
      {{"lbl_gm14", 19}, {"lbl_gm14", 3}},  {{"txt_gm14", 17}, {"txt_gm14", 3}},
      {{"lbl_gm14", 20}, {"lbl_gm14", 7}},  {{"txt_gm14", 18}, {"txt_gm14", 7}},   // anchorage
      {{"lbl_gm14", 21}, {"lbl_gm14", 11}}, {{"txt_gm14", 19}, {"txt_gm14", 14}},  // wale, front-wall side
      {{"lbl_gm14", 22}, {"lbl_gm14", 14}}, {{"txt_gm14", 20}, {"txt_gm14", 11}},  // wale, anchorage side
      {{"lbl_gm14", 23}, {"lbl_gm14", 6}},  {{"txt_gm14", 21}, {"txt_gm14", 6}},   // tie member
  };
  return inputs;
}

ui::Control& control(ui::Form& form, ControlRef ref) { return form(ref.name, ref.index); }

void set_mode_captions(ui::Form& form, int mode) {
  for (const ModeCaption& caption : mode_captions()) {
    control(form, caption.control).set_caption(mode == kRiverMode ? caption.river : caption.port);
  }
}

void show_allowances(ui::Form& form, bool shown) {
  for (const Allowance& allowance : allowance_inputs()) {
    ui::Control& input = control(form, allowance.control);
    if (shown) {
      const ui::Rect& place = control(form, allowance.place).geometry();
      input.move(place.left, place.top);
    }
    input.set_visible(shown);
  }
}

// Each field is written before its button is selected, so that the project
// data and the page agree whether or not the page is shown.
void force_river_options(ui::Form& form, app::ProjectData& data) {
  data.basic_conditions.design_standard = formats::kPortStandard;
  form("opt_gm1", 0).set_value(1);  // port standard
  data.seismic_conditions.seismic_kh_method = 0;
  form("opt_gm3", 0).set_value(1);  // design seismic coefficient given
  data.corrosion.corroded_section_method = 1;
  form("opt_gm14", 3).set_value(1);  // from the residual section properties
}

void show_mode(ui::Form& form, int mode) {
  for (int m : {kPortMode, kRiverMode}) form("mode_menu", m).set_checked(false);
  form("Label1").set_caption(mode == kRiverMode ? kRiverLabel : kPortLabel);
}

}  // namespace

void switch_mode(ui::Form& form, app::ProjectData& data, int mode) {
  if (mode != kPortMode && mode != kRiverMode) return;
  const bool river = mode == kRiverMode;
  show_mode(form, mode);
  set_mode_captions(form, mode);
  set_visible(form, port_only_inputs(), !river);
  show_allowances(form, river);
  if (river) force_river_options(form, data);
  form("mode_menu", mode).set_checked(true);
}

}  // namespace pages
