/*
 * Answers boxes and file dialogs with nobody at the screen. One desktop takes its answers from
 * queues and records the requests; the other reads them from the platform's script and writes each
 * box and file dialog to standard error. Both replace an answer that the box has no button for. In
 * the script, boxes and file dialogs share one sequence, so its lines must follow the order in
 * which the program asks.
 */
#include "app/ui/scripted_desktop.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/ui/form.h"
#include "platform/script.h"
#include "platform/text.h"

namespace ui {

Answer ScriptedDesktop::show_box(const MessageBox& box) {
  boxes_shown.push_back(box);
  if (box_answers.empty()) return safe_answer(box.buttons);
  const Answer answer = box_answers.front();
  box_answers.pop_front();
  // A queued answer is used up even when it does not fit: Yes queued for an OK box returns Ok, and
  // the next box takes the next entry.
  return answer_fits(box.buttons, answer) ? answer : safe_answer(box.buttons);
}

std::optional<std::filesystem::path> ScriptedDesktop::choose_file(const FileDialogRequest& request) {
  file_requests.push_back(request);
  // An empty queue gives the same result as a cancelled dialog.
  if (file_answers.empty()) return std::nullopt;
  auto answer = file_answers.front();
  file_answers.pop_front();
  return answer;
}

void ScriptedDesktop::show_modal(Form& form) {
  modal_forms.push_back(form.name());
  form.load();
  if (on_modal) on_modal(form);
  if (!form.closed()) form.close();
}

void ScriptedDesktop::show_modeless(Form& form) {
  modeless_forms.push_back(form.name());
  form.load();
}

void ScriptedDesktop::close_form(Form& form) {
  closed_forms.push_back(form.name());
  form.close();
}

void ScriptedDesktop::open_help(const std::filesystem::path& file, const std::string& topic) {
  help_opened.push_back(file.string() + "#" + topic);
}

namespace {

std::string lower(std::string word) {
  // The byte goes through unsigned char because std::tolower is undefined for negative values,
  // which bytes above 0x7F can be in a plain char.
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word;
}

std::optional<Answer> parse_answer(const std::string& word) {
  const std::string w = lower(word);
  if (w == "yes") return Answer::Yes;
  if (w == "no") return Answer::No;
  if (w == "cancel") return Answer::Cancel;
  if (w == "ok") return Answer::Ok;
  return std::nullopt;
}

// The answer as the log of the batch programs' boxes names it.
const char* answer_name(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return "OK";
    case Answer::Cancel:
      return "Cancel";
    case Answer::Yes:
      return "Yes";
    case Answer::No:
      return "No";
  }
  return "?";
}

}  // namespace

Answer ScriptDesktop::show_box(const MessageBox& box) {
  // The fallback is set first and stays when the script has no answer left or its word does not
  // fit. "yes" for an OK/Cancel box keeps the fallback and adds a refusal note to the log.
  Answer answer = unanswered_(box.buttons);
  std::string note;
  if (const auto word = platform::script::next_answer()) {
    const auto parsed = parse_answer(*word);
    if (parsed && answer_fits(box.buttons, *parsed)) {
      answer = *parsed;
    } else {
      note = platform::script::refusal_note(*word);
    }
  }
  std::fprintf(stderr, "[%s] %s -> %s%s\n", platform::cp932_to_utf8(box.title).c_str(),
               platform::cp932_to_utf8(box.text).c_str(), answer_name(answer), note.c_str());
  return answer;
}

void log_file_dialog(const FileDialogRequest& request, const std::optional<std::filesystem::path>& answer) {
  const char* dialog = request.mode == FileDialogRequest::Mode::Open ? "開く" : "名前を付けて保存";
  std::fprintf(stderr, "[%s] -> %s\n", platform::cp932_to_utf8(dialog).c_str(), answer ? answer->c_str() : "Cancel");
}

std::optional<std::filesystem::path> ScriptDesktop::choose_file(const FileDialogRequest& request) {
  const auto line = platform::script::next_answer();
  std::optional<std::filesystem::path> answer;
  // A script that has run out and the word "cancel" in any case both leave the answer empty. Any
  // other line becomes the path as it stands.
  if (line && lower(*line) != "cancel") answer = *line;
  log_file_dialog(request, answer);
  return answer;
}

void ScriptDesktop::show_modal(Form& form) {
  form.load();
  // Nobody can work the form, so it is closed as soon as it has loaded.
  form.close();
}

void ScriptDesktop::show_modeless(Form& form) { form.load(); }

void ScriptDesktop::close_form(Form& form) { form.close(); }

}  // namespace ui
