#include "engines/hikae/tie_members.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/common/member_catalogs.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/design_modes.h"
#include "formats/readers.h"
#include "formats/tie_rod_steels.h"
#include "formats/trial_files.h"
#include "platform/text.h"

namespace hikae {

namespace {

using formats::kRiverMode;
constexpr int kExtraordinary = 1;

struct StrandKind {
  formats::MemberCatalogFile file;
  const char* name;
  const char* missing;
};

const StrandKind* strand_kind(int tie_kind) {
  static const StrandKind kBar{formats::kTieBarCatalog, formats::tie_kind_name(formats::kTieBarIndex),
                               "(ERROR)-タイブル寸法ファイル[TIBL.DAT]が開けません."};
  static const StrandKind kCable{formats::kTieCableCatalog, formats::tie_kind_name(formats::kTieCableIndex),
                                 "(ERROR)-タイケーブル寸法ファイル[TIKBL.DAT]が開けません."};
  static const StrandKind kRope{formats::kTieRopeCatalog, formats::tie_kind_name(formats::kTieRopeIndex),
                                "(ERROR)-タイロープ寸法ファイル[TIROP.DAT]が開けません."};
  switch (tie_kind) {
    case kTieBarCode:
      return &kBar;
    case kTieCableCode:
      return &kCable;
    case kTieRopeCode:
      return &kRope;
    default:
      return nullptr;
  }
}

// --- catalogs ---

// One catalog row: the rod diameter (tie rods), or the name and the allowable
// tensions for ordinary and extraordinary treatment (the other kinds).
struct TieCandidate {
  double diameter = 0;
  std::string name;
  double ordinary = 0;
  double extraordinary = 0;
  bool flagged = false;
};

// The tie-rod catalog: per row the diameter.
std::vector<TieCandidate> read_rod_catalog() {
  static constexpr engine::MemberCatalogWords kWords{"(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.",
                                                     "タイ材データ"};
  std::vector<TieCandidate> rows;
  for (const formats::TieRodRow& rod :
       engine::member_catalog_rows(formats::read_tie_rod_catalog("."), formats::kTieRodCatalog, kWords)) {
    rows.push_back({formats::to_real(rod.diameter), {}, 0, 0, false});
  }
  return rows;
}

// A strand catalog: per row a name and two allowable tensions.
std::vector<TieCandidate> read_strand_catalog(const StrandKind& kind) {
  const engine::MemberCatalogWords words{kind.missing, "タイ材データ", "タイ材の名称"};
  std::vector<TieCandidate> rows;
  for (formats::TieMemberRow& member :
       engine::member_catalog_rows(formats::read_tie_member_catalog(".", kind.file), kind.file, words)) {
    rows.push_back({0, std::move(member.name), member.ordinary_tension, member.extraordinary_tension, false});
  }
  return rows;
}

// Flags every row for a selection of all, else the listed rows (a row number
// beyond the catalog flags nothing). A selection that flags nothing is fatal.
void flag_rows(std::vector<TieCandidate>& rows, const catalog_selection& selection, const char* file_name) {
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].flagged = selection.all;
  for (const int index : selection.rows) {
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) rows[static_cast<std::size_t>(index)].flagged = true;
  }
  for (const TieCandidate& row : rows) {
    if (row.flagged) return;
  }
  platform::fatal_error(std::string("(ERROR)-選択されたタイ材がタイ材テーブル(") + file_name + ")にありません.");
}

// --- tensions ---

// The width, the angles and the force along one tie, which the tie member
// carries.
void set_tie_forces(TieLoads& loads, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  loads.load_width = input.tie_spacing;
  loads.angle_cross = input.tie_angle_section;
  loads.angle_plan = input.tie_angle_plan;
  const double spacing = loads.load_width;
  const double cosines =
      std::cos(loads.angle_cross * engine::kPi / 180.0) * std::cos(loads.angle_plan * engine::kPi / 180.0);
  double* t = loads.tie_force;
  t[kOrdinaryCase] = rounding.round_to_decimals(spacing * loads.reaction[kOrdinaryCase] / cosines, 3);
  t[kSeismicCase] = rounding.round_to_decimals(spacing * loads.reaction[kSeismicCase] / cosines, 3);
  t[kTowingCase] = 0.0;
  if (loads.towing_flag == 1) {
    const double per_tie = loads.towing_force / loads.sharing_count + spacing * loads.reaction[kTowingCase];
    t[kTowingCase] = rounding.round_to_decimals(per_tie / cosines, 3);
  }
}

// --- tie rods ---

double corroded_area(engine::Rounding rounding, double diameter, double loss) {
  const double d = diameter - loss;
  return rounding.round_to_decimals(engine::kPi / 4.0 * d * d, 2);
}

void set_rod_stresses(engine::Rounding rounding, tie_rod_design& r) {
  r.section_area = corroded_area(rounding, r.diameter, r.corrosion_allowance);
  for (int c = 0; c < kCaseCount; ++c)
    r.stress[c] = rounding.round_to_decimals(1000.0 * r.loads.tie_force[c] / r.section_area, 1);
}

