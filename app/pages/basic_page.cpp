/*
 * Builds the basic-conditions page, carries its values between the controls and the project data,
 * and switches inputs on and off by the options chosen. Layout tables describe the controls, and
 * binding tables tie a control's name and index to a field; set() and put() walk the bindings in
 * the same order. The click handlers hold the rules: pressures computed or given, seismic and
 * towing cases, anchorage type, residual water level and tie position. set() also calls these
 * handlers itself, so that the enabled state fits the loaded data. The coded choices are handed
 * out separately through basic_page_fields.
 */
#include "app/pages/basic_page.h"

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/layout.h"
#include "app/pages/sketches.h"
#include "app/ui/main_window.h"
#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "project/byte_text.h"

namespace pages {

namespace {

using app::ProjectData;

// These two are indexes for the window's set_item_enabled, not page numbers.
constexpr int kSeismicItem = 1;
constexpr int kArbitraryPressureItem = 7;
// Index in "Toolbar1" of the button that show_anchorage enables for the anchor plate alone.
constexpr int kAnchorPlateButton = 6;

// opt_gm1 indexes with a rule.
constexpr int kComputedPressures = 4;
// This and the button before it are the layout's opt_gm1 4 and 5, so the indexes must change
// together with design_tab and kPressureSource.
constexpr int kGivenPressures = 5;

// The anchorage frames and sketches share one place on "高さ条件2": the
// frame of a type is fra_gm2(4 + its code), its sketch img_gm1(its code).
constexpr int kFirstAnchorageFrame = 4;
// The layout's place for these frames times 15, as move takes finer units: 20 * 15 = 300 and 140 *
// 15 = 2100. Just left and top are used, so the size stays 0.
constexpr ui::Rect kAnchorageFramePlace{300, 2100, 0, 0};
// Again the layout's place times 15: 372 * 15 = 5580 and 20 * 15 = 300. If a sketch or a frame is
// moved in the layout, its place here must follow, or show_anchorage puts it back.
constexpr ui::Rect kSketchPlace{5580, 300, 0, 0};
constexpr int kSketchWidth = 375;  // pixels of the sketches as drawn
constexpr int kSketchHeight = 304;

// ---- Layout -------------------------------------------------------------

const std::vector<ControlSpec>& design_tab() {
  using enum ui::Kind;
  // A frame stands before the controls placed in it, and positions count from the enclosing frame.
  // Indexes do not follow the position on screen: the third embedment option is 9, and the
  // rounding options are 15 and then 6. A label's index may differ from its box's too, as label 13
  // belongs to text box 12. The bindings, the switching lists and the click rules use these
  // indexes, so a renumbering has to reach them as well.
  static const std::vector<ControlSpec> specs = {
      {Label, "lbl_gm1", 0, "fra_sgm1", 0, 8, 9, 54, 18, "業務名称"},
      {TextBox, "txt_gm1", 0, "fra_sgm1", 0, 64, 8, 440, 20},
      {Label, "lbl_gm1", 1, "fra_sgm1", 0, 524, 9, 156, 18, "水の単位体積重量（kN/m3）"},
      {TextBox, "txt_gm1", 1, "fra_sgm1", 0, 682, 8, 64, 20},

      {Frame, "fra_gm1", 0, "fra_sgm1", 0, 8, 34, 176, 42, "設計基準"},
      {OptionButton, "opt_gm1", 0, "fra_gm1", 0, 8, 18, 74, 18, "港湾基準"},
      {OptionButton, "opt_gm1", 1, "fra_gm1", 0, 92, 18, 74, 18, "漁港基準"},
      {Frame, "fra_gm1", 1, "fra_sgm1", 0, 190, 34, 300, 42, "前面矢板根入れ部の計算方法"},
      {OptionButton, "opt_gm1", 2, "fra_gm1", 1, 8, 18, 100, 18, "ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法"},
      {OptionButton, "opt_gm1", 3, "fra_gm1", 1, 112, 18, 94, 18, "たわみ曲線法"},
      {OptionButton, "opt_gm1", 9, "fra_gm1", 1, 210, 18, 84, 18, "ロウの方法"},
      {Frame, "fra_gm1", 2, "fra_sgm1", 0, 496, 34, 266, 42, "控え工の形式"},
      {OptionButton, "opt_gm1", ui::anchorage_option(formats::kAnchorPile), "fra_gm1", 2, 8, 18, 106, 18,
       formats::anchorage_name(formats::kAnchorPile)},
      {OptionButton, "opt_gm1", ui::anchorage_option(formats::kAnchorPlate), "fra_gm1", 2, 118, 18, 60, 18,
       formats::anchorage_name(formats::kAnchorPlate)},
      {OptionButton, "opt_gm1", ui::anchorage_option(formats::kAnchorPileGroup), "fra_gm1", 2, 182, 18, 74, 18,
       formats::anchorage_name(formats::kAnchorPileGroup)},
      {Frame, "fra_gm1", 10, "fra_sgm1", 0, 8, 80, 266, 42, "土圧強度の設定方法"},
      {OptionButton, "opt_gm1", 4, "fra_gm1", 10, 8, 18, 130, 18, "土圧計算により算定"},
      {OptionButton, "opt_gm1", 5, "fra_gm1", 10, 142, 18, 118, 18, "入力値により設定"},
      {Frame, "fra_gm1", 13, "fra_sgm1", 0, 280, 80, 362, 42, "丸め方法"},
      {OptionButton, "opt_gm1", 15, "fra_gm1", 13, 8, 18, 172, 18, "五捨五入(JIS Z8401 規則A)"},
      {OptionButton, "opt_gm1", 6, "fra_gm1", 13, 184, 18, 172, 18, "四捨五入(JIS Z8401 規則B)"},

      {Frame, "fra_gm1", 4, "fra_sgm1", 0, 8, 126, 300, 86, "検討条件(※ 常時は無条件に検討)"},
      {CheckBox, "chk_gm1", 0, "fra_gm1", 4, 8, 18, 96, 18, "地震時の検討"},
      {CheckBox, "chk_gm1", 1, "fra_gm1", 4, 108, 18, 182, 18, "船舶のけん引力作用時の検討"},
      {Label, "lbl_gm1", 19, "fra_gm1", 4, 8, 41, 212, 18, "1個所の係船柱に作用するけん引力(kN)"},
      {TextBox, "txt_gm1", 19, "fra_gm1", 4, 224, 40, 68, 20},
      {Label, "lbl_gm1", 20, "fra_gm1", 4, 8, 63, 212, 18, "けん引力を分担するタイ材本数(本)"},
      {TextBox, "txt_gm1", 20, "fra_gm1", 4, 224, 62, 68, 20},

      {Frame, "fra_gm1", 5, "fra_sgm1", 0, 314, 126, 206, 86, "上載荷重（kN/m2）"},
      {Label, "lbl_gm1", 17, "fra_gm1", 5, 60, 18, 64, 18, "主働側"},
      {Label, "lbl_gm1", 18, "fra_gm1", 5, 130, 18, 64, 18, "受働側"},
      {Label, "lbl_gm1", 2, "fra_gm1", 5, 8, 41, 48, 18, "常  時"},
      {TextBox, "txt_gm1", 2, "fra_gm1", 5, 60, 40, 64, 20},
      {TextBox, "txt_gm1", 17, "fra_gm1", 5, 130, 40, 64, 20},
      {Label, "lbl_gm1", 3, "fra_gm1", 5, 8, 63, 48, 18, "地震時"},
      {TextBox, "txt_gm1", 3, "fra_gm1", 5, 60, 62, 64, 20},
      {TextBox, "txt_gm1", 18, "fra_gm1", 5, 130, 62, 64, 20},

      {Frame, "fra_gm1", 6, "fra_sgm1", 0, 8, 216, 470, 166, "粘性土"},
      {Frame, "fra_gm1", 7, "fra_gm1", 6, 8, 16, 134, 66, "崩壊角既定値(常時)"},
      {Label, "lbl_gm1", 4, "fra_gm1", 7, 8, 19, 48, 18, "主働側"},
      {TextBox, "txt_gm1", 4, "fra_gm1", 7, 60, 18, 64, 20},
      {Label, "lbl_gm1", 5, "fra_gm1", 7, 8, 41, 48, 18, "受働側"},
      {TextBox, "txt_gm1", 5, "fra_gm1", 7, 60, 40, 64, 20},
      {Frame, "fra_gm1", 8, "fra_gm1", 6, 148, 16, 140, 66, "崩壊角既定値(地震時)"},
      {Label, "lbl_gm1", 6, "fra_gm1", 8, 8, 19, 48, 18, "主働側"},
      {TextBox, "txt_gm1", 6, "fra_gm1", 8, 60, 18, 64, 20},
      {Label, "lbl_gm1", 7, "fra_gm1", 8, 8, 41, 48, 18, "受働側"},
      {TextBox, "txt_gm1", 7, "fra_gm1", 8, 60, 40, 64, 20},
      {Label, "lbl_gm1", 13, "fra_gm1", 6, 296, 35, 100, 18, "圧密平衡係数(Kc)"},
      {TextBox, "txt_gm1", 12, "fra_gm1", 6, 398, 34, 64, 20},
      {Frame, "fra_gm1", 12, "fra_gm1", 6, 8, 86, 454, 74, "土圧の計算方法(常時)"},
      {OptionButton, "opt_gm1", 10, "fra_gm1", 12, 8, 16, 440, 18,
       "Pa=Σγh+w-2c , Pa=Kc(Σγh+w)を比較し、構造物に危険となる方を採用する"},
      {OptionButton, "opt_gm1", 11, "fra_gm1", 12, 8, 34, 170, 18, "Pa=Σγh+w-2cのみで計算"},
      {OptionButton, "opt_gm1", 16, "fra_gm1", 12, 8, 52, 170, 18, "Pa=Kc(Σγh+w)のみで計算"},

      {Frame, "fra_gm1", 11, "fra_sgm1", 0, 484, 216, 222, 178, "δ：壁面摩擦角(度)"},
      {Frame, "fra_gm1", 3, "fra_gm1", 11, 8, 16, 206, 76, "前面矢板側"},
      {Label, "lbl_gm1", 10, "fra_gm1", 3, 60, 16, 64, 18, "主働側"},
      {Label, "lbl_gm1", 9, "fra_gm1", 3, 130, 16, 64, 18, "受働側"},
      {Label, "lbl_gm1", 12, "fra_gm1", 3, 8, 35, 48, 18, "常  時"},
      {TextBox, "txt_gm1", 11, "fra_gm1", 3, 60, 34, 64, 20},
      {TextBox, "txt_gm1", 10, "fra_gm1", 3, 130, 34, 64, 20},
      {Label, "lbl_gm1", 11, "fra_gm1", 3, 8, 55, 48, 18, "地震時"},
      {TextBox, "txt_gm1", 9, "fra_gm1", 3, 60, 54, 64, 20},
      {TextBox, "txt_gm1", 8, "fra_gm1", 3, 130, 54, 64, 20},
      {Frame, "fra_gm1", 9, "fra_gm1", 11, 8, 96, 206, 76, "控え工側"},
      {Label, "lbl_gm1", 14, "fra_gm1", 9, 60, 16, 64, 18, "主働側"},
      {Label, "lbl_gm1", 8, "fra_gm1", 9, 130, 16, 64, 18, "受働側"},
      {Label, "lbl_gm1", 16, "fra_gm1", 9, 8, 35, 48, 18, "常  時"},
      {TextBox, "txt_gm1", 16, "fra_gm1", 9, 60, 34, 64, 20},
      {TextBox, "txt_gm1", 15, "fra_gm1", 9, 130, 34, 64, 20},
      {Label, "lbl_gm1", 15, "fra_gm1", 9, 8, 55, 48, 18, "地震時"},
      {TextBox, "txt_gm1", 14, "fra_gm1", 9, 60, 54, 64, 20},
      {TextBox, "txt_gm1", 13, "fra_gm1", 9, 130, 54, 64, 20},
  };
  return specs;
}

const std::vector<ControlSpec>& levels_tab() {
  using enum ui::Kind;
  // Option 2 and text box 2 belong together: the box for the residual water level takes input just
  // while that option is chosen. The seismic seabed level is box 21 although it stands right below
  // box 7.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm2", 0, "fra_sgm1", 1, 8, 8, 250, 66, "設計潮位（m）"},
      {Label, "lbl_gm2", 0, "fra_gm2", 0, 8, 19, 96, 18, "Ｈ．Ｗ．Ｌ．"},
      {TextBox, "txt_gm2", 0, "fra_gm2", 0, 168, 18, 70, 20},
      {Label, "lbl_gm2", 1, "fra_gm2", 0, 8, 41, 96, 18, "Ｌ．Ｗ．Ｌ．"},
      {TextBox, "txt_gm2", 1, "fra_gm2", 0, 168, 40, 70, 20},
      {Frame, "fra_gm2", 1, "fra_sgm1", 1, 8, 80, 250, 84, "残留水位（m）"},
      {OptionButton, "opt_gm2", 0, "fra_gm2", 1, 8, 16, 170, 18, "2/3（H.W.L-L.W.L）+L.W.L"},
      {OptionButton, "opt_gm2", 1, "fra_gm2", 1, 8, 36, 170, 18, "1.0（H.W.L-L.W.L）+L.W.L"},
      {OptionButton, "opt_gm2", 2, "fra_gm2", 1, 8, 58, 96, 18, "入力値を使用"},
      {TextBox, "txt_gm2", 2, "fra_gm2", 1, 168, 56, 70, 20},
      {Frame, "fra_gm2", 3, "fra_sgm1", 1, 8, 170, 250, 130, "各種高さ条件（m）"},
      {Label, "lbl_gm2", 6, "fra_gm2", 3, 8, 19, 150, 18, "前面海底面高[常  時]"},
      {TextBox, "txt_gm2", 7, "fra_gm2", 3, 168, 18, 70, 20},
      {Label, "lbl_gm2", 20, "fra_gm2", 3, 8, 41, 150, 18, "前面海底面高[地震時]"},
      {TextBox, "txt_gm2", 21, "fra_gm2", 3, 168, 40, 70, 20},
      {Label, "lbl_gm2", 7, "fra_gm2", 3, 8, 63, 150, 18, "海底面傾斜角（度）"},
      {TextBox, "txt_gm2", 8, "fra_gm2", 3, 168, 62, 70, 20},
      {Label, "lbl_gm2", 8, "fra_gm2", 3, 8, 85, 150, 18, "粘着力基準高（m）"},
      {TextBox, "txt_gm2", 9, "fra_gm2", 3, 168, 84, 70, 20},
      {Label, "lbl_gm2", 9, "fra_gm2", 3, 8, 107, 150, 18, "計算範囲下限高（m）"},
      {TextBox, "txt_gm2", 10, "fra_gm2", 3, 168, 106, 70, 20},
  };
  return specs;
}

const std::vector<ControlSpec>& anchorage_levels_tab() {
  using enum ui::Kind;
  // The three anchorage frames 4, 5 and 6 have the same rectangle and lie on top of each other;
  // show_anchorage leaves one of them visible. Frame 7 is nested in frame 4 and so shows and hides
  // with it.
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm2", 2, "fra_sgm1", 2, 20, 8, 344, 88, "前面矢板"},
      {Label, "lbl_gm2", 2, "fra_gm2", 2, 8, 19, 222, 18, "ａ：上部工天端高(m)"},
      {TextBox, "txt_gm2", 3, "fra_gm2", 2, 262, 18, 70, 20},
      {Label, "lbl_gm2", 3, "fra_gm2", 2, 8, 41, 222, 18, "ｂ：矢板天端高(m)"},
      {TextBox, "txt_gm2", 4, "fra_gm2", 2, 262, 40, 70, 20},
      {Label, "lbl_gm2", 4, "fra_gm2", 2, 8, 63, 222, 18, "ｃ：タイ材取り付け高(m)"},
      {TextBox, "txt_gm2", 5, "fra_gm2", 2, 262, 62, 70, 20},

      {Frame, "fra_gm2", 4, "fra_sgm1", 2, 20, 140, 344, 154, "控え工"},
      {Frame, "fra_gm2", 7, "fra_gm2", 4, 8, 16, 328, 30},
      {OptionButton, "opt_gm2", 3, "fra_gm2", 7, 6, 8, 132, 18, "タイ材傾斜角を固定"},
      {OptionButton, "opt_gm2", 4, "fra_gm2", 7, 144, 8, 156, 18, "タイ材取り付け位置固定"},
      {Label, "lbl_gm2", 5, "fra_gm2", 4, 8, 59, 250, 18, "ｄ：控え工の天端からタイ材までの長さ(m)"},
      {TextBox, "txt_gm2", 6, "fra_gm2", 4, 262, 58, 70, 20},
      {Label, "lbl_gm2", 18, "fra_gm2", 4, 8, 89, 250, 34, "ｅ：タイ材の傾斜角度（度）    ［横断面で見た角度］"},
      {TextBox, "txt_gm2", 19, "fra_gm2", 4, 262, 94, 70, 20},
      {Label, "lbl_gm2", 19, "fra_gm2", 4, 8, 127, 222, 18, "f：タイ材取り付け高(m)"},
      {TextBox, "txt_gm2", 20, "fra_gm2", 4, 262, 126, 70, 20},

      {Frame, "fra_gm2", 5, "fra_sgm1", 2, 20, 140, 344, 154, "控え工"},
      {Label, "lbl_gm2", 10, "fra_gm2", 5, 8, 19, 222, 18, "ｄ：控え版天端高(m)"},
      {TextBox, "txt_gm2", 11, "fra_gm2", 5, 262, 18, 70, 20},
      {Label, "lbl_gm2", 11, "fra_gm2", 5, 8, 41, 222, 18, "e：控え版下端高(m)"},
      {TextBox, "txt_gm2", 12, "fra_gm2", 5, 262, 40, 70, 20},
      {Label, "lbl_gm2", 12, "fra_gm2", 5, 8, 63, 222, 18, "f：ﾀｲ材取付け高(m)"},
      {TextBox, "txt_gm2", 13, "fra_gm2", 5, 262, 62, 70, 20},

      {Frame, "fra_gm2", 6, "fra_sgm1", 2, 20, 140, 344, 154, "控え工"},
      {Label, "lbl_gm2", 15, "fra_gm2", 6, 8, 19, 222, 18, "d：上部工天端高(m)"},
      {TextBox, "txt_gm2", 16, "fra_gm2", 6, 262, 18, 70, 20},
      {Label, "lbl_gm2", 14, "fra_gm2", 6, 8, 41, 222, 18, "e：上部工下端高(m)"},
      {TextBox, "txt_gm2", 15, "fra_gm2", 6, 262, 40, 70, 20},
      {Label, "lbl_gm2", 13, "fra_gm2", 6, 8, 63, 222, 18, "f：上部工幅(m)"},
      {TextBox, "txt_gm2", 14, "fra_gm2", 6, 262, 62, 70, 20},
      {Label, "lbl_gm2", 16, "fra_gm2", 6, 8, 85, 222, 18, "g：ﾀｲ材取付け高(m)"},
      {TextBox, "txt_gm2", 17, "fra_gm2", 6, 262, 84, 70, 20},
      {Label, "lbl_gm2", 17, "fra_gm2", 6, 8, 107, 250, 18, "h：控え工の天端からタイ材までの長さ(m)"},
      {TextBox, "txt_gm2", 18, "fra_gm2", 6, 262, 106, 70, 20},
  };
  return specs;
}

