#include "reports/ancrep/collapse_angle_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engines/common/rounding.h"
#include "outside/viewer_figure.h"
#include "reports/common/figure_primitives.h"
#include "reports/common/zero_fill.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/figure_text_boxes.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace ancrep {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::holds_run;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

// The name of a case in a table of cases.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& param_info) {
  return param_info.param.name;
}

bool holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int count_prefix(const Lines& lines, const std::string& prefix) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// Every drawing record of the figure is one the viewer reads.
::testing::AssertionResult every_record_parses(const std::filesystem::path& path) {
  const Lines lines = read_crlf_lines(path);
  const auto figure = viewer::read_figure(path);
  if (!figure) return ::testing::AssertionFailure() << path << " has no readable size line";
  std::size_t records = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    ++records;
    if (lines[i].rfind("K ", 0) == 0) ++i;  // the text line of the record
  }
  if (figure->records.size() != records) {
    return ::testing::AssertionFailure() << figure->records.size() << " of " << records << " records read";
  }
  return ::testing::AssertionSuccess();
}

// The level labels " %+7.3lf ".
int level_labels(const Lines& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.size() == 9 && l.front() == ' ' && l.back() == ' ' && l.find_first_of("+-") != std::string::npos &&
           l.find('.') != std::string::npos;
  }));
}

constexpr formats::AnchorageType kPlate = formats::kAnchorPlate;

// One layer from the tie level down to -1.0 m; the wall top at 3.0 m, the
// distance 10 m; the active plane leaves the wall at 0.0 m and the passive
// plane the anchorage at -0.5 m. For the anchor plate (top 1.5 m, bottom
// -0.5 m) the figure reaches down to -1.5 m, so one metre is 315 units and
// a point (x, level) lies at ((x - 5) * 315 + 2025, (0.75 - level) * 315 + 2100).
struct FigureCase {
  formats::HikaeSikHeader header{};
  distance_settings settings{};
  group_batter_angles batter{};
  std::unique_ptr<formats::EarthPressureBlock> active = report::allocate_record<formats::EarthPressureBlock>("t");
  std::unique_ptr<formats::EarthPressureBlock> replacement = report::allocate_record<formats::EarthPressureBlock>("t");
  std::unique_ptr<formats::TieLengthSection> r = report::allocate_record<formats::TieLengthSection>("t");

  explicit FigureCase(formats::AnchorageType anchorage_type) {
    header.anchorage_type = anchorage_type;
    header.superstructure_top_level = 3.0;
    header.tie_level = 2.0;
    header.anchorage_top_length = 0.5;
    active->layer_count = 1;
    active->level_top[0] = 2.0;
    active->level_bottom[0] = -1.0;
    r->row_count = 2;
    r->first_active_row = 0;
    r->first_passive_row = 1;
    r->required_distance = 10.0;
    r->front_start_level = 0.0;
    r->anchor_start_length = 2.5;
    r->row_level[0] = 0.0;
    r->row_angle[0] = 45.25;
    r->row_length[0] = 2.0;
    r->row_level[1] = -0.5;
    r->row_angle[1] = 10.0;
    r->row_length[1] = 1.0;
    r->plate_top_level = 1.5;
    r->plate_bottom_level = -0.5;
    r->plate_tie_level = 1.0;
  }

  // Writes the figure of case `c` into a chapter; the figure's lines.
  Lines write(int c = 0) const {
    {
      report::ChapterFile chapter("RQDX3040.PDT", "[常  時]前面矢板-控え工間距離の検討", formats::JobHeader{});
      chapter.heading(0, "前面矢板-控え工間距離の検討");
      write_collapse_angle_figure(chapter, header, settings, batter, c, *active, *replacement, *r);
      chapter.close();
    }
    EXPECT_TRUE(follows_chapter_grammar("RQDX3040.PDT"));
    const std::string name = "TAI_ZIT" + std::to_string(c) + ".PZK";
    EXPECT_EQ(read_crlf_lines("RQDX3040.PDT").back(), "$0                  " + name);
    EXPECT_TRUE(every_record_parses(name));
    return read_crlf_lines(name);
  }
};

