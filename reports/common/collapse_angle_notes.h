#pragma once
// Which rule gave the collapse angle printed for a layer end, and the marks
// and notes that say so in the coefficient tables. A cohesive end takes the
// default angle of clay where the method gives no formula (every end outside
// the seismic case, and the ends the seismic methods leave to it), in the
// front wall's tables as in the anchor plate's. The engines take another
// angle where the formula of a layer end has none (a negative value under its
// root): a cohesive end in the seismic case the default angle, Okabe's form or
// 45 degrees by the negative-root method; a sandy end 0 degrees (the user
// answered to go on with 0); a cohesive passive end whose Okabe form fails the
// angles the user entered. The rule is found again from the values the row
// carries, by the engines' own formulas.

#include <array>
#include <cstddef>
#include <string_view>

#include "engines/common/earth_pressure.h"
#include "formats/result_sections.h"
#include "reports/common/chapter_file.h"
#include "reports/common/pressure_sections.h"

namespace report {

enum class CollapseAngleRule {
  Formula,              // the layer's own formula
  DefaultAngle,         // no root: the default angle of cohesive soil
  OkabeForm,            // no root: Okabe's form
  HalfRightAngle,       // no root: theta 0 and 45 degrees
  ZeroForNegativeRoot,  // a sandy end without a root: 0 degrees
  Entered,              // a cohesive passive end without Okabe's angle: entered by the user
  MethodDefault,        // a cohesive end that takes the default angle by the method
};

inline constexpr std::size_t kCollapseAngleRuleCount = 7;

CollapseAngleRule active_collapse_angle_rule(const pressure_section_settings& s, int case_index,
                                             const formats::EarthPressureBlock& b, int i, engine::LayerPoint point);
CollapseAngleRule passive_collapse_angle_rule(const pressure_section_settings& s, int case_index, PassiveSlope slope,
                                              const formats::EarthPressureBlock& b, int i, engine::LayerPoint point);

// The rule of a collapse angle of the anchorage engine's soil tables, from
// which its failure planes rise: a layer that is not sandy takes the rules of
// cohesive soil, each end by its own values (no band below a sea bottom), and
// the default angle of its case and side outside the seismic case.
CollapseAngleRule anchorage_collapse_angle_rule(const pressure_section_settings& s, int case_index,
                                                engine::WallSide side, const formats::EarthPressureBlock& b, int i,
                                                engine::LayerPoint point);

// The marks of one table: each angle that a rule other than its formula gave
// gets the rule's mark beside it, and the table closes with one note line for
// each rule it marked.
class CollapseAngleNotes {
public:
  // Writes the mark of `rule` in `field` (nothing for the formula).
  void mark(ChapterFile& file, int field, CollapseAngleRule rule);
  void print(ChapterFile& file) const;

private:
  std::array<bool, kCollapseAngleRuleCount> used_{};
};

// The number of note lines the rules of a table's rows need (a blank line
// closes them), before the rows are written (for the table's keep-together
// count).
template <typename RuleOf>
int collapse_angle_note_lines(const formats::EarthPressureBlock& b, RuleOf rule_of) {
  std::array<bool, kCollapseAngleRuleCount> used{};
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    for (engine::LayerPoint point : {engine::LayerPoint::Top, engine::LayerPoint::Bottom}) {
      const CollapseAngleRule rule = rule_of(i, point);
      if (rule != CollapseAngleRule::Formula) used[static_cast<std::size_t>(rule)] = true;
    }
  }
  int count = 0;
  for (bool u : used) count += u;
  return count == 0 ? 0 : count + 1;
}

}  // namespace report
