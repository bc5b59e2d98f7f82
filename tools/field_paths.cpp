/*
 * Prints one field of the project data as text, found by a path of member names and array indexes.
 * The path is used up from the left. The record overload of print takes one ".name", finds it in
 * the list members_of returns for that record type, and hands the remainder to that entry, which
 * calls print on the field itself. The array overload takes one "[k]" in the same way. The
 * recursion ends at a number, a text or a file path, which accept just an empty remainder. A step
 * that cannot be followed gives nullopt for the whole path.
 */
#include "tools/field_paths.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/text.h"

namespace tools {

namespace {

// A member of a record: its name and how the rest of a path is printed from it.
template <class Record>
struct Member {
  // The pointer is kept, not the characters, so it must outlive the list. The string literals in
  // the lists below do.
  const char* name;
  // The std::function hides the type of the field, so that numbers, arrays and nested records can
  // stand in one vector. `rest` is the part of the path after the name, with its leading '.' or
  // '[' still on it, and is empty when the path ends at this member.
  std::function<std::optional<std::string>(const Record&, std::string_view rest)> print;
};

// The members of every record of the project data, in declaration order.
const std::vector<Member<app::SectionSelectionTable>>& members_of(const app::SectionSelectionTable*);
const std::vector<Member<app::PipeSheetPileRow>>& members_of(const app::PipeSheetPileRow*);
const std::vector<Member<app::PipePileRow>>& members_of(const app::PipePileRow*);
const std::vector<Member<app::HPileRow>>& members_of(const app::HPileRow*);
const std::vector<Member<app::SoilLayerRow>>& members_of(const app::SoilLayerRow*);
const std::vector<Member<app::PileSoilRow>>& members_of(const app::PileSoilRow*);
const std::vector<Member<app::OtherForceRow>>& members_of(const app::OtherForceRow*);
const std::vector<Member<app::ArbitraryPressureTable>>& members_of(const app::ArbitraryPressureTable*);
const std::vector<Member<app::BasicConditions>>& members_of(const app::BasicConditions*);
const std::vector<Member<app::SeismicConditions>>& members_of(const app::SeismicConditions*);
const std::vector<Member<app::FrontSheetPile>>& members_of(const app::FrontSheetPile*);
const std::vector<Member<app::TieAndWale>>& members_of(const app::TieAndWale*);
const std::vector<Member<app::Anchorage>>& members_of(const app::Anchorage*);
const std::vector<Member<app::AnchorPlate>>& members_of(const app::AnchorPlate*);
const std::vector<Member<app::AnchorPileGroup>>& members_of(const app::AnchorPileGroup*);
const std::vector<Member<app::Corrosion>>& members_of(const app::Corrosion*);
const std::vector<Member<app::SoilLayers>>& members_of(const app::SoilLayers*);
const std::vector<Member<app::OtherForces>>& members_of(const app::OtherForces*);
const std::vector<Member<app::ArbitraryPressure>>& members_of(const app::ArbitraryPressure*);
const std::vector<Member<app::ProjectData>>& members_of(const app::ProjectData*);

// The pointer passed to members_of is a tag that selects the overload by record type, and none of
// the overloads reads through it. The declarations have to stand above this concept: the records
// live in namespace app, so argument-dependent lookup does not find functions of this namespace,
// and a list declared further down would leave its record without HasMembers. A new record type
// therefore needs a declaration above as well as its list below.
template <class Record>
concept HasMembers = requires(const Record* record) { members_of(record); };

// The overloads of print call one another, through arrays, records and the entries of the lists,
// so they are declared together before the first template that uses them. A template below would
// not find an overload declared after it when the value is a plain number or a record of namespace
// app.
std::optional<std::string> print(std::int16_t value, std::string_view rest);
std::optional<std::string> print(std::int32_t value, std::string_view rest);
std::optional<std::string> print(double value, std::string_view rest);
std::optional<std::string> print(const std::string& value, std::string_view rest);
std::optional<std::string> print(const std::filesystem::path& value, std::string_view rest);
template <class T, std::size_t N>
std::optional<std::string> print(const std::array<T, N>& values, std::string_view rest);
// The constraint keeps this overload to types that have a member list, so a field of some other
// class type fails to compile here instead of at run time. The definition further down must repeat
// the same constraint, or it would declare a second template and leave this one undefined.
template <HasMembers Record>
std::optional<std::string> print(const Record& record, std::string_view rest);

// Record and T are both deduced from the member pointer, so an entry needs just a name and a
// field. The compiler checks that the field exists, but nothing ties the string to it: when a
// field is renamed, the string decides whether paths keep the old name or take the new one.
template <class Record, class T>
Member<Record> member(const char* name, T Record::*field) {
  // The lambda keeps the member pointer by value and reads the field from the record it is handed
  // at the time of the call. The list therefore holds no project data and serves any number of
  // records. Which print is called is settled by T when this template is compiled.
  return {name, [field](const Record& record, std::string_view rest) { return print(record.*field, rest); }};
}

// A number has nothing below it, so a remainder such as "[0]" or ".x" means the path does not fit
// the data, and the answer is nullopt rather than the number with the excess ignored.
std::optional<std::string> print(std::int16_t value, std::string_view rest) {
  if (!rest.empty()) return std::nullopt;
  return std::to_string(value);
}

// This overload is needed beside the 16-bit one: a 32-bit value converts equally well to
// std::int16_t and to double, so without it the call would be ambiguous.
std::optional<std::string> print(std::int32_t value, std::string_view rest) {
  if (!rest.empty()) return std::nullopt;
  return std::to_string(value);
}

std::optional<std::string> print(double value, std::string_view rest) {
  if (!rest.empty()) return std::nullopt;
  return shortest_decimal(value);
}

// The conversion must come before the quoting. In code page 932 the second byte of a two-byte
// character can equal the backslash, and quote_text, which goes byte by byte, would then put an
// escape into the middle of the character. In UTF-8 the bytes of a multibyte character are all
// above the ASCII range, so this cannot happen.
std::optional<std::string> print(const std::string& value, std::string_view rest) {
  if (!rest.empty()) return std::nullopt;
  return quote_text(platform::cp932_to_utf8(value));
}

// The narrow form of the path is quoted as it is, without the code page conversion that stored
// texts go through. On POSIX a path also converts implicitly to std::string, so without this
// overload it would be taken by the one for texts and converted there.
std::optional<std::string> print(const std::filesystem::path& value, std::string_view rest) {
  if (!rest.empty()) return std::nullopt;
  return quote_text(value.string());
}

// "[k]" and what follows it.
template <class T, std::size_t N>
std::optional<std::string> print(const std::array<T, N>& values, std::string_view rest) {
  // The shortest index is "[0]", three characters. An array named without an index arrives here
  // with an empty remainder and gives nullopt, so an array is printed element by element and not
  // as a whole.
  if (rest.size() < 3 || rest.front() != '[') return std::nullopt;
  // The first ']' closes this index, so nested arrays lose one index at each call: for "[1][2]"
  // this call reads 1 and passes "[2]" on to the element.
  const std::size_t close = rest.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + close, index);
  // The number must fill the brackets exactly. "[]" has no digits, "[1x]" stops before the
  // bracket, and a sign or a blank is refused because from_chars reads an unsigned number without
  // skipping spaces. A number too large for the type comes back as an error. Indexes count from 0,
  // so for an array of 5 elements "[4]" is the last that passes and "[5]" gives nullopt.
  if (error != std::errc() || end != rest.data() + close || index >= N) return std::nullopt;
  // When the bracket was the last character, substr starts at the very end of the view, which is
  // allowed and gives the empty remainder a plain value expects.
  return print(values[index], rest.substr(close + 1));
}

// ".name" and what follows it.
template <HasMembers Record>
std::optional<std::string> print(const Record& record, std::string_view rest) {
  // An empty remainder means the path stopped at a record. A record has no text of its own, so
  // this gives nullopt, as does an index applied to a record.
  if (rest.empty() || rest.front() != '.') return std::nullopt;
  rest.remove_prefix(1);
  // The name runs to the next '.' or '[', or to the end of the path. For
  // ".basic_conditions.tie_level" the name is "basic_conditions" and the remainder ".tie_level".
  // The separator stays on the remainder because the next overload checks it to see whether the
  // path fits the kind of value it has.
  const std::size_t end = rest.find_first_of(".[");
  const std::string_view name = rest.substr(0, end);
  for (const auto& candidate : members_of(&record)) {
    // Names are compared whole and with case, so the beginning of a name finds nothing. The first
    // match decides, and a name entered twice in a list would hide its second entry. The test for
    // npos is needed because substr would throw when asked to start there.
    if (name == candidate.name) return candidate.print(record, end == std::string_view::npos ? "" : rest.substr(end));
  }
  return std::nullopt;
}

// The definitions from here on share one form, and each entry is one name a path may use at that
// level. A field left out of its list is simply not found: its path gives nullopt, and no compile
// error points to the gap. Here `count` is printed like any other field and has no say in which
// indexes the array overload accepts.
const std::vector<Member<app::SectionSelectionTable>>& members_of(const app::SectionSelectionTable*) {
  // The list is built on the first call and lives until the program ends, which is why a reference
  // to it can be returned. The language guarantees that this first initialization happens once,
  // even when several threads arrive together.
  static const std::vector<Member<app::SectionSelectionTable>> list = {
      member("count", &app::SectionSelectionTable::count),
      member("entries", &app::SectionSelectionTable::entries),
  };
  return list;
}

// Names need to be unique within one record only. outer_diameter, thickness, second_moment and
// section_modulus stand in the list of PipePileRow too, and the type of the record reached by the
// path decides which list is searched.
const std::vector<Member<app::PipeSheetPileRow>>& members_of(const app::PipeSheetPileRow*) {
  static const std::vector<Member<app::PipeSheetPileRow>> list = {
      member("outer_diameter", &app::PipeSheetPileRow::outer_diameter),
      member("thickness", &app::PipeSheetPileRow::thickness),
      member("joint_code", &app::PipeSheetPileRow::joint_code),
      member("joint_spacing", &app::PipeSheetPileRow::joint_spacing),
      member("second_moment", &app::PipeSheetPileRow::second_moment),
      member("section_modulus", &app::PipeSheetPileRow::section_modulus),
      member("section_area", &app::PipeSheetPileRow::section_area),
  };
  return list;
}

// The joint members and section_area of PipeSheetPileRow have no entry here, so a path that is
// right for a row of that type can give nullopt for this one.
const std::vector<Member<app::PipePileRow>>& members_of(const app::PipePileRow*) {
  static const std::vector<Member<app::PipePileRow>> list = {
      member("outer_diameter", &app::PipePileRow::outer_diameter),
      member("thickness", &app::PipePileRow::thickness),
      member("second_moment", &app::PipePileRow::second_moment),
      member("section_modulus", &app::PipePileRow::section_modulus),
      member("extra_value", &app::PipePileRow::extra_value),
  };
  return list;
}

// The plate thicknesses have names of their own, web_thickness and flange_thickness. The plain
// "thickness" of the two pipe rows finds nothing in this list.
const std::vector<Member<app::HPileRow>>& members_of(const app::HPileRow*) {
  static const std::vector<Member<app::HPileRow>> list = {
      member("height", &app::HPileRow::height),
      member("width", &app::HPileRow::width),
      member("web_thickness", &app::HPileRow::web_thickness),
      member("flange_thickness", &app::HPileRow::flange_thickness),
      member("second_moment", &app::HPileRow::second_moment),
      member("section_modulus", &app::HPileRow::section_modulus),
      member("extra_value", &app::HPileRow::extra_value),
  };
  return list;
}

// The members are printed as stored. soil_kind does not change how strength is printed, so whoever
// reads the text has to ask for both fields to interpret the second.
const std::vector<Member<app::SoilLayerRow>>& members_of(const app::SoilLayerRow*) {
  static const std::vector<Member<app::SoilLayerRow>> list = {
      member("top_level", &app::SoilLayerRow::top_level),
      member("unit_weight", &app::SoilLayerRow::unit_weight),
      member("soil_kind", &app::SoilLayerRow::soil_kind),
      member("strength", &app::SoilLayerRow::strength),
  };
  return list;
}

// This is a record type separate from SoilLayerRow, with no name in common, so a path to a layer's
// unit weight cannot be reused on one of these rows.
const std::vector<Member<app::PileSoilRow>>& members_of(const app::PileSoilRow*) {
  static const std::vector<Member<app::PileSoilRow>> list = {
      member("mean_n", &app::PileSoilRow::mean_n),
      member("negative_friction", &app::PileSoilRow::negative_friction),
  };
  return list;
}

// Whether a value comes out in quotes follows from the declared type of the field and not from its
// name or its content. A text is quoted even when it is empty, giving two quotation marks, so an
// empty text can be told from a path that was not found.
const std::vector<Member<app::OtherForceRow>>& members_of(const app::OtherForceRow*) {
  static const std::vector<Member<app::OtherForceRow>> list = {
      member("force_name", &app::OtherForceRow::force_name),
      member("row_flag", &app::OtherForceRow::row_flag),
      member("horizontal_force", &app::OtherForceRow::horizontal_force),
      member("acting_level", &app::OtherForceRow::acting_level),
  };
  return list;
}

// row_count does not limit the other members. The array overload checks an index against the
// declared size of the array, so an element past the rows in use still prints its stored value. A
// caller that wants the filled rows alone has to ask for row_count first.
const std::vector<Member<app::ArbitraryPressureTable>>& members_of(const app::ArbitraryPressureTable*) {
  static const std::vector<Member<app::ArbitraryPressureTable>> list = {
      member("row_count", &app::ArbitraryPressureTable::row_count),
      member("levels", &app::ArbitraryPressureTable::levels),
      member("pressures", &app::ArbitraryPressureTable::pressures),
      member("active_angles", &app::ArbitraryPressureTable::active_angles),
      member("passive_angles", &app::ArbitraryPressureTable::passive_angles),
  };
  return list;
}

// The endings _normal, _seismic and _towing are part of the names, not a further step of the path.
// "clay_collapse_angle_normal" is found, while "clay_collapse_angle" alone, or followed by
// ".normal", gives nullopt.
const std::vector<Member<app::BasicConditions>>& members_of(const app::BasicConditions*) {
  static const std::vector<Member<app::BasicConditions>> list = {
      member("design_standard", &app::BasicConditions::design_standard),
      member("anchorage_type", &app::BasicConditions::anchorage_type),
      member("embedment_method", &app::BasicConditions::embedment_method),
      member("case_normal", &app::BasicConditions::case_normal),
      member("case_seismic", &app::BasicConditions::case_seismic),
      member("case_towing", &app::BasicConditions::case_towing),
      member("water_unit_weight", &app::BasicConditions::water_unit_weight),
      member("surcharge_active", &app::BasicConditions::surcharge_active),
      member("surcharge_passive", &app::BasicConditions::surcharge_passive),
      member("clay_collapse_angle_normal", &app::BasicConditions::clay_collapse_angle_normal),
      member("clay_collapse_angle_seismic", &app::BasicConditions::clay_collapse_angle_seismic),
      member("clay_active_method_normal", &app::BasicConditions::clay_active_method_normal),
      member("wall_friction_normal", &app::BasicConditions::wall_friction_normal),
      member("wall_friction_seismic", &app::BasicConditions::wall_friction_seismic),
      member("anchorage_wall_friction_normal", &app::BasicConditions::anchorage_wall_friction_normal),
      member("anchorage_wall_friction_seismic", &app::BasicConditions::anchorage_wall_friction_seismic),
      member("consolidation_coefficient", &app::BasicConditions::consolidation_coefficient),
      member("arbitrary_pressure_flag", &app::BasicConditions::arbitrary_pressure_flag),
      member("rounding_rule", &app::BasicConditions::rounding_rule),
      member("towing_force", &app::BasicConditions::towing_force),
      member("towing_tie_count", &app::BasicConditions::towing_tie_count),
      member("design_water_level", &app::BasicConditions::design_water_level),
      member("residual_water_method", &app::BasicConditions::residual_water_method),
      member("superstructure_top_level", &app::BasicConditions::superstructure_top_level),
      member("sheet_pile_top_level", &app::BasicConditions::sheet_pile_top_level),
      member("tie_level", &app::BasicConditions::tie_level),
      member("anchorage_top_offset", &app::BasicConditions::anchorage_top_offset),
      member("design_seabed_level", &app::BasicConditions::design_seabed_level),
      member("seabed_slope_angle", &app::BasicConditions::seabed_slope_angle),
      member("cohesion_reference_level", &app::BasicConditions::cohesion_reference_level),
      member("last_layer_bottom_level", &app::BasicConditions::last_layer_bottom_level),
      member("anchorage_position_mode", &app::BasicConditions::anchorage_position_mode),
      member("anchorage_tie_level", &app::BasicConditions::anchorage_tie_level),
  };
  return list;
}

// Several names begin with another complete name: apparent_kh is also the start of
// apparent_kh_method and apparent_kh_rounding. The comparison of whole names keeps them apart, so
// the order of the entries does not matter.
const std::vector<Member<app::SeismicConditions>>& members_of(const app::SeismicConditions*) {
  static const std::vector<Member<app::SeismicConditions>> list = {
      member("seismic_kh_method", &app::SeismicConditions::seismic_kh_method),
      member("design_kh", &app::SeismicConditions::design_kh),
      member("kh_rounding", &app::SeismicConditions::kh_rounding),
      member("regional_kh_factors", &app::SeismicConditions::regional_kh_factors),
      member("apparent_kh_method", &app::SeismicConditions::apparent_kh_method),
      member("apparent_kh", &app::SeismicConditions::apparent_kh),
      member("apparent_kh_rounding", &app::SeismicConditions::apparent_kh_rounding),
      member("kh_at_rwl", &app::SeismicConditions::kh_at_rwl),
      member("kh_at_lwl", &app::SeismicConditions::kh_at_lwl),
      member("clay_seismic_formula", &app::SeismicConditions::clay_seismic_formula),
      member("clay_seismic_method", &app::SeismicConditions::clay_seismic_method),
      member("hydrodynamic_pressure", &app::SeismicConditions::hydrodynamic_pressure),
      member("negative_root_method", &app::SeismicConditions::negative_root_method),
      member("okabe_passive_angle", &app::SeismicConditions::okabe_passive_angle),
      member("clay_compare_upper", &app::SeismicConditions::clay_compare_upper),
      member("clay_compare_deep", &app::SeismicConditions::clay_compare_deep),
      member("kh_digits", &app::SeismicConditions::kh_digits),
  };
  return list;
}

// The prefix front_ belongs to some names and not to others, such as deflection_safety_factor or
// pipe_sheet_piles. It is not implied by the record, so the full path is
// "front_sheet_pile.front_material" and leaving the prefix out finds nothing.
const std::vector<Member<app::FrontSheetPile>>& members_of(const app::FrontSheetPile*) {
  static const std::vector<Member<app::FrontSheetPile>> list = {
      member("front_pile_designation", &app::FrontSheetPile::front_pile_designation),
      member("front_u_pile_type", &app::FrontSheetPile::front_u_pile_type),
      member("front_material", &app::FrontSheetPile::front_material),
      member("front_young_modulus", &app::FrontSheetPile::front_young_modulus),
      member("front_young_exponent", &app::FrontSheetPile::front_young_exponent),
      member("front_allowable_stress", &app::FrontSheetPile::front_allowable_stress),
      member("front_safety_factor_switch", &app::FrontSheetPile::front_safety_factor_switch),
      member("free_support_safety_factor", &app::FrontSheetPile::free_support_safety_factor),
      member("deflection_safety_factor", &app::FrontSheetPile::deflection_safety_factor),
      member("moment_range_start", &app::FrontSheetPile::moment_range_start),
      member("moment_range_end", &app::FrontSheetPile::moment_range_end),
      member("rowe_subgrade_coefficient", &app::FrontSheetPile::rowe_subgrade_coefficient),
      member("correction_section_state", &app::FrontSheetPile::correction_section_state),
      member("front_embedment_rounding", &app::FrontSheetPile::front_embedment_rounding),
      member("front_embedment_input", &app::FrontSheetPile::front_embedment_input),
      member("front_embedment_depth", &app::FrontSheetPile::front_embedment_depth),
      member("virtual_seabed_method", &app::FrontSheetPile::virtual_seabed_method),
      member("virtual_seabed_level", &app::FrontSheetPile::virtual_seabed_level),
      member("front_moment_level_count", &app::FrontSheetPile::front_moment_level_count),
      member("front_moment_levels", &app::FrontSheetPile::front_moment_levels),
      member("front_steel_selection", &app::FrontSheetPile::front_steel_selection),
      member("front_added_steel_selection", &app::FrontSheetPile::front_added_steel_selection),
      member("pipe_sheet_piles", &app::FrontSheetPile::pipe_sheet_piles),
      member("front_pc_selection", &app::FrontSheetPile::front_pc_selection),
      member("front_added_pc_selection", &app::FrontSheetPile::front_added_pc_selection),
  };
  return list;
}

// No entry looks at its neighbours. tie_load_width prints what is stored whatever
// tie_load_width_mode holds, and pile_distance does so whatever pile_distance_input holds. The
// text shows the state of the data and does not say whether a calculation uses the value.
const std::vector<Member<app::TieAndWale>>& members_of(const app::TieAndWale*) {
  static const std::vector<Member<app::TieAndWale>> list = {
      member("tie_kind", &app::TieAndWale::tie_kind),
      member("tie_material", &app::TieAndWale::tie_material),
      member("tie_load_width_mode", &app::TieAndWale::tie_load_width_mode),
      member("tie_load_width", &app::TieAndWale::tie_load_width),
      member("tie_load_width_piles", &app::TieAndWale::tie_load_width_piles),
      member("tie_angle_section", &app::TieAndWale::tie_angle_section),
      member("tie_angle_plan", &app::TieAndWale::tie_angle_plan),
      member("pile_distance_digits", &app::TieAndWale::pile_distance_digits),
      member("pile_distance_rounding", &app::TieAndWale::pile_distance_rounding),
      member("pile_distance_input", &app::TieAndWale::pile_distance_input),
      member("pile_distance", &app::TieAndWale::pile_distance),
      member("tie_rod_allowable_stress", &app::TieAndWale::tie_rod_allowable_stress),
      member("wale_allowable_stress", &app::TieAndWale::wale_allowable_stress),
      member("tie_tension_handling", &app::TieAndWale::tie_tension_handling),
      member("wale_moment_divisor", &app::TieAndWale::wale_moment_divisor),
      member("wale_present", &app::TieAndWale::wale_present),
  };
  return list;
}

// Values that look like alternatives, from kh_direct to kh_e0, are separate members beside
// anchorage_kh_method, and each can be printed at any time. The search goes through the entries
// one after another and compares names, which suits single look-ups better than reading a whole
// record in a tight loop.
const std::vector<Member<app::Anchorage>>& members_of(const app::Anchorage*) {
  static const std::vector<Member<app::Anchorage>> list = {
      member("anchorage_embedment_method", &app::Anchorage::anchorage_embedment_method),
      member("displacement_check", &app::Anchorage::displacement_check),
      member("anchorage_designation", &app::Anchorage::anchorage_designation),
      member("anchorage_u_pile_type", &app::Anchorage::anchorage_u_pile_type),
      member("anchorage_material", &app::Anchorage::anchorage_material),
      member("anchorage_young_modulus", &app::Anchorage::anchorage_young_modulus),
      member("anchorage_young_exponent", &app::Anchorage::anchorage_young_exponent),
      member("anchorage_allowable_stress", &app::Anchorage::anchorage_allowable_stress),
      member("allowable_displacement", &app::Anchorage::allowable_displacement),
      member("effective_width", &app::Anchorage::effective_width),
      member("virtual_projection", &app::Anchorage::virtual_projection),
      member("anchorage_reserved_value", &app::Anchorage::anchorage_reserved_value),
      member("projection_reference", &app::Anchorage::projection_reference),
      member("anchorage_rise_position", &app::Anchorage::anchorage_rise_position),
      member("anchorage_rise_deeper", &app::Anchorage::anchorage_rise_deeper),
      member("failure_plane_crossing", &app::Anchorage::failure_plane_crossing),
      member("anchorage_kh_method", &app::Anchorage::anchorage_kh_method),
      member("kh_direct", &app::Anchorage::kh_direct),
      member("kh_n_yokoyama", &app::Anchorage::kh_n_yokoyama),
      member("kh_n_1500", &app::Anchorage::kh_n_1500),
      member("kh_n_road_bridge", &app::Anchorage::kh_n_road_bridge),
      member("kh_n_fukuoka", &app::Anchorage::kh_n_fukuoka),
      member("kh_cohesion", &app::Anchorage::kh_cohesion),
      member("kh_e0", &app::Anchorage::kh_e0),
      member("road_bridge_loading_width", &app::Anchorage::road_bridge_loading_width),
      member("road_bridge_alpha", &app::Anchorage::road_bridge_alpha),
      member("lateral_constant_method", &app::Anchorage::lateral_constant_method),
      member("lateral_constant", &app::Anchorage::lateral_constant),
      member("lateral_mean_n", &app::Anchorage::lateral_mean_n),
      member("lateral_n_increase", &app::Anchorage::lateral_n_increase),
      member("kh_reduction", &app::Anchorage::kh_reduction),
      member("anchorage_embedment_factor", &app::Anchorage::anchorage_embedment_factor),
      member("anchorage_embedment_rounding", &app::Anchorage::anchorage_embedment_rounding),
      member("anchorage_embedment_input", &app::Anchorage::anchorage_embedment_input),
      member("anchorage_embedment_depth", &app::Anchorage::anchorage_embedment_depth),
      member("anchorage_moment_level_count", &app::Anchorage::anchorage_moment_level_count),
      member("anchorage_moment_levels", &app::Anchorage::anchorage_moment_levels),
      member("joint_efficiency_flag", &app::Anchorage::joint_efficiency_flag),
      member("joint_efficiency_embedment", &app::Anchorage::joint_efficiency_embedment),
      member("joint_efficiency_section_i", &app::Anchorage::joint_efficiency_section_i),
      member("joint_efficiency_section_z", &app::Anchorage::joint_efficiency_section_z),
      member("anchorage_steel_selection", &app::Anchorage::anchorage_steel_selection),
      member("anchorage_added_steel_selection", &app::Anchorage::anchorage_added_steel_selection),
      member("anchor_pipe_piles", &app::Anchorage::anchor_pipe_piles),
      member("anchorage_pc_selection", &app::Anchorage::anchorage_pc_selection),
      member("anchorage_added_pc_selection", &app::Anchorage::anchorage_added_pc_selection),
      member("anchor_h_piles", &app::Anchorage::anchor_h_piles),
  };
  return list;
}

// The levels here carry the prefix plate_, so plate_tie_level is a different field from tie_level
// and anchorage_tie_level of the basic conditions. Printing one tells nothing about the others,
// since no value is derived or compared on the way.
const std::vector<Member<app::AnchorPlate>>& members_of(const app::AnchorPlate*) {
  static const std::vector<Member<app::AnchorPlate>> list = {
      member("plate_top_level", &app::AnchorPlate::plate_top_level),
      member("plate_bottom_level", &app::AnchorPlate::plate_bottom_level),
      member("plate_tie_level", &app::AnchorPlate::plate_tie_level),
      member("plate_safety_factor", &app::AnchorPlate::plate_safety_factor),
      member("plate_rise_position", &app::AnchorPlate::plate_rise_position),
      member("plate_rise_deeper", &app::AnchorPlate::plate_rise_deeper),
      member("plate_check_method", &app::AnchorPlate::plate_check_method),
      member("plate_thickness", &app::AnchorPlate::plate_thickness),
      member("bar_cover", &app::AnchorPlate::bar_cover),
      member("bar_pitch", &app::AnchorPlate::bar_pitch),
      member("bar_grade", &app::AnchorPlate::bar_grade),
      member("bar_allowable_tension", &app::AnchorPlate::bar_allowable_tension),
      member("bar_yield_strength", &app::AnchorPlate::bar_yield_strength),
      member("bar_size", &app::AnchorPlate::bar_size),
      member("concrete_allowable_compression", &app::AnchorPlate::concrete_allowable_compression),
      member("concrete_allowable_shear", &app::AnchorPlate::concrete_allowable_shear),
      member("concrete_allowable_bond", &app::AnchorPlate::concrete_allowable_bond),
      member("concrete_strength", &app::AnchorPlate::concrete_strength),
      member("concrete_young_modulus", &app::AnchorPlate::concrete_young_modulus),
      member("bar_young_modulus", &app::AnchorPlate::bar_young_modulus),
      member("gamma_c", &app::AnchorPlate::gamma_c),
      member("gamma_s", &app::AnchorPlate::gamma_s),
      member("gamma_f", &app::AnchorPlate::gamma_f),
      member("gamma_b_bending", &app::AnchorPlate::gamma_b_bending),
      member("gamma_b_shear", &app::AnchorPlate::gamma_b_shear),
      member("gamma_i", &app::AnchorPlate::gamma_i),
      member("crack_width_coefficient", &app::AnchorPlate::crack_width_coefficient),
      member("crack_check_code", &app::AnchorPlate::crack_check_code),
      member("plate_surcharge_pressure", &app::AnchorPlate::plate_surcharge_pressure),
      member("plate_surcharge_angle", &app::AnchorPlate::plate_surcharge_angle),
  };
  return list;
}

// Many names repeat those of Anchorage with group_ in front: kh_direct there is group_kh_direct
// here, and the unprefixed name gives nullopt in this list. The pattern is not complete, because
// road_bridge_alpha has its counterpart in group_alpha. The members for pipe and H piles are flat
// names too, so group_pipe_diameter is one step of a path and not three.
const std::vector<Member<app::AnchorPileGroup>>& members_of(const app::AnchorPileGroup*) {
  static const std::vector<Member<app::AnchorPileGroup>> list = {
      member("cap_top_level", &app::AnchorPileGroup::cap_top_level),
      member("cap_bottom_level", &app::AnchorPileGroup::cap_bottom_level),
      member("cap_width", &app::AnchorPileGroup::cap_width),
      member("group_tie_level", &app::AnchorPileGroup::group_tie_level),
      member("cap_tie_offset", &app::AnchorPileGroup::cap_tie_offset),
      member("group_method", &app::AnchorPileGroup::group_method),
      member("group_rise_position", &app::AnchorPileGroup::group_rise_position),
      member("group_rise_deeper", &app::AnchorPileGroup::group_rise_deeper),
      member("concrete_unit_weight", &app::AnchorPileGroup::concrete_unit_weight),
      member("group_young_modulus", &app::AnchorPileGroup::group_young_modulus),
      member("group_failure_plane_crossing", &app::AnchorPileGroup::group_failure_plane_crossing),
      member("group_kh_method", &app::AnchorPileGroup::group_kh_method),
      member("group_kh_direct", &app::AnchorPileGroup::group_kh_direct),
      member("group_kh_n_yokoyama", &app::AnchorPileGroup::group_kh_n_yokoyama),
      member("group_kh_n_1500", &app::AnchorPileGroup::group_kh_n_1500),
      member("group_kh_n_road_bridge", &app::AnchorPileGroup::group_kh_n_road_bridge),
      member("group_kh_n_fukuoka", &app::AnchorPileGroup::group_kh_n_fukuoka),
      member("group_kh_cohesion", &app::AnchorPileGroup::group_kh_cohesion),
      member("group_kh_e0", &app::AnchorPileGroup::group_kh_e0),
      member("group_alpha", &app::AnchorPileGroup::group_alpha),
      member("group_kh_reduction", &app::AnchorPileGroup::group_kh_reduction),
      member("pile_head_spring", &app::AnchorPileGroup::pile_head_spring),
      member("group_pile_kind", &app::AnchorPileGroup::group_pile_kind),
      member("group_pipe_bottom_level", &app::AnchorPileGroup::group_pipe_bottom_level),
      member("group_pipe_diameter", &app::AnchorPileGroup::group_pipe_diameter),
      member("group_pipe_thickness", &app::AnchorPileGroup::group_pipe_thickness),
      member("group_pipe_second_moment", &app::AnchorPileGroup::group_pipe_second_moment),
      member("group_pipe_modulus", &app::AnchorPileGroup::group_pipe_modulus),
      member("group_pipe_extra", &app::AnchorPileGroup::group_pipe_extra),
      member("group_pipe_material", &app::AnchorPileGroup::group_pipe_material),
      member("group_pipe_batter", &app::AnchorPileGroup::group_pipe_batter),
      member("group_h_bottom_level", &app::AnchorPileGroup::group_h_bottom_level),
      member("group_h_height", &app::AnchorPileGroup::group_h_height),
      member("group_h_width", &app::AnchorPileGroup::group_h_width),
      member("group_h_web", &app::AnchorPileGroup::group_h_web),
      member("group_h_flange", &app::AnchorPileGroup::group_h_flange),
      member("group_h_second_moment", &app::AnchorPileGroup::group_h_second_moment),
      member("group_h_modulus", &app::AnchorPileGroup::group_h_modulus),
      member("group_h_extra", &app::AnchorPileGroup::group_h_extra),
      member("group_h_material", &app::AnchorPileGroup::group_h_material),
      member("group_h_batter", &app::AnchorPileGroup::group_h_batter),
      member("qu_divisor", &app::AnchorPileGroup::qu_divisor),
      member("group_projection", &app::AnchorPileGroup::group_projection),
      member("driving_method", &app::AnchorPileGroup::driving_method),
      member("bored_tip_method", &app::AnchorPileGroup::bored_tip_method),
      member("bearing_third_switch", &app::AnchorPileGroup::bearing_third_switch),
      member("skin_friction_code", &app::AnchorPileGroup::skin_friction_code),
      member("embedded_eta", &app::AnchorPileGroup::embedded_eta),
      member("bored_ratio", &app::AnchorPileGroup::bored_ratio),
      member("bearing_n_values", &app::AnchorPileGroup::bearing_n_values),
      member("bearing_qu", &app::AnchorPileGroup::bearing_qu),
  };
  return list;
}

// The speeds, service lives and allowances come in pairs with front_ and member_, but the
// reduction rates are front_reduction_rate and anchorage_reduction_rate. A path made by swapping
// the prefix would therefore miss the second rate.
const std::vector<Member<app::Corrosion>>& members_of(const app::Corrosion*) {
  static const std::vector<Member<app::Corrosion>> list = {
      member("cathodic_protection", &app::Corrosion::cathodic_protection),
      member("cathodic_protection_rate", &app::Corrosion::cathodic_protection_rate),
      member("cathodic_protection_years", &app::Corrosion::cathodic_protection_years),
      member("front_corrosion_speed", &app::Corrosion::front_corrosion_speed),
      member("front_service_life", &app::Corrosion::front_service_life),
      member("front_corrosion_allowance", &app::Corrosion::front_corrosion_allowance),
      member("front_reduction_rate", &app::Corrosion::front_reduction_rate),
      member("member_corrosion_speed", &app::Corrosion::member_corrosion_speed),
      member("member_service_life", &app::Corrosion::member_service_life),
      member("member_corrosion_allowance", &app::Corrosion::member_corrosion_allowance),
      member("anchorage_reduction_rate", &app::Corrosion::anchorage_reduction_rate),
      member("corroded_section_method", &app::Corrosion::corroded_section_method),
      member("significant_digits", &app::Corrosion::significant_digits),
  };
  return list;
}

// The names do not form a full grid: the active, passive and replacement sides each have an entry
// for layers, but for pile soil there are entries for the active and the replacement side alone.
// "passive_pile_soil" gives nullopt. As with the tables above, soil_layer_count does not restrict
// the indexes.
const std::vector<Member<app::SoilLayers>>& members_of(const app::SoilLayers*) {
  static const std::vector<Member<app::SoilLayers>> list = {
      member("replacement_soil", &app::SoilLayers::replacement_soil),
      member("replacement_soil_properties", &app::SoilLayers::replacement_soil_properties),
      member("replacement_surcharge", &app::SoilLayers::replacement_surcharge),
      member("active_layers", &app::SoilLayers::active_layers),
      member("passive_layers", &app::SoilLayers::passive_layers),
      member("replacement_layers", &app::SoilLayers::replacement_layers),
      member("active_pile_soil", &app::SoilLayers::active_pile_soil),
      member("replacement_pile_soil", &app::SoilLayers::replacement_pile_soil),
      member("slip_circle_kh", &app::SoilLayers::slip_circle_kh),
      member("soil_layer_count", &app::SoilLayers::soil_layer_count),
      member("backfill_top_level", &app::SoilLayers::backfill_top_level),
      member("backfill_bottom_level", &app::SoilLayers::backfill_bottom_level),
      member("backfill_top_width", &app::SoilLayers::backfill_top_width),
      member("backfill_slope", &app::SoilLayers::backfill_slope),
  };
  return list;
}

// The case is chosen by the member name, normal_forces or seismic_forces. There is no entry for
// towing, although the basic conditions have a case_towing.
const std::vector<Member<app::OtherForces>>& members_of(const app::OtherForces*) {
  static const std::vector<Member<app::OtherForces>> list = {
      member("normal_forces", &app::OtherForces::normal_forces),
      member("seismic_forces", &app::OtherForces::seismic_forces),
  };
  return list;
}

// The record has a single member, yet its level is not skipped. In
// "arbitrary_pressure.arbitrary_tables[0].levels[2]" both names must be given; the steps then take
// the table's index, the name levels and the row's index in turn.
const std::vector<Member<app::ArbitraryPressure>>& members_of(const app::ArbitraryPressure*) {
  static const std::vector<Member<app::ArbitraryPressure>> list = {
      member("arbitrary_tables", &app::ArbitraryPressure::arbitrary_tables),
  };
  return list;
}

// This is the root list: the first name of every path is looked up here. Single values and whole
// records stand side by side, and the entry does not show which is which. The type of the field
// settles it, so "job_title" can end a path only if that field is a plain value, while a name that
// leads to a record needs a further step.
const std::vector<Member<app::ProjectData>>& members_of(const app::ProjectData*) {
  static const std::vector<Member<app::ProjectData>> list = {
      member("app_path", &app::ProjectData::app_path),
      member("file_path", &app::ProjectData::file_path),
      member("file_dir", &app::ProjectData::file_dir),
      member("file_base", &app::ProjectData::file_base),
      member("sys_version", &app::ProjectData::sys_version),
      member("hkeban_from_run", &app::ProjectData::hkeban_from_run),
      member("cal_mode_default", &app::ProjectData::cal_mode_default),
      member("data_version", &app::ProjectData::data_version),
      member("data_modified", &app::ProjectData::data_modified),
      member("cal_mode", &app::ProjectData::cal_mode),
      member("job_title", &app::ProjectData::job_title),
      member("basic_conditions", &app::ProjectData::basic_conditions),
      member("seismic_conditions", &app::ProjectData::seismic_conditions),
      member("front_sheet_pile", &app::ProjectData::front_sheet_pile),
      member("tie_and_wale", &app::ProjectData::tie_and_wale),
      member("anchorage", &app::ProjectData::anchorage),
      member("anchor_plate", &app::ProjectData::anchor_plate),
      member("anchor_pile_group", &app::ProjectData::anchor_pile_group),
      member("corrosion", &app::ProjectData::corrosion),
      member("soil_layers", &app::ProjectData::soil_layers),
      member("other_forces", &app::ProjectData::other_forces),
      member("arbitrary_pressure", &app::ProjectData::arbitrary_pressure),
  };
  return list;
}

}  // namespace

