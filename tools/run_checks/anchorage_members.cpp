/*
 * Reads the anchorage chapters of a run's folder and puts each through the row checks. It takes
 * two passes, because the tie length is checked against the distances of all chapters and the pile
 * rows against data that one chapter prints. The first pass gathers these shared values, the
 * second runs the checks.
 */
#include "tools/run_checks/anchorage_members.h"

#include <algorithm>

#include "formats/report_chapters.h"
#include "tools/run_checks/anchor_pile_data_rows.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

// The chapter that prints the anchor pile's data.
constexpr const char* kPhriPileChapter = formats::kAnchorageChapter;

}  // namespace

std::vector<std::string> check_anchorage_members(const fs::path& program_folder,
                                                 std::map<std::string, int>& rows_checked) {
  std::vector<std::pair<std::string, std::vector<Item>>> chapters;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries instead of an exception,
  // and the result is then empty.
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && upper(name).starts_with("RQDX3") && upper(entry.path().extension().string()) == ".PDT") {
      chapters.emplace_back(name, read_items(lines_of(entry.path())));
    }
  }
  // Directory order is unspecified; sorting gives the distances and the findings the same order on
  // each run.
  std::sort(chapters.begin(), chapters.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> distances;
  PhriPile pile;
  for (const auto& [name, items] : chapters) {
    const std::vector<double> own = plane_distances(items);
    distances.insert(distances.end(), own.begin(), own.end());
    if (upper(name) == kPhriPileChapter) pile = phri_pile(items);
  }
  std::vector<std::string> findings;
  for (const auto& [name, items] : chapters) {
    std::vector<std::string> own;
    // Each chapter collects into its own list so that its file name can be put before its findings
    // below.
    const MemberFindings out{own, rows_checked};
    check_tie_rows(items, out);
    check_wale_rows(items, out);
    check_wale_section_rows(items, out);
    if (upper(name) == formats::kTieChapter) check_tie_choice(program_folder, items, out);
    if (upper(name) == formats::kTieChapter || upper(name) == formats::kWaleChapter)
      check_anchorage_inputs(program_folder, items, out);
    // The index passed picks the case's angles in the input: 0 the ordinary, 1 the seismic.
    if (upper(name) == formats::kDistanceCaseChapters[formats::kOrdinaryCase])
      check_given_angle_rows(program_folder, items, 0, out);
    if (upper(name) == formats::kDistanceCaseChapters[formats::kSeismicCase])
      check_given_angle_rows(program_folder, items, 1, out);
    check_distance_rows(items, out);
    check_tie_length_rows(items, distances, out);
    check_chang_rows(items, out);
    check_phri_rows(items, pile, out);
    check_layer_table_rows(items, out);
    check_pile_friction_rows(items, out);
    if (upper(name) == kPhriPileChapter) check_anchor_pile_data_rows(program_folder, items, out);
    for (const std::string& finding : own) findings.push_back(name + " " + finding);
  }
  return findings;
}

}  // namespace sweep
