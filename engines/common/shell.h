#pragma once
// The shell every batch program stands on, and its failure convention.
//
// A batch program is a library routine run by run_program(): it returns exit
// code 0 after a normal run and 1 after a fatal error or a user's abort. A
// fatal path anywhere in the program calls fatal_error() (or end_program()),
// which unwinds to run_program() by throwing ProgramExit, so tests can call
// the routines directly and see the exit code.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/boxes.h"
#include "platform/file.h"
#include "platform/program_exit.h"

namespace engine {

// Largest table a batch program may allocate, in bytes.
inline constexpr std::size_t kMaxTableBytes = 65000;

// Runs a program's main routine: arguments are never read, a normal return
// gives 0, ProgramExit gives its code, anything else thrown gives the error
// box and 1. `caption` is the program's window caption, which names the
// program; this system shows no hidden window, so nothing displays it. While
// the routine runs, the program folder's names are kept
// (platform::CurrentFolderIndex). The first pages of the heap and the stack are
// mapped before the routine starts (platform::map_working_memory_at_once).
int run_program(std::string_view caption, const std::function<void()>& main_routine);

// Opens the file `name` of the current folder (any case of its name) with
// `mode`; when it cannot be opened, the error box `message` and exit code 1.
platform::File open_or_fail(std::string_view name, const char* mode, std::string_view message);

// The "waring" Yes/No question: Yes returns, No ends the program with code 1.
void ask_or_end(std::string_view text);

// The "waring" Yes/No question; true for Yes. The caller decides what No does.
bool ask_yes_no(std::string_view text);

// A notice with OK under its own caption and with the icon its subject calls
// for; the run goes on.
void show_notice(std::string_view caption, std::string_view text,
                 platform::boxes::BoxIcon icon = platform::boxes::BoxIcon::Information);

// The OK/Cancel box under its own caption; true for OK.
bool ask_ok_cancel(std::string_view caption, std::string_view text);

// Checks the size of a table about to be allocated: more than kMaxTableBytes
// shows "(ERROR)-配列の０クリアーで　n  が大きすぎます." and ends with code 1.
void check_table_size(std::size_t bytes);

// Zero-fills `bytes` bytes of `table` after check_table_size(); returns table.
void* zero_clear(void* table, std::size_t bytes);

// A zero-initialised table of `rows` rows of T, within kMaxTableBytes.
template <typename T>
std::vector<T> allocate_table(std::size_t rows) {
  check_table_size(rows * sizeof(T));
  return std::vector<T>(rows, T{});
}

}  // namespace engine
