// The pass over HIKAE.SIK. The file names none of its sections to the
// reader: each is taken by its place, so the order of the calls below is the
// order in which the anchorage engine writes them, and every section of the
// run's anchorage type is read, whether its chapter is written or not,
// before the distance sections that follow.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engines/common/shell.h"
#include "formats/anchorage_types.h"
#include "formats/hikae_sik.h"
#include "platform/text.h"
#include "reports/ancrep/ancrep.h"
#include "reports/ancrep/pile_anchorage.h"
#include "reports/ancrep/pile_charts.h"
#include "reports/ancrep/pile_group_anchorage.h"
#include "reports/ancrep/plate_anchorage.h"
#include "reports/ancrep/tie_wale.h"
#include "reports/common/zero_fill.h"

namespace ancrep {

namespace {

using formats::ResultFile;
using report::allocate_record;

void pile_anchorage_part(ResultFile& file, AncrepRun& run) {
  const pile_anchorage pile = read_pile_anchorage(file, run.header);
  write_pile_anchorage_chapters(run.job_header, run.header, pile, run.figure);
  take_distance_values(run.header, pile, run.distance);
}

void plate_anchorage_part(ResultFile& file, const AncrepRun& run) {
  const plate_anchorage plate = read_plate_anchorage(file, run.header);
  const formats::HikaeSikHeader& header = run.header;
  write_plate_anchorage_chapter(
      run.job_header, header, run.pressure, plate,
      [&header](report::ChapterFile& chapter, const formats::LayerSeismicSection& record, int side) {
        print_layer_seismic_table(chapter, header, record, side, kPlateChapterPart);
      });
}

// The last item number of the report before the bearing and
// negative-friction chapters, which number theirs on from it.
constexpr int kItemsBeforeBearing = 5;

void pile_group_anchorage_part(ResultFile& file, AncrepRun& run) {
  const pile_group_anchorage group = read_pile_group_anchorage(file, run.header);
  write_pile_group_chapters(run.job_header, run.header, group,
                            [&run](double k, int chart_kind) {
                              write_kh_chart(k, run.header.ground_n_value, chart_kind, run.figure);
                            },
                            kItemsBeforeBearing);
  run.distance.group_lateral_flag = group.group->lateral_flag;
  run.batter = batter_angles_of(*group.group);
}

void anchorage_part(ResultFile& file, AncrepRun& run) {
  switch (run.header.anchorage_type) {
    case formats::kAnchorPile:
      pile_anchorage_part(file, run);
      break;
    case formats::kAnchorPlate:
      plate_anchorage_part(file, run);
      break;
    case formats::kAnchorPileGroup:
      pile_group_anchorage_part(file, run);
      break;
  }
}

// The four soil-layer blocks (and, for the seismic case, the four
// seismic-coefficient sections) and the tie-length section of case `c`, then
// its chapter; the towing case has its chapter only when its distance differs
// from the ordinary one. Returns the case's required distance.
double distance_case(ResultFile& file, const AncrepRun& run, int c, double ordinary_distance) {
  const auto active = allocate_record<formats::EarthPressureBlock>("(ERROR)-主働側崩壊角用のメモリーが確保できません.");
  formats::read_earth_pressure_block(file, *active);
  const auto passive =
      allocate_record<formats::EarthPressureBlock>("(ERROR)-受働側崩壊角用のメモリーが確保できません.");
  formats::read_earth_pressure_block(file, *passive);
  std::unique_ptr<formats::LayerSeismicSection> seismic_active, seismic_passive;
  if (c == kSeismicCase) {
    seismic_active =
        allocate_record<formats::LayerSeismicSection>("(ERROR)-矢板距離計算用主働側震度のメモリーが確保できません.");
    formats::read_layer_seismic_section(file, *seismic_active);
    seismic_passive =
        allocate_record<formats::LayerSeismicSection>("(ERROR)-矢板距離計算用受働側震度のメモリーが確保できません.");
    formats::read_layer_seismic_section(file, *seismic_passive);
  }
  const auto replacement_active =
      allocate_record<formats::EarthPressureBlock>("(ERROR)-主働側置換え土層崩壊角用のメモリーが確保できません.");
  formats::read_earth_pressure_block(file, *replacement_active);
  const auto replacement_passive =
      allocate_record<formats::EarthPressureBlock>("(ERROR)-受働側置換え土層崩壊角用のメモリーが確保できません.");
  formats::read_earth_pressure_block(file, *replacement_passive);
  std::unique_ptr<formats::LayerSeismicSection> seismic_replacement_active, seismic_replacement_passive;
  if (c == kSeismicCase) {
    seismic_replacement_active = allocate_record<formats::LayerSeismicSection>(
        "(ERROR)-矢板距離計算用置換土主働側震度のメモリーが確保できません.");
    formats::read_layer_seismic_section(file, *seismic_replacement_active);
    seismic_replacement_passive = allocate_record<formats::LayerSeismicSection>(
        "(ERROR)-矢板距離計算用置換土受働側震度のメモリーが確保できません.");
    formats::read_layer_seismic_section(file, *seismic_replacement_passive);
  }
  const auto tie_length = allocate_record<formats::TieLengthSection>("(ERROR)-タイ材長さ用のメモリーが確保できません.");
  formats::read_tie_length_section(file, *tie_length);

  const DistanceCaseRecords records{*active, *passive, *replacement_active, *replacement_passive, *tie_length};
  switch (c) {
    case kOrdinaryCase: write_distance_chapter_normal(run, records); break;
    case kSeismicCase:
      write_distance_chapter_seismic(run, records,
                                     {*seismic_active, *seismic_passive, *seismic_replacement_active,
                                      *seismic_replacement_passive});
      break;
    default:
      if (formats::differs(tie_length->required_distance, ordinary_distance))
        write_distance_chapter_towing(run, records);
      break;
  }
  return tie_length->required_distance;
}

void distance_part(ResultFile& file, const AncrepRun& run) {
  const double ordinary_distance = distance_case(file, run, kOrdinaryCase, 0.0);
  for (int c = kSeismicCase; c < kCaseCount; ++c) {
    if (formats::case_computed(run.header, c)) distance_case(file, run, c, ordinary_distance);
  }
  formats::DecidedDistances decided{};
  formats::read_decided_distances(file, decided);
  write_distance_decision_chapter(run.job_header, run.header, decided);
}

void tie_member_part(ResultFile& file, const AncrepRun& run) {
  constexpr const char* kNoMemory = "(ERROR)-タイ材用のメモリーが確保できません.";
  if (run.header.tie_kind == formats::kTieRodCode) {
    const auto rod = allocate_record<formats::TieRodSection>(kNoMemory);
    formats::read_tie_rod_section(file, *rod);
    write_tie_rod_chapter(run.job_header, run.header, *rod);
  } else {
    const auto member = allocate_record<formats::TieMemberSection>(kNoMemory);
    formats::read_tie_member_section(file, *member);
    write_tie_member_chapter(run.job_header, run.header, *member);
  }
}

void wale_part(ResultFile& file, const AncrepRun& run) {
  constexpr const char* kNoMemory = "(ERROR)-腹起こしの応力用のメモリーが確保できません.";
  const auto front = allocate_record<formats::WaleSection>(kNoMemory);
  formats::read_wale_section(file, *front);
  const auto anchorage = allocate_record<formats::WaleSection>(kNoMemory);
  formats::read_wale_section(file, *anchorage);
  write_wale_chapter(run.job_header, run.header, *front, *anchorage);
}

}  // namespace

void anchorage_report_main() {
  const auto run = std::make_unique<AncrepRun>();
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(run->job_header);  // a missing header reads as empty
  const platform::File stream = engine::open_or_fail(
      formats::kHikaeSikFileName, "rb",
      std::string("(ERROR)-報告書データファイル(") + formats::kHikaeSikFileName + ")がオープンできません.");
  ResultFile file(stream.get(), formats::kHikaeSikFileName);
  formats::read_anchorage_report_header(file, run->header);
  run->pressure = report::section_settings_from_header(run->header);

  anchorage_part(file, *run);
  distance_part(file, *run);
  tie_member_part(file, *run);
  wale_part(file, *run);
}

}  // namespace ancrep
