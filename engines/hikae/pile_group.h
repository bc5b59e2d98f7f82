#pragma once
// The anchor pile group: two coupled batter piles under a concrete cap that
// holds the tie, pile 0 pushed in, pile 1 pulled out. The loads on the cap per
// case, the pile sections, the springs of the pile heads and the axial forces
// by the force polygon (method 0) or by the springs (method 1).
//
// Depths below the front wall's tie level; m, kN, kN/m3, degrees, E kN/mm2.

#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/chang.h"
#include "formats/hikae_sik.h"

namespace hikae {

inline constexpr int kOverburdenLayers = 18;
inline constexpr int kPushInPile = 0;
inline constexpr int kPullOutPile = 1;
inline constexpr int kGroupPiles = formats::kGroupPiles;

// A layer over the cap top as the soil profile gives it.
struct overburden_layer {
  double top = 0, bottom = 0;
  double unit_weight = 0;         // in use
  double second_unit_weight = 0;  // saturated for a submerged layer
};

// The group's HIKAE.SIK record, computed into its fields, and the working
// values that the record holds in another form: the cap's, tie's and residual
// water's depths and the overburden layers' depths (the record holds levels),
// and the piles' section names in full (the record holds them cut to their
// room).
struct pile_group_design : formats::PileGroupSection {
  pile_group_design() : formats::PileGroupSection{} { case_count = 1; }  // the ordinary case alone

  double cap_top = 0, cap_bottom = 0;
  double tie_depth = 0;
  double water_depth = 0;                          // residual water level
  double layer_depths[kOverburdenLayers][2] = {};  // top, bottom
  std::string pile_names[kGroupPiles];
};

bool group_case_active(const pile_group_design& r, int k);

// The overburden weights, the cap's weight and V per case.
void pile_group_vertical_loads(engine::Rounding rounding, pile_group_design& r);

// H per case: the tie force, in the seismic case with the inertia of the cap
// and the overburden.
void pile_group_horizontal_loads(engine::Rounding rounding, pile_group_design& r, double r0, double r1);

// The pile's length along its axis from the group's tie depth to its tip. A
// tip not below the tie depth is fatal.
double group_pile_length(engine::Rounding rounding, const pile_group_design& r, int p);

// The corroded dimensions and the areas A, A' of pile p (c the two faces'
// allowances together, c1 the first face's, mm).
void group_pile_section(engine::Rounding rounding, pile_group_design& r, int p, double c, double c1);

// The subgrade-reaction values of pile p by the ground-constant switch,
// corrected for its batter (pushed pile +angle, pulled pile −angle).
void group_pile_subgrade_values(const hikae_input& in, pile_group_design& r, int p);

// β, Kv and KH of pile p (method 1).
void pile_group_springs(engine::Rounding rounding, pile_group_design& r, int p);

// Pile p as the messages name it: "控え組杭の押込み杭「name」".
std::string group_pile_words(const pile_group_design& r, int p);

// A kh or β of pile p that the report prints beyond its slot stops the run
// (stop_if_kh_beyond_print): kh and kh as used before corrosion, and β.
void stop_if_group_subgrade_beyond_print(const pile_group_design& r, int p);

// N, S, σ of pile p and the cap's displacements of every active case. Two
// vertical piles and a vanishing determinant are fatal.
void pile_group_axial_forces(engine::Rounding rounding, pile_group_design& r, int p);

// Asks whether to go on when a pile's axial stress exceeds its allowable.
void ask_on_group_stress(const pile_group_design& r);

}  // namespace hikae
