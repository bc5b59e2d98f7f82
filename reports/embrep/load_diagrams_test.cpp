// The load diagrams of the free-earth-support chapters and the sketch of the
// method: what they draw, where, and when they refuse to draw.
#include "reports/embrep/load_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "reports/embrep/free_earth_test_support.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/figure_text_boxes.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/scratch_folder.h"

using test_support::kHalfToEven;

namespace embrep {
namespace {

namespace fs = std::filesystem;
using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using testing::count_of;
using testing::figure_is_sound;
using testing::strips;

constexpr double kTieLevel = 2.0;

class LoadDiagrams : public ::testing::Test {
protected:
  void SetUp() override {
    settings_.rounding_switch = 0;  // rule A: a half goes to the even neighbour
    settings_.tie_level = kTieLevel;
    settings_.low_water_level = 0.5;
    // The balance tables: a zero-load strip above the loads, the active load
    // from the tie down to 20 m, the passive one from the sea bottom at 10 m.
    active_ = strips({{-5, 0, 0, 0}, {0, 10, 0, 100}, {10, 20, 100, 200}});
    passive_ = strips({{-5, 10, 0, 0}, {10, 20, 0, 400}});
  }

  // Runs `write` with a chapter open and returns the chapter's lines.
  std::vector<std::string> with_chapter(const std::function<void(report::ChapterFile&)>& write) {
    {
      report::ChapterFile chapter("RQDX9999.PDT", "試験", formats::JobHeader{});
      write(chapter);
      chapter.close();
    }
    return read_crlf_lines("RQDX9999.PDT");
  }

  // The records of a figure that are lines of the given style.
  static int lines_of_style(const std::vector<std::string>& figure, char style) {
    int n = 0;
    for (const std::string& record : figure) {
      n += record.rfind("L ", 0) == 0 && record.size() > 3 && record[record.size() - 3] == style;
    }
    return n;
  }

  ScratchFolder folder_;
  free_earth_settings settings_;
  report::figure_setup figure_;
  formats::LoadStripTable active_, passive_;
};

TEST_F(LoadDiagrams, IntensityAtALevelTakesTheValueJustAboveABoundary) {
  // Levels: strip 0 from +2 to -8, strip 1 from -8 to -13 (a step at -8).
  const formats::LoadStripTable table = strips({{0, 10, 0, 100}, {10, 15, 60, 40}});
  const struct {
    double level, expected;
  } cases[] = {
      {2.0, 0.0},         // the top of the first strip: its own top value
      {-8.0, 100.0},      // a boundary: the bottom value of the strip above
      {-8.0005, 100.0},   // within a millimetre of it
      {-3.0, 50.0},       // inside a strip: interpolated
      {-10.5, 50.0},
      {-1.3333, 33.333},  // rounded to 3 decimals
      {-13.0, 40.0},      // the last bottom
      {-20.0, 0.0},       // below the table
      {5.0, 0.0},         // above it
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(value_at_level(settings_, table, c.level), c.expected) << c.level;
}

TEST_F(LoadDiagrams, EmbedmentDiagramNumbersEveryLoadedTriangle) {
  const auto chapter =
      with_chapter([&](report::ChapterFile& file) {
        write_embedment_load_diagram(file, figure_, settings_, {0, 1.2, 0}, active_, passive_);
      });
  EXPECT_EQ(chapter.back(), "$1                  FRE_NMZ0.PZK");
  ASSERT_TRUE(figure_is_sound("FRE_NMZ0.PZK"));
  const auto figure = read_crlf_lines("FRE_NMZ0.PZK");
  EXPECT_EQ(figure[0], "FRE_NMZ0.PZK  荷重図[常  時]");
  EXPECT_EQ(figure[1], "46 65");
  EXPECT_EQ(figure[2], "Q    0 5900 3900    0 0 3");
  EXPECT_EQ(figure[3], "L  300 5900  300    0 0 3");
  EXPECT_EQ(figure[4], "K  225 5800  150  150 90 3");
  EXPECT_EQ(figure[5], "（荷重図）［常　時］");
  // Active: the first strip has no load at its top (one triangle), the second
  // two; passive: one. Each loaded lower triangle has a dashed diagonal.
  EXPECT_EQ(count_of(figure, "1"), 2);
  EXPECT_EQ(count_of(figure, "2"), 1);
  EXPECT_EQ(count_of(figure, "3"), 1);
  EXPECT_EQ(lines_of_style(figure, '1'), 3);
  EXPECT_EQ(count_of(figure, "（主働土圧＋残留水圧図）"), 1);
  EXPECT_EQ(count_of(figure, "（受働土圧図）"), 1);
  // Levels down the wall, the low water level among them.
  for (const char* level : {"  +2.000 ", "  +0.500 ", "  -8.000 ", " -18.000 "}) {
    EXPECT_EQ(count_of(figure, std::string(level)), 1) << level;
  }
}

TEST_F(LoadDiagrams, DynamicWaterNamesItselfInTheActiveCaption) {
  with_chapter([&](report::ChapterFile& file) {
    write_embedment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, active_, passive_);
  });
  const auto figure = read_crlf_lines("FRE_NMZ1.PZK");
  EXPECT_EQ(figure[0], "FRE_NMZ1.PZK  荷重図[地震時]");
  EXPECT_EQ(count_of(figure, "（主働土圧＋残留水圧＋動水圧図）"), 1);
}

TEST_F(LoadDiagrams, AnEmptyRangeStopsBeforeTheFigureIsCreated) {
  const struct {
    const char* name;
    formats::LoadStripTable active, passive;
    const char* message;
  } cases[] = {
      {"no load", strips({{-5, 0, 0, 0}, {0, 10, 0, 0}}), strips({{-5, 10, 0, 0}, {10, 20, 0, 0}}),
       "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました."},
      {"no strips", formats::LoadStripTable{}, formats::LoadStripTable{},
       "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました."},
      {"no height", strips({{-5, 0, 0, 0}, {0, 0, 10, 10}}), strips({{-5, 0, 0, 0}, {0, 0, 0, 20}}),
       "(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました."},
  };
  for (const auto& c : cases) {
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] {
                report::ChapterFile chapter("RQDX9999.PDT", "試験", formats::JobHeader{});
                write_embedment_load_diagram(chapter, figure_, settings_, {0, 1.2, 0}, c.active, c.passive);
              }),
              1)
        << c.name;
    EXPECT_EQ(boxes.last_text(), c.message) << c.name;
    EXPECT_FALSE(fs::exists("FRE_NMZ0.PZK")) << c.name;
  }
}

