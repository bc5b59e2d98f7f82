/*
 * Prints the report pages on the distance between the front sheet pile wall and the anchorage: the
 * collapse angles, the conditions, the segment sums of the active and passive sides, and the
 * decided distance. The results arrive already computed in the formats structures; only small
 * derived figures such as mean angles and the drop of the failure plane are worked out here.
 * Output goes through a ChapterFile as pairs of steps, a template placed first and its numbered
 * fields filled after it, so the order of calls is the order on the page. The collapse angle,
 * condition and computation printers write into a chapter their caller has open, while the
 * decision chapter opens and closes its own.
 */
#include "reports/ancrep/distance.h"

#include <array>
#include <string>

#include "engines/common/rounding.h"
#include "formats/anchorage_types.h"
#include "formats/report_chapters.h"
#include "reports/common/collapse_angle_notes.h"
#include "reports/common/number_text.h"
#include "reports/common/pressure_sections.h"

namespace ancrep {

namespace {

using formats::ResultLine;
using report::ChapterFile;
using report::Placement;

// Compared with plate_layout_flag in two places, the result template and the note on the plane's
// start, which have to switch together.
constexpr int kPlateLayoutVariant = 1;
constexpr int kPlateStartLines = 7;  // the longest note on where the plate's passive plane starts
// Indexed by case number, so the order must agree with kOrdinaryCase, kSeismicCase and kTowingCase
// and with the default angle tables below.
constexpr std::array<const char*, kCaseCount> kCaseWords{"常  時", "地震時", "けん引力作用時"};

// The printed number is passed apart from the row index because the passive side is listed
// backwards through the same arrays.
void row_lines(ChapterFile& file, const formats::TieLengthSection& r, int row, int number) {
  file.place(Placement::Code0, "TLEN2.PFM");
  file.fieldf(0, "%3d", number);
  file.number(3, "%8.3lf", r.row_level[row]);
  file.number(1, "%8.3lf", r.row_thickness[row]);
  file.number(2, "%8.1lf", r.row_angle[row]);
  file.number(4, "%8.3lf", r.row_length[row]);
}

// The total is the section's own length and not a sum of the printed rows, which are shown to
// three decimals.
void side_total(ChapterFile& file, double length) {
  file.place(Placement::Code0, "TLEN3.PFM");
  file.number(0, "%8.3lf", length);
  file.spacer();
}

void side_title(ChapterFile& file, const char* title) {
  file.place(Placement::Code0, "ETCMDS.PFM");
  file.field(99, title);
  file.place(Placement::Code0, "TLEN1.PFM");
}

// The choice must match the fields filled afterwards: only the pile group gets a fourth field, its
// group length. The layout flag counts for plates alone, so a pile with the flag set still gets
// the plain template.
const char* result_template(const formats::HikaeSikHeader& header, const formats::TieLengthSection& r) {
  if (header.anchorage_type == formats::kAnchorPileGroup) return "TIZICAL2.PFM";
  if (header.anchorage_type == formats::kAnchorPlate && r.plate_layout_flag == kPlateLayoutVariant)
    return "TIZICAL3.PFM";
  return "TIZICAL.PFM";
}

// The cases the decision lists: the computed ones, the towing case only
// when its distance differs from the ordinary one.
bool decision_lists(const formats::HikaeSikHeader& header, const formats::DecidedDistances& d, int c) {
  if (!formats::case_computed(header, c)) return false;
  return c != kTowingCase || formats::differs(d.values[kTowingCase], d.values[kOrdinaryCase]);
}

// Both tables hold positions in header.default_collapse_angles. The ordinary and towing cases
// share one pair, 0 active and 1 passive, and the seismic case has its own, 2 and 3.
constexpr int kDefaultActive[kCaseCount] = {0, 2, 0};   // default angle of each case, active side
constexpr int kDefaultPassive[kCaseCount] = {1, 3, 1};  // and passive side

// Fills field 99 of the template just placed, so callers place the text that quotes the default
// angle first.
void default_angle(ChapterFile& file, const formats::HikaeSikHeader& header, int index) {
  file.number(99, "%5.1lf", header.default_collapse_angles[index]);
}

void method_head(ChapterFile& file, int side, const char* template_name, const char* figure_name) {
  file.heading(2, side == kActiveSide ? "主働崩壊角" : "受働崩壊角");
  file.place_with_figure(Placement::Code0, template_name, figure_name);
}

// With clay formula 1 or 2 the formula's page comes first, followed by the text on what is done at
// a negative root. Any other value means the default angle applies directly, and
// negative_root_method is not looked at.
void seismic_active_method(ChapterFile& file, const formats::HikaeSikHeader& header) {
  if (header.seismic_clay_formula != 1 && header.seismic_clay_formula != 2) {
    method_head(file, kActiveSide, "ZITA_TTA.PFM", "ZITA_TTA.PZK");
    default_angle(file, header, kDefaultActive[kSeismicCase]);
    return;
  }
  method_head(file, kActiveSide, "ZITA_TT3.PFM", "ZITA_TT3.PZK");
  switch (header.negative_root_method) {
    case 0:
      file.place(Placement::Code2, "ZITA_TT5.PFM");
      default_angle(file, header, kDefaultActive[kSeismicCase]);
      break;
    case 1:
      file.place_with_figure(Placement::Code2, "ZITA_TT6.PFM", "ZITA_TT6.PZK");
      default_angle(file, header, kDefaultActive[kSeismicCase]);
      break;
    // This treatment quotes no default angle, so field 99 is left alone here, unlike in the two
    // cases above.
    default: file.place(Placement::Code2, "ZITA_TT9.PFM"); break;
  }
}

// The formula page is printed whatever the method; the method only selects the text after it, and
// only method 0 quotes the default angle.
void seismic_passive_method(ChapterFile& file, const formats::HikaeSikHeader& header) {
  method_head(file, kPassiveSide, "ZITA_TT4.PFM", "ZITA_TT4.PZK");
  if (header.seismic_passive_angle_method == 0) {
    file.place(Placement::Code2, "ZITA_TT7.PFM");
    default_angle(file, header, kDefaultPassive[kSeismicCase]);
  } else {
    file.place_with_figure(Placement::Code2, "ZITA_TT8.PFM", "ZITA_TT8.PZK");
  }
}

// The layer's collapse angle: the mean of top and bottom, to one decimal.
double mean_angle(engine::Rounding rounding, const formats::EarthPressureBlock& b, int i) {
  // The sum is halved before rounding, so only the mean is rounded: 40.0 and 42.4 give 41.2. The
  // rounding object decides how ties such as 41.25 fall.
  return rounding.round_to_decimals((b.collapse_angle_top[i] + b.collapse_angle_bottom[i]) / 2.0, 1);
}

// Lines to reserve: three for each layer from the ground top down, plus the head and end, with two
// more for the main soil part, which also prints a title. With layer_count 5 and ground_top_layer
// 2 that is 3 * 3 + 5 = 14, or 12 for another part. Notes are not included.
int collapse_table_height(const formats::EarthPressureBlock& b, int part) {
  return 3 * (b.layer_count - b.ground_top_layer) + (part == kMainSoilPart ? 5 : 3);
}

engine::WallSide wall_side(int side) {
  return side == kActiveSide ? engine::WallSide::Active : engine::WallSide::Passive;
}

// The rule of a row's end. A layer that is not sandy takes the default angle
// of the case and side outside the seismic case (the anchorage's ground is
// level, so that every formula of sand has its root there), and in it where
// its method names the default; the marks say so beside the angles.
report::CollapseAngleRule row_rule(const report::pressure_section_settings& s, const formats::EarthPressureBlock& b,
                                   int i, int case_index, int side, engine::LayerPoint point) {
  return report::anchorage_collapse_angle_rule(s, case_index, wall_side(side), b, i, point);
}

// The field numbers depend on the template: field 6 is the mean outside the seismic case but the
// top angle within it, where the mean moves to field 8. Each mark is also gathered in notes, which
// the caller prints below the table.
void collapse_row(ChapterFile& file, const report::pressure_section_settings& s, const formats::EarthPressureBlock& b,
                  int i, int case_index, int side, report::CollapseAngleNotes& notes) {
  const bool seismic = case_index == kSeismicCase;
  file.place(Placement::Code0, seismic ? "JS_ZITA2.PFM" : "JO_ZITA2.PFM");
  report::layer_load_fields(file, b, i);
  const auto rule = [&](engine::LayerPoint point) { return row_rule(s, b, i, case_index, side, point); };
  if (!seismic) {
    // Outside the seismic case both ends take one rule: the mark stands
    // beside the mean.
    file.number(6, "%6.1lf", mean_angle(s.rounding(), b, i));
    notes.mark(file, 16, rule(engine::LayerPoint::Top));
    return;
  }
  file.number(6, "%6.1lf", b.collapse_angle_top[i]);
  file.number(7, "%6.1lf", b.collapse_angle_bottom[i]);
  file.number(8, "%6.1lf", mean_angle(s.rounding(), b, i));
  notes.mark(file, 16, rule(engine::LayerPoint::Top));
  notes.mark(file, 17, rule(engine::LayerPoint::Bottom));
}

void table_end(ChapterFile& file) {
  file.spacer();
  file.end_table();
}

// A level as a term after a minus sign: in parentheses when negative.
std::string subtracted(double value) {
  // Gives "1.500" for 1.5 and "(-3.000)" for -3, so that a formula never shows two signs in a row.
  const std::string text = report::format_number("%.3lf", value);
  return value < 0 ? "(" + text + ")" : text;
}

// Where the plate's passive failure plane starts and why. The planes start l
// below the tie line at the distance D, and the tie line falls landward by the
// tie angle given in the input: the header's angle, written before the length
// stage replaced it by the slope to the plate's own tie point. The drop is the
// engine's, from the plate's bottom to where the plane starts.
void print_plate_plane_start(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::TieLengthSection& r) {
  // Without passive rows the last row would belong to the active side, or the index would be -1
  // with no rows at all.
  if (r.row_count <= r.first_passive_row) return;
  const double start = r.row_level[r.row_count - 1];  // the lower end of the deepest passive segment
  if (r.plate_layout_flag == kPlateLayoutVariant) {
    file.place(Placement::Code0, "TAILNHB2.PFM");
    file.number(0, "%7.3lf", r.plate_bottom_level);
    return;
  }
  // For a tie level of 2 and a plate bottom at -3 this reads "2.000 － (-3.000) ＝ 5.000 m". The
  // result shown is the stored start length, not a difference taken here.
  const std::string length = report::format_number("%.3lf", header.tie_level) + " － " +
                             subtracted(r.plate_bottom_level) + " ＝ " +
                             report::format_number("%.3lf", r.anchor_start_length) + " m";
  if (header.ground_below_tie_flag != 0) {
    file.place(Placement::Code0, "TAILNHB3.PFM");
    file.field(0, length);
    file.number(4, "%8.3lf", r.required_distance);
    // The level the length is subtracted from is recovered by adding it back to the start: -4.5
    // with a length of 5 prints "0.500 － 5.000 ＝ -4.500 m".
    file.field(6, report::format_number("%.3lf", start + r.anchor_start_length) + " － " +
                      report::format_number("%.3lf", r.anchor_start_length) + " ＝ " +
                      report::format_number("%.3lf", start) + " m");
    return;
  }
  // Positive when the plane starts below the plate's bottom: a bottom at -3 and a start at -4.5
  // give 1.5. A start above the bottom gives a negative drop, which the last formula puts in
  // parentheses.
  const double drop = r.plate_bottom_level - start;
  file.place(Placement::Code0, "TAILNHB1.PFM");
  file.field(0, length);
  file.field(3, "tan " + report::format_number("%.1lf", header.tie_angle) + "° × " +
                    report::format_number("%.3lf", r.required_distance) + " ＝ " +
                    report::format_number("%.3lf", drop) + " m");
  file.field(6, report::format_number("%.3lf", r.plate_bottom_level) + " － " + subtracted(drop) + " ＝ " +
                    report::format_number("%.3lf", start) + " m");
}

}  // namespace

// Explains how the angles are found, before any table of them. The towing case shares the ordinary
// branch and its default angles, which holds only while both cases have equal entries in
// kDefaultActive and kDefaultPassive.
void print_collapse_angle_method(ChapterFile& file, const formats::HikaeSikHeader& header, int case_index, int side) {
  if (case_index == kSeismicCase) {
    if (side == kActiveSide) {
      seismic_active_method(file, header);
    } else {
      seismic_passive_method(file, header);
    }
    return;
  }
  if (side == kActiveSide) {
    method_head(file, side, "ZITA_TT1.PFM", "ZITA_TT1.PZK");
    default_angle(file, header, kDefaultActive[kOrdinaryCase]);
  } else {
    method_head(file, side, "ZITA_TT2.PFM", "ZITA_TT2.PZK");
    default_angle(file, header, kDefaultPassive[kOrdinaryCase]);
  }
}

// Prints the angles with marks for the rows that need a note. The parts depend on their order:
// size first, then head and rows, and the notes last, since they are gathered while the rows are
// printed.
void print_collapse_angle_table(ChapterFile& file, const report::pressure_section_settings& s,
                                const formats::EarthPressureBlock& b, int case_index, int part, int side) {
  report::CollapseAngleNotes notes;
  // The notes are counted before any row is printed because the block size is needed up front.
  // Both the count and the rows ask row_rule, so the space reserved fits the marks that follow.
  const int note_lines = report::collapse_angle_note_lines(
      b, [&](int i, engine::LayerPoint point) { return row_rule(s, b, i, case_index, side, point); });
  file.block_size(collapse_table_height(b, part) + note_lines);
  if (part == kMainSoilPart) file.place(Placement::Code0, "JJ_ZITAT.PFM");
  const bool seismic = case_index == kSeismicCase;
  const char* head = seismic ? "JS_ZITA1.PFM" : "JO_ZITA1.PFM";
  file.place(Placement::Code0, head);
  file.table_header(head);
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) collapse_row(file, s, b, i, case_index, side, notes);
  table_end(file);
  notes.print(file);
}

