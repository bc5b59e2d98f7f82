/*
 * Runs a batch program's main routine and turns its end into an exit code, and gives it message
 * boxes and a table size limit. Failing helpers do not return an error: they leave through
 * platform::fatal_error() or platform::end_program(), so a caller may use a result without testing
 * it.
 */
#include "engines/common/shell.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/boxes.h"
#include "platform/program_main.h"
#include "platform/text.h"
#include "platform/working_memory.h"

namespace engine {

int run_program(std::string_view /*caption*/, const std::function<void()>& main_routine) {
  platform::map_working_memory_at_once(platform::kBatchProgramHeapBytes, platform::kBatchProgramStackBytes);
  // Must stay a named local: it has to outlive the call below, during which the main routine opens
  // its files.
  const platform::CurrentFolderIndex folder_index;
  return platform::exit_code_of_main([&main_routine] {
    main_routine();
    return 0;
  });
}

platform::File open_or_fail(std::string_view name, const char* mode, std::string_view message) {
  platform::File file = platform::open_file_ci(name, mode);
  if (file == nullptr) platform::fatal_error(message);
  return file;
}

bool ask_yes_no(std::string_view text) {
  return platform::boxes::show(platform::boxes::BoxKind::Question, "waring", text) == platform::boxes::Answer::Yes;
}

void ask_or_end(std::string_view text) {
  if (!ask_yes_no(text)) platform::end_program(1);
}

void show_notice(std::string_view caption, std::string_view text, platform::boxes::BoxIcon icon) {
  platform::boxes::show(platform::boxes::BoxKind::Notice, icon, caption, text);
}

bool ask_ok_cancel(std::string_view caption, std::string_view text) {
  return platform::boxes::show(platform::boxes::BoxKind::OkCancel, caption, text) == platform::boxes::Answer::Ok;
}

void check_table_size(std::size_t bytes) {
  if (bytes <= kMaxTableBytes) return;
  platform::fatal_error("(ERROR)-配列の０クリアーで　" + std::to_string(bytes) + "  が大きすぎます.");
}

void* zero_clear(void* table, std::size_t bytes) {
  // The check comes first, so an oversized request leaves the table untouched.
  check_table_size(bytes);
  std::memset(table, 0, bytes);
  return table;
}

}  // namespace engine