struct cut_case {
  const char* name;
  double reaction_bottom;  // depth
  const char* axis_line;
};

class CutDiagram : public LoadDiagrams, public ::testing::WithParamInterface<cut_case> {};

TEST_P(CutDiagram, PassiveLoadAtTheCutDecidesTheDrawingArea) {
  const cut_case& c = GetParam();
  const double b = c.reaction_bottom;
  const formats::LoadStripTable reaction = strips({{0, 5, 0, 50}, {5, b, 50, 10 * b}});
  const auto chapter = with_chapter([&](report::ChapterFile& file) {
    write_reaction_load_diagram(file, figure_, settings_, {0, 1.2, 0}, active_, passive_, reaction);
  });
  EXPECT_EQ(chapter.back(), "$1                  FRE_HNR0.PZK");
  ASSERT_TRUE(figure_is_sound("FRE_HNR0.PZK"));
  const auto figure = read_crlf_lines("FRE_HNR0.PZK");
  EXPECT_EQ(figure[2], "Q    0    0 3900 5900 0 3");
  EXPECT_EQ(figure[3], "L    0  300 3900  300 0 3");
  EXPECT_EQ(figure[4], "K  100  225  150  150 0 3");
  EXPECT_EQ(figure[6].substr(0, 6), c.axis_line);
}

INSTANTIATE_TEST_SUITE_P(
    , CutDiagram,
    // Above the sea bottom no passive load acts at the cut: the area starts at
    // 1600 and the axis (intensity 0, the smallest drawn) lies on that edge.
    // Below it the passive polygon needs the room on the left.
    ::testing::Values(cut_case{"AboveThePassiveLoads", 8.0, "L 1600"},
                      cut_case{"InsideThePassiveLoads", 15.0, "L 1905"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoadDiagrams, ReactionDiagramStartsAtStripZeroMomentDiagramAtStripOne) {
  // A zero-load strip from the level +7 down to the tie, then the loads.
  const formats::LoadStripTable loads = strips({{-5, 0, 20, 20}, {0, 6, 20, 80}});
  with_chapter([&](report::ChapterFile& file) {
    write_reaction_load_diagram(file, figure_, settings_, {0, 1.2, 0}, active_, passive_, loads);
    write_moment_load_diagram(file, figure_, settings_, {0, 1.2, 0}, active_, passive_, loads);
  });
  const auto reaction = read_crlf_lines("FRE_HNR0.PZK");
  const auto moment = read_crlf_lines("FRE_MO0.PZK");
  EXPECT_TRUE(figure_is_sound("FRE_MO0.PZK"));
  EXPECT_EQ(count_of(reaction, "  +7.000 "), 1);
  EXPECT_EQ(count_of(moment, "  +7.000 "), 0);
  EXPECT_EQ(count_of(moment, "  +2.000 "), 1);
  EXPECT_EQ(count_of(reaction, "4"), 1);  // two strips of two triangles
  EXPECT_EQ(count_of(moment, "3"), 0);
  // Where the intensity runs on across a boundary its label has one line.
  EXPECT_EQ(count_of(reaction, "   20.000kN/m\\U2 "), 2);
}

// A strip table of the given strips.
formats::LoadStripTable strip_table(const std::vector<testing::strip_spec>& specs) {
  formats::LoadStripTable table{};
  for (const auto& s : specs) neire::append_strip(table, s.top, s.bottom, s.intensity_top, s.intensity_bottom);
  neire::strip_forces(kHalfToEven, table);
  return table;
}

// Cut a little below the sea bottom: the passive diagram is as narrow as
// nothing, or as short as a text and wide, its edge slanting across the
// cut's level beside the wall. The wall keeps room on its left for the level
// texts and the passive caption, and no line runs through a text.
TEST_F(LoadDiagrams, APassiveDiagramJustBelowTheSeaBottomRunsThroughNoText) {
  std::vector<testing::strip_spec> active{{-5, 0, 0, 0}};
  std::vector<testing::strip_spec> loads;
  for (int i = 0; i < 10; ++i) {
    active.push_back({1.0 * i, 1.0 * (i + 1), 10.0 * i, 10.0 * (i + 1)});
    loads.push_back(active.back());
  }
  active.push_back({10, 20, 100, 200});
  const struct {
    double cut;
    double passive_at_20;  // the passive load grows from nothing at the sea bottom (10) to this at 20
  } cases[] = {{10.02, 400}, {10.1, 400}, {10.34, 440}, {10.34, 800}};
  for (const auto& c : cases) {
    const formats::LoadStripTable passive = strips({{-5, 10, 0, 0}, {10, 20, 0, c.passive_at_20}});
    const double passive_at_cut = c.passive_at_20 * (c.cut - 10) / 10;
    std::vector<testing::strip_spec> to_the_cut = loads;
    to_the_cut.push_back({10, c.cut, 100, 100 + 10 * (c.cut - 10) - passive_at_cut});
    std::vector<testing::strip_spec> below_a_zero_strip{{-5, 0, 0, 0}};
    below_a_zero_strip.insert(below_a_zero_strip.end(), to_the_cut.begin(), to_the_cut.end());
    with_chapter([&](report::ChapterFile& file) {
      write_reaction_load_diagram(file, figure_, settings_, {1, 1.2, 1}, strip_table(active), passive,
                                  strip_table(to_the_cut));
      write_moment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, strip_table(active), passive,
                                strip_table(below_a_zero_strip));
    });
    for (const char* name : {"FRE_HNR1.PZK", "FRE_MO1.PZK"}) {
      ASSERT_TRUE(figure_is_sound(name)) << name << " cut at " << c.cut;
      EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(name)) << name << " cut at " << c.cut;
      EXPECT_TRUE(test_support::no_line_runs_through_a_text(name)) << name << " cut at " << c.cut;
    }
  }
}

