#pragma once
// Designs generated over the options the input pages offer, each built from
// one of the shipped sample projects: port, fishing port and river; every
// front-wall kind, user-added sections included; sand, clay whose cohesion
// rises with depth and c-phi soil; water levels; the ordinary and the seismic
// case with each way of setting the seismic coefficient and every method of
// the seismic pressure of clay; every anchorage type and method; the tie high
// and low; an embedment given or computed; a replacement soil behind the wall,
// earth pressures given by the user, the towing case and a sloped sea bottom.
// The same seed gives the same designs on every machine.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "project/catalog_tables.h"
#include "project/project_data.h"
#include "project/project_file.h"

namespace sweep {

struct Design {
  int number = 0;
  std::string summary;  // the options chosen, UTF-8, one line
  app::ProjectData project;
  app::TaiZaiTable ties;
  app::HroksTable wales;
  // The sections the user added to the steel and the PC sheet-pile tables
  // (written beside the project as its companion files).
  app::KouYaitaTable added_steel;
  app::PcYaitaTable added_pc;
  // Whether the run goes on to the anchor plate's section check.
  bool plate_section_check = false;
};

// `count` designs from `seed`, built from the sample projects and the section
// catalogs of `program_folder`.
std::vector<Design> generate_designs(const std::filesystem::path& program_folder, std::uint32_t seed, int count);

// Writes the design into `folder` as DESIGN.zd2 with its companion files.
app::FileResult write_design(Design& design, const std::filesystem::path& folder);

inline constexpr char kProjectFileName[] = "DESIGN.zd2";

}  // namespace sweep
