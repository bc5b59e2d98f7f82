#include "reports/common/corroded_section_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/readers.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/figure_text_boxes.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace report {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchFolder;

// A steel sheet pile checked with corrosion.
corroded_section steel(int section_number) {
  corroded_section s;
  s.pile_kind = formats::kSteelKind;
  s.corrosion_index = 1;
  s.section_number = section_number;
  s.z_before = 1000;
  s.z_after = 850;
  s.z_design = 850;
  s.slopes = {50, 62.5, 75, 87.5, 100};
  s.allowance = 2.0;
  return s;
}

// t1 from 0 to 10 by 2 with 2 subdivisions, Z from 700 to 1100 by 100.
const char* kTable =
    "# comment\r\n"
    "12,\"25H\",700,1100,100,2,0,10,2,2,6,4.8,4,3.4,3\r\n"
    "13,\"45H\",700,1100,100,2,0,10,2,2,6,4.8,4,3.4,3\r\n"
    "18,\"Z13\",700,1100,100,2,0,10,2,2,6,4.8,4,3.4,3\r\n";

std::vector<std::string> texts_of(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    if (lines[i][0] == 'K') texts.push_back(lines[++i]);
  }
  return texts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(CorrodedSectionFigure, IsLeftOutForSectionsWithoutACatalogSteelRow) {
  ScratchFolder folder;  // no YAITA.FDM: it must not be opened
  corroded_section pipe = steel(12), user_added = steel(12), no_corrosion = steel(12);
  pipe.pile_kind = formats::kPipeKind;
  user_added.user_added = 1;
  no_corrosion.corrosion_index = -1;
  for (const corroded_section& s : {pipe, user_added, no_corrosion}) {
    figure_setup setup;
    bool written = true;
    EXPECT_EQ(test_support::exit_code_of([&] { written = write_corroded_section_figure(s, CorrodedFigure::FrontWall, setup); }), 0);
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists("FYAITA.PZK"));
  }
}

TEST(CorrodedSectionFigure, DrawsTheGridThePercentScaleAndTheDesignPoint) {
  ScratchFolder folder;
  test_support::write_file("YAITA.FDM", kTable);
  figure_setup setup;
  ASSERT_TRUE(write_corroded_section_figure(steel(13), CorrodedFigure::FrontWall, setup));
  const auto lines = test_support::read_crlf_lines("FYAITA.PZK");
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0], "FYAITA.PZK  腐食後矢板の断面表");
  EXPECT_EQ(lines[1], "46 29");
  EXPECT_EQ(lines[2], "Q  500 2500 3800  300 0 3");
  // Grid lines every 1 mm of t1 inside the frame (x = 500 + 330 t1), from
  // its bottom to its top; one that gives way to a text is written in pieces.
  for (int t = 1; t <= 9; ++t) {
    const int x = 500 + 330 * t;
    char from_bottom[40], to_top[40];
    std::snprintf(from_bottom, sizeof from_bottom, "L %4d 2500 %4d ", x, x);
    std::snprintf(to_top, sizeof to_top, " %4d  300 0 2", x);
    const auto grid = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return line.rfind(from_bottom, 0) == 0; });
    ASSERT_NE(grid, lines.end()) << t;
    const auto top = std::find_if(grid, lines.end(), [&](const std::string& line) {
      return line[0] != 'L' || (line.size() > 14 && line.compare(line.size() - 14, 14, to_top) == 0);
    });
    ASSERT_NE(top, lines.end()) << t;
    EXPECT_EQ((*top)[0], 'L') << t;
  }
  const auto texts = texts_of(lines);
  for (const char* label : {"0", "2", "4", "6", "8", "10", "700", "900", "1100", "100", "90", "80", "70"})
    EXPECT_TRUE(holds(texts, label)) << label;
  EXPECT_FALSE(holds(texts, "60"));  // Z 600 lies below the chart
  EXPECT_TRUE(holds(texts, "Ｆ45H  ＮＫ45H  Ｋ45H"));
  // The lines are named by their ratio t2/t1, not by alpha, the slope of each.
  EXPECT_TRUE(holds(texts, "t\\D2/t\\D1=0.25"));
  EXPECT_FALSE(holds(texts, "α=0.25"));
  EXPECT_TRUE(holds(texts, "(2.0,850)"));
  // The design point: Z 850 at t1 2 mm.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "L 1160 2500 1160 1675 0 3"), lines.end());
}