// The moment diagram cut a tenth of a metre below the sea bottom, where a
// passive load of clay starts at once: the passive strip is thinner than a
// text. The cut's level text stood between its two level lines, one through
// it; it stands beyond the passive diagram.
TEST_F(LoadDiagrams, TheCutTextOfAPassiveStripThinnerThanATextStandsBeyondIt) {
  const std::vector<testing::strip_spec> above_the_sea_bottom{
      {-5, -1.5, 0, 0},           {-1.5, 0, 1.32, 8.847},     {0, 0.5, 8.847, 11.356},
      {0.5, 1.5, 11.356, 24.73},  {1.5, 2.5, 24.73, 29.98},   {2.5, 3.5, 29.98, 34.073},
      {3.5, 4.5, 34.073, 37.975}, {4.5, 5.5, 46.102, 52.193}, {5.5, 6.5, 52.193, 58.222}};
  std::vector<testing::strip_spec> active = above_the_sea_bottom;
  active.insert(active.end(), {{6.5, 19.5, 53.803, 126.267}, {19.5, 31.5, 96.478, 140.74}});
  std::vector<testing::strip_spec> max_moment = above_the_sea_bottom;
  max_moment.push_back({6.5, 6.597, 43.803, 43.277});
  const formats::LoadStripTable passive = strips({{-5, 6.5, 0, 0}, {6.5, 19.5, 10, 153}, {19.5, 31.5, 773.93, 1418.7}});
  with_chapter([&](report::ChapterFile& file) {
    write_moment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, strip_table(active), passive,
                              strip_table(max_moment));
  });
  ASSERT_TRUE(figure_is_sound("FRE_MO1.PZK"));
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("FRE_MO1.PZK"));
}

// The seismic reaction of a wall tied at +0.5: thin strips about the tie
// level, from +0.67 down to 0.0, whose numbers stand in rows left of the
// wall, where the level texts of those strips would stand as well. Those
// texts stand beyond the rows along their levels: no leader of the rows
// runs through a level text, nor any other line through a text.
TEST_F(LoadDiagrams, LevelTextsOfThinStripsStandClearOfTheRowsLeaders) {
  settings_.tie_level = 0.5;
  const formats::LoadStripTable active = strips({{-5, -2.5, 0, 0}, {-2.5, 6.5, 0, 0}, {6.5, 12.5, 57.6, 96.9}});
  const formats::LoadStripTable passive = strips({{-5, 6.5, 0, 0}, {6.5, 12.5, 0, 67.9}});
  const formats::LoadStripTable reaction = strip_table({{-2.5, -0.17, 1.831, 16.336},
                                                        {-0.17, 0, 16.336, 18.689},
                                                        {0, 0.4, 1.666, 5.586},
                                                        {0.4, 0.5, 5.586, 7.663},
                                                        {0.5, 1.5, 7.663, 22.064},
                                                        {1.5, 2.5, 22.064, 34.618},
                                                        {2.5, 3.5, 34.618, 46.869},
                                                        {3.5, 4.5, 44.615, 51.626},
                                                        {4.5, 5.5, 51.626, 58.537},
                                                        {5.5, 6.5, 58.537, 65.378},
                                                        {6.5, 12.5, 37.660, 28.953}});
  with_chapter([&](report::ChapterFile& file) {
    write_reaction_load_diagram(file, figure_, settings_, {1, 1.2, 1}, active, passive, reaction);
  });
  ASSERT_TRUE(figure_is_sound("FRE_HNR1.PZK"));
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("FRE_HNR1.PZK"));
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("FRE_HNR1.PZK"));
}

// Twenty strips of 10 cm at the top of the active side and at the top of the
// passive side: their numbers cannot stand inside them and take places beside
// them, apart from each other, from the levels and values and from the frame.
TEST_F(LoadDiagrams, NumbersOfThinStripsStandBesideThemApartFromEveryText) {
  std::vector<testing::strip_spec> active{{-5, 0, 0, 0}};
  std::vector<testing::strip_spec> passive{{-5, 10, 0, 0}};
  for (int i = 0; i < 20; ++i) {
    active.push_back({0.1 * i, 0.1 * (i + 1), 5.0 * i, 5.0 * (i + 1)});
    passive.push_back({10 + 0.1 * i, 10 + 0.1 * (i + 1), 20.0 * i, 20.0 * (i + 1)});
  }
  active.push_back({2, 20, 100, 200});
  passive.push_back({12, 20, 400, 600});
  const formats::LoadStripTable crowded_active = strip_table(active), crowded_passive = strip_table(passive);
  std::vector<testing::strip_spec> loads;
  for (int i = 0; i < 20; ++i) loads.push_back({0.1 * i, 0.1 * (i + 1), 20 + 5.0 * i, 25 + 5.0 * i});
  loads.push_back({2, 14, 120, 40});
  const formats::LoadStripTable crowded_loads = strip_table(loads);
  with_chapter([&](report::ChapterFile& file) {
    for (int c = 0; c < 2; ++c) {
      const free_earth_case load_case{c, 1.2, c};
      write_embedment_load_diagram(file, figure_, settings_, load_case, crowded_active, crowded_passive);
      write_reaction_load_diagram(file, figure_, settings_, load_case, crowded_active, crowded_passive, crowded_loads);
      write_moment_load_diagram(file, figure_, settings_, load_case, crowded_active, crowded_passive, crowded_loads);
    }
  });
  for (const char* name :
       {"FRE_NMZ0.PZK", "FRE_NMZ1.PZK", "FRE_HNR0.PZK", "FRE_HNR1.PZK", "FRE_MO0.PZK", "FRE_MO1.PZK"}) {
    EXPECT_TRUE(figure_is_sound(name));
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(name));
  }
}

// The numbers of a figure's load triangles as the viewer sets them, and the
// lines drawn around them.
struct drawn_number {
  int number = 0;
  report::TextBox box;
  std::optional<std::array<report::FigurePoint, 2>> leader;  // from its point to the text
};