// One sketch per anchorage type, each in the same place of "高さ条件2".
const std::vector<ControlSpec>& anchorage_sketches() {
  static const std::vector<ControlSpec> specs = [] {
    std::vector<ControlSpec> sketches;
    // The anchorage code is the control's index, which lets the paint handler and show_anchorage
    // go from picture to type and back without a table of their own.
    for (const formats::AnchorageTypeEntry& type : formats::kAnchorageTypes) {
      sketches.push_back({ui::Kind::Picture, "img_gm1", formats::anchorage_code(type.type), "fra_sgm1", 2, 372, 20,
                          kSketchWidth, kSketchHeight});
    }
    return sketches;
  }();
  return specs;
}

// ---- Fields -------------------------------------------------------------

const std::vector<NumberBox>& design_numbers() {
  // The arrays are not indexed alike. Wall friction and collapse angles have one array per case,
  // with [0] the active and [1] the passive side; surcharges have one array per side, with [0] the
  // normal and [1] the seismic case. So box 10 (passive, normal) is wall_friction_normal[1], while
  // box 17 (passive, normal) is surcharge_passive[0].
  static const std::vector<NumberBox> boxes = {
      {"txt_gm1", 19, "###0.000", [](ProjectData& p) -> double& { return p.basic_conditions.towing_force; }},
      {"txt_gm1", 11, "###0.0", [](ProjectData& p) -> double& { return p.basic_conditions.wall_friction_normal[0]; }},
      {"txt_gm1", 10, "###0.0", [](ProjectData& p) -> double& { return p.basic_conditions.wall_friction_normal[1]; }},
      {"txt_gm1", 9, "###0.0", [](ProjectData& p) -> double& { return p.basic_conditions.wall_friction_seismic[0]; }},
      {"txt_gm1", 8, "###0.0", [](ProjectData& p) -> double& { return p.basic_conditions.wall_friction_seismic[1]; }},
      {"txt_gm1", 16, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.anchorage_wall_friction_normal[0]; }},
      {"txt_gm1", 15, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.anchorage_wall_friction_normal[1]; }},
      {"txt_gm1", 14, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.anchorage_wall_friction_seismic[0]; }},
      {"txt_gm1", 13, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.anchorage_wall_friction_seismic[1]; }},
      {"txt_gm1", 12, "###0.0", [](ProjectData& p) -> double& { return p.basic_conditions.consolidation_coefficient; }},
      {"txt_gm1", 1, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.water_unit_weight; }},
      {"txt_gm1", 2, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.surcharge_active[0]; }},
      {"txt_gm1", 3, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.surcharge_active[1]; }},
      {"txt_gm1", 17, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.surcharge_passive[0]; }},
      {"txt_gm1", 18, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.surcharge_passive[1]; }},
      {"txt_gm1", 4, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.clay_collapse_angle_normal[0]; }},
      {"txt_gm1", 5, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.clay_collapse_angle_normal[1]; }},
      {"txt_gm1", 6, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.clay_collapse_angle_seismic[0]; }},
      {"txt_gm1", 7, "###0.0",
       [](ProjectData& p) -> double& { return p.basic_conditions.clay_collapse_angle_seismic[1]; }},
  };
  return boxes;
}