// The table for given angles: it shows only the mean of each layer, for every case alike, and
// needs no marks or notes. The main soil part prints the side's heading here, as no method text
// supplies one.
void print_given_collapse_angle_table(ChapterFile& file, engine::Rounding rounding,
                                      const formats::EarthPressureBlock& b, int part, int side) {
  file.block_size(collapse_table_height(b, part));
  if (part == kMainSoilPart) {
    file.heading(2, side == kActiveSide ? "主働崩壊角" : "受働崩壊角");
    file.spacer();
  }
  const char* caption = side == kActiveSide ? "ζ$Sa$Z" : "ζ$Sp$Z";
  file.place(Placement::Code0, "NZETAS1.PFM");
  file.field(98, caption);
  file.table_header("NZETAS1.PFM");
  file.field(98, caption);
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    file.place(Placement::Code0, "NZETAS2.PFM");
    file.number(0, "%6.2lf", b.level_top[i]);
    file.number(1, "%6.2lf", b.level_bottom[i]);
    file.number(2, "%6.2lf", b.thickness[i]);
    file.number(3, "%8.1lf", mean_angle(rounding, b, i));
  }
  table_end(file);
}

// case_index picks the heading and also the entries of the per-case settings, so it must be below
// kCaseCount. Each anchorage type has its own template, and the same field number can mean
// different things in them.
void print_distance_conditions(ChapterFile& file, const formats::HikaeSikHeader& header,
                               const distance_settings& settings, const formats::TieLengthSection& r, int case_index) {
  file.heading(1, kCaseWords[case_index]);
  file.spacer();
  file.heading(2, "条 件");
  switch (header.anchorage_type) {
    case formats::kAnchorPile: {
      file.place(Placement::Code0, "TAILNJKN.PFM");
      file.number(0, "%7.3lf", r.front_start_level);
      // The projection lengthens the start length only when the header's flag is set: 3.2 with a
      // projection of 0.5 prints 3.700, and without the flag 3.200.
      const double projection = header.virtual_projection_flag != 0 ? settings.projection_length[case_index] : 0.0;
      file.number(1, "%7.3lf", r.anchor_start_length + projection);
      file.number(2, "%7.3lf", header.tie_level);
      file.number(4, "%7.3lf", settings.first_zero_depth[case_index]);
      // Field 3 holds either an angle or a level, so its unit is written into the text. The
      // angle's caption is padded with blanks to the width of the longer one, ten full-width
      // characters.
      if (header.anchorage_position_flag == 0) {
        file.field(98, "タイ材取付角        ");
        file.field(3, report::format_number("%7.1lf", header.tie_angle) + " ゜");
      } else {
        file.field(98, "控え工側タイ材取付高");
        file.field(3, report::format_number("%7.3lf", header.anchor_tie_level) + " m");
      }
      break;
    }
    case formats::kAnchorPlate:
      file.place(Placement::Code0, "TAILNHBN.PFM");
      file.number(0, "%7.3lf", r.front_start_level);
      file.number(1, "%7.3lf", r.plate_top_level);
      file.number(2, "%7.3lf", r.plate_bottom_level);
      file.number(3, "%7.3lf", r.plate_tie_level);
      break;
    case formats::kAnchorPileGroup:
      // Only the template with the lateral flag at 1 has the start length in field 1; the other
      // two fields are common to both.
      if (settings.group_lateral_flag == 1) {
        file.place(Placement::Code0, "TAILNKM1.PFM");
        file.number(1, "%7.3lf", r.anchor_start_length);
      } else {
        file.place(Placement::Code0, "TAILNKM2.PFM");
      }
      file.number(0, "%7.3lf", r.front_start_level);
      file.number(2, "%7.3lf", header.tie_level);
      break;
  }
}

