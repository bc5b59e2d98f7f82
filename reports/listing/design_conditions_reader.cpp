#include "reports/listing/design_conditions_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engines/common/shell.h"
#include "formats/given_corrosion_loss.h"
#include "formats/item_file.h"
#include "platform/text.h"
#include "project/anchorage_inputs.h"
#include "project/other_forces.h"
#include "project/project_layout.h"

namespace listing {

namespace {

// The snapshot is always written in the current layout.
constexpr int kSnapshotLayout = 9;

// The tables of given earth pressures by place, as the listings number them.
constexpr std::size_t kReplacementPressures = arb_replacement;
constexpr std::size_t kPlateActivePressures = arb_plate_active;
constexpr std::size_t kPlatePassivePressures = arb_plate_passive;

// The front wall of steel pipe sheet piles, as the page numbers the wall's
// kinds (from 0; the engines' files from 1).
constexpr std::int16_t kPipeSheetPileWall = formats::kPipeSheetPiles - 1;

// The residual water level given on the basic page (the third of the design
// water levels), by the third of the page's ways of setting it.
constexpr std::int16_t kResidualGiven = 2;
constexpr std::size_t kGivenResidualLevel = 2;

// The virtual sea bottom given at its levels, not found at the balance point.
constexpr std::int16_t kVirtualBottomGiven = 1;

// The largest magnitude of a real of the snapshot that the design works
// with: levels, lengths, loads, rates, strengths and section properties of a
// quay wall all lie far within it (moduli are held as a mantissa and an
// exponent).
constexpr double kLargestSnapshotValue = 1e9;

// A real of the snapshot beyond kLargestSnapshotValue: the field it fills and
// the line it stands on.
struct FarValue {
  const double* field;
  int line;
};

// The project file's records as the listings read them: every block is
// present, each record stands on a line of its own as the main program
// writes it, a count beyond its table is refused and a negative count reads
// no row. A real is read as the main program wrote it, and one beyond
// kLargestSnapshotValue is noted for the design to judge once it is read.
class SnapshotItems {
public:
  static constexpr bool kReading = true;

  explicit SnapshotItems(formats::ItemReader& items) : items_(items) {}

  int version() const { return kSnapshotLayout; }
  void item(std::int16_t& field) {
    start_item();
    field = items_.next_int16();
  }
  void item(std::int32_t& field) {
    start_item();
    field = items_.next_int32();
  }
  void item(double& field) {
    start_item();
    const int line = items_.line();
    field = items_.next_double();
    if (!(std::fabs(field) <= kLargestSnapshotValue)) far_values_.push_back({&field, line});
  }
  void item(const app::layout::Code& code) {
    start_item();
    const int line = items_.line();
    item(code.field);
    if (!code.holds(code.field)) throw formats::ItemError(app::layout::code_refusal(code, line));
  }
  void text(std::string& field, std::size_t /*chars*/) {
    start_item();
    field = items_.next_text();
  }
  void zero_in_place_of(std::int16_t& field) { item(field); }
  // A record that ran over its line, or ended before it, shows lines
  // inserted into or dropped from the file. The last record may end the file
  // without a line end.
  void end_line() {
    const bool ends_file_on_its_line = items_.line() == record_line_ && items_.at_end();
    if (items_.line() != record_line_ + 1 && !ends_file_on_its_line) {
      throw formats::ItemError(std::to_string(record_line_) + " 行目: 行の項目数が正しくありません。");
    }
    at_record_start_ = true;
  }
  bool block_present() { return true; }
  const std::vector<FarValue>& far_values() const { return far_values_; }

  void count(std::int16_t& field, int max) {
    const int line = items_.line();
    item(field);
    if (field > max) {
      throw formats::ItemError(std::to_string(line) + " 行目: 件数 " + std::to_string(field) + " が表の行数 " +
                               std::to_string(max) + " を超えています。");
    }
  }

