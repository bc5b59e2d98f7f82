// Loading a project into the pages and committing them again leaves it as it
// was, for the shipped projects and the fixture project of the engine input
// tests, whose values lie within their fields' patterns.
//
// Three things the pages do by design are part of the expectation: a
// steel-pipe record without a section reads back cleared (joint code 1), the
// sections a project chooses are those the lists show, and the names of the
// other forces are held at their fixed width, as a project file holds them.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "app/run/test_projects.h"
#include "project/byte_text.h"
#include "project/project_data.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr std::int16_t kClearedJoint = 1;

void add_steel_section(app::KouYaitaTable& table, std::int16_t number, std::int16_t user_added) {
  app::KouYaitaRow& row = table.rows[static_cast<std::size_t>(table.row_count++)];
  row.section_number = number;
  row.section_name = app::fixed_text("SP-" + std::to_string(number), app::kSectionNameChars);
  row.user_added = user_added;
}

app::ProjectData as_pages_store(app::ProjectData project) {
  auto& rows = project.front_sheet_pile.pipe_sheet_piles;
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {  // the last record is not on the page
    if (rows[k].outer_diameter < 0.001 || rows[k].thickness < 0.001) rows[k] = {0, 0, kClearedJoint, 0, 0, 0, 0};
  }
  for (auto* forces : {&project.other_forces.normal_forces, &project.other_forces.seismic_forces}) {
    for (std::size_t k = 0; k < 3; ++k) {  // the fourth row is not on the page
      (*forces)[k].force_name = app::fixed_text((*forces)[k].force_name, app::kForceNameChars);
    }
  }
  return project;
}

// The tie members and wales a project chooses, as a project file gives them:
// every row of a kind chosen as a whole (row 0 with them), or single rows.
void choose_ties_and_wales(app::TaiZaiTable& ties, app::HroksTable& wales) {
  auto& rods = ties.kinds[0];
  for (int i = 0; i <= rods.row_count; ++i) rods.selected[static_cast<std::size_t>(i)] = 1;
  ties.kinds[2].selected[2] = 1;
  ties.kinds[2].selected[3] = 1;
  wales.rows[1].selected = 1;
  wales.rows[5].selected = 1;
}

void expect_round_trip(const app::ProjectData& original) {
  PageWindow w(original);
  // The fixture of the engine input tests chooses these two beside shipped ones.
  add_steel_section(w.steel_sheet_piles, 12, 0);
  add_steel_section(w.steel_sheet_piles, 1, 1);
  choose_ties_and_wales(w.ties, w.wales);
  const app::TaiZaiTable ties = w.ties;
  const app::HroksTable wales = w.wales;
  const app::ProjectData project = as_pages_store(original);
  w.load();
  for (int item : {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}) w.window.navigate(item);  // commits and loads on the way
  w.commit_all_pages();
  EXPECT_TRUE(w.data.basic_conditions == project.basic_conditions);
  EXPECT_TRUE(w.data.seismic_conditions == project.seismic_conditions);
  EXPECT_TRUE(w.data.front_sheet_pile == project.front_sheet_pile);
  EXPECT_TRUE(w.data.tie_and_wale == project.tie_and_wale);
  EXPECT_TRUE(w.data.anchorage == project.anchorage);
  EXPECT_TRUE(w.data.corrosion == project.corrosion);
  EXPECT_TRUE(w.data.anchor_plate == project.anchor_plate);
  EXPECT_TRUE(w.data.anchor_pile_group == project.anchor_pile_group);
  EXPECT_TRUE(w.data.soil_layers == project.soil_layers);
  EXPECT_TRUE(w.data.other_forces == project.other_forces);
  EXPECT_TRUE(w.data.arbitrary_pressure == project.arbitrary_pressure);
  EXPECT_TRUE(w.data == project);
  EXPECT_TRUE(w.ties == ties);
  EXPECT_TRUE(w.wales == wales);
}

TEST(RoundTrip, TheNewProjectTemplate) { expect_round_trip(testing::template_project()); }

TEST(RoundTrip, TheShippedSample) { expect_round_trip(testing::sample_project()); }

TEST(RoundTrip, TheEngineInputFixture) {
  app::ProjectData project = run::testing::sample_project();
  // The page shows the title at its full width.
  project.job_title = app::fixed_text(project.job_title, app::kJobTitleChars);
  // The front wall's steel-pipe rows packed and its values in their patterns.
  auto& front = project.front_sheet_pile;
  front.rowe_subgrade_coefficient = 0.0;
  front.pipe_sheet_piles[0] = {800.0, 12.0, 0, 20.5, 150000.0, 3751.0, 300.2};
  front.pipe_sheet_piles[1] = front.pipe_sheet_piles[2];
  front.pipe_sheet_piles[2] = {};
  // Its chosen steel sections in list order: the shipped 15, then 12 (added
  // to the table after the shipped rows).
  front.front_steel_selection.entries[0] = 15;
  front.front_steel_selection.entries[1] = 12;
  // The surcharge always counts in the anchor plate's active collapse angle;
  // the piles' I is a whole number; a tip method of 0 shows (and stores) the
  // first one.
  project.anchor_plate.plate_surcharge_angle[0] = 1;
  project.anchor_pile_group.group_pipe_second_moment[1] = 78000.0;
  project.anchor_pile_group.bored_tip_method = 1;
  // Each soil layer with the strengths of its kind, the layers closed up
  // with their pile rows.
  auto& land = project.soil_layers.active_layers;
  land[0].strength = {30.0, 0.0, 0.0};
  land[1].strength = {0.0, 25.5, 1.25};
  land[2] = land[3];
  land[3] = {};
  auto& land_piles = project.soil_layers.active_pile_soil;
  land_piles[2] = land_piles[3];
  land_piles[3] = {};
  project.soil_layers.slip_circle_kh = 15000.0;  // kN/m3, one decimal on the page
  // The other forces with a force, closed up.
  auto& forces = project.other_forces;
  forces.normal_forces[1] = {};
  forces.seismic_forces[0] = forces.seismic_forces[1];
  forces.seismic_forces[1] = {};
  // Each table pair as its grid shows it: the normal record's rows and
  // levels for both cases, the pressures in their pattern, and nothing of a
  // pair whose normal record has no row.
  auto& tables = project.arbitrary_pressure.arbitrary_tables;
  tables[0][1].row_count = 1;
  tables[0][1].levels[0] = tables[0][0].levels[0];
  tables[1][1] = {};
  tables[3][0].pressures[0] = {3.333, 6.667};
  tables[3][1].row_count = 1;
  tables[3][1].levels[0] = tables[3][0].levels[0];
  tables[4][1] = {};
  expect_round_trip(project);
}

}  // namespace
}  // namespace pages
