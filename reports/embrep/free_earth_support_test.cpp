// The free-earth-support chapters: the balance of moments about the tie and
// the embedment it gives, the sections of the bending-moment chapter, their
// numbering and variants, and the NEIRE.SIK sections they are read from.
#include "reports/embrep/free_earth_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/neire/free_earth.h"
#include "engines/neire/result_records.h"
#include "formats/neire_sik.h"
#include "reports/embrep/embrep.h"
#include "reports/embrep/free_earth_sections.h"
#include "reports/embrep/free_earth_test_support.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/scratch_folder.h"

using test_support::kHalfToEven;

namespace embrep {
namespace {

namespace fs = std::filesystem;
using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::ScratchFolder;
using testing::block_after;
using testing::chapter_lines;
using testing::field_of;
using testing::figure_is_sound;
using testing::number_of;
using testing::strips;

constexpr double kTieLevel = 2.0;
constexpr double kSeaBottomLevel = -8.0;  // 10 m below the tie
constexpr engine::DepthDatum kTie{kTieLevel};

class FreeEarthChapters : public ::testing::Test {
protected:
  void SetUp() override {
    settings_.rounding_switch = 0;  // rule A: a half goes to the even neighbour
    settings_.tie_level = kTieLevel;
    settings_.seabed_level[0] = kSeaBottomLevel;
    settings_.low_water_level = 0.0;
  }

  // A chapter holding what `write` prints, closed and read back.
  std::vector<std::string> section(const std::function<void(report::ChapterFile&)>& write) {
    {
      report::ChapterFile file("RQDX9999.PDT", "試験", job_);
      file.heading(2, "試験");
      write(file);
      file.close();
    }
    EXPECT_TRUE(follows_chapter_grammar("RQDX9999.PDT"));
    return chapter_lines("RQDX9999.PDT");
  }

