#include "platform/boxes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/process.h"
#include "platform/script.h"
#include "platform/text.h"

namespace platform::boxes {

namespace {

Handler& custom_handler() {
  static Handler handler;
  return handler;
}

Answer safe_answer(Kind kind) { return kind == Kind::Question ? Answer::No : Answer::Ok; }

const char* answer_name(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
  }
  return "?";
}

// A scripted word that fits the box, or nullopt.
std::optional<Answer> parse_answer(Kind kind, std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (kind == Kind::Question) {
    if (word == "yes") return Answer::Yes;
    if (word == "no") return Answer::No;
    return std::nullopt;
  }
  if (kind == Kind::OkCancel && word == "cancel") return Answer::Cancel;
  if (word == "ok") return Answer::Ok;
  return std::nullopt;
}

bool has_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// A real dialog through zenity; nullopt when it cannot be shown.
std::optional<Answer> ask_on_display(Kind kind, const std::string& caption, const std::string& text) {
  if (!has_display()) return std::nullopt;
  const auto zenity = process::find_in_path("zenity");
  if (!zenity) return std::nullopt;
  std::vector<std::string> args;
  switch (kind) {
    case Kind::Error: args = {"--error"}; break;
    case Kind::Question: args = {"--question", "--ok-label=Yes", "--cancel-label=No"}; break;
    case Kind::Notice: args = {"--info"}; break;
    case Kind::OkCancel: args = {"--question", "--ok-label=OK", "--cancel-label=Cancel"}; break;
  }
  args.push_back("--title=" + cp932_to_utf8(caption));
  args.push_back("--text=" + cp932_to_utf8(text));
  args.push_back("--no-markup");
  const auto outcome = process::run(*zenity, args, {});
  if (!outcome.started || !outcome.exited) return std::nullopt;
  const bool accepted = outcome.exit_code == 0;
  switch (kind) {
    case Kind::Question: return accepted ? Answer::Yes : Answer::No;
    case Kind::OkCancel: return accepted ? Answer::Ok : Answer::Cancel;
    default: return Answer::Ok;
  }
}

Answer answer_unattended(Kind kind) {
  if (auto word = script::next_answer()) {
    if (auto answer = parse_answer(kind, *word)) return *answer;
  }
  return safe_answer(kind);
}

}  // namespace

void set_handler(Handler handler) { custom_handler() = std::move(handler); }

Answer show(Kind kind, std::string_view caption, std::string_view text) {
  Box box{kind, std::string(caption), std::string(text)};
  if (custom_handler()) return custom_handler()(box);

  std::optional<Answer> answer;
  if (!script::is_scripted()) answer = ask_on_display(kind, box.caption, box.text);
  if (!answer) answer = answer_unattended(kind);
  std::fprintf(stderr, "[%s] %s -> %s\n", cp932_to_utf8(box.caption).c_str(),
               cp932_to_utf8(box.text).c_str(), answer_name(*answer));
  return *answer;
}

}  // namespace platform::boxes
