// Chapters of the corrosion, the soil layers, the backfill, the arbitrary
// earth pressures and the other external loads.
#include <algorithm>

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "reports/listing/derived_values.h"
#include "reports/verilist/chapters.h"

namespace verilist {

namespace {

using formats::kPortMode;
// The form code for which a reduction rate is listed, for the front wall and for the anchorage
// alike. It lies outside the PC range of 4 to 6, so no form meets both tests.
constexpr int kPickedSteel = 2;
constexpr double kNoForce = 0.01;

// PC sheet piles (forms 4 to 6) do not corrode.
bool pc_form(int form) { return form >= 4 && form <= 6; }

// Used for the members in port mode, where corrosion is given as a yearly rate and a service life.
// River mode gives the loss directly and uses allowance instead.
void rate_and_life(WorkFile& out, double rate, int life) {
  out.printf("  ◇ 腐食速度(mm/年)          %16.3lf\n", rate);
  out.printf("  ◇ 耐用年数(年)             %16d\n", life);
}

void allowance(WorkFile& out, double value) {
  out.printf("  ◇ 腐食しろ(mm)             %16.1lf\n", value);
}

void reduction_rate(WorkFile& out, int rate) {
  // The doubled percent sign is printf's way to print a single one; the real conversion is the
  // integer at the end.
  out.printf(" ◎ 矢板の低減率(%%)           %16d\n", rate);
}

// The member arrays are indexed 0 tie rod, 1 anchorage, 2 wale on the anchorage side and 3 wale on
// the front side. The listing follows the order 0, 3, 2, 1, so the indices do not rise down the
// page.
void port_corrosion(WorkFile& out, const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  const app::Anchorage& anchorage = dc.project.anchorage;
  const app::Corrosion& corrosion = dc.project.corrosion;
  // A PC front wall loses its whole block, with the heading, the protection lines and the
  // reduction rate.
  if (!pc_form(wall.front_pile_designation)) {
    out.text(" ◎ 前面矢板\n");
    out.printf("  ◇ 腐食速度(mm/年) [海側]   %16.3lf\n", corrosion.front_corrosion_speed[0]);
    out.printf("  ◇ 腐食速度(mm/年) [陸側]   %16.3lf\n", corrosion.front_corrosion_speed[1]);
    out.printf("  ◇ 耐用年数(年)             %16d\n", corrosion.front_service_life);
    out.text("  ◇ 電気防食スイッチ         ");
    // The protection rate and its effective years have meaning only with protection switched on,
    // so they are left out for 0.
    if (corrosion.cathodic_protection == 0) {
      out.text("電気防食しない\n");
    } else {
      out.text("電気防食する\n");
      out.printf("  ◇ 電気防食率               %16.2lf\n", corrosion.cathodic_protection_rate);
      out.printf("  ◇ 電気防食有効年数(年)     %16d\n", corrosion.cathodic_protection_years);
    }
    if (wall.front_pile_designation == kPickedSteel) reduction_rate(out, corrosion.front_reduction_rate);
  }
  // Other kinds of tie get neither a heading nor values; the wale blocks below are printed for
  // each kind.
  if (dc.project.tie_and_wale.tie_kind == formats::kTieRodIndex) {
    out.text(" ◎ タイロッド\n");
    rate_and_life(out, corrosion.member_corrosion_speed[0], corrosion.member_service_life[0]);
  }
  out.text(" ◎ 腹おこし[前面矢板側]\n");
  rate_and_life(out, corrosion.member_corrosion_speed[3], corrosion.member_service_life[3]);
  out.text(" ◎ 腹おこし[控え工側]\n");
  rate_and_life(out, corrosion.member_corrosion_speed[2], corrosion.member_service_life[2]);
  if (!pc_form(anchorage.anchorage_designation)) {
    out.text(" ◎ 控え工\n");
    rate_and_life(out, corrosion.member_corrosion_speed[1], corrosion.member_service_life[1]);
  }
  // Though it stands outside the block above, this line cannot appear without the anchorage
  // heading: form 2 is not a PC form, so the block has been printed when the test holds.
  if (anchorage.anchorage_designation == kPickedSteel) reduction_rate(out, corrosion.anchorage_reduction_rate);
}

// Same order of members and same indices as port_corrosion, but with allowances in millimetres in
// place of rate and life, and with no cathodic protection. A change to which members are listed
// usually concerns both functions.
void river_corrosion(WorkFile& out, const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  const app::Anchorage& anchorage = dc.project.anchorage;
  const app::Corrosion& corrosion = dc.project.corrosion;
  if (!pc_form(wall.front_pile_designation)) {
    out.text(" ◎ 前面矢板\n");
    out.printf("  ◇ 腐食しろ(mm) [水側]      %16.1lf\n", corrosion.front_corrosion_allowance[0]);
    out.printf("  ◇ 腐食しろ(mm) [陸側]      %16.1lf\n", corrosion.front_corrosion_allowance[1]);
    if (wall.front_pile_designation == kPickedSteel) reduction_rate(out, corrosion.front_reduction_rate);
  }
  if (dc.project.tie_and_wale.tie_kind == formats::kTieRodIndex) {
    out.text(" ◎ タイロッド\n");
    allowance(out, corrosion.member_corrosion_allowance[0]);
  }
  out.text(" ◎ 腹おこし[前面矢板側]\n");
  allowance(out, corrosion.member_corrosion_allowance[3]);
  out.text(" ◎ 腹おこし[控え工側]\n");
  allowance(out, corrosion.member_corrosion_allowance[2]);
  if (!pc_form(anchorage.anchorage_designation)) {
    out.text(" ◎ 控え工\n");
    allowance(out, corrosion.member_corrosion_allowance[1]);
  }
  if (anchorage.anchorage_designation == kPickedSteel) reduction_rate(out, corrosion.anchorage_reduction_rate);
}

// A soil table: its heading, then the rows up to the first one without both
// unit weights.
void soil_table(WorkFile& out, const char* marker_and_title, const std::array<app::SoilLayerRow, 16>& rows) {
  out.text(marker_and_title);
  out.text(" NO  標  高    γ      γt    φ　　  C0         K\n");
  out.text("       (m)  (kN/m$U3$Z) (kN/m$U3$Z)  (度)  (kN/m$U2$Z)\n");
  // The row count is settled before the loop, so rows after the first unlisted one are left out
  // even if they hold data.
  const int listed = listing::soil_rows_in_use(rows, listing::soil_row_listed);
  for (int r = 0; r < listed; ++r) {
    const app::SoilLayerRow& row = rows[r];
    // The three strength values have fixed places: friction angle, cohesion and the gradient of
    // cohesion. The soil kind decides which of them are printed.
    const double friction_angle = row.strength[0];
    const double cohesion = row.strength[1];
    const double cohesion_gradient = row.strength[2];
    out.printf(" %2d  %6.2lf  %6.3lf  %6.3lf  ", r + 1, row.top_level, row.unit_weight[0], row.unit_weight[1]);
    // Values that do not apply to the kind are replaced by dashes to keep the columns. A sandy
    // layer with an angle of 30 shows 30.0 and two dash fields, even if a cohesion is stored in
    // the row.
    if (row.kind() == formats::kSandySoil) {
      out.printf("%4.1lf  ────  ────  ", friction_angle);
    } else if (row.kind() == formats::kCohesiveSoil) {
      out.printf("───%8.3lf  %8.3lf  ", cohesion, cohesion_gradient);
    } else {  // c-phi soil: friction and cohesion
      out.printf("%4.1lf  %8.3lf  %8.3lf  ", friction_angle, cohesion, cohesion_gradient);
    }
    out.text("\n");
  }
  out.text("\n");
}

// The rows of one case whose force is listed: the leading rows with a force of
// at least 0.01.
int listed_loads(const std::array<app::OtherForceRow, 4>& rows) {
  // The bound is tested before the row is read, so the loop stops at the stored count. Forces of
  // 5, 0 and 3 give a count of 1, because the gap ends the list. A negative force ends it too,
  // which is why direction is carried by row_flag.
  int count = 0;
  while (count < app::kForceRowsStored && rows[count].horizontal_force >= kNoForce) ++count;
  return count;
}

// A row flagged 1 lists its force with the opposite sign.
void other_loads_of_case(WorkFile& out, const char* heading, const std::array<app::OtherForceRow, 4>& rows, int count) {
  // A case without loads gets no heading, so the chapter may show one case alone.
  if (count == 0) return;
  out.printf("%s\n\n", heading);
  out.text("  NO        外力名称        水平力   作用高さ\n");
  out.text("                            (kN/m)      (m)\n");
  for (int i = 0; i < count; ++i) {
    const app::OtherForceRow& row = rows[i];
    // The sign is changed for the listing only and the stored row keeps its value: 12.5 with flag
    // 1 is printed as -12.500.
    const double force = row.row_flag == 1 ? -row.horizontal_force : row.horizontal_force;
    out.printf("  %2d  %-20s  %7.3lf  %7.3lf\n", i + 1, row.force_name.c_str(), force, row.acting_level);
  }
  out.text("\n");
}

// The number of rows of a table that it lists: its count, within its rows.
int listed_rows(const app::ArbitraryPressureTable& table) {
  // A negative count becomes 0 and a count beyond the table becomes its maximum, so loops over the
  // result stay within the rows. The explicit int brings the three arguments to one type, as
  // std::clamp requires.
  return std::clamp<int>(table.row_count, 0, app::kArbitraryRowsMax);
}

// Kind 0: the land-side layers, one table per case with its own rows.
void land_side_pressures(WorkFile& out, const app::ArbitraryPressureTable& table, const char* case_word) {
  out.printf(" [%6s]                     土圧強度         崩壊角\n", case_word);
  out.text(" NO    層上限    層下限    層上限    層下限  主 働  受 働\n");
  out.text("         (m)       (m)    (kN/m$U2$Z)   (kN/m$U2$Z)   (度)   (度)\n");
  // In levels and pressures element 0 belongs to the top of the layer and element 1 to its bottom.
  // With no rows the case still shows its headings.
  for (int j = 0; j < listed_rows(table); ++j) {
    out.printf(" %2d  %8.2lf  %8.2lf  %8.3lf  %8.3lf  %5.1lf  %5.1lf\n", j + 1, table.levels[j][0], table.levels[j][1],
               table.pressures[j][0], table.pressures[j][1], table.active_angles[j], table.passive_angles[j]);
  }
}

// The side-by-side tables of kinds 1 to 4 list as many lines as the longer of
// the two cases (the seismic case only when considered); each case fills the
// lines of its own rows and leaves dash fields below them.
struct SideBySide {
  // Holds references, not copies, so the tables must outlive it; list_arbitrary_pressure builds it
  // just for the length of a call. It is filled by position, normal table first.
  const app::ArbitraryPressureTable& normal;
  const app::ArbitraryPressureTable& seismic;
  bool with_seismic;

