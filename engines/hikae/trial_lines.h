#pragma once
// The trial-result files of the anchorage engine: HIKAE.TRL (anchorage trials,
// tie length, anchorage length, pile bearing) and TAIHARA.TRL (tie members and
// wales), read by the result summary and the trial-result report.
//
// Line grammar: a five-character key, a comma, the values separated by commas
// without blanks, a line feed. Integers "%d", reals with a fixed number of
// decimals and no padding, fixed zeros as "0.0", texts in double quotes. A
// double quote inside a text is doubled, as the comma-separated readers take
// it, so a name can never break its line. Case lines carry the suffix 1
// (ordinary), 2 (seismic) or 3 (towing); the writer of a trial writes a case
// line only for a case it computes.

#include <cstdio>
#include <string>
#include <string_view>

namespace hikae {

inline constexpr std::string_view kHikaeTrlFileName = "HIKAE.TRL";
inline constexpr std::string_view kTaiharaTrlFileName = "TAIHARA.TRL";

// --- HIKAE.TRL ---

void write_hkesw(std::FILE* trl, int anchorage_type);
void write_httrl(std::FILE* trl, int value);
// A tried anchor-pile section: section kind, corroded and reduced Z (cm3), name.
void write_hdnmn_anchor_pile(std::FILE* trl, int section_kind, double section_modulus, std::string_view name);
// A pile of a pile group: corroded area (cm2), name.
void write_hdnmn_group_pile(std::FILE* trl, double area_cm2, std::string_view name);

// One case of a trial: moment or axial force, stress, the limit (a stress, or
// a moment for sections judged by moment), displacement, allowable
// displacement.
struct section_case_line {
  double force = 0;
  double stress = 0;
  double limit = 0;
  double displacement = 0;
  double allowable_displacement = 0;
};
void write_hsgm(std::FILE* trl, int load_case, const section_case_line& line, bool limit_is_moment);

void write_hbnf(std::FILE* trl, int load_case, double safety_factor, double required);
void write_t_len(std::FILE* trl, double ordinary, double seismic, double towing, double tie_length);
void write_hneir_anchor_pile(std::FILE* trl, double ordinary, double seismic, double towing, double pile);
void write_hneir_group(std::FILE* trl, double push_in_tip, double pull_out_tip);
void write_hsjsw(std::FILE* trl, int push_in_checked, int pull_out_checked, int negative_friction_checked);

// A bearing case (1-based): the load and capacity of each checked pile. With
// neither pile checked nothing is written.
struct bearing_case_line {
  bool push_in_checked = false;
  bool pull_out_checked = false;
  double push_in_load = 0, push_in_capacity = 0;
  double pull_out_load = 0, pull_out_capacity = 0;
};
void write_hsij(std::FILE* trl, int bearing_case, const bearing_case_line& line);

void write_hnega(std::FILE* trl, double ra, double bearing_left, double ra_again, double body_left);

// --- TAIHARA.TRL ---

void write_tizai(std::FILE* trl, int tie_kind, int steel, int towing, std::string_view name);
void write_t_elm_rod(std::FILE* trl, double diameter, double area);
void write_t_elm_member(std::FILE* trl, std::string_view name);
void write_t_ta_rod(std::FILE* trl, int load_case, double tension, double stress, double allowable,
                    double allowable_up_to_40, double allowable_over_40);
void write_t_ta_member(std::FILE* trl, int load_case, double tension, double allowable_tension);
void write_hroks(std::FILE* trl, int side, double section_modulus, std::string_view name, int present);
void write_rsgm(std::FILE* trl, int load_case, int side, double moment, double stress, double allowable);

}  // namespace hikae
