/*
 * Walks a project's fields through one set of templates, so reading and writing share the same
 * order, line breaks and code ranges. `transfer_project` calls four stages in a fixed order; these
 * use `fields` for part of a line, `record` for a whole line and `block` for a part that may be
 * missing. Order matters beyond the file position: several defaults and conversions use fields
 * that an earlier record has filled. With version 9 and every block present, no assignment in this
 * code runs, so a writer's data change only if its Io changes them. Nothing here tests for
 * failure, so an Io that refuses a value must stop the walk itself.
 */
#pragma once
// The record layout of the project file, from line 3 (the structure mode) to
// the last record, described once for both directions.
//
// `transfer_project` walks the records in file order and hands every field to
// an Io: the writer (version 9, every block present) writes the fields, the
// reader reads them. The reader's Io reports the file's layout version, so
// the older layouts read fewer items and their missing fields get the values
// set here; the reader's Io also tells whether an optional block is present,
// and a missing block takes the defaults given beside it.
//
// Io provides:
//   static constexpr bool kReading;
//   int version() const;
//   void item(std::int16_t&), item(std::int32_t&), item(double&);
//   void item(const Code&);                       // a switch, flag or kind
//   void text(std::string& field, std::size_t chars);
//   void zero_in_place_of(std::int16_t& field);   // a constant 0 in the file
//   void count(std::int16_t& field, int max);     // a row count of a table
//   void end_line();
//   bool block_present();                         // an optional block follows
//   void selection_list(std::int16_t row_count, FlagAt flag_at);

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "formats/anchorage_types.h"
#include "formats/tie_rod_steels.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace app::layout {

// The values a switch, a flag or a kind of the file can take. The pages
// store nothing else, so a reader refuses any other value as damage.
struct CodeRange {
  // Both ends belong to the range: {1, 4} accepts 1, 2, 3 and 4, and refuses 0 and 5.
  std::int16_t low;
  std::int16_t high;
};

// Several ranges below have equal limits under different names. The limits alone decide what is
// accepted, so widening one range does not widen another that happens to match it today.
inline constexpr CodeRange kNoYes{0, 1};
inline constexpr CodeRange kCheckBox{0, 2};  // off, on, greyed
inline constexpr CodeRange kTwoChoices{0, 1};
inline constexpr CodeRange kThreeChoices{0, 2};
inline constexpr CodeRange kFourChoices{0, 3};
inline constexpr CodeRange kSubgradeMethods{0, 6};       // given, six ways from N, C or E0
inline constexpr CodeRange kFrontDesignations{0, 6};     // U, Z, steel list, pipe, three PC
inline constexpr CodeRange kAnchorDesignations{0, 8};    // as the front wall, then H and pipe piles
inline constexpr CodeRange kPipeJoints{0, 5};            // given spacing, five joint types
inline constexpr CodeRange kTieSteels{0, formats::kLastTieRodSteelIndex};  // SS400 .. high-tensile steel 740
inline constexpr CodeRange kHydrodynamicPressure{1, 2};  // acts, does not act
inline constexpr CodeRange kDrivingMethods{1, 4};        // driven, bored, embedded, cast in place
inline constexpr CodeRange kBoredTipMethods{1, 6};
inline constexpr CodeRange kBarGrades{0, 5};             // SR235 .. SD390
inline constexpr CodeRange kBarSizes{0, 13};             // chosen automatically, D6 .. D51
inline constexpr CodeRange kSeismicDigits{2, 3};
inline constexpr CodeRange kAnchorageTypeCodes{formats::kFirstAnchorageType, formats::kLastAnchorageType};

// A code item: its field and its values.
struct Code {
  // Refers to the caller's field and owns nothing, so a Code must not outlive the project data.
  // Those built in the argument list of `record` or `fields` live until that call returns, which
  // is long enough for the Io to store through them.
  std::int16_t& field;
  CodeRange range;
  // Takes an int, so a caller can test a parsed number before narrowing it to the 16 bits of the
  // field.
  bool holds(int value) const { return value >= range.low && value <= range.high; }
};

// Needs a field that can be changed, even for writing, which is why the whole walk takes its data
// by non-const reference.
inline Code code(std::int16_t& field, CodeRange range) { return {field, range}; }

// What a reader says of a code outside its values, read on line `line`.
inline std::string code_refusal(const Code& code, int line) {
  return std::to_string(line) + " 行目: 区分値 " + std::to_string(code.field) + " が範囲（" +
         std::to_string(code.range.low) + "～" + std::to_string(code.range.high) + "）にありません。";
}

// Items of one line without its end.
template <class Io, class... Fields>
void fields(Io& io, Fields&&... values) {
  (io.item(values), ...);
}

// One line of items.
template <class Io, class... Fields>
void record(Io& io, Fields&&... values) {
  (io.item(values), ...);
  // Ends the line after the last item; the comma fold above hands over the items strictly from
  // left to right, so the argument order of a call is the order in the file. A line built from
  // several `fields` calls needs its own `end_line` or a closing `record`.
  io.end_line();
}

// An optional block: read or written when present, defaults otherwise.
template <class Io, class Transfer, class Defaults>
void block(Io& io, Transfer transfer, Defaults defaults) {
  // Asked once for each block, and exactly one of the two callables then runs. The call passes no
  // name or number for the block, so the Io can tell blocks apart only by the order of the calls.
  if (io.block_present()) {
    transfer();
  } else {
    // Must set the fields that `transfer` would have read; a field left out here keeps whatever
    // the data held before.
    defaults();
  }
}

template <class Io>
void section_selection(Io& io, SectionSelectionTable& table) {
  // Ten entries go on a line, so entry 23 is the fourth item of the third line. The division drops
  // a remainder: kSelectionEntriesStored has to be a multiple of ten, or the last entries would
  // not reach the file.
  for (int line = 0; line < kSelectionEntriesStored / 10; ++line) {
    for (int i = 0; i < 10; ++i) io.item(table.entries[line * 10 + i]);
    io.end_line();
  }
  // The count is not an item of the file. A reader derives it from the entries just read, so this
  // must follow the loop; for a writer the statement is not compiled in.
  if constexpr (Io::kReading) table.count = count_selected_sections(table);
}

