// The walk through NEIRE.SIK: the header, each case's sections by the
// method of the run, then the decided section and Rowe's data.
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/neire_sik.h"
#include "formats/readers.h"
#include "platform/file.h"
#include "platform/text.h"
#include "reports/embrep/embrep.h"

namespace embrep {

namespace {

using formats::ResultFile;

// Shared by the two strip readers. A deflection-curve run can end with this text too, because the
// active and passive strips are read before the method is looked at.
const char* const kFreeEarthLoadsMemory = "(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)根入れモーメント用のメモリーが確保できません.";
const char* const kOtherLoadsMemory = "(ERROR)-その他外力用のメモリーが確保できません.";

// A new record of T, value-initialised (all zero), within the table limit of
// the batch programs; without memory the program ends with `failure_text`.
template <typename T>
std::unique_ptr<T> new_record(std::string_view failure_text) {
  // The size check comes before the allocation, so a type over the limit is dealt with before
  // memory is asked for.
  engine::check_table_size(sizeof(T));
  // The nothrow form gives a null pointer instead of an exception, which lets the next line end
  // the run with the message of the section concerned.
  std::unique_ptr<T> record(new (std::nothrow) T{});
  if (!record) platform::fatal_error(failure_text);
  return record;
}

// Keeps the row count returned by the reader beside the table it belongs to. The maximum-moment
// section later needs that count to know whether a row exists past the counted strips.
std::unique_ptr<strip_section> read_strips(ResultFile& file, double tie_level, std::string_view failure_text) {
  auto section = new_record<strip_section>(failure_text);
  section->extra_rows = formats::read_load_strips(file, section->table, tie_level);
  return section;
}

// Differs from read_strips in the reader it calls, which also takes the active and passive tables
// of the case. Those two must therefore have been read first.
std::unique_ptr<strip_section> read_net_loads(ResultFile& file, double tie_level, const formats::NetLoadSides& sides) {
  auto section = new_record<strip_section>(kFreeEarthLoadsMemory);
  section->extra_rows = formats::read_net_load_strips(file, section->table, tie_level, sides);
  return section;
}

std::unique_ptr<formats::OtherLoadsTable> read_other_loads(ResultFile& file) {
  auto loads = new_record<formats::OtherLoadsTable>(kOtherLoadsMemory);
  formats::read_other_loads(file, *loads);
  return loads;
}

// Falling levels are the default for the engine's own depths; depths chosen by the user come
// through read_given_depth_moments with AsGiven instead.
std::unique_ptr<formats::MomentTable> read_moments(ResultFile& file, std::string_view failure_text,
                                                   formats::MomentLevels levels = formats::MomentLevels::Falling) {
  auto table = new_record<formats::MomentTable>(failure_text);
  formats::read_moment_section(file, *table, levels);
  return table;
}

// The moments at the given depths, when the run has any; else an empty table.
std::unique_ptr<formats::MomentTable> read_given_depth_moments(ResultFile& file, int given_depth_count,
                                                               std::string_view failure_text) {
  // With a count of 0 nothing is taken from the file, so the reading position stays at the next
  // section. Callers still get a table and can dereference the pointer without a test.
  if (given_depth_count > 0) return read_moments(file, failure_text, formats::MomentLevels::AsGiven);
  return new_record<formats::MomentTable>(failure_text);
}

// Reads what stands in the file for a case under either method: active strips, passive strips,
// embedment record, other loads. The file is read forward, so this sequence is part of the format
// and must not be rearranged.
case_sections read_case_sections(ResultFile& file, double tie_level) {
  case_sections sections;
  sections.active_loads = read_strips(file, tie_level, kFreeEarthLoadsMemory);
  sections.passive_loads = read_strips(file, tie_level, kFreeEarthLoadsMemory);
  sections.embedment_length =
      new_record<formats::EmbedmentLengthRecord>("(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)根入れ長用のメモリーが確保できません.");
  formats::read_embedment_length(file, *sections.embedment_length, tie_level);
  sections.other_loads = read_other_loads(file);
  return sections;
}

// Copies the few header values the chapters need, so that the chapter writers depend on this small
// struct and not on the whole file header.
free_earth_settings chapter_settings(const formats::NeireSikHeader& h) {
  return {.cal_mode = h.cal_mode,
          .virtual_bottom_switch = h.virtual_bottom_switch,
          .virtual_bottom_method = h.virtual_bottom_method,
          .seabed_level = {h.seabed_level[0], h.seabed_level[1]},
          .tie_level = h.tie_level,
          .low_water_level = h.low_water_level,
          .rounding_switch = h.rounding_switch};
}

// The embedment chapter is written before the rest of the case is read.
void report_free_earth_case(EmbrepRun& run, ResultFile& file, int case_index, case_sections& common) {
  // Relies on report_case having filled the safety factor and the water flag of this case
  // beforehand.
  const free_earth_settings settings = chapter_settings(run.header);
  const free_earth_case chapter_case{case_index, run.required_safety_factor[case_index],
                                     run.dynamic_water_flag[case_index]};
  // These are references into the records owned by `common`, so `common` has to keep them until
  // the moment chapter is written.
  const formats::LoadStripTable& active = common.active_loads->table;
  const formats::LoadStripTable& passive = common.passive_loads->table;
  write_free_earth_embedment_chapter(run.job_header, settings, run.figure, chapter_case, active, passive,
                                     *common.embedment_length, *common.other_loads);
  // Reads on from where read_case_sections stopped. If the file ends in here, the embedment
  // chapter written above is already complete.
  const free_earth_sections sections =
      read_free_earth_sections(file, run.header.tie_level, run.header.given_depth_count, {active, passive});
  const std::vector<double> levels = moment_diagram_levels(*common.other_loads, run.header.tie_level);
  write_free_earth_moment_chapter(run.job_header, settings, run.figure, chapter_case, active, passive,
                                  *common.other_loads, moment_records(sections), levels);
}

// Reads the three sections that follow the deflection embedment and leaves `embedment` unset; the
// caller moves that record in afterwards.
deflection_sections read_deflection_tail(ResultFile& file, const formats::NeireSikHeader& h) {
  deflection_sections sections;
  sections.diagram_loads =
      read_strips(file, h.tie_level, "(ERROR)-(たわみ曲線法)モーメント図作図用のメモリーが確保できません.");
  sections.moments = read_moments(file, "(ERROR)-(たわみ曲線法)曲げモーメント用のメモリーが確保できません.");
  sections.given_depth_moments = read_given_depth_moments(
      file, h.given_depth_count, "(ERROR)-(たわみ曲線法)任意曲げモーメント用のメモリーが確保できません.");
  return sections;
}

// The free-earth loads had to be read although they are dropped here, because they stand in front
// of the deflection sections in the file.
void report_deflection_case(EmbrepRun& run, ResultFile& file, int case_index, case_sections& common) {
  // The free-earth-support loads are not printed by this method.
  common.active_loads.reset();
  common.passive_loads.reset();
  auto embedment =
      new_record<formats::DeflectionAngleTable>("(ERROR)-(たわみ曲線法)矢板の根入れ長さ用のメモリーが確保できません.");
  formats::read_deflection_embedment(file, *embedment, run.header.tie_level);
  // Replaces the free-earth factor that report_case stored for this case. It must happen before
  // the embedment is written from `run`; fes_required_safety_factor keeps the free-earth value.
  run.required_safety_factor[case_index] = deflection_required_safety_factor(run.header, case_index);
  write_deflection_embedment(run, case_index, *embedment);

  deflection_sections sections = read_deflection_tail(file, run.header);
  // The record changes owner only after write_deflection_embedment has used it; from here on
  // `embedment` is null.
  sections.embedment = std::move(embedment);
  write_deflection_moment(run, case_index, sections, *common.other_loads);
}

// Handles one case from its first line in the file to its last. The water flag stands in front of
// the case's sections, so it is read before them.
void report_case(EmbrepRun& run, ResultFile& file, int case_index) {
  run.dynamic_water_flag[case_index] = formats::read_dynamic_water_flag(file);
  const double free_earth_factor = free_earth_required_safety_factor(run.header, case_index);
  run.required_safety_factor[case_index] = free_earth_factor;
  // Both arrays start with the same value. They differ afterwards only for the deflection curve,
  // which overwrites the first one.
  run.fes_required_safety_factor[case_index] = free_earth_factor;
  case_sections common = read_case_sections(file, run.header.tie_level);
  if (run.header.embedment_method == kFreeEarthSupport) {
    report_free_earth_case(run, file, case_index, common);
  } else {
    report_deflection_case(run, file, case_index, common);
  }
}

// Expects the file to stand just behind the last case. Both records are read before anything is
// written, so a file that ends within them leaves no decision chapter.
void report_decision(EmbrepRun& run, ResultFile& file) {
  auto section =
      new_record<formats::SectionCheckRecord>("(ERROR)-(たわみ曲線法)矢板の応力度用のメモリーが確保できません.");
  formats::read_section_properties(file, *section, run.header.cal_mode);
  auto rowe = new_record<formats::RoweRecord>("(ERROR)-ロウの方法用のメモリーが確保できません.");
  formats::read_rowe_section(file, *rowe);
  write_sheet_pile_decision(run, *section, *rowe);
}

}  // namespace

// The calls follow the order of the sections in the file: virtual bottom, two net-load tables, the
// zero-shear point, the net loads for the maximum moment, the other loads, then the moments.
// Swapping two calls would make a reader meet the wrong section.
free_earth_sections read_free_earth_sections(ResultFile& file, double tie_level, int given_depth_count,
                                             const formats::NetLoadSides& sides) {
  free_earth_sections sections;
  sections.virtual_bottom =
      new_record<formats::VirtualBottomRecord>("(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)仮想海底面用のメモリーが確保できません.");
  formats::read_virtual_bottom_section(file, *sections.virtual_bottom, tie_level);
  sections.reaction_loads = read_net_loads(file, tie_level, sides);
  sections.zero_shear_loads = read_net_loads(file, tie_level, sides);
  sections.shear_zero =
      new_record<formats::ShearZeroRecord>("(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)せん断力０点用のメモリーが確保できません.");
  formats::read_shear_zero_section(file, *sections.shear_zero, tie_level);
  sections.max_moment_loads = read_net_loads(file, tie_level, sides);
  sections.zero_shear_other_loads = read_other_loads(file);
  sections.moments = read_moments(file, "(ERROR)-(フリーアースサポート法)曲げモーメント用のメモリーが確保できません.");
  sections.given_depth_moments = read_given_depth_moments(
      file, given_depth_count, "(ERROR)-(フリーアースサポート法)任意曲げモーメント用のメモリーが確保できません.");
  return sections;
}

// Dereferences every section pointer it uses, so `s` must come from a finished
// read_free_earth_sections. The given-depth table is present even when the run has no such depths.
free_earth_moment_records moment_records(const free_earth_sections& s) {
  return {*s.virtual_bottom, s.reaction_loads->table, s.zero_shear_loads->table, *s.shear_zero,
          s.max_moment_loads->table, s.max_moment_loads->extra_rows, *s.zero_shear_other_loads, *s.moments,
          *s.given_depth_moments};
}

void embedment_report_main() {
  const auto run = std::make_unique<EmbrepRun>();
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(run->job_header);  // a missing header reads as empty
  // Done before NEIRE.SIK is opened, so a missing counter file is reported first when both are
  // absent.
  run->item_counters = formats::read_item_counters();
  // `file` below works on the raw pointer of this handle. The handle is declared first and so is
  // closed after `file` is gone.
  const platform::File stream = platform::open_file_ci(formats::kNeireSikFileName, "rb");
  if (!stream)
    platform::fatal_error(std::string("(ERROR)-報告書データファイル(") + formats::kNeireSikFileName +
                          ")がオープンできません.");
  ResultFile file(stream.get(), formats::kNeireSikFileName);
  // Must precede the loop: the case count, the method and the tie level all come from the header.
  formats::read_neire_sik_header(file, run->header);
  // Levels of the file are depths below the tie (run->header.tie_level).
  for (int c = 0; c < run->header.case_count; ++c) report_case(*run, file, c);
  // The decision covers all cases and its data stand behind them in the file, hence the call after
  // the loop.
  report_decision(*run, file);
}

}  // namespace embrep