// Prints the active rows, the passive rows and then the resulting distance. Rows from
// first_active_row up to first_passive_row are active, and those from there to row_count are
// passive.
void print_distance_computation(ChapterFile& file, const formats::HikaeSikHeader& header,
                                const distance_settings& settings, const formats::TieLengthSection& r) {
  file.block_size(r.first_passive_row - r.first_active_row + 8);
  file.heading(2, "前面矢板-控え工間距離の算出");
  file.spacer();
  side_title(file, "  1) 主働側の算定");
  for (int row = r.first_active_row, k = 1; row < r.first_passive_row; ++row, ++k) row_lines(file, r, row, k);
  side_total(file, r.active_length);
  // A pile group without the lateral calculation ends with the active total; neither the passive
  // table nor the result is printed.
  if (header.anchorage_type == formats::kAnchorPileGroup && settings.group_lateral_flag == 0) return;

  // For a plate the room for the longest start note is added whichever note is printed: three
  // passive rows take 3 + 6 + 7 = 16 lines.
  file.block_size(r.row_count - r.first_passive_row + 6 +
                  (header.anchorage_type == formats::kAnchorPlate ? kPlateStartLines : 0));
  side_title(file, "  2) 受働側の算定");
  // Runs from the last stored row back, so the deepest passive segment is number 1 and the numbers
  // rise towards first_passive_row.
  for (int row = r.row_count - 1, k = 1; row >= r.first_passive_row; --row, ++k) row_lines(file, r, row, k);
  side_total(file, r.passive_length);

  file.place(Placement::Code0, result_template(header, r));
  file.number(0, "%8.3lf", r.active_length);
  file.number(1, "%8.3lf", r.passive_length);
  file.number(2, "%8.3lf", r.required_distance);
  if (header.anchorage_type == formats::kAnchorPileGroup) file.number(3, "%8.3lf", r.group_length);
  if (header.anchorage_type == formats::kAnchorPlate) print_plate_plane_start(file, header, r);
}

