#include "reports/common/moment_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "reports/common/label_layout.h"
#include "reports/common/number_text.h"
#include "tests/support/figure_text_boxes.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace report {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

struct Record {
  char kind;
  int v[4];
  int pen;
  std::string text;  // the text line of a "K" record
};

std::vector<Record> records_of(const std::string& name) {
  const std::vector<std::string> lines = test_support::read_crlf_lines(name);
  std::vector<Record> records;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    Record r{lines[i][0], {}, 0, {}};
    int style = 0;
    if (r.kind == 'L' || r.kind == 'K')
      std::sscanf(lines[i].c_str() + 1, "%d %d %d %d %d %d", &r.v[0], &r.v[1], &r.v[2], &r.v[3], &style, &r.pen);
    if (r.kind == 'K') r.text = lines[++i];
    records.push_back(r);
  }
  return records;
}

// A table of `levels` and `moments`, the maximum at `max_row`.
formats::MomentTable table_of(const std::vector<double>& levels, const std::vector<double>& moments, int max_row) {
  formats::MomentTable table{};
  table.point_count = static_cast<int>(levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    table.position[k] = levels[k];
    table.moment[k] = moments[k];
  }
  table.max_row = max_row;
  return table;
}

// A load table with no strips: only the tie reaction at depth 0 acts.
struct TieOnly {
  std::vector<double> c[11] = {std::vector<double>(4), std::vector<double>(4), std::vector<double>(4),
                               std::vector<double>(4), std::vector<double>(4), std::vector<double>(4),
                               std::vector<double>(4), std::vector<double>(4), std::vector<double>(4),
                               std::vector<double>(4), std::vector<double>(4)};
  moment_diagram_loads loads(double reference_level, double tie_reaction) {
    return {reference_level, 0,
            engine::LoadColumns{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]},
            tie_reaction, 0.0};
  }
};

std::vector<Record> draw(const formats::MomentTable& table, const std::vector<double>& boundaries,
                         const moment_diagram_loads& loads, int case_index = 0) {
  formats::JobHeader header{};
  ChapterFile chapter("RQDX1004.PDT", "title", header);
  write_moment_diagram(chapter, case_index, table, boundaries, loads);
  chapter.close();
  return records_of(case_index == 0 ? "ZM_ZMT00.PZK" : "ZM_ZMT01.PZK");
}

// The chords of the curve: the pen-3 lines after the legend.
std::vector<Record> chords_of(const std::vector<Record>& records) {
  std::vector<Record> chords;
  bool in_curve = false;
  for (const Record& r : records) {
    if (r.kind == '#') in_curve = true;
    else if (in_curve && r.kind == 'L' && r.pen == 3) chords.push_back(r);
  }
  return chords;
}

TEST(MomentDiagram, WritesTheChapterLineTheHeadFrameAndMomentAxis) {
  ScratchFolder folder;
  TieOnly tie;
  formats::JobHeader header{};
  {
    ChapterFile chapter("RQDX2004.PDT", "title", header);
    write_moment_diagram(chapter, 1, table_of({5.0, 4.0, 3.0, 2.0}, {0, -57.3, -20, 0}, 1), {},
                         tie.loads(5.0, 0));
    chapter.close();
  }
  const auto chapter = test_support::read_crlf_lines("RQDX2004.PDT");
  EXPECT_EQ(chapter.back(), "$1                  ZM_ZMT01.PZK");
  const auto lines = test_support::read_crlf_lines("ZM_ZMT01.PZK");
  ASSERT_GT(lines.size(), 32u);
  EXPECT_EQ(lines[0], "ZM_ZMT01.PZK    モーメント図");
  EXPECT_EQ(lines[1], "46  64");
  EXPECT_EQ(lines[2], "L  100  300 4000  300 0 3");
  EXPECT_EQ(lines[7], "K  200  460  120  120    0 2");
  EXPECT_EQ(lines[8], "(モーメント図) [地震時]");
  EXPECT_EQ(lines[9], "L  250  850 3850  850 0 3");
  EXPECT_EQ(lines[10], "L 2050 1000 2050 6000 0 3");

  // |M| 57.3: +60 to -60 in steps of 20, labels centred on their ticks.
  const std::vector<std::string> labels = {"60.00", "40.00", "20.00", "0.00", "-20.00", "-40.00", "-60.00"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int x = 250 + 600 * static_cast<int>(i);
    const int n = static_cast<int>(labels[i].size());
    char tick[40], text[40];
    std::snprintf(tick, sizeof tick, "L %4d  850 %4d  830 0 2", x, x);
    std::snprintf(text, sizeof text, "K %4d  818   60   60    0 2", x - 15 * n);
    EXPECT_EQ(lines[11 + 3 * i], tick);
    EXPECT_EQ(lines[12 + 3 * i], text);
    EXPECT_EQ(lines[13 + 3 * i], labels[i]);
  }
}

