/*
 * Sends a pair of counters through the file and back, and checks that an absent or shortened file
 * ends in platform::ProgramExit.
 */
#include "formats/prt_no_tmp.h"

#include <gtest/gtest.h>

#include "platform/program_exit.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

class ItemCountersFile : public ::testing::Test {
protected:
  test_support::ScratchFolder scratch_;
};

TEST_F(ItemCountersFile, WrittenAsTwoCrLfLinesAndReadBack) {
  formats::write_item_counters({7, 4});
  EXPECT_EQ(test_support::read_file("PRT_NO.TMP"), "7\r\n4\r\n");
  EXPECT_EQ(formats::read_item_counters(), (formats::ItemCounters{7, 4}));
}

TEST_F(ItemCountersFile, MissingFileOrSecondNumberIsFatal) {
  // Nothing is written before this read; the one-line file below then reaches the line count
  // check.
  EXPECT_THROW(formats::read_item_counters(), platform::ProgramExit);
  test_support::write_file("PRT_NO.TMP", "7\r\n");
  EXPECT_THROW(formats::read_item_counters(), platform::ProgramExit);
}

}  // namespace
