// The NEIRE.SIK readers against the embedment engine's writers: every field a
// writer puts is read back into the same field, and a damaged file ends the
// program with the error box.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engines/common/rounding.h"
#include "reports/embrep/neire_sik_fixture_for_test.h"
#include "reports/embrep/neire_sik_sections.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"

namespace embrep {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

// The file writes six decimals; depths come back through the tie level.
constexpr double kWritten = 1e-6;

// Gives each test a scratch folder and a round trip through a real file: a writer puts the section
// out and a ResultFile reads it back. Tests that compare depths set engine::reference_level before
// they call written() and keep it until the reader is done, so that both directions use one tie
// level.
class NeireSikReaders : public ::testing::Test {
protected:
  // Writes the section with `write` and opens the file for reading.
  template <typename Writer>
  engine::ResultFile& written(Writer write) {
    // The file is closed before it is opened again, so that buffered output is on disk when the
    // reader starts. Binary mode keeps the line ends and the Japanese titles exactly as the writer
    // put them.
    std::FILE* out = std::fopen("SECTION.SIK", "wb");
    write(out);
    std::fclose(out);
    stream_.reset(std::fopen("SECTION.SIK", "rb"));
    // The reader is given the report's file name, not SECTION.SIK, because the damaged-file test
    // looks for NEIRE.SIK in the error text.
    file_ = std::make_unique<engine::ResultFile>(stream_.get(), "NEIRE.SIK");
    return *file_;
  }
  void write_text(const std::string& text) {
    // The returned reader is dropped here; callers go on with file_, which written() has just
    // replaced.
    written([&](std::FILE* f) { std::fputs(text.c_str(), f); });
  }
  // The reference level is a global, so a tie level set by one test would otherwise shift the
  // depths of the next.
  void TearDown() override { engine::reference_level = 0; }

  // Members are destroyed in reverse order: the reader first, then the stream it holds a plain
  // pointer to, then the folder. Moving folder_ below the others would let it go while the file is
  // still open.
  ScratchFolder folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, &std::fclose};
  std::unique_ptr<engine::ResultFile> file_;
};

TEST_F(NeireSikReaders, HeaderReadsTheRunSettingsTheEngineWrites) {
  // Starts from the shared sample and changes fields to values that differ from it, so that a
  // field read from the wrong place is likely to show. What is left alone, such as method 2 and
  // tie level 1.0, is checked against the sample's own values.
  neire::embedment_settings s = testing::sample_settings();
  s.calculation_mode = 1;
  s.rounding_switch = 1;
  s.case_count = 2;
  s.fes_safety_factor[1] = 1.35;
  s.deflection_safety_factor[0] = 1.25;
  s.corrosion_switch = 1;
  s.virtual_bottom_method = 1;
  s.design_sea_bottom[1] = -8.25;
  s.protection_switch = 1;
  s.protection_rate = 0.9;
  s.protection_years = 30;
  s.rowe_switch = 1;
  // The header gives only the number of positions, so these three entries come back as
  // given_depth_count 3.
  s.user_positions = {1.0, 2.0, 3.0};
  auto& file = written([&](std::FILE* f) { neire::write_neire_sik_header(f, s); });
  embedment_report_header h{};
  read_embedment_report_header(file, h);
  EXPECT_EQ(h.cal_mode, 1);
  EXPECT_EQ(h.rounding_switch, 1);
  EXPECT_EQ(h.case_count, 2);
  EXPECT_EQ(h.embedment_method, 2);
  EXPECT_EQ(h.safety_factor_switch, 1);
  EXPECT_DOUBLE_EQ(h.fes_safety_factor[1], 1.35);
  EXPECT_DOUBLE_EQ(h.deflection_safety_factor[0], 1.25);
  EXPECT_EQ(h.virtual_bottom_switch, 1);
  EXPECT_EQ(h.corrosion_switch, 1);
  EXPECT_EQ(h.virtual_bottom_method, 1);
  // Header levels stay levels: -8.25 is compared as it was written, with no turn into a depth.
  EXPECT_DOUBLE_EQ(h.seabed_level[1], -8.25);
  EXPECT_DOUBLE_EQ(h.ground_top_level, 3.0);
  EXPECT_DOUBLE_EQ(h.tie_level, 1.0);
  EXPECT_EQ(h.cathodic_switch, 1);
  EXPECT_DOUBLE_EQ(h.cathodic_rate, 0.9);
  EXPECT_EQ(h.cathodic_years, 30);
  EXPECT_EQ(h.rowe_switch, 1);
  EXPECT_EQ(h.given_depth_count, 3);
}

