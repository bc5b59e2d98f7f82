/*
 * Builds the input-data check list in two stages. First the sections of the design go one after
 * another into a single WorkFile, chosen by anchorage type, replacement soil and the pressure
 * flag. Then the closed work file is counted, split into templates and named in the list chapter.
 * The order of the calls in write_chapters is the order of the sections, and so also decides the
 * template numbers.
 */
#include "reports/verilist/check_list.h"

#include "formats/anchorage_types.h"
#include "reports/listing/design_conditions_reader.h"
#include "reports/listing/pipeline.h"
#include "reports/verilist/chapters.h"

namespace verilist {

namespace {

constexpr char kTitle[] = "入力データチェックリスト";
constexpr char kTemplatePrefix[] = "VERLST";

constexpr int kLimitStates = 1;

void list_anchorage(WorkFile& out, const DesignConditions& dc) {
  switch (app::anchorage_type_of(dc.project.basic_conditions)) {
    case formats::kAnchorPile:
      list_anchorage_conditions(out, dc);
      list_anchorage_conditions_2(out, dc);
      list_chosen_anchor_sections(out, dc);
      break;
    case formats::kAnchorPlate:
      list_plate_conditions(out, dc);
      // The safety factors follow only for check method 1; with another method the plate
      // conditions stand alone.
      if (dc.project.anchor_plate.plate_check_method == kLimitStates) list_plate_safety_factors(out, dc);
      break;
    case formats::kAnchorPileGroup:
      list_pile_group_conditions(out, dc);
      list_pile_conditions(out, dc);
      list_bearing_conditions(out, dc);
      break;
  }
}

void list_arbitrary_pressures(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  if (basic.arbitrary_pressure_flag != 1) return;
  list_arbitrary_pressure(out, "@-20A", "陸側土層", dc, listing::arb_land, 0);
  list_arbitrary_pressure(out, "@-20B", "海側土層", dc, listing::arb_sea, 1);
  if (dc.project.soil_layers.replacement_soil == 1) {
    list_arbitrary_pressure(out, "@-20C", "置換え土層", dc, listing::arb_replacement, 2);
  }
  // The plate tables keep their markers and their last arguments 3 and 4 when there is no
  // replacement soil: the list then runs -20A, -20B, -20D, -20E.
  if (app::anchorage_type_of(basic) == formats::kAnchorPlate) {
    list_arbitrary_pressure(out, "@-20D", "控え版-主働側", dc, listing::arb_plate_active, 3);
    list_arbitrary_pressure(out, "@-20E", "控え版-受働側", dc, listing::arb_plate_passive, 4);
  }
}

// Every chapter of the list, in the order of the list.
void write_chapters(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  list_design_basis(out, dc);
  list_levels(out, dc);
  switch (app::anchorage_type_of(basic)) {
    case formats::kAnchorPile:
      list_levels_sheet_pile(out, dc);
      break;
    case formats::kAnchorPlate:
      list_levels_plate(out, dc);
      break;
    case formats::kAnchorPileGroup:
      list_levels_pile_group(out, dc);
      break;
  }
  list_seismic_conditions(out, dc);
  list_front_wall_conditions(out, dc);
  list_chosen_wall_sections(out, dc);
  list_tie_conditions(out, dc);
  list_anchorage(out, dc);
  list_corrosion_conditions(out, dc);
  list_soil_land(out, dc);
  list_soil_sea(out, dc);
  if (dc.project.soil_layers.replacement_soil == 1) {
    list_backfill_shape(out, dc);
    list_soil_replacement(out, dc);
  }
  list_arbitrary_pressures(out, dc);
  list_other_loads(out, dc);
}

}  // namespace

void check_list_main(const formats::LocalTime& now) {
  formats::JobHeader header;
  // Without CAL_FILE.INF the stamp creates it with an empty name and title.
  formats::read_job_header(header);  // a missing header reads as empty
  // A header that cannot be rewritten is not reported: the chapter then
  // carries the numbers as read.
  static_cast<void>(formats::stamp_job_header(header, now));

  // Read after the stamp, so a missing snapshot ends the run with the header already carrying the
  // new date and time.
  DesignConditions dc;
  listing::read_design_conditions(dc);

  WorkFile out;
  write_chapters(out, dc);
  // Closed first, because the steps below work on the finished file.
  out.close();
  listing::count_chapters();
  const auto templates = listing::split_chapters(kTemplatePrefix);
  // Written last: if a template cannot be created, the run ends before a chapter file can name it.
  listing::write_list_chapter(kChapterName, kTitle, header, templates);
}

}  // namespace verilist
