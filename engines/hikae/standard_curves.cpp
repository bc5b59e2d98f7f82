#include "engines/hikae/standard_curves.h"

#include <cstdio>
#include <memory>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/readers.h"

namespace hikae {

const char* standard_curve_file_name(int ground_type) { return ground_type == 1 ? "CGATA.MST" : "SGATA.MST"; }

int read_standard_curve(int ground_type, double key, curve_bracket& out) {
  return read_standard_curve_file(standard_curve_file_name(ground_type), key, out);
}

int read_standard_curve_file(const std::string& path, double key, curve_bracket& out) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) engine::fatal_error("(ERROR)-基準曲線表ファイルがオープンできません.");

  engine::CsvRow row(kCurveColumns, 0);
  bool have_upper = false;
  for (engine::CsvRead r; (r = engine::read_csv_row(file.get(), row)) != engine::CsvRead::End;) {
    if (r != engine::CsvRead::Data) continue;
    double values[kCurveColumns];
    for (int c = 0; c < kCurveColumns; ++c) values[c] = row.real(static_cast<std::size_t>(c));
    if (values[0] >= key) {
      for (int c = 0; c < kCurveColumns; ++c) out.upper[c] = values[c];
      have_upper = true;
      continue;
    }
    if (!have_upper) return 1;  // the key lies above the first row
    for (int c = 0; c < kCurveColumns; ++c) out.lower[c] = values[c];
    return 0;
  }
  return 1;  // the key lies below the last row
}

double phri_log_term(double x, double y, double z) { return engine::round_to_decimals(x - y + 2 * z, 3); }

double phri_interpolate(double y_lower, double x, double x_lower, double dy, double dx) {
  return engine::round_to_decimals((x - x_lower) * dy / dx + y_lower, 3);
}

}  // namespace hikae
