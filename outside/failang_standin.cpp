#include "outside/failang_standin.h"

#include <cstdio>
#include <sstream>

#include "platform/dialog_program.h"
#include "platform/script.h"
#include "platform/text.h"

namespace outside {

namespace {

const char* side_name(int side) { return side == 1 ? "控え工の受働側" : "矢板前面の受働側"; }

const char* case_name(int side, int case_number) {
  if (side == 1 && case_number == 0) return "常時";
  if (side == 1 && case_number == 2) return "けん引時";
  return "地震時";
}

// An angle the engine found, or "?" for the one the user enters.
std::string angle_text(double angle) {
  if (angle < 0) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f°", angle);
  return text;
}

// Asks the user on the desktop; nullopt when no dialog can be shown or the
// user cancels.
std::optional<std::string> ask_on_display(const CollapseAngleRequest& request) {
  // The front wall's layers are given by their levels, the anchorage's by
  // their depths below the tie member.
  const char* where = request.side == 1 ? "深さ" : "標高";
  char layer[160];
  std::snprintf(layer, sizeof layer, "土層 %s %.3f m ～ %.3f m", where, request.top_level, request.bottom_level);
  const std::string prompt = std::string("【") + case_name(request.side, request.case_number) + "】" +
                             side_name(request.side) + "の崩壊角が計算できませんでした。\n" + layer +
                             "\n崩壊角 (度): 上端 " + angle_text(request.angle_top) + "、下端 " +
                             angle_text(request.angle_bottom) +
                             "\n\n上端と下端の崩壊角 (度) を空白で区切って入力してください。";
  auto answer = platform::dialogs::ask({"entry", "崩壊角の入力", prompt, ""});
  if (answer && answer->empty()) return std::nullopt;  // the user cancelled
  return answer;
}

std::vector<std::size_t> data_line_indexes(const std::vector<std::string>& lines) {
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] != '$') indexes.push_back(i);
  }
  return indexes;
}

}  // namespace

std::optional<CollapseAngleRequest> parse_collapse_angle_request(
    const std::vector<std::string>& lines) {
  const auto data = data_line_indexes(lines);
  if (data.size() < 2) return std::nullopt;
  CollapseAngleRequest request;
  std::istringstream first(lines[data[0]]);
  std::istringstream second(lines[data[1]]);
  if (!(first >> request.side >> request.case_number)) return std::nullopt;
  if (!(second >> request.top_level >> request.bottom_level >> request.angle_top >>
        request.angle_bottom)) {
    return std::nullopt;
  }
  return request;
}

std::optional<std::pair<double, double>> parse_collapse_angle_answer(const std::string& answer) {
  std::string text = answer;
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(text);
  double top = 0, bottom = 0;
  if (!(in >> top)) return std::nullopt;
  if (!(in >> bottom)) bottom = top;
  std::string rest;
  if (in >> rest) return std::nullopt;
  if (top < 0 || bottom < 0) return std::nullopt;
  return std::make_pair(top, bottom);
}

int answer_collapse_angle_request(const std::filesystem::path& folder) {
  const auto file = platform::find_file_ci(folder, "FAILANG.DAT");
  auto lines = platform::read_lines(file);
  if (!lines) return 1;
  auto request = parse_collapse_angle_request(*lines);
  if (!request) return 1;
  if (request->angle_top >= 0 && request->angle_bottom >= 0) return 0;

  auto answer = platform::script::next_answer();
  if (!answer) answer = ask_on_display(*request);
  const auto angles = answer ? parse_collapse_angle_answer(*answer) : std::nullopt;
  std::fprintf(stderr, "[FAILANG] side %d case %d, layer %.3f to %.3f -> %s\n", request->side,
               request->case_number, request->top_level, request->bottom_level,
               angles ? answer->c_str() : "(no angles)");
  if (!angles) return 0;

  if (request->angle_top < 0) request->angle_top = angles->first;
  if (request->angle_bottom < 0) request->angle_bottom = angles->second;
  char line[160];
  std::snprintf(line, sizeof line, "%lf %lf %lf %lf", request->top_level, request->bottom_level,
                request->angle_top, request->angle_bottom);
  (*lines)[data_line_indexes(*lines)[1]] = line;
  return platform::write_lines(file, *lines, platform::LineEnd::Lf) ? 0 : 1;
}

}  // namespace outside
