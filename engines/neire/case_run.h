#pragma once
// One load case of the embedment engine: its block of GAIRYOK.DAT read, the
// embedment and the moments computed by the chosen method, and its sections
// of NEIRE.SIK written in order.

#include <cstdio>
#include <memory>

#include "engines/neire/gairyok_loads.h"
#include "engines/neire/neire_records.h"
#include "formats/cal_nir.h"

namespace neire {

// Everything one case computes, kept for the section trial and the files
// written after the cases.
struct CaseResults {
  int dynamic_water = 0;
  pressure_load_table active, passive;
  OtherLoads others;
  formats::LoadStripTable fes_active, fes_passive;
  formats::EmbedmentLengthRecord embedment;
  // Free earth support.
  pressure_load_table reaction_active, reaction_passive;
  formats::LoadStripTable reaction;
  formats::VirtualBottomRecord virtual_bottom;
  formats::LoadStripTable shear_loads;
  formats::ShearZeroRecord shear_zero;
  formats::LoadStripTable max_strips;
  OtherLoads zero_shear_others;
  MomentDiagram diagram;
  // Deflection curve.
  formats::LoadStripTable deflection_loads;
  formats::LoadStripTable step;
  formats::DeflectionAngleTable angles;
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
void run_case(int case_index, const formats::CalNir& settings, formats::GairyokReader& loads, std::FILE* sik,
              CaseResults& results);

}  // namespace neire