  ScratchFolder folder_;
  formats::JobHeader job_;
  free_earth_settings settings_;
  report::figure_setup figure_;
};

// --- the balance of moments about the tie ---

// The active load grows 10 kN/m2 per metre from the tie; the passive load 40
// kN/m2 per metre from the sea bottom 10 m below it. About the tie the active
// moment to a depth z is 10 z^3 / 3 and the passive one
// 40 (z^3 / 3 - 5 z^2 + 500 / 3).
double balance_depth_by_hand(double factor) {
  auto difference = [factor](double z) {
    return 40.0 * (z * z * z / 3.0 - 5.0 * z * z + 500.0 / 3.0) - factor * 10.0 * z * z * z / 3.0;
  };
  double low = 10.0, high = 20.0;
  for (int k = 0; k < 60; ++k) {
    const double mid = (low + high) / 2.0;
    (difference(mid) < 0 ? low : high) = mid;
  }
  return low;
}

double cubic(const std::vector<std::string>& block, int first_field, double x) {
  double value = 0.0;
  for (int k = 0; k < 4; ++k) value = value * x + number_of(block, first_field + k);
  return value;
}

TEST_F(FreeEarthChapters, PrintedBalanceOfMomentsMeetsThePrintedSafetyFactor) {
  constexpr double kFactor = 1.2;
  neire::pressure_load_table active{}, passive{};
  active.count = 2;
  active.rows[0] = {0.0, 10.0, {0.0, 100.0}};
  active.rows[1] = {10.0, 20.0, {100.0, 200.0}};
  passive.count = 1;
  passive.rows[0] = {10.0, 20.0, {0.0, 400.0}};
  neire::OtherLoads none{};
  formats::LoadStripTable active_strips{}, passive_strips{};
  formats::EmbedmentLengthRecord embedment{};
  neire::fes_embedment(kHalfToEven, kTie, 0, kFactor, active, passive, active_strips, passive_strips, none, embedment,
                       kSeaBottomLevel, {kTieLevel, 0.5});

  const formats::OtherLoadsTable no_loads{};
  write_free_earth_embedment_chapter(job_, settings_, figure_, {0, kFactor, 0}, active_strips, passive_strips,
                                     embedment, no_loads);
  ASSERT_TRUE(follows_chapter_grammar("RQDX1003.PDT"));
  const auto lines = chapter_lines("RQDX1003.PDT");
  EXPECT_EQ(lines[0], "[常  時]根入れの計算");
  EXPECT_EQ(field_of(block_after(lines, "$1  FRE_NEI.PFM"), 98), " 1.2");

  // The balance: passive / active moment at the printed depth is the factor.
  const auto result = block_after(lines, "$0  FRE_NE5.PFM");
  EXPECT_EQ(field_of(result, 0), "1.2");
  const double x = number_of(result, 13);
  const auto active_terms = block_after(lines, "$0  FRE_NE4.PFM     FRE_NE4.PZK", 0);
  const auto passive_terms = block_after(lines, "$0  FRE_NE4.PFM     FRE_NE4.PZK", 1);
  EXPECT_EQ(field_of(active_terms, 94), "主働");
  EXPECT_EQ(field_of(passive_terms, 94), "受働");
  // The passive terms have names of their own, not those of the intensities p1 and p2.
  for (int name_field = 96; name_field <= 99; ++name_field) {
    EXPECT_NE(field_of(passive_terms, name_field).value_or("p").front(), 'p') << name_field;
    EXPECT_NE(field_of(passive_terms, name_field), field_of(active_terms, name_field)) << name_field;
  }
  EXPECT_NEAR(cubic(passive_terms, 14, x) / cubic(active_terms, 14, x), kFactor, 0.002);
  // ... and the level it prints is the one found by hand.
  EXPECT_NEAR(number_of(result, 16), kTieLevel - balance_depth_by_hand(kFactor), 0.002);
  EXPECT_NEAR(number_of(result, 15) - number_of(result, 13), number_of(result, 16), 0.0005);
  EXPECT_EQ(field_of(result, 17), "常  時");

  // The strip that holds the balance, between the running totals of the
  // tie-point sections: F Ma = 4000 above it, Mp = 0; below it F Ma and Mp.
  const auto bracket = block_after(lines, "$0  FRE_NE3.PFM");
  EXPECT_EQ(field_of(bracket, 0), " -8.000");
  EXPECT_EQ(field_of(bracket, 1), "-18.000");
  EXPECT_NEAR(number_of(bracket, 4), 4000.0, 0.5);  // 1.2 x 10 x 10^3 / 3
  EXPECT_EQ(field_of(bracket, 5), " ＞ ");
  EXPECT_EQ(field_of(bracket, 6), "       0.000");
  EXPECT_EQ(field_of(bracket, 9), " ＜ ");
  EXPECT_NEAR(number_of(bracket, 10), 100000.0 / 3.0, 1.0);
  const auto active_rows = std::vector{block_after(lines, "$0  FRE_TMO2.PFM", 0),
                                       block_after(lines, "$0  FRE_TMO2.PFM", 1)};
  const auto passive_row = block_after(lines, "$0  FRE_TMO2.PFM", 2);
  EXPECT_EQ(field_of(active_rows[0], 17), field_of(bracket, 4));
  EXPECT_EQ(field_of(active_rows[1], 17), field_of(bracket, 8));
  EXPECT_EQ(field_of(passive_row, 17), field_of(bracket, 10));
  // Without other loads the embedment is the third section.
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_NE1.PFM     FRE_NEI.PZK"), 99), "3) ");

  EXPECT_EQ(lines.back(), "$1                  FRE_NMZ0.PZK");
  EXPECT_TRUE(figure_is_sound("FRE_NMZ0.PZK"));
  EXPECT_TRUE(figure_is_sound("FRE_NEI.PZK"));
}

TEST_F(FreeEarthChapters, TieRowsNumberLoadedTrianglesAndCarryTheRoundedTotal) {
  formats::LoadStripTable t = strips({{-5, 0, 0, 0}, {0, 2, 0, 10}, {2, 4, 10, 20}});
  // Moments whose fourth decimals carry into the third.
  t.moment_top[1] = 0.0;
  t.moment_bottom[1] = 2.0006;
  t.moment_top[2] = 1.0003;
  t.moment_bottom[2] = 1.0003;
  const auto lines = section([&](report::ChapterFile& file) {
    print_tie_point_moments(file, settings_, t, load_side::active, 1.0, 1);
  });
  EXPECT_EQ(lines[3], "$R  13");
  EXPECT_EQ(lines[5], "99    1) 主働土圧および残留水圧によるタイ材取付け点に関するモーメント");
  const auto first = block_after(lines, "$0  FRE_TMO2.PFM", 0);
  const auto second = block_after(lines, "$0  FRE_TMO2.PFM", 1);
  EXPECT_EQ(field_of(first, 0), "─");  // no load at the top of the first strip
  EXPECT_EQ(field_of(first, 9), " 1");
  EXPECT_EQ(field_of(first, 1), "  2.00");
  EXPECT_EQ(field_of(first, 10), "  0.00");
  EXPECT_EQ(field_of(first, 12), "  10.000x");
  EXPECT_EQ(field_of(first, 17), "       2.001");
  EXPECT_FALSE(field_of(first, 8).has_value());
  EXPECT_EQ(field_of(second, 0), " 2");
  EXPECT_EQ(field_of(second, 9), " 3");
  EXPECT_EQ(field_of(second, 17), "       4.002");  // 2.001 + 2.0006, not 4.0012
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_TMO3.PFM"), 99),
            "Ｍ$Sa$Z：タイ材取付け点まわりのモーメント(kN･m/m)");
}