TEST(CollapseAngleFigure, PlateFigureInTheFrameOfItsCase) {
  ScratchFolder folder;
  const Lines lines = FigureCase(kPlate).write(1);
  EXPECT_EQ(lines[0], "TAI_ZIT1.PZK  崩壊角図[地震時]");
  EXPECT_EQ(lines[1], "46 38");
  EXPECT_TRUE(holds_run(lines, {"Q    0    0 3900 3700 0 3", "L    0  300 3900  300 0 3", "K  100  225  150  150 0 3",
                                "（崩壊角図）［地震時］"}));
}

TEST(CollapseAngleFigure, PlateFigureMapsLevelsAndDistances) {
  ScratchFolder folder;
  const Lines lines = FigureCase(kPlate).write();
  EXPECT_TRUE(holds(lines, "L  450 1391  450 2808 0 2"));  // the wall, 3.0 m down to -1.5 m
  EXPECT_TRUE(holds(lines, "L 3600 1863 3600 2493 0 2"));  // the plate, 1.5 m to -0.5 m
  EXPECT_TRUE(holds(lines, "L  450 1706 3600 2021 0 2"));  // the tie, 2.0 m to 1.0 m
  // The distance above the wall top, its ticks and its length.
  EXPECT_TRUE(holds_run(lines, {"Y  450 1351 3600 1351 30 20 2", "L  450 1331  450 1371 0 1",
                                "L 3600 1331 3600 1371 0 1", "K 1920 1331   60   60    0 2", "10.000m"}));
  // The plate's height beside it, read upward.
  EXPECT_TRUE(holds_run(lines, {"Y 3720 1863 3720 2493 30 20 2", "L 3620 1863 3740 1863 0 1",
                                "L 3620 2493 3740 2493 0 1", "K 3700 2268   60   60   90 2", "2.000m"}));
  // The layer from the wall to the anchorage, its closing line at -1.0 m.
  EXPECT_TRUE(holds(lines, "L  450 1706 3600 1706 0 2"));
  EXPECT_TRUE(holds(lines, "L  450 2651 3600 2651 2 2"));
}

TEST(CollapseAngleFigure, WedgesMarkOnlySegmentsHigherThanNinetyUnits) {
  ScratchFolder folder;
  const Lines lines = FigureCase(kPlate).write();
  // Active: from (0, 0.0) up to (2, 2.0175), 636 units high: line, wedge, label.
  EXPECT_TRUE(holds_run(
      lines, {"L  450 2336 1080 1700 0 1", "P  540 2336  450 2336  513 2272 1", "K  540 2336   60   60    0 2",
              "ζa=45.2°", "L  450 2336  540 2336 0 2", "L  540 2336  840 2336 0 2"}));
  // Passive: from (10, -0.5) to (9, -0.324), 55 units high: no wedge. The
  // plane rises through the label's place beside its point: the label stands
  // a label's line (90 units) lower, its leader slanting down to it.
  EXPECT_TRUE(holds_run(lines, {"L 3600 2493 3285 2438 0 1", "K 3210 2583   60   60    0 2", "ζp=10.0°",
                                "L 3600 2493 3510 2583 0 1", "L 3510 2583 3210 2583 0 2"}));
  EXPECT_EQ(count_prefix(lines, "P "), 1);
}

// The upright texts of a figure as boxes: x to the right, y down to the base
// line, half the width a byte.
struct TextBox {
  int left, right, top, bottom;
  std::string text;
};

std::vector<TextBox> upright_texts(const std::filesystem::path& path) {
  std::vector<TextBox> boxes;
  const auto figure = viewer::read_figure(path);
  if (!figure) return boxes;
  for (const viewer::FigureRecord& record : figure->records) {
    const auto* t = std::get_if<viewer::TextRecord>(&record);
    if (t == nullptr || t->angle != 0 || t->height > 100) continue;  // the title is larger
    boxes.push_back({t->at.x, t->at.x + report::label_width(t->text) * t->width / 2, t->at.y - t->height, t->at.y,
                     t->text});
  }
  return boxes;
}