TEST_F(NeireSikReaders, LoadStripsComeBackAsDepthsWithTheirExtraRow) {
  engine::reference_level = 1.0;
  const neire::load_strip_table expected = testing::sample_strips(2.0);
  // The 1 asks the writer for the extra row after the three strips, which the reader must report
  // in extra_rows without adding it to `count`.
  auto& file = written([&](std::FILE* f) { neire::write_load_strips(f, expected, 1, "$ 荷重"); });
  strip_section section{};
  read_load_strips(file, section);
  const neire::load_strip_table& t = section.table;
  // A wrong count ends the test here, before the loop compares rows that may not have been read.
  ASSERT_EQ(t.count, 3);
  EXPECT_EQ(section.extra_rows, 1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(t.kind[k], expected.kind[k]);
    EXPECT_NEAR(t.top[k], expected.top[k], kWritten);
    EXPECT_NEAR(t.bottom[k], expected.bottom[k], kWritten);
    EXPECT_NEAR(t.intensity_top[k], expected.intensity_top[k], kWritten);
    EXPECT_NEAR(t.intensity_bottom[k], expected.intensity_bottom[k], kWritten);
    EXPECT_NEAR(t.concentrated_force[k], expected.concentrated_force[k], kWritten);
    EXPECT_NEAR(t.concentrated_moment[k], expected.concentrated_moment[k], kWritten);
    EXPECT_NEAR(t.force_bottom[k], expected.force_bottom[k], kWritten);
    EXPECT_NEAR(t.lever_bottom[k], expected.lever_bottom[k], kWritten);
    EXPECT_NEAR(t.moment_bottom[k], expected.moment_bottom[k], kWritten);
  }
  // Index 3 equals `count`, the place of the extra row. Only its strip line and top line are in
  // the file.
  EXPECT_EQ(t.kind[3], 1);
  EXPECT_NEAR(t.top[3], 9.0, kWritten);
  EXPECT_NEAR(t.moment_top[3], 123.456, kWritten);
  // No bottom line exists for the extra row, so the zero from `strip_section section{}` must still
  // be there. The exact comparison would catch a reader that wrote something into it.
  EXPECT_EQ(t.bottom[3], 0.0);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(t.totals[k], expected.totals[k], kWritten);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(t.header[k], expected.header[k], kWritten);
}

TEST_F(NeireSikReaders, VirtualBottomTakesTheActiveStrengthsBeforeThePassiveOnes) {
  // With the tie at 2.0 the depth 9.75 stands in the file as level 2.0 - 9.75 = -7.75, and the
  // reader has to turn it back into 9.75.
  engine::reference_level = 2.0;
  neire::virtual_bottom_record expected;
  expected.flag = 1;
  expected.depth = 9.75;
  expected.upper = 9.5;
  expected.lower = 10.5;
  // The four strengths all differ, so reading the passive pair before the active pair, or upper
  // and lower the wrong way round, fails at least one check below.
  expected.active_upper = 31.0;
  expected.active_lower = 33.0;
  expected.passive_upper = 20.0;
  expected.passive_lower = 45.0;
  auto& file = written([&](std::FILE* f) { neire::write_virtual_bottom(f, expected, "$ 仮想海底面"); });
  neire::virtual_bottom_record r;
  read_virtual_bottom_section(file, r);
  EXPECT_EQ(r.flag, 1);
  EXPECT_NEAR(r.depth, 9.75, kWritten);
  EXPECT_NEAR(r.upper, 9.5, kWritten);
  EXPECT_NEAR(r.lower, 10.5, kWritten);
  EXPECT_DOUBLE_EQ(r.active_upper, 31.0);
  EXPECT_DOUBLE_EQ(r.active_lower, 33.0);
  EXPECT_DOUBLE_EQ(r.passive_upper, 20.0);
  EXPECT_DOUBLE_EQ(r.passive_lower, 45.0);
}