// Active strips 1 and 2 end at 0 m and 10 m; the passive table has strips
// ending at 10 m only when `passive_strips` is 2.
struct summary_case {
  const char* name;
  int passive_count;
  int rows_with_passive;
};

class TieMomentSummary : public FreeEarthChapters, public ::testing::WithParamInterface<summary_case> {};

TEST_P(TieMomentSummary, PassiveColumnsOnlyBesideAPassiveStripOfTheTable) {
  const summary_case& c = GetParam();
  formats::LoadStripTable active = strips({{-4, -2, 0, 0}, {-2, 0, 5, 5}, {0, 10, 5, 105}});
  active.concentrated_moment[0] = -30.0;  // an other load above the earth pressures
  formats::LoadStripTable passive =
      c.passive_count == 2 ? strips({{-4, 0, 0, 0}, {0, 10, 0, 50}}) : strips({{-4, 10, 0, 0}});
  const auto lines = section([&](report::ChapterFile& file) {
    print_tie_point_moment_summary(file, settings_, active, passive, 1.5, 4);
  });
  EXPECT_EQ(lines[3], "$R  11");
  EXPECT_EQ(lines[5], "99    4) タイ材取付け点に関するモーメントのまとめ");
  const auto other_load_row = block_after(lines, "$0  FRE_TMT2.PFM", 0);
  EXPECT_EQ(field_of(other_load_row, 6), " -30.000");
  EXPECT_EQ(field_of(other_load_row, 7), "     -45.000");
  int rows_with_passive = 0;
  for (int row = 1; row < 3; ++row) rows_with_passive += field_of(block_after(lines, "$0  FRE_TMT2.PFM", row), 12).has_value();
  EXPECT_EQ(rows_with_passive, c.rows_with_passive);
  // The active total: the factored moments of every row, rounded row by row.
  const double expected = std::round((-30.0 + active.moment_top[1] + active.moment_bottom[1] + active.moment_top[2] +
                                      active.moment_bottom[2]) * 1.5 * 1000.0) / 1000.0;
  EXPECT_NEAR(number_of(block_after(lines, "$0  FRE_TMT2.PFM", 2), 7), expected, 0.0015);
}