  // With 3 normal and 5 seismic rows this gives 5 lines when the seismic case is considered and 3
  // when it is not.
  int lines() const {
    return with_seismic ? std::max(listed_rows(normal), listed_rows(seismic)) : listed_rows(normal);
  }
  bool normal_row(int j) const { return j < listed_rows(normal); }
  // False for every line when the seismic case is off, so rows still stored for it are shown as
  // dashes.
  bool seismic_row(int j) const { return with_seismic && j < listed_rows(seismic); }
  // The layer limits of line j (top, bottom): those of the normal case, below
  // its rows those of the seismic case.
  const app::Doubles<3>& layer_levels(int j) const { return normal_row(j) ? normal.levels[j] : seismic.levels[j]; }
};

// Kind 2: the collapse angles of both cases side by side.
void replacement_angles(WorkFile& out, const SideBySide& table) {
  // Stands for one angle and is printed twice per case, so that a missing row takes up both the
  // active and the passive column.
  constexpr char kNoAngle[] = "   ──";
  out.text("                          常時崩壊角   地震時崩壊角\n");
  out.text(" NO    層上限    層下限  主 働  受 働  主 働  受 働\n");
  out.text("         (m)       (m)    (度)   (度)   (度)   (度)\n");
  for (int j = 0; j < table.lines(); ++j) {
    // Needs j below lines(): if the normal case has no row j, the seismic case then has one. With
    // 3 normal and 5 seismic rows, the fourth and fifth lines take their limits from the seismic
    // table.
    const app::Doubles<3>& levels = table.layer_levels(j);
    out.printf(" %2d  %8.2lf  %8.2lf", j + 1, levels[0], levels[1]);
    // The order of the two pairs sets the order of the columns and must match the heading. The
    // pairs carry pointers, so the tables are not copied into them.
    for (const auto& [listed, of_case] :
         {std::pair{table.normal_row(j), &table.normal}, std::pair{table.seismic_row(j), &table.seismic}}) {
      if (listed) {
        out.printf("  %5.1lf  %5.1lf", of_case->active_angles[j], of_case->passive_angles[j]);
      } else {
        out.printf("%s%s", kNoAngle, kNoAngle);
      }
    }
    out.text("\n");
  }
}

// Kinds 1, 3 and 4: the earth-pressure strengths of both cases side by side.
void pressures_side_by_side(WorkFile& out, const SideBySide& table) {
  constexpr char kNoPressure[] = "  ────";
  out.text("                             常時土圧強度       地震時土圧強度\n");
  out.text(" NO    層上限    層下限    層上限    層下限    層上限    層下限\n");
  out.text("         (m)       (m)    (kN/m$U2$Z)   (kN/m$U2$Z)   (kN/m$U2$Z)   (kN/m$U2$Z)\n");
  for (int j = 0; j < table.lines(); ++j) {
    const app::Doubles<3>& levels = table.layer_levels(j);
    out.printf(" %2d  %8.2lf  %8.2lf", j + 1, levels[0], levels[1]);
    // Same walk as in replacement_angles, with the pressures at the top and bottom of the layer in
    // place of the two angles.
    for (const auto& [listed, of_case] :
         {std::pair{table.normal_row(j), &table.normal}, std::pair{table.seismic_row(j), &table.seismic}}) {
      if (listed) {
        out.printf("  %8.3lf  %8.3lf", of_case->pressures[j][0], of_case->pressures[j][1]);
      } else {
        out.printf("%s%s", kNoPressure, kNoPressure);
      }
    }
    out.text("\n");
  }
}

}  // namespace

// The calculation mode chooses between rates with service life for a port and plain allowances for
// a river. The line on the section properties after corrosion belongs to the port branch; the
// significant digits are listed for both.
int list_corrosion_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::Corrosion& corrosion = dc.project.corrosion;
  const bool port = dc.project.cal_mode == kPortMode;
  out.text("@-14\n【腐食条件】\n\n");
  if (port) {
    port_corrosion(out, dc);
    out.printf(" ◎ 鋼矢板腐食後断面性能SW    %s\n", corrosion.corroded_section_method == 0
                                                        ? "断面係数から断面二次ﾓｰﾒﾝﾄを算出"
                                                        : "残存断面性能から断面係数･断面二次ﾓｰﾒﾝﾄを算出");
  } else {
    river_corrosion(out, dc);
  }
  out.text(" ◎ 鋼矢板の有効桁数          ");
  // Zero is not a digit count here but the setting for rounding at the first decimal place. Other
  // values are printed as the number of digits.
  if (corrosion.significant_digits == 0) {
    out.text("小数点以下１桁目を四捨五入\n");
  } else {
    out.printf("%d 桁\n", corrosion.significant_digits);
  }
  out.text("\n");
  return 0;
}

