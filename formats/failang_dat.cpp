/*
 * Exchanges collapse angles through one small file that carries the question and then the answer.
 * The asking side writes a line with side and case and a line with levels and angles; the
 * answering side reads both and writes its result over the second line; the asking side then reads
 * the angles from there. The steps must run in that order, since they share the file. Empty lines
 * and lines that begin with '$' do not count as data.
 */
#include "formats/failang_dat.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "formats/readers.h"
#include "formats/value_domains.h"
#include "platform/file.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

// A collapse plane at least this steep is no plane of a layer.
constexpr double kRightAngleDegrees = 90.0;

std::filesystem::path collapse_angle_file(const std::filesystem::path& folder) {
  return platform::find_file_ci(folder, kCollapseAngleFile);
}

// The second line: the layer's levels and its angles.
std::string layer_line(const CollapseAngleRequest& request) {
  // Called twice: with no buffer it returns the length needed, then it prints for real. The extra
  // byte is for the closing NUL, which the last resize drops. A fixed buffer could be too short,
  // as %lf prints every digit of a large value.
  const auto print = [&request](char* into, std::size_t size) {
    return std::snprintf(into, size, "%lf %lf %lf %lf", request.top_level, request.bottom_level, request.angle_top,
                         request.angle_bottom);
  };
  std::string values(static_cast<std::size_t>(print(nullptr, 0)) + 1, '\0');
  values.resize(static_cast<std::size_t>(print(values.data(), values.size())));
  return values;
}

// A layer's level beyond any level a wall has ends the program naming the
// file and the line: no engine asks for it, and the answer could not carry it.
void check_layer_levels(const CollapseAngleRequest& request, std::size_t line_index) {
  // The index counts from 0, so the message adds 1 to name the line as an editor shows it.
  for (const double level : {request.top_level, request.bottom_level}) {
    if (formats::holds(formats::kLevelDomain, level)) continue;
    platform::fatal_error("(ERROR)-" + std::string(kCollapseAngleFile) + "の" + std::to_string(line_index + 1) +
                          "行目の" + formats::outside_domain(formats::kLevelDomain, level) + ".");
  }
}

std::vector<std::size_t> data_line_indexes(const std::vector<std::string>& lines) {
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Keeps positions in the full list rather than copies, so the answer can replace its line and
    // leave the label lines where they are.
    if (!lines[i].empty() && lines[i][0] != '$') indexes.push_back(i);
  }
  return indexes;
}

// The next data line, or false at the end of the file.
bool next_data_line(std::FILE* file, std::string& line) {
  // Cleared first, so that at the end of the file the line before is not taken for a new one.
  line.clear();
  formats::read_data_line(file, line);
  return !line.empty() && line[0] != '$';
}

// An angle as the engines take it: a number below 90 degrees.
std::optional<double> collapse_angle(const std::string& token) {
  const double degrees = formats::is_number_token(token) ? formats::to_real(token) : std::nan("");
  // Written as a negated comparison so that NaN, which stands for a token that is no number, is
  // refused as well. 89.9 passes and 90 does not; there is no lower limit.
  if (!(degrees < kRightAngleDegrees)) return std::nullopt;
  return degrees;
}

}  // namespace

bool write_collapse_angle_request(const std::filesystem::path& folder, const CollapseAngleRequest& request) {
  // Side 1 and case 2 give "1 2 1 1". The request reader below takes just the first two numbers.
  const std::string first = std::to_string(request.side) + " " + std::to_string(request.case_number) + " 1 1";
  return platform::write_lines(collapse_angle_file(folder), {first, layer_line(request)}, platform::LineEnd::Lf);
}

std::optional<CollapseAngleRequest> read_collapse_angle_request(const std::filesystem::path& folder) {
  const auto lines = platform::read_lines(collapse_angle_file(folder));
  if (!lines) return std::nullopt;
  const auto data = data_line_indexes(*lines);
  if (data.size() < 2) return std::nullopt;
  CollapseAngleRequest request;
  std::istringstream first((*lines)[data[0]]);
  std::istringstream second((*lines)[data[1]]);
  if (!(first >> request.side >> request.case_number)) return std::nullopt;
  if (!(second >> request.top_level >> request.bottom_level >> request.angle_top >> request.angle_bottom)) {
    return std::nullopt;
  }
  check_layer_levels(request, data[1]);
  return request;
}

// Needs the request file to be there with both data lines; otherwise it returns false and writes
// nothing.
bool write_collapse_angle_answer(const std::filesystem::path& folder, const CollapseAngleRequest& answered) {
  const auto file = collapse_angle_file(folder);
  auto lines = platform::read_lines(file);
  if (!lines) return false;
  const auto data = data_line_indexes(*lines);
  if (data.size() < 2) return false;
  (*lines)[data[1]] = layer_line(answered);
  return platform::write_lines(file, *lines, platform::LineEnd::Lf);
}

CollapseAngleAnswer read_collapse_angle_answer(const std::filesystem::path& folder) {
  const platform::File file = platform::open_file(collapse_angle_file(folder), "r");
  std::string line;
  if (file == nullptr || !next_data_line(file.get(), line) || !next_data_line(file.get(), line)) return {};
  // The two levels come first on the line and are skipped to reach the angles.
  formats::next_token(line);
  formats::next_token(line);
  const std::string top = formats::next_token(line);
  const std::string bottom = formats::next_token(line);
  if (top.empty() || bottom.empty()) return {};
  const auto top_degrees = collapse_angle(top);
  // The top angle is judged first, so if both are bad the answer carries the top token. The text
  // is passed on as it stood in the file, with both angles 0.
  if (!top_degrees) return {CollapseAngleAnswer::Status::BadAngle, 0, 0, top};
  const auto bottom_degrees = collapse_angle(bottom);
  if (!bottom_degrees) return {CollapseAngleAnswer::Status::BadAngle, 0, 0, bottom};
  return {CollapseAngleAnswer::Status::Read, *top_degrees, *bottom_degrees, {}};
}

}  // namespace formats