INSTANTIATE_TEST_SUITE_P(, TieMomentSummary,
                         ::testing::Values(summary_case{"MatchingPassiveStrip", 2, 1},
                                           // Zero-filled memory after the last passive strip ends at
                                           // the tie level too: it must not give a row.
                                           summary_case{"NoPassiveStrip", 1, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FreeEarthChapters, OtherLoadsOffTheTieAreAllPrintedWhateverTheLastLoad) {
  formats::OtherLoadsTable loads{};
  loads.load_count = 2;
  loads.load_level[0] = kTieLevel + 1.5;  // above the tie: it has a moment about it
  loads.load_level[1] = kTieLevel;
  const struct {
    int count;
    other_loads_kind expected;
  } cases[] = {{0, other_loads_kind::none}, {1, other_loads_kind::away_from_tie}, {2, other_loads_kind::away_from_tie}};
  for (const auto& c : cases) {
    loads.load_count = c.count;
    EXPECT_EQ(free_earth_other_loads(loads, kTieLevel), c.expected) << c.count;
  }
  std::swap(loads.load_level[0], loads.load_level[1]);
  loads.load_count = 1;
  EXPECT_EQ(free_earth_other_loads(loads, kTieLevel), other_loads_kind::at_tie);
  loads.load_count = 2;
  EXPECT_EQ(free_earth_other_loads(loads, kTieLevel), other_loads_kind::away_from_tie);

  // In the chapter: the loads' sections and the summary, the embedment fifth.
  neire::pressure_load_table active{}, passive{};
  active.count = 2;
  active.rows[0] = {0.0, 10.0, {0.0, 100.0}};
  active.rows[1] = {10.0, 20.0, {100.0, 200.0}};
  passive.count = 1;
  passive.rows[0] = {10.0, 20.0, {0.0, 400.0}};
  neire::OtherLoads engine_loads{};
  engine_loads.count = 1;
  engine_loads.rows[0] = {-1.5, -1.5, 10.0, -15.0, "係船柱"};
  formats::LoadStripTable a{}, p{};
  formats::EmbedmentLengthRecord embedment{};
  neire::fes_embedment(kHalfToEven, kTie, 0, 1.2, active, passive, a, p, engine_loads, embedment, kSeaBottomLevel,
                       {kTieLevel, 0.5});
  loads.load_count = 2;
  write_free_earth_embedment_chapter(job_, settings_, figure_, {0, 1.2, 0}, a, p, embedment, loads);
  ASSERT_TRUE(follows_chapter_grammar("RQDX1003.PDT"));
  const auto lines = chapter_lines("RQDX1003.PDT");
  EXPECT_EQ(testing::count_of(lines, "$0  FRE_TMG1.PFM"), 2);
  EXPECT_EQ(testing::count_of(lines, "$0  FRE_TMO1.PFM"), 0);
  EXPECT_EQ(testing::count_of(lines, "99    3) その他外力によるタイ材取付け点に関するモーメント"), 1);
  EXPECT_EQ(testing::count_of(lines, "99    4) タイ材取付け点に関するモーメントのまとめ"), 1);
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_NE1.PFM     FRE_NEI.PZK"), 99), "5) ");
}

// --- the bending-moment chapter ---

// One case of the free-earth-support method computed by the embedment engine
// and written to NEIRE.SIK as it writes it: a net load growing to 100 kN/m2
// at 10 m and falling to 0 at the virtual sea bottom 15 m below the tie.
class FreeEarthMomentChapter : public FreeEarthChapters {
protected:
  void write_case(const neire::OtherLoads& others, int max_moment_extra_rows, bool given_depths) {
    active_ = strips({{-5, 0, 0, 0}, {0, 10, 0, 100}, {10, 20, 100, 200}});
    passive_ = strips({{-5, 10, 0, 0}, {10, 20, 0, 400}});
    formats::LoadStripTable reaction = strips({{0, 10, 0, 100}, {10, 15, 100, 0}});
    for (int i = 0; i < reaction.count; ++i) {
      const double moment = reaction.moment_top[i] + reaction.moment_bottom[i];
      const double force = reaction.force_top[i] + reaction.force_bottom[i];
      reaction.totals[formats::kTotalDistributedForce] += force;
      reaction.totals[formats::kTotalDistributedMoment] += moment;
    }
    reaction.totals[formats::kTotalForce] = reaction.totals[formats::kTotalDistributedForce];
    reaction.totals[formats::kTotalMoment] = reaction.totals[formats::kTotalDistributedMoment];
    neire::tie_reaction_from_moments(kHalfToEven, reaction, 15.0);
    formats::VirtualBottomRecord bottom{0, 14.0, 16.0, 120.0, 20.0, 40.0, 60.0, 15.0};

    formats::LoadStripTable shear_loads{}, max_strips{};
    formats::ShearZeroRecord zero{};
    neire::OtherLoads zero_shear_others{};
    neire::MomentDiagram diagram{};
    neire::build_shear_loads(kTie, reaction, others, shear_loads);
    const double max_moment =
        neire::shear_zero_point(kHalfToEven, shear_loads, others, zero, max_strips, zero_shear_others);
    formats::LoadStripTable diagram_loads = shear_loads;  // the diagram rewrites its triangles
    neire::fes_moment_diagram(diagram_loads, diagram, zero.depth, max_moment);

    std::FILE* sik = std::fopen("NEIRE.SIK", "wb");
    ASSERT_NE(sik, nullptr);
    formats::write_virtual_bottom(sik, bottom, formats::case_heading("仮想海底面データ", 0), kTieLevel);
    formats::write_load_strips(sik, reaction, 1, formats::case_heading("矢板反力データ", 0), kTieLevel);
    formats::write_load_strips(sik, shear_loads, 1, formats::case_heading("せん断力０点計算用荷重データ", 0),
                               kTieLevel);
    formats::write_shear_zero_data(sik, zero, formats::case_heading("せん断力０点用データ", 0), kTieLevel);
    formats::write_load_strips(sik, max_strips, max_moment_extra_rows,
                               formats::case_heading("最大曲げモーメント用データ", 0), kTieLevel);
    neire::write_other_loads(kTie, sik, zero_shear_others,
                             formats::case_heading("せん断力０点に関するその他の荷重データ", 0));
    neire::write_moment_table(kTie, sik, diagram,
                              formats::case_heading("フリーアースサポート法曲げモーメントデータ", 0));
    if (given_depths) {
      neire::MomentDiagram given{};
      const double positions[] = {3.0, 7.5, 40.0};  // the last lies below the virtual sea bottom
      formats::LoadStripTable loads{};
      neire::build_shear_loads(kTie, reaction, others, loads);
      neire::user_moments(positions, loads, given, kHalfToEven);
      neire::write_moment_table(kTie, sik, given,
                                formats::case_heading("フリーアースサポート法任意曲げモーメントデータ", 0));
    }
    std::fclose(sik);
  }

  // Reads the case back and writes RQDX1004.PDT.
  void write_chapter(const formats::OtherLoadsTable& others, int given_depth_count) {
    std::FILE* sik = std::fopen("NEIRE.SIK", "rb");
    ASSERT_NE(sik, nullptr);
    formats::ResultFile file(sik, "NEIRE.SIK");
    const free_earth_sections sections =
        read_free_earth_sections(file, kTieLevel, given_depth_count, {active_, passive_});
    std::fclose(sik);
    const double levels[] = {kTieLevel};
    write_free_earth_moment_chapter(job_, settings_, figure_, {0, 1.2, 0}, active_, passive_, others,
                                    moment_records(sections), levels);
  }

  formats::LoadStripTable active_, passive_;
};

TEST_F(FreeEarthMomentChapter, SectionsFollowEachOtherAndTheFiguresStayInTheirFrames) {
  write_case({}, 1, true);
  write_chapter({}, 1);
  ASSERT_TRUE(follows_chapter_grammar("RQDX1004.PDT"));
  const auto lines = chapter_lines("RQDX1004.PDT");
  EXPECT_EQ(lines[0], "[常  時]最大曲げモーメント");
  EXPECT_EQ(lines[2], "$M2 最大曲げモーメントの算出");
  // Without other loads: 1) to 3), the support reaction 4) ... the given depths 8).
  EXPECT_EQ(testing::count_of(lines, "99    1) 作用力の算出"), 1);
  EXPECT_EQ(testing::count_of(lines, "99    3) タイ材取付け点に関するモーメントの算出"), 1);
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_SHNR.PFM"), 99), "4) ");
  EXPECT_EQ(testing::count_of(lines, "99    5) せん断力０点の算出"), 1);
  EXPECT_EQ(testing::count_of(lines, "99    6) 分布荷重によるモーメントの算出"), 1);
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_NMO4.PFM"), 99), "7) ");
  EXPECT_EQ(testing::count_of(lines, "99    8) 任意位置の曲げモーメント"), 1);
  EXPECT_EQ(testing::count_of(lines, "$0  OPT_MO.PFM"), 3);
  // The level below the virtual sea bottom has the moment 0, marked and explained.
  EXPECT_FALSE(field_of(block_after(lines, "$0  OPT_MO.PFM", 1), 2).has_value());
  const auto below = block_after(lines, "$0  OPT_MO.PFM", 2);
  EXPECT_EQ(field_of(below, 1), "     0.000");
  EXPECT_EQ(field_of(below, 2), "※");
  const auto note = block_after(lines, "$0  OPT_MOB.PFM");
  EXPECT_EQ(field_of(note, 0), "-13.000");
  EXPECT_EQ(field_of(note, 77), "海底面");

  // The support reactions as the engine found them: R at the virtual sea
  // bottom and T at the tie balance the loads.
  const auto support = block_after(lines, "$0  FRE_SHNR.PFM");
  EXPECT_EQ(field_of(support, 0), "  2.000");
  EXPECT_EQ(field_of(support, 1), "-13.000");
  EXPECT_NEAR(number_of(support, 4) + number_of(support, 6), number_of(support, 5), 0.0015);
  EXPECT_NEAR(number_of(support, 4) * 15.0, number_of(support, 3), 0.01);
  // The maximum moment sits at the zero-shear point found in section 5).
  const auto max = block_after(lines, "$0  FRE_NMO4.PFM");
  const auto zero = block_after(lines, "$0  FRE_S0E1.PFM");
  EXPECT_EQ(field_of(max, 1), field_of(zero, 15));
  EXPECT_GT(number_of(max, 5), 0.0);

  EXPECT_TRUE(figure_is_sound("FRE_HNR0.PZK"));
  EXPECT_TRUE(figure_is_sound("FRE_MO0.PZK"));
  EXPECT_TRUE(figure_is_sound("ZM_ZMT00.PZK", {100, 300, 4000, 6200}));
  for (const char* figure : {"FRE_HNR0.PZK", "FRE_MO0.PZK", "ZM_ZMT00.PZK"}) {
    EXPECT_EQ(testing::count_of(lines, std::string("$1                  ") + figure), 1) << figure;
  }
}

