// The section of the allowable stresses: front wall, wale, tie member and
// anchorage. Every member has a default for the normal case from its table;
// the seismic and towing defaults follow from it, and a user value greater
// than 0 takes the place of the default of its own case.
#include <array>
#include <string>

#include "formats/anchorage_types.h"
#include "formats/load_cases.h"
#include "formats/tie_rod_steels.h"
#include "reports/listing/derived_values.h"
#include "reports/rqdx1sek/sections.h"

namespace rqdx1sek {

namespace {

using formats::kCaseCount;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kTowingCase;
using CaseValues = std::array<double, kCaseCount>;

constexpr double kSeismicIncrease = 1.5;
constexpr double kNoStress = 0;  // a member listed by its label alone

// A stress table row: the member's label and its normal-case default.
struct Member {
  const char* label;
  double normal;
};

constexpr char kPcLabel[] = " PC 矢 板             ";
constexpr Member kWallPipe[] = {{" 鋼管矢板 (SKY400)    ", 140.0}, {" 鋼管矢板 (SKY490)    ", 185.0}};
constexpr Member kWallSheet[] = {{" 鋼 矢 板 (SY295)     ", 180.0}, {" 鋼 矢 板 (SY390)     ", 235.0}};
constexpr Member kWale = {" 一般鋼材 (SS400)     ", 140.0};
constexpr Member kAnchorPipePile[] = {{" 控 え 工 (SKK400)    ", 140.0}, {" 控 え 工 (SKK490)    ", 185.0}};
constexpr Member kAnchorHPile[] = {{" 控 え 工 (SHK400)    ", 140.0}, {" 控 え 工 (SHK490)    ", 185.0}};
constexpr Member kAnchorSheet[] = {{" 控え矢板 (SY295)     ", 180.0}, {" 控え矢板 (SY390)     ", 235.0}};
constexpr Member kGroupPipe[2][2] = {{{" 控え工1  (SKK400)    ", 140.0}, {" 控え工1  (SKK490)    ", 185.0}},
                                     {{" 控え工2  (SKK400)    ", 140.0}, {" 控え工2  (SKK490)    ", 185.0}}};
constexpr Member kGroupH[2][2] = {{{" 控え工1  (SHK400)    ", 140.0}, {" 控え工1  (SHK490)    ", 185.0}},
                                  {{" 控え工2  (SHK400)    ", 140.0}, {" 控え工2  (SHK490)    ", 185.0}}};

// A tie rod's label: its grade, then the first diameter class where the
// grade has two (φ ≦ 40 mm, 40 mm ＜ φ), in 32 columns.
constexpr std::size_t kTieRodGradeColumns = 22;
constexpr std::size_t kTieRodLabelColumns = 32;
constexpr char kTieRodClass1[] = "[φ≦40mm]";
constexpr char kTieRodClass2Label[] = "                      [40mm＜φ]";

std::string tie_rod_label(const formats::TieRodSteel& steel) {
  std::string label = std::string(formats::tie_kind_name(formats::kTieRodIndex)) + "(" + steel.name + ")";
  if (!formats::has_diameter_classes(steel)) return label.append(kTieRodLabelColumns - label.size(), ' ');
  return label.append(kTieRodGradeColumns - label.size(), ' ') + kTieRodClass1;
}

bool pc_form(int form) { return form == 4 || form == 5 || form == 6; }

// Table entry 0 for grade 0, entry 1 for any other grade.
int grade_entry(int grade) { return grade == 0 ? 0 : 1; }

// The user value where one is given, else the default.
double user_or(double user, double fallback) { return user > 0 ? user : fallback; }

CaseValues with_users(CaseValues defaults, const CaseValues& users) {
  for (int c = 0; c < kCaseCount; ++c) defaults[c] = user_or(users[c], defaults[c]);
  return defaults;
}

// Seismic and towing defaults of 1.5 times the normal default.
CaseValues increased_defaults(double normal) {
  return {normal, kSeismicIncrease * normal, kSeismicIncrease * normal};
}

class StressRows {
public:
  StressRows(WorkFile& out, const DesignConditions& dc) : out_(out), dc_(dc) {}