// The two tide levels, shown and stored before the residual water method. The third element of the
// same array, the residual level itself, is in level_numbers and follows after the method.
const std::vector<NumberBox>& water_level_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm2", 0, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.design_water_level[0]; }},
      {"txt_gm2", 1, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.design_water_level[1]; }},
  };
  return boxes;
}

const std::vector<NumberBox>& level_numbers() {
  // design_water_level[2] is the residual water level of box 2. The seabed level has one element
  // per case: [0] is normal (box 7) and [1] seismic (box 21).
  static const std::vector<NumberBox> boxes = {
      {"txt_gm2", 2, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.design_water_level[2]; }},
      {"txt_gm2", 7, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.design_seabed_level[0]; }},
      {"txt_gm2", 21, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.design_seabed_level[1]; }},
      {"txt_gm2", 8, "###0.0", [](ProjectData& p) -> double& { return p.basic_conditions.seabed_slope_angle; }},
      {"txt_gm2", 9, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.cohesion_reference_level; }},
      {"txt_gm2", 10, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.last_layer_bottom_level; }},
  };
  return boxes;
}

const std::vector<NumberBox>& front_wall_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm2", 3, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.superstructure_top_level; }},
      {"txt_gm2", 4, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.sheet_pile_top_level; }},
      {"txt_gm2", 5, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.tie_level; }},
  };
  return boxes;
}

