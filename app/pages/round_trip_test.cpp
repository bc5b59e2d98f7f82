// Loading a project into the pages and committing them again leaves it as it
// was, for the shipped projects and the fixture project of the engine input
// tests, whose values lie within their fields' patterns.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "app/project/byte_text.h"
#include "app/run/test_projects.h"

namespace pages {
namespace {

using testing::PageWindow;

void expect_round_trip(const app::ProjectData& project) {
  PageWindow w(project);
  w.load();
  for (int item : {0, 1, 5, 0}) w.window.navigate(item);  // commits and loads on the way
  w.window.commit_all_pages();
  EXPECT_TRUE(w.data.basic_conditions == project.basic_conditions);
  EXPECT_TRUE(w.data.seismic_conditions == project.seismic_conditions);
  EXPECT_TRUE(w.data.corrosion == project.corrosion);
  EXPECT_TRUE(w.data == project);
}

TEST(RoundTrip, TheNewProjectTemplate) { expect_round_trip(app::template_project()); }

TEST(RoundTrip, TheShippedSample) { expect_round_trip(app::sample_project()); }

TEST(RoundTrip, TheEngineInputFixture) {
  app::ProjectData project = run::testing::sample_project();
  // The page shows the title at its full width.
  project.job_title = app::fixed_text(project.job_title, app::kJobTitleChars);
  expect_round_trip(project);
}

}  // namespace
}  // namespace pages
