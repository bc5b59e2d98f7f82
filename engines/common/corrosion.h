#pragma once
// Corrosion allowances from the design life, the corrosion rates and cathodic
// protection, and the section properties of a candidate after corrosion, in
// the two zones sea water (0) and sea-bottom mud (1). Also the allowable
// bending stresses of a section and Young's modulus.
//
// Allowances mm, Z cm3, I cm4, A cm2, E kN/mm2, EI kN.m2.

#include <array>
#include <string_view>

#include "engines/common/rounding.h"
#include "engines/common/sections.h"

namespace engine {

struct corrosion_inputs {
  int corrosion_switch = 0;  // 1: no corrosion at all (PC sheet piles)
  int mode = 0;              // 1, 2: from the rates; other: the given allowances
  int skip = 0;              // 1: no corrosion check in this run
  int mud_only = 0;          // 1: checked in the mud zone only
  double rates[4] = {};      // mm/year: face 1 zone 0, face 1 zone 1, face 2 zone 0, face 2 zone 1
  int life = 0;              // years
  double given[2] = {};      // given allowances of face 1 and face 2
  double reduction_rates[2] = {};  // % per zone, user-added sections
  int protected_zone = 0;    // 0 none, 1 zone 0, 2 zone 1, 3 both
  double efficiency = 0;     // cathodic protection efficiency, 0..1
  int protection_years = 0;
  int swapped[2] = {};       // per zone: face 2 had the larger allowance
  double allowances[4] = {}; // t1 zone 0, t1 zone 1, t2 zone 0, t2 zone 1
  int result = 0;            // -1 none, 1 one case serves both zones, 0 the zones differ
  int user_added = 0;        // the candidate is a user-added section
};

// Engine-wide values the corroded properties depend on.
struct SectionCorrosionSettings {
  int member_kind = 0;
  int corrosion_switch = 0;    // "$腐食SW"
  int significant_digits = 0;  // "$有効桁数"; 0 or less: none
  double reduction_rates[2] = {};
};

// Fills the swapped flags, the four allowances and the result. Returns 0.
int corrosion_allowances(Rounding rounding, corrosion_inputs& inputs);

// Corroded values of candidate `index` in both zones; ratio_out receives t2/t1
// of each zone. Returns 1 when a zone's corroded Z falls below 0.0001.
int apply_corrosion_to_section(Rounding rounding, SectionCandidates& candidates, int index,
                               const SectionCorrosionSettings& settings, double e_modulus, const double t1[2],
                               const double t2[2], double ratio_out[2]);

// A steel pipe: per_pile 0 a sheet pile per metre of wall, 1 one pile;
// corroded 0 the plain section of one pile, 1 with the allowances (or the
// given I and Z when there are none). Returns 1 when, with corrosion, Z falls
// below 0.0001.
// The ring of a steel pipe of outer diameter D and thickness t (mm) whose
// halves lose t1 and t2 (mm) on their outer face, in cm: the outer diameters
// u = D - 2 t1 and w = D - 2 t2 of the two halves, the inner diameter c, the
// area of the ring, the shift e of its neutral axis from the centre line
// toward the u half (negative when that half lost more) and the larger
// distance from that axis to an outer face, max(u/2 - e, e + w/2).
struct CorrodedPipeRing {
  double u = 0, w = 0, c = 0, area = 0, shift = 0, extreme_fibre = 0;
};
CorrodedPipeRing corroded_pipe_ring(double diameter, double thickness, double t1, double t2);

int corroded_pipe_section(Rounding rounding, int per_pile, double e_modulus, int corroded, double diameter,
                          double thickness, double t1, double t2, double joint, double& z, double& i, double& ei,
                          double& pitch, double& ratio, double& a);

// The joint spacing (mm) of a steel-pipe sheet pile of outer diameter D (mm).
double pipe_joint_spacing(double diameter, double joint);

// An H section (mm) with the allowance on all faces. Returns 1 when Z falls
// below 0.0001.
int corroded_h_section(Rounding rounding, double e_modulus, double h, double b, double web, double flange,
                       double allowance, double& z, double& i, double& ei, double& ratio, double& a);

// The corroded values of one steel sheet pile in one zone.
struct SheetPileCorrosion {
  double z_out = 0, i_out = 0, ei_out = 0;
  double z_ratio_out = 0;      // corroded Z over Z (1.0 under corrosion switch 0)
  double ratio_out = 0;        // t2/t1
  double z_unrounded_out = 0;
  double i_unrounded_out = 0;  // I' before its significant digits and rounding
};

// The corrosion coefficient of a catalog steel sheet pile at t2/t1 = ratio:
// the decrease of Z (cm3/m) per mm of t1, linear between the five tabulated
// ratios 0, 0.25, 0.5, 0.75, 1.0.
double corrosion_coefficient_at(const double coefficients[5], double ratio);

// t2/t1 to 2 decimals (0 when t1 is 0), as the corrosion chart is read;
// above 1.0 is fatal.
double allowance_ratio(Rounding rounding, double t1, double t2);

// The depth value h (mm) a catalog steel sheet pile's corroded I' is worked
// from: its catalog row's, halved for the rows 11 to 14.
bool sheet_pile_depth_halved(int catalog_number);
double sheet_pile_corrosion_depth(const section_entry& entry, const section_extra& extra);

// I' (cm4/m) of a catalog steel sheet pile from its corroded Z' (cm3/m,
// rounded to a whole number) and the height left after corrosion:
// (h - (t1 + t2)/2) Z'/10, h, t1 and t2 in mm.
double corroded_sheet_pile_inertia(double depth_value, double t1, double t2, double corroded_z);

// A steel sheet pile: a catalog section by its corrosion coefficients and
// depth value, a user-added one by its reduction rate (%); a (cm2) in, the
// corroded A out. Returns 1 when the corroded Z falls below 0.0001.
int corroded_sheet_pile_section(Rounding rounding, double e_modulus, int user_added, double z, double i, double t1,
                                double t2, const double coefficients[5], double depth_value, double reduction_rate,
                                const SectionCorrosionSettings& settings, SheetPileCorrosion& out, double& a);

// Asks whether to go on when t1 or the corroded Z lies outside the catalog's
// corrosion table (kinds 1 to 3, catalog sections, result 0 or more). No ends
// the program; returns 1 after Yes, else 0.
int warn_corrosion_range(int member_kind, double largest_allowance, double smallest_z, int result,
                         int user_added, double t1, double corroded_z, std::string_view name);

struct AllowableStressSettings {
  int member_kind = 0;
  int allowable_switch = 0;        // "$許容応力SW"
  double given[3] = {};            // ordinary, seismic, third case (N/mm2)
  bool construction_only = false;  // the embedment engine checks the construction stage only
};

// The allowable stresses (N/mm2) of the ordinary, seismic and third case that
// a steel member of `member_kind` takes where none is given: those of its
// grade (`allowable_switch` 1 the lower grade, any other the higher), lower
// for piles than for sheet piles, and half as high again in the seismic and
// third cases.
std::array<double, 3> default_steel_allowable_stresses(int member_kind, int allowable_switch);

// The allowables of the ordinary, seismic and third case, and the second
// triple of steel-pipe sheet piles. pc_mode 1 gives moments of a PC section
// times pc_factor. Returns 0.
int section_allowable_stresses(int pc_mode, const section_entry& section,
                               const AllowableStressSettings& settings, double allowable[3],
                               double second[3], double pc_factor);

// E = mantissa x 10^exponent (kN/mm2); a mantissa below 0.001 becomes 200
// (steel) or 35 (PC) with exponent 0. Returns 0.
int young_modulus(bool pc, double& mantissa, int& exponent, double& e_modulus);

}  // namespace engine
