#pragma once
// Records of the report programs: plain data allocated on the heap per run,
// case or chapter and cleared before use, within the table limit that every
// batch program shares (engine::kMaxTableBytes).

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "engines/common/shell.h"

namespace report {

// Clears `bytes` bytes of `record`; more than engine::kMaxTableBytes ends the
// program with the error box. The engines' zero_clear under its report name.
inline void* zero_fill(void* record, std::size_t bytes) { return engine::zero_clear(record, bytes); }

// A new record of type T, zero-filled. When no memory can be had the program
// ends with the error box showing `failure_text`.
template <typename T>
std::unique_ptr<T> allocate_record(std::string_view failure_text) {
  static_assert(std::is_trivially_copyable_v<T>, "records are plain data");
  std::unique_ptr<T> record(new (std::nothrow) T);
  if (!record) platform::fatal_error(failure_text);
  zero_fill(record.get(), sizeof(T));
  return record;
}

}  // namespace report