template <class Io>
void soil_rows(Io& io, std::array<SoilLayerRow, 16>& rows) {
  // The array has 16 rows, but just the first kSoilRowsStored are transferred, so that constant
  // must not exceed 16. Rows beyond it keep their earlier contents.
  for (int r = 0; r < kSoilRowsStored; ++r) {
    SoilLayerRow& row = rows[r];
    record(io, row.top_level, row.unit_weight[0], row.unit_weight[1],
           code(row.soil_kind, kThreeChoices), row.strength[0], row.strength[1], row.strength[2]);
  }
}

template <class Io>
void pile_soil_rows(Io& io, std::array<PileSoilRow, 16>& rows) {
  for (int r = 0; r < kSoilRowsStored; ++r) {
    record(io, rows[r].mean_n, code(rows[r].negative_friction[0], kThreeChoices),
           code(rows[r].negative_friction[1], kThreeChoices));
  }
}

template <class Io>
void force_rows(Io& io, std::array<OtherForceRow, 4>& rows) {
  for (int r = 0; r < kForceRowsStored; ++r) {
    // The name goes through `text` with a fixed size in characters, not through `item`. No
    // `end_line` is called between it and the three numbers; the `record` below ends the line.
    io.text(rows[r].force_name, kForceNameChars);
    record(io, rows[r].row_flag, rows[r].horizontal_force, rows[r].acting_level);
  }
}

// Rows 1 to n of a catalog table's flags, n kept within the table.
inline int usable_rows(std::int16_t row_count) {
  // Keeps a bad count from indexing outside the table: -1 gives 0, and a count above
  // kCatalogRowsMax gives kCatalogRowsMax.
  return std::clamp<int>(row_count, 0, kCatalogRowsMax);
}

template <class FlagAt>
void select_all(std::int16_t row_count, FlagAt flag_at) {
  // The loop includes both 0 and the last row: a count of 3 sets flags 0, 1, 2 and 3, and a count
  // of 0 still sets flag 0. The flags therefore need kCatalogRowsMax + 1 entries.
  for (int i = 0; i <= usable_rows(row_count); ++i) flag_at(i) = 1;
}

inline auto tie_flags(TaiZaiKind& kind) {
  // The explicit return type makes the lambda return a reference; without it a copy would come
  // back and setting a flag would have no effect on the table. The lambda holds a reference to
  // `kind`, which must outlive it.
  return [&kind](int i) -> std::int16_t& { return kind.selected[i]; };
}

inline auto wale_flags(HroksTable& wales) {
  // Same contract as `tie_flags`, but here the flag is a member of each row, not an array of its
  // own. The accessor hides that difference from `select_all` and `selection_list`.
  return [&wales](int i) -> std::int16_t& { return wales.rows[i].selected; };
}

