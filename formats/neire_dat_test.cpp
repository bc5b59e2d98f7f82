// NEIRE.DAT: the file written and read back is the record itself, for both
// embedment methods, and a damaged file ends the program with the error box
// naming the file and the line.
#include "formats/neire_dat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/text.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

// The record holds depths and the file holds levels, so a depth of 3.5 is written as 1.5 - 3.5 =
// -2.0 and read back as 1.5 - (-2.0) = 3.5. A tie level other than 0 lets the comparison notice a
// shift applied on one side only.
constexpr double kTieLevel = 1.5;

// Two strips from 1.5 m to 10.5 m below the tie, and the extra row.
LoadStripTable reaction(double tie_reaction) {
  // The tests compare records exactly after a trip through text, so a value must survive the
  // file's six decimals: 1.875 does, one third would not.
  LoadStripTable t;
  t.count = 2;
  t.header[kTieReaction] = tie_reaction;
  t.header[kBottomReaction] = 80.0;
  t.header[kLoadTopHeight] = 1.5;
  for (int i = 0; i < 5; ++i) t.totals[i] = 10.0 * (i + 1);
  t.kind = {1, 2, 0};
  t.concentrated_force = {0.0, 5.0, 0.0};
  t.concentrated_moment = {0.0, 17.5, 0.0};
  t.top = {-1.5, 3.5, 10.5};
  // Index 2 is the extra row, which has no bottom line in the file. Its bottom values must stay 0
  // here, or the table read back would differ.
  t.bottom = {3.5, 10.5, 0.0};
  t.intensity_top = {0.0, 25.0, 0.0};
  t.intensity_bottom = {25.0, 40.0, 0.0};
  t.force_top = {0.0, 50.0, 150.0};
  t.force_bottom = {62.5, 140.0, 0.0};
  t.lever_top = {0.0, 4.0, 10.5};
  t.lever_bottom = {1.875, 8.25, 0.0};
  t.moment_top = {0.0, 200.0, 0.0};
  t.moment_bottom = {114.5, 1143.25, 0.0};
  return t;
}

// The moment tables stay at their defaults, since this method's file does not carry them.
NeireDat free_earth_dat() {
  NeireDat dat;
  dat.wall_width = 400.0;
  dat.case_count = 2;
  dat.reactions = {reaction(150.0), reaction(200.0)};
  dat.virtual_bottoms[0] = {1, 10.5, 11.5, 11.0, 12.0, 13.0, 14.0, 11.0};
  dat.virtual_bottoms[1] = {0, 11.0, 12.5, 11.0, 12.0, 13.0, 14.0, 11.5};
  return dat;
}

NeireDat deflection_dat() {
  NeireDat dat;
  dat.wall_width = 600.0;
  dat.case_count = 1;
  dat.free_earth_support = false;
  dat.reactions[0] = reaction(175.0);
  MomentTable& m = dat.moments[0];
  // A count of 2 means 2 + 2 = 4 rows. The row indices start at 0: row 2 holds the largest moment,
  // 330, and row 3, the last one, the zero moment.
  m.point_count = 2;
  m.max_row = 2;
  m.second_row = 3;
  const double rows[4][3] = {{1.5, 150.0, 0.0}, {-3.0, 20.0, 310.0}, {-4.0, 0.0, 330.0}, {-12.0, -80.0, 0.0}};
  for (int r = 0; r < 4; ++r) {
    m.position[r] = rows[r][0];
    m.shear[r] = rows[r][1];
    m.moment[r] = rows[r][2];
  }
  return dat;
}

// The case count and method are handed to the reader rather than read, so their equality proves
// nothing. Whatever the file leaves out must be at its default in `dat`.
NeireDat written_and_read(const NeireDat& dat) {
  std::FILE* out = std::fopen(kNeireDatFileName, "wb");
  write_neire_dat(out, dat, kTieLevel);
  std::fclose(out);
  check_neire_dat_sections(kNeireDatFileName, dat.case_count, dat.free_earth_support);
  const platform::File file = open_neire_dat(kNeireDatFileName);
  formats::ValueReader in(file.get(), kNeireDatFileName);
  NeireDat read;
  // The width has to be taken first, because the section reader starts where it ends.
  read.wall_width = read_neire_dat_width(in);
  read.case_count = dat.case_count;
  read.free_earth_support = dat.free_earth_support;
  read_neire_dat_sections(in, read, false, kTieLevel);
  return read;
}