TEST(MomentDiagram, LabelsTheLevelsEveryHalfMetreAndTheBottomOnce) {
  struct Case {
    double bottom;
    std::vector<std::string> expected;  // first labels and the last two
  };
  const Case cases[] = {
      {-12.3, {"0.000", "-0.500", "-12.000", "-12.300"}},
      {-12.0, {"0.000", "-0.500", "-11.500", "-12.000"}},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    TieOnly tie;
    const auto records = draw(table_of({0.0, -4.0, -8.0, c.bottom}, {0, 10, -5, 0}, 1), {}, tie.loads(0.0, 0));
    std::vector<std::string> levels;
    for (const Record& r : records) {
      if (r.kind == 'K' && r.text.find('.') != std::string::npos && r.text.size() - r.text.find('.') == 4)
        levels.push_back(r.text);
    }
    ASSERT_GE(levels.size(), 4u) << c.bottom;
    EXPECT_EQ(levels[0], c.expected[0]);
    EXPECT_EQ(levels[1], c.expected[1]);
    EXPECT_EQ(levels[levels.size() - 2], c.expected[2]);
    EXPECT_EQ(levels.back(), c.expected[3]);
    const std::size_t half_metres = c.bottom == -12.3 ? 25 : 24;
    EXPECT_EQ(levels.size(), half_metres + 1) << c.bottom;
  }
}

TEST(MomentDiagram, DrawsChordsOf5CentimetresAndAShorterLastOne) {
  ScratchFolder folder;
  TieOnly tie;
  // Four points 0.12 m apart, moments linear in depth.
  const auto records =
      draw(table_of({10.0, 9.88, 9.76, 9.64}, {0, 12, 24, 36}, 3), {}, tie.loads(10.0, 0));
  const auto chords = chords_of(records);
  ASSERT_EQ(chords.size(), 9u);  // three per interval
  const double depth_scale = 5000.0 / 0.36;
  const double ends[] = {0.05, 0.10, 0.12};
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(chords[c].v[3], 1000 + depth_scale * ends[c], 1.0) << c;
  EXPECT_EQ(chords[0].v[0], 2050);  // M 0 on the zero line
  EXPECT_EQ(chords[0].v[1], 1000);
  EXPECT_NEAR(chords.back().v[3], 6000, 1);
  // M 36 of a range of 40: x = 250 + 4 x 45
  EXPECT_NEAR(chords.back().v[2], 250 + 4 * 45, 1);
}