// Each line's name stands beside its line: neither the line nor a grid line
// touches a character of it, its lowered characters included.
TEST(CorrodedSectionFigure, NamesItsLinesClearOfEveryLine) {
  ScratchFolder folder;
  test_support::write_file("YAITA.FDM", kTable);
  for (const CorrodedFigure kind : {CorrodedFigure::FrontWall, CorrodedFigure::AnchorPile}) {
    figure_setup setup;
    ASSERT_TRUE(write_corroded_section_figure(steel(13), kind, setup));
  }
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("FYAITA.PZK"));
  EXPECT_TRUE(test_support::no_line_runs_through_a_text("FHKE.PZK"));
}

// Design points whose lines run where the lines' names would stand at the
// lines' ends (long service lives): each name stands clear of every line,
// the design's included, and of every text. Sections of the shipped table,
// their Z and slopes from the catalogs.
TEST(CorrodedSectionFigure, NamesItsLinesClearOfTheDesignPointsLines) {
  struct Case {
    const char* section;
    int number;
    double z_before;
    std::array<double, kCorrosionCoefficients> slopes;
    double allowance, alpha, z_after;
  };
  const Case cases[] = {
      {"Z36-700", 21, 3590, {239.3, 299.2, 359, 418.8, 478.7}, 10.2, 263.26, 905},
      {"IVw", 17, 2700, {150, 187.5, 225, 262.5, 300}, 7.8, 169.5, 1370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    ScratchFolder folder;
    fs::copy_file(test_support::source_folder() / "data" / "YAITA.FDM", "YAITA.FDM");
    corroded_section s = steel(c.number);
    s.z_before = c.z_before;
    s.slopes = c.slopes;
    s.allowance = c.allowance;
    s.z_design = c.z_before - c.alpha * c.allowance;
    s.z_after = c.z_after;
    figure_setup setup;
    ASSERT_TRUE(write_corroded_section_figure(s, CorrodedFigure::FrontWall, setup));
    EXPECT_TRUE(test_support::no_line_runs_through_a_text("FYAITA.PZK"));
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames("FYAITA.PZK"));
  }
}

TEST(CorrodedSectionFigure, CaptionsTheZSectionsByTheirNameAlone) {
  ScratchFolder folder;
  test_support::write_file("YAITA.FDM", kTable);
  figure_setup setup;
  ASSERT_TRUE(write_corroded_section_figure(steel(18), CorrodedFigure::AnchorPile, setup));
  const auto lines = test_support::read_crlf_lines("FHKE.PZK");
  EXPECT_EQ(lines[0], "FHKE.PZK    腐食後控え矢板の断面表");
  EXPECT_TRUE(holds(texts_of(lines), "Z13"));
}

TEST(CorrodedSectionFigure, RefusesAMissingTableOrSection) {
  struct Case {
    const char* table;  // nullptr: no YAITA.FDM
    int section;
  };
  const Case cases[] = {
      {nullptr, 12},
      {kTable, 14},                                        // not in the table
      {"14,\"bad\",700,700,100,2,0,10,2,2,6,5,4,3,3\r\n", 14},  // no Z range
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    if (c.table) test_support::write_file("YAITA.FDM", c.table);
    test_support::BoxRecorder boxes;
    figure_setup setup;
    EXPECT_EQ(test_support::exit_code_of([&] { write_corroded_section_figure(steel(c.section), CorrodedFigure::FrontWall, setup); }), 1)
        << c.section;
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(fs::exists("FYAITA.PZK"));
  }
}