TEST_F(FreeEarthMomentChapter, SectionNumbersHaveNoGapWhenOnlySomeLoadTablesHaveRows) {
  // An other load below the zero-shear point: the case has other loads, the
  // zero-shear point has none above it.
  neire::OtherLoads others{};
  others.count = 1;
  others.rows[0] = {14.0, 14.0, 5.0, 70.0, "防舷材"};
  write_case(others, 1, true);
  formats::OtherLoadsTable printed{};
  printed.load_count = 1;
  printed.load_level[0] = kTieLevel - 14.0;
  printed.load_arm[0] = 14.0;
  printed.load_force[0] = 5.0;
  printed.load_moment[0] = 70.0;
  printed.load_name[0].assign("防舷材");
  write_chapter(printed, 1);
  ASSERT_TRUE(follows_chapter_grammar("RQDX1004.PDT"));
  const auto lines = chapter_lines("RQDX1004.PDT");
  EXPECT_EQ(testing::count_of(lines, "99    4) 全外力によるモーメント"), 1);
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_SHNR.PFM"), 99), "5) ");
  EXPECT_EQ(testing::count_of(lines, "99    6) せん断力０点の算出"), 1);
  EXPECT_EQ(testing::count_of(lines, "$0  FRE_GS01.PFM"), 1);
  EXPECT_EQ(testing::count_of(lines, "99    7) 分布荷重によるモーメントの算出"), 1);
  // No section 8) of the loads above the zero-shear point: the maximum is 8).
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_NMO4.PFM"), 99), "8) ");
  EXPECT_EQ(testing::count_of(lines, "99    9) 任意位置の曲げモーメント"), 1);
  const auto load_row = block_after(lines, "$0  FRE_MG2.PFM", 0);
  EXPECT_EQ(field_of(load_row, 1), "防舷材              ");
  EXPECT_EQ(field_of(block_after(lines, "$0  FRE_MG2.PFM", 1), 1), "土圧・水圧");
}

