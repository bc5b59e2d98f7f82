/*
 * Prints the tie member chapter and the wale chapter of the report as template placements and
 * numbered field lines through ChapterFile. Three writer functions open a chapter, run the section
 * printers in page order and end with close(), without which no file appears. A printer first
 * places a template and then fills its slots, so field lines must stay behind the place() they
 * belong to. The load case rows are filtered by the same rule that sizes the keep-together blocks,
 * so rows and heights must change together. Results come ready from the records; the corroded
 * channel dimensions are worked out here for display.
 */
#include "reports/ancrep/tie_wale.h"

#include <array>
#include <string>

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/readers.h"
#include "formats/report_chapters.h"
#include "formats/tie_rod_steels.h"
#include "reports/common/number_text.h"

namespace ancrep {

namespace {

using formats::ResultLine;
using report::ChapterFile;
using report::Limit;
using report::Placement;

// Indexed by load case number, so the order must match the case constants: ordinary, seismic,
// towing.
constexpr std::array<const char*, kCaseCount> kCaseRows{"(常  時)", "(地震時)", "(けん引力作用時)"};
using formats::kPortMode;
// The wale_kind with steel templates and corrosion rows; other values take the second template set
// in print_wale_stress.
constexpr int kSteelWale = 0;
constexpr double kMmPerCm = 10.0;
// The columns a stress may take in the case rows of the tie rod and the wales
// (TAIROD6.PFM, HROKS4.PFM, HROKS6.PFM): its slot's room up to the relation
// after it. A section far too weak for its load has a stress of any size.
constexpr int kStressColumns = 11;

// The case rows a tie or wale section lists: ordinary always, seismic when
// computed, towing when the record's own flag says so.
bool lists_case(const formats::HikaeSikHeader& header, int towing_flag, int c) {
  // The seismic row is dropped when case_count is exactly 1; other counts list it.
  if (c == kSeismicCase) return header.case_count != 1;
  if (c == kTowingCase) return towing_flag == 1;
  return true;
}

// The keep-together height: `base`, plus `per_case` for each of the seismic
// and the towing rows listed.
int block_height(const formats::HikaeSikHeader& header, int towing_flag, int base, int per_case) {
  // `base` already holds the ordinary row. With base 14 and 3 per case, ordinary alone gives 14,
  // ordinary and seismic 17, and all three cases 20.
  int lines = base;
  if (lists_case(header, towing_flag, kSeismicCase)) lines += per_case;
  if (lists_case(header, towing_flag, kTowingCase)) lines += per_case;
  return lines;
}

// Slot 99 of the case row templates takes the case label, so this must follow the place() of such
// a template.
void case_row(ChapterFile& file, int c) { file.field(99, kCaseRows[c]); }

// One row of the tension table. The towing template has two more slots than the common one: 1 for
// the towing force and 5 for the number of ties sharing it, which is why those two are written for
// that case alone.
void tension_row(ChapterFile& file, const formats::TieLoads& v, int c) {
  file.place(Placement::Code0, c == kTowingCase ? "TAIZAI2A.PFM" : "TAIZAI2.PFM");
  case_row(file, c);
  file.number(0, "%8.3lf", v.reaction[c]);
  file.number(2, "%6.3lf", v.load_width);
  file.number(3, "%6.3lf", v.angle_cross);
  file.number(4, "%8.3lf", v.tie_force[c]);
  file.number(6, "%6.3lf", v.angle_plan);
  if (c == kTowingCase) {
    file.number(1, "%8.3lf", v.towing_force);
    file.fieldf(5, "%3d", v.sharing_count);
  }
}

// The corrosion rows of a tie rod or a wale: rate and years in port mode,
// the given allowance in river mode.
struct corrosion_rows {
  // The placement code differs by caller: the tie rod places its corrosion row with Code0, the
  // steel wale with Code2.
  Placement code;
  // Template used in port mode, with slots for rate, years and allowance.
  const char* by_rate;
  // Template used in the other modes, with slots for the given and the applied allowance.
  const char* given;
};

// Slot 3 changes its meaning with the mode: the corrosion rate in port mode, the allowance given
// in the header otherwise. Slot 5 takes the record's own allowance in both.
void print_corrosion(ChapterFile& file, const formats::HikaeSikHeader& header, const corrosion_rows& rows,
                     int service_years, double rate, double allowance, double given_allowance) {
  // Without a loss there is no row at all, so a caller's page is one template shorter.
  if (allowance <= 0) return;
  if (header.cal_mode == kPortMode) {
    file.place(rows.code, rows.by_rate);
    file.number(3, "%5.3lf", rate);
    file.fieldf(4, "%3d", service_years);
  } else {
    file.place(rows.code, rows.given);
    file.number(3, "%5.2lf", given_allowance);
  }
  // Shared by both branches, so both templates must keep the allowance in slot 5.
  file.number(5, "%5.2lf", allowance);
}

}  // namespace

// The kind code is shifted so that kTieRodCode becomes 0, the start of the numbering tie_kind_name
// expects.
const char* member_word(int tie_kind) {
  return formats::tie_kind_name(tie_kind - formats::kTieRodCode);
}

void print_tie_heading(ChapterFile& file, const formats::HikaeSikHeader& header) {
  file.heading(0, std::string(member_word(header.tie_kind)) + "の検討");
  file.spacer();
}

// Prints the steel name, one allowable stress row for each listed case, then the corrosion row if
// there is a loss.
void print_tie_rod_conditions(ChapterFile& file, const formats::HikaeSikHeader& header,
                              const formats::TieRodSection& r) {
  file.place(Placement::Code0, "TAIROD1.PFM");
  const formats::TieRodSteel* steel = formats::tie_rod_steel_of_code(header.tie_material);
  // A material code with no steel in the table leaves the slot blank and the chapter goes on.
  file.field(0, steel == nullptr ? "" : steel->name);
  for (int c = 0; c < kCaseCount; ++c) {
    if (!lists_case(header, r.loads.towing_flag, c)) continue;
    file.place(Placement::Code0, "TAIROD2.PFM");
    case_row(file, c);
    file.number(1, "%6.1lf", r.allowable_stress[c]);
  }
  print_corrosion(file, header, {Placement::Code0, "TAIRODFS.PFM", "TAIRODFK.PFM"}, r.service_years,
                  r.corrosion_rate, r.corrosion_allowance, header.tie_corrosion_allowance);
}

// Used by both tie chapters. The captions are built from the member's word, so one template serves
// rods, cables and ropes.
void print_tie_tension(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::TieLoads& v) {
  const std::string word = member_word(header.tie_kind);
  // The height line must come before the heading, because it covers the block that follows. 14
  // lines include the ordinary row; each further case adds 3.
  file.block_size(block_height(header, v.towing_flag, 14, 3));
  file.heading(1, word + "の張力");
  file.place(Placement::Code0, "TAIZAI1.PFM");
  file.field(98, word + "の張力(kN/本)");
  file.field(97, word + "位置の矢板の反力(kN/m)");
  file.field(96, word + "1本あたりの負担幅(m/本)");
  file.field(95, word + "の傾斜角(度)[横断面]");
  file.field(94, word + "の傾斜角(度)[平面]");
  for (int c = 0; c < kCaseCount; ++c) {
    if (lists_case(header, v.towing_flag, c)) tension_row(file, v, c);
  }
}

// Each case row is a template with a figure and counts 6 lines in the block height, against 3 in
// the tension table.
void print_tie_rod_required_diameter(ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::TieRodSection& r) {
  file.block_size(block_height(header, r.loads.towing_flag, 14, 6));
  file.heading(1, "タイロッドの必要径");
  file.place_with_figure(Placement::Code0, "TAIROD3.PFM", "TAIROD3.PZK");
  for (int c = 0; c < kCaseCount; ++c) {
    if (!lists_case(header, r.loads.towing_flag, c)) continue;
    file.place_with_figure(Placement::Code0, "TAIROD4.PFM", "TAIROD4.PZK");
    case_row(file, c);
    file.number(0, "%8.3lf", r.loads.tie_force[c]);
    file.number(1, "%6.1lf", r.allowable_stress[c]);
    file.number(2, "%5.2lf", r.corrosion_allowance);
    file.number(3, "%6.2lf", r.required_diameter[c]);
  }
  // The record's diameter closes the block once for all cases, after the required diameter of
  // each. It is printed without decimals.
  file.place(Placement::Code0, "TAIROD4A.PFM");
  file.number(7, "%3.0lf", r.diameter);
}

// Slots 0 to 2 of the first template show the diameter, the allowance and the section area. The
// area is repeated in each case row as the divisor beside the tie force.
void print_tie_rod_stress(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::TieRodSection& r) {
  file.block_size(block_height(header, r.loads.towing_flag, 11, 5));
  file.heading(1, "タイロッドの応力度");
  file.place(Placement::Code0, "TAIROD5.PFM");
  file.number(0, "%6.2lf", r.diameter);
  file.number(1, "%6.2lf", r.corrosion_allowance);
  file.number(2, "%8.2lf", r.section_area);
  for (int c = 0; c < kCaseCount; ++c) {
    if (!lists_case(header, r.loads.towing_flag, c)) continue;
    file.place(Placement::Code0, "TAIROD6.PFM");
    case_row(file, c);
    file.number(2, "%8.2lf", r.section_area);
    file.number(3, "%8.3lf", r.loads.tie_force[c]);
    file.number_within_width(4, "%8.1lf", r.stress[c], kStressColumns);
    file.number(6, "%6.1lf", r.allowable_stress[c]);
    // The check uses the unrounded stress: 170.04 against 170.0 prints as 170.0 but is judged OUT.
    file.judgement(5, 7, r.stress[c], r.allowable_stress[c], Limit::AtMost);
  }
}

// For ties checked by force and not by stress: the tie force of each listed case is held against
// the member's capacity for that case.
void print_tie_member_capacity(ChapterFile& file, const formats::HikaeSikHeader& header,
                               const formats::TieMemberSection& r) {
  file.block_size(block_height(header, r.loads.towing_flag, 9, 3));
  file.heading(1, "耐力のチェック");
  file.place(Placement::Code0, "TAIZAI3.PFM");
  file.field(0, std::string(member_word(header.tie_kind)) + "は、次のものを用いる。");
  // The view is copied into a string because %s needs a terminated one. A name shorter than 20
  // bytes is padded with blanks, a longer one is printed whole.
  file.fieldf(1, "%-20s", std::string(r.member_name.view()).c_str());
  for (int c = 0; c < kCaseCount; ++c) {
    if (!lists_case(header, r.loads.towing_flag, c)) continue;
    file.place(Placement::Code0, "TAIZAI4.PFM");
    case_row(file, c);
    file.number(7, "%8.3lf", r.loads.tie_force[c]);
    file.number(5, "%8.3lf", r.capacity[c]);
    file.judgement(6, 8, r.loads.tie_force[c], r.capacity[c], Limit::AtMost);
  }
}

// Prints one moment table for both wales, or a single notice line when neither is to be checked.
void print_wale_max_moment(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::WaleSection& front,
                           const formats::WaleSection& anchorage) {
  if (front.check_flag != 1 && anchorage.check_flag != 1) {
    file.place(Placement::Code0, "ETCMDS.PFM");
    file.field(99, "  腹おこし材の検討は行わない。");
    return;
  }
  // When both wales are checked, the front record supplies the table, including its towing flag
  // and its tie spacing.
  const formats::WaleSection& r = front.check_flag == 1 ? front : anchorage;
  const std::string word = member_word(header.tie_kind);
  file.heading(1, "最大曲げモーメント");
  file.place(Placement::Code0, "HROKS1.PFM");
  // The tie page gives the tension along the tie; the wale takes its
  // horizontal component.
  file.field(99, word + "1本あたりの張力の水平成分(kN/本)（" + word + "の検討の張力は傾斜方向の値）");
  file.field(98, word + "の取付間隔(m)");
  // The denominator of the moment formula is data from the record. It appears here in the general
  // formula and again in each case row, where the numbers are put in.
  file.number(97, "%4.1lf", r.moment_denominator);
  for (int c = 0; c < kCaseCount; ++c) {
    if (!lists_case(header, r.loads.towing_flag, c)) continue;
    file.place(Placement::Code0, "HROKS2.PFM");
    case_row(file, c);
    file.number(97, "%4.1lf", r.moment_denominator);
    file.number(0, "%8.3lf", r.loads.tie_force[c]);
    file.number(1, "%6.3lf", r.tie_spacing);
    file.number(2, "%8.3lf", r.moment[c]);
  }
}

// The corroded channel: each dimension and thickness less the loss c, and
// Z' of the remaining section, in cm as the engine works it.
void print_corroded_channel(ChapterFile& file, const formats::WaleSection& r) {
  // The channel is listed in mm but worked in cm, so a loss of 2 mm becomes 0.2.
  const double loss = r.corrosion_allowance / kMmPerCm;
  // Prints the subtraction and returns its result, so the formula below uses the same values as
  // the lines above it. A height of 200 mm with a loss of 2 mm prints 20.00 － 0.200 ＝ 19.800.
  const auto corroded = [&](int n, double listed_mm) {
    const double listed = listed_mm / kMmPerCm;
    file.fieldf(n, "%.2lf － %.3lf ＝ %.3lf", listed, loss, listed - loss);
    return listed - loss;
  };
  file.place(Placement::Code2, "HROKSFSZ.PFM");
  const double h = corroded(0, r.height);
  const double b = corroded(1, r.width);
  const double t1 = corroded(2, r.web);
  const double t2 = corroded(3, r.flange);
  // The hollow part is taken from the full rectangle. With h 19.8, b 7.8, t1 0.55 and t2 0.9 the
  // inner part is 7.25 by 18.0, and the formula gives about 153.7. The printed result is the
  // record's section modulus, not a value computed here. $U3$Z stands for the exponent 3.
  file.fieldf(4, "{%.3lf×%.3lf$U3$Z － %.3lf×%.3lf$U3$Z}／(6×%.3lf) ＝ %.1lf cm$U3$Z", b, h, b - t1, h - 2 * t2, h,
              r.section_modulus);
}

// Prints the material, the section modulus and a stress check per case for one wale. `side` picks
// the heading and, for steel, the header's given allowance, so it must be a valid index into
// wale_corrosion_allowance.
void print_wale_stress(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::WaleSection& r,
                       int side) {
  file.heading(1, side == formats::kFrontWallSide ? "前面矢板側の応力度" : "控え工側の応力度");
  const bool steel = r.wale_kind == kSteelWale;
  const std::string name(r.section_name.view());
  if (steel) {
    file.place(Placement::Code0, "HROKSMDS.PFM");
    file.field(0, name);
    // The steel grade is a fixed text, not taken from the record.
    file.field(1, "SS400");
    print_corrosion(file, header, {Placement::Code2, "HROKSFSK.PFM", "HROKSFS1.PFM"}, r.service_years,
                    r.corrosion_rate, r.corrosion_allowance, header.wale_corrosion_allowance[side]);
    // The reduced dimensions are shown when there is a loss to take off; otherwise the listed
    // section stands.
    if (r.corrosion_allowance > 0) print_corroded_channel(file, r);
  } else {
    file.place(Placement::Code0, "HROKSMDT.PFM");
    file.field(0, name);
  }
  // Z with the decimals that show a user-added wale's tiny one, within the
  // room of the templates' slots: 11 columns in HROKS5.PFM and HROKS6.PFM.
  const std::string modulus = report::modulus_format(6, 1, r.section_modulus);
  file.place(Placement::Code2, steel ? "HROKS3.PFM" : "HROKS5.PFM");
  file.number_within_width(2, modulus.c_str(), r.section_modulus, 11);
  for (int c = 0; c < kCaseCount; ++c) {
    // The seismic stress row needs a case_count of exactly 2; ordinary and towing rows follow
    // lists_case.
    const bool listed = c == kSeismicCase ? header.case_count == 2 : lists_case(header, r.loads.towing_flag, c);
    if (!listed) continue;
    file.place(Placement::Code2, steel ? "HROKS4.PFM" : "HROKS6.PFM");
    case_row(file, c);
    file.number_within_width(2, modulus.c_str(), r.section_modulus, 11);
    file.number(3, "%8.3lf", r.moment[c]);
    file.number_within_width(5, "%6.1lf", r.stress[c], kStressColumns);
    file.number(6, "%5.1lf", r.allowable_stress[c]);
    file.judgement(7, 8, r.stress[c], r.allowable_stress[c], Limit::AtMost);
  }
}

// Conditions come first, then tension, required diameter and stress, each using values shown by
// the section before it.
void write_tie_rod_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                           const formats::TieRodSection& record) {
  ChapterFile file(formats::kTieChapter, "タイロッドの検討", job);
  print_tie_heading(file, header);
  print_tie_rod_conditions(file, header, record);
  print_tie_tension(file, header, record.loads);
  print_tie_rod_required_diameter(file, header, record);
  print_tie_rod_stress(file, header, record);
  file.close();
}

// Writes to the same file name as write_tie_rod_chapter, so a folder can hold the result of just
// one of the two. The title and headings take the word of the tie kind.
void write_tie_member_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                              const formats::TieMemberSection& r) {
  ChapterFile file(formats::kTieChapter, std::string(member_word(header.tie_kind)) + "の検討", job);
  print_tie_heading(file, header);
  print_tie_tension(file, header, r.loads);
  print_tie_member_capacity(file, header, r);
  file.close();
}

// The chapter is written even if neither wale is checked; it then holds the heading and the
// notice. Stress sections follow for each side whose flag is 1, front first.
void write_wale_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                        const formats::WaleSection& front, const formats::WaleSection& anchorage) {
  ChapterFile file(formats::kWaleChapter, "腹起こしの検討", job);
  file.heading(0, "腹起こしの検討");
  file.spacer();
  print_wale_max_moment(file, header, front, anchorage);
  if (front.check_flag == 1) print_wale_stress(file, header, front, formats::kFrontWallSide);
  if (anchorage.check_flag == 1) print_wale_stress(file, header, anchorage, formats::kAnchorageSide);
  file.close();
}

}  // namespace ancrep
