#pragma once
// The scripted answer source that stands in for a user at the keyboard.
//
// When the environment variable PMV_SCRIPT names a file, every question of
// every program (message boxes, the collapse-angle and candidate stand-ins)
// takes the next line of that file as its answer and removes it, so a chain of
// programs shares one queue. Lines are trimmed; blank lines and lines that
// begin with '#' are skipped. With no script, or when it is used up, there is
// no answer and the asker takes the answer that stops safely.

#include <optional>
#include <string>

namespace platform::script {

// The next scripted answer, removed from the queue; nullopt when none is left.
std::optional<std::string> next_answer();

// What the log line of a question adds when it refused the scripted answer
// `answer` and took another (UTF-8): " (「ANSWER」はこの確認のボタンにないため断りました)".
std::string refusal_note(const std::string& answer);

// True when PMV_SCRIPT is set (even to an empty queue): the session is
// unattended and no real dialog may be shown.
bool is_scripted();

}  // namespace platform::script