// The inputs of all three anchorage frames. They are shown and stored together whichever type is
// chosen, so values of a hidden frame also pass through set() and put(). The fields lie in several
// records of the project: basic conditions, tie and wale, anchor plate and pile group.
const std::vector<NumberBox>& anchorage_numbers() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm2", 6, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.anchorage_top_offset; }},
      {"txt_gm2", 19, "###0.000", [](ProjectData& p) -> double& { return p.tie_and_wale.tie_angle_section; }},
      {"txt_gm2", 20, "###0.00", [](ProjectData& p) -> double& { return p.basic_conditions.anchorage_tie_level; }},
      {"txt_gm2", 11, "###0.00", [](ProjectData& p) -> double& { return p.anchor_plate.plate_top_level; }},
      {"txt_gm2", 12, "###0.00", [](ProjectData& p) -> double& { return p.anchor_plate.plate_bottom_level; }},
      {"txt_gm2", 13, "###0.00", [](ProjectData& p) -> double& { return p.anchor_plate.plate_tie_level; }},
      {"txt_gm2", 16, "###0.00", [](ProjectData& p) -> double& { return p.anchor_pile_group.cap_top_level; }},
      {"txt_gm2", 15, "###0.00", [](ProjectData& p) -> double& { return p.anchor_pile_group.cap_bottom_level; }},
      {"txt_gm2", 14, "###0.00", [](ProjectData& p) -> double& { return p.anchor_pile_group.cap_width; }},
      {"txt_gm2", 17, "###0.00", [](ProjectData& p) -> double& { return p.anchor_pile_group.group_tie_level; }},
      {"txt_gm2", 18, "###0.00", [](ProjectData& p) -> double& { return p.anchor_pile_group.cap_tie_offset; }},
  };
  return boxes;
}

