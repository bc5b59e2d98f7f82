// quaywall-samples: writes the shipped sample projects of the anchorage types
// from the shipped sample SAMPLE.zd2, with the main program's own project-file
// writer. Each is the sample's quay with one anchorage: an anchor sheet pile by
// Chang's method and by the port-research-institute method, an anchor plate
// and a group of coupled batter piles. Unlike SAMPLE.zd2 their front wall is
// protected against corrosion and made of steel pipe sheet piles, so that a
// candidate passes its stress check.
//
//   quaywall-samples OUTPUT-FOLDER [--program-folder DIR]
//
// Exit code 0 when every file is written; 1 when one cannot be; 2 for a wrong
// call or a sample that cannot be opened.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "app/project/project_file.h"
#include "platform/text.h"
#include "tools/headless_session.h"

namespace fs = std::filesystem;

namespace {

using Project = commands::Project;

// Anchorage types and methods as the project stores them.
constexpr std::int16_t kAnchorSheetPile = 0;
constexpr std::int16_t kAnchorPlate = 1;
constexpr std::int16_t kAnchorPileGroup = 2;
constexpr std::int16_t kCTypeGround = 0;
constexpr std::int16_t kChangMethod = 2;
constexpr std::int16_t kPipeSheetPiles = 3;
constexpr std::int16_t kPipePile = 0;
constexpr std::int16_t kDriven = 1;
constexpr std::int16_t kBearingLayer = 2;

// Steel pipe sheet piles of 1100 mm and 1200 mm with P-T joints, and
// cathodic protection of efficiency 0.9 over the whole service life.
void protected_pipe_wall(app::ProjectData& p) {
  app::FrontSheetPile& wall = p.front_sheet_pile;
  wall.front_pile_designation = kPipeSheetPiles;
  wall.pipe_sheet_piles = {};
  wall.pipe_sheet_piles[0] = {1100.0, 16.0, 2, 0.0, 0.0, 0.0, 0.0};
  wall.pipe_sheet_piles[1] = {1200.0, 19.0, 2, 0.0, 0.0, 0.0, 0.0};
  app::Corrosion& corrosion = p.corrosion;
  corrosion.cathodic_protection = 1;
  corrosion.cathodic_protection_rate = 0.9;
  corrosion.cathodic_protection_years = corrosion.front_service_life;
}

void chang_sheet_pile(Project& project) {
  project.data.basic_conditions.anchorage_type = kAnchorSheetPile;
  project.data.anchorage.anchorage_embedment_method = kChangMethod;
}

// C-type ground, the lateral-resistance constant from a mean N of 10.
void phri_sheet_pile(Project& project) {
  app::Anchorage& a = project.data.anchorage;
  project.data.basic_conditions.anchorage_type = kAnchorSheetPile;
  a.anchorage_embedment_method = kCTypeGround;
  a.lateral_constant_method = 1;
  a.lateral_mean_n = 10.0;
}

// A plate 6.0 m high, from +2.5 m down to -3.5 m, the tie at +1.5 m.
void anchor_plate(Project& project) {
  project.data.basic_conditions.anchorage_type = kAnchorPlate;
  app::AnchorPlate& plate = project.data.anchor_plate;
  plate.plate_top_level = 2.5;
  plate.plate_bottom_level = -3.5;
  plate.plate_tie_level = 1.5;
}

// Two driven steel pipe piles 600 x 12 at 15 degrees under a cap 2 m high and
// 3 m wide, their tips at -29.0 m in the sand below -18.0 m, which bears both.
void pile_group(Project& project) {
  app::ProjectData& p = project.data;
  p.basic_conditions.anchorage_type = kAnchorPileGroup;
  app::AnchorPileGroup& g = p.anchor_pile_group;
  g.cap_top_level = 3.0;
  g.cap_bottom_level = 1.0;
  g.cap_width = 3.0;
  g.group_tie_level = 2.0;
  g.concrete_unit_weight = 24.5;
  g.group_pile_kind = kPipePile;
  for (std::size_t pile = 0; pile < 2; ++pile) {
    g.group_pipe_bottom_level[pile] = -29.0;
    g.group_pipe_diameter[pile] = 600.0;
    g.group_pipe_thickness[pile] = 12.0;
    g.group_pipe_batter[pile] = 15.0;
    g.bearing_n_values[0][pile] = 30.0;
    g.bearing_n_values[1][pile] = 30.0;
  }
  g.driving_method = kDriven;
  const double mean_n[] = {10.0, 15.0, 0.0, 30.0};
  for (std::size_t layer = 0; layer < std::size(mean_n); ++layer) {
    app::PileSoilRow& row = p.soil_layers.active_pile_soil[layer];
    row.mean_n = mean_n[layer];
  }
  p.soil_layers.active_pile_soil[3].negative_friction = {kBearingLayer, kBearingLayer, 0};
}

struct Sample {
  const char* file;
  std::function<void(Project&)> anchorage;
};

bool write(const fs::path& file, Project project) {
  const app::FileResult saved = app::savefile(file, project.data, project.ties, project.wales);
  if (!saved) std::fprintf(stderr, "%s: %s\n", file.c_str(), platform::cp932_to_utf8(saved.message).c_str());
  return static_cast<bool>(saved);
}

int usage() {
  std::fprintf(stderr, "usage: quaywall-samples OUTPUT-FOLDER [--program-folder DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path output;
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc) {
      program_folder = argv[++i];
    } else if (argv[i][0] == '-' || !output.empty()) {
      return usage();
    } else {
      output = argv[i];
    }
  }
  if (output.empty()) return usage();
  // Start-up makes the program folder the current folder.
  output = fs::absolute(output);
  program_folder = fs::absolute(program_folder);

  tools::HeadlessSession session(program_folder);
  if (!session.start() || !session.open(program_folder / "SAMPLE.zd2")) {
    std::fprintf(stderr, "SAMPLE.zd2 cannot be opened in %s\n", program_folder.c_str());
    return 2;
  }
  const Project sample = session.commands().project();
  const Sample samples[] = {{"SAMPLE_CHANG.zd2", chang_sheet_pile},
                            {"SAMPLE_PHRI.zd2", phri_sheet_pile},
                            {"SAMPLE_PLATE.zd2", anchor_plate},
                            {"SAMPLE_GROUP.zd2", pile_group}};
  for (const Sample& s : samples) {
    Project project = sample;
    protected_pipe_wall(project.data);
    s.anchorage(project);
    const fs::path file = output / s.file;
    // Written, then opened and its pages committed as Run commits them and
    // written again: the file holds what the pages store, so that opening it
    // and running asks no needless save question.
    bool written = write(file, project) && session.open(file);
    if (written) {
      session.window().commit_all_pages();
      written = write(file, session.commands().project());
    }
    if (!written) return 1;
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
