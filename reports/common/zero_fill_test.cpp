/*
 * Checks zero_fill at its limit: 65000 bytes are cleared and the next one is left alone, while
 * 65001 end the program with code 1 and one box.
 */
#include "reports/common/zero_fill.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"

namespace report {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;

TEST(ZeroFill, ClearsUpTo65000BytesAndRefusesMore) {
  // The nonzero filler makes cleared and untouched bytes distinguishable.
  std::vector<unsigned char> record(65001, 0xAB);
  zero_fill(record.data(), 65000);
  EXPECT_EQ(record[64999], 0);
  EXPECT_EQ(record[65000], 0xAB);
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { zero_fill(record.data(), 65001); }), 1);
  ASSERT_EQ(boxes.boxes.size(), 1U);
  EXPECT_EQ(boxes.boxes[0].text, "(ERROR)-配列の０クリアーで　65001  が大きすぎます.");
}

}  // namespace
}  // namespace report