// The last active segment and the passive plane start a metre apart at the
// same level, the one's label to the right of its point and the other's to
// the left, so they would meet: the later one goes down.
TEST(CollapseAngleFigure, AngleLabelsOfThePlanesNeverPrintOverEachOther) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  f.r->row_count = 3;
  f.r->first_passive_row = 2;
  f.r->row_level[1] = 1.0;
  f.r->row_angle[1] = 50.0;
  f.r->row_length[1] = 0.5;
  f.r->row_level[2] = 1.0;
  f.r->row_angle[2] = 20.0;
  f.r->row_length[2] = 1.0;
  f.r->group_length = 7.0;  // the passive plane starts 3 m from the wall
  const Lines lines = f.write();
  const std::vector<TextBox> boxes = upright_texts("TAI_ZIT0.PZK");
  int angle_labels = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TextBox& a = boxes[i];
    angle_labels += a.text.rfind("ζ", 0) == 0 ? 1 : 0;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const TextBox& b = boxes[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << "\"" << a.text << "\" over \"" << b.text << "\"";
    }
  }
  EXPECT_EQ(angle_labels, 3);
  // The moved label keeps a leader from its point.
  EXPECT_TRUE(holds(lines, "ζp=20.0°"));
}

TEST(CollapseAngleFigure, TieLevelOnADrawnLayerTopHasNoLabelOfItsOwn) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  const std::string tie_label = "  +2.000 ";
  Lines lines = f.write();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), tie_label), 1);  // the layer's own label

  f.header.tie_level = 2.0 + 0.00009;  // still on the layer top
  lines = f.write();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), tie_label), 1);

  f.header.tie_level = 1.75;
  lines = f.write();
  EXPECT_TRUE(holds(lines, tie_label));
  EXPECT_TRUE(holds(lines, "  +1.750 "));
}

// The level labels top to bottom on the page, as their texts.
Lines level_labels_down_the_page(const Lines& lines) {
  std::vector<std::pair<int, std::string>> placed;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("K ", 0) != 0) continue;
    const std::string& text = lines[++i];
    if (level_labels({text}) == 0) continue;
    int x = 0, y = 0;
    EXPECT_EQ(std::sscanf(lines[i - 1].c_str(), "K %d %d", &x, &y), 2);
    placed.emplace_back(y, text);
  }
  std::sort(placed.begin(), placed.end());
  Lines texts;
  for (const auto& entry : placed) texts.push_back(entry.second);
  return texts;
}

TEST(CollapseAngleFigure, ATieLevelCloseToALayerTopKeepsItsPlaceAmongTheLevels) {
  // The tie level lies close under the top of the layers, with no room for
  // its label between the labels of the top and the next boundary: the
  // labels stack in the order of their levels, the tie's between the two.
  ScratchFolder folder;
  FigureCase f(kPlate);
  f.active->layer_count = 2;
  f.active->level_bottom[0] = 1.6;
  f.active->level_top[1] = 1.6;
  f.active->level_bottom[1] = -1.0;
  f.header.tie_level = 1.85;
  const Lines labels = level_labels_down_the_page(f.write());
  const auto at = [&](const std::string& text) {
    return std::find(labels.begin(), labels.end(), text) - labels.begin();
  };
  ASSERT_TRUE(holds(labels, "  +1.850 "));
  EXPECT_LT(at("  +2.000 "), at("  +1.850 "));
  EXPECT_LT(at("  +1.850 "), at("  +1.600 "));
}