struct drawn_numbers {
  std::vector<drawn_number> numbers;
  std::vector<std::array<report::FigurePoint, 2>> lines;
};

bool on_the_edge_of(const report::TextBox& box, report::FigurePoint p) {
  const auto corners = report::box_corners(box);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const report::FigurePoint a = corners[i], b = corners[(i + 1) % 4];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double off = std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length;
    if (off <= 1.5 && along >= -1.5 && along <= length + 1.5) return true;
  }
  return false;
}

drawn_numbers numbers_of(const std::string& name) {
  const auto figure = read_crlf_lines(name);
  drawn_numbers drawn;
  for (std::size_t i = 2; i < figure.size(); ++i) {
    int f[6] = {};
    if (std::sscanf(figure[i].c_str(), "L %d %d %d %d %d %d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]) == 6) {
      drawn.lines.push_back({report::FigurePoint{double(f[0]), double(f[1])}, {double(f[2]), double(f[3])}});
    } else if (std::sscanf(figure[i].c_str(), "K %d %d %d %d %d %d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]) == 6) {
      const std::string& text = figure[++i];
      if (text.find_first_not_of("0123456789") != std::string::npos) continue;
      drawn.numbers.push_back(
          {std::stoi(text),
           {{double(f[0]), double(f[1])}, static_cast<double>(text.size()) * f[3] / 2.0, double(f[2]), double(f[4])},
           {}});
    }
  }
  for (drawn_number& n : drawn.numbers) {
    for (const auto& line : drawn.lines) {
      if (on_the_edge_of(n.box, line[1]) && !on_the_edge_of(n.box, line[0])) n.leader = line;
    }
  }
  return drawn;
}

void expect_no_line_through_a_number(const drawn_numbers& drawn) {
  for (const drawn_number& n : drawn.numbers) {
    for (const auto& line : drawn.lines) {
      EXPECT_FALSE(report::segment_crosses_box(line[0], line[1], n.box, 0))
          << n.number << " crossed by the line from " << line[0].x << "," << line[0].y;
    }
  }
}

// The numbers that stand away from their points, at the end of a leader.
std::vector<const drawn_number*> led_numbers(const drawn_numbers& drawn) {
  std::vector<const drawn_number*> led;
  for (const drawn_number& n : drawn.numbers) {
    if (n.leader) led.push_back(&n);
  }
  return led;
}

void expect_no_two_leaders_cross(const std::vector<const drawn_number*>& led) {
  for (std::size_t a = 0; a < led.size(); ++a) {
    for (std::size_t b = a + 1; b < led.size(); ++b) {
      EXPECT_FALSE(
          report::segments_meet((*led[a]->leader)[0], (*led[a]->leader)[1], (*led[b]->leader)[0], (*led[b]->leader)[1]))
          << "the leaders of " << led[a]->number << " and " << led[b]->number << " cross";
    }
  }
}

// The seismic tables of a design whose thin strips run down to the sea
// bottom: eleven strips from the top, the last one half a metre, and the
// passive load from the sea bottom on.
const std::vector<testing::strip_spec> kSeismicActive{{-5, -1, 0, 0},
                                                      {-1, 0.5, 1.776, 11.366},
                                                      {0.5, 1, 11.366, 14.563},
                                                      {1, 2, 17.896, 32.361},
                                                      {2, 3, 32.361, 39.146},
                                                      {3, 4, 39.146, 44.514},
                                                      {4, 5, 44.514, 49.648},
                                                      {5, 6, 49.648, 54.662},
                                                      {6, 7, 52.842, 57.162},
                                                      {7, 8, 57.162, 61.426},
                                                      {8, 9, 61.426, 65.650},
                                                      {9, 9.5, 65.650, 67.749},
                                                      {9.5, 14, 61.121, 77.990},
                                                      {14, 19.5, 152.762, 108.100},
                                                      {19.5, 20, 108.100, 109.600},
                                                      {20, 32, 82.974, 126.918}};
const std::vector<testing::strip_spec> kSeismicPassive{{-5, 9.5, 0, 0},
                                                       {9.5, 14, 0, 159.655},
                                                       {14, 19.5, 120.5, 175.5},
                                                       {19.5, 20, 175.5, 180.5},
                                                       {20, 32, 411.295, 1056.463}};

// The seismic tables run thin strips down to the sea bottom, the last one
// half a metre, where the passive load begins at nothing. The rows beside
// the diagram reach down to that top and stand lifted above their strips
// where the room asks, so that the numbers 1 to 22 of the thin strips all
// stand there in order, with no line through them; the value labelled at
// the top of the passive load ("0.000") stands beyond them along its level.
TEST_F(LoadDiagrams, TheValueAtTheSeaBottomMakesWayForTheRowsAboveIt) {
  with_chapter([&](report::ChapterFile& file) {
    write_embedment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, strip_table(kSeismicActive),
                                 strip_table(kSeismicPassive));
  });
  ASSERT_TRUE(figure_is_sound("FRE_NMZ1.PZK"));
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("FRE_NMZ1.PZK"));
  const drawn_numbers drawn = numbers_of("FRE_NMZ1.PZK");
  // On its side: depth along the page's x, the rows below the axis, each
  // text's base line running up the page from its origin.
  const double axis_y = drawn.lines[1][0].y;
  std::vector<const drawn_number*> rows;
  for (const drawn_number& n : drawn.numbers) {
    if (n.leader && (*n.leader)[0].y < axis_y && n.box.origin.y > axis_y) rows.push_back(&n);
  }
  std::sort(rows.begin(), rows.end(),
            [](const drawn_number* a, const drawn_number* b) { return a->number < b->number; });
  ASSERT_EQ(rows.size(), 22u);
  double farthest = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]->number, static_cast<int>(k) + 1);
    if (k > 0) {
      EXPECT_LT(rows[k - 1]->box.origin.x, rows[k]->box.origin.x) << rows[k]->number << " out of order";
    }
    farthest = std::max(farthest, rows[k]->box.origin.y);
  }
  const auto figure = read_crlf_lines("FRE_NMZ1.PZK");
  const auto label = std::find(figure.begin(), figure.end(), "    0.000kN/m\\U2 ");
  ASSERT_NE(label, figure.end());
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf((label - 1)->c_str(), "K %d %d", &x, &y), 2);
  const double label_length = 15 * figure_.text_width / 2.0;  // "    0.000kN/m² " in half-width cells
  EXPECT_GT(y - label_length, farthest) << "the label begins among the rows";
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("FRE_NMZ1.PZK"));
}