TEST(NeireDat, BothMethodsReadBackAsWritten) {
  ScratchFolder folder;
  const auto free_earth = std::make_unique<NeireDat>(free_earth_dat());
  EXPECT_TRUE(written_and_read(*free_earth) == *free_earth);
  const auto deflection = std::make_unique<NeireDat>(deflection_dat());
  EXPECT_TRUE(written_and_read(*deflection) == *deflection);
}

std::string with_line(std::string text, int line_index, const std::string& line) {
  std::size_t at = 0;
  for (int i = 0; i < line_index; ++i) at = text.find('\n', at) + 1;
  text.replace(at, text.find('\n', at) - at, line);
  return text;
}

TEST(NeireDat, DamagedFilesEndTheProgramNamingTheFileAndTheLine) {
  ScratchFolder folder;
  std::string free_earth;
  std::string deflection;
  for (auto [dat, text] : {std::pair{free_earth_dat(), &free_earth}, std::pair{deflection_dat(), &deflection}}) {
    std::FILE* out = std::fopen(kNeireDatFileName, "wb");
    write_neire_dat(out, dat, kTieLevel);
    std::fclose(out);
    for (const std::string& line : platform::read_lines(kNeireDatFileName).value_or(std::vector<std::string>{})) {
      *text += line + "\n";
    }
  }
  struct Case {
    const char* what;
    std::string text;
    bool free_earth_support;
    int case_count;
    const char* message;
  };
  const Case cases[] = {
      {"a file that ends early", free_earth.substr(0, free_earth.find("10.000000")), true, 1,
       "(NEIRE.DAT)のデータが不足しています(4行目で終わっています)"},
      {"strips beyond the table", with_line(free_earth, 3, "50 150.0 80.0 1.5"), true, 2,
       "NEIRE.DAT)の5行目の荷重分割数(50+1)"},
      {"a negative strip count", with_line(free_earth, 3, "-1 150.0 80.0 1.5"), true, 2, "4行目の荷重分割数(-1)"},
      {"a short strip line", with_line(free_earth, 6, "3.0 0.0"), true, 2, "7行目の矢板反力データ"},
      {"a strip kind out of its values", with_line(free_earth, 5, "3 0.0 0.0"), true, 2, "6行目の荷重分割の種類(3)"},
      {"a strip bottom above its top", with_line(free_earth, 7, "5.0 25.0 62.5 1.875 114.5"), true, 2,
       "8行目の荷重分割の標高の順序"},
      {"a value not a number", with_line(free_earth, 1, "abc"), true, 2, "2行目の決定矢板幅"},
      {"a virtual-bottom flag out of its values", with_line(free_earth, 25, "2 -9.5"), true, 2,
       "26行目の仮想海底面の位置のフラグ(2)"},
      {"moment rows beyond the table", with_line(deflection, 14, "149  2  3"), false, 1,
       "15行目の曲げモーメント算出数(149)"},
      {"a zero point beyond the table", with_line(deflection, 14, "2  2  4"), false, 1,
       "15行目の曲げモーメント０点位置(4)"},
      {"sections of the other method", deflection, true, 1, "検討ケースまたは矢板計算方法が"},
      {"sections of one case for two", deflection, false, 2, "検討ケースまたは矢板計算方法が"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* out = std::fopen(kNeireDatFileName, "wb");
    std::fputs(c.text.c_str(), out);
    std::fclose(out);
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] {
                // This check runs before any value is read, so the last two cases are refused
                // here.
                check_neire_dat_sections(kNeireDatFileName, c.case_count, c.free_earth_support);
                const platform::File file = open_neire_dat(kNeireDatFileName);
                formats::ValueReader in(file.get(), kNeireDatFileName);
                auto dat = std::make_unique<NeireDat>();
                dat->case_count = c.case_count;
                dat->free_earth_support = c.free_earth_support;
                read_neire_dat_width(in);
                read_neire_dat_sections(in, *dat, false, kTieLevel);
              }),
              1);
    // The expected texts are fragments, hence a search and not a comparison.
    EXPECT_NE(boxes.last_text().find(c.message), std::string::npos) << boxes.last_text();
  }
  BoxRecorder boxes;
  // The loop leaves its last file behind, which must go before a missing one can be tested.
  std::remove(kNeireDatFileName);
  EXPECT_EQ(exit_code_of([] { open_neire_dat(kNeireDatFileName); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.");
}

}  // namespace
}  // namespace formats
