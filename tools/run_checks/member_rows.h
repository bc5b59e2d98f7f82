#pragma once
// The anchorage's headline values of one chapter, each recomputed from the
// values the chapter prints beside it, by the formula the chapter prints.
// Each check in a file of its own: the tie (tie_rows.cpp), the wales
// (wale_rows.cpp), the anchorage distance (distance_rows.cpp) and the anchor
// pile by Chang's method (chang_rows.cpp).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/chapter_items.h"

namespace sweep {

// Where a check adds its findings (code page 932) and counts the rows it
// recomputed.
struct MemberFindings {
  std::vector<std::string>& findings;
  std::map<std::string, int>& rows_checked;
};

// T = B·R/(cosα·cosβ) of each case; the corrosion loss Δ of the diameter,
// the same wherever it is printed; the required diameter
// d = √(4000·T/(π·σa)) + Δ of each case; A = π/4·(d − Δ)^2 and σ = 1000·T/A,
// with the T of the tension table.
void check_tie_rows(const std::vector<Item>& items, MemberFindings out);

// The tie member chosen from the catalog the design lists (the input's
// selection of the shipped catalog in the program folder): a rod's diameter
// is the first listed one larger than the governing required diameter, and
// its allowable stress the steel's for that diameter or the input's; a bar,
// cable or rope is the first listed one whose allowable tension exceeds the
// tension of every case. Each table takes the case's tension and allowable,
// and each verdict follows from the value and its limit.
void check_tie_choice(const std::filesystem::path& program_folder, const std::vector<Item>& items,
                      MemberFindings out);

// The inputs the tie and wale chapters copy equal the anchorage's input
// (CAL_HKE.DAT): the corrosion rates, service lives and allowances, the
// tie's spacing, plan angle and towing force with its ties, the wale's
// moment divisor and its allowable stresses (or 140, 210 and 210 N/mm2
// where the input gives none).
void check_anchorage_inputs(const std::filesystem::path& program_folder, const std::vector<Item>& items,
                            MemberFindings out);

// The collapse angles the design gives, as the distance chapter of case
// `case_index` (0 ordinary, 1 seismic) prints them, are the input's for the
// layer that holds the row.
void check_given_angle_rows(const std::filesystem::path& program_folder, const std::vector<Item>& items,
                            std::size_t case_index, MemberFindings out);

// M = T·l/n of each case; the corroded channel's Z' from its printed
// dimensions; σ = 1000·M/(2·Z) with the corroded Z.
void check_wale_rows(const std::vector<Item>& items, MemberFindings out);

// The wale's printed inputs: the same n in every case; the channel's
// dimensions before corrosion those of its name, the loss 2×rate×years, each
// corroded dimension the difference; the values the formula of Z' prints
// those of the corroded dimensions; the stress table's M the case's; each
// verdict from σ and σa.
void check_wale_section_rows(const std::vector<Item>& items, MemberFindings out);

// Each layer's horizontal reach l = h/tanζ, their sum, and the required
// distance D = Σla + Σlp of the two failure planes.
void check_distance_rows(const std::vector<Item>& items, MemberFindings out);

// The distances of the cases are those the failure planes gave
// (`plane_distances`, in chapter order), and their largest is Dmax.
void check_tie_length_rows(const std::vector<Item>& items, const std::vector<double>& plane_distances,
                           MemberFindings out);
// The required distances D of the chapter's failure planes.
std::vector<double> plane_distances(const std::vector<Item>& items);

// The layer tables of the anchorage and distance chapters: each layer's
// thickness top − bottom and weight γ·h; the collapse-angle tables'
// overburden running on from row to row by the layer's weight, and one
// surcharge in every row; the failure planes' layers joining, each one's
// bottom the top of the one below; each printed "x － y ＝ z" and
// "tan ζ° × l ＝ y".
void check_layer_table_rows(const std::vector<Item>& items, MemberFindings out);

// The coupled piles' skin friction: a cohesive layer's l·c, a sandy layer's
// friction in proportion to l·N with one factor in every layer of a table,
// and the sums of each kind.
void check_pile_friction_rows(const std::vector<Item>& items, MemberFindings out);

// β = (kh·B/(4·E·I))^(1/4); Mmax = 0.3224·T/β, or with a projection h0
// T/(2β)·√(1+u^2)·exp(−atan(1/u)), u = 1 + 2βh0; σ = Mmax/Z; y = T/(2·E·I·β^3);
// lm1 = π/β (or with the projection); Le = n/β.
void check_chang_rows(const std::vector<Item>& items, MemberFindings out);

// The anchor pile's EI (units of 10^4 kN·m2) by corrosion state (before,
// after) and efficiency set (section, embedment), and its Bk by state, as
// the pile data of the port-research-institute method print them.
struct PhriPile {
  std::optional<double> ei[2][2], bk[2];
  int sets = 1;
};
PhriPile phri_pile(const std::vector<Item>& items);

// The anchor pile by the port-research-institute method (phri_rows.cpp):
// EI = E·I and Bk = B·k; without a projection Mmax, lm1 and y by the
// closed forms of the curves, whose constants are those of the ground type
// the lines name, from the T, EI and Bk their lines print (EI
// and Bk those of the pile data), σ = Mmax/Z with that Mmax, Le = 1.5·lm1
// with that lm1; the required length h + Le; σ = Mmax/Z with a projection.
void check_phri_rows(const std::vector<Item>& items, const PhriPile& pile, MemberFindings out);

}  // namespace sweep