// Seismic diagrams of thin strips above the sea bottom, where a text of the
// layout finds no place clear of every line the way it was placed before.
struct CrowdedDiagram {
  const char* what;
  int case_index;  // 0 normal, 1 seismic
  std::vector<testing::strip_spec> active;
  std::vector<testing::strip_spec> passive;
};

const CrowdedDiagram kCrowdedDiagrams[] = {
    // Strips shrink to a centimetre at the still water level. Placing the
    // numbers that leaders ran through after the others leaves number 16 on
    // a line; the first places leave no line through a text, and the
    // diagram keeps them.
    {"numbers placed out of the way of leaders keep their first places where those are clearer",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 2.182, 13.968},
      {0, 0.17, 13.968, 15.304},
      {0.17, 1, 15.304, 28.285},
      {1, 1.49, 8.134, 12.936},
      {1.49, 1.5, 12.936, 13.173},
      {1.5, 2.5, 13.173, 26.69},
      {2.5, 3.5, 26.69, 37.746},
      {3.5, 4.5, 37.746, 48.396},
      {4.5, 5.5, 48.396, 58.838},
      {5.5, 6.5, 69.171, 77.171},
      {6.5, 7.5, 77.171, 85.076},
      {7.5, 31.5, 60.577, 181.89}},
     {{-5, 7.5, 0, 0}, {7.5, 31.5, 0, 784.858}}},
    // Strips of a third of a metre to two metres. The numbers of two thin
    // strips find no place clear of every line without their leaders crossing
    // the leaders of the rows: they take such a place rather than stand on
    // their strips' diagonals.
    {"a number takes a place whose leader crosses others rather than stand on a line",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.908, 11.636},
      {0, 0.33, 11.636, 13.776},
      {0.33, 1, 17.849, 27.265},
      {1, 2, 27.265, 33.473},
      {2, 2.5, 33.473, 35.957},
      {2.5, 3, 36.262, 38.438},
      {3, 4, 38.438, 42.655},
      {4, 4.5, 42.655, 44.717},
      {4.5, 5, 44.717, 46.758},
      {5, 6, 46.758, 50.79},
      {6, 7, 50.79, 54.771},
      {7, 7.5, 54.771, 56.746},
      {7.5, 9.5, 51.002, 58.002},
      {9.5, 11.5, 40.48, 47.06},
      {11.5, 15.5, 58.389, 77.452},
      {15.5, 31.5, 64.799, 123.391}},
     {{-5, 7.5, 0, 0},
      {7.5, 9.5, 50, 68},
      {9.5, 11.5, 90.989, 220.973},
      {11.5, 15.5, 54, 90},
      {15.5, 31.5, 376.348, 1236.57}}},
    // A column of value labels stacked below their corners down to the sea
    // bottom, where the active load widens: the label of 25.210 kN/m2, moved
    // below the one before, stood inside the polygon, its outline and the
    // later labels' leaders through it. It stands beyond the outline there.
    {"a value label moved below the one before stands beyond the outline there",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 2.035, 13.024},
      {0, 0.83, 13.024, 19.105},
      {0.83, 1, 19.25, 21.664},
      {1, 1.5, 1.717, 6.767},
      {1.5, 2.29, 6.767, 10.28},
      {2.29, 2.5, 10.28, 11.821},
      {2.5, 3.5, 11.821, 18.706},
      {3.5, 4.5, 18.706, 25.21},
      {4.5, 5.5, 25.21, 31.518},
      {5.5, 6.5, 52.931, 58.638},
      {6.5, 31.5, 49.8, 169.15}},
     {{-5, 6.5, 0, 0}, {6.5, 31.5, 0, 958.475}}},
    // A load that jumps to more than twice as much below a run of metre-thick
    // strips: the labels of the run, moved one below the other past the
    // jump, stood beyond the outline each at its own depth, and the leaders
    // of the later ones ran through the earlier ones. They stand in one
    // column beyond the outline over all their depths.
    {"value labels moved one below the other stand in one column beyond the outline",
     1,
     {{-5, -2.5, 0, 0},
      {-2.5, -0.83, 1.965, 13.779},
      {-0.83, 0, 19.052, 31.945},
      {0, 0.5, 27.561, 35.044},
      {0.5, 1.5, 35.044, 43.886},
      {1.5, 2.5, 43.886, 50.399},
      {2.5, 3.5, 50.399, 56.528},
      {3.5, 4.5, 59.631, 65.771},
      {4.5, 5.5, 144.424, 148.873},
      {5.5, 6.5, 148.873, 153.231},
      {6.5, 7.5, 153.231, 157.521},
      {7.5, 8.5, 157.521, 161.757},
      {8.5, 9.5, 76.988, 82.225},
      {9.5, 30.5, 70.294, 165.928}},
     {{-5, 9.5, 0, 0}, {9.5, 30.5, 0, 1023.12}}},
    // The numbers of a thin active strip stand in rows beyond the axis, one
    // of them on the centroid of the passive triangle below: that triangle's
    // number, which fits it, stands elsewhere in it rather than be led out
    // from under the row's number.
    {"a number under the other side's rows stands elsewhere in its triangle",
     0,
     {{-5, -2.5, 0, 0},
      {-2.5, -0.83, 3.14, 13.103},
      {-0.83, 0, 13.103, 24.092},
      {0, 0.5, 20.355, 26.482},
      {0.5, 5.5, 26.482, 37.251},
      {5.5, 8.5, 37.251, 43.712},
      {8.5, 14.5, 99.963, 123.963},
      {14.5, 22.5, 52.326, 69.556},
      {22.5, 30.5, 69.556, 86.786}},
     {{-5, 5.5, 0, 0},
      {5.5, 8.5, 0, 223.595},
      {8.5, 14.5, 67, 115},
      {14.5, 22.5, 521.722, 1117.98},
      {22.5, 30.5, 1117.98, 1714.23}}},
    {"the same with the passive load beginning a metre deeper",
     0,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 2.115, 7.826},
      {0, 0.83, 7.826, 10.985},
      {0.83, 1.5, 10.985, 18.826},
      {1.5, 4.5, 18.826, 24.537},
      {4.5, 5.5, 51.536, 52.551},
      {5.5, 6.5, 31.361, 34.057},
      {6.5, 9.5, 34.057, 42.145},
      {9.5, 31.5, 38.146, 80.263}},
     {{-5, 6.5, 0, 0}, {6.5, 9.5, 0, 160.563}, {9.5, 31.5, 189.942, 1304.27}}},
    // Thin strips crowd the sea bottom. The numbers the value labels' leaders
    // ran through were placed after the others; so placed, number 19 moved
    // into the way of two other leaders. It is placed late as well.
    {"a number that moves into a leader's way when others make way for it is placed late as well",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.908, 11.636},
      {0, 1, 14.274, 27.818},
      {1, 2, 27.818, 33.573},
      {2, 2.5, 33.573, 35.897},
      {2.5, 3, 30.756, 32.785},
      {3, 4, 32.785, 36.72},
      {4, 5, 36.72, 40.554},
      {5, 5.5, 40.554, 42.446},
      {5.5, 6, 52.816, 54.797},
      {6, 6.5, 54.797, 56.766},
      {6.5, 7.5, 52.05, 55.55},
      {7.5, 9.5, 50.653, 58.961},
      {9.5, 31.5, 49.166, 121.674}},
     {{-5, 6.5, 0, 0}, {6.5, 7.5, 60, 69}, {7.5, 9.5, 17, 33}, {9.5, 31.5, 123.657, 1188.18}}},
    // The active strips' numbers stand in rows beyond the axis, their leaders
    // running across the sea bottom's level, where the passive load's first
    // value label (0.000) stood on one of them. It stands beyond the rows.
    {"a passive value label stands beyond the leaders of the active numbers' rows",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.542, 9.869},
      {0, 0.33, 9.869, 11.701},
      {0.33, 1, 15.461, 24.484},
      {1, 2, 24.484, 31.323},
      {2, 3, 31.323, 36.304},
      {3, 4, 36.304, 40.979},
      {4, 5, 40.979, 45.497},
      {5, 6, 45.497, 49.913},
      {6, 7, 49.913, 54.258},
      {7, 8, 54.258, 58.547},
      {8, 9, 58.547, 62.795},
      {9, 10, 62.795, 67.006},
      {10, 10.5, 67.006, 69.101},
      {10.5, 11.5, 59.325, 62.993},
      {11.5, 15.5, 145.036, 149.036},
      {15.5, 31.5, 67.611, 126.283}},
     {{-5, 10.5, 0, 0}, {10.5, 11.5, 0, 62.098}, {11.5, 15.5, 9, 61}, {15.5, 31.5, 316.232, 1683.72}}},
    // Number 18 finds no place clear of its strip's lines whose leader
    // crosses no other: it takes one whose leader crosses another rather
    // than stand on the diagonal.
    {"a number takes a place whose own leader crosses another rather than stand on a line",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.776, 11.899},
      {0, 1, 11.899, 18.648},
      {1, 2, 22.48, 37.291},
      {2, 2.5, 37.291, 40.972},
      {2.5, 3, 61.33, 64.427},
      {3, 4, 64.427, 70.299},
      {4, 5, 70.299, 75.991},
      {5, 6, 75.991, 81.589},
      {6, 6.5, 81.589, 84.365},
      {6.5, 7.5, 80.388, 81.709},
      {7.5, 9.5, 50.338, 56.528},
      {9.5, 19.5, 50.528, 80.849},
      {19.5, 31.5, 87.002, 130.946}},
     {{-5, 6.5, 0, 0},
      {6.5, 7.5, 56, 67},
      {7.5, 9.5, 36.749, 120.748},
      {9.5, 19.5, 148.111, 727.675},
      {19.5, 31.5, 607.533, 1252.7}}},
    // The labels of the thin strips above a clay layer, stacked down the
    // column beyond the outline, reach past the point of the layer's top
    // (12.725 and 66.583): in the column's order its label found no place a
    // line kept out of. It stands above them there, its leader clear.
    {"a value label whose column reaches past its point stands out of the column's order",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.831, 11.718},
      {0, 1, 16.192, 31.352},
      {1, 2, 31.352, 39.521},
      {2, 2.5, 39.521, 42.75},
      {2.5, 3, 13.908, 14.497},
      {3, 4, 14.497, 15.485},
      {4, 4.5, 15.485, 15.916},
      {4.5, 5, 15.916, 16.318},
      {5, 5.84, 16.318, 16.94},
      {5.84, 6, 16.94, 17.688},
      {6, 6.5, 17.688, 20.016},
      {6.5, 13.5, 12.725, 12.725},
      {13.5, 23.5, 66.583, 105.094},
      {23.5, 31.5, 109.711, 138.428}},
     {{-5, 6.5, 0, 0}, {6.5, 13.5, 114, 205}, {13.5, 23.5, 285.915, 811.065}, {23.5, 31.5, 794.163, 1159.82}}},
    // The labels of a long run of strips stand in a column that reaches the
    // last jump of the load (84.300 and 103.978), whose label, placed after
    // them, found no place its leader kept out of their texts. It is placed
    // first; the column makes way for it.
    {"a value label that found no clear place is placed before the others",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.831, 11.169},
      {0, 1, 13.268, 26.548},
      {1, 2, 26.548, 34.4},
      {2, 2.5, 34.4, 37.123},
      {2.5, 3, 15.155, 15.984},
      {3, 4, 15.984, 17.373},
      {4, 5, 17.373, 18.545},
      {5, 5.5, 18.545, 19.075},
      {5.5, 6, 51.483, 53.943},
      {6, 7, 53.943, 58.791},
      {7, 7.5, 58.791, 61.186},
      {7.5, 9.5, 50.038, 57.868},
      {9.5, 11.5, 48.084, 58.295},
      {11.5, 13.5, 58.423, 60.382},
      {13.5, 17.5, 54.505, 54.505},
      {17.5, 23.5, 66.3, 84.3},
      {23.5, 31.5, 103.978, 138.778}},
     {{-5, 7.5, 0, 0},
      {7.5, 9.5, 0, 89.617},
      {9.5, 11.5, 48, 68},
      {11.5, 13.5, 132, 156},
      {13.5, 17.5, 156, 200},
      {17.5, 23.5, 200, 266},
      {23.5, 31.5, 617.359, 1015.65}}},
    // Thin strips whose numbers crowd the sea bottom: number 22 found no
    // place off its strip's diagonal among the numbers placed before it. It
    // is placed first.
    {"a strip number that found no place off the lines is placed before the others",
     1,
     {{-5, -1.5, 0, 0},
      {-1.5, 0, 1.831, 11.718},
      {0, 1, 19.213, 34.416},
      {1, 2, 50.8, 61.822},
      {2, 2.5, 61.822, 66.226},
      {2.5, 3, 40.476, 46.863},
      {3, 4, 46.863, 59.391},
      {4, 5, 59.391, 71.718},
      {5, 5.5, 71.718, 77.831},
      {5.5, 6, 73.142, 77.006},
      {6, 6.5, 77.006, 80.846},
      {6.5, 7.5, 71.414, 78.218},
      {7.5, 15.5, 98.942, 111.705},
      {15.5, 31.5, 102.562, 189.019}},
     {{-5, 6.5, 0, 0}, {6.5, 7.5, 0, 23.808}, {7.5, 15.5, 67, 131}, {15.5, 31.5, 308.666, 917.541}}},
};

