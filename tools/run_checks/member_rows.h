#pragma once
// The anchorage's headline values of one chapter, each recomputed from the
// values the chapter prints beside it, by the formula the chapter prints.
// Each check in a file of its own: the tie (tie_rows.cpp), the wales
// (wale_rows.cpp), the anchorage distance (distance_rows.cpp) and the anchor
// pile by Chang's method (chang_rows.cpp).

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

// M = T·l/n of each case; the corroded channel's Z' from its printed
// dimensions; σ = 1000·M/(2·Z) with the corroded Z.
void check_wale_rows(const std::vector<Item>& items, MemberFindings out);

// Each layer's horizontal reach l = h/tanζ, their sum, and the required
// distance D = Σla + Σlp of the two failure planes.
void check_distance_rows(const std::vector<Item>& items, MemberFindings out);

// The distances of the cases are those the failure planes gave
// (`plane_distances`, in chapter order), and their largest is Dmax.
void check_tie_length_rows(const std::vector<Item>& items, const std::vector<double>& plane_distances,
                           MemberFindings out);
// The required distances D of the chapter's failure planes.
std::vector<double> plane_distances(const std::vector<Item>& items);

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
