/*
 * Drives the writing, reading and answering of one layer's collapse angles through a real file. A
 * request goes out and is compared byte for byte, comes back as a record, is answered in place and
 * has its angles read again. Damaged input takes two paths: a missing or malformed line gives an
 * empty result or a status, while a level out of range ends the run with an error box.
 */
#include "formats/failang_dat.h"

#include <gtest/gtest.h>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

using formats::CollapseAngleAnswer;
using formats::CollapseAngleRequest;

// The tests share no state but the scratch folder of their own fixture object, so a file exists
// only once a test has written it.
class CollapseAngleFile : public ::testing::Test {
protected:
  std::filesystem::path file() const { return scratch_.path() / formats::kCollapseAngleFile; }

  test_support::ScratchFolder scratch_;
};

TEST_F(CollapseAngleFile, TheRequestIsWrittenWithLineFeedsAndReadBack) {
  // The braces fill the members in declaration order: side 1, case 2, levels 3.5 and 6.0, angles
  // -1.0 and 28.25. The values survive "%f" unchanged, so the record read back can be compared
  // exactly.
  const CollapseAngleRequest request{formats::kAnchoragePassiveSide, 2, 3.5, 6.0, -1.0, 28.25};
  ASSERT_TRUE(formats::write_collapse_angle_request(scratch_.path(), request));
  EXPECT_EQ(test_support::read_file(file()), "1 2 1 1\n3.500000 6.000000 -1.000000 28.250000\n");
  EXPECT_EQ(formats::read_collapse_angle_request(scratch_.path()), request);
}

TEST_F(CollapseAngleFile, LabelLinesBeforeTheDataLinesAreSkippedAndKept) {
  test_support::write_file(file(), "$ side case\n1 2 1 1\n$ layer\n3.500000 6.000000 -1.000000 28.000000\n");
  auto request = formats::read_collapse_angle_request(scratch_.path());
  ASSERT_TRUE(request);
  EXPECT_EQ(*request, (CollapseAngleRequest{1, 2, 3.5, 6.0, -1.0, 28.0}));

  // Only the top angle changes. The whole-file comparison below then shows that both label lines,
  // the first data line and the other three values stay as they were.
  request->angle_top = 33.5;
  ASSERT_TRUE(formats::write_collapse_angle_answer(scratch_.path(), *request));
  EXPECT_EQ(test_support::read_file(file()), "$ side case\n1 2 1 1\n$ layer\n3.500000 6.000000 33.500000 28.000000\n");
  const auto answer = formats::read_collapse_angle_answer(scratch_.path());
  EXPECT_EQ(answer.status, CollapseAngleAnswer::Status::Read);
  EXPECT_DOUBLE_EQ(answer.angle_top, 33.5);
  EXPECT_DOUBLE_EQ(answer.angle_bottom, 28.0);
}

TEST_F(CollapseAngleFile, ARequestWithoutTwoDataLinesIsNoneAndIsNotAnswered) {
  // Nothing has been written yet, so both calls meet a missing file.
  EXPECT_FALSE(formats::read_collapse_angle_request(scratch_.path()));
  EXPECT_FALSE(formats::write_collapse_angle_answer(scratch_.path(), {}));
  // In turn: no second data line, a label with no data line after it, and a second data line whose
  // third value is no number.
  for (const char* bytes : {"0 1 1 1\n", "0 1 1 1\n$ layer\n", "0 1 1 1\n0 -2 x 30\n"}) {
    test_support::write_file(file(), bytes);
    EXPECT_FALSE(formats::read_collapse_angle_request(scratch_.path())) << bytes;
  }
  // The last file of the loop had a second data line, so one without it is written again. The
  // refused answer must leave its bytes untouched.
  test_support::write_file(file(), "0 1 1 1\n");
  EXPECT_FALSE(formats::write_collapse_angle_answer(scratch_.path(), {}));
  EXPECT_EQ(test_support::read_file(file()), "0 1 1 1\n");
}