// A table with a point kilometres away (a damaged result file): the figure
// ends without an overflow of its coordinates, and no interval is cut into more
// chords, nor the levels into more labels, than the depth axis has units.
// A point far from the others comes from a damaged table: the figure is
// refused or scaled into its frame, never drawn with its coordinates held at
// the end of a range.
TEST(MomentDiagram, APointFarFromTheOthersIsRefusedOrScaledIntoTheFrame) {
  const std::vector<std::vector<double>> tables = {
      {0.0, -1e10, -8.0, -12.0},   // far below in the middle
      {1e10, -4.0, -8.0, -12.0},   // far above at the top
      {0.0, -4.0, -8.0, -1e300},   // far below at the bottom
  };
  for (const auto& levels : tables) {
    SCOPED_TRACE(levels[1]);
    ScratchFolder folder;
    TieOnly tie;
    BoxRecorder boxes;
    std::vector<Record> records;
    const int code = exit_code_of([&] {
      records = draw(table_of(levels, {0, 10, -5, 0}, 1), {}, tie.loads(levels[0], 0));
    });
    if (code == 0) {
      for (const Record& r : records) {
        for (int v : r.v) EXPECT_LE(std::abs(v), 100000);
      }
    } else {
      EXPECT_EQ(code, 1);
      ASSERT_EQ(boxes.texts().size(), 1u);
      EXPECT_NE(boxes.texts()[0].find("の座標("), std::string::npos) << boxes.texts()[0];
    }
  }
}

TEST(MomentDiagram, RecomputesAStretchOfThreePointsFromTheLoads) {
  ScratchFolder folder;
  TieOnly tie;
  // The table says 0 between the boundary at 8.0 and the bottom; the loads
  // (only a tie reaction) say otherwise, so the stretch is recomputed.
  const formats::MomentTable table = table_of({10.0, 9.5, 9.0, 8.5, 8.0, 6.0, 4.0}, {0, -1, -2, -3, -4, 0, 0}, 4);
  const std::vector<double> boundaries = {8.0};
  const auto recomputed = chords_of(draw(table, boundaries, tie.loads(10.0, 2.0)));
  bool off_zero_line_below_boundary = false;
  for (const Record& r : recomputed) {
    if (r.v[3] > 1000 + 2500 && r.v[2] != 2050) off_zero_line_below_boundary = true;
  }
  EXPECT_TRUE(off_zero_line_below_boundary);

  // Without the boundary the stretch holds seven table points and follows them.
  const auto from_table = chords_of(draw(table, {}, tie.loads(10.0, 2.0)));
  EXPECT_EQ(from_table.back().v[2], 2050);
}

TEST(MomentDiagram, SkipsStretchesWithoutAnInterval) {
  ScratchFolder folder;
  TieOnly tie;
  // A boundary above the first point and two boundaries on one point leave
  // stretches with no interval; the curve still runs from top to bottom once.
  const formats::MomentTable table = table_of({10.0, 9.0, 8.0, 7.0, 6.0}, {0, 5, 8, 5, 0}, 2);
  const auto chords = chords_of(draw(table, {12.0, 8.0, 8.0}, tie.loads(10.0, 0)));
  ASSERT_FALSE(chords.empty());
  EXPECT_EQ(chords.front().v[1], 1000);
  for (std::size_t k = 1; k < chords.size(); ++k) {
    EXPECT_NEAR(chords[k].v[1], chords[k - 1].v[3], 1) << "chords continue down";
    EXPECT_GT(chords[k].v[3], chords[k].v[1]);
  }
  EXPECT_NEAR(chords.back().v[3], 6000, 1);
}

TEST(MomentDiagram, PutsTheMaximumMomentTextOnTheLeaderTowardTheZeroLine) {
  struct Case {
    double moment;
    int leader_dx;
    int text_dx;
  };
  // The text a character from the point either side, the leader under all of
  // it and half a character beyond.
  const Case cases[] = {{-30.0, -780, -750}, {30.0, 780, 60}};
  for (const Case& c : cases) {
    ScratchFolder folder;
    TieOnly tie;
    const auto records =
        draw(table_of({0.0, -1.0, -2.0, -3.0}, {0, c.moment, c.moment / 2, 0}, 1), {}, tie.loads(0.0, 0));
    ASSERT_GE(records.size(), 2u);
    const Record& leader = records[records.size() - 2];
    const Record& text = records.back();
    EXPECT_EQ(leader.v[2] - leader.v[0], c.leader_dx) << c.moment;
    EXPECT_EQ(text.v[0] - leader.v[0], c.text_dx) << c.moment;
    EXPECT_EQ(text.v[1], leader.v[1] - 12);
    char expected[40];  // the front wall's moment is per metre of wall
    std::snprintf(expected, sizeof expected, "Mmax=%10.3f(kN･m/m)", c.moment);
    EXPECT_EQ(text.text, expected);
  }
}

