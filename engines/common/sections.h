#pragma once
// The candidate sections of a front wall or an anchor sheet pile / pile: built
// from the member kind of the engine input, the shipped sheet-pile catalogs
// YAITA.D01..D05 and YAITA.C01, C02, the user-added section files
// KOUYAITA.APD and PCYAITA.APD, and the member dimensions of the input. The
// engines try the candidates in table order.
//
// Sheet-pile values are per metre of wall, pile values per pile: Z cm3, I cm4,
// A cm2, widths mm, E kN/mm2, EI kN.m2.

#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "formats/anchorage_types.h"
#include "formats/switch_domains.h"

namespace engine {

bool is_pc_member(int member_kind);

// EI (kN.m2) of a section of I (cm4) and Young's modulus E (kN/mm2).
double flexural_rigidity(double e_modulus, double i);

// One candidate section.
struct section_entry {
  int number = 0;  // -1 for a section built from input dimensions
  std::string name;
  double z = 0;
  double z_corroded[2] = {};  // zone 0 sea water, zone 1 sea-bottom mud
  double z_corroded_unrounded[2] = {};
  double i = 0;
  double i_corroded[2] = {};
  double i_corroded_unrounded[2] = {};
  double ei = 0;
  double ei_corroded[2] = {};
  double z_ratio = 0;  // 1.0 before corrosion
  double z_ratio_corroded[2] = {};
  double smallest_tabulated_z = 0;         // catalog cell 9
  double largest_tabulated_allowance = 0;  // catalog cell 10
  double width = 0;
  double a = 0;
  double a_corroded[2] = {};
  double cracking_moment = 0;  // PC sheet piles
  int pc_kind = 0;             // kPcJisPile or kPcPortPile
  double capacity[2] = {};     // port-type PC: serviceability, ultimate bending capacity
  double pitch = 0;            // steel-pipe sheet piles, cm
  double pile_i = 0, pile_z = 0, pile_a = 0;  // one pile, uncorroded
  int user_added = 0;
};

// A steel-pipe sheet pile or steel pipe pile of the input (mm, cm4, cm3, cm2;
// I, Z, A 0 when not given).
struct pipe_member {
  double diameter = 0;
  double thickness = 0;
  double joint = 0;  // joint code (1..5, 9) or joint spacing in mm
  double i = 0, z = 0, a = 0;
};

// An H pile of the input (mm; I, Z, A 0 when not given).
struct h_member {
  double h = 0, b = 0, web = 0, flange = 0;
  double i = 0, z = 0, a = 0;
};

// What the engines keep beside each candidate for its corrosion.
struct section_extra {
  double corrosion_coefficients[5] = {};  // catalog cells 2..6 (t2/t1 = 0 .. 1.0)
  double depth_value = 0;                 // catalog cell 7
  pipe_member pipe;                       // kinds 4 and 9
  h_member h_pile;                        // kind 8
};

// The input values that choose the candidates.
struct SectionRequest {
  int member_kind = 0;
  int u_type = 0;                  // "$Ｕ型矢板の指定方法"
  std::vector<int> catalog_picks;  // kinds 3 and 7, in list (catalog) order
  std::vector<int> added_picks;    // user-added numbers
  std::vector<pipe_member> pipes;  // kinds 4 and 9
  std::vector<h_member> h_piles;   // kind 8
};

struct SectionCandidates {
  std::vector<section_entry> rows;    // count + 1 rows, the last one empty
  std::vector<section_extra> extras;  // one per row
  int count = 0;
  bool pc = false;
};

// One picked section, of a catalog or a user-added file, as the engines keep
// it until it becomes a candidate (kinds 3 and 7).
struct sheet_pile_pick {
  int number = 0;
  std::string name;
  double i = 0;
  double z = 0;
  int pc_kind = 0;
  double cracking_moment = 0;
  double width = 0;
  double a = 0;
  double capacity[2] = {};
  int user_added = 0;
};

// Bytes of one candidate row as the engines store it: at most 207 rows fit
// the 65000-byte table limit.
inline constexpr std::size_t kSectionEntryBytes = 312;

// Fills `out` with the candidates of the request, in the order they are to be
// tried. Every failure is fatal. Returns 0.
int build_section_candidates(Rounding rounding, double e_modulus, const SectionRequest& request,
                             SectionCandidates& out);

// count + 1 zero rows, within the table limit.
SectionCandidates alloc_section_table(int count);

// The picked catalog rows, in pick order: steel from YAITA.D01..D05, PC from
// YAITA.C01, C02. A catalog that cannot be read, a damaged line in one, or a
// pick that no catalog holds is fatal.
std::vector<sheet_pile_pick> load_steel_sheet_piles(const std::vector<int>& picks);
std::vector<sheet_pile_pick> load_pc_sheet_piles(const std::vector<int>& picks);

// Appends the picked user-added rows of KOUYAITA.APD (pc false) or
// PCYAITA.APD (pc true) in file order; nothing is read without picks. A file
// that is missing or damaged, or a pick it does not hold, is fatal.
void load_added_sheet_piles(bool pc, const std::vector<int>& picks, std::vector<sheet_pile_pick>& work);

// Looks `number` up in YAITA.D01..D05 and gives the corrosion cells of the
// first row that carries it; false (nothing written) when none does.
bool find_sheet_pile_row(int number, double coefficients[5], double& depth_value,
                         double& smallest_z, double& largest_allowance);

// The name of a steel-pipe member: "φ%6.1lf x t%4.1lf %s" with its joint text.
std::string pipe_section_name(const pipe_member& pipe);

}  // namespace engine
