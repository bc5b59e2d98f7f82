/*
 * Formats one text line per call into a stream that the caller opens, owns and closes; nothing is
 * kept between calls, so the order of lines in the file is the order of the calls. Case writers
 * turn a zero-based load case into the key's suffix through one shared helper, and names pass
 * through the common quoting function before they are printed. Rounding happens only in the printf
 * formats, so the decimals given there are the precision a reader gets. Where two kinds of member
 * share a key, each has its own writer.
 */
#include "engines/hikae/trial_lines.h"

#include <string>

#include "engines/common/trial_results.h"

namespace hikae {

namespace {

// The suffix of a case line.
int suffix(int load_case) { return load_case + 1; }

}  // namespace

// The switch is printed as passed, without a range check.
void write_hkesw(std::FILE* trl, int anchorage_type) { std::fprintf(trl, "HKESW,%d\n", anchorage_type); }

void write_httrl(std::FILE* trl, int value) { std::fprintf(trl, "HTTRL,%d\n", value); }

// The modulus is printed without decimals. The quoted text is a temporary that lives until fprintf
// returns, so its c_str() must stay inside the call.
void write_hdnmn_anchor_pile(std::FILE* trl, int section_kind, double section_modulus, std::string_view name) {
  std::fprintf(trl, "HDNMN,%d,%1.0lf,%s\n", section_kind, section_modulus, engine::quoted_trial_text(name).c_str());
}

// The section kind is fixed at 1 here, and the area keeps one decimal, unlike the modulus of an
// anchor pile under the same key.
void write_hdnmn_group_pile(std::FILE* trl, double area_cm2, std::string_view name) {
  std::fprintf(trl, "HDNMN,1,%1.1lf,%s\n", area_cm2, engine::quoted_trial_text(name).c_str());
}

void write_hsgm(std::FILE* trl, int load_case, const section_case_line& l, bool limit_is_moment) {
  // Both formats take the same six arguments in the same order; only the decimals of the limit
  // differ. A moment limit of 51.2 prints as 51.200, a stress limit of 140 as 140.0.
  const char* format = limit_is_moment ? "HSGM%d,%1.3lf,%1.1lf,%1.3lf,%1.3lf,%1.3lf\n"
                                       : "HSGM%d,%1.3lf,%1.1lf,%1.1lf,%1.3lf,%1.3lf\n";
  std::fprintf(trl, format, suffix(load_case), l.force, l.stress, l.limit, l.displacement, l.allowable_displacement);
}

void write_hbnf(std::FILE* trl, int load_case, double safety_factor, double required) {
  std::fprintf(trl, "HBNF%d,%1.2lf,%1.2lf\n", suffix(load_case), safety_factor, required);
}

void write_t_len(std::FILE* trl, double ordinary, double seismic, double towing, double tie_length) {
  std::fprintf(trl, "T_LEN,%1.3lf,%1.3lf,%1.3lf,%1.3lf\n", ordinary, seismic, towing, tie_length);
}

void write_hneir_anchor_pile(std::FILE* trl, double ordinary, double seismic, double towing, double pile) {
  std::fprintf(trl, "HNEIR,%1.3lf,%1.3lf,%1.3lf,%1.3lf\n", ordinary, seismic, towing, pile);
}

// The two fixed zeros keep this line at four values, as many as the anchor-pile form of the key
// has.
void write_hneir_group(std::FILE* trl, double push_in_tip, double pull_out_tip) {
  std::fprintf(trl, "HNEIR,%1.3lf,%1.3lf,0.0,0.0\n", push_in_tip, pull_out_tip);
}

void write_hsjsw(std::FILE* trl, int push_in_checked, int pull_out_checked, int negative_friction_checked) {
  std::fprintf(trl, "HSJSW,%d,%d,%d\n", push_in_checked, pull_out_checked, negative_friction_checked);
}

// The key takes bearing_case as it is, because it already counts from 1; passing it through
// suffix() would shift it. An unchecked pile gets zeros in its own pair of places, so the push-in
// values stay first and the pull-out values last. "%f" gives six decimals.
void write_hsij(std::FILE* trl, int bearing_case, const bearing_case_line& l) {
  if (l.push_in_checked && l.pull_out_checked) {
    std::fprintf(trl, "HSIJ%d,%f,%f,%f,%f\n", bearing_case, l.push_in_load, l.push_in_capacity, l.pull_out_load,
              l.pull_out_capacity);
  } else if (l.push_in_checked) {
    std::fprintf(trl, "HSIJ%d,%f,%f,0.0,0.0\n", bearing_case, l.push_in_load, l.push_in_capacity);
  } else if (l.pull_out_checked) {
    std::fprintf(trl, "HSIJ%d,0.0,0.0,%f,%f\n", bearing_case, l.pull_out_load, l.pull_out_capacity);
  }
}

void write_hnega(std::FILE* trl, double ra, double bearing_left, double ra_again, double body_left) {
  std::fprintf(trl, "HNEGA,%f,%f,%f,%f\n", ra, bearing_left, ra_again, body_left);
}

void write_tizai(std::FILE* trl, int tie_kind, int steel, int towing, std::string_view name) {
  std::fprintf(trl, "TIZAI,%d,%d,%d,%s\n", tie_kind, steel, towing, engine::quoted_trial_text(name).c_str());
}

// A rod is described by two numbers, while write_t_elm_member puts one quoted name under the same
// key.
void write_t_elm_rod(std::FILE* trl, double diameter, double area) {
  std::fprintf(trl, "T_ELM,%1.0lf,%1.2lf\n", diameter, area);
}

void write_t_elm_member(std::FILE* trl, std::string_view name) { std::fprintf(trl, "T_ELM,%s\n", engine::quoted_trial_text(name).c_str()); }

void write_t_ta_rod(std::FILE* trl, int load_case, double tension, double stress, double allowable,
                    double allowable_up_to_40, double allowable_over_40) {
  std::fprintf(trl, "T_TA%d,%1.3lf,%1.1lf,%1.1lf,%1.1lf,%1.1lf\n", suffix(load_case), tension, stress, allowable,
            allowable_up_to_40, allowable_over_40);
}

// A member is judged by tension instead of stress, so the stress place holds 0.0 and the allowable
// tension, with three decimals, stands where a rod has its allowable stress. The last two zeros
// fill the thickness-dependent places of the rod form.
void write_t_ta_member(std::FILE* trl, int load_case, double tension, double allowable_tension) {
  std::fprintf(trl, "T_TA%d,%1.3lf,0.0,%1.3lf,0.0,0.0\n", suffix(load_case), tension, allowable_tension);
}

void write_hroks(std::FILE* trl, int side, double section_modulus, std::string_view name, int present) {
  std::fprintf(trl, "HROKS,%d,%1.1lf,%s,%d\n", side, section_modulus, engine::quoted_trial_text(name).c_str(), present);
}

void write_rsgm(std::FILE* trl, int load_case, int side, double moment, double stress, double allowable) {
  std::fprintf(trl, "RSGM%d,%d,%1.3lf,%1.1lf,%1.1lf\n", suffix(load_case), side, moment, stress, allowable);
}

}  // namespace hikae