TEST_F(NeireSikReaders, EmbedmentLengthAndShearZeroReadEveryValueTheEngineWrites) {
  engine::reference_level = 1.0;
  neire::embedment_length_record e;
  e.safety_factor = 1.5;
  e.bracket_depth[0] = 8.0;
  e.bracket_depth[1] = 9.0;
  e.bracket_factored_active[1] = 120.5;
  e.bracket_passive[0] = 80.25;
  // Each of the 30 values is used once, 1 to 15 for one side and 21 to 35 for the other, so a swap
  // of two fields or of the two sides cannot pass unnoticed.
  e.side[0] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, {12, 13, 14, 15}};
  e.side[1] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, {32, 33, 34, 35}};
  e.balance[3] = -44.5;
  e.sea_bottom_level = -7.5;
  e.strip_top_level = -8.0;
  e.balance_depth = 0.625;
  e.required_depth = 2.125;
  neire::shear_zero_record z;
  z.row_count = 2;
  z.tie_reaction = 55.5;
  // The sample is consistent in itself: the shear is the tie reaction plus the third value, 55.5 -
  // 3 = 52.5 and 55.5 - 7 = 48.5, and top_shear repeats the last row.
  z.rows[0] = {1.0, -2.0, -3.0, 52.5};
  z.rows[1] = {2.5, -4.0, -7.0, 48.5};
  z.top_shear = 48.5;
  z.top_intensity = 12.0;
  z.slope = 1.5;
  z.quadratic[2] = 0.75;
  // The zero point lies 3.25 below the last row, 2.5 + 3.25 = 5.75, and the intensity there is 12
  // + 1.5 * 3.25 = 16.875.
  z.distance = 3.25;
  z.depth = 5.75;
  z.intensity = 16.875;
  // Both sections go into one file and are read in the same order. The second reader starts where
  // the first one stopped, so a line too many or too few in the first shows up in the second.
  auto& file = written([&](std::FILE* f) {
    neire::write_embedment_length(f, e, "$ 根入れ長");
    neire::write_shear_zero_data(f, z, "$ せん断力０点");
  });
  neire::embedment_length_record r;
  read_embedment_length(file, r);
  EXPECT_DOUBLE_EQ(r.safety_factor, 1.5);
  EXPECT_NEAR(r.bracket_depth[0], 8.0, kWritten);
  EXPECT_NEAR(r.bracket_depth[1], 9.0, kWritten);
  EXPECT_DOUBLE_EQ(r.bracket_factored_active[1], 120.5);
  EXPECT_DOUBLE_EQ(r.bracket_passive[0], 80.25);
  for (int side = 0; side < 2; ++side) {
    const auto& want = e.side[side];
    const auto& got = r.side[side];
    // Both arrays list the fields by name in the same order, so the index in a failure message
    // points to one field whatever the order of declaration. The message gives the side first,
    // then the index.
    const double want_values[] = {want.p1, want.q, want.t, want.u2, want.u1, want.p2, want.h, want.s,
                                  want.e3, want.e2, want.e1, want.c[0], want.c[1], want.c[2], want.c[3]};
    const double got_values[] = {got.p1, got.q, got.t, got.u2, got.u1, got.p2, got.h, got.s,
                                 got.e3, got.e2, got.e1, got.c[0], got.c[1], got.c[2], got.c[3]};
    for (int k = 0; k < 15; ++k) EXPECT_DOUBLE_EQ(got_values[k], want_values[k]) << side << " " << k;
  }
  EXPECT_DOUBLE_EQ(r.balance[3], -44.5);
  // These two are levels in the record as well, so the tie level of 1.0 must not be applied: -7.5
  // comes back as -7.5, not as depth 8.5.
  EXPECT_DOUBLE_EQ(r.sea_bottom_level, -7.5);
  EXPECT_DOUBLE_EQ(r.strip_top_level, -8.0);
  EXPECT_DOUBLE_EQ(r.balance_depth, 0.625);
  EXPECT_DOUBLE_EQ(r.required_depth, 2.125);

  neire::shear_zero_record s;
  read_shear_zero_section(file, s);
  ASSERT_EQ(s.row_count, 2);
  EXPECT_DOUBLE_EQ(s.tie_reaction, 55.5);
  EXPECT_NEAR(s.rows[1].depth, 2.5, kWritten);
  EXPECT_DOUBLE_EQ(s.rows[1].shear, 48.5);
  EXPECT_DOUBLE_EQ(s.top_intensity, 12.0);
  EXPECT_DOUBLE_EQ(s.slope, 1.5);
  EXPECT_DOUBLE_EQ(s.quadratic[2], 0.75);
  EXPECT_DOUBLE_EQ(s.distance, 3.25);
  EXPECT_NEAR(s.depth, 5.75, kWritten);
  EXPECT_DOUBLE_EQ(s.intensity, 16.875);
}

