#include "platform/boxes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/dialog_program.h"
#include "platform/script.h"
#include "platform/text.h"

namespace platform::boxes {

namespace {

Handler& custom_handler() {
  static Handler handler;
  return handler;
}

Answer safe_answer(BoxKind kind) { return kind == BoxKind::Question ? Answer::No : Answer::Ok; }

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
std::optional<Answer> parse_answer(BoxKind kind, std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (kind == BoxKind::Question) {
    if (word == "yes") return Answer::Yes;
    if (word == "no") return Answer::No;
    return std::nullopt;
  }
  if (kind == BoxKind::OkCancel && word == "cancel") return Answer::Cancel;
  if (word == "ok") return Answer::Ok;
  return std::nullopt;
}

const char* buttons_name(BoxKind kind) {
  switch (kind) {
    case BoxKind::Question:
      return "yesno";
    case BoxKind::OkCancel:
      return "okcancel";
    case BoxKind::Error:
    case BoxKind::Notice:
      return "ok";
  }
  return "ok";
}

const char* icon_name(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Error:
      return "error";
    case BoxIcon::Warning:
      return "warning";
    case BoxIcon::Question:
      return "question";
    case BoxIcon::Information:
      return "information";
  }
  return "information";
}

// The box on the user's display; nullopt when it cannot be shown there or
// its answer does not fit the box.
std::optional<Answer> ask_on_display(const Box& box) {
  const auto word = dialogs::ask(dialog_arguments(box));
  if (!word) return std::nullopt;
  return parse_answer(box.kind, *word);
}

// The scripted answer, or the answer that stops safely when the script has
// none left or its answer does not fit the box; `note` then says so.
Answer answer_unattended(BoxKind kind, std::string& note) {
  const auto word = script::next_answer();
  if (!word) return safe_answer(kind);
  if (auto answer = parse_answer(kind, *word)) return *answer;
  note = script::refusal_note(*word);
  return safe_answer(kind);
}

}  // namespace

BoxIcon default_icon(BoxKind kind) {
  switch (kind) {
    case BoxKind::Error:
      return BoxIcon::Error;
    case BoxKind::Question:
    case BoxKind::OkCancel:
      return BoxIcon::Warning;
    case BoxKind::Notice:
      return BoxIcon::Information;
  }
  return BoxIcon::Information;
}

std::vector<std::string> dialog_arguments(const Box& box) {
  return {"box", buttons_name(box.kind), icon_name(box.icon), box.caption, box.text};
}

void set_handler(Handler handler) { custom_handler() = std::move(handler); }

Answer show(BoxKind kind, std::string_view caption, std::string_view text) {
  return show(kind, default_icon(kind), caption, text);
}

Answer show(BoxKind kind, BoxIcon icon, std::string_view caption, std::string_view text) {
  Box box{kind, icon, std::string(caption), std::string(text)};
  if (custom_handler()) return custom_handler()(box);

  const std::string seen = "[" + box.caption + "] " + box.text;
  std::optional<Answer> answer;
  std::string note;
  if (dialogs::user_at_display()) {
    // The user's answer or none: a default taken unseen could change the design.
    answer = ask_on_display(box);
    if (!answer) dialogs::cannot_ask(box.text);
  } else {
    answer = answer_unattended(kind, note);
  }
  std::fprintf(stderr, "%s -> %s%s\n", cp932_to_utf8(seen).c_str(), answer_name(*answer), note.c_str());
  return *answer;
}

}  // namespace platform::boxes