TEST_F(FreeEarthMomentChapter, MaximumMomentCountsTheOtherLoadsAboveTheZeroShearPoint) {
  // A load of 20 kN/m at depth 2 m, above the zero-shear point.
  neire::OtherLoads others{};
  others.count = 1;
  others.rows[0] = {2.0, 2.0, 20.0, 40.0, "係船柱"};
  write_case(others, 1, false);
  formats::OtherLoadsTable printed{};
  printed.load_count = 1;
  printed.load_level[0] = kTieLevel - 2.0;
  printed.load_arm[0] = 2.0;
  printed.load_force[0] = 20.0;
  printed.load_moment[0] = 40.0;
  printed.load_name[0].assign("係船柱");
  write_chapter(printed, 0);
  const auto lines = chapter_lines("RQDX1004.PDT");
  const auto max = block_after(lines, "$0  FRE_NMO4.PFM");
  // Mmax = T·y + ΣM, ΣM holding the other load's moment about the point.
  const double sum = (field_of(max, 98) == " - " ? -1 : 1) * number_of(max, 4);
  EXPECT_NEAR(number_of(max, 5), number_of(max, 3) * number_of(max, 2) + sum, 0.002);
  const auto total = block_after(lines, "$0  FRE_MG3.PFM", 1);
  EXPECT_NEAR(number_of(total, 1), sum, 0.0005);
}