// The required diameters per case and the governing one.
void required_diameters(engine::Rounding rounding, tie_rod_design& r) {
  for (int c = 0; c < kCaseCount; ++c) {
    r.required_diameter[c] = 0.0;
    if (!case_computed(r.loads.case_count, r.loads.towing_flag, c)) continue;
    const double d = 2.0 * std::sqrt(1000.0 * std::fabs(r.loads.tie_force[c]) / (engine::kPi * r.allowable_stress[c]));
    r.required_diameter[c] = rounding.round_to_decimals(d + r.corrosion_allowance, 2);
  }
  const auto& d = r.required_diameter;
  r.diameter = d[kOrdinaryCase] <= d[kSeismicCase] ? d[kSeismicCase] : d[kOrdinaryCase];
  if (r.loads.towing_flag == 1 && r.diameter < d[kTowingCase]) r.diameter = d[kTowingCase];
}

void write_rod_header(formats::OutputFile& trl, const tie_rod_design& r, const hikae_input& input) {
  formats::write_tizai(trl.get(), input.tie_kind, input.tie_steel, r.loads.towing_flag, tie_rod_steel_name(input.tie_steel));
}

// Tries the flagged rows in catalog order; returns the chosen diameter (the
// first one above the governing requirement), or after a Yes to the question
// the last row tried.
double try_rods(engine::Rounding rounding, formats::OutputFile& trl, tie_rod_design& r,
                const std::vector<TieCandidate>& rows) {
  const double required = r.diameter;
  double last_tried = 0;
  for (const TieCandidate& row : rows) {
    // A rod no thicker than its corrosion loss has no section left.
    if (!row.flagged || row.diameter <= r.corrosion_allowance) continue;
    r.diameter = row.diameter;
    set_rod_stresses(rounding, r);
    formats::write_t_elm_rod(trl.get(), r.diameter, r.section_area);
    for (int c = 0; c < kCaseCount; ++c) {
      if (case_computed(r.loads.case_count, r.loads.towing_flag, c)) {
        formats::write_t_ta_rod(trl.get(), c, r.loads.tie_force[c], r.stress[c], r.allowable_stress[c],
                                r.allowable_up_to_40[c], r.allowable_over_40[c]);
      }
    }
    last_tried = row.diameter;
    if (row.diameter > required) return row.diameter;
  }
  if (last_tried == 0) platform::fatal_error("(ERROR)-選択されたタイロッドが腐食しろより細いものだけです.");
  engine::ask_or_end("計算したタイロッド径が指定したタイロッド径を超えました.\n計算を続行しますか？");
  return last_tried;
}

// The allowables of a diameter class in use, and the class's set listed in
// the trial lines: the steel's, or the user's where given.
void use_allowables(tie_rod_design& r, std::array<double, kCaseCount>& set, const std::array<double, kCaseCount>& steel,
                    const hikae_input& input, int diameter_class) {
  std::copy(steel.begin(), steel.end(), r.allowable_stress);
  for (int c = 0; c < kCaseCount; ++c) {
    const double user = input.tie_rod_allowable[c][diameter_class];
    if (user > 0.0) r.allowable_stress[c] = set[c] = user;
  }
}

// The largest force of one tie the report prints with three decimals, by
// case: in the towing case in slots of nine columns before its unit or the
// text after it, in the others in slots of ten, which hold what the result
// files carry.
struct PrintedTieForce {
  double limit;  // kN
  const char* text;
};
constexpr PrintedTieForce kPrintedTieForce[kCaseCount] = {
    {999999.9995, "999999.999"}, {999999.9995, "999999.999"}, {99999.9995, "99999.999"}};

// What the force of one tie in case `c` is made of, as the stop names it.
std::string tie_force_parts(const TieLoads& loads, int c) {
  char text[320];
  if (c == kTowingCase) {
    std::snprintf(text, sizeof text,
                  "けん引力 %1.3fkN／分担本数 %d ＋ タイ材負担幅 %1.3fm × タイ材取付点の反力 %1.3fkN/m",
                  loads.towing_force, loads.sharing_count, loads.load_width, loads.reaction[c]);
  } else {
    std::snprintf(text, sizeof text, "タイ材負担幅 %1.3fm × タイ材取付点の反力 %1.3fkN/m", loads.load_width,
                  loads.reaction[c]);
  }
  std::string parts = text;
  if (loads.angle_cross != 0.0 || loads.angle_plan != 0.0) {
    std::snprintf(text, sizeof text, "、タイ材の傾斜角 断面 %g度 平面 %g度 の余弦で除して", loads.angle_cross,
                  loads.angle_plan);
    parts += text;
  }
  return parts;
}

}  // namespace

