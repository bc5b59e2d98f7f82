#include "outside/failang_standin.h"

#include <gtest/gtest.h>

#include "formats/failang_dat.h"
#include "outside/fake_desktop.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(FailangStandin, AMissingOrBrokenRequestIsLeftAlone) {
  const test_support::ScratchFolder folder;
  outside::testing::FakeDesktop::leave_desktop();
  EXPECT_EQ(outside::answer_collapse_angle_request(folder.path()), 1);
  const auto file = folder.path() / formats::kCollapseAngleFile;
  test_support::write_file(file, "0 1 1 1\n");
  EXPECT_EQ(outside::answer_collapse_angle_request(folder.path()), 1);
  EXPECT_EQ(test_support::read_file(file), "0 1 1 1\n");
}

TEST(CollapseAngleAnswer, OneOrTwoAnglesBetweenZeroAndNinetyDegrees) {
  const struct {
    const char* answer;
    std::pair<double, double> angles;
  } taken[] = {
      {"35", {35.0, 35.0}},
      {" 35 , 40.5 ", {35.0, 40.5}},
      {"0.5 89.9", {0.5, 89.9}},
      // The input method's full-width digits, point and blanks, as a field
      // of the main window takes them.
      {"３０　３５", {30.0, 35.0}},
      {"　３２．５ 40", {32.5, 40.0}},
  };
  for (const auto& c : taken) {
    EXPECT_EQ(outside::parse_collapse_angle_answer(c.answer), c.angles) << c.answer;
  }
  for (const char* refused : {"", "-1 30", "30 40 50", "cancel", "1e9 40", "35 90", "0 30", "nan 30", "inf", "35x",
                              "35度", "－３０", "３０　３５　４０", "0x1E", "0x23",
                              "0x1.2p5 40", "-"}) {
    EXPECT_FALSE(outside::parse_collapse_angle_answer(refused)) << refused;
  }
}

}  // namespace
