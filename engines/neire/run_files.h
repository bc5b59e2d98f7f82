#pragma once
// The files NEIRE writes after the cases: the closing lines of NEIRE.TRL,
// the reaction file NEIRE.DAT for the anchorage engine and the circular-arc
// data files EXP_ENK<c>.DAT.

#include <cstdio>
#include <memory>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/neire/case_run.h"
#include "engines/neire/neire_records.h"
#include "engines/neire/section_trial.h"

namespace neire {

// "ZKEKA,<n>": 0 the decided section passes its check, 1 no candidate passed
// (the last one tried is reported), 2 there was no candidate section.
void write_trial_verdict(std::FILE* trl, TrialVerdict verdict);

// "ZNEF1" and, with the seismic case, "ZNEF2": the safety factor of the
// free-earth-support balance at the decided tip and the required one. A
// given embedment depth can fall short of it; the deflection curve writes
// none.
void write_trial_safety_factors(std::FILE* trl, const formats::CalNir& settings,
                                const formats::SectionCheckRecord& record);

// "ZROW1" and, with the seismic case, "ZROW2": with Rowe's method, the
// embedment ratio D/H of the decided tip and the ratio Rowe's curve requires.
void write_trial_rowe_ratios(std::FILE* trl, const formats::CalNir& settings, const formats::RoweRecord& rowe);

// "ZNEIR": both cases' required levels and the decided tip level. Without a
// seismic case its value is 999.9 by free earth support, 0 by the deflection
// curve.
void write_trial_embedment(std::FILE* trl, const formats::CalNir& settings,
                           const formats::SectionCheckRecord& record);

// NEIRE.DAT (formats/neire_dat.h); with Rowe's method the reaction tables
// carry the reduced tie force.
void write_neire_dat(std::FILE* file, const formats::CalNir& settings,
                     const std::vector<std::unique_ptr<CaseResults>>& cases, const formats::SectionCheckRecord& record,
                     const formats::RoweRecord& rowe);

// (pi/3)/beta with beta = (kh / 4 / EI)^(1/4) to 3 decimals; 0 when beta is
// not a positive number (kh or EI not above 0).
double arc_length_term(engine::Rounding rounding, double kh, double ei);

// EXP_ENK<c>.DAT of one case.
void write_exp_enk(std::FILE* file, const formats::CalNir& settings, const CaseResults& results,
                   const formats::SectionCheckRecord& record);

}  // namespace neire