TEST_F(NeireSikReaders, DeflectionSectionAndRoweReadBack) {
  engine::reference_level = 1.0;
  const neire::deflection_angle_table expected = testing::sample_deflection();
  const neire::rowe_record rowe = testing::sample_rowe();
  auto& file = written([&](std::FILE* f) {
    neire::write_deflection_embedment(f, expected, "$ たわみ");
    neire::write_rowe_data(f, rowe, "$ ロウ");
  });
  neire::deflection_angle_table t;
  read_deflection_embedment(file, t);
  ASSERT_EQ(t.count, 3);
  // Runs to 3 inclusive: the table keeps one more row at index `count`, and that row is in the
  // file too.
  for (int k = 0; k <= 3; ++k) {
    EXPECT_NEAR(t.rows[k].depth, expected.rows[k].depth, kWritten);
    EXPECT_DOUBLE_EQ(t.rows[k].angle, expected.rows[k].angle);
    EXPECT_DOUBLE_EQ(t.rows[k].tie, expected.rows[k].tie);
    EXPECT_DOUBLE_EQ(t.rows[k].bottom, expected.rows[k].bottom);
  }
  // A level in the record, compared without any shift, while the row depths above pass through the
  // tie level.
  EXPECT_DOUBLE_EQ(t.zero_angle_level, -10.25);
  EXPECT_DOUBLE_EQ(t.required_depth, 2.75);

  neire::rowe_record r;
  read_rowe_section(file, r);
  EXPECT_DOUBLE_EQ(r.i[1], 11760);
  EXPECT_DOUBLE_EQ(r.h[1], 13.0);
  EXPECT_EQ(r.section_switch, 1);
  EXPECT_DOUBLE_EQ(r.omega[1], 170.0);
  EXPECT_DOUBLE_EQ(r.moment_factor[0], 0.8123);
  EXPECT_DOUBLE_EQ(r.reduced_tie[1], 60.7);
  EXPECT_DOUBLE_EQ(r.tie_reaction[1], 69.25);
  // The two cases carry opposite results, so reading them in the wrong order fails.
  EXPECT_EQ(r.check[0], 1);
  EXPECT_EQ(r.check[1], 0);
  EXPECT_DOUBLE_EQ(r.omega_before[0], 101.72);
  EXPECT_DOUBLE_EQ(r.required_ratio[1], 0.3456);
  EXPECT_EQ(r.governing_case, 1);
  EXPECT_DOUBLE_EQ(r.adopted_depth[1], 4.493);
}

TEST_F(NeireSikReaders, SectionPropertiesReadBackWithTheName) {
  const neire::section_check_record expected = testing::sample_section();
  // This test sets no reference level: depths and tip levels of this record are compared just as
  // the sample holds them.
  auto& file = written([&](std::FILE* f) { neire::write_section_properties(f, expected, "$ 断面"); });
  neire::section_check_record r;
  read_section_properties(file, r);
  EXPECT_EQ(r.corrosion_result, 1);
  EXPECT_EQ(r.kind, 0);
  EXPECT_DOUBLE_EQ(r.required_depth[1], 4.25);
  EXPECT_DOUBLE_EQ(r.required_tip_level[1], -11.75);
  EXPECT_DOUBLE_EQ(r.gov_rounded_length, 14.0);
  EXPECT_DOUBLE_EQ(r.tip_level, -12.0);
  EXPECT_DOUBLE_EQ(r.max_moment[0], -151.234);
  EXPECT_EQ(r.service_life, 50);
  EXPECT_EQ(r.swapped[1], 1);
  EXPECT_DOUBLE_EQ(r.allowances[3], 1.25);
  EXPECT_EQ(r.section_number, 3);
  // The name is text on a line of its own between numeric lines, so the values checked after it
  // also show that the reader went on at the right line.
  EXPECT_EQ(r.name, expected.name);
  EXPECT_DOUBLE_EQ(r.z_corroded_unrounded, 938.4);
  EXPECT_DOUBLE_EQ(r.ratio[1], 0.76);
  EXPECT_DOUBLE_EQ(r.corrosion_coefficients[4], 27.7);
  EXPECT_DOUBLE_EQ(r.e, 200000.0);
  EXPECT_DOUBLE_EQ(r.tip_passive_moment[0], 2251.0);
  EXPECT_DOUBLE_EQ(r.tip_safety_factor[1], 1.11);
}

