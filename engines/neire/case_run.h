#pragma once
// One load case of the embedment engine: its block of GAIRYOK.DAT read, the
// embedment and the moments computed by the chosen method, and its sections
// of NEIRE.SIK written in order.

#include <cstdio>
#include <memory>

#include "engines/neire/gairyok_reader.h"
#include "engines/neire/neire_records.h"
#include "formats/cal_nir.h"

namespace neire {

// Everything one case computes, kept for the section trial and the files
// written after the cases.
struct CaseResults {
  int dynamic_water = 0;
  pressure_load_table active, passive;
  other_loads_table others;
  load_strip_table fes_active, fes_passive;
  embedment_length_record embedment;
  // Free earth support.
  pressure_load_table reaction_active, reaction_passive;
  load_strip_table reaction;
  virtual_bottom_record virtual_bottom;
  load_strip_table shear_loads;
  shear_zero_record shear_zero;
  load_strip_table max_strips;
  other_loads_table zero_shear_others;
  moment_table diagram;
  // Deflection curve.
  load_strip_table deflection_loads;
  load_strip_table step;
  deflection_angle_table angles;
  // The maximum moment of the case (free earth support: the other loads above
  // the zero-shear point included).
  double max_moment = 0;
};

std::unique_ptr<CaseResults> allocate_case_results();

// The required safety factor of the free-earth-support balance and of the
// deflection curve: the given one when at least 0.001, else the default.
double fes_required_factor(const formats::CalNir& settings, int case_index);
double deflection_required_factor(const formats::CalNir& settings, int case_index);

// Reads, computes and writes case `case_index`.
void run_case(int case_index, const formats::CalNir& settings, GairyokReader& loads, std::FILE* sik,
              CaseResults& results);

}  // namespace neire