// The maximum-moment strips without the row of the maximum's point are
// refused where NEIRE.SIK is read, naming its line.
TEST_F(FreeEarthMomentChapter, MaximumMomentNeedsThePointOfTheMaximum) {
  write_case({}, 0, false);
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { write_chapter({}, 0); }), 1);
  EXPECT_EQ(boxes.last_text().rfind("(ERROR)-結果ファイル(NEIRE.SIK)の", 0), 0U) << boxes.last_text();
  EXPECT_NE(boxes.last_text().find("行目の荷重分割の追加行(0)が範囲(1～1)を超えています."), std::string::npos)
      << boxes.last_text();
  EXPECT_FALSE(fs::exists("RQDX1004.PDT"));
}

// --- single sections ---

TEST_F(FreeEarthChapters, ActingForcesPairStripsOfTheSameLevels) {
  const formats::LoadStripTable active =
      strips({{-5, 0, 0, 0}, {0, 10, 0, 100}, {10, 15, 100, 150}, {15, 20, 150, 200}});
  const formats::LoadStripTable passive = strips({{-5, 10, 0, 0}, {10, 15, 0, 200}});
  const auto lines = section([&](report::ChapterFile& file) { print_acting_forces(file, settings_, active, passive, 1); });
  EXPECT_EQ(lines[3], "$R  11");
  const auto above = block_after(lines, "$0  D_TUKI2.PFM", 0);
  EXPECT_EQ(field_of(above, 4), "────");
  EXPECT_EQ(field_of(above, 7), " 100.000");
  const auto paired = block_after(lines, "$0  D_TUKI2.PFM", 1);
  EXPECT_EQ(field_of(paired, 5), " 200.000");
  EXPECT_EQ(field_of(paired, 7), " -50.000");
  const auto below = block_after(lines, "$0  D_TUKI2.PFM", 2);
  EXPECT_EQ(field_of(below, 5), "────");
  EXPECT_EQ(field_of(below, 6), " 150.000");
}

struct virtual_bottom_case {
  const char* name;
  int switch_value, method, kind;
  const char* template_line;
  std::vector<int> fields;
};

class VirtualBottom : public FreeEarthChapters, public ::testing::WithParamInterface<virtual_bottom_case> {};

TEST_P(VirtualBottom, TemplateAndFieldsFollowTheSettings) {
  const virtual_bottom_case& c = GetParam();
  settings_.virtual_bottom_switch = c.switch_value;
  settings_.virtual_bottom_method = c.method;
  settings_.cal_mode = 1;
  const formats::VirtualBottomRecord bottom{c.kind, 14.0, 16.0, 30.0, 20.0, 25.0, 60.0, 15.0};
  const auto lines = section([&](report::ChapterFile& file) { print_virtual_bottom(file, settings_, bottom, 0); });
  const auto block = block_after(lines, c.template_line);
  std::vector<int> fields;
  for (const std::string& line : block) fields.push_back(std::stoi(line.substr(0, 2)));
  EXPECT_EQ(fields, c.fields);
  EXPECT_EQ(field_of(block, 77), "地盤面");
  if (c.switch_value == 2) {
    EXPECT_EQ(field_of(block, 78), "河床面");
    EXPECT_EQ(field_of(block, 0), " -8.000");
    return;
  }
  EXPECT_EQ(field_of(block, 0), c.kind == 1 || c.method != 0 ? "-13.000" : "-12.000");
  if (c.method != 0) return;
  EXPECT_EQ(field_of(block, 2), " ＜ ");  // passive 25 below active 30 at the upper level
  EXPECT_EQ(field_of(block, 3), " ＞ ");
  EXPECT_EQ(field_of(block, 4), "  25.000");
  EXPECT_EQ(field_of(block, 5), "  30.000");
  if (c.kind == 1) return;
  // The level's fraction with the intensities themselves: (pa1 - pp1) / {(pa1 - pp1) + (pp2 - pa2)}.
  EXPECT_EQ(field_of(block, 11), "(30.000－25.000)／{(30.000－25.000)＋(60.000－20.000)}");
}