// The number of tie members sharing the towing force is a 16-bit integer, so it has a binding of
// its own beside the tables of doubles.
const IntegerBox kTowingTieCount{"txt_gm1", 20,
                                 [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.towing_tie_count; }};

// The pairs are the stored code and the index of its button. Here they happen to be equal; in the
// groups below they mostly differ.
const OptionGroup kDesignStandard{
    "opt_gm1", {{0, 0}, {1, 1, false}}, kNoButton, 1,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.design_standard; }};
// Code 2 belongs to button 9, as 4 and the numbers after it serve other groups of the same control
// array.
const OptionGroup kEmbedmentMethod{
    "opt_gm1", {{0, 2}, {1, 3}, {2, 9, false}}, kNoButton, 2,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.embedment_method; }};
// One option per anchorage type; the last type is stored when no other
// option is chosen.
std::vector<OptionChoice> anchorage_choices() {
  // Built from the same table as the layout's sketches, so a type added there gets its choice here
  // without further code. Its option button and its frame still have to be added to the layout by
  // hand.
  std::vector<OptionChoice> choices;
  for (const formats::AnchorageTypeEntry& type : formats::kAnchorageTypes) {
    choices.push_back({formats::anchorage_code(type.type), ui::anchorage_option(type.type)});
  }
  // Needs at least one entry in the table. The entry changed is the last one, so
  // kLastAnchorageType, which kAnchorageType gives as its fallback, has to be the code of that
  // same entry.
  choices.back().tested = false;
  return choices;
}
const OptionGroup kAnchorageType{"opt_gm1", anchorage_choices(), kNoButton, formats::kLastAnchorageType,
                                 [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.anchorage_type; }};