// Layers from the ground at +3.0 m down to -5.0 m, with a thin one from
// +0.67 m to +0.50 m; a replacement zone from the ground 15 m out to -4.0 m
// 25.5 m out, so one metre is 123.5 units. The anchor plate 17 m from the wall
// reaches from +2.0 m down to -3.0 m.
FigureCase zoned_layers() {
  FigureCase f(kPlate);
  const std::pair<double, double> layers[] = {{3.0, 0.67}, {0.67, 0.5}, {0.5, -4.0}, {-4.0, -5.0}};
  f.active->layer_count = 4;
  for (int i = 0; i < 4; ++i) std::tie(f.active->level_top[i], f.active->level_bottom[i]) = layers[i];
  f.header.tie_level = 1.5;
  f.r->required_distance = 17.0;
  f.r->front_start_level = -5.0;
  f.r->plate_top_level = 2.0;
  f.r->plate_bottom_level = -3.0;
  f.r->plate_tie_level = 1.5;
  f.r->replacement_switch = 2;
  f.r->figure_values[0] = 3.0;
  f.r->figure_values[1] = 15.0;
  f.r->figure_values[2] = -4.0;
  f.r->figure_values[3] = 25.5;
  // The active plane rises from the wall at -5.0 m through the layers to the
  // ground, steeper through the upper ones.
  const double active_rows[][3] = {{-5.0, 61.9, 0.526}, {-4.0, 45.0, 4.5}, {0.5, 58.2, 0.105}, {0.67, 58.2, 1.449}};
  f.r->row_count = 4;
  f.r->first_passive_row = 4;
  for (int e = 0; e < 4; ++e) {
    std::tie(f.r->row_level[e], f.r->row_angle[e], f.r->row_length[e]) =
        std::tuple(active_rows[e][0], active_rows[e][1], active_rows[e][2]);
  }
  return f;
}

// The passive plane rises from the plate's foot at 45° to +0.50 m, then at
// 19.9° through the thin layer, whose segment is half a metre long, and on to
// the ground: the labels of the two shallow segments stand where the plane
// and the layer lines leave no room, and one has to make way for the other.
TEST(CollapseAngleFigure, AngleLabelsOfPointsCloseTogetherKeepClearOfEachOthersLeaders) {
  ScratchFolder folder;
  FigureCase f = zoned_layers();
  const double passive_rows[][3] = {{0.67, 19.9, 6.44}, {0.5, 19.9, 0.47}, {-3.0, 45.0, 3.5}};
  f.r->row_count = 7;
  for (int e = 4; e < 7; ++e) {
    std::tie(f.r->row_level[e], f.r->row_angle[e], f.r->row_length[e]) =
        std::tuple(passive_rows[e - 4][0], passive_rows[e - 4][1], passive_rows[e - 4][2]);
  }
  const Lines lines = f.write();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ζp=19.9°"), 2);
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("TAI_ZIT0.PZK"));
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("TAI_ZIT0.PZK"));
}

// The replacement zone reaches past the plate: the layer lines run on beyond
// it, across the plate's dimension, whose text is longer than the layers
// beside it are thick. The lines give way to the text.
TEST(CollapseAngleFigure, LevelLinesBeyondTheAnchorageGiveWayToItsDimension) {
  ScratchFolder folder;
  FigureCase f = zoned_layers();
  const double levels[] = {3.0, 1.5, 0.5, -1.0, -3.0, -5.0};
  f.active->layer_count = 5;
  for (int i = 0; i < 5; ++i) {
    f.active->level_top[i] = levels[i];
    f.active->level_bottom[i] = levels[i + 1];
  }
  f.r->plate_top_level = 2.5;
  f.r->plate_bottom_level = -2.5;
  f.r->required_distance = 21.0;
  const double passive_rows[][3] = {{1.5, 16.1, 5.2}, {0.5, 15.9, 3.5}, {-1.0, 45.0, 1.5}, {-2.5, 45.0, 1.5}};
  f.r->row_count = 8;
  for (int e = 4; e < 8; ++e) {
    std::tie(f.r->row_level[e], f.r->row_angle[e], f.r->row_length[e]) =
        std::tuple(passive_rows[e - 4][0], passive_rows[e - 4][1], passive_rows[e - 4][2]);
  }
  const Lines lines = f.write();
  EXPECT_TRUE(holds(lines, "5.000m"));
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("TAI_ZIT0.PZK"));
  // The line at +0.50 m stops short of the text and goes on past it.
  EXPECT_TRUE(holds(lines, "L  450 1852 3044 1852 2 2"));
  EXPECT_TRUE(holds(lines, "L 3044 1852 3075 1852 2 2"));
  EXPECT_TRUE(holds(lines, "L 3153 1852 3600 1852 2 2"));
}