void stop_if_tie_force_beyond_print(const hikae_input& input, double ordinary_reaction, double seismic_reaction) {
  TieLoads loads = tie_loads_of(input, ordinary_reaction, seismic_reaction);
  set_tie_forces(loads, input);
  static const char* const kCaseNames[kCaseCount] = {"常時", "地震時", "けん引力作用時"};
  for (int c = 0; c < kCaseCount; ++c) {
    const double force = loads.tie_force[c];
    if (!case_computed(input, c) || std::fabs(force) < kPrintedTieForce[c].limit) continue;
    const char* remedy = c == kTowingCase ? "けん引力、分担本数、タイ材負担幅を見直してください."
                                          : "タイ材負担幅、荷重条件を見直してください.";
    char text[800];
    std::snprintf(text, sizeof text,
                  "(ERROR)-%sのタイ材1本あたりの張力 T=%1.3fkN (%s) が、計算書に書ける値 %skN を超えています.%s",
                  kCaseNames[c], force, tie_force_parts(loads, c).c_str(), kPrintedTieForce[c].text, remedy);
    platform::fatal_error(text);
  }
}

TieLoads tie_loads_of(const hikae_input& input, double ordinary_reaction, double seismic_reaction) {
  TieLoads loads{};
  loads.case_count = input.case_switch;
  loads.towing_flag = input.towing_flag;
  loads.reaction[kOrdinaryCase] = ordinary_reaction;
  loads.reaction[kSeismicCase] = input.case_switch == 2 ? seismic_reaction : 0.0;
  loads.reaction[kTowingCase] = ordinary_reaction;
  loads.towing_force = input.towing_force;
  loads.sharing_count = input.towing_tie_count;
  return loads;
}

std::string_view tie_rod_steel_name(int steel) {
  const formats::TieRodSteel* grade = formats::tie_rod_steel_of_code(steel);
  return grade == nullptr ? "" : grade->name;
}

void design_tie_rod(formats::OutputFile& trl, tie_rod_design& r, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  std::vector<TieCandidate> rows = read_rod_catalog();
  flag_rows(rows, input.ties, formats::kTieRodCatalog.name);
  const formats::TieRodSteel* grade = formats::tie_rod_steel_of_code(input.tie_steel);
  if (grade == nullptr) platform::fatal_error("(ERROR)-タイロッドの材質の指定が間違っています.");
  const formats::TieRodSteel& steel = *grade;
  const bool diameter_classes = formats::has_diameter_classes(steel);
  r.allowable_up_to_40 = diameter_classes ? steel.up_to_40 : std::array<double, kCaseCount>{};
  r.allowable_over_40 = {};
  use_allowables(r, r.allowable_up_to_40, steel.up_to_40, input, 0);

  if (input.calculation_mode == kRiverMode) {
    r.service_years = 0;
    r.corrosion_rate = 0;
    r.corrosion_allowance = 2.0 * input.tie_corrosion_allowance;
  } else {
    r.service_years = input.tie_life;
    r.corrosion_rate = input.tie_corrosion_rate;
    r.corrosion_allowance = 2.0 * input.tie_life * input.tie_corrosion_rate;
  }
  set_tie_forces(r.loads, input);

  write_rod_header(trl, r, input);
  required_diameters(rounding, r);
  r.diameter = try_rods(rounding, trl, r, rows);
  if (diameter_classes && r.diameter > formats::kTieRodClassDiameter) {
    // Rods over 40 mm of these steels are tried again with their own
    // allowables; only this trial stays in the file.
    r.allowable_over_40 = steel.over_40;
    use_allowables(r, r.allowable_over_40, steel.over_40, input, 1);
    trl.recreate();
    write_rod_header(trl, r, input);
    required_diameters(rounding, r);
    r.diameter = try_rods(rounding, trl, r, rows);
  }
  set_rod_stresses(rounding, r);
}

void design_tie_member(formats::OutputFile& trl, tie_member_design& r, const hikae_input& input) {
  const StrandKind* kind = strand_kind(input.tie_kind);
  if (kind == nullptr) platform::fatal_error("(ERROR)-指定したタイ材の種類は、システムに定義されていません.");
  set_tie_forces(r.loads, input);
  std::vector<TieCandidate> rows = read_strand_catalog(*kind);
  flag_rows(rows, input.ties, kind->file.name);
  formats::write_tizai(trl.get(), input.tie_kind, input.tie_steel, r.loads.towing_flag, kind->name);

  for (const TieCandidate& row : rows) {
    if (!row.flagged) continue;
    r.name = row.name;
    r.member_name.assign(r.name);
    bool strong_enough = true;
    for (int c = 0; c < kCaseCount; ++c) {
      r.capacity[c] = input.tie_tension_handling[c] == kExtraordinary ? row.extraordinary : row.ordinary;
      strong_enough = strong_enough && r.loads.tie_force[c] < r.capacity[c];
    }
    formats::write_t_elm_member(trl.get(), r.name);
    for (int c = 0; c < kCaseCount; ++c) {
      if (case_computed(r.loads.case_count, r.loads.towing_flag, c))
        formats::write_t_ta_member(trl.get(), c, r.loads.tie_force[c], r.capacity[c]);
    }
    if (strong_enough) return;
  }
  engine::ask_or_end(std::string("指定した最大の") + kind->name + "でも応力が入りません.\n計算を続行しますか？");
}

}  // namespace hikae