// The cases are counted before anything is placed, because the count selects the layout. If the
// ordinary and seismic cases are computed and towing equals ordinary, two are listed; with
// ordinary and towing alone and equal, one.
void write_distance_decision_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                     const formats::DecidedDistances& d) {
  ChapterFile file(formats::kDistanceChapter, "前面矢板-控え工間距離の決定", job);
  int listed = 0;
  for (int c = 0; c < kCaseCount; ++c) listed += decision_lists(header, d, c) ? 1 : 0;
  file.heading(1, "前面矢板-控え工間距離の決定");
  // A single listed case needs no comparison, so its row is left out and only the closing figures
  // are shown.
  if (listed == 1) {
    file.place(Placement::Code1, "TAI_LEN2.PFM");
  } else {
    file.place(Placement::Code1, "TAI_LEN1.PFM");
    for (int c = 0; c < kCaseCount; ++c) {
      if (!decision_lists(header, d, c)) continue;
      file.place(Placement::Code2, "TAI_LEN3.PFM");
      file.field(99, kCaseWords[c]);
      file.number(0, "%8.3lf", d.values[c]);
    }
    file.place(Placement::Code2, "TAI_LEN4.PFM");
  }
  // Both layouts end in a template that takes fields 3 and 4, so these are filled after either
  // branch.
  file.number(3, "%8.3lf", d.values[3]);
  file.number(4, "%8.3lf", d.values[4]);
  file.close();
}

}  // namespace ancrep
