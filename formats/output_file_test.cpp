#include "formats/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

TEST(NonFiniteNumbers, AreFoundAsValuesAndNamedByTheirSection) {
  struct Case {
    const char* text;
    std::optional<std::string> section;
  };
  const Case cases[] = {
      {"$ 決定矢板幅\n12.500000\n", std::nullopt},
      {"$ 決定矢板幅\n-nan\n", "決定矢板幅"},
      {"$ a\n1 2\n$ 曲げモーメントデータ[常  時]\n1.000000 inf 3.0\n", "曲げモーメントデータ[常  時]"},
      {"ZNEIR,-18.178,-inf,-19.500\n", "ZNEIR,-18.178,-inf,-19.500"},
      {"$ x\r\n1.0 NAN\r\n", "x"},
      {"$ x\n+INF\n", "x"},
      // Texts that merely hold the letters are no numbers.
      {"$ x\ninfo nanometre Inf2 \"inf\"\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(section_of_non_finite_number(c.text), c.section) << c.text;
}

// A result that could not be computed ends the program naming the file and
// the section, and the file of the earlier run stays as it was.
TEST(OutputFiles, ANumberThatIsNotFiniteIsNeverPutInPlace) {
  test_support::ScratchFolder folder;
  test_support::write_file("NEIRE.SIK", "earlier\n");
  test_support::BoxRecorder boxes;
  const int code = test_support::exit_code_of([] {
    OutputFile file("NEIRE.SIK");
    file.line("$ 決定矢板幅");
    file.line("%f", std::numeric_limits<double>::quiet_NaN());
    file.close();
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-ファイル(neire.sik)の値(決定矢板幅)が計算できません.");
  EXPECT_EQ(test_support::read_file("NEIRE.SIK"), "earlier\n");
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_EQ(entry.path().filename(), "NEIRE.SIK");
  }
}

TEST(OutputFiles, WhatWasPrintedBeforeARecreateIsNotWritten) {
  test_support::ScratchFolder folder;
  OutputFile file("HIKAE.TRL", MessageName::AsGiven);
  file.write("first\n");
  file.recreate();
  file.write("%d\n", 2);
  file.close();
  EXPECT_EQ(test_support::read_file("HIKAE.TRL"), "2\n");
}

}  // namespace
}  // namespace formats