// A layer's level beyond any level of a wall is refused naming the file and
// the line, before anything is answered; the request line is written whole
// whatever its values.
TEST_F(CollapseAngleFile, ALevelNoWallHasIsRefusedNamingTheLine) {
  struct Case {
    const char* bytes;
    const char* box;  // "" when the request is read
  };
  const Case cases[] = {
      {"0 1 1 1\n-10000 10000 -1 -1\n", ""},
      {"0 1 1 1\n-1e300 -2 -1 -1\n",
       "(ERROR)-FAILANG.DATの2行目の標高(-1e+300)が範囲(-10000以上10000以下)を超えています."},
      {"$ side\n0 1 1 1\n$ layer\n3 10000.5 -1 -1\n",
       "(ERROR)-FAILANG.DATの4行目の標高(10000.5)が範囲(-10000以上10000以下)を超えています."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    test_support::write_file(file(), c.bytes);
    test_support::BoxRecorder boxes;
    const int code = test_support::exit_code_of([&] { (void)formats::read_collapse_angle_request(scratch_.path()); });
    // An empty expected text stands for a request that is read, where the code is 0 and no box
    // appears.
    EXPECT_EQ(code, *c.box == 0 ? 0 : 1);
    EXPECT_EQ(boxes.last_text(), c.box);
  }
  // "%f" prints -1e300 with over 300 digits, so only the end of the line is compared; it would be
  // missing if the line were cut.
  const CollapseAngleRequest far{0, 1, -1e300, 0, -1, -1};
  ASSERT_TRUE(formats::write_collapse_angle_request(scratch_.path(), far));
  EXPECT_TRUE(test_support::read_file(file()).ends_with("0.000000 -1.000000 -1.000000\n"));
}

// The angles read back: a negative one is still no angle (asked again), one
// of 90 degrees or more, or no number at all, is named as written.
TEST_F(CollapseAngleFile, AnswersAreReadAsTheEnginesTakeThem) {
  using Status = CollapseAngleAnswer::Status;
  struct Case {
    const char* bytes;
    Status status;
    double top, bottom;
    const char* bad_angle;
  };
  // The limit is exclusive: 89.99 is read and 90 is refused. One bad angle leaves both at 0, as in
  // "30 abc", where the good 30 is not handed out either.
  const Case cases[] = {
      {"0 1 1 1\n0 -2 41.26 38.0\n", Status::Read, 41.26, 38.0, ""},
      {"0 1 1 1\n0 -2 25.0 -1.0\n", Status::Read, 25.0, -1.0, ""},
      {"0 1 1 1\n0 -2 89.99 -1\n", Status::Read, 89.99, -1.0, ""},
      {"0 1 1 1\n0 -2 90 30\n", Status::BadAngle, 0, 0, "90"},
      {"0 1 1 1\n0 -2 30 abc\n", Status::BadAngle, 0, 0, "abc"},
      {"0 1 1 1\n0 -2 nan 30\n", Status::BadAngle, 0, 0, "nan"},
      {"0 1 1 1\n", Status::Unreadable, 0, 0, ""},
      {"0 1 1 1\n0 -2 30\n", Status::Unreadable, 0, 0, ""},
  };
  for (const auto& c : cases) {
    test_support::write_file(file(), c.bytes);
    const auto answer = formats::read_collapse_angle_answer(scratch_.path());
    EXPECT_EQ(answer.status, c.status) << c.bytes;
    EXPECT_DOUBLE_EQ(answer.angle_top, c.top) << c.bytes;
    EXPECT_DOUBLE_EQ(answer.angle_bottom, c.bottom) << c.bytes;
    EXPECT_EQ(answer.bad_angle, c.bad_angle) << c.bytes;
  }
  // The loop leaves its last file behind; it is removed so that the missing file is tested, not
  // the short line.
  std::filesystem::remove(file());
  EXPECT_EQ(formats::read_collapse_angle_answer(scratch_.path()).status, Status::Unreadable);
}

}  // namespace