TEST_F(NeireSikReaders, DynamicWaterFlagIsTheRawLineAfterTheLastDataLine) {
  // Two calls in a row must give 0 and then 1, which shows that a call takes exactly one line. The
  // label after them is left unread.
  write_text("0\n1\n$ next\n");
  EXPECT_EQ(read_dynamic_water_flag(*file_), 0);
  EXPECT_EQ(read_dynamic_water_flag(*file_), 1);
}

// A damaged file: each case ends the program with the error box.
struct DamagedCase {
  const char* name;
  const char* text;
  // A plain function pointer, so the table's lambdas must not capture anything; each one makes its
  // own record.
  void (*read)(engine::ResultFile&);
  // A part of the expected message, enough to tell which check refused the file.
  const char* message_part;
};

const DamagedCase kDamaged[] = {
    {"strips end early", "2 1 2 3\n1 2 3 4 5 0\n0 0 0\n1 2 3 4 5\n",
     [](engine::ResultFile& f) {
       // Two strips are announced, but the text stops after the top line of the first, where its
       // bottom line should follow.
       strip_section s{};
       read_load_strips(f, s);
     },
     "途中で終わっています"},
    {"strip count beyond the table", "51 1 2 3\n1 2 3 4 5 0\n",
     [](engine::ResultFile& f) {
       strip_section s{};
       read_load_strips(f, s);
     },
     "荷重分割数"},
    {"extra row beyond the table", "50 1 2 3\n1 2 3 4 5 1\n",
     [](engine::ResultFile& f) {
       // 50 strips alone would use indexes 0 to 49. The extra row goes to index 50, so the count
       // and the extra row have to be checked together.
       strip_section s{};
       read_load_strips(f, s);
     },
     "荷重分割数"},
    {"two extra rows", "2 1 2 3\n1 2 3 4 5 2\n",
     [](engine::ResultFile& f) {
       // The last value of the second line is the number of extra rows, and only 0 or 1 is
       // accepted.
       strip_section s{};
       read_load_strips(f, s);
     },
     "追加行"},
    {"shear rows beyond the table", "31 0\n",
     [](engine::ResultFile& f) {
       // The text ends right after the count, so the count must be refused before any row is read;
       // otherwise the message would be the one for a file that ends early.
       neire::shear_zero_record r;
       read_shear_zero_section(f, r);
     },
     "せん断力０点の行数"},
    {"deflection rows beyond the table", "50\n",
     [](engine::ResultFile& f) {
       // The table also stores a row at index `count`, so 50 here would need 51 places.
       neire::deflection_angle_table t;
       read_deflection_embedment(f, t);
     },
     "たわみ角の行数"},
    {"one deflection row", "1\n0 0 0 0\n0 0 0 0\n0 0 0\n",
     [](engine::ResultFile& f) {
       // The section is complete, with its one row, the row after it and the closing line, so it
       // is the count of 1 that is refused and not a missing line.
       neire::deflection_angle_table t;
       read_deflection_embedment(f, t);
     },
     "たわみ角の行数"},
    {"three cases", "0 0 3 2 0 0 0 0 0 0 0 0\n0 0 0 0 0\n0 0 0\n0 0\n0\n",
     [](engine::ResultFile& f) {
       // The third value of the first line is the case count. The per-case arrays are sized by
       // kWallCaseCount, and the accepted counts are 1 and 2.
       embedment_report_header h{};
       read_embedment_report_header(f, h);
     },
     "検討ケース数"},
    {"a section name longer than its line",
     "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n3\n"
     "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQR\n",
     [](engine::ResultFile& f) {
       // The numeric lines and the section number are valid, and the name line has 26 + 26 + 18 =
       // 70 letters, so only its length can be refused.
       neire::section_check_record r;
       read_section_properties(f, r);
     },
     "断面名"},
    {"no flag line", "", [](engine::ResultFile& f) { read_dynamic_water_flag(f); }, "途中で終わっています"},
    // The raw line read does not skip labels: a label where the flag stands
    // is refused, not read as 0.
    {"a label in place of the flag", "$ label\n", [](engine::ResultFile& f) { read_dynamic_water_flag(f); },
     "1行目の値($)が数値ではありません"},
    {"a flag out of its values", "2\n", [](engine::ResultFile& f) { read_dynamic_water_flag(f); },
     "1行目の動水圧の作用の有無"},
    {"a flag with a value after it", "1 0\n", [](engine::ResultFile& f) { read_dynamic_water_flag(f); },
     "1行目の動水圧の作用の有無"},
    // Switches, kinds and flags beyond the values the engine writes.
    {"a method switch out of its values", "0 0 1 -999 1 0 0 0 0 1 0 0\n0 0 0 0 0\n0 0 0\n0 0\n0\n",
     [](engine::ResultFile& f) {
       embedment_report_header h{};
       read_embedment_report_header(f, h);
     },
     "1行目の矢板計算SW(-999)"},
    {"a cathodic switch out of its values", "0 0 1 1 1 0 0 0 0 1 0 0\n0 0 0 0 0\n7 0 50\n0 0\n0\n",
     [](engine::ResultFile& f) {
       embedment_report_header h{};
       read_embedment_report_header(f, h);
     },
     "3行目の電気防食SW(7)"},
    {"more given depths than the engine takes", "0 0 1 1 1 0 0 0 0 1 0 0\n0 0 0 0 0\n0 0 50\n0 0\n101\n",
     [](engine::ResultFile& f) {
       // The fifth line holds only the number of given depths, here 101, and the lines before it
       // are acceptable.
       embedment_report_header h{};
       read_embedment_report_header(f, h);
     },
     "5行目の任意位置曲げモーメント算出個数(101)"},
    {"a strip kind out of its values", "1 1 2 3\n1 2 3 4 5 0\n3 0 0\n1 2 3 4 5\n0 2 3 4 5\n",
     [](engine::ResultFile& f) {
       strip_section s{};
       read_load_strips(f, s);
     },
     "3行目の荷重分割の種類(3)"},
    // The load diagrams run down from the top: a strip whose bottom lies
    // above its top, or a strip above the one before it, is damaged.
    {"a strip bottom above its top", "1 1 2 3\n1 2 3 4 5 0\n0 0 0\n-1 2 3 4 5\n0 2 3 4 5\n",
     [](engine::ResultFile& f) {
       strip_section s{};
       read_load_strips(f, s);
     },
     "5行目の荷重分割の標高の順序"},
    {"a strip above the one before",
     "2 1 2 3\n1 2 3 4 5 0\n0 0 0\n1 2 3 4 5\n0 2 3 4 5\n0 0 0\n2 2 3 4 5\n"
     "-1 2 3 4 5\n",
     [](engine::ResultFile& f) {
       strip_section s{};
       read_load_strips(f, s);
     },
     "7行目の荷重分割の標高の順序"},
    {"a section kind out of its values", "0 5 0 0 0 0\n",
     [](engine::ResultFile& f) {
       // The kind is the second value of the first line and is refused before the reader asks for
       // the next line, which this text does not have.
       neire::section_check_record r;
       read_section_properties(f, r);
     },
     "1行目の矢板の種類(5)"},
};

TEST_F(NeireSikReaders, DamagedSectionsEndTheProgramWithTheErrorBox) {
  for (const DamagedCase& c : kDamaged) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case, so the count of boxes below covers this case alone.
    BoxRecorder boxes;
    write_text(c.text);
    // exit_code_of gives back the exit code of the call, so the loop can go on after a reader has
    // ended the program.
    EXPECT_EQ(exit_code_of([&] { c.read(*file_); }), 1);
    // Exactly one box is expected. The check also stops the test before last_text() is asked for
    // when there was none.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.last_text().find(c.message_part), std::string::npos);
    EXPECT_NE(boxes.last_text().find("NEIRE.SIK"), std::string::npos);
  }
}

}  // namespace
}  // namespace embrep