// A river quay's anchor plate in clay: the wall from +3.0 m, the plate 28.5 m
// out from +2.5 m down to -3.5 m, the tie from +1.5 m at the wall. The
// passive plane rises from the plate's foot at 47° to a layer boundary and
// on at 46° to the ground. A passive label stands left of its point on the
// point's level, its text 60 units high: the tie runs through it wherever
// the point lies less than that below the tie. The boundary is moved from the
// plate's foot to the ground in steps of 5 cm and the tie tilted down toward
// the plate, down to 10 cm above its foot, so that the labels stand below,
// across and above the tie in turn: no line runs through an angle label's
// glyphs as the viewer draws them (the feet of its characters and the tails
// of ζ and p below the base line), nor a label over another.
TEST(CollapseAngleFigure, TheTieRunsThroughNoAngleLabelWhereverTheLabelStands) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  f.header.tie_level = 1.5;
  f.r->required_distance = 28.5;
  f.r->front_start_level = -7.5;
  f.r->plate_top_level = 2.5;
  f.r->plate_bottom_level = -3.5;
  f.r->row_count = 3;
  f.r->first_passive_row = 1;
  f.r->row_level[0] = -7.5;
  f.r->row_angle[0] = 45.0;
  f.r->row_length[0] = 10.5;
  f.active->layer_count = 2;
  f.active->level_top[0] = 3.0;
  f.active->level_bottom[1] = -8.0;
  const auto reach = [](double height, double degrees) { return height / std::tan(degrees * 0.017453292519943295); };
  for (const double plate_tie : {1.5, 1.0, 0.0, -2.0, -3.4}) {
    f.r->plate_tie_level = plate_tie;
    for (int step = 1; step < 130; ++step) {
      const double boundary = -3.5 + 0.05 * step;
      f.active->level_bottom[0] = boundary;
      f.active->level_top[1] = boundary;
      f.r->row_level[1] = boundary;
      f.r->row_angle[1] = 46.0;
      f.r->row_length[1] = reach(3.0 - boundary, 46.0);
      f.r->row_level[2] = -3.5;
      f.r->row_angle[2] = 47.0;
      f.r->row_length[2] = reach(boundary + 3.5, 47.0);
      const Lines lines = f.write(1);
      ASSERT_TRUE(holds(lines, "ζp=46.0°") && holds(lines, "ζp=47.0°"));
      ASSERT_TRUE(test_support::no_line_runs_through_a_glyph("TAI_ZIT1.PZK"))
          << "tie to " << plate_tie << " m, boundary at " << boundary << " m";
      ASSERT_TRUE(test_support::texts_stand_apart_inside_their_frames("TAI_ZIT1.PZK"))
          << "tie to " << plate_tie << " m, boundary at " << boundary << " m";
    }
  }
}

// The lines of a figure: x1, y1, x2, y2 of each "L" record.
std::vector<std::array<int, 4>> line_records(const Lines& lines) {
  std::vector<std::array<int, 4>> found;
  for (const std::string& line : lines) {
    std::array<int, 4> l{};
    if (std::sscanf(line.c_str(), "L %d %d %d %d", &l[0], &l[1], &l[2], &l[3]) == 4) found.push_back(l);
  }
  return found;
}

