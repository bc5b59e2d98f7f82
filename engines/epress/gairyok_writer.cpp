#include "engines/epress/gairyok_writer.h"

#include <cmath>

#include "engines/epress/layer_tables.h"

namespace epress {

namespace {

void write_other_loads(std::FILE* file, const EpressState& state, const CaseLoads& loads) {
  const formats::CalDatOtherLoads& others = state.settings.other_loads[state.case_number];
  std::fprintf(file, "$ その他外力\n%d\n", others.count);
  for (int k = 0; k < others.count; ++k) {
    const formats::CalDatOtherLoad& load = others.rows[k];
    std::fprintf(file, "%f %f %f %f\n", load.acting_level, loads.other_results[k].arm,
                 load.horizontal_force, loads.other_results[k].moment);
    std::fprintf(file, "%s\n", load.name.c_str());
  }
}

void write_load_table(std::FILE* file, const char* label, const load_table& table) {
  std::fprintf(file, "%s\n%d\n", label, table.count - 1);
  for (int r = 0; r + 1 < table.count; ++r) {
    std::fprintf(file, "%f %f %f %f 0.0 0.0\n", table.rows[r].level, table.rows[r + 1].level,
                 table.rows[r].value[0], table.rows[r].value[1]);
  }
}

void write_free_earth_diagrams(std::FILE* file, const CaseLoads& loads) {
  const active_pressure_diagram& active = loads.active_diagram;
  std::fprintf(file, "$ フリーアースサポート法根入れ計算用[主働側]\n%d\n", active.count - 1);
  for (int i = 0; i + 1 < active.count; ++i) {
    const active_diagram_row& r = active.rows[i];
    std::fprintf(file, "%f %f %f %f 0.0 0.0\n", r.level, active.rows[i + 1].level,
                 r.earth[0] + r.residual[0] + r.dynamic[0],
                 r.earth[1] + r.residual[1] + r.dynamic[1]);
  }
  const passive_pressure_diagram& passive = loads.passive_diagram;
  std::fprintf(file, "$ フリーアースサポート法根入れ計算用[受働側]\n%d\n", passive.count - 1);
  for (int j = 0; j + 1 < passive.count; ++j) {
    const passive_diagram_row& r = passive.rows[j];
    std::fprintf(file, "%f %f %f %f 0.0 0.0\n", r.level, passive.rows[j + 1].level, r.passive[0],
                 r.passive[1]);
  }
}

void write_deflection_tail(std::FILE* file, const load_table& net) {
  std::fprintf(file, "$ たわみ曲線法荷重強度データ\n%d\n", net.count);
  std::fprintf(file, "999.9 %f 0.0 0.0\n", net.count > 0 ? net.rows[0].level : 0.0);
  for (int r = 0; r + 1 < net.count; ++r) {
    std::fprintf(file, "%f %f %f %f\n", net.rows[r].level, net.rows[r + 1].level,
                 net.rows[r].value[0], net.rows[r].value[1]);
  }
}

// The triangles of net row `strip`, written by their slots.
void write_strip_triangles(std::FILE* file, const load_triangles& triangles, int strip) {
  const load_triangle* slots[2] = {nullptr, nullptr};
  for (int t = 0; t < triangles.count; ++t) {
    if (triangles.entries[t].strip == strip) slots[triangles.entries[t].slot] = &triangles.entries[t];
  }
  const load_triangle* top = slots[0];
  const load_triangle* bottom = slots[1];
  if (top != nullptr && bottom != nullptr) {
    std::fprintf(file, "2 %f %f %f %f %f %f\n", top->force, bottom->force, top->arm, bottom->arm,
                 top->moment, bottom->moment);
  } else if (top != nullptr) {
    std::fprintf(file, "1 %f 0.0 %f 0.0 %f 0.0\n", top->force, top->arm, top->moment);
  } else if (bottom != nullptr) {
    std::fprintf(file, "1 0.0 %f 0.0 %f 0.0 %f\n", bottom->force, bottom->arm, bottom->moment);
  } else {
    std::fprintf(file, "0 0.0 0.0 0.0 0.0 0.0 0.0\n");
  }
}

void write_free_earth_tail(std::FILE* file, const CaseLoads& loads) {
  write_load_table(file, "$ 地盤反力計算用[主働側]", loads.active_reaction);
  write_load_table(file, "$ 地盤反力計算用[受働側]", loads.passive_reaction);

  const load_table& net = loads.net_load;
  const int rows = rows_above_virtual_bottom(loads);
  std::fprintf(file, "$ 地盤反力計算用曲げモーメントデータ\n%d\n", rows);
  for (int r = 0; r < rows; ++r) {
    std::fprintf(file, "%f %f %f %f\n", net.rows[r].level, net.rows[r + 1].level,
                 net.rows[r].value[0], net.rows[r].value[1]);
    write_strip_triangles(file, loads.triangles, r);
  }
  const resultant_sums& sums = loads.sums;
  std::fprintf(file, "%f %f %f %f\n", sums.triangle_force, sums.total_force, sums.triangle_moment,
               sums.total_moment);

  const virtual_bottom_state& vb = loads.virtual_bottom;
  const bool at_diagram_level = std::fabs(vb.upper_level - vb.lower_level) < kLevelTolerance;
  std::fprintf(file, "$ 仮想海底面データ\n%d %f %f %f %f %f %f %f\n", at_diagram_level ? 1 : 0,
               vb.upper_level, vb.lower_level, vb.active_upper, vb.active_lower, vb.passive_upper,
               vb.passive_lower, vb.level);
}

}  // namespace

void write_gairyok_start(std::FILE* file) { std::fprintf(file, "0\n"); }

int rows_above_virtual_bottom(const CaseLoads& loads) {
  const load_table& net = loads.net_load;
  for (int r = 0; r + 1 < net.count; ++r) {
    if (std::fabs(net.rows[r].level - loads.virtual_bottom.level) < kLevelTolerance) return r;
  }
  return net.count > 0 ? net.count - 1 : 0;
}

int write_gairyok_case(std::FILE* file, const EpressState& state, const CaseLoads& loads,
                       int dynamic_water_points) {
  std::fprintf(file, "$ ************\n");
  std::fprintf(file, state.case_number == kSeismicCase ? "$ *  地震時  *\n" : "$ *  常  時  *\n");
  std::fprintf(file, "$ ************\n");
  std::fprintf(file, "$ 動水圧の作用の有無\n%d\n", dynamic_water_points > 0 ? 1 : 0);
  write_other_loads(file, state, loads);
  write_free_earth_diagrams(file, loads);
  if (state.settings.embedment_method_code == kFreeEarthSupportCode) {
    write_free_earth_tail(file, loads);
  } else {
    write_deflection_tail(file, loads.net_load);
  }
  return 0;
}

}  // namespace epress
