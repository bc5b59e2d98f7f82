#pragma once
// The free-earth-support method: the embedment from the balance of moments
// about the tie, the tie reaction, the zero-shear point and the maximum
// moment, the moment diagram, the moments at the user's positions and the
// safety factor of the decided length. Depths are metres below the tie.

#include <optional>
#include <span>

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"

namespace neire {

// What fixes the length of the wall from a required depth.
struct WallLengthInputs {
  double pile_top_level = 0;
  double rounding_unit = 0;
};

// The strip tables of the balance: a zero-load strip from the level 999.9,
// split at the other loads above the loads (active side), then the load rows;
// the other loads' forces as concentrated forces (active side).
void build_balance_strips(const engine::DepthDatum& tie, const pressure_load_table& active,
                          const pressure_load_table& passive, const OtherLoads& others,
                          formats::LoadStripTable& active_strips, formats::LoadStripTable& passive_strips);

// The balance depth of the case (with the CANDPICK choice when several strips
// hold one) and the length of the wall it asks for.
void fes_embedment(engine::Rounding rounding, const engine::DepthDatum& tie, int case_index, double safety_factor,
                   const pressure_load_table& active, const pressure_load_table& passive,
                   formats::LoadStripTable& active_strips, formats::LoadStripTable& passive_strips,
                   const OtherLoads& others, formats::EmbedmentLengthRecord& record, double sea_bottom_level,
                   const WallLengthInputs& wall);

// Coefficients (c3, c2, c1, c0) of the moment about the tie of the loads of
// strip k between its top and x below it, plus `moment_at_top`.
void strip_moment_polynomial(engine::Rounding rounding, const formats::LoadStripTable& table, int k,
                             double moment_at_top, formats::EmbedmentLengthRecord::SideTerms& terms);

// The bottom reaction at the virtual sea bottom and the tie reaction, from the
// reaction strips' totals; stored as the table's header values.
void tie_reaction_from_moments(std::optional<engine::Rounding> rounding, formats::LoadStripTable& strips,
                               double virtual_bottom_depth);

// The shear loads: a zero-load strip split at other loads above the loads,
// the reaction strips, and the other loads as concentrated forces.
void build_shear_loads(const engine::DepthDatum& tie, const formats::LoadStripTable& reaction, const OtherLoads& others,
                       formats::LoadStripTable& shear_loads);

// The zero-shear depth and the maximum moment. Returns the maximum moment,
// the other loads above the zero-shear depth included.
double shear_zero_point(engine::Rounding rounding, const formats::LoadStripTable& shear_loads, const OtherLoads& others,
                        formats::ShearZeroRecord& record, formats::LoadStripTable& max_strips,
                        OtherLoads& zero_shear_others);

// The moment diagram every 0.5 m from the top of the loads to their end,
// then the maximum-moment row.
void fes_moment_diagram(formats::LoadStripTable& shear_loads, MomentDiagram& table, double zero_shear_depth,
                        double max_moment);

// Moments at the user's positions (metres below the top of the loads).
// Rounded by `rounding` as the method asks (free earth support: by the run's
// rule; none: unrounded).
void user_moments(std::span<const double> positions, const formats::LoadStripTable& loads, MomentDiagram& table,
                  std::optional<engine::Rounding> rounding);

struct TipMoments {
  double active = 0, passive = 0, safety_factor = 0;
};

// The safety factor Mp / Ma of the balance at the decided tip depth. A tip
// below the last load row takes that row extended down to it.
TipMoments fes_safety_factor(engine::Rounding rounding, const engine::DepthDatum& tie,
                             const pressure_load_table& active, const pressure_load_table& passive,
                             const OtherLoads& others, double tip_depth);

// The moment diagram's points, shared with the deflection-curve method: the
// top of the loads, then every 0.5 m strip by strip (a last shorter step per
// strip), ending with the end row (moment 0, shear -R). Integration with the
// concentrated forces, no cut.
void moment_diagram_rows(formats::LoadStripTable& loads, MomentDiagram& table,
                         std::optional<engine::Rounding> rounding);

}  // namespace neire
