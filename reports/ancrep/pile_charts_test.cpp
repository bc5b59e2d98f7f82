#include "reports/ancrep/pile_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "reports/common/label_layout.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace ancrep {
namespace {

using test_support::read_crlf_lines;
using test_support::ScratchFolder;

struct Record {
  char kind;
  int v[5];
  int pen;
  std::string text;  // the text line of a "K" record
};

std::vector<Record> chart_records() {
  const std::vector<std::string> lines = read_crlf_lines("KHKSKC.PZK");
  std::vector<Record> records;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    Record r{lines[i][0], {}, 0, {}};
    std::sscanf(lines[i].c_str() + 1, "%d %d %d %d %d %d", &r.v[0], &r.v[1], &r.v[2], &r.v[3], &r.v[4], &r.pen);
    if (r.kind == 'K') r.text = lines[++i];
    records.push_back(r);
  }
  return records;
}

std::vector<Record> of_kind(const std::vector<Record>& records, char kind) {
  std::vector<Record> found;
  std::copy_if(records.begin(), records.end(), std::back_inserter(found),
               [kind](const Record& r) { return r.kind == kind; });
  return found;
}

// True when `next` goes on along the straight grid line of `line` beyond a
// gap: a grid line that gives way to a text is written in pieces, one after
// the other.
bool goes_on(const Record& line, const Record& next) {
  const auto beyond = [](int from, int to, int next_from, int next_to) {
    return (from < to && to < next_from && next_from < next_to) || (from > to && to > next_from && next_from > next_to);
  };
  const bool vertical = line.v[0] == line.v[2] && next.v[0] == next.v[2] && line.v[0] == next.v[0] &&
                        beyond(line.v[1], line.v[3], next.v[1], next.v[3]);
  const bool horizontal = line.v[1] == line.v[3] && next.v[1] == next.v[3] && line.v[1] == next.v[1] &&
                          beyond(line.v[0], line.v[2], next.v[0], next.v[2]);
  return line.pen == next.pen && line.v[4] == next.v[4] && (vertical || horizontal);
}

// The lines of the chart, the pieces of each grid line joined into one.
std::vector<Record> lines_of(const std::vector<Record>& records) {
  std::vector<Record> lines;
  for (const Record& r : of_kind(records, 'L')) {
    if (!lines.empty() && goes_on(lines.back(), r)) {
      lines.back().v[2] = r.v[2];
      lines.back().v[3] = r.v[3];
    } else {
      lines.push_back(r);
    }
  }
  return lines;
}

const Record* text_record(const std::vector<Record>& records, const std::string& text) {
  for (const Record& r : records) {
    if (r.kind == 'K' && r.text == text) return &r;
  }
  return nullptr;
}

TEST(KhChart, YokoyamaGridFrameAndLabelsWithoutAMarkOutsideItsRange) {
  ScratchFolder folder;
  report::figure_setup setup;
  write_kh_chart(12000.0, 60.0, 0, setup);
  const std::vector<std::string> lines = read_crlf_lines("KHKSKC.PZK");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "KHKSKC.PZK  横抵抗定数表");
  EXPECT_EQ(lines[1], "46 29");
  const std::vector<Record> records = chart_records();
  const std::vector<Record> lines_drawn = of_kind(records, 'L');
  // 21 vertical and 20 horizontal grid lines, three standard lines, no mark.
  ASSERT_EQ(lines_drawn.size(), 21u + 20u + 3u);
  EXPECT_EQ(lines[2], "L  500 2700  500  200 0 3");  // the left frame
  EXPECT_EQ(lines_drawn[1].pen, 2);
  EXPECT_EQ(lines_drawn[20].v[0], 3000);  // the right frame at N 50
  EXPECT_EQ(lines_drawn[20].pen, 3);
  EXPECT_EQ(lines_drawn[21].v[1], 2700);  // the bottom frame
  EXPECT_EQ(lines_drawn[21].pen, 3);
  EXPECT_EQ(lines_drawn.back().v[4], 2);  // the last standard line is dashed
  // "1" under the grid line of N 1 (reached as 0.9999999999999999).
  const Record* one = text_record(records, "1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->v[1], 2775);
  // 10\U3 counts three bytes wide: a quarter character left of the frame.
  const Record* thousand = text_record(records, "10\\U3");
  ASSERT_NE(thousand, nullptr);
  EXPECT_EQ(thousand->v[0], 500 - 3 * 30 - 15);
  EXPECT_EQ(thousand->v[1], 2730);
  const Record* caption = text_record(records, "ｋ\\Dh(kN/m\\U3)");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->v[4], 90);
  EXPECT_EQ(records.back().kind, 'L');
}