TEST_F(LoadDiagrams, CrowdedDiagramsDrawNoLineThroughAText) {
  for (const CrowdedDiagram& diagram : kCrowdedDiagrams) {
    SCOPED_TRACE(diagram.what);
    const free_earth_case c{diagram.case_index, 1.2, diagram.case_index};
    with_chapter([&](report::ChapterFile& file) {
      write_embedment_load_diagram(file, figure_, settings_, c, strip_table(diagram.active),
                                   strip_table(diagram.passive));
    });
    const std::string name = "FRE_NMZ" + std::to_string(diagram.case_index) + ".PZK";
    ASSERT_TRUE(figure_is_sound(name));
    EXPECT_TRUE(test_support::no_line_runs_through_a_text(name));
  }
}

// A seismic embedment diagram with a run of strips of a metre and less above
// the sea bottom: their numbers cannot stand inside their triangles.
struct ThinRun {
  const char* name;
  std::vector<testing::strip_spec> active;
  std::vector<testing::strip_spec> passive;
  std::size_t numbers;
};

const ThinRun kThinRuns[] = {
    {"RunWellAboveTheSeaBottom",
     {{-5, 0, 0, 0},
      {0, 1.5, 2, 11},
      {1.5, 2, 11, 14},
      {2, 3, 18, 32},
      {3, 4, 32, 39},
      {4, 5, 39, 44},
      {5, 6, 44, 50},
      {6, 7, 50, 55},
      {7, 8, 53, 57},
      {8, 9, 57, 61},
      {9, 10, 61, 66},
      {10, 10.5, 66, 68},
      {10.5, 15, 61, 152},
      {15, 20.5, 108, 137},
      {20.5, 33, 110, 137}},
     {{-5, 15, 0, 0}, {15, 20.5, 0, 411}, {20.5, 33, 411, 1056}},
     28 + 3},
};