// The flag line after the table tells the reader whether replacement soil is in use; its layers
// are listed by list_soil_replacement.
int list_soil_land(WorkFile& out, const DesignConditions& dc) {
  const app::SoilLayers& soil = dc.project.soil_layers;
  soil_table(out, "@-15\n【土質定数(陸側)】\n\n", soil.active_layers);
  out.printf(" ◎ 置換え土                  %s\n\n", soil.replacement_soil == 0 ? "置換え土なし" : "置換え土あり");
  return 0;
}

int list_soil_sea(WorkFile& out, const DesignConditions& dc) {
  const app::SoilLayers& soil = dc.project.soil_layers;
  // Only the title depends on the mode, sea side for a port and water side otherwise; the rows
  // come from passive_layers in both cases.
  soil_table(out, dc.project.cal_mode == kPortMode ? "@-16\n【土質定数(海側)】\n\n" : "@-16\n【土質定数(水側)】\n\n",
             soil.passive_layers);
  out.printf(" ◎ 地盤反力係数(kN/m$U3$Z)       %16.1lf\n\n", soil.slip_circle_kh);
  return 0;
}

int list_backfill_shape(WorkFile& out, const DesignConditions& dc) {
  const app::SoilLayers& soil = dc.project.soil_layers;
  out.text("@-17\n【裏込形状】\n\n");
  out.printf(" ◎ 裏込め天端高(m)            %16.2lf\n", soil.backfill_top_level);
  out.printf(" ◎ 裏込め下端高(m)            %16.2lf\n", soil.backfill_bottom_level);
  out.printf(" ◎ 裏込め天端幅(m)            %16.2lf\n", soil.backfill_top_width);
  // The stored number is the second part of a ratio, so 1.5 is printed after the fixed "１：" as
  // 1.50.
  out.printf(" ◎ 裏込め勾配(m)          １：%16.2lf\n", soil.backfill_slope);
  out.text("\n");
  return 0;
}

