#include "platform/script.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace platform::script {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

const char* script_path() {
  const char* path = std::getenv("PMV_SCRIPT");
  return (path != nullptr && *path != '\0') ? path : nullptr;
}

}  // namespace

std::string refusal_note(const std::string& answer) {
  return cp932_to_utf8(" (「") + answer + cp932_to_utf8("」はこの確認のボタンにないため断りました)");
}

bool is_scripted() { return script_path() != nullptr; }

std::optional<std::string> next_answer() {
  const char* path = script_path();
  if (path == nullptr) return std::nullopt;
  auto lines = read_lines(path);
  if (!lines) return std::nullopt;
  // An editor may open a UTF-8 file with a byte-order mark, which is no part
  // of the first line.
  if (!lines->empty() && lines->front().starts_with(kUtf8ByteOrderMark)) {
    lines->front().erase(0, std::string_view(kUtf8ByteOrderMark).size());
  }
  std::optional<std::string> answer;
  std::vector<std::string> rest;
  for (const auto& line : *lines) {
    const std::string text = trimmed(line);
    if (!answer && !text.empty() && text[0] != '#') {
      answer = text;
      continue;
    }
    if (answer) rest.push_back(line);
  }
  // The rest goes back without the answer taken. Should that fail, the next
  // question reads the same answer again, as it would from an unwritable file.
  if (answer) static_cast<void>(write_lines(path, rest, LineEnd::Lf));
  return answer;
}

}  // namespace platform::script