// Called without a precision, to_chars gives the fewest digits that read back as exactly the same
// double, so 0.1 prints as "0.1" and not with the tail of its binary value. The fixed format keeps
// exponents out, however large or small the value. Values that are not finite come out as words
// such as "inf" or "nan".
std::string shortest_decimal(double value) {
  // Negative zero also compares equal to 0.0, so it is caught here and prints as "0"; to_chars
  // would write "-0".
  if (value == 0.0) return "0";
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // smallest ones need somewhat more than 320 characters after it. With 400 there is room for a
  // sign as well, which is why the error code of the result is not looked at.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  // to_chars writes no terminating null character, so the end of the text has to be taken from the
  // returned pointer.
  return std::string(buffer, result.ptr);
}

// The quotation mark and the backslash get a backslash in front, so a"b becomes "a\"b". The
// backslash has to be escaped as well: a text ending in one would otherwise turn the closing mark
// into an escaped character. Other characters, line breaks among them, pass unchanged. The text
// must be in an encoding where these two bytes stand for nothing else, as in UTF-8.
std::string quote_text(std::string_view text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + "\"";
}

// A caller writes the path without a leading dot, as in "basic_conditions.tie_level".
std::optional<std::string> field_text(const app::ProjectData& data, std::string_view path) {
  // The dot put in front lets the root go through the same record overload as the nested records.
  // An empty path becomes "." and a path that already begins with a dot becomes "..name"; both
  // give an empty name, which no list holds, and so nullopt. The views passed down the recursion
  // point into this temporary string, which lives until the call has returned, and the result owns
  // its own text.
  return print(data, "." + std::string(path));
}

}  // namespace tools