void PrintTo(const ThinRun& run, std::ostream* out) { *out << run.name; }

class ThinRunDiagram : public LoadDiagrams, public ::testing::WithParamInterface<ThinRun> {};

// Each number stands clear of every line, its leader crosses no other
// leader, and those beside the diagram keep the order of their strips.
TEST_P(ThinRunDiagram, NumbersStandInStripOrderClearOfEveryLine) {
  const formats::LoadStripTable active = strip_table(GetParam().active);
  const formats::LoadStripTable passive = strip_table(GetParam().passive);
  with_chapter([&](report::ChapterFile& file) {
    write_embedment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, active, passive);
  });
  ASSERT_TRUE(figure_is_sound("FRE_NMZ1.PZK"));
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("FRE_NMZ1.PZK"));
  const drawn_numbers drawn = numbers_of("FRE_NMZ1.PZK");
  ASSERT_EQ(drawn.numbers.size(), GetParam().numbers);
  expect_no_line_through_a_number(drawn);
  const std::vector<const drawn_number*> led = led_numbers(drawn);
  EXPECT_GE(led.size(), 10u);
  expect_no_two_leaders_cross(led);
  // The diagram lies on its side: depth runs along the page's x. The active
  // numbers name points above the axis.
  const double axis_y = drawn.lines[1][0].y;
  std::vector<const drawn_number*> active_led;
  for (const drawn_number* n : led) {
    if ((*n->leader)[0].y < axis_y) active_led.push_back(n);
  }
  std::sort(active_led.begin(), active_led.end(),
            [](const drawn_number* a, const drawn_number* b) { return a->number < b->number; });
  for (std::size_t k = 1; k < active_led.size(); ++k) {
    EXPECT_LT(active_led[k - 1]->box.origin.x, active_led[k]->box.origin.x)
        << active_led[k - 1]->number << " and " << active_led[k]->number << " out of order";
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ThinRunDiagram, ::testing::ValuesIn(kThinRuns),
                         [](const ::testing::TestParamInfo<ThinRun>& run) { return std::string(run.param.name); });

