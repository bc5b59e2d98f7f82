// The shipped curve files data/CGATA.MST and data/SGATA.MST.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "formats/readers.h"
#include "tests/support/test_paths.h"
#include "tools/phri_curves/curve_table.h"

namespace phri_curves {
namespace {

// Checks the curve files in the data folder against theory and against curve_row, once for each
// ground. SetUp reads the file anew before each test, so the tests share no rows. A file that
// cannot be opened records a failure and yields an empty table, which is why each test asserts on
// the size of rows_ before it touches a row. The tests then cover row order, closed forms, range,
// interpolation error and regenerated values.
std::vector<CurveRow> read_shipped(Ground ground) {
  const std::string path = test_support::source_folder().string() + "/data/" + formats::standard_curve_file_name(curve_ground(ground));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  EXPECT_NE(file, nullptr) << path;
  std::vector<CurveRow> rows;
  if (!file) return rows;
  formats::CsvRow csv(formats::kCurveColumns, 0);
  for (formats::CsvRead r; (r = formats::read_csv_row(file.get(), csv)) != formats::CsvRead::End;) {
    if (r != formats::CsvRead::Data) continue;
    EXPECT_EQ(csv.numeric_count, static_cast<std::size_t>(formats::kCurveColumns));
    CurveRow row;
    for (int c = 0; c < formats::kCurveColumns; ++c) row.column[c] = csv.real(c);
    rows.push_back(row);
  }
  return rows;
}

// Relies on rows falling in log Ts. A key equal to a row's counts as the upper end of an interval,
// so the bottom row's own key finds none and fails. For 0.95 between rows 1.0 and 0.9 the result
// is the mean of both.
double interpolate(const std::vector<CurveRow>& rows, double log_ts, int column) {
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const CurveRow& a = rows[i];
    const CurveRow& b = rows[i + 1];
    if (a.column[0] >= log_ts && b.column[0] < log_ts) {
      return b.column[column] +
             (log_ts - b.column[0]) * (a.column[column] - b.column[column]) / (a.column[0] - b.column[0]);
    }
  }
  ADD_FAILURE() << "log Ts " << log_ts << " outside the table";
  return 0;
}

class CurveFileTest : public ::testing::TestWithParam<Ground> {
protected:
  void SetUp() override { rows_ = read_shipped(GetParam()); }
  std::vector<CurveRow> rows_;
};

TEST_P(CurveFileTest, RowsRunFromTheLargestLogTsDown) {
  ASSERT_GT(rows_.size(), 2u);
  EXPECT_DOUBLE_EQ(rows_.front().column[0], kTopLogTs);
  EXPECT_DOUBLE_EQ(rows_.back().column[0], kBottomLogTs);
  for (std::size_t i = 0; i + 1 < rows_.size(); ++i) EXPECT_GT(rows_[i].column[0], rows_[i + 1].column[0]);
}

// With a tiny projection every column meets the closed forms of a pile loaded
// at the ground, written in the variables of the curves.
TEST_P(CurveFileTest, LargestLogTsMeetsTheClosedForms) {
  ASSERT_FALSE(rows_.empty());
  const bool c_type = GetParam() == Ground::C;
  const double a = c_type ? 5 : 7;  // Ts = 100·(L/h)^a
  const double log_moment = c_type ? -0.28846 : -0.05825;
  const double log_zero = c_type ? 0.55205 : 0.53473;
  const double log_displacement = c_type ? 0.11328 : 0.38958;
  const double log_slope = c_type ? -0.00634 : 0.22539;
  const CurveRow& top = rows_.front();
  // At the top row this is (30 - 2)/5 = 5.6 for C-type and (30 - 2)/7 = 4 for S-type, so h is at
  // most 10^-4 of L and hardly affects the solution.
  const double log_l_over_h = (top.column[0] - 2) / a;
  EXPECT_NEAR(top.column[2], top.column[0] + log_moment + log_l_over_h, 1e-3);
  EXPECT_NEAR(top.column[3], log_zero + log_l_over_h, 1e-3);
  EXPECT_NEAR(top.column[1], top.column[0] - 4 + log_displacement + 3 * log_l_over_h, 1e-3);
  // Head and ground point practically coincide at so small an h, so both displacement columns meet
  // one closed form.
  EXPECT_NEAR(top.column[4], top.column[0] - 4 + log_displacement + 3 * log_l_over_h, 1e-3);
  EXPECT_NEAR(top.column[6], top.column[0] - 4 + log_slope + 2 * log_l_over_h, 1e-3);
}

// log Ts = log T + log(EI/10^4) - a·log h - 2·log(kB/1000) of realistic
// anchor piles: projections 0.1 to 20 m, T 10 to 3000 kN, EI 5000 to 10^7
// kN·m2, k 50 to 13000 and B 0.3 to 3 m.
TEST_P(CurveFileTest, TablesReachEveryRealisticPile) {
  ASSERT_FALSE(rows_.empty());
  const double a = ts_height_exponent(GetParam());
  const auto log_ts = [a](double t, double ei, double kb, double h) {
    return std::log10(t) + std::log10(ei / 1e4) - a * std::log10(h) - 2 * std::log10(kb / 1000);
  };
  // Log Ts rises with T and EI and falls with kB and h, so two corners bound the range: about 15.1
  // and -9.0 for C-type, 17.1 and -11.6 for S-type.
  const double largest = log_ts(3000, 1e7, 50 * 0.3, 0.1);
  const double smallest = log_ts(10, 5000, 13000 * 3, 20);
  EXPECT_LT(largest, rows_.front().column[0]);
  EXPECT_GT(smallest, rows_.back().column[0]);
}

// Between the rows, where the curves bend most, linear interpolation stays
// within 0.001 of the solution itself.
TEST_P(CurveFileTest, InterpolationBetweenRowsCostsLessThanAThousandthInLog) {
  ASSERT_FALSE(rows_.empty());
  // Each key lies midway between two rows 0.1 apart, such as -3.05 between -3.0 and -3.1, where a
  // straight line strays about furthest from the curve.
  for (double log_ts : {-3.05, 0.95, 2.95, 6.45}) {
    const CurveRow direct = curve_row(GetParam(), log_ts);
    for (int c = 1; c < formats::kCurveColumns; ++c)
      EXPECT_NEAR(interpolate(rows_, log_ts, c), direct.column[c], 1e-3) << "log Ts " << log_ts << " column " << c + 1;
  }
}

TEST_P(CurveFileTest, ShippedRowsAreTheGeneratorsOutput) {
  ASSERT_EQ(rows_.size(), curve_table_size());
  // Each curve_row solves the pile anew, so four rows stand for all 501: log Ts 30, 15, -5 and
  // -20. The size check above keeps the fixed indices in range.
  for (std::size_t i : {std::size_t{0}, std::size_t{150}, std::size_t{350}, rows_.size() - 1}) {
    const CurveRow generated = curve_row(GetParam(), rows_[i].column[0]);
    for (int c = 1; c < formats::kCurveColumns; ++c) EXPECT_NEAR(rows_[i].column[c], generated.column[c], 1e-5) << "row " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Grounds, CurveFileTest, ::testing::Values(Ground::C, Ground::S));

}  // namespace
}  // namespace phri_curves