// A zone whose foot lies far beyond the anchorage, or whose bottom lies far
// below the figure, once set the figure's scale by its foot: at 1 : 10000
// down 370 m the wall shrank to a line and every label printed over the
// others. The zone widens the figure to twice the anchorage's distance at
// most and runs on beyond its edge, cut there with a break line; below the
// figure's bottom it is cut as the wall is. The wall keeps half its height
// at least, every line stays inside the frame and no text meets another.
TEST(CollapseAngleFigure, AZoneReachingFarOutIsCutAtTheFiguresEdgeWithABreak) {
  ScratchFolder folder;
  const auto wall_height = [](const Lines& lines) {
    const std::array<int, 4> wall = line_records(lines).at(1);  // after the title strip's line
    return wall[3] - wall[1];
  };
  FigureCase plain = zoned_layers();
  plain.r->replacement_switch = 0;
  const int unzoned = wall_height(plain.write());
  const struct {
    const char* what;
    double top_width, bottom, foot;
  } cases[] = {
      {"a flat face down to -4.0 m", 15.0, -4.0, 15.0 + 7.0 * 1e4},
      {"a zone 999999.99 m wide", 999999.99, -4.0, 999999.99 + 7.0 * 1.5},
      {"a flat face down 370 m", 15.0, -367.0, 15.0 + 370.0 * 1e4},
      {"a steep face down 370 m", 15.0, -367.0, 15.0 + 370.0 * 0.1},
      {"a zone 999999.99 m wide down 370 m", 999999.99, -367.0, 999999.99 + 370.0 * 1e4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FigureCase f = zoned_layers();
    f.r->figure_values[1] = c.top_width;
    f.r->figure_values[2] = c.bottom;
    f.r->figure_values[3] = c.foot;
    const Lines lines = f.write();
    EXPECT_GE(wall_height(lines), unzoned / 2);
    for (const auto& l : line_records(lines)) {
      for (const int x : {l[0], l[2]}) EXPECT_TRUE(x >= 0 && x <= 3900) << l[0] << " " << l[1] << " " << l[2];
      for (const int y : {l[1], l[3]}) EXPECT_TRUE(y >= 0 && y <= 3700) << l[0] << " " << l[1] << " " << l[2];
    }
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("TAI_ZIT0.PZK"));
    EXPECT_TRUE(test_support::no_line_runs_through_a_text("TAI_ZIT0.PZK"));
  }
  // The flat face leaves the figure's edge at 3600, 34 m out, just under the
  // zone's top (+3.0 m at y 1683, 92.6 units a metre): the break runs from
  // there down to the zone's bottom at -4.0 m, a zigzag at its middle.
  FigureCase f = zoned_layers();
  f.r->figure_values[3] = 15.0 + 7.0 * 1e4;
  const Lines lines = f.write();
  EXPECT_TRUE(holds_run(lines, {"L  450 1683 1839 1683 2 2", "L 1839 1683 3600 1683 2 2", "L 3600 2331  450 2331 2 2",
                                "L 3600 1683 3600 1967 0 1", "L 3600 1967 3620 1987 0 1", "L 3620 1987 3580 2027 0 1",
                                "L 3580 2027 3600 2047 0 1", "L 3600 2047 3600 2331 0 1"}));
}

TEST(CollapseAngleFigure, AReplacementBoundaryInsideTheZoneSplitsItsLayer) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  f.r->replacement_switch = 2;
  f.r->figure_values[0] = 1.5;  // zone top at 4 m from the wall
  f.r->figure_values[1] = 4.0;
  f.r->figure_values[2] = -0.5;  // zone bottom at 6 m
  f.r->figure_values[3] = 6.0;
  f.replacement->layer_count = 1;
  f.replacement->level_bottom[0] = 0.5;
  const Lines lines = f.write();
  // The lower part starts at the zone boundary, its label stays at the wall.
  EXPECT_TRUE(holds(lines, "L 2025 2178 3600 2178 2 2"));
  EXPECT_TRUE(holds(lines, "  +0.500 "));
  // The zone's outline, dashed.
  EXPECT_TRUE(holds_run(lines, {"L  450 1863 1710 1863 2 2", "L 1710 1863 2340 2493 2 2", "L 2340 2493  450 2493 2 2"}));

  EXPECT_EQ(level_labels(lines), 4);  // two rows, the closing line, the front start

  f.replacement->level_bottom[0] = 1.5 + 0.00005;  // on the zone top: nothing splits
  EXPECT_EQ(level_labels(f.write()), 3);
  f.replacement->level_bottom[0] = -0.5 - 0.00005;  // on the zone bottom
  EXPECT_EQ(level_labels(f.write()), 3);
}

