#pragma once
// The loads of one EPRESS case, kept beside the layer state: the zero levels
// of cohesive layers, the residual and dynamic water pressures, the active and
// passive pressure diagrams, the virtual sea-bottom candidates and the adopted
// virtual sea bottom, the reaction and net load tables, and the resultants of
// the other loads and of the load triangles.
//
// Levels are elevations in metres (positive upward), pressures kN/m2, forces
// kN/m, moments kN.m/m. Index 0 of a pair is the top of a strip, 1 its bottom.
// A table's row i describes the strip from its level down to the level of row
// i + 1; the last row only closes the last strip.

#include <array>
#include <string_view>

#include "engines/epress/run_settings.h"

namespace epress {

// Capacities of the case's tables. A table that would outgrow its capacity
// ends the run with an error box (exit code 1), never overruns.
inline constexpr int kMaxDynamicWaterPoints = 50;
inline constexpr int kMaxDiagramRows = 35;
inline constexpr int kMaxCandidates = 10;
inline constexpr int kMaxLoadRows = 36;
inline constexpr int kMaxTriangles = 50;

// Step between the points of the dynamic water pressure, metres.
inline constexpr double kDynamicWaterStep = 1.0;

// The points of the dynamic water pressure of a seismic case.
struct dynamic_water_table {
  int count = 0;
  double zone_top = 0;      // level where the points start
  double water_depth = 0;   // H: L.W.L. minus the design sea bottom
  std::array<double, kMaxDynamicWaterPoints> depth{};     // below the L.W.L.
  std::array<double, kMaxDynamicWaterPoints> pressure{};
};

struct active_diagram_row {
  double level = 0;
  double earth[2] = {};
  double residual[2] = {};
  double dynamic[2] = {};
};

struct active_pressure_diagram {
  int count = 0;
  int dsb_row = -1;  // the row at the design sea bottom, or count when none
  std::array<active_diagram_row, kMaxDiagramRows> rows{};
};

struct passive_diagram_row {
  double level = 0;
  double passive[2] = {};
};

struct passive_pressure_diagram {
  int count = 0;
  std::array<passive_diagram_row, kMaxDiagramRows> rows{};
};

struct virtual_bottom_candidate {
  double level = 0;
  double active = 0;   // earth plus residual water pressure at the level
  double passive = 0;
};

struct virtual_bottom_candidates {
  int count = 0;
  std::array<virtual_bottom_candidate, kMaxCandidates> entries{};
};

// The adopted virtual sea bottom of the case and the diagram levels and values
// around it.
struct virtual_bottom_state {
  double level = 0;
  double upper_level = 0;
  double lower_level = 0;
  double active_upper = 0;
  double active_lower = 0;
  double passive_upper = 0;
  double passive_lower = 0;
};

struct load_row {
  double level = 0;
  double value[2] = {};
};

// The active and passive reaction tables and the net load table.
struct load_table {
  int count = 0;
  std::array<load_row, kMaxLoadRows> rows{};
};

// One load triangle of a net load strip.
struct load_triangle {
  int marker = 0;           // always 0
  double centroid_pressure = 0;
  double centroid_level = 0;
  double arm = 0;           // reference level minus the centroid level
  double base = 0;
  double height = 0;
  double force = 0;
  double moment = 0;
  int strip = 0;            // the net load row it belongs to
  int slot = 0;             // 0 the strip's top triangle, 1 its bottom triangle
};

struct load_triangles {
  int count = 0;
  std::array<load_triangle, kMaxTriangles> entries{};
};

struct other_load_result {
  double moment = 0;
  double arm = 0;
};

struct resultant_sums {
  double other_force = 0;
  double other_moment = 0;
  double triangle_force = 0;
  double triangle_moment = 0;
  double total_force = 0;
  double total_moment = 0;
  double lever_arm = 0;  // 0 when the total force is 0
};

struct CaseLoads {
  std::array<int, kMaxLayers> zero_flag{};      // 1: the cohesive active strength passes 0 inside
  std::array<double, kMaxLayers> zero_level{};  // level where it does
  double residual_water_pressure = 0;
  dynamic_water_table dynamic_water;
  active_pressure_diagram active_diagram;
  passive_pressure_diagram passive_diagram;
  virtual_bottom_candidates candidates;
  virtual_bottom_state virtual_bottom;
  load_table active_reaction;
  load_table passive_reaction;
  load_table net_load;
  std::array<other_load_result, formats::kCalDatMaxOtherLoads> other_results{};
  load_triangles triangles;
  resultant_sums sums;
  double reference_level = 0;  // the level the arms are measured from
};

// Ends the run with the error box `message` when a table that holds `count`
// rows has no room for one more.
void ensure_room(int count, int capacity, std::string_view message);

}  // namespace epress
