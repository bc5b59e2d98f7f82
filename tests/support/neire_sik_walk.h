#pragma once
// NEIRE.SIK read through from its header to its end by the format's own
// section readers, in the order of the run's method, for the tests that look
// at what the embedment engine wrote. A damaged file ends the program with
// the error box, as in the embedment report.

#include <memory>
#include <string>
#include <vector>

#include "formats/neire_sik.h"
#include "formats/result_sections.h"

namespace test_support {

struct NeireSikCase {
  int dynamic_water_flag = 0;
  formats::LoadStripTable active, passive;
  formats::EmbedmentLengthRecord embedment;
  formats::OtherLoadsTable others;
  // Free earth support.
  formats::VirtualBottomRecord virtual_bottom;
  formats::LoadStripTable reaction, shear_loads, max_strips;
  formats::ShearZeroRecord shear_zero;
  formats::OtherLoadsTable zero_shear_others;
  // Deflection curve.
  formats::DeflectionAngleTable deflection;
  formats::LoadStripTable step;
  // Both methods: the diagram and, with given depths, the moments there.
  formats::MomentTable moments, given_depth_moments;
};

struct NeireSik {
  formats::NeireSikHeader header;
  std::vector<std::unique_ptr<NeireSikCase>> cases;
  // The decided section and Rowe's reduction, when the file goes on after the
  // cases (the engine writes them after the section trial).
  bool has_decision = false;
  formats::SectionCheckRecord section;
  formats::RoweRecord rowe;
  bool ends_after_last_section = false;  // nothing follows the last section read
};

std::unique_ptr<NeireSik> read_neire_sik_through(const std::string& path);

}  // namespace test_support