// A pile 8.106 m long: its last depth label 0.106 m below the one at 8.000 m.
TEST(ChangMomentDiagram, TheLastDepthLabelStandsApartFromTheOneAboveIt) {
  ScratchFolder folder;
  {
    ChapterFile chapter("RQDX3033.PDT", "title", formats::JobHeader{});
    write_moment_diagram_chang(chapter, 0, table_of({0.0, 3.0, 6.0, 8.106}, {0, 40.0, 10.0, 0}, 1), "kN･m/m");
    chapter.close();
  }
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("ZM_CMT00.PZK"));
}

// The bottom 0.089 m below the last half metre, and a small moment that keeps
// the curve beside the zero line, where the depth labels stand.
TEST(MomentDiagram, CrowdedDepthLabelsStandApartAndOffTheCurve) {
  for (const double small_moment : {0.5, 1.0, 3.0}) {
    ScratchFolder folder;
    TieOnly tie;
    draw(table_of({0.0, -3.0, -6.0, -8.589}, {0, small_moment, 10.0, 0}, 2), {}, tie.loads(0.0, 0));
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("ZM_ZMT00.PZK")) << small_moment;
    const std::vector<Record> records = records_of("ZM_ZMT00.PZK");
    const std::vector<Record> chords = chords_of(records);
    for (const Record& r : records) {
      if (r.kind != 'K' || r.v[1] < 1000 || r.text.rfind("Mmax", 0) == 0) continue;
      const TextBox box{{double(r.v[0]), double(r.v[1])}, static_cast<double>(r.text.size()) * 30.0, 60, 0};
      for (const Record& chord : chords) {
        EXPECT_FALSE(segment_crosses_box({double(chord.v[0]), double(chord.v[1])},
                                         {double(chord.v[2]), double(chord.v[3])}, box, 6))
            << r.text << " " << small_moment;
      }
    }
  }
}

// The curve leaves the zero line at 1.5 m and runs through the place of the
// label of 1.0 m: the label slides left along its level, out of the curve's
// way, and its tick runs on from the tick's end to under it.
TEST(MomentDiagram, ALevelLabelInTheCurvesWaySlidesAlongItsLevel) {
  ScratchFolder folder;
  TieOnly tie;
  const std::vector<double> levels = {3.0, 2.5, 2.0, 1.5, 1.0, 0.0, -2.0, -4.0, -6.0, -8.3};
  const std::vector<double> boundaries = {1.5};
  const std::vector<Record> records =
      draw(table_of(levels, {0, 0, 0, 0, 40, 130, 300, 440, 300, 0}, 7), boundaries, tie.loads(3.0, 0));
  const double depth_scale = 5000.0 / 11.3;
  int labels = 0;
  bool slid = false;
  for (const Record& text : records) {
    if (text.kind != 'K' || text.v[1] < 1000 || text.text.rfind("Mmax", 0) == 0) continue;
    ++labels;
    SCOPED_TRACE(text.text);
    const int y = text.v[1];
    // It stands on its own level.
    EXPECT_EQ(y, 1000 + static_cast<int>((3.0 - std::stod(text.text)) * depth_scale));
    const double length = static_cast<double>(text.text.size()) * 30.0;
    slid = slid || text.v[0] + length < 2050 - 60;
    const TextBox box{{double(text.v[0]), double(y)}, length, 60, 0};
    std::vector<std::pair<int, int>> on_its_level;  // right and left end
    for (const Record& line : records) {
      if (line.kind != 'L') continue;
      if (line.v[1] == y && line.v[3] == y) {
        on_its_level.push_back({std::max(line.v[0], line.v[2]), std::min(line.v[0], line.v[2])});
        continue;
      }
      EXPECT_FALSE(
          segment_crosses_box({double(line.v[0]), double(line.v[1])}, {double(line.v[2]), double(line.v[3])}, box, -3))
          << "L " << line.v[0] << " " << line.v[1] << " " << line.v[2] << " " << line.v[3];
    }
    // Its underline and tick run on from the tick's end, never nearer the
    // zero line, to under the whole text.
    std::sort(on_its_level.rbegin(), on_its_level.rend());
    int tick_left = 2020;
    for (const auto& [right, left] : on_its_level) {
      EXPECT_LE(right, 2020);
      if (right >= tick_left) tick_left = std::min(tick_left, left);
    }
    EXPECT_LE(tick_left, text.v[0]);
  }
  EXPECT_EQ(labels, 24);
  EXPECT_TRUE(slid);
}

