#pragma once
// Designs generated over the options the input pages offer, each built from
// one of the shipped sample projects: port, fishing port and river; every
// front-wall kind, user-added sections included; sand, clay whose cohesion
// rises with depth and c-phi soil; water levels; the ordinary and the seismic
// case with each way of setting the seismic coefficient and every method of
// the seismic pressure of clay; every anchorage type and method; the tie high
// and low; an embedment given or computed; a replacement soil behind the wall,
// earth pressures given by the user, other forces, the towing case, service
// lives and a sloped sea bottom. Every other coded field of the pages takes
// one of the choices the pages list for it, with the inputs it needs.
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
  // Whether the questions of the run take the answers that stop safely
  // (No, no angle) rather than those that go on.
  bool safe_answers = false;
};

// The whole sweep: this many designs from this seed.
inline constexpr int kSweepDesigns = 300;
inline constexpr std::uint32_t kSweepSeed = 20261216;

// `count` designs from `seed`, built from the sample projects and the section
// catalogs of `program_folder`.
std::vector<Design> generate_designs(const std::filesystem::path& program_folder, std::uint32_t seed, int count);

// Writes the design into `folder` as DESIGN.zd2 with its companion files.
app::FileResult write_design(Design& design, const std::filesystem::path& folder);

inline constexpr char kProjectFileName[] = "DESIGN.zd2";

// One choice of a coded field of the pages (code page 932 texts): how many
// designs hold it (of those whose pages show the field), and how many of
// them reached the summary chapter.
struct ChoiceCount {
  std::size_t field_number = 0;  // in the pages' order
  std::string field;
  std::string choice;
  int drawn = 0;
  int reached = 0;
};

// Each choice of each coded field over the designs; `reached[i]` says
// whether design i reached the summary chapter.
std::vector<ChoiceCount> count_choices(std::vector<Design>& designs, const std::vector<bool>& reached);

// At most `count` of the designs that together hold every anchorage type
// and each type's method (the anchor plate's with its section check), every
// embedment method of the front wall, the plate family of clay within 10 m
// below the sea bottom and a given embedment too short to hold, taken one at
// a time by the most they add; designs that answer safely are left out.
std::vector<Design> slice_of(std::vector<Design> designs, int count);

}  // namespace sweep