// Records R004 to R026: present in every file.
template <class Io>
void base_records(Io& io, ProjectData& p) {
  BasicConditions& b = p.basic_conditions;
  SeismicConditions& s = p.seismic_conditions;
  FrontSheetPile& f = p.front_sheet_pile;
  TieAndWale& t = p.tie_and_wale;
  Anchorage& a = p.anchorage;
  Corrosion& c = p.corrosion;
  SoilLayers& soil = p.soil_layers;
  const int version = io.version();

  // For an older layout nothing is assigned here, so the mode keeps what the caller's ProjectData
  // held. It is 0 only if the caller passes data in which it starts at 0.
  if (version >= 9) record(io, code(p.cal_mode, kTwoChoices));  // older files: the mode stays 0
  record(io, code(b.design_standard, kTwoChoices), code(b.embedment_method, kThreeChoices),
         code(a.anchorage_embedment_method, kThreeChoices), code(b.case_normal, kNoYes),
         code(b.case_seismic, kNoYes), b.water_unit_weight, b.surcharge_active[0], b.surcharge_active[1],
         b.clay_collapse_angle_normal[0], b.clay_collapse_angle_normal[1],
         b.clay_collapse_angle_seismic[0], b.clay_collapse_angle_seismic[1]);

  // This call and the next two steps share one line, which the `record` after the branch ends. The
  // first seabed level comes last here so that the second can follow it directly.
  fields(io, b.design_water_level[0], b.design_water_level[1], b.design_water_level[2],
         code(b.residual_water_method, kThreeChoices), b.superstructure_top_level, b.sheet_pile_top_level, b.tie_level,
         b.anchorage_top_offset, b.design_seabed_level[0]);
  if (version >= 8) {
    fields(io, b.design_seabed_level[1]);
  } else {
    // Layouts before 8 have a single seabed level, so the second takes the same value: a file with
    // -10.0 gives -10.0 in both. The copy must follow the read of entry 0.
    b.design_seabed_level[1] = b.design_seabed_level[0];
  }
  record(io, b.seabed_slope_angle, b.cohesion_reference_level, b.last_layer_bottom_level);

  record(io, code(s.seismic_kh_method, kTwoChoices), s.design_kh, s.regional_kh_factors[0],
         s.regional_kh_factors[1], s.regional_kh_factors[2], code(s.apparent_kh_method, kFourChoices),
         s.apparent_kh, code(s.apparent_kh_rounding, kTwoChoices), code(s.kh_at_rwl, kTwoChoices),
         code(s.kh_at_lwl, kTwoChoices), code(s.clay_seismic_formula, kThreeChoices),
         code(s.clay_seismic_method, kFourChoices));

  fields(io, code(f.front_pile_designation, kFrontDesignations), code(f.front_u_pile_type, kFourChoices),
         code(f.front_material, kTwoChoices), f.front_young_modulus);
  // The exponent's place in the line is held by a constant 0. Dropping the call would shift the
  // allowable stresses that follow by one item.
  io.zero_in_place_of(f.front_young_exponent);
  record(io, f.front_allowable_stress[0], f.front_allowable_stress[1],
         code(f.front_safety_factor_switch, kTwoChoices), code(f.moment_range_end, kTwoChoices));

  section_selection(io, f.front_steel_selection);
  section_selection(io, f.front_added_steel_selection);
  for (int r = 0; r < kPileRowsStored; ++r) {
    PipeSheetPileRow& row = f.pipe_sheet_piles[r];
    fields(io, row.outer_diameter, row.thickness, code(row.joint_code, kPipeJoints), row.joint_spacing);
    // The three section values close the row's line from version 6 on. In an older layout the line
    // ends after the joint spacing, and the values are cleared so that none remain from earlier
    // data.
    if (version >= 6) {
      fields(io, row.second_moment, row.section_modulus, row.section_area);
    } else {
      row.second_moment = row.section_modulus = row.section_area = 0.0;
    }
    io.end_line();
    // Converts old joint codes once the row is read. The test on code 0 must come before the one
    // that turns 4 into 0: a row with code 4 and spacing 0.2 ends as code 0 and keeps 0.2, while a
    // row that had code 0 gets spacing 0.0. In the reverse order the first row would lose its
    // spacing too.
    if (version <= 3) {
      // Those layouts had no joint spacing for code 0 and another number for
      // the L-75 joint.
      if (row.joint_code == 0) row.joint_spacing = 0.0;
      if (row.joint_code == 4) row.joint_code = 0;
    }
  }
  section_selection(io, f.front_pc_selection);
  section_selection(io, f.front_added_pc_selection);

  record(io, code(t.tie_kind, kFourChoices), code(t.tie_material, kTieSteels), t.tie_load_width,
         t.tie_angle_section);

  fields(io, code(a.anchorage_designation, kAnchorDesignations), code(a.anchorage_u_pile_type, kFourChoices),
         code(a.anchorage_material, kTwoChoices), a.anchorage_young_modulus);
  io.zero_in_place_of(a.anchorage_young_exponent);
  fields(io, a.anchorage_allowable_stress[0], a.anchorage_allowable_stress[1]);
  // The third stress stands in the middle of the line from version 7 on. Reading it for an older
  // layout would take the first effective width instead and shift the rest.
  if (version >= 7) {
    fields(io, a.anchorage_allowable_stress[2]);
  } else {
    a.anchorage_allowable_stress[2] = 0.0;
  }
  // The reserved value read here is used again much later, as the default for the three virtual
  // projections.
  record(io, a.effective_width[0], a.effective_width[1], a.anchorage_reserved_value,
         code(a.anchorage_rise_position, kThreeChoices), code(a.anchorage_kh_method, kSubgradeMethods));
  // Changes the anchorage designation only; the front wall keeps 3 for its pipe piles. It must run
  // after the item has been read and before later code relies on the current numbering.
  if (version <= 3 && a.anchorage_designation == 3) a.anchorage_designation = 8;  // steel pipe pile

  // One line feeds two structures: the subgrade and lateral values go to the anchorage, the
  // replacement soil and its surcharges to the soil layers. The file order decides the grouping
  // here, not the owner of a field.
  record(io, a.kh_direct, a.kh_n_yokoyama, a.kh_n_1500, code(a.lateral_constant_method, kThreeChoices),
         a.lateral_constant, a.lateral_mean_n, a.lateral_n_increase, code(soil.replacement_soil, kNoYes),
         soil.replacement_soil_properties[0], soil.replacement_soil_properties[1],
         soil.replacement_soil_properties[2], soil.replacement_surcharge[0],
         soil.replacement_surcharge[1]);

  section_selection(io, a.anchorage_steel_selection);
  section_selection(io, a.anchorage_added_steel_selection);
  for (int r = 0; r < kPileRowsStored; ++r) {
    PipePileRow& row = a.anchor_pipe_piles[r];
    fields(io, row.outer_diameter, row.thickness);
    if (version >= 6) {
      fields(io, row.second_moment, row.section_modulus, row.extra_value);
    } else {
      row.second_moment = row.section_modulus = row.extra_value = 0.0;
    }
    io.end_line();
  }
  section_selection(io, a.anchorage_pc_selection);
  section_selection(io, a.anchorage_added_pc_selection);
  for (int r = 0; r < kPileRowsStored; ++r) {
    HPileRow& row = a.anchor_h_piles[r];
    fields(io, row.height, row.width, row.web_thickness, row.flange_thickness, row.second_moment,
           row.section_modulus);
    if (version >= 6) {
      fields(io, row.extra_value);
    } else {
      row.extra_value = 0.0;
    }
    io.end_line();
  }

  // Of the member service lives, just entry 1 is stored here. Entries 0, 2 and 3 come from later
  // optional blocks, and the default for entry 0 copies this one.
  record(io, code(c.cathodic_protection, kNoYes), c.cathodic_protection_rate, c.cathodic_protection_years,
         c.front_corrosion_speed[0], c.front_corrosion_speed[1], c.front_service_life,
         c.front_reduction_rate, c.member_corrosion_speed[0], c.member_corrosion_speed[1],
         c.member_service_life[1], c.anchorage_reduction_rate, code(c.corroded_section_method, kTwoChoices),
         c.significant_digits);

  // Active rows come before passive ones, and normal forces before seismic ones. The rows carry no
  // mark of which table they belong to, so swapping two calls would exchange the tables unnoticed.
  soil_rows(io, soil.active_layers);
  soil_rows(io, soil.passive_layers);
  force_rows(io, p.other_forces.normal_forces);
  force_rows(io, p.other_forces.seismic_forces);
}