// Code 0 is button 4 (computed) and code 1 is button 5 (given). The same two buttons carry the
// rules in option_clicked.
const OptionGroup kPressureSource{
    "opt_gm1", {{0, kComputedPressures}, {1, kGivenPressures, false}}, kGivenPressures, 1,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.arbitrary_pressure_flag; }};
// All three choices are tested, and kKeepField stands where the groups above name a code to store.
// The same holds for the rounding rule and the tie position.
const OptionGroup kClayActiveMethod{
    "opt_gm1", {{0, 10}, {1, 11}, {2, 16}}, 16, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.clay_active_method_normal; }};
// Code 0 is button 15, rule A of JIS Z8401, and code 1 is button 6, rule B; the higher button
// index has the lower code.
const OptionGroup kRoundingRule{
    "opt_gm1", {{0, 15}, {1, 6}}, 6, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.rounding_rule; }};
// Codes 0 and 1 are the two formulas on the tide levels, and 2 is the entered level, whose button
// enables text box 2.
const OptionGroup kResidualWaterMethod{
    "opt_gm2", {{0, 0}, {1, 1}, {2, 2, false}}, kNoButton, 2,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.residual_water_method; }};
// Code 0 fixes the tie's angle (button 3) and code 1 its attachment level (button 4). These share
// the name opt_gm2 with the residual water options, so one click handler serves both groups.
const OptionGroup kTiePositionMode{
    "opt_gm2", {{0, 3}, {1, 4}}, kNoButton, kKeepField,
    [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.anchorage_position_mode; }};

// The index 0 here and 1 for the towing case are the ones case_clicked tells apart.
const CheckField kSeismicCase{"chk_gm1", 0,
                              [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.case_seismic; }};
const CheckField kTowingCase{"chk_gm1", 1,
                             [](ProjectData& p) -> std::int16_t& { return p.basic_conditions.case_towing; }};

// ---- Groups of controls that the rules switch ---------------------------

const std::vector<ControlRef> kNormalPressureInputs = {
    {"fra_gm1", 11}, {"fra_gm1", 3},  {"lbl_gm1", 9},  {"lbl_gm1", 10}, {"lbl_gm1", 12}, {"txt_gm1", 10},
    {"txt_gm1", 11}, {"fra_gm1", 9},  {"lbl_gm1", 8},  {"lbl_gm1", 14}, {"lbl_gm1", 16}, {"txt_gm1", 15},
    {"txt_gm1", 16}, {"fra_gm1", 5},  {"lbl_gm1", 2},  {"lbl_gm1", 17}, {"lbl_gm1", 18}, {"txt_gm1", 2},
    {"txt_gm1", 17}, {"fra_gm1", 6},  {"fra_gm1", 7},  {"lbl_gm1", 4},  {"lbl_gm1", 5},  {"txt_gm1", 4},
    {"txt_gm1", 5},  {"fra_gm1", 12}, {"opt_gm1", 10}, {"opt_gm1", 11}, {"opt_gm1", 16}, {"lbl_gm1", 13},
    {"txt_gm1", 12},
};
// Shares no control with kNormalPressureInputs, and is enabled just when pressures are computed
// and the seismic case is checked as well. The frames around the friction and surcharge boxes and
// the outer clay frame are in the normal list, since both cases have inputs in them.
const std::vector<ControlRef> kSeismicPressureInputs = {
    {"lbl_gm1", 3}, {"txt_gm1", 3},  {"txt_gm1", 18}, {"fra_gm1", 8},  {"lbl_gm1", 6},
    {"lbl_gm1", 7}, {"txt_gm1", 6},  {"txt_gm1", 7},  {"lbl_gm1", 11}, {"txt_gm1", 8},
    {"txt_gm1", 9}, {"lbl_gm1", 15}, {"txt_gm1", 13}, {"txt_gm1", 14},
};
// Kept out of kSeismicPressureInputs because the seabed level depends on the seismic check alone:
// it stays enabled when the pressures are given.
const std::vector<ControlRef> kSeismicSeabedInput = {{"lbl_gm2", 20}, {"txt_gm2", 21}};
const std::vector<ControlRef> kTowingInputs = {{"lbl_gm1", 19}, {"lbl_gm1", 20}, {"txt_gm1", 19}, {"txt_gm1", 20}};
// This list and the next are switched as opposites: once a tie option is chosen, one is enabled
// and the other disabled.
const std::vector<ControlRef> kTieAngleInput = {{"lbl_gm2", 18}, {"txt_gm2", 19}};
const std::vector<ControlRef> kTieLevelInput = {{"lbl_gm2", 19}, {"txt_gm2", 20}};

}  // namespace

