/*
 * Carries the anchorage design from the input files to the closed result files. The input and the
 * wall's tie reactions are read and checked first; then the anchorage of the chosen type is
 * designed, the tie length found from it, and the tie members and wales chosen last. The steps
 * share one input, one set of reactions and one open HIKAE.SIK, so the order of the calls is also
 * the order of that file's sections. A fatal check leaves by an exception, and the steps after it
 * do not run.
 */
#include "engines/hikae/hikae_main.h"

#include <memory>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_stage.h"
#include "engines/hikae/anchor_pile_trials.h"
#include "engines/hikae/input_file.h"
#include "engines/hikae/length_sections.h"
#include "engines/hikae/neire_reader.h"
#include "engines/hikae/pile_group_stage.h"
#include "engines/hikae/plate_heights.h"
#include "engines/hikae/plate_sections.h"
#include "engines/hikae/plate_stage.h"
#include "engines/hikae/sik_header.h"
#include "engines/hikae/tie_length_stage.h"
#include "engines/hikae/tie_members.h"
#include "engines/hikae/wales.h"
#include "formats/cal_file_inf.h"
#include "formats/hikaeban_dat.h"
#include "formats/trial_files.h"
#include "platform/text.h"

namespace hikae {

namespace {

// Metres. A ground top 0.0005 below the tie still counts as level with it; one 0.5 below does not.
constexpr double kGroundTolerance = 0.001;

// The anchorage of the run, by its type, and what the output needs of it.
struct anchorage_state {
  // Only the member of the anchorage type in use gets filled; the last three belong together and
  // serve the pile group.
  anchor_pile_stage pile;
  plate_stage_result plate;
  pile_group_design group;
  bearing_settings bearing;
  bearing_results bearings;
};

void plate_anchorage(const hikae_tables& tables, const neire_results& neire, formats::OutputFile& trials,
                     plate_stage_result& plate) {
  // Must run first: it fills the active and passive strips that the safety factors are worked out
  // from.
  plate_pressures(tables, neire.rising_depth, plate);
  plate_safety_factors(tables.input, plate.active_strips, plate.passive_strips, neire.tie_reaction(kOrdinaryCase),
                       neire.tie_reaction(kSeismicCase), plate.safety);
  write_plate_resultants(trials, tables.input, plate.safety);
}

void group_anchorage(const hikae_tables& tables, const neire_results& neire, formats::OutputFile& trials,
                     anchorage_state& state) {
  const engine::Rounding rounding = tables.input.rounding();
  const hikae_input& in = tables.input;
  // Settles the two piles in state.group, whose forces and tips the bearing check below works on.
  pile_group_stage(trials.get(), in, anchor_candidate_settings_of(in), overburden_of(tables),
                   neire.tie_reaction(kOrdinaryCase), neire.tie_reaction(kSeismicCase), state.group);

  state.bearing = bearing_settings_of(in);
  // One flag per pile, push-in then pull-out, set while the layers are built. A supporting layer
  // for either pile is enough to have the bearing input checked, and that check has to come before
  // the capacities are calculated from it.
  int supporting[2] = {};
  const std::vector<bearing_layer> layers = bearing_layers_of(tables, state.bearing, supporting);
  check_bearing_input(state.bearing, supporting[0] == 1 || supporting[1] == 1);
  // Also writes back into the group: with both piles checked in the ordinary case alone, its case
  // count becomes 1 and its pile count 2. The group's section may therefore be written only after
  // this call.
  pile_group_bearing(rounding, state.group, state.bearing, layers, state.bearings);
}

void write_plate_output(formats::OutputFile& sik, const hikae_input& in, const plate_stage_result& plate) {
  for (int k = 0; k < kCaseCount; ++k) {
    // With a case switch other than 2 and no towing, only the ordinary case writes its four
    // blocks.
    if (!case_computed(in, k)) continue;
    const std::size_t kk = static_cast<std::size_t>(k);
    formats::write_earth_pressure_block(sik.get(), soil_layer_section(in.tie_datum(), plate.active_layers[kk]),
                                        formats::kPlateActiveSoilHeading);
    formats::write_earth_pressure_block(sik.get(), soil_layer_section(in.tie_datum(), plate.passive_layers[kk]),
                                        formats::kPlatePassiveSoilHeading);
    formats::write_horizontal_forces(sik.get(), horizontal_force_section(plate.active_strips[kk]),
                                     formats::kPlateActiveForceHeading);
    formats::write_horizontal_forces(sik.get(), horizontal_force_section(plate.passive_strips[kk]),
                                     formats::kPlatePassiveForceHeading);
  }
  // Outside the loop, so these two sections come once each, active side then passive, whatever
  // cases are computed.
  formats::write_layer_seismic_section(sik.get(), layer_seismic_section(in.tie_datum(), plate.seismic[0]),
                                       formats::kPlateActiveSeismicHeading);
  formats::write_layer_seismic_section(sik.get(), layer_seismic_section(in.tie_datum(), plate.seismic[1]),
                                       formats::kPlatePassiveSeismicHeading);
  formats::write_plate_safety_factors(sik.get(), plate_safety_section(in.tie_datum(), plate.safety));
}

void write_group_output(formats::OutputFile& sik, formats::OutputFile& trials, const hikae_input& in,
                        const anchorage_state& state) {
  const engine::Rounding rounding = in.rounding();
  const engine::DepthDatum datum = in.tie_datum();
  formats::write_pile_group_section(sik.get(), pile_group_section(datum, state.group));
  write_bearing_capacity_sections(rounding, sik.get(), state.bearing, state.bearings);
  // Tips are held as depths below the tie and written as elevations: a tie level of 2.0 and a tip
  // depth of 14.0 give -12.0.
  formats::write_hneir_group(trials.get(), datum.level_of(state.group.piles[kPushInPile].tip_depth),
                             datum.level_of(state.group.piles[kPullOutPile].tip_depth));
  write_bearing_trial_lines(rounding, trials.get(), state.bearing, state.bearings);
}

// The anchorage of the input's type, the tie length, and their output.
void anchorage_and_tie_length(hikae_tables& tables, const neire_results& neire, int ground_below_tie,
                              formats::OutputFile& sik) {
  const engine::Rounding rounding = tables.input.rounding();
  hikae_input& in = tables.input;
  formats::OutputFile trials(formats::kHikaeTrlFileName, formats::MessageName::AsGiven);
  auto state = std::make_unique<anchorage_state>();
  // The switch below sets just the pointer of the type in use. It points into state, which must
  // therefore outlive the tie length stage.
  tie_length_context context{tables, neire, ground_below_tie, trials};
  switch (in.anchorage_type) {
    case kAnchorPile:
      prepare_anchor_pile_stage(rounding, in, ground_below_tie, neire, state->pile);
      run_anchor_pile_method(0, trials.get(), in, state->pile);
      context.pile = &state->pile;
      break;
    case kAnchorPlate:
      plate_anchorage(tables, neire, trials, state->plate);
      context.plate = &state->plate;
      break;
    case kAnchorPileGroup:
      group_anchorage(tables, neire, trials, *state);
      context.group = &state->group;
      break;
  }
  auto tie_length = std::make_unique<tie_length_result>();
  // Needs the finished anchorage, which it reaches through the context.
  tie_length_stage(rounding, context, *tie_length);

  // A second switch, because an anchor pile's levels depend on the tie length just found; they
  // must be set before its length line and sections are written.
  switch (in.anchorage_type) {
    case kAnchorPile:
      set_anchor_pile_levels(in, tie_length->tie_length, state->pile);
      write_anchor_pile_length_line(trials.get(), in, state->pile);
      write_anchor_pile_sections(sik.get(), in, state->pile);
      break;
    case kAnchorPlate:
      write_plate_output(sik, in, state->plate);
      break;
    case kAnchorPileGroup:
      write_group_output(sik, trials, in, *state);
      break;
  }
  trials.close();
  write_tie_length_output(sik, in, *tie_length);
}

void tie_members_and_wales(const hikae_input& in, const neire_results& neire, formats::OutputFile& sik) {
  formats::OutputFile trials(formats::kTaiharaTrlFileName, formats::MessageName::AsGiven);
  // Worked out once, so that the tie and the wales on both sides are designed for the same loads.
  const TieLoads loads = tie_loads_of(in, neire.tie_reaction(kOrdinaryCase), neire.tie_reaction(kSeismicCase));
  // Rods have a design and a section of their own; every other tie code takes the general member
  // branch.
  if (in.tie_kind == kTieRodCode) {
    tie_rod_design rod;
    rod.loads = loads;
    design_tie_rod(trials, rod, in);
    formats::write_tie_rod_section(sik.get(), rod);
  } else {
    tie_member_design member;
    member.loads = loads;
    design_tie_member(trials, member, in);
    formats::write_tie_member_section(sik.get(), member);
  }
  for (int side : {kFrontWallSide, kAnchorageSide}) {
    wale_design wale = wale_design_of(in, loads, side);
    select_wale(trials, wale, side, in);
    formats::write_wale_section(sik.get(), wale, formats::wale_heading(side));
  }
  trials.close();
}

// The tie forces per tie for the anchor-plate section check.
void write_plate_loads_file(const hikae_input& in, const neire_results& neire) {
  formats::PlateLoads loads;
  loads.case_set = static_cast<std::int16_t>(in.case_switch);
  loads.towing_flag = static_cast<std::int16_t>(in.towing_flag);
  loads.tie_spacing = in.tie_spacing;
  // Reaction times spacing gives the force of one tie: 150 with ties 2.0 apart makes 300.
  const double ordinary = in.tie_spacing * neire.tie_reaction(kOrdinaryCase);
  const double seismic = in.case_switch == 2 ? in.tie_spacing * neire.tie_reaction(kSeismicCase) : 0.0;
  // In load case order. Towing repeats the ordinary force, since the towing pull itself goes
  // separately in towing_force.
  loads.tie_force = {ordinary, seismic, ordinary};
  loads.towing_force = in.towing_force;
  loads.tie_count = static_cast<std::int16_t>(in.towing_tie_count);
  formats::OutputFile file(formats::kPlateLoadsFileName, formats::MessageName::AsGiven);
  formats::write_plate_loads(file.get(), loads);
  file.close();
}

}  // namespace

int check_ground_top(hikae_input& in) {
  // Both are depths, so a positive difference means the ground lies below the tie.
  if (in.ground_top - in.tie_level < kGroundTolerance) return 0;
  // Tested before the crossing point, so a plate or pile group gets this message whatever its
  // crossing switch.
  if (in.anchorage_type != kAnchorPile) {
    platform::fatal_error(
        "(ERROR)-"
        "現在のところ、指定されている控え工では前面矢板タイ材取付位置よりも地表面天端が低い場合について計算することがで"
        "きません.");
  }
  if (in.crossing_switch == 0) {
    platform::fatal_error(
        "(ERROR)-前面矢板タイ材取付位置よりも地表面天端が低い場合､崩壊面の交点位置は地表面に設定してください.");
  }
  // Changes the input itself, for all load cases, so it must happen before anything reads the
  // projections.
  in.projection = {};
  return 1;
}

// Equal depths are refused too, as when both heights are left at 0. Other anchorage types pass
// whatever their plate fields hold.
void check_plate_heights(const hikae_input& in) {
  // Depths below the tie level: the top lies above the bottom when it is shallower.
  if (in.anchorage_type == kAnchorPlate && in.plate_top >= in.plate_bottom) platform::fatal_error(kPlateWithoutHeight);
}

void hikae_main() {
  formats::JobHeader header;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(header);  // a missing header reads as empty
  auto tables = std::make_unique<hikae_tables>();
  read_input(platform::find_file_ci(kCalHkeFileName), *tables);
  hikae_input& in = tables->input;
  // Both checks come before HIKAE.SIK is opened below, so input refused here does not reach the
  // result file.
  check_plate_heights(in);
  const int ground_below_tie = check_ground_top(in);
  // Cleared before the header is made from the input, in step with the projections that
  // check_ground_top has just set to 0.
  if (in.anchorage_type == kAnchorPile && ground_below_tie == 1) in.virtual_projection_flag = 0;

  const std::filesystem::path neire_path = platform::find_file_ci(formats::kNeireDatFileName);
  const platform::File neire_file = formats::open_neire_dat(neire_path);
  check_reaction_sections(neire_path, in);
  formats::ValueReader reader(neire_file.get(), formats::kNeireDatFileName);
  auto neire = std::make_unique<neire_results>();
  // The same reader goes on to the reactions further down, so these two reads must keep their
  // order.
  read_wall_width(reader, in, *neire);

  formats::OutputFile sik(formats::kHikaeSikFileName, formats::MessageName::AsGiven);
  formats::write_header(sik.get(), hikae_sik_header(in, ground_below_tie));
  read_reactions_and_rising_depths(reader, in, *neire);
  // Stops an unprintable tie force before any member is designed for it.
  stop_if_tie_force_beyond_print(in, neire->tie_reaction(kOrdinaryCase), neire->tie_reaction(kSeismicCase));
  // In the tie-members-only mode HIKAE.TRL is not opened here, and the tie members follow the
  // header directly.
  if (in.program_mode != kTieMembersOnly) anchorage_and_tie_length(*tables, *neire, ground_below_tie, sik);
  tie_members_and_wales(in, *neire, sik);
  sik.close();
  // Written in either program mode and for every anchorage type, not only for a plate.
  write_plate_loads_file(in, *neire);
}

}  // namespace hikae