// Ten strips of half a metre down to the sea bottom, more than their rows
// can stand beside in one block above the passive load. The rows that stand
// clear there stand at their own strips and the others below them: no line
// runs through a number and no leader crosses another.
TEST_F(LoadDiagrams, RowsOfARunTooLongForItsRoomStandAtTheirOwnStrips) {
  const std::vector<testing::strip_spec> active{
      {-5, 0, 0, 0},    {0, 1.2, 2, 11},     {1.2, 2.5, 11, 33},     {2.5, 3, 42, 46},
      {3, 3.5, 34, 37}, {3.5, 4, 42, 45},    {4, 4.5, 51, 54},       {4.5, 5, 59, 65},
      {5, 5.5, 67, 70}, {5.5, 6, 73, 80},    {6, 6.5, 67, 70},       {6.5, 7, 91, 108},
      {7, 8, 80, 132},  {8, 10.5, 120, 155}, {10.5, 22.5, 132, 155}, {22.5, 30.5, 120, 155}};
  const std::vector<testing::strip_spec> passive{
      {-5, 8, 0, 0}, {8, 10.5, 14.5, 36.5}, {10.5, 22.5, 109, 554}, {22.5, 30.5, 670, 1068}};
  with_chapter([&](report::ChapterFile& file) {
    write_embedment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, strip_table(active), strip_table(passive));
  });
  ASSERT_TRUE(figure_is_sound("FRE_NMZ1.PZK"));
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("FRE_NMZ1.PZK"));
  const drawn_numbers drawn = numbers_of("FRE_NMZ1.PZK");
  ASSERT_EQ(drawn.numbers.size(), 30u + 6u);
  expect_no_line_through_a_number(drawn);
  expect_no_two_leaders_cross(led_numbers(drawn));
}

// The first strip of the seismic bending-moment diagrams, a metre and a half
// from almost no load at the top: its upper triangle is a sliver along the
// axis, too narrow for its number, which stands beside it clear of the axis
// and of the dashed strip line.
TEST_F(LoadDiagrams, TheNumberOfASliverAlongTheAxisStandsClearOfIt) {
  const std::vector<testing::strip_spec> to_the_sea_bottom{
      {-1, 0.5, 1.776, 11.366}, {0.5, 1, 11.366, 14.563}, {1, 2, 17.896, 32.361},   {2, 3, 32.361, 39.146},
      {3, 4, 39.146, 44.514},   {4, 5, 44.514, 49.648},   {5, 6, 49.648, 54.662},   {6, 7, 52.842, 57.162},
      {7, 8, 57.162, 61.426},   {8, 9, 61.426, 65.650},   {9, 9.5, 65.650, 67.749}, {9.5, 11.426, 61.121, 0}};
  // Cut at the largest moment, where the scale makes the sliver a little
  // wider than the number.
  std::vector<testing::strip_spec> to_the_largest_moment(to_the_sea_bottom.begin(), to_the_sea_bottom.begin() + 7);
  to_the_largest_moment.push_back({6, 6.285, 52.842, 54.073});
  const formats::LoadStripTable active = strip_table(kSeismicActive), passive = strip_table(kSeismicPassive);
  for (const auto& loads : {to_the_sea_bottom, to_the_largest_moment}) {
    std::vector<testing::strip_spec> below_a_zero_strip{{-5, -1, 0, 0}};
    below_a_zero_strip.insert(below_a_zero_strip.end(), loads.begin(), loads.end());
    with_chapter([&](report::ChapterFile& file) {
      write_reaction_load_diagram(file, figure_, settings_, {1, 1.2, 1}, active, passive, strip_table(loads));
      write_moment_load_diagram(file, figure_, settings_, {1, 1.2, 1}, active, passive,
                                strip_table(below_a_zero_strip));
    });
    for (const char* name : {"FRE_HNR1.PZK", "FRE_MO1.PZK"}) {
      ASSERT_TRUE(figure_is_sound(name));
      EXPECT_TRUE(test_support::no_line_runs_through_a_text(name));
      const drawn_numbers drawn = numbers_of(name);
      const auto first =
          std::find_if(drawn.numbers.begin(), drawn.numbers.end(), [](const drawn_number& n) { return n.number == 1; });
      ASSERT_NE(first, drawn.numbers.end()) << name;
      // Nor does the ink of a line other than its leader touch it: a line of
      // pen 2 is more than 4 units wide where a figure is drawn at its largest.
      for (const auto& line : drawn.lines) {
        const bool its_leader = first->leader && line[0].x == (*first->leader)[0].x &&
                                line[0].y == (*first->leader)[0].y && line[1].x == (*first->leader)[1].x &&
                                line[1].y == (*first->leader)[1].y;
        if (its_leader) continue;
        EXPECT_FALSE(report::segment_crosses_box(line[0], line[1], first->box, -2.0))
            << name << " cut at " << loads.back().bottom << ": 1 touched by the line from " << line[0].x << ","
            << line[0].y;
      }
    }
  }
}

TEST_F(LoadDiagrams, SketchIsTheFixedFigure) {
  write_free_earth_sketch(figure_);
  ASSERT_TRUE(figure_is_sound("FRE_NEI.PZK"));
  const auto sketch = read_crlf_lines("FRE_NEI.PZK");
  ASSERT_EQ(sketch.size(), 2u + 39u + 17u);  // 39 records, 17 of them texts
  EXPECT_EQ(sketch[0], "FRE_NEI.PZK  説明図");
  EXPECT_EQ(sketch[1], "46 23");
  EXPECT_EQ(sketch[2], "L 2000  300 2000 2200 0 3");
  EXPECT_EQ(sketch[4], "K 2000  300   60   60    0 2");
  EXPECT_EQ(sketch[5], "タイ材取付け位置");
  EXPECT_EQ(count_of(sketch, "L  700 1600 3150 1600 3 3"), 1);
  EXPECT_EQ(count_of(sketch, "Y 3100 1200 3100 1600 30 20 2"), 1);
  EXPECT_EQ(count_of(sketch, "Ｍp＝Ｆ･Ｍa"), 1);
  EXPECT_EQ(sketch[sketch.size() - 2], "K 2490 1510   60   60    0 2");
  EXPECT_EQ(sketch.back(), "Ｓa2");
}

}  // namespace
}  // namespace embrep