  // A negative count chooses every row (slot 0); otherwise the listed row
  // numbers that a table can hold are flagged. Each number stands on a line
  // of its own.
  template <class FlagAt>
  void selection_list(std::int16_t /*row_count*/, FlagAt flag_at) {
    std::int16_t listed = 0;
    item(listed);
    end_line();
    if (listed < 0) {
      flag_at(0) = 1;
      return;
    }
    for (int n = 0; n < listed; ++n) {
      std::int32_t row = 0;
      item(row);
      end_line();
      if (row >= 1 && row <= app::kCatalogRowsMax) flag_at(static_cast<int>(row)) = 1;
    }
  }

private:
  void start_item() {
    if (!at_record_start_) return;
    record_line_ = items_.line();
    at_record_start_ = false;
  }

  formats::ItemReader& items_;
  bool at_record_start_ = true;
  int record_line_ = 0;
  std::vector<FarValue> far_values_;
};

// Whether `field` is one of the fields of `record`.
template <class Record>
bool lies_in(const double* field, const Record& record) {
  const auto* start = reinterpret_cast<const char*>(&record);
  const auto* at = reinterpret_cast<const char*>(field);
  return std::less_equal<>{}(start, at) && std::less<>{}(at, start + sizeof record);
}

// Whether `field` belongs to the soil or the pressures of a replacement zone
// the design does not have, or to a table of given earth pressures the design
// does not take (none without the option, the anchor plate's but for an
// anchor plate), which the listings leave unlisted as the engines leave them
// unused.
bool in_soil_not_in_use(const double* field, const app::ProjectData& project) {
  const app::SoilLayers& soil = project.soil_layers;
  const auto& tables = project.arbitrary_pressure.arbitrary_tables;
  const bool replacement = soil.replacement_soil == 1;
  const bool plate = app::anchorage_type_of(project.basic_conditions) == formats::kAnchorPlate;
  if (!replacement &&
      (lies_in(field, soil.replacement_soil_properties) || lies_in(field, soil.replacement_surcharge) ||
       lies_in(field, soil.replacement_layers) || lies_in(field, soil.replacement_pile_soil) ||
       field == &soil.backfill_top_level || field == &soil.backfill_bottom_level || field == &soil.backfill_top_width ||
       field == &soil.backfill_slope || lies_in(field, tables[kReplacementPressures]))) {
    return true;
  }
  if (project.basic_conditions.arbitrary_pressure_flag != 1) return lies_in(field, tables);
  return !plate && (lies_in(field, tables[kPlateActivePressures]) || lies_in(field, tables[kPlatePassivePressures]));
}

// Whether `field` is a value of a load case the design does not compute
// (normal, seismic, towing): the towing force, the case's virtual sea bottom, the allowable
// stresses of the tie rod, the wale and the anchor pile, and the anchorage's
// allowable displacement.
bool of_case_not_computed(const double* field, const app::ProjectData& project) {
  const app::BasicConditions& basic = project.basic_conditions;
  const app::TieAndWale& tie = project.tie_and_wale;
  if (basic.case_towing != 1 && field == &basic.towing_force) return true;
  const std::array<std::int16_t, 3> computed = {basic.case_normal, basic.case_seismic, basic.case_towing};
  for (std::size_t c = 0; c < computed.size(); ++c) {
    if (computed[c] == 1) continue;
    if (lies_in(field, tie.tie_rod_allowable_stress[c]) || field == &tie.wale_allowable_stress[c] ||
        field == &project.anchorage.anchorage_allowable_stress[c] ||
        field == &project.anchorage.allowable_displacement[c] ||
        field == &project.front_sheet_pile.virtual_seabed_level[c]) {
      return true;
    }
  }
  return false;
}

// Whether `field` is a value whose box its page opens only by a choice the
// design did not make: the residual water level of a design that does not
// give it, the virtual sea bottom's levels of a design that does not give
// them, the distance from the wall to the anchorage of a design that does not
// give it, or the allowable displacements of a design that does not check
// the anchorage's displacement.
bool of_choice_not_made(const double* field, const app::ProjectData& project) {
  const app::BasicConditions& basic = project.basic_conditions;
  return (basic.residual_water_method != kResidualGiven && field == &basic.design_water_level[kGivenResidualLevel]) ||
         (project.front_sheet_pile.virtual_seabed_method != kVirtualBottomGiven &&
          lies_in(field, project.front_sheet_pile.virtual_seabed_level)) ||
         (project.tie_and_wale.pile_distance_input != 1 && field == &project.tie_and_wale.pile_distance) ||
         (project.anchorage.displacement_check != 1 && lies_in(field, project.anchorage.allowable_displacement));
}

// Whether `field` is a value of the design's pages that no program of the
// design works with, left unlisted: a pipe sheet pile's row of a front wall
// of another kind, a factor of the design seismic coefficient where the
// coefficient is given (or the design has no seismic case), a tie rod's
// allowable stress of another tie kind, the level of a row of other forces
// that does not act in the calculation, a value of a load case not computed
// or one whose box opens by a choice the design did not make.
bool in_pages_not_in_use(const double* field, const app::ProjectData& project) {
  if (of_case_not_computed(field, project) || of_choice_not_made(field, project)) return true;
  if (project.front_sheet_pile.front_pile_designation != kPipeSheetPileWall &&
      lies_in(field, project.front_sheet_pile.pipe_sheet_piles)) {
    return true;
  }
  const bool from_factors =
      project.basic_conditions.case_seismic == 1 && project.seismic_conditions.seismic_kh_method == 1;
  if (!from_factors && lies_in(field, project.seismic_conditions.regional_kh_factors)) return true;
  const app::TieAndWale& tie = project.tie_and_wale;
  if (tie.tie_kind != formats::kTieRodIndex && lies_in(field, tie.tie_rod_allowable_stress)) return true;
  for (const auto* rows : {&project.other_forces.normal_forces, &project.other_forces.seismic_forces}) {
    for (const app::OtherForceRow& row : *rows) {
      if (field == &row.acting_level && !app::acts_in_calculation(row)) return true;
    }
  }
  return false;
}

// The corrosion values of the design that its page hides and that neither
// the engines nor the listings work with, left as the page holds them: a
// river design is given its losses, so the rates and the cathodic protection
// are not its own; a port design finds its losses from the rates, so the
// given losses are not its own, nor the protection's rate on a wall without
// one.
std::vector<const double*> corrosion_values_not_in_use(const app::Corrosion& corrosion, int calculation_mode) {
  std::vector<const double*> held;
  const auto add = [&held](const auto& values) {
    for (const double& value : values) held.push_back(&value);
  };
  if (formats::corrodes_by_rate(calculation_mode)) {
    add(corrosion.front_corrosion_allowance);
    add(corrosion.member_corrosion_allowance);
    if (corrosion.cathodic_protection == 0) held.push_back(&corrosion.cathodic_protection_rate);
  } else {
    add(corrosion.front_corrosion_speed);
    add(corrosion.member_corrosion_speed);
    held.push_back(&corrosion.cathodic_protection_rate);
  }
  return held;
}

void add_values(std::vector<const double*>& held, std::initializer_list<const double*> values) {
  held.insert(held.end(), values.begin(), values.end());
}

// The anchor plate's section data that its check leaves unused, as the
// listing leaves them unlisted: the allowable stresses under the limit-state
// method; the yield strength, the moduli, the partial factors and the crack
// width under allowable stresses; and the values of a case not computed (the
// towing load's factor of the seismic case in every design: the towing acts
// in the normal case alone).
std::vector<const double*> plate_values_not_in_use(const app::AnchorPlate& plate, const app::BasicConditions& basic) {
  constexpr std::size_t kSeismic = 1;
  constexpr std::size_t kTowing = 2;
  const bool seismic = basic.case_seismic == 1;
  const bool towing = basic.case_towing == 1;
  const std::array<const app::Doubles<4>*, 4> stresses = {
      &plate.bar_allowable_tension, &plate.concrete_allowable_compression, &plate.concrete_allowable_shear,
      &plate.concrete_allowable_bond};
  const std::array<const app::Doubles<4>*, 5> by_case = {&plate.gamma_f[0], &plate.gamma_f[1], &plate.gamma_b_bending,
                                                         &plate.gamma_b_shear, &plate.gamma_i};
  std::vector<const double*> held;
  if (plate.plate_check_method == 0) {
    add_values(held, {&plate.bar_yield_strength, &plate.concrete_young_modulus, &plate.bar_young_modulus,
                      &plate.crack_width_coefficient, &plate.gamma_c[0], &plate.gamma_c[1], &plate.gamma_s[0],
                      &plate.gamma_s[1]});
    for (const app::Doubles<4>* factors : by_case) add_values(held, {&(*factors)[0], &(*factors)[1], &(*factors)[2]});
    for (const app::Doubles<4>* values : stresses) {
      if (!seismic) held.push_back(&(*values)[kSeismic]);
      if (!towing) held.push_back(&(*values)[kTowing]);
    }
    return held;
  }
  for (const app::Doubles<4>* values : stresses) add_values(held, {&(*values)[0], &(*values)[1], &(*values)[2]});
  held.push_back(&plate.gamma_f[1][kSeismic]);
  if (!seismic) {
    for (const app::Doubles<4>* factors : by_case) held.push_back(&(*factors)[kSeismic]);
  }
  if (!towing) add_values(held, {&plate.gamma_f[1][0], &plate.gamma_f[1][2]});
  return held;
}

// The coupled piles' sections of each kind, per pile.
using PileValues = app::Doubles<3> app::AnchorPileGroup::*;
const std::vector<PileValues> kPipeSections = {
    &app::AnchorPileGroup::group_pipe_bottom_level, &app::AnchorPileGroup::group_pipe_diameter,
    &app::AnchorPileGroup::group_pipe_thickness,    &app::AnchorPileGroup::group_pipe_second_moment,
    &app::AnchorPileGroup::group_pipe_modulus,      &app::AnchorPileGroup::group_pipe_extra,
    &app::AnchorPileGroup::group_pipe_batter};
const std::vector<PileValues> kHSections = {
    &app::AnchorPileGroup::group_h_bottom_level, &app::AnchorPileGroup::group_h_height,
    &app::AnchorPileGroup::group_h_width,        &app::AnchorPileGroup::group_h_web,
    &app::AnchorPileGroup::group_h_flange,       &app::AnchorPileGroup::group_h_second_moment,
    &app::AnchorPileGroup::group_h_modulus,      &app::AnchorPileGroup::group_h_extra,
    &app::AnchorPileGroup::group_h_batter};

// The values of `inputs` other than the one the ground constant's method
// `method` takes (every one where `taken_at_all` is false).
std::vector<const double*> kh_inputs_not_taken(const app::KhInputs& inputs, int method, bool taken_at_all) {
  const double* taken = taken_at_all ? app::kh_input_taken(inputs, method) : nullptr;
  std::vector<const double*> held;
  for (const double* value : inputs) {
    if (value != taken) held.push_back(value);
  }
  return held;
}

// An anchor pile's values that its ground constant kh is not given as or
// computed from: those of the methods not chosen, and all of them where the
// pile is not computed by Chang's method.
std::vector<const double*> kh_inputs_not_taken(const app::Anchorage& anchorage) {
  return kh_inputs_not_taken(app::anchor_pile_kh_inputs(anchorage), anchorage.anchorage_kh_method,
                             anchorage.anchorage_embedment_method == app::kChangAnchorPileMethod);
}

// The coupled piles' section of the kind the design does not drive, the
// values of the ground-constant methods not chosen, and the bearing values
// that their installation method (and tip treatment) does not take.
std::vector<const double*> group_values_not_in_use(const app::AnchorPileGroup& group) {
  std::vector<const double*> held;
  for (PileValues piles : group.group_pile_kind == formats::kGroupPipePiles ? kHSections : kPipeSections) {
    for (const double& value : group.*piles) held.push_back(&value);
  }
  for (const double* value : kh_inputs_not_taken(app::group_kh_inputs(group), group.group_kh_method, true)) {
    held.push_back(value);
  }
  std::vector<const double*> taken;
  for (const std::size_t pile : {0u, 1u}) {
    for (const double* value : app::bearing_inputs(group, pile)) taken.push_back(value);
  }
  const auto add_untaken = [&held, &taken](const app::Doubles<3>& values) {
    for (const double& value : values) {
      if (std::find(taken.begin(), taken.end(), &value) == taken.end()) held.push_back(&value);
    }
  };
  add_untaken(group.embedded_eta);
  add_untaken(group.bored_ratio);
  for (const app::Doubles<3>& values : group.bearing_n_values) add_untaken(values);
  for (const app::Doubles<3>& values : group.bearing_qu) add_untaken(values);
  return held;
}

// Whether the design leaves `field` as its pages hold it, working with it
// nowhere: a value of the page of an anchorage of another type than the
// design's (the listings list the design's own anchorage only), a corrosion
// value that the design's page hides, the anchor plate's section data of
// the method not chosen or of a case not computed, the coupled piles'
// section of the kind not driven, a replacement zone's soil or a table of
// given pressures the design does not have, or a value of its pages of
// another front wall's or tie's kind, of a seismic coefficient not found from
// its factors or of other forces that do not act.
bool left_as_held(const double* field, const app::ProjectData& project) {
  const formats::AnchorageType type = app::anchorage_type_of(project.basic_conditions);
  if ((type != formats::kAnchorPile && lies_in(field, project.anchorage)) ||
      (type != formats::kAnchorPlate && lies_in(field, project.anchor_plate)) ||
      (type != formats::kAnchorPileGroup && lies_in(field, project.anchor_pile_group))) {
    return true;
  }
  std::vector<const double*> hidden = corrosion_values_not_in_use(project.corrosion, project.cal_mode);
  const auto add = [&hidden](const std::vector<const double*>& more) {
    hidden.insert(hidden.end(), more.begin(), more.end());
  };
  if (type == formats::kAnchorPile) add(kh_inputs_not_taken(project.anchorage));
  if (type == formats::kAnchorPlate) add(plate_values_not_in_use(project.anchor_plate, project.basic_conditions));
  if (type == formats::kAnchorPileGroup) add(group_values_not_in_use(project.anchor_pile_group));
  return in_soil_not_in_use(field, project) || in_pages_not_in_use(field, project) ||
         std::find(hidden.begin(), hidden.end(), field) != hidden.end();
}

// Refuses the first real beyond kLargestSnapshotValue that the design works
// with; one it leaves as held is read as the main program wrote it.
void refuse_far_values_in_use(const std::vector<FarValue>& far_values, const app::ProjectData& project) {
  for (const FarValue& value : far_values) {
    if (!left_as_held(value.field, project)) {
      throw formats::ItemError(std::to_string(value.line) + " 行目: 数値が範囲を超えています。");
    }
  }
}

void fatal_snapshot_error(std::string_view reason) {
  platform::fatal_error("(ERROR)-設計条件ﾌｧｲﾙ(" + std::string(kSnapshotName) + ")が読み込めません.\n" +
                        std::string(reason));
}

}  // namespace

void read_design_conditions(DesignConditions& dc) {
  auto items = formats::ItemReader::open(platform::find_file_ci(kSnapshotName));
  if (!items) {
    platform::fatal_error("(ERROR)-設計条件ﾌｧｲﾙ(" + std::string(kSnapshotName) + ")がｵｰﾌﾟﾝできません.");
  }
  dc = DesignConditions{};
  try {
    items->next_text();  // the version tag: the snapshot is always the current layout
    dc.project.job_title = items->next_text();
    SnapshotItems reader(*items);
    app::layout::transfer_project(reader, dc.project, dc.ties, dc.wales);
    if (!items->at_end()) {
      throw formats::ItemError(std::to_string(items->line()) + " 行目: ファイルの終わりに余分な行があります。");
    }
    refuse_far_values_in_use(reader.far_values(), dc.project);
  } catch (const formats::ItemError& error) {
    fatal_snapshot_error(error.what());
  }
}

}  // namespace listing