TEST(ChangMomentDiagram, LabelsDepthsDownwardAndDrawsThroughTheTablePoints) {
  ScratchFolder folder;
  formats::JobHeader header{};
  // Depths below the pile head from 0.5 m to 2.0 m, the maximum at 1.5 m.
  const formats::MomentTable table = table_of({0.5, 1.0, 1.5, 2.0}, {0, 30.0, 40.0, -10.0}, 2);
  {
    ChapterFile chapter("RQDX3033.PDT", "title", header);
    write_moment_diagram_chang(chapter, 2, table, "kN･m/本");
    chapter.close();
  }
  EXPECT_EQ(test_support::read_crlf_lines("RQDX3033.PDT").back(), "$1                  ZM_CMT02.PZK");
  const auto lines = test_support::read_crlf_lines("ZM_CMT02.PZK");
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[0], "ZM_CMT02.PZK    モーメント図");
  EXPECT_EQ(lines[8], "(モーメント図) [けん引時]");
  const std::vector<Record> records = records_of("ZM_CMT02.PZK");
  std::vector<std::string> depth_labels;
  for (const Record& r : records) {
    if (r.kind == 'K' && r.v[1] >= 1000 && r.text.rfind("Mmax", 0) != 0) depth_labels.push_back(r.text);
  }
  EXPECT_EQ(depth_labels, (std::vector<std::string>{"0.500", "1.000", "1.500", "2.000"}));
  // 1.5 m in chords of 5 cm, from the first point at y 1000 to the last at 6000.
  const std::vector<Record> chords = chords_of(records);
  ASSERT_EQ(chords.size(), 30u);
  EXPECT_EQ(chords.front().v[1], 1000);
  EXPECT_EQ(chords.front().v[0], 2050);  // moment 0 on the zero line
  EXPECT_EQ(chords.back().v[3], 6000);
  const Record& leader_text = records.back();
  EXPECT_EQ(leader_text.text, "Mmax=    40.000(kN･m/本)") << "the unit of the anchor pile's page, per tie here";
  EXPECT_EQ(leader_text.v[1], 1000 + 3333 - 12);  // at the depth of 1.5 m
}

// The curve turns back at its maximum: the text beside the point keeps clear
// of it on either side of the zero line.
TEST(ChangMomentDiagram, TheMaximumMomentTextKeepsClearOfTheCurveTurningAtIt) {
  for (const double sign : {-1.0, 1.0}) {
    ScratchFolder folder;
    {
      ChapterFile chapter("RQDX3033.PDT", "title", formats::JobHeader{});
      const std::vector<double> moments = {0, 100 * sign, 139 * sign, 100 * sign, 40 * sign};
      write_moment_diagram_chang(chapter, 1, table_of({0.0, 0.5, 1.0, 1.5, 2.0}, moments, 2), "kN･m/m");
      chapter.close();
    }
    const std::vector<Record> records = records_of("ZM_CMT01.PZK");
    const Record& text = records.back().kind == 'K' ? records.back() : records[records.size() - 2];
    ASSERT_EQ(text.text.rfind("Mmax", 0), 0u) << text.text;
    const TextBox box{{double(text.v[0]), double(text.v[1])}, static_cast<double>(text.text.size()) * 30.0, 60, 0};
    for (const Record& chord : chords_of(records)) {
      EXPECT_FALSE(segment_crosses_box({double(chord.v[0]), double(chord.v[1])},
                                       {double(chord.v[2]), double(chord.v[3])}, box, -3))
          << sign << ": L " << chord.v[0] << " " << chord.v[1] << " " << chord.v[2] << " " << chord.v[3];
    }
  }
}

