/*
 * Drives one run of the earth-pressure report, reading the result file once from front to back.
 * The sections come as header, ordinary pressure blocks, seismic sections, load diagrams of each
 * case and then other loads of each case, and the calls must keep that order because each reader
 * continues where the last one stopped. PresrepRun carries the header, settings and item counters
 * between the chapters. The counters are written at the very end, when no chapter can advance them
 * any more.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engines/common/shell.h"
#include "formats/doatsu_sik.h"
#include "formats/load_cases.h"
#include "formats/report_chapters.h"
#include "platform/file.h"
#include "platform/text.h"
#include "reports/common/zero_fill.h"
#include "reports/presrep/presrep.h"

namespace presrep {

namespace {

using formats::ResultFile;
using report::allocate_record;
using report::ChapterFile;

using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kWallCaseCount;

const char* const kActiveBlockMemory = "(ERROR)-主働側土圧強度用のメモリーが確保できません.";
const char* const kPassiveBlockMemory = "(ERROR)-受働側土圧強度用のメモリーが確保できません.";

struct Blocks {
  std::unique_ptr<formats::EarthPressureBlock> active, passive;
};

// The active side comes first in the file, so it must be read before the passive one.
Blocks read_blocks(ResultFile& file) {
  Blocks blocks{allocate_record<formats::EarthPressureBlock>(kActiveBlockMemory), nullptr};
  formats::read_earth_pressure_block(file, *blocks.active);
  blocks.passive = allocate_record<formats::EarthPressureBlock>(kPassiveBlockMemory);
  formats::read_earth_pressure_block(file, *blocks.passive);
  return blocks;
}

void seismic_pressure_chapter(PresrepRun& run, ResultFile& file) {
  // Set only here, so a run without the seismic case keeps the counter's initial value.
  run.counters.seismic_item_counter = 1;
  const auto active_table =
      allocate_record<formats::ApparentSeismicTable>("(ERROR)-主働側見かけの震度算出用データ領域が確保できません.");
  formats::read_apparent_seismic(file, *active_table);
  const auto passive_table =
      allocate_record<formats::ApparentSeismicTable>("(ERROR)-受働側見かけの震度算出用データ領域が確保できません.");
  formats::read_apparent_seismic(file, *passive_table);
  // The pressure blocks stand between the apparent seismic tables and the dynamic water, so the
  // reads cannot be regrouped.
  const Blocks blocks = read_blocks(file);
  const auto dynamic_water = allocate_record<formats::DynamicWaterTable>("(ERROR)-動水圧用のメモリーが確保できません.");
  formats::read_dynamic_water(file, *dynamic_water);
  write_pressure_chapter_seismic(run, *active_table, *passive_table, *blocks.active, *blocks.passive, *dynamic_water);
}

// The counter comes in by reference, so the same code advances the numbering of either case. A
// load summary always uses up one item number.
void add_load_summary(PresrepRun& run, ChapterFile& chapter, ResultFile& file, int case_index, int& counter) {
  const auto active = allocate_record<formats::LoadDiagramTable>("(ERROR)-主働側荷重用のメモリーが確保できません.");
  formats::read_load_diagram(file, *active);
  const auto passive = allocate_record<formats::LoadDiagramTable>("(ERROR)-受働側荷重用のメモリーが確保できません.");
  formats::read_load_diagram(file, *passive);
  print_load_summary(chapter, run, case_index, *active, *passive);
  ++counter;
}

void add_other_loads(ChapterFile& chapter, ResultFile& file, int& counter) {
  const auto loads = allocate_record<formats::OtherLoadsTable>("(ERROR)-その他外力用のメモリーが確保できません.");
  formats::read_other_loads(file, *loads);
  // The section is read from the file even when it holds no loads, which keeps the position right
  // for the next reader; only a printed section takes an item number.
  if (print_other_loads(chapter, *loads)) ++counter;
}

// Without the seismic case no seismic chapter or diagram of an earlier run
// may stay in the folder to be printed with this one.
void remove_seismic_outputs() {
  for (const char* name : {formats::kPressureChapters[formats::kSeismicCase],
                           formats::kLoadSummaryChapters[formats::kSeismicCase], "DOATU_Z1.PZK"}) {
    // With an error code, remove does not throw when a file cannot be deleted, and a file that is
    // not there is no error either.
    std::error_code ignored;
    std::filesystem::remove(platform::find_file_ci(name), ignored);
  }
}

}  // namespace

void earth_pressure_report_main() {
  const auto run = std::make_unique<PresrepRun>();
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(run->job_header);  // a missing header reads as empty
  const platform::File stream = platform::open_file_ci(formats::kDoatsuSikFileName, "rb");
  if (!stream)
    platform::fatal_error(std::string("(ERROR)-報告書データファイル(") + formats::kDoatsuSikFileName +
                          ")がオープンできません.");
  // The reader works on the stream's handle, so the stream is declared first and outlives it.
  ResultFile file(stream.get(), formats::kDoatsuSikFileName);
  formats::read_doatsu_sik_header(file, run->header);
  run->settings = report::section_settings_from_header(run->header);
  run->counters.normal_item_counter = 1;
  // Decides which sections are read as well as which chapters are written, so both must follow
  // this one flag.
  const bool two_cases = run->header.case_count == kWallCaseCount;
  if (!two_cases) remove_seismic_outputs();

  {
    // The inner scope frees the ordinary blocks before the seismic ones are allocated.
    const Blocks blocks = read_blocks(file);
    write_pressure_chapter_normal(*run, *blocks.active, *blocks.passive);
  }
  if (two_cases) seismic_pressure_chapter(*run, file);

  ChapterFile normal_loads(formats::kLoadSummaryChapters[formats::kOrdinaryCase], "[常  時]荷重のまとめ",
                           run->job_header);
  add_load_summary(*run, normal_loads, file, kOrdinaryCase, run->counters.normal_item_counter);
  // Stays null in a run with one case, which the close below tests for.
  std::unique_ptr<ChapterFile> seismic_loads;
  if (two_cases) {
    seismic_loads = std::make_unique<ChapterFile>(formats::kLoadSummaryChapters[formats::kSeismicCase],
                                                  "[地震時]荷重のまとめ", run->job_header);
    add_load_summary(*run, *seismic_loads, file, kSeismicCase, run->counters.seismic_item_counter);
  }
  // The other loads follow the load diagrams of both cases in the file, so the ordinary chapter
  // has to stay open while the seismic diagrams are read.
  add_other_loads(normal_loads, file, run->counters.normal_item_counter);
  if (two_cases) add_other_loads(*seismic_loads, file, run->counters.seismic_item_counter);
  normal_loads.close();
  if (seismic_loads) seismic_loads->close();
  // From the load chapters, a case gains one item for the summary and one more if it has other
  // loads.
  formats::write_item_counters(run->counters);
}

}  // namespace presrep