// Every drawn line of a figure lies in the chart, or on the percent scale left
// of it.
void expect_lines_inside_the_chart(const std::vector<std::string>& lines, int section) {
  for (const std::string& line : lines) {
    if (line[0] != 'L') continue;
    int x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(line.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4) << line;
    for (int x : {x1, x2}) EXPECT_TRUE(x >= 200 && x <= 3800) << section << ": " << line;
    for (int y : {y1, y2}) EXPECT_TRUE(y >= 300 && y <= 2500) << section << ": " << line;
  }
}

// The design point's label: the last text of the figure, with its place.
struct placed_text {
  int x = 0, y = 0;
  std::string text;
};

placed_text last_text(const std::vector<std::string>& lines) {
  placed_text last;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    if (lines[i][0] != 'K') continue;
    EXPECT_EQ(std::sscanf(lines[i].c_str(), "K %d %d", &last.x, &last.y), 2);
    last.text = lines[++i];
  }
  return last;
}

// The design point's label stands beside the point, or a leader runs from
// the point itself to the label's box. The point is where the design's two
// lines (up from the t1 axis and across from the Z axis) meet.
void expect_design_label_leads_to_its_point(const std::vector<std::string>& lines, const placed_text& design) {
  int px = 0, py = 0;
  for (const std::string& line : lines) {
    int x1, y1, x2, y2;
    if (std::sscanf(line.c_str(), "L %d %d %d %d 0 3", &x1, &y1, &x2, &y2) == 4 && x1 == 500 && y1 == y2) {
      px = x2, py = y2;
    }
  }
  const int right = design.x + static_cast<int>(design.text.size()) * 30;
  const int top = design.y - 60;
  const auto gap_to_box = [&](int x, int y) {
    const int dx = std::max({design.x - x, 0, x - right}), dy = std::max({top - y, 0, y - design.y});
    return std::max(dx, dy);
  };
  if (gap_to_box(px, py) <= 90) return;
  bool leads = false;
  for (const std::string& line : lines) {
    int x1, y1, x2, y2;
    if (std::sscanf(line.c_str(), "L %d %d %d %d 0 2", &x1, &y1, &x2, &y2) == 4 && x1 == px && y1 == py) {
      leads = leads || gap_to_box(x2, y2) <= 1;
    }
  }
  EXPECT_TRUE(leads) << design.text << " at " << design.x << " " << design.y << ", point " << px << " " << py;
}

// Designs that the table's chart (t1 0 to 10 mm, Z 700 to 1100) was not made
// for: the chart is widened to hold them, and the lines and the design point
// with its label stay inside the frame.
TEST(CorrodedSectionFigure, ChartHoldsADesignBeyondTheTablesRange) {
  struct Case {
    const char* what;
    double allowance, z_design;
    std::array<double, kCorrosionCoefficients> slopes;
    const char* last_t1_label;
  };
  const Case cases[] = {
      {"allowance of a long service life", 15.0, 550, {10, 20, 30, 40, 50}, "16"},
      {"design Z below the chart", 4.0, 520, {60, 80, 95, 110, 120}, "10"},
      {"point on the right edge", 10.0, 1000 - 10 * 20, {10, 15, 20, 25, 30}, "10"},
      {"point at the top", 0.0, 1100, {50, 62.5, 75, 87.5, 100}, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    test_support::write_file("YAITA.FDM", kTable);
    corroded_section s = steel(13);
    s.allowance = c.allowance;
    s.z_design = s.z_after = c.z_design;
    s.slopes = c.slopes;
    figure_setup setup;
    ASSERT_TRUE(write_corroded_section_figure(s, CorrodedFigure::FrontWall, setup));
    const auto lines = test_support::read_crlf_lines("FYAITA.PZK");
    EXPECT_EQ(lines[2], "Q  500 2500 3800  300 0 3");
    expect_lines_inside_the_chart(lines, 13);
    const auto texts = texts_of(lines);
    EXPECT_TRUE(holds(texts, c.last_t1_label));
    const placed_text design = last_text(lines);
    char expected[64];
    std::snprintf(expected, sizeof expected, "(%1.1lf,%1.0lf)", c.allowance, c.z_design);
    EXPECT_EQ(design.text, expected);
    const int width = static_cast<int>(design.text.size()) * 30;
    EXPECT_GE(design.x, 500);
    EXPECT_LE(design.x + width, 3800);
    EXPECT_GE(design.y - 60, 300);
    EXPECT_LE(design.y, 2500);
    expect_design_label_leads_to_its_point(lines, design);
  }
}

// The labels of the Z scale: the texts right-aligned at the chart's left,
// from the bottom up.
std::vector<double> z_scale_labels(const std::vector<std::string>& lines) {
  std::vector<double> labels;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    int x = 0;
    if (lines[i][0] != 'K' || std::sscanf(lines[i].c_str(), "K %d", &x) != 1) continue;
    const std::string& text = lines[++i];
    if (x + 30 * static_cast<int>(text.size()) == 485) labels.push_back(std::stod(text));
  }
  return labels;
}

