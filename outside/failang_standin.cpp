#include "outside/failang_standin.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include <strings.h>

#include "formats/failang_dat.h"
#include "formats/typed_number.h"
#include "platform/dialog_program.h"
#include "platform/program_exit.h"
#include "platform/script.h"
#include "platform/text.h"

namespace outside {

namespace {

using formats::CollapseAngleRequest;

const char* side_name(int side) {
  switch (side) {
    case formats::kAnchoragePassiveSide:
      return "控え工の受働側";
    case formats::kAnchorPlatePassiveSide:
      return "控え版前面の受働側";
    default:
      return "矢板前面の受働側";
  }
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

// A collapse angle a soil can have, in degrees: more than 0 and less than 90.
bool is_collapse_angle(double angle) { return angle > 0 && angle < 90; }

// What the user is asked to type, after the reason an answer was refused.
constexpr const char* kAngleRule = "崩壊角は 0 度より大きく 90 度より小さい数値で入力してください。";
constexpr const char* kSeparatorRule = "上端と下端の崩壊角は空白、「,」または「、」で区切ってください。";

// `text` (code page 932) with the blanks and separators a user puts between
// the two angles written as half-width blanks: the full-width blank, the comma
// in its half-width and full-width forms and the ideographic comma. Every
// other character stays as typed, so that a refusal quotes it.
std::string with_separators_as_blanks(const std::string& text) {
  constexpr unsigned char kPunctuationLead = 0x81, kFullWidthBlank = 0x40, kIdeographicComma = 0x41,
                          kFullWidthComma = 0x43;
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (!platform::is_cp932_lead_byte(lead) || i + 1 == text.size()) {
      plain.push_back(text[i] == ',' ? ' ' : text[i]);
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    if (lead == kPunctuationLead &&
        (trail == kFullWidthBlank || trail == kIdeographicComma || trail == kFullWidthComma)) {
      plain.push_back(' ');
    } else {
      plain.append(text, i, 2);
    }
    ++i;
  }
  return plain;
}

bool is_digit_or_point(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The characters that join two numbers in `word` ("30;35" gives ";",
// "３０；３５" gives "；"), or empty when the word is not a number, something
// else and a number again. Digits and points are never a trail byte of code
// page 932, so the text between them is whole characters.
std::string separator_between_numbers(const std::string& word) {
  const std::string plain = formats::with_half_width_number_chars(word);
  std::size_t first_end = 0;
  while (first_end < plain.size() && is_digit_or_point(plain[first_end])) ++first_end;
  if (first_end == 0 || !formats::parse_number(plain.substr(0, first_end))) return {};
  std::size_t second_start = first_end;
  while (second_start < plain.size() && !is_digit_or_point(plain[second_start])) ++second_start;
  if (second_start == plain.size() || second_start == first_end) return {};
  return plain.substr(first_end, second_start - first_end);
}

// The words of an answer, as typed, between its blanks and separators.
std::vector<std::string> answer_words(const std::string& answer) {
  std::istringstream text(with_separators_as_blanks(answer));
  std::vector<std::string> words;
  for (std::string word; text >> word;) words.push_back(word);
  return words;
}

// Why `word` is no collapse angle: the answer is quoted as typed, with the
// word when the answer holds more than it ("「35度 40」の「35度」").
std::string word_refusal(const std::string& answer, const std::string& word, bool alone) {
  const std::string quoted = alone ? "「" + word + "」" : "「" + answer + "」の「" + word + "」";
  if (formats::parse_number(word)) return quoted + "は崩壊角として使えません。\n" + kAngleRule;
  if (const std::string separator = separator_between_numbers(word); !separator.empty())
    return "「" + answer + "」の「" + separator + "」は区切りに使えません。\n" + kSeparatorRule;
  return quoted + "は数値ではありません。\n" + kAngleRule;
}

// The layer as the user reads it: the front wall's layers are given by their
// levels, the anchorage's by their depths below the tie member.
std::string layer_text(const CollapseAngleRequest& request) {
  const char* where = request.side == formats::kAnchoragePassiveSide ? "深さ" : "標高";
  char layer[160];
  std::snprintf(layer, sizeof layer, "土層 %s %.3f m ～ %.3f m", where, request.top_level, request.bottom_level);
  return layer;
}

// The case and the side whose layer lacks an angle: "【地震時】矢板前面の受働側".
std::string case_and_side(const CollapseAngleRequest& request) {
  return std::string("【") + case_name(request.side, request.case_number) + "】" + side_name(request.side);
}

// The question of the entry dialog: which layer lacks which angle.
std::string question(const CollapseAngleRequest& request) {
  return case_and_side(request) + "の崩壊角が計算できませんでした。\n" + layer_text(request) + "\n崩壊角 (度): 上端 " +
         angle_text(request.angle_top) + "、下端 " + angle_text(request.angle_bottom) +
         "\n\n上端と下端の崩壊角 (度) を空白、「,」または「、」で区切って入力してください。";
}

bool is_cancel(const std::string& answer) { return ::strcasecmp(answer.c_str(), "cancel") == 0; }

// One line on standard error (UTF-8): the layer asked about and what came of
// it (`outcome`, code page 932), a refusal's lines joined.
void log_answer(const CollapseAngleRequest& request, std::string outcome) {
  std::erase(outcome, '\n');
  const std::string line = "[FAILANG] " + case_and_side(request) + " " + layer_text(request) + " -> " + outcome;
  std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(line).c_str());
}

// The angles from the script: an answer that gives none is refused and the
// next one taken; "cancel" or the end of the script gives none.
std::optional<std::pair<double, double>> scripted_angles(const CollapseAngleRequest& request) {
  while (const auto line = platform::script::next_answer()) {
    // The answers file is UTF-8 text, like every file a user writes for the
    // system's tools; the answer is read as the dialog's CP932 answer is.
    const std::string answer = platform::utf8_to_cp932(*line);
    if (is_cancel(answer)) break;
    const EnteredAngles read = read_entered_angles(answer);
    if (read.angles) return read.angles;
    log_answer(request, read.refusal);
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
    const EnteredAngles read = read_entered_angles(*answer);
    if (read.angles) return read.angles;
    reason = read.refusal;
    typed = *answer;
  }
}

}  // namespace

const char* const kNoAnglesLogged = "崩壊角の入力なし";

EnteredAngles read_entered_angles(const std::string& answer) {
  const std::vector<std::string> words = answer_words(answer);
  if (words.empty()) return {std::nullopt, std::string("崩壊角が入力されていません。\n") + kAngleRule};
  std::vector<double> angles;
  for (const std::string& word : words) {
    const auto angle = formats::parse_number(word);
    if (!angle || !is_collapse_angle(*angle)) return {std::nullopt, word_refusal(answer, word, words.size() == 1)};
    angles.push_back(*angle);
  }
  if (angles.size() > 2)
    return {std::nullopt, "「" + answer + "」には " + std::to_string(angles.size()) +
                              " つの角度があります。\n崩壊角は上端と下端の 2 つまで入力してください。"};
  return {std::make_pair(angles.front(), angles.back()), {}};
}

void answer_collapse_angle_request(const std::filesystem::path& folder) {
  auto request = formats::read_collapse_angle_request(folder);
  if (!request) platform::fatal_error(std::string("(ERROR)-") + formats::kCollapseAngleFile + "が読み込めません.");
  if (request->angle_top >= 0 && request->angle_bottom >= 0) return;

  std::optional<std::pair<double, double>> angles;
  if (platform::script::is_scripted()) {
    angles = scripted_angles(*request);
  } else if (platform::dialogs::user_at_display()) {
    angles = entered_angles(*request);
  }
  if (!angles) {
    log_answer(*request, kNoAnglesLogged);
    return;
  }
  char answered[64];
  std::snprintf(answered, sizeof answered, "%g %g", angles->first, angles->second);
  log_answer(*request, answered);

  if (request->angle_top < 0) request->angle_top = angles->first;
  if (request->angle_bottom < 0) request->angle_bottom = angles->second;
  if (!formats::write_collapse_angle_answer(folder, *request))
    platform::fatal_error(std::string("(ERROR)-") + formats::kCollapseAngleFile + "が書き込めません.");
}

}  // namespace outside