TEST(CollapseAngleFigure, MeanAngleOfTheLayerFollowsTheRoundingSwitch) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  f.active->collapse_angle_top[0] = 45.0;
  f.active->collapse_angle_bottom[0] = 45.5;
  for (const auto& [rule, mean] : {std::pair{0, "06    45.2"}, std::pair{1, "06    45.3"}}) {
    {
      report::ChapterFile chapter("RQDX3040.PDT", "t", formats::JobHeader{});
      report::pressure_section_settings settings;
      settings.rounding_switch = rule;
      print_collapse_angle_table(chapter, settings, *f.active, kOrdinaryCase, 0, kActiveSide);
      chapter.close();
    }
    EXPECT_TRUE(holds(read_crlf_lines("RQDX3040.PDT"), mean)) << rule;
  }
}

TEST(CollapseAngleFigure, SheetPileShowsItsLengthBelowTheTie) {
  ScratchFolder folder;
  FigureCase f(formats::kAnchorPile);
  f.r->row_angle[0] = 30.0;
  const Lines lines = f.write();
  // Figure bottom 2.0 - 2.5 - 1 = -1.5 m as for the plate.
  EXPECT_TRUE(holds(lines, "L 3600 1548 3600 2808 0 2"));  // from 2.5 m down to the bottom
  EXPECT_TRUE(holds_run(lines, {"Y 3720 1706 3720 2493 30 20 2", "L 3620 1706 3740 1706 0 1",
                                "L 3620 2493 3740 2493 0 1", "K 3700 2189   60   60   90 2", "2.500m"}));
  // ζa=30.0° is 10 bytes: its leader runs on as its underline of 10 * 30 =
  // 300. Written 1.5 * 60 = 90 along from the pile, its text would stand on
  // the failure plane drawn from there at 30° (pen 1, whose ink reaches
  // past the outer tenth of the text's height): it moves off it a label's
  // line (90 units) down, its leader slanting down to it.
  EXPECT_TRUE(holds_run(lines, {"ζa=30.0°", "L  450 2336  540 2426 0 1", "L  540 2426  840 2426 0 2"}));
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("TAI_ZIT0.PZK"));
  EXPECT_EQ(count_prefix(lines, "Y "), 2);
}

TEST(CollapseAngleFigure, ProjectionOverAGroundBelowTheTieIsMeasuredNotDrawn) {
  ScratchFolder folder;
  FigureCase f(formats::kAnchorPile);
  f.settings.projection_length[0] = 1.0;  // the bottom becomes -2.5 m
  f.header.ground_below_tie_flag = 1;
  Lines lines = f.write();
  EXPECT_EQ(count_prefix(lines, "Y "), 3);
  EXPECT_TRUE(holds(lines, "1.000m"));
  const int ties_not_drawn = count_prefix(lines, "L  450 ");
  f.header.ground_below_tie_flag = 0;
  lines = f.write();
  EXPECT_EQ(count_prefix(lines, "L  450 "), ties_not_drawn + 1);  // the lowered tie
}

TEST(CollapseAngleFigure, CoupledPilesWithoutLateralCheckShowTheActivePlaneOnly) {
  ScratchFolder folder;
  FigureCase f(formats::kAnchorPileGroup);
  f.batter = {{10.0, 20.0}};
  const Lines lines = f.write();
  EXPECT_EQ(count_prefix(lines, "Y "), 1);  // the distance only
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ζp=10.0°"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ζa=45.2°"), 1);

  f.settings.group_lateral_flag = 1;
  const Lines lateral = f.write();
  EXPECT_EQ(count_prefix(lateral, "Y "), 2);
  EXPECT_EQ(std::count(lateral.begin(), lateral.end(), "ζp=10.0°"), 1);
}