// The controls are built first, since the steps after them look controls up by name and index.
BasicPage::BasicPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, design_tab());
  build_controls(form_, levels_tab());
  build_controls(form_, anchorage_levels_tab());
  build_controls(form_, anchorage_sketches());
  for (const formats::AnchorageTypeEntry& type : formats::kAnchorageTypes) {
    // Gives the picture the drawing's own coordinates, 375 by 304, the size the layout uses for it
    // as well.
    form_("img_gm1", formats::anchorage_code(type.type)).set_scale(kSketchWidth, kSketchHeight);
  }
  form_("txt_gm1", 0).set_max_length(static_cast<int>(app::kJobTitleChars));
  form_.on(ui::Event::Click, "opt_gm1", [this](ui::Control& option) { option_clicked(option.index()); });
  form_.on(ui::Event::Click, "chk_gm1", [this](ui::Control& check) { case_clicked(check.index()); });
  // The index is not passed on: the handler reads the state of both opt_gm2 groups, so a click in
  // either refreshes both rules.
  form_.on(ui::Event::Click, "opt_gm2", [this](ui::Control&) { water_or_tie_clicked(); });
  // Looks up the type from the picture's index, which is the anchorage code given in
  // anchorage_sketches. Nothing of the page is captured, so the drawing depends on the type alone.
  form_.on_paint("img_gm1", [](ui::Control& picture, ui::Canvas& canvas) {
    draw_anchorage_sketch(formats::anchorage_type_of(picture.index()), canvas);
  });
}

// Loads the page in the order put() stores it and ends by running the click rules, so that the
// last word on what is enabled comes from the loaded options and not from the state before the
// load.
void BasicPage::set() {
  // The title is shown without the blanks that fill it to its fixed length,
  // so that typing at its end adds to it.
  form_("txt_gm1", 0).set_text(std::string(platform::trim_blanks(data_.job_title)));
  show(form_, kDesignStandard, data_);
  show(form_, kEmbedmentMethod, data_);
  show(form_, kAnchorageType, data_);
  show(form_, kSeismicCase, data_);
  // Run directly, as a check box that keeps its state may raise no Click. The pressure option is
  // not loaded yet, so the seismic pressure inputs may be switched by the old one here. If that
  // was "computed" and the project has given pressures, they are enabled now and disabled again by
  // option_clicked at the end.
  case_clicked(0);
  show(form_, kTowingCase, data_);
  case_clicked(1);
  show(form_, kPressureSource, data_);
  show(form_, kTowingTieCount, data_);
  show_all(form_, design_numbers(), data_);
  show(form_, kClayActiveMethod, data_);
  show(form_, kRoundingRule, data_);
  show_all(form_, water_level_numbers(), data_);
  show(form_, kResidualWaterMethod, data_);
  show_all(form_, level_numbers(), data_);
  show_all(form_, front_wall_numbers(), data_);
  show(form_, kTiePositionMode, data_);
  show_all(form_, anchorage_numbers(), data_);
  // The residual level takes input just when option 2 is chosen; water_or_tie_clicked repeats this
  // rule for later clicks.
  form_("txt_gm2", 2).set_enabled(form_("opt_gm2", 2).value() == 1);
  // The rules of the options hold after a load even where a selection did
  // not change and so ran no Click.
  option_clicked(selected_button(form_, kPressureSource));
  // Leaves the frame and the sketch of the loaded type visible and hides the others.
  option_clicked(selected_button(form_, kAnchorageType));
  water_or_tie_clicked();
}

// Stores every bound control, including those of hidden anchorage frames and those the rules have
// disabled. Switching an option therefore does not by itself clear the inputs it turns off.
void BasicPage::put() {
  // Blanks typed around the title are dropped before it is brought to its fixed length, the
  // reverse of what set() does for display.
  data_.job_title = app::fixed_text(platform::trim_blanks(form_("txt_gm1", 0).text()), app::kJobTitleChars);
  store(form_, kDesignStandard, data_);
  store(form_, kEmbedmentMethod, data_);
  store(form_, kAnchorageType, data_);
  store(form_, kSeismicCase, data_);
  store(form_, kTowingCase, data_);
  store(form_, kPressureSource, data_);
  store(form_, kTowingTieCount, data_);
  store_all(form_, design_numbers(), data_);
  store(form_, kClayActiveMethod, data_);
  store(form_, kRoundingRule, data_);
  store_all(form_, water_level_numbers(), data_);
  store(form_, kResidualWaterMethod, data_);
  store_all(form_, level_numbers(), data_);
  store_all(form_, front_wall_numbers(), data_);
  store(form_, kTiePositionMode, data_);
  store_all(form_, anchorage_numbers(), data_);
  // The normal case has no check box, as the frame's caption says it is examined unconditionally,
  // so its flag is set on every store.
  data_.basic_conditions.case_normal = 1;
}

