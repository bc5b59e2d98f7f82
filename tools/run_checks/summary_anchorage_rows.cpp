/*
 * Recomputes three things the summary prints about the anchorage from the input and the other
 * chapters. The tie level, the required lengths and the chosen rod are gathered first, then one
 * pass over the summary rows compares them. That pass depends on row order, because the last
 * caption seen decides whether a YKEKKA row belongs to the front wall or to the anchorage. A
 * comparison whose source values cannot be had is left out rather than reported.
 */
#include "tools/run_checks/summary_anchorage_rows.h"

#include <cmath>
#include <optional>

#include "formats/cal_hke.h"
#include "formats/report_chapters.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

// Both tip comparisons count under this one name.
constexpr char kCheck[] = "控え工の下端の標高";

// The required lengths below the anchor's tie the anchorage's chapters
// print: by the port research institute's method (Le) in each case's chapter,
// and each case's length of the embedment chapter.
std::vector<PrintedNumber> required_lengths(const fs::path& program_folder) {
  // The lengths of all cases go into one list without their case, and rows whose field holds no
  // number add nothing.
  std::vector<PrintedNumber> lengths;
  const auto add = [&](const std::vector<PlacedTemplate>& chapter, const char* name, int field) {
    for (const PlacedTemplate* row : placements(chapter, name)) {
      if (const auto value = printed_number(*row, field)) lengths.push_back(*value);
    }
  };
  for (const char* name : formats::kAnchorageCaseChapters) {
    add(chapter_templates(program_folder, name), "KOKENLN", 1);
  }
  const auto embedment = chapter_templates(program_folder, formats::kAnchorEmbedmentChapter);
  add(embedment, "HKETLN1", 0);
  add(embedment, "HKETLN2", 3);
  return lengths;
}

// The level of the anchor's tie: the input's where it places the anchor by
// that level, the front wall's where the tie is level; none otherwise (the
// tie's slope over the distance sets it).
std::optional<double> anchor_tie_level(const formats::CalHkeValues& input) {
  if (input.anchorage_position_flag != 0) return input.anchor_tie_level;
  // The angle is a floating-point value, so level means within 1e-9 of zero.
  if (std::fabs(input.tie_angle_section) < 1e-9) return input.tie_level;
  return std::nullopt;
}

bool caption_of_front_wall(const PlacedTemplate& line) { return field_text(line, 99).starts_with("前面矢板"); }

// The diameter a tie rod's caption gives ("タイロッド:SS490 径：36 mm").
std::optional<PrintedNumber> caption_diameter(const PlacedTemplate& line) {
  const std::string caption = field_text(line, 99);
  const std::string mark = "径：";
  const std::size_t at = caption.find(mark);
  if (!caption.starts_with("タイロッド") || at == std::string::npos) return std::nullopt;
  const std::string rest = caption.substr(at + mark.size());
  PlacedTemplate cell;
  // The leading digits and points, "36" of "36 mm", go into a made-up row so that printed_number
  // reads them as it reads a chapter's field.
  cell.fields[0] = rest.substr(0, rest.find_first_not_of(".0123456789"));
  return printed_number(cell, 0);
}

}  // namespace

std::vector<std::string> check_summary_anchorage_rows(const fs::path& program_folder,
                                                      std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const auto summary = chapter_templates(program_folder, kSummaryChapter);
  const auto input = anchorage_input(program_folder);
  // Without the anchorage input the rod diameter is not compared either, although it does not use
  // the input.
  if (summary.empty() || !input) return findings;
  Recomputation check(kSummaryChapter, findings, rows_checked);
  const std::optional<double> tie = anchor_tie_level(input->values);
  const std::vector<PrintedNumber> lengths = required_lengths(program_folder);
  bool front_wall = false;
  std::optional<PrintedNumber> chosen_rod;
  const auto tie_chapter = chapter_templates(program_folder, formats::kTieChapter);
  // With several TAIROD4A rows the last one decides.
  for (const PlacedTemplate* row : placements(tie_chapter, "TAIROD4A")) {
    chosen_rod = printed_number(*row, 7);
  }
  for (const PlacedTemplate& row : summary) {
    // Kept until the next caption that is not empty, since the table rows that follow do not name
    // their member.
    if (row.name == "1行" && !field_text(row, 99).empty()) front_wall = caption_of_front_wall(row);
    if (row.name == "1行" && chosen_rod) {
      check.expect_value("タイロッドの径", "タイロッドの径 (タイ材の章の選定から)", caption_diameter(row),
                         chosen_rod->value);
    }
    if (row.name.starts_with("KKEKKA")) {
      const auto tip = printed_number(row, 60);
      if (!tip) continue;
      check.count(kCheck);
      // The tip may belong to a pipe or an H pile, so one match in either list is enough. With a
      // half_unit of 0.005 a printed -12.50 matches an input of -12.504.
      bool given = false;
      for (const auto& pile : input->values.group_pipes)
        given = given || std::fabs(tip->value - pile.tip) <= tip->half_unit + 1e-9;
      for (const auto& pile : input->values.group_h_piles)
        given = given || std::fabs(tip->value - pile.tip) <= tip->half_unit + 1e-9;
      if (!given) check.fail(row.name + " の杭の下端 " + tip->text + " が入力の杭の下端と異なります");
    } else if (row.name.starts_with("YKEKKA") && !front_wall && tie && !lengths.empty()) {
      // These are the fields check_summary_rows passes over for an anchorage row, each counted and
      // judged by itself.
      for (int field : {2, 12, 22}) {
        const auto tip = printed_number(row, field);
        if (!tip) continue;
        check.count(kCheck);
        bool found = false;
        for (const PrintedNumber& length : lengths) {
          // A tie level of 1.50 and a length of 8.40 give a tip of -6.90. Tip and length are both
          // printed rounded, so the half units of both are allowed.
          found = found || std::fabs(tip->value - (*tie - length.value)) <= tip->half_unit + length.half_unit + 1e-9;
        }
        if (!found)
          check.fail(row.name + " の必要な下端の標高 " + tip->text + " が控え工の取付高と根入れ長から導けません");
      }
    }
  }
  return findings;
}

}  // namespace sweep