// A pile too long for a depth label every 0.5 m (a pile of Chang's method is
// as long as the embedment factor over beta, and a soft ground gives a long
// one; a front wall is as long as the soil profile): the labels take the
// finest coarser step of the moment axis's series that leaves them apart on
// their own levels, and the bottom keeps its label. Two labels need 70 figure
// units: 0.5 m takes 2500 / length of them.
TEST(ChangMomentDiagram, TheDepthLabelsOfALongPileThinOutToAStepThatLeavesThemApart) {
  struct Case {
    double length;  // m
    double step;    // m
  };
  const Case cases[] = {{35.0, 0.5}, {36.0, 1.0}, {71.0, 1.0}, {72.0, 2.0}, {150.3, 2.5}, {280.0, 5.0}, {370.0, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ScratchFolder folder;
    {
      ChapterFile chapter("RQDX3033.PDT", "title", formats::JobHeader{});
      const formats::MomentTable table =
          table_of({0.0, c.length / 3, 2 * c.length / 3, c.length}, {0, 40.0, 10.0, 0}, 1);
      write_moment_diagram_chang(chapter, 0, table, "kN･m/m");
      chapter.close();
    }
    std::vector<std::string> expected;
    for (int i = 0; i * c.step < c.length; ++i) expected.push_back(format_number("%1.3f", i * c.step));
    expected.push_back(format_number("%1.3f", c.length));
    std::vector<Record> labels;
    for (const Record& r : records_of("ZM_CMT00.PZK")) {
      if (r.kind == 'K' && r.v[1] >= 1000 && r.text.rfind("Mmax", 0) != 0) labels.push_back(r);
    }
    std::vector<std::string> texts;
    for (const Record& r : labels) texts.push_back(r.text);
    // Fatal: a layout of the labels every 0.5 m takes minutes on the longest piles.
    ASSERT_EQ(texts, expected);
    // Each stands on the level it names; the bottom's may stand aside from
    // the label just above it, with a leader.
    const double depth_scale = 5000.0 / c.length;
    for (std::size_t k = 0; k + 1 < labels.size(); ++k) {
      EXPECT_EQ(labels[k].v[1], 1000 + static_cast<int>(std::stod(labels[k].text) * depth_scale)) << labels[k].text;
    }
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("ZM_CMT00.PZK"));
  }
}

TEST(ChangMomentDiagram, ATableOfTooFewPointsKeepsTheFrameOnly) {
  ScratchFolder folder;
  formats::JobHeader header{};
  ChapterFile chapter("RQDX3031.PDT", "title", header);
  write_moment_diagram_chang(chapter, 0, table_of({0.0, 1.0}, {0, 5.0}, 1), "kN･m/m");
  chapter.close();
  for (const Record& r : records_of("ZM_CMT00.PZK")) EXPECT_NE(r.kind, '#');
}

TEST(LagrangeInterpolation, ReproducesACubic) {
  const double x[4] = {0, 1, 2.5, 4};
  double y[4];
  const auto cubic = [](double t) { return 2 * t * t * t - t * t + 3 * t - 7; };
  for (int i = 0; i < 4; ++i) y[i] = cubic(x[i]);
  for (double t : {-1.0, 0.3, 1.7, 3.9, 6.0}) EXPECT_NEAR(interpolate_lagrange4(x, y, t), cubic(t), 1e-9) << t;
}

}  // namespace
}  // namespace report