// Handles clicks on the whole opt_gm1 array. Two sets of indexes have rules, the anchorage options
// and the two pressure sources; others, such as the design standard, fall through without effect.
// The anchorage options must not share an index with buttons 4 and 5, or one click would run both
// rules.
void BasicPage::option_clicked(int index) {
  for (const formats::AnchorageTypeEntry& type : formats::kAnchorageTypes) {
    if (index == ui::anchorage_option(type.type)) show_anchorage(type.type);
  }
  switch (index) {
    case kComputedPressures:
      // With computed pressures the soil inputs count and the page for given pressures is closed.
      // The normal inputs are enabled outright, the seismic ones just as far as the seismic case
      // is checked.
      set_enabled(form_, kNormalPressureInputs, true);
      window_.set_item_enabled(kArbitraryPressureItem, false);
      enable_seismic_inputs_by_case();
      break;
    case kGivenPressures:
      // With given pressures the reverse holds, and the seismic inputs go off whether or not the
      // seismic case is checked. The seismic item is left as it is, since it follows the check box
      // and not the pressure source.
      window_.set_item_enabled(kArbitraryPressureItem, true);
      set_enabled(form_, kNormalPressureInputs, false);
      set_enabled(form_, kSeismicPressureInputs, false);
      break;
    default: break;
  }
}

// Called when the pressures become computed. Without it, the seismic inputs would stay disabled
// after a change from given to computed pressures, although the seismic case is checked.
void BasicPage::enable_seismic_inputs_by_case() {
  const bool seismic = form_("chk_gm1", 0).checked_state();
  set_enabled(form_, kSeismicPressureInputs, seismic);
  window_.set_item_enabled(kSeismicItem, seismic);
}

// Makes the inputs fit one anchorage type. The toolbar button and the menu entry for the anchor
// plate are enabled for that type and disabled for the other types.
void BasicPage::show_anchorage(formats::AnchorageType shown) {
  const bool plate = shown == formats::kAnchorPlate;
  form_("Toolbar1", kAnchorPlateButton).set_enabled(plate);
  form_("mnuCalHkeBan").set_enabled(plate);
  for (const formats::AnchorageTypeEntry& type : formats::kAnchorageTypes) {
    const int code = formats::anchorage_code(type.type);
    const bool visible = type.type == shown;
    // Frame index is 4 plus the code, so code 0 shows fra_gm2(4) and code 1, the plate,
    // fra_gm2(5). A new type needs the frame that this sum gives, and frame 7 is already used
    // inside frame 4.
    ui::Control& frame = form_("fra_gm2", kFirstAnchorageFrame + code);
    ui::Control& sketch = form_("img_gm1", code);
    // The frame and the sketch are put in their common place before they become visible.
    if (visible) {
      frame.move(kAnchorageFramePlace.left, kAnchorageFramePlace.top);
      sketch.move(kSketchPlace.left, kSketchPlace.top);
    }
    // Runs for the other types too, which hides the frame and the sketch shown before.
    frame.set_visible(visible);
    sketch.set_visible(visible);
  }
}

// Applies the rules of one check box: index 0 is the seismic case and 1 the towing case. set()
// calls it with both indexes after loading the boxes.
void BasicPage::case_clicked(int index) {
  const bool checked = form_("chk_gm1", index).checked_state();
  if (index == 0) {
    window_.set_item_enabled(kSeismicItem, checked);
    set_enabled(form_, kSeismicSeabedInput, checked);
    // Unchecking turns the seismic pressure inputs off in any case. Checking turns them on just
    // when pressures are computed; with given pressures neither branch runs and they stay off.
    if (!checked) {
      set_enabled(form_, kSeismicPressureInputs, false);
    } else if (form_("opt_gm1", kComputedPressures).value() == 1) {
      set_enabled(form_, kSeismicPressureInputs, true);
    }
  } else if (index == 1) {
    // The towing force and its number of tie members depend on this check box alone.
    set_enabled(form_, kTowingInputs, checked);
  }
}

// Serves the residual water options and the tie position options together, as both belong to
// opt_gm2. It works from the buttons' present state, so it can run after a click in either group
// or after a load.
void BasicPage::water_or_tie_clicked() {
  form_("txt_gm2", 2).set_enabled(form_("opt_gm2", 2).value() == 1);
  const bool angle_fixed = form_("opt_gm2", 3).value() == 1;
  const bool level_fixed = form_("opt_gm2", 4).value() == 1;
  // With neither tie option chosen, both inputs keep the state they have; going on would enable
  // the level input without a choice behind it.
  if (!angle_fixed && !level_fixed) return;
  set_enabled(form_, kTieAngleInput, angle_fixed);
  // Since one of the two is chosen at this point, not fixing the angle means fixing the level.
  // Exactly one of the two inputs is left enabled.
  set_enabled(form_, kTieLevelInput, !angle_fixed);
}

// Lists the page's coded fields, first the option groups and then the check boxes, each made from
// its binding and the layout of the three tabs. Number boxes and the title are left out, as they
// hold no codes. A new option group or check box has to be added here as well as to set() and
// put().
std::vector<CodedField> basic_page_fields() {
  // The sketches' layout is not needed, since no option or check box stands in it.
  const std::vector<ControlSpec>* const specs[] = {&design_tab(), &levels_tab(), &anchorage_levels_tab()};
  std::vector<CodedField> fields;
  for (const OptionGroup* group : {&kDesignStandard, &kEmbedmentMethod, &kAnchorageType, &kPressureSource,
                                   &kClayActiveMethod, &kRoundingRule, &kResidualWaterMethod, &kTiePositionMode}) {
    fields.push_back(option_field(*group, specs));
  }
  for (const CheckField* check : {&kSeismicCase, &kTowingCase}) fields.push_back(check_field(*check, specs));
  return fields;
}

}  // namespace pages
