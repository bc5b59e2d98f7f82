#pragma once
// The anchor pile group stage: fills the pile-group record from the input,
// works out the loads on the cap, the two piles' sections with corrosion,
// their subgrade values and springs, the axial forces, writes the trial
// lines of the two piles, and then checks the piles' bearing capacity.

#include <cstdio>
#include <vector>

#include "engines/hikae/anchor_candidates.h"
#include "engines/hikae/group_bearing.h"
#include "engines/hikae/pile_group.h"

namespace hikae {

// The pile-group values of CAL_HKE.DAT (depths below the tie level).
struct pile_group_inputs {
  int method = 0;              // "$控え組杭計算方法"
  double concrete_weight = 0;  // "$コンクリートの単重"
  int head_spring_flag = 0;    // "$杭頭軸方向ばね係数フラグ"
  int pile_kind = 0;           // "$控え組杭杭フラグ": 0 steel pipe piles, 1 H piles
  double cap_top = 0, cap_bottom = 0, cap_width = 0;  // "$控え組杭上部工天端高", "…下端高", "…幅"
  double tie_depth = 0;        // "$ﾀｲ材取付け高" of the group
  double towing_force = 0;     // "$けん引力"
  int tie_count = 0;           // "$分担本数"
  double water_depth = 0;      // "$残留水位"
  double water_weight = 0;     // "$水の単位体積重量"
  double seismic_coefficient = 0;  // "$設計震度"
  double surcharge[2] = {};    // "$上載荷重[常  時]", "$上載荷重[地震時]"
  double plan_angle = 0;       // "$タイ材取付角(平面)"
  struct pile {
    double tip_depth = 0;      // "$杭の下端深度"
    double d = 0, t = 0;       // pipe, mm
    double h = 0, b = 0, t1 = 0, t2 = 0;  // H pile, mm
    double i = 0, z = 0;       // cm4, cm3
    int material = 0;          // "$鋼管杭材質" as read (0-based)
    double batter_angle = 0;   // "$傾斜角"
  } piles[2];                  // push-in pile, pull-out pile
  double young_mantissa = 0;   // "$ヤング係数[実数部]"
  int young_exponent = 0;      // "$ヤング係数[指数部]"
};

// The pile-group values of the input.
pile_group_inputs pile_group_inputs_of(const hikae_input& input);

// The layers over the cap top (replacement soil where a zone exists, else the
// land side), split at the residual water level and at the cap top.
std::vector<overburden_layer> overburden_of(const hikae_tables& tables);

// The bearing inputs of the run.
bearing_settings bearing_settings_of(const hikae_input& input);

// The bearing soil profile: every layer of the replacement soil or the land
// side, N of cohesive layers from their cohesion, split at the residual water
// level and at the group's tie depth. A sandy layer without N where a pile has
// a supporting layer is fatal. `supporting` receives the piles' flags.
std::vector<bearing_layer> bearing_layers_of(const hikae_tables& tables, const bearing_settings& s,
                                             int supporting[2]);

// Steps up to the trial lines of the two piles: `overburden` are the layers
// above the cap top (depth, unit weight in use and the saturated one for a
// submerged layer), r0 and r1 the tie reactions per metre of wall. `in`
// carries the ground constants and the case switches; `settings` the anchor
// pile's corrosion inputs.
void pile_group_stage(std::FILE* trials, const pile_group_inputs& gi, const hikae_input& in,
                      const anchor_candidate_settings& settings, const std::vector<overburden_layer>& overburden,
                      double r0, double r1, pile_group_record& r);

}  // namespace hikae