TEST(CollapseAngleFigure, CoupledPilesLeanApartFromTheirHead) {
  ScratchFolder folder;
  FigureCase f(formats::kAnchorPileGroup);
  f.batter = {{30.0, 30.0}};
  f.write();
  const auto figure = viewer::read_figure("TAI_ZIT0.PZK");
  ASSERT_TRUE(figure);
  std::vector<viewer::LineRecord> lines;
  for (const auto& record : figure->records) {
    if (const auto* line = std::get_if<viewer::LineRecord>(&record)) lines.push_back(*line);
  }
  const viewer::LineRecord& wall = lines.at(1);  // after the title strip's line
  // Two piles from one head down to the wall's foot, one to each side, alike.
  bool found = false;
  for (const auto& push : lines) {
    for (const auto& pull : lines) {
      if (push.from.x != pull.from.x || push.from.y != pull.from.y || push.to.y != wall.to.y ||
          pull.to.y != wall.to.y || push.to.x >= push.from.x || pull.to.x <= pull.from.x) {
        continue;
      }
      EXPECT_NEAR(push.from.x - push.to.x, pull.to.x - pull.from.x, 1);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

struct ZeroExtent {
  const char* name;
  double top;
  double distance;
  const char* message;
};

class CollapseAngleFigureExtent : public ::testing::TestWithParam<ZeroExtent> {};

TEST_P(CollapseAngleFigureExtent, EndsTheRunBeforeTheFigureIsCreated) {
  ScratchFolder folder;
  BoxRecorder boxes;
  FigureCase f(kPlate);
  f.header.superstructure_top_level = GetParam().top;
  f.r->required_distance = GetParam().distance;
  report::ChapterFile chapter("RQDX3040.PDT", "t", formats::JobHeader{});
  EXPECT_EQ(exit_code_of([&] {
              write_collapse_angle_figure(chapter, f.header, f.settings, f.batter, 0, *f.active, *f.replacement,
                                          *f.r);
            }),
            1);
  EXPECT_EQ(boxes.last_text(), GetParam().message);
  EXPECT_FALSE(std::filesystem::exists("TAI_ZIT0.PZK"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollapseAngleFigureExtent,
    ::testing::Values(ZeroExtent{"ZeroDistance", 3.0, 0.00005, "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました."},
                      ZeroExtent{"ZeroHeight", -1.5, 10.0, "(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました."}),
    case_name<ZeroExtent>);

TEST(CollapseAngleFigure, ALayerBelowTheFigureBottomDrawsNoRow) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  f.active->level_bottom[0] = -3.0;
  const Lines lines = f.write();
  EXPECT_FALSE(holds(lines, "L  450 1706 3600 1706 0 2"));  // no row line, no closing line
  EXPECT_FALSE(holds(lines, "  -3.000 "));
  // The tie level is labelled, as no drawn layer carries it; and the front start.
  EXPECT_EQ(level_labels(lines), 2);
  EXPECT_TRUE(holds(lines, "  +2.000 "));
}

TEST(CollapseAngleFigure, TheGroundHatchNeedsAGroundSurface) {
  ScratchFolder folder;
  FigureCase f(kPlate);
  // The hatch stands 250 units left of the line ends, on the ground surface.
  EXPECT_GT(count_prefix(f.write(), "L 3350 1706 "), 0);

  f.active->layer_count = 0;
  const Lines lines = f.write();
  EXPECT_EQ(count_prefix(lines, "L 3350 "), 0);
  EXPECT_EQ(level_labels(lines), 2);  // the tie level and the front start
}

}  // namespace
}  // namespace ancrep