// A Z far above the table's chart (up to the end of the domain of a section
// modulus): the widened scale takes a step coarse enough for a few labels
// whatever Z is, so the figure's work is that of its labels, and the scale
// still holds the section's Z and the design point.
TEST(CorrodedSectionFigure, AChartWidenedToAHugeZKeepsAFewLabels) {
  for (const double z : {1e6, 1e9, 1e10}) {
    SCOPED_TRACE(z);
    ScratchFolder folder;
    test_support::write_file("YAITA.FDM", kTable);
    corroded_section s = steel(13);
    s.z_before = z;
    s.z_design = s.z_after = 0.85 * z;
    for (double& slope : s.slopes) slope *= z / 1000;
    figure_setup setup;
    ASSERT_TRUE(write_corroded_section_figure(s, CorrodedFigure::FrontWall, setup));
    const auto lines = test_support::read_crlf_lines("FYAITA.PZK");
    const std::vector<double> labels = z_scale_labels(lines);
    ASSERT_GE(labels.size(), 2u);
    ASSERT_LE(labels.size(), 11u);
    EXPECT_LE(labels.front(), s.z_design);
    EXPECT_GE(labels.back(), s.z_before);
    expect_lines_inside_the_chart(lines, 13);
  }
}

// The shipped table holds a usable row for every steel sheet pile of the
// shipped catalogs, under the catalog's section number, and the lines of
// alpha stay inside its chart.
TEST(CorrodedSectionFigure, ShippedTableCoversEverySteelCatalogSection) {
  const fs::path data = test_support::source_folder() / "data";
  for (const char* catalog : {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05"}) {
    std::FILE* file = std::fopen((data / catalog).c_str(), "rb");
    ASSERT_NE(file, nullptr) << catalog;
    formats::CsvRow row(14, 1);
    for (formats::CsvRead read = formats::read_csv_row(file, row); read != formats::CsvRead::End;
         read = formats::read_csv_row(file, row)) {
      if (read != formats::CsvRead::Data) continue;
      ScratchFolder folder;
      fs::copy_file(data / "YAITA.FDM", "YAITA.FDM");
      corroded_section s = steel(row.integer(0));
      s.z_before = row.real(1);
      for (int k = 0; k < kCorrosionCoefficients; ++k) s.slopes[k] = row.real(2 + k);
      s.allowance = row.real(10) / 2;  // half the catalog's largest allowance
      s.z_design = s.z_before - s.slopes[2] * s.allowance;
      figure_setup setup;
      bool written = false;
      EXPECT_EQ(test_support::exit_code_of([&] { written = write_corroded_section_figure(s, CorrodedFigure::FrontWall, setup); }), 0)
          << catalog << " " << row.integer(0);
      EXPECT_TRUE(written);
      expect_lines_inside_the_chart(test_support::read_crlf_lines("FYAITA.PZK"), row.integer(0));
    }
    std::fclose(file);
  }
}

}  // namespace
}  // namespace report