// Records R027 to R031, each an optional block of its own.
template <class Io>
void early_optional_records(Io& io, ProjectData& p) {
  TieAndWale& t = p.tie_and_wale;
  Anchorage& a = p.anchorage;
  FrontSheetPile& f = p.front_sheet_pile;
  Corrosion& c = p.corrosion;
  const int version = io.version();

  block(io, [&] {
    record(io, c.member_corrosion_speed[2], c.member_service_life[0], c.member_service_life[2]);
  }, [&] {
    c.member_corrosion_speed[2] = 0.0;
    // Copies a value read by `base_records`, so that stage must already have run. If the file
    // gives 50 for entry 1 and lacks this block, entry 0 becomes 50 as well, while entry 2 becomes
    // 0.
    c.member_service_life[0] = c.member_service_life[1];
    c.member_service_life[2] = 0;
  });

  block(io, [&] {
    if (version <= 1) {
      // The oldest layouts store the number of decimals of the distance.
      record(io, t.pile_distance_digits);
      // Turns a number of decimals into a rounding step: 0 gives 1.0, 1 gives 0.1 and 2 gives
      // about 0.01. From version 2 on the file holds the step itself, and the digits field is then
      // left as it was.
      t.pile_distance_rounding =
          t.pile_distance_digits == 0 ? 1.0 : std::pow(0.1, t.pile_distance_digits);
    } else {
      record(io, t.pile_distance_rounding);
    }
  }, [&] {
    t.pile_distance_digits = 0;
    // A missing block gives a step of 0.5, which no whole number of decimals would produce, so the
    // digits and the step do not match in this case.
    t.pile_distance_rounding = 0.5;
  });

  block(io, [&] { record(io, c.member_corrosion_speed[3], c.member_service_life[3]); }, [&] {
    c.member_corrosion_speed[3] = 0.0;
    c.member_service_life[3] = 0;
  });

  // The factor is a block of its own, so a file may lack it and still contain the block after it.
  // Its default of 3.0 is a working value, not an empty one.
  block(io, [&] { record(io, a.anchorage_embedment_factor); },
        [&] { a.anchorage_embedment_factor = 3.0; });

  block(io, [&] {
    fields(io, f.front_embedment_rounding, a.anchorage_embedment_rounding, code(a.displacement_check, kNoYes),
           a.allowable_displacement[0], a.allowable_displacement[1]);
    // The third allowable displacement exists from version 7 on. This check is separate from the
    // presence of the block: an older file may have the block and still lack this item.
    if (version >= 7) {
      fields(io, a.allowable_displacement[2]);
    } else {
      a.allowable_displacement[2] = 0.0;
    }
    io.end_line();
  }, [&] {
    f.front_embedment_rounding = 0.5;
    a.anchorage_embedment_rounding = 0.5;
    a.displacement_check = 0;
    a.allowable_displacement = {};
  });
}