// Does not look at the replacement_soil flag. Whether this chapter belongs in the report is for
// the caller to decide; called without need, it would still write the marker and headings.
int list_soil_replacement(WorkFile& out, const DesignConditions& dc) {
  soil_table(out, "@-18\n【土質定数(置換え土)】\n\n", dc.project.soil_layers.replacement_layers);
  return 0;
}

// Kind 0 prints a separate table per case, since each has its own layers. Kind 2 prints angles
// side by side, and any remaining kind prints pressures side by side.
int list_arbitrary_pressure(WorkFile& out, std::string_view marker, std::string_view name, const DesignConditions& dc,
                            listing::ArbitraryTable table, int kind) {
  const app::ArbitraryPressure& arbitrary = dc.project.arbitrary_pressure;
  // The first index selects the soil or load table, the second the case: 0 normal, 1 seismic.
  const app::ArbitraryPressureTable& normal = arbitrary.arbitrary_tables[table][0];
  const app::ArbitraryPressureTable& seismic = arbitrary.arbitrary_tables[table][1];
  const bool with_seismic = dc.project.basic_conditions.case_seismic != 0;
  // A string_view need not end in a zero byte, so the length is passed through %.*s. That length
  // must be an int, hence the cast from size_t.
  out.printf("%.*s\n", static_cast<int>(marker.size()), marker.data());
  out.printf("【任意土圧(%.*s)】\n\n", static_cast<int>(name.size()), name.data());
  if (kind == 0) {
    land_side_pressures(out, normal, "常  時");
    if (with_seismic) {
      out.text("\n");
      land_side_pressures(out, seismic, "地震時");
    }
  } else if (kind == 2) {
    replacement_angles(out, {normal, seismic, with_seismic});
  } else {
    pressures_side_by_side(out, {normal, seismic, with_seismic});
  }
  out.text("\n");
  return 0;
}

int list_other_loads(WorkFile& out, const DesignConditions& dc) {
  const app::OtherForces& forces = dc.project.other_forces;
  // Both cases are counted before anything is written, because the marker and title must not
  // appear for a chapter with no loads.
  const int normal = listed_loads(forces.normal_forces);
  const int seismic = listed_loads(forces.seismic_forces);
  if (normal == 0 && seismic == 0) return 0;
  out.text("@-19\n【その他外力】\n\n");
  other_loads_of_case(out, " ◎ 常　時", forces.normal_forces, normal);
  other_loads_of_case(out, " ◎ 地震時", forces.seismic_forces, seismic);
  return 0;
}

}  // namespace verilist
