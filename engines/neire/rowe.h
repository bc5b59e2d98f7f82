#pragma once
// Rowe's moment reduction: the maximum moment and the tie reaction of the
// free-earth-support method reduced by factors of the wall's flexibility, and
// the embedment checked against a depth ratio of the flexibility.

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"

namespace neire {

struct RoweInputs {
  int section_switch = 0;  // 0: I before corrosion, 1: after corrosion
  double k = 0;            // the multiplier of the flexibility number
  double e = 0;            // kN/mm2
  double i_before = 0;     // cm4/m
  double i_after = 0;
  double h = 0;            // the design sea bottom below the tie (m)
  double max_moment = 0;
  double tie_reaction = 0;
};

// Fills case `c` of the record and returns the reduced moment. k, E, I or H
// not above 0 end the run with the error box.
double rowe_reduction(engine::Rounding rounding, int c, formats::RoweRecord& record, const RoweInputs& in);

// The actual depth ratio of the case's required depth against the required
// ratio; a failed check adopts the depth the ratio asks for.
void rowe_check_embedment(engine::Rounding rounding, int c, formats::RoweRecord& record, double required_depth);

// The decided tip, `tip_depth` below the case's design sea bottom (a given
// embedment depth included), against the case's required ratio.
void rowe_check_decided_tip(engine::Rounding rounding, int c, formats::RoweRecord& record, double tip_depth);

// Asks whether to go on when a similarity number lies outside 500..15000.
void check_similarity_number(const formats::RoweRecord& record, int case_count);

}  // namespace neire