INSTANTIATE_TEST_SUITE_P(
    , VirtualBottom,
    ::testing::Values(virtual_bottom_case{"DesignSeaBottom", 2, 0, 2, "$0  KASOU3.PFM", {77, 78, 0}},
                      virtual_bottom_case{"OnALevel", 0, 0, 1, "$0  KASOU1.PFM", {0, 77, 2, 3, 4, 5, 6, 7}},
                      virtual_bottom_case{"InsideALayer", 0, 0, 2, "$0  KASOU2.PFM",
                                          {0, 1, 77, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}},
                      virtual_bottom_case{"GivenByTheUser", 0, 1, 2, "$0  KASOU4.PFM", {0, 77}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FreeEarthChapters, ShearRowsBelowTheTieCarryTheTieReaction) {
  // Strip 1 ends 1 m above the tie, strip 2 at the tie, strip 3 below it.
  const formats::LoadStripTable loads = strips({{-3, -2, 0, 0}, {-2, -1, 0, 10}, {-1, 0, 10, 20}, {0, 5, 20, 70}});
  formats::ShearZeroRecord zero{};
  zero.row_count = 4;
  zero.tie_reaction = 100.0;
  for (int k = 0; k < 4; ++k) zero.rows[k].depth = loads.bottom[k];
  zero.quadratic[1] = 0.0;
  zero.quadratic[2] = -2.5;
  zero.distance = 0.0;
  zero.depth = 2.0;
  const auto lines = section([&](report::ChapterFile& file) {
    print_shear_zero_point(file, settings_, loads, zero, false, 5);
  });
  EXPECT_EQ(lines[3], "$R  12");
  EXPECT_EQ(lines[5], "99    5) せん断力０点の算出");
  EXPECT_FALSE(field_of(block_after(lines, "$0  FRE_S02.PFM", 0), 5).has_value());
  const auto at_tie = block_after(lines, "$0  FRE_S02.PFM", 1);
  EXPECT_EQ(field_of(at_tie, 5), " 100.000");
  EXPECT_NEAR(number_of(at_tie, 6), 100.0 - number_of(at_tie, 4), 0.0005);
  EXPECT_TRUE(field_of(block_after(lines, "$0  FRE_S02.PFM", 2), 6).has_value());
  // Sign lines: 0 counts as "+"; the offset line says how the offset is taken.
  const auto search = block_after(lines, "$0  FRE_S0E1.PFM");
  EXPECT_EQ(field_of(search, 7), " + ");
  EXPECT_EQ(field_of(search, 9), " - ");
  EXPECT_EQ(field_of(search, 10), "   2.500");
  EXPECT_EQ(field_of(search, 13), " - ");
  EXPECT_EQ(field_of(search, 15), "  0.000");
  EXPECT_EQ(field_of(search, 0), "  2.000");  // the row above the zero strip
  EXPECT_EQ(field_of(search, 1), " -3.000");
}

TEST_F(FreeEarthChapters, ZeroShearPointInTheFirstRowHasNoRowAboveIt) {
  const formats::LoadStripTable loads = strips({{-3, 0, 0, 0}, {0, 5, 0, 50}});
  formats::ShearZeroRecord zero{};
  zero.row_count = 1;
  zero.rows[0].depth = 3.0;
  zero.depth = 3.0;
  const auto lines = section([&](report::ChapterFile& file) {
    print_shear_zero_point(file, settings_, loads, zero, false, 5);
  });
  const auto search = block_after(lines, "$0  FRE_S0E1.PFM");
  EXPECT_EQ(field_of(search, 0), "───");
  EXPECT_EQ(field_of(search, 12), "───");
  EXPECT_EQ(field_of(search, 1), " -1.000");
}

}  // namespace
}  // namespace embrep