// Blocks 1 to 12: records R032 to R069.
template <class Io>
void appended_blocks_1_to_12(Io& io, ProjectData& p, TaiZaiTable& ties, HroksTable& wales) {
  BasicConditions& b = p.basic_conditions;
  SeismicConditions& s = p.seismic_conditions;
  FrontSheetPile& f = p.front_sheet_pile;
  TieAndWale& t = p.tie_and_wale;
  Anchorage& a = p.anchorage;
  AnchorPlate& pl = p.anchor_plate;
  AnchorPileGroup& g = p.anchor_pile_group;
  SoilLayers& soil = p.soil_layers;
  const int version = io.version();

  block(io, [&] {
    record(io, code(s.hydrodynamic_pressure, kHydrodynamicPressure), f.rowe_subgrade_coefficient,
           code(f.front_embedment_input, kCheckBox), f.front_embedment_depth,
           code(f.correction_section_state, kTwoChoices), code(s.kh_rounding, kTwoChoices));
  }, [&] {
    // Zero is not a usable default here: kHydrodynamicPressure starts at 1, so a project saved
    // with 0 would be refused when read again.
    s.hydrodynamic_pressure = 2;  // does not act
    f.rowe_subgrade_coefficient = 0.0;
    f.front_embedment_input = 0;
    f.front_embedment_depth = 0.0;
    f.correction_section_state = 0;
    s.kh_rounding = 0;
  });

  block(io, [&] {
    // The flags live in the catalog tables, not in ProjectData, so reading a project changes the
    // tables passed in. The row counts come from those tables as well, which means the catalogs
    // must be loaded before the walk starts.
    for (TaiZaiKind& kind : ties.kinds) io.selection_list(kind.row_count, tie_flags(kind));
  }, [&] {
    // A file without this block gets its catalog rows marked as selected, where clearing the flags
    // would leave nothing to choose from.
    for (TaiZaiKind& kind : ties.kinds) select_all(kind.row_count, tie_flags(kind));
  });

  block(io, [&] { io.selection_list(wales.row_count, wale_flags(wales)); },
        [&] { select_all(wales.row_count, wale_flags(wales)); });

  block(io, [&] { record(io, code(b.clay_active_method_normal, kThreeChoices)); },
        [&] { b.clay_active_method_normal = 0; });

  block(io, [&] { record(io, code(s.negative_root_method, kFourChoices), code(s.okabe_passive_angle, kNoYes)); }, [&] {
    s.negative_root_method = 0;
    s.okabe_passive_angle = 0;
  });

  block(io, [&] {
    record(io, code(t.pile_distance_input, kCheckBox), t.pile_distance,
           code(a.anchorage_embedment_input, kNoYes), a.anchorage_embedment_depth);
  }, [&] {
    t.pile_distance_input = 0;
    t.pile_distance = 0.0;
    a.anchorage_embedment_input = 0;
    a.anchorage_embedment_depth = 0.0;
  });

  block(io, [&] { record(io, code(f.moment_range_start, kTwoChoices)); }, [&] { f.moment_range_start = 0; });

  auto& rod = t.tie_rod_allowable_stress;
  // Shared by two cases: a missing block, and a block in a layout before version 7, which fills
  // only part of these fields.
  const auto allowable_stress_defaults = [&] {
    rod = {};
    t.wale_allowable_stress = {};
    t.tie_tension_handling = {0, 1, 1, 0};
  };
  block(io, [&] {
    if (version >= 7) {
      // The first index is the load case and the second the column, and the file goes case by case
      // within a column: [0][0], [1][0], [2][0], then [0][1], [1][1], [2][1].
      record(io, rod[0][0], rod[1][0], rod[2][0], rod[0][1], rod[1][1], rod[2][1]);
      record(io, t.wale_allowable_stress[0], t.wale_allowable_stress[1],
             t.wale_allowable_stress[2]);
      record(io, code(t.tie_tension_handling[0], kTwoChoices), code(t.tie_tension_handling[1], kTwoChoices),
             code(t.tie_tension_handling[2], kTwoChoices));
    } else {
      // No towing case yet: one record of the normal and seismic values.
      allowable_stress_defaults();
      // Must follow the defaults, which would otherwise wipe what was read. Four rod values 1, 2,
      // 3, 4 land in [0][0], [1][0], [0][1] and [1][1]; the towing row [2] and the third wale
      // stress stay 0, and the later handling codes keep 1, 1, 0.
      record(io, rod[0][0], rod[1][0], rod[0][1], rod[1][1], t.wale_allowable_stress[0],
             t.wale_allowable_stress[1], code(t.tie_tension_handling[0], kTwoChoices));
    }
  }, allowable_stress_defaults);

  block(io, [&] {
    record(io, b.wall_friction_normal[0], b.wall_friction_normal[1], b.wall_friction_seismic[0],
           b.wall_friction_seismic[1]);
  }, [&] {
    // The third entry is not an item of the file. This default sets it to 0.0, but a block that is
    // present leaves it as it was.
    b.wall_friction_normal = {15.0, -15.0, 0.0};
    b.wall_friction_seismic = {15.0, -15.0, 0.0};
  });

  block(io, [&] {
    record(io, code(f.virtual_seabed_method, kTwoChoices), f.virtual_seabed_level[0], f.virtual_seabed_level[1],
           b.consolidation_coefficient);
  }, [&] {
    f.virtual_seabed_method = 0;
    f.virtual_seabed_level = {};
    b.consolidation_coefficient = 0.5;
  });

  block(io, [&] {
    record(io, t.wale_moment_divisor, code(a.kh_reduction, kNoYes), a.kh_n_road_bridge, a.kh_cohesion,
           a.kh_e0, code(t.tie_load_width_mode, kTwoChoices), t.tie_load_width_piles);
  }, [&] {
    t.wale_moment_divisor = 10.0;
    a.kh_reduction = 0;
    a.kh_n_road_bridge = a.kh_cohesion = a.kh_e0 = 0.0;
    t.tie_load_width_mode = 0;
    t.tie_load_width_piles = 0;
  });

  const auto pipe_pile_defaults = [&](int pile) {
    g.group_pipe_bottom_level[pile] = g.group_pipe_diameter[pile] = 0.0;
    g.group_pipe_thickness[pile] = g.group_pipe_batter[pile] = 0.0;
    g.group_pipe_material[pile] = 0;
    g.group_pipe_second_moment[pile] = g.group_pipe_modulus[pile] = g.group_pipe_extra[pile] = 0.0;
  };
  // The longest block. It holds the plate, the pile group, the backfill and the bearing data
  // together, and no record in it depends on the anchorage type, so an unused kind still takes up
  // its lines.
  block(
      io,
      [&] {
        record(io, code(b.anchorage_type, kAnchorageTypeCodes));
        fields(io, pl.plate_top_level, pl.plate_bottom_level, pl.plate_tie_level, pl.plate_safety_factor[0],
               pl.plate_safety_factor[1]);
        if (version >= 7) {
          fields(io, pl.plate_safety_factor[2]);
        } else {
          // Equal to the third factor in the defaults below, so a layout without the towing factor
          // and a file without the whole block both get 2.0. Change the two together.
          pl.plate_safety_factor[2] = 2.0;
        }
        record(io, code(pl.plate_rise_position, kThreeChoices));
        record(io, g.cap_top_level, g.cap_bottom_level, g.cap_width, g.group_tie_level, g.cap_tie_offset);
        record(io, code(g.group_method, kTwoChoices), code(g.group_rise_position, kThreeChoices),
               g.concrete_unit_weight, g.group_young_modulus, code(g.group_failure_plane_crossing, kTwoChoices),
               code(g.group_kh_reduction, kNoYes), code(g.pile_head_spring, kThreeChoices));
        record(io, code(g.group_kh_method, kSubgradeMethods), g.group_kh_direct, g.group_kh_n_yokoyama,
               g.group_kh_n_1500, g.group_kh_n_road_bridge, g.group_kh_cohesion, g.group_kh_e0);
        // Each pile takes one line, and the version test sits inside the loop because the extra
        // items end each of the two lines, not the pair.
        for (int pile = 0; pile < 2; ++pile) {
          fields(io, g.group_pipe_bottom_level[pile], g.group_pipe_diameter[pile], g.group_pipe_thickness[pile],
                 code(g.group_pipe_material[pile], kTwoChoices), g.group_pipe_batter[pile]);
          if (version >= 6) {
            fields(io, g.group_pipe_second_moment[pile], g.group_pipe_modulus[pile], g.group_pipe_extra[pile]);
          } else {
            g.group_pipe_second_moment[pile] = g.group_pipe_modulus[pile] = 0.0;
            g.group_pipe_extra[pile] = 0.0;
          }
          io.end_line();
        }
        record(io, g.qu_divisor);
        record(io, soil.backfill_top_level, soil.backfill_bottom_level, soil.backfill_top_width, soil.backfill_slope);
        soil_rows(io, soil.replacement_layers);
        record(io, b.anchorage_wall_friction_normal[0], b.anchorage_wall_friction_normal[1],
               b.anchorage_wall_friction_seismic[0], b.anchorage_wall_friction_seismic[1]);
        record(io, code(a.failure_plane_crossing, kTwoChoices));
        pile_soil_rows(io, soil.active_pile_soil);
        pile_soil_rows(io, soil.replacement_pile_soil);
        record(io, code(g.driving_method, kDrivingMethods), code(g.bored_tip_method, kBoredTipMethods),
               g.bearing_third_switch, g.bored_ratio[0], g.bored_ratio[1], g.embedded_eta[0], g.embedded_eta[1]);
        for (int pile = 0; pile < 2; ++pile) {
          // Must stay a reference: with a plain copy a reader would fill a local array and lose
          // the values.
          auto& n = g.bearing_n_values;
          // The first index is the value and the second the pile. Ten values per pile are split
          // over two lines of five, so the second line of pile 0 starts with n[5][0].
          record(io, n[0][pile], n[1][pile], n[2][pile], n[3][pile], n[4][pile]);
          record(io, n[5][pile], n[6][pile], n[7][pile], n[8][pile], n[9][pile]);
        }
        for (int pile = 0; pile < 2; ++pile) {
          auto& qu = g.bearing_qu;
          record(io, qu[0][pile], qu[1][pile], qu[2][pile], qu[3][pile], qu[4][pile]);
        }
      },
      [&] {
        b.anchorage_type = formats::anchorage_code(formats::kAnchorPile);
        pl.plate_top_level = pl.plate_bottom_level = pl.plate_tie_level = 0.0;
        pl.plate_safety_factor = {2.5, 2.0, 2.0, 0.0};
        pl.plate_rise_position = 0;
        g.cap_top_level = g.cap_bottom_level = g.cap_width = 0.0;
        g.group_tie_level = g.cap_tie_offset = 0.0;
        g.group_method = g.group_rise_position = 0;
        g.concrete_unit_weight = 24.0;
        g.group_young_modulus = 0.0;
        g.group_failure_plane_crossing = g.group_kh_reduction = g.pile_head_spring = 0;
        g.group_kh_method = 0;
        g.group_kh_direct = g.group_kh_n_yokoyama = g.group_kh_n_1500 = 0.0;
        g.group_kh_n_road_bridge = g.group_kh_cohesion = g.group_kh_e0 = 0.0;
        pipe_pile_defaults(0);
        pipe_pile_defaults(1);
        g.qu_divisor = 40.0;
        soil.backfill_top_level = soil.backfill_bottom_level = 0.0;
        soil.backfill_top_width = soil.backfill_slope = 0.0;
        // Resets the rows that the file would have supplied and leaves any beyond kSoilRowsStored
        // alone, just as reading does.
        for (int r = 0; r < kSoilRowsStored; ++r) soil.replacement_layers[r] = SoilLayerRow{};
        b.anchorage_wall_friction_normal = {15.0, -15.0, 0.0};
        b.anchorage_wall_friction_seismic = {15.0, -15.0, 0.0};
        a.failure_plane_crossing = 0;
        for (int r = 0; r < kSoilRowsStored; ++r) {
          soil.active_pile_soil[r] = PileSoilRow{};
          soil.replacement_pile_soil[r] = PileSoilRow{};
        }
        // This code and the bored tip method start at 1 in their ranges, so their defaults are 1
        // where most other codes in this block default to 0.
        g.driving_method = 1;  // driven pile
        g.bored_tip_method = 1;
        g.bearing_third_switch = 1;
        g.bored_ratio = {};
        g.embedded_eta = {};
        for (int i = 0; i < 10; ++i) g.bearing_n_values[i][0] = g.bearing_n_values[i][1] = 0.0;
        for (int i = 0; i < 5; ++i) g.bearing_qu[i][0] = g.bearing_qu[i][1] = 0.0;
      });
}

