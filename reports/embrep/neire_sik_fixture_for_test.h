/*
 * Builds sample records and writes them out as a complete NEIRE.SIK, so that a report test has an
 * input file without running the engine. The settings given to write_sample_sik decide how many
 * case blocks there are, which method's sections a block holds and whether the moments at given
 * positions are added. One tie level goes to the writers throughout, because the records hold
 * depths and the file holds levels. The order of the calls is the file layout: the report reads
 * the sections back by their place.
 */
#pragma once
// A small NEIRE.SIK for the tests of the embedment report, written as the
// embedment engine writes it from records with known values.

#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"
#include "engines/neire/result_records.h"
#include "formats/neire_sik.h"
#include "formats/neire_sik_samples_for_test.h"

namespace embrep::testing {

// Diagram rows every 1 m from the tie to 8 m below it, the maximum-moment row
// and the zero-moment row.
inline neire::MomentDiagram sample_moments() {
  neire::MomentDiagram t;
  t.count = 9;
  for (int k = 0; k < t.count; ++k) {
    t.depth[k] = k;
    t.shear[k] = 40.0 - 10.0 * k;
    t.moment[k] = k * (8 - k) * 5.125;
  }
  // Rows 9 and 10 lie past `count` and are reached through max_row and second_row. The maximum
  // repeats row 4, where the formulas give 4 * 4 * 5.125 = 82 and a shear of 40 - 40 = 0.
  t.depth[9] = 4.0;
  t.moment[9] = 82.0;
  t.depth[10] = 8.0;
  t.max_row = 9;
  t.second_row = 10;
  return t;
}

inline neire::OtherLoads sample_other_loads() {
  neire::OtherLoads t;
  t.count = 2;
  t.rows[0] = {-1.0, 0.5, 3.0, 1.5, "ﾋﾞｯﾄ"};
  t.rows[1] = {3.0, 1.5, 2.0, 3.0, "係船柱"};
  // The totals agree with the rows: a row's fourth value is its second times its third, so the
  // moments add up to 0.5 * 3 + 1.5 * 2 = 4.5 and the forces to 3 + 2 = 5.
  t.moment_total = 4.5;
  t.force_total = 5.0;
  return t;
}

// The run settings of the fixture: port mode, one case, the deflection-curve
// method, the tie at level 1.0.
inline formats::CalNir sample_settings() {
  formats::CalNir s;
  s.calculation_mode = 0;
  s.case_count = 1;
  s.method = 2;
  s.safety_factor_switch = 1;
  s.virtual_bottom_switch = 1;
  s.design_sea_bottom[0] = s.design_sea_bottom[1] = -7.5;
  s.ground_top_level = 3.0;
  s.tie_level = 1.0;
  s.low_water_level = 0.0;
  return s;
}

// Writes NEIRE.SIK in the current folder as the engine does for `s`.
inline void write_sample_sik(const formats::CalNir& s, const char* name = "NEIRE.SIK") {
  using formats::case_heading;
  using formats::testing::sample_strips;
  std::FILE* file = std::fopen(name, "wb");
  const double tie = s.tie_level;
  const engine::DepthDatum datum{tie};
  formats::write_neire_sik_header(file, neire::sik_header_of(s));
  const bool free_earth = s.method == formats::kFreeEarthSupport;
  for (int c = 0; c < s.case_count; ++c) {
    // The case number serves as the flag line: 0 for the first case, 1 for the second. The
    // report's flag reader refuses a 2, so a third case would not be readable.
    std::fprintf(file, "%d\n", c);
    formats::write_load_strips(file, sample_strips(1.0), 1, case_heading("主働側根入れ計算用荷重データ", c), tie);
    formats::write_load_strips(file, sample_strips(2.0), 1, case_heading("受働側根入れ計算用荷重データ", c), tie);
    formats::write_embedment_length(file, formats::EmbedmentLengthRecord{}, case_heading("根入れ長データ", c), tie);
    neire::write_other_loads(datum, file, sample_other_loads(), case_heading("その他外力データ", c));
    if (free_earth) {
      formats::write_virtual_bottom(file, formats::VirtualBottomRecord{}, case_heading("仮想海底面データ", c), tie);
      for (const char* title : {"矢板反力データ", "せん断力０点計算用荷重データ"}) {
        formats::write_load_strips(file, sample_strips(1.0), 1, case_heading(title, c), tie);
      }
      formats::write_shear_zero_data(file, formats::ShearZeroRecord{}, case_heading("せん断力０点用データ", c), tie);
      formats::write_load_strips(file, sample_strips(1.0), 1, case_heading("最大曲げモーメント用データ", c), tie);
      neire::write_other_loads(datum, file, neire::OtherLoads{},
                               case_heading("せん断力０点に関するその他の荷重データ", c));
      neire::write_moment_table(datum, file, sample_moments(),
                                case_heading("フリーアースサポート法曲げモーメントデータ", c));
      if (!s.user_positions.entries.empty()) {
        neire::write_moment_table(datum, file, sample_moments(),
                                  case_heading("フリーアースサポート法任意曲げモーメントデータ", c));
      }
      // The rest of the loop belongs to the deflection-curve method. The section properties and
      // the Rowe data after the loop are written once, for either method.
      continue;
    }
    formats::write_deflection_embedment(file, formats::testing::sample_deflection(),
                                        case_heading("たわみ曲線法根入れデータ", c), tie);
    formats::write_load_strips(file, sample_strips(1.0), 1, case_heading("モーメント図作図用荷重データ", c), tie);
    neire::write_moment_table(datum, file, sample_moments(), case_heading("たわみ曲線法最大曲げモーメントデータ", c));
    if (!s.user_positions.entries.empty()) {
      neire::write_moment_table(datum, file, sample_moments(), case_heading("たわみ曲線法任意曲げモーメントデータ", c));
    }
  }
  formats::write_section_properties(file, formats::testing::sample_section(), "$ 矢板の断面性能データ");
  formats::write_rowe_data(file, formats::testing::sample_rowe(), "$ ロウの方法データ");
  std::fclose(file);
}

}  // namespace embrep::testing
