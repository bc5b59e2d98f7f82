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
  EXPECT_EQ(outside::parse_collapse_angle_answer("35"), std::make_pair(35.0, 35.0));
  EXPECT_EQ(outside::parse_collapse_angle_answer(" 35 , 40.5 "), std::make_pair(35.0, 40.5));
  EXPECT_EQ(outside::parse_collapse_angle_answer("0.5 89.9"), std::make_pair(0.5, 89.9));
  for (const char* refused : {"", "-1 30", "30 40 50", "cancel", "1e9 40", "35 90", "0 30", "nan 30", "inf", "35x",
                              "35度", "0x23", "0x1.2p5 40", "-"}) {
    EXPECT_FALSE(outside::parse_collapse_angle_answer(refused)) << refused;
  }
}

}  // namespace
