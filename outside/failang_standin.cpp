#include "outside/failang_standin.h"

#include <cstdio>
#include <sstream>

#include <strings.h>

#include "formats/failang_dat.h"
#include "formats/typed_number.h"
#include "platform/dialog_program.h"
#include "platform/script.h"
#include "platform/text.h"

namespace outside {

namespace {

using formats::CollapseAngleRequest;

const char* side_name(int side) {
  return side == formats::kAnchoragePassiveSide ? "控え工の受働側" : "矢板前面の受働側";
}

const char* case_name(int side, int case_number) {
  if (side == formats::kAnchoragePassiveSide && case_number == 0) return "常時";
  if (side == formats::kAnchoragePassiveSide && case_number == 2) return "けん引時";
  return "地震時";
}

// An angle the engine found, or "?" for the one the user enters.
std::string angle_text(double angle) {
  if (angle < 0) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f°", angle);
  return text;
}

// A collapse angle a soil can have, in degrees: a number between 0 and 90,
// read as the main window reads a typed number.
std::optional<double> angle_of(const std::string& word) {
  const auto angle = formats::parse_number(word);
  if (!angle || *angle <= 0 || *angle >= 90) return std::nullopt;
  return angle;
}

// The question of the entry dialog: which layer lacks which angle.
std::string question(const CollapseAngleRequest& request) {
  // The front wall's layers are given by their levels, the anchorage's by
  // their depths below the tie member.
  const char* where = request.side == formats::kAnchoragePassiveSide ? "深さ" : "標高";
  char layer[160];
  std::snprintf(layer, sizeof layer, "土層 %s %.3f m ～ %.3f m", where, request.top_level, request.bottom_level);
  return std::string("【") + case_name(request.side, request.case_number) + "】" + side_name(request.side) +
         "の崩壊角が計算できませんでした。\n" + layer + "\n崩壊角 (度): 上端 " + angle_text(request.angle_top) +
         "、下端 " + angle_text(request.angle_bottom) +
         "\n\n上端と下端の崩壊角 (度) を空白で区切って入力してください。";
}

// Why `answer` gives no angles.
std::string refusal(const std::string& answer) {
  return "「" + answer +
         "」は崩壊角として使えません。\n崩壊角は 0 度より大きく 90 度より小さい数値で入力してください。";
}

bool is_cancel(const std::string& answer) { return ::strcasecmp(answer.c_str(), "cancel") == 0; }

void log_answer(const CollapseAngleRequest& request, const std::string& outcome) {
  std::fprintf(stderr, "[FAILANG] side %d case %d, layer %.3f to %.3f -> %s\n", request.side, request.case_number,
               request.top_level, request.bottom_level, outcome.c_str());
}

// The angles from the script: an answer that gives none is refused and the
// next one taken; "cancel" or the end of the script gives none.
std::optional<std::pair<double, double>> scripted_angles(const CollapseAngleRequest& request) {
  while (const auto line = platform::script::next_answer()) {
    // The answers file is UTF-8 text, like every file a user writes for the
    // system's tools; the answer is read as the dialog's CP932 answer is.
    const std::string answer = platform::utf8_to_cp932(*line);
    if (is_cancel(answer)) break;
    if (const auto angles = parse_collapse_angle_answer(answer)) return angles;
    log_answer(request, platform::cp932_to_utf8(refusal(answer)));
  }
  return std::nullopt;
}

// The angles the user enters on the desktop, asked again with the reason
// while they are no collapse angles; nullopt when the user cancels.
std::optional<std::pair<double, double>> entered_angles(const CollapseAngleRequest& request) {
  std::string reason;
  std::string typed;
  for (;;) {
    const std::string prompt = reason.empty() ? question(request) : reason + "\n\n" + question(request);
    const auto answer = platform::dialogs::ask({"entry", "崩壊角の入力", prompt, typed});
    if (!answer) platform::dialogs::cannot_ask(prompt);
    if (answer->empty()) return std::nullopt;  // the user cancelled
    if (const auto angles = parse_collapse_angle_answer(*answer)) return angles;
    reason = refusal(*answer);
    typed = *answer;
  }
}

}  // namespace

std::optional<std::pair<double, double>> parse_collapse_angle_answer(const std::string& answer) {
  std::string text = formats::with_half_width_number_chars(answer);
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(text);
  std::vector<double> angles;
  std::string word;
  while (in >> word) {
    const auto angle = angle_of(word);
    if (!angle) return std::nullopt;
    angles.push_back(*angle);
  }
  if (angles.empty() || angles.size() > 2) return std::nullopt;
  return std::make_pair(angles.front(), angles.back());
}

int answer_collapse_angle_request(const std::filesystem::path& folder) {
  auto request = formats::read_collapse_angle_request(folder);
  if (!request) return 1;
  if (request->angle_top >= 0 && request->angle_bottom >= 0) return 0;

  std::optional<std::pair<double, double>> angles;
  if (platform::script::is_scripted()) {
    angles = scripted_angles(*request);
  } else if (platform::dialogs::user_at_display()) {
    angles = entered_angles(*request);
  }
  if (!angles) {
    log_answer(*request, "(no angles)");
    return 0;
  }
  char answered[64];
  std::snprintf(answered, sizeof answered, "%g %g", angles->first, angles->second);
  log_answer(*request, answered);

  if (request->angle_top < 0) request->angle_top = angles->first;
  if (request->angle_bottom < 0) request->angle_bottom = angles->second;
  return formats::write_collapse_angle_answer(folder, *request) ? 0 : 1;
}

}  // namespace outside