// One arbitrary earth-pressure table: its count line and its rows.
template <class Io>
void arbitrary_table(Io& io, ArbitraryPressureTable& table) {
  // The loop below trusts the count as it stands after this call, so the Io must leave it between
  // 0 and kArbitraryRowsMax. The count has a line of its own: 3 rows take four lines, and an empty
  // table takes one.
  io.count(table.row_count, kArbitraryRowsMax);
  io.end_line();
  for (int r = 0; r < table.row_count; ++r) {
    record(io, table.levels[r][0], table.levels[r][1], table.pressures[r][0],
           table.pressures[r][1], table.active_angles[r], table.passive_angles[r]);
  }
}

// A count and that many moment levels, one per line.
template <class Io>
void moment_levels(Io& io, std::int16_t& count, Doubles<101>& levels) {
  // The limit must fit the 101 entries of `levels`, because the loop indexes by the count alone.
  // Entries beyond a shorter count are not cleared when reading.
  io.count(count, kMomentLevelsMax);
  io.end_line();
  for (int i = 0; i < count; ++i) record(io, levels[i]);
}

// Blocks 13 to 37: records R070 to R130.
template <class Io>
void appended_blocks_13_to_37(Io& io, ProjectData& p) {
  BasicConditions& b = p.basic_conditions;
  SeismicConditions& s = p.seismic_conditions;
  FrontSheetPile& f = p.front_sheet_pile;
  TieAndWale& t = p.tie_and_wale;
  Anchorage& a = p.anchorage;
  AnchorPlate& pl = p.anchor_plate;
  AnchorPileGroup& g = p.anchor_pile_group;
  Corrosion& c = p.corrosion;
  SoilLayers& soil = p.soil_layers;
  const int version = io.version();

  // Gives the towing row of the load factors, for a file that lacks either the whole block or just
  // that row. Sharing it keeps the two cases equal.
  const auto towing_load_factor_defaults = [&] {
    pl.gamma_f[1][0] = 1.1;
    pl.gamma_f[1][1] = pl.gamma_f[1][2] = 1.0;
  };
  block(io, [&] {
    record(io, code(pl.plate_check_method, kTwoChoices), pl.plate_thickness);
    record(io, pl.bar_cover[0], pl.bar_cover[1], pl.bar_pitch[0], pl.bar_pitch[1]);
    fields(io, code(pl.bar_grade, kBarGrades), pl.bar_yield_strength, pl.bar_allowable_tension[0],
           pl.bar_allowable_tension[1]);
    if (version >= 7) {
      fields(io, pl.bar_allowable_tension[2]);
    } else {
      pl.bar_allowable_tension[2] = 0.0;
    }
    record(io, code(pl.bar_size[0], kBarSizes), code(pl.bar_size[1], kBarSizes));
    // Each of the three concrete allowances gained a towing value in version 7.
    fields(io, pl.concrete_strength);
    // The three materials follow the concrete strength on the same line, each with its values
    // together. That makes ten items from version 7 on and seven before it, so the version test
    // has to sit inside the loop; the third value of one allowance comes before the first of the
    // next.
    for (Doubles<4>* allowance : {&pl.concrete_allowable_compression,
                                  &pl.concrete_allowable_shear, &pl.concrete_allowable_bond}) {
      fields(io, (*allowance)[0], (*allowance)[1]);
      if (version >= 7) {
        fields(io, (*allowance)[2]);
      } else {
        (*allowance)[2] = 0.0;
      }
    }
    io.end_line();
    record(io, pl.concrete_young_modulus, pl.bar_young_modulus, pl.crack_width_coefficient);
    record(io, pl.gamma_c[0], pl.gamma_c[1], pl.gamma_s[0], pl.gamma_s[1]);
    // Row 0 comes first and the towing row 1 completes the same line, so `end_line` has to wait
    // until after the version test.
    fields(io, pl.gamma_f[0][0], pl.gamma_f[0][1], pl.gamma_f[0][2]);
    if (version >= 7) {
      fields(io, pl.gamma_f[1][0], pl.gamma_f[1][1], pl.gamma_f[1][2]);
    } else {
      towing_load_factor_defaults();
    }
    io.end_line();
    record(io, pl.gamma_b_bending[0], pl.gamma_b_bending[1], pl.gamma_b_bending[2]);
    record(io, pl.gamma_b_shear[0], pl.gamma_b_shear[1], pl.gamma_b_shear[2]);
    record(io, pl.gamma_i[0], pl.gamma_i[1], pl.gamma_i[2]);
  }, [&] {
    pl.plate_check_method = 0;
    pl.plate_thickness = 0.0;
    pl.bar_cover = {};
    pl.bar_pitch = {};
    pl.bar_grade = 0;
    pl.bar_yield_strength = 0.0;
    pl.bar_allowable_tension = {};
    pl.bar_size = {};
    pl.concrete_strength = 18.0;
    pl.concrete_allowable_compression = {};
    pl.concrete_allowable_shear = {};
    pl.concrete_allowable_bond = {};
    pl.concrete_young_modulus = pl.bar_young_modulus = 0.0;
    pl.crack_width_coefficient = 0.004;
    // The file stores two entries each of `gamma_c` and `gamma_s` but three each of the bending,
    // shear and `gamma_i` factors. The closing 0.0 in these lists fills an entry that is not
    // transferred.
    pl.gamma_c = {1.3, 1.0, 0.0};
    pl.gamma_s = {1.0, 1.0, 0.0};
    pl.gamma_f[0][0] = 1.1;
    pl.gamma_f[0][1] = pl.gamma_f[0][2] = 1.0;
    towing_load_factor_defaults();
    pl.gamma_b_bending = {1.15, 1.0, 1.0, 0.0};
    pl.gamma_b_shear = {1.3, 1.15, 1.0, 0.0};
    pl.gamma_i = {1.1, 1.0, 1.0, 0.0};
  });

  block(io, [&] { record(io, t.tie_angle_plan); }, [&] { t.tie_angle_plan = 0.0; });

  block(io, [&] { record(io, b.surcharge_passive[0], b.surcharge_passive[1]); },
        [&] { b.surcharge_passive = {}; });

  block(io, [&] {
    // The flag does not decide whether the tables follow: they are transferred even when it is 0,
    // and an empty table still has its count line. Skipping them on the flag would put every later
    // record out of step.
    record(io, code(b.arbitrary_pressure_flag, kTwoChoices));
    // Both tables of a pair follow each other before the next pair starts. The loop variable must
    // be a reference so that the rows read reach the project data.
    for (auto& pair : p.arbitrary_pressure.arbitrary_tables) {
      arbitrary_table(io, pair[0]);
      arbitrary_table(io, pair[1]);
    }
  }, [&] {
    b.arbitrary_pressure_flag = 0;  // earth pressures are calculated
    for (auto& pair : p.arbitrary_pressure.arbitrary_tables) {
      pair[0] = ArbitraryPressureTable{};
      pair[1] = ArbitraryPressureTable{};
    }
  });

  const auto h_pile_defaults = [&](int pile) {
    g.group_h_bottom_level[pile] = g.group_h_height[pile] = g.group_h_width[pile] = 0.0;
    g.group_h_web[pile] = g.group_h_flange[pile] = 0.0;
    g.group_h_second_moment[pile] = g.group_h_modulus[pile] = 0.0;
    g.group_h_material[pile] = 0;
    g.group_h_batter[pile] = g.group_h_extra[pile] = 0.0;
  };
  block(
      io,
      [&] {
        record(io, code(g.group_pile_kind, kTwoChoices));
        for (int pile = 0; pile < 2; ++pile) {
          fields(io, g.group_h_bottom_level[pile], g.group_h_height[pile], g.group_h_width[pile], g.group_h_web[pile],
                 g.group_h_flange[pile], g.group_h_second_moment[pile], g.group_h_modulus[pile],
                 code(g.group_h_material[pile], kTwoChoices), g.group_h_batter[pile]);
          // The extra value is the last item of a pile's line from version 6 on, so an older line
          // ends at the batter.
          if (version >= 6) {
            fields(io, g.group_h_extra[pile]);
          } else {
            g.group_h_extra[pile] = 0.0;
          }
          io.end_line();
        }
      },
      [&] {
        g.group_pile_kind = formats::kGroupPipePiles;
        h_pile_defaults(0);
        h_pile_defaults(1);
      });

  // These check boxes default to 1, which is on, unlike most flags here, so a file from before
  // this block has both wales present.
  block(io, [&] { record(io, code(t.wale_present[0], kCheckBox), code(t.wale_present[1], kCheckBox)); },
        [&] { t.wale_present[0] = t.wale_present[1] = 1; });

  block(io, [&] {
    record(io, f.free_support_safety_factor[0], f.free_support_safety_factor[1],
           f.deflection_safety_factor[0], f.deflection_safety_factor[1]);
  }, [&] {
    f.free_support_safety_factor = {};
    f.deflection_safety_factor = {};
  });

  block(io, [&] { record(io, a.road_bridge_loading_width); },
        [&] { a.road_bridge_loading_width = 10.0; });

  block(io, [&] {
    record(io, code(a.anchorage_rise_deeper, kNoYes), code(pl.plate_rise_deeper, kNoYes),
           code(g.group_rise_deeper, kNoYes));
  },
        [&] { a.anchorage_rise_deeper = pl.plate_rise_deeper = g.group_rise_deeper = 0; });

  block(io, [&] { record(io, code(g.skin_friction_code, kTwoChoices)); }, [&] { g.skin_friction_code = 0; });

  block(io, [&] { record(io, code(b.rounding_rule, kTwoChoices)); }, [&] { b.rounding_rule = 0; });

  // Both comparisons are on when the block is missing; a default of 0 would switch them off for
  // files that lack it.
  block(io, [&] { record(io, code(s.clay_compare_upper, kCheckBox), code(s.clay_compare_deep, kCheckBox)); },
        [&] { s.clay_compare_upper = s.clay_compare_deep = 1; });

  block(io, [&] { record(io, code(pl.crack_check_code, kTwoChoices)); }, [&] { pl.crack_check_code = 0; });

  block(io, [&] { record(io, code(b.anchorage_position_mode, kTwoChoices), b.anchorage_tie_level); }, [&] {
    b.anchorage_position_mode = 0;
    b.anchorage_tie_level = 0.0;
  });

  // The range has just 2 and 3, so the default must be one of them; a 0 would be refused when the
  // saved file is read again.
  block(io, [&] { record(io, code(s.kh_digits, kSeismicDigits)); }, [&] { s.kh_digits = 2; });

  block(io, [&] {
    record(io, a.virtual_projection[0], a.virtual_projection[1], a.virtual_projection[2]);
  }, [&] {
    // Spreads the one value of the base records over the three entries: a reserved value of 1.5
    // gives 1.5 three times. It relies on `base_records` having run first.
    a.virtual_projection[0] = a.virtual_projection[1] = a.virtual_projection[2] =
        a.anchorage_reserved_value;
  });

  // Unlike the anchorage projections above, these have no earlier item to take over, so a missing
  // block gives 0.0.
  block(io, [&] {
    record(io, g.group_projection[0], g.group_projection[1], g.group_projection[2]);
  }, [&] { g.group_projection[0] = g.group_projection[1] = g.group_projection[2] = 0.0; });

  block(io, [&] { record(io, soil.slip_circle_kh); }, [&] { soil.slip_circle_kh = 0.0; });

  block(io, [&] { record(io, code(b.case_towing, kNoYes), b.towing_force, b.towing_tie_count); }, [&] {
    b.case_towing = 0;
    b.towing_force = 0.0;
    // The count keeps a working value of 4 even though the towing case itself is off by default.
    b.towing_tie_count = 4;
  });

  block(io, [&] {
    // Two lists in a row, each led by its own count line. The second starts right after the last
    // level of the first, so a wrong first count would misplace everything after it.
    moment_levels(io, f.front_moment_level_count, f.front_moment_levels);
    moment_levels(io, a.anchorage_moment_level_count, a.anchorage_moment_levels);
  }, [&] {
    f.front_moment_level_count = 0;
    f.front_moment_levels = {};
    a.anchorage_moment_level_count = 0;
    a.anchorage_moment_levels = {};
  });

  block(io, [&] {
    record(io, a.road_bridge_alpha[0], a.road_bridge_alpha[1], g.group_alpha[0], g.group_alpha[1]);
  }, [&] {
    a.road_bridge_alpha[0] = a.road_bridge_alpha[1] = 0.0;
    g.group_alpha[0] = g.group_alpha[1] = 0.0;
  });

  // The default flag depends on the anchorage designation, which must already be read and
  // converted from the old numbering. Designations 0, 1 and 2 give 1; designation 5 gives 0. The
  // three efficiencies default to 1.0, which leaves a value multiplied by them unchanged.
  block(io, [&] {
    record(io, code(a.joint_efficiency_flag, kNoYes), a.joint_efficiency_embedment,
           a.joint_efficiency_section_i, a.joint_efficiency_section_z);
  }, [&] {
    // The efficiencies apply to the three steel sheet-pile designations.
    a.joint_efficiency_flag = a.anchorage_designation < 3 ? 1 : 0;
    a.joint_efficiency_embedment = 1.0;
    a.joint_efficiency_section_i = 1.0;
    a.joint_efficiency_section_z = 1.0;
  });

  block(io, [&] {
    record(io, c.front_corrosion_allowance[0], c.front_corrosion_allowance[1]);
    record(io, c.member_corrosion_allowance[0], c.member_corrosion_allowance[1],
           c.member_corrosion_allowance[2], c.member_corrosion_allowance[3],
           c.member_corrosion_allowance[4]);
    // Shares the block with the corrosion allowances, so these two values are missing or present
    // together with them.
    record(io, a.kh_n_fukuoka, g.group_kh_n_fukuoka);
  }, [&] {
    c.front_corrosion_allowance[0] = c.front_corrosion_allowance[1] = 0.0;
    for (int i = 0; i < 5; ++i) c.member_corrosion_allowance[i] = 0.0;
    a.kh_n_fukuoka = g.group_kh_n_fukuoka = 0.0;
  });

  block(io, [&] {
    record(io, code(pl.plate_surcharge_pressure[0], kCheckBox), code(pl.plate_surcharge_pressure[1], kCheckBox),
           code(pl.plate_surcharge_angle[0], kCheckBox), code(pl.plate_surcharge_angle[1], kCheckBox));
  }, [&] {
    // The four defaults are not alike: the second surcharge pressure is off while the other three
    // boxes are on.
    pl.plate_surcharge_pressure[0] = 1;
    pl.plate_surcharge_pressure[1] = 0;
    pl.plate_surcharge_angle[0] = pl.plate_surcharge_angle[1] = 1;
  });

  // The last block of the walk. A new block belongs after it with defaults of its own; one placed
  // earlier would take over the position of an existing block in files already written.
  block(io, [&] { record(io, code(a.projection_reference, kTwoChoices)); }, [&] { a.projection_reference = 0; });
}

// Every record from line 3 to the end, in file order.
template <class Io>
void transfer_project(Io& io, ProjectData& p, TaiZaiTable& ties, HroksTable& wales) {
  // The base records come first because later defaults read from them: the member service life,
  // the reserved value and the anchorage designation. The other three calls follow file order, and
  // no stage can be skipped, since each one starts where the previous one stopped.
  base_records(io, p);
  early_optional_records(io, p);
  appended_blocks_1_to_12(io, p, ties, wales);
  appended_blocks_13_to_37(io, p);
}

}  // namespace app::layout