  // Rows with a 22-column label; `towing` says whether the member has a towing row.
  void narrow(const char* label, const CaseValues& values, bool towing = true) {
    static constexpr const char* kFormats[] = {"    %22s                 [常    時] %6.1lf N/mm$U2$Z\n",
                                               "    %22s                 [地 震 時] %6.1lf N/mm$U2$Z\n",
                                               "    %22s                 [けん引時] %6.1lf N/mm$U2$Z\n"};
    rows(kFormats, label, values, towing);
  }
  // Rows with a 32-column label (tie members).
  void wide(const char* label, const CaseValues& values) {
    static constexpr const char* kFormats[] = {"    %32s       [常    時] %6.1lf N/mm$U2$Z\n",
                                               "    %32s       [地 震 時] %6.1lf N/mm$U2$Z\n",
                                               "    %32s       [けん引時] %6.1lf N/mm$U2$Z\n"};
    rows(kFormats, label, values, true);
  }
  void narrow_label(const char* label) { out_.printf("    %22s\n", label); }
  void wide_label(const char* label) { out_.printf("     %-32s\n", label); }

private:
  void rows(const char* const (&formats)[kCaseCount], const char* label, const CaseValues& values, bool towing) {
    out_.printf(formats[kOrdinaryCase], label, values[kOrdinaryCase]);
    if (dc_.project.basic_conditions.case_seismic == 1) out_.printf(formats[kSeismicCase], "", values[kSeismicCase]);
    if (towing && dc_.project.basic_conditions.case_towing == 1)
      out_.printf(formats[kTowingCase], "", values[kTowingCase]);
  }

  WorkFile& out_;
  const DesignConditions& dc_;
};

void front_wall(StressRows& rows, const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  if (pc_form(wall.front_pile_designation)) {
    rows.narrow_label(kPcLabel);
    return;
  }
  const Member& member = (wall.front_pile_designation == 3 ? kWallPipe : kWallSheet)[grade_entry(wall.front_material)];
  const CaseValues users{wall.front_allowable_stress[0], wall.front_allowable_stress[1], 0};
  rows.narrow(member.label, with_users(increased_defaults(member.normal), users), false);
}

void wale(StressRows& rows, const DesignConditions& dc) {
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  const CaseValues users{tie.wale_allowable_stress[0], tie.wale_allowable_stress[1], tie.wale_allowable_stress[2]};
  rows.narrow(kWale.label, with_users(increased_defaults(kWale.normal), users));
}

void tie_member(StressRows& rows, const DesignConditions& dc) {
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  if (tie.tie_kind >= formats::kTieBarIndex && tie.tie_kind <= formats::kTieRopeIndex) {
    rows.wide_label(formats::tie_kind_name(tie.tie_kind));
    return;
  }
  const formats::TieRodSteel& grade = formats::tie_rod_steel_or_last(tie.tie_material);
  const std::string label = tie_rod_label(grade);
  for (int diameter_class = 0; diameter_class < 2; ++diameter_class) {
    const double normal = (diameter_class == 0 ? grade.up_to_40 : grade.over_40)[kOrdinaryCase];
    if (normal == kNoStress) break;
    const double increased =
        listing::rounding_of(dc.project.basic_conditions).round_to_decimals(kSeismicIncrease * normal, 0);
    const CaseValues users{tie.tie_rod_allowable_stress[kOrdinaryCase][diameter_class],
                           tie.tie_rod_allowable_stress[kSeismicCase][diameter_class],
                           tie.tie_rod_allowable_stress[kTowingCase][diameter_class]};
    rows.wide(diameter_class == 0 ? label.c_str() : kTieRodClass2Label,
              with_users({normal, increased, increased}, users));
  }
}

// The anchorage of an anchor sheet pile or pile, by its form and grade. A
// steel-pipe sheet pile takes the front wall's labels and defaults.
const Member* anchor_member(const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  const int entry = grade_entry(anchorage.anchorage_material);
  switch (anchorage.anchorage_designation) {
    case 3: return &kWallPipe[entry];
    case 7: return &kAnchorHPile[entry];
    case 8: return &kAnchorPipePile[entry];
    default: return &kAnchorSheet[entry];
  }
}

void anchorage(StressRows& rows, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::AnchorPileGroup& group = dc.project.anchor_pile_group;
  if (app::anchorage_type_of(basic) == formats::kAnchorPile) {
    if (pc_form(dc.project.anchorage.anchorage_designation)) {
      rows.narrow_label(kPcLabel);
      return;
    }
    const Member& member = *anchor_member(dc);
    const CaseValues users{dc.project.anchorage.anchorage_allowable_stress[0],
                           dc.project.anchorage.anchorage_allowable_stress[1],
                           dc.project.anchorage.anchorage_allowable_stress[2]};
    rows.narrow(member.label, with_users(increased_defaults(member.normal), users));
  } else if (app::anchorage_type_of(basic) == formats::kAnchorPileGroup) {
    for (int pile = 0; pile < 2; ++pile) {
      const bool pipes = group.group_pile_kind == formats::kGroupPipePiles;
      const Member& member = pipes ? kGroupPipe[pile][grade_entry(group.group_pipe_material[pile])]
                                   : kGroupH[pile][grade_entry(group.group_h_material[pile])];
      rows.narrow(member.label, increased_defaults(member.normal));
    }
  }
}

}  // namespace

int list_allowable_stresses(WorkFile& out, const DesignConditions& dc) {
  out.text("@-9 許容応力度\n");
  StressRows rows(out, dc);
  front_wall(rows, dc);
  wale(rows, dc);
  tie_member(rows, dc);
  anchorage(rows, dc);
  out.text("\n");
  return 0;
}

}  // namespace rqdx1sek