struct MarkCase {
  const char* name;
  double n_value;
  double k;
  bool marked;
};

class KcChartMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(KcChartMark, MarksThePointWithinTheRangeBothEndsIncluded) {
  ScratchFolder folder;
  report::figure_setup setup;
  write_kc_chart(GetParam().k, GetParam().n_value, setup);
  const std::vector<Record> records = chart_records();
  const std::vector<Record> lines = lines_of(records);
  char label[64];
  std::snprintf(label, sizeof label, "(%1.1lf,%1.1lf)", GetParam().n_value, GetParam().k);
  const Record* mark = text_record(records, label);
  // A label that has to stand away from its point gets a leader after it.
  const std::size_t leaders = mark != nullptr && mark != &records.back() ? 1 : 0;
  ASSERT_EQ(lines.size(), 24u + 20u + 1u + (GetParam().marked ? 2u : 0u) + leaders);
  if (!GetParam().marked) return;
  ASSERT_NE(mark, nullptr);
  const Record& vertical = lines[lines.size() - 2 - leaders];
  EXPECT_EQ(vertical.v[0], vertical.v[2]);
  EXPECT_EQ(vertical.v[1], 2700);
  const Record& horizontal = lines[lines.size() - 1 - leaders];
  EXPECT_EQ(horizontal.v[0], 500);
  EXPECT_EQ(horizontal.v[2], vertical.v[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KcChartMark,
    ::testing::Values(MarkCase{"AtTheLeftEnd", 0.5, 600.0, true}, MarkCase{"AtTheRightEnd", 100.0, 8400.0, true},
                      MarkCase{"Within", 12.5, 1500.0, true}, MarkCase{"BelowTheRange", 0.49, 600.0, false},
                      MarkCase{"AboveTheRange", 100.01, 600.0, false}, MarkCase{"NoNValue", 0.0, 600.0, false},
                      MarkCase{"NoConstant", 5.0, 0.0, false}, MarkCase{"ConstantAtTheChartsFoot", 5.0, 100.0, true},
                      MarkCase{"ConstantAtTheChartsTop", 5.0, 20000.0, true},
                      MarkCase{"ConstantBelowTheChart", 5.0, 99.0, false},
                      MarkCase{"ConstantAboveTheChart", 5.0, 20001.0, false}),
    [](const ::testing::TestParamInfo<MarkCase>& param_info) { return std::string(param_info.param.name); });

TEST(KsChart, OverbarCaptionsAndATwoDecimalMark) {
  ScratchFolder folder;
  report::figure_setup setup;
  write_ks_chart(800.0, 0.35, setup);
  const std::vector<Record> records = chart_records();
  EXPECT_NE(text_record(records, "(0.35,800.0)"), nullptr);
  // 10\U3 counts at its full five bytes here, 60 units further left than on the kh chart.
  const Record* thousand = text_record(records, "10\\U3");
  ASSERT_NE(thousand, nullptr);
  EXPECT_EQ(thousand->v[0], 500 - 5 * 30 - 15);
  const std::vector<std::string> lines = read_crlf_lines("KHKSKC.PZK");
  const auto overbar = std::find(lines.begin(), lines.end(), "L 1680 2786 1750 2786 0 1");
  ASSERT_NE(overbar, lines.end());
  EXPECT_EQ(*(overbar + 1), "K 1680 2870   70   70    0 2");
  EXPECT_EQ(*(overbar + 2), "Ｎ  値");
}

TEST(KhChart, FukuokaUtoLabelsChosenByTheirPlace) {
  ScratchFolder folder;
  report::figure_setup setup;
  write_kh_chart(12000.0, 5.0, 1, setup);
  const std::vector<Record> records = chart_records();
  std::vector<std::string> n_labels;  // the texts under the bottom frame
  for (const Record& r : records) {
    if (r.kind == 'K' && r.v[1] == 2775) n_labels.push_back(r.text);
  }
  EXPECT_EQ(n_labels, (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1", "2", "3", "4",
                                                "5", "6", "8", "10", "20", "30", "40", "50", "70", "100"}));
  EXPECT_NE(text_record(records, "0.8"), nullptr);  // 8000 in units of 10^4
  EXPECT_NE(text_record(records, "×10\\U4"), nullptr);
  EXPECT_NE(text_record(records, "(5.0,12000.0)"), nullptr);
  const std::size_t leaders = records.back().kind == 'L' ? 1 : 0;
  EXPECT_EQ(lines_of(records).size(), 28u + 19u + 1u + 2u + leaders);
  EXPECT_EQ(setup.area_centre_x, 500);
  EXPECT_EQ(setup.area_centre_y, 2700);
}

// The design point's label reads clear: no line of the chart runs through
// it (the grid gives way under it, the standard lines and the mark's own
// lines keep off it), and it stands beside its point or is led to it.
TEST(LateralConstantChart, TheMarkLabelStandsClearOfEveryLineBesideItsPoint) {
  enum class Chart { Yokoyama, FukuokaUto, S, C };
  struct Case {
    const char* name;
    Chart chart;
    double n_value, k;
    const char* label;
  };
  const Case cases[] = {
      {"kc on its line", Chart::C, 10.0, 2090.0, "(10.0,2090.0)"},
      {"kc off its line", Chart::C, 3.0, 5000.0, "(3.0,5000.0)"},
      {"kc at the right edge", Chart::C, 100.0, 8400.0, "(100.0,8400.0)"},
      {"kh on the middle line", Chart::Yokoyama, 5.0, 10000.0, "(5.0,10000.0)"},
      {"kh of Fukuoka and Uto", Chart::FukuokaUto, 5.0, 12000.0, "(5.0,12000.0)"},
      {"ks", Chart::S, 2.0, 1500.0, "(2.00,1500.0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    report::figure_setup setup;
    switch (c.chart) {
      case Chart::Yokoyama:
        write_kh_chart(c.k, c.n_value, 0, setup);
        break;
      case Chart::FukuokaUto:
        write_kh_chart(c.k, c.n_value, 1, setup);
        break;
      case Chart::S:
        write_ks_chart(c.k, c.n_value, setup);
        break;
      case Chart::C:
        write_kc_chart(c.k, c.n_value, setup);
        break;
    }
    const std::vector<Record> records = chart_records();
    const auto text = std::find_if(records.begin(), records.end(),
                                   [&](const Record& r) { return r.kind == 'K' && r.text == c.label; });
    ASSERT_NE(text, records.end());
    // The mark's horizontal line, written just before its label, ends on the point.
    const Record& to_point = *(text - 1);
    const report::FigurePoint point{double(to_point.v[2]), double(to_point.v[3])};
    const report::TextBox box{
        {double(text->v[0]), double(text->v[1])}, static_cast<double>(std::string(c.label).size()) * 30.0, 60.0, 0.0};
    const bool led =
        text + 1 != records.end() && text[1].kind == 'L' && text[1].v[0] == point.x && text[1].v[1] == point.y;
    for (auto line = records.begin(); line != records.end(); ++line) {
      if (line->kind != 'L' || (led && line == text + 1)) continue;
      EXPECT_FALSE(report::segment_crosses_box({double(line->v[0]), double(line->v[1])},
                                               {double(line->v[2]), double(line->v[3])}, box, 1))
          << "L " << line->v[0] << " " << line->v[1] << " " << line->v[2] << " " << line->v[3];
    }
    // Beside its point: within a character of it, or led to it.
    const double dx = std::max({box.origin.x - point.x, point.x - (box.origin.x + box.length), 0.0});
    const double dy = std::max({box.origin.y - box.height - point.y, point.y - box.origin.y, 0.0});
    EXPECT_TRUE(led || std::hypot(dx, dy) <= 60.0) << "the label at " << box.origin.x << " " << box.origin.y;
  }
}

}  // namespace
}  // namespace ancrep
