#include "platform/working_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::uintptr_t kPageBytes = 4096;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::uintptr_t page_start(std::uintptr_t address) { return address & ~(kPageBytes - 1); }

bool populate(std::uintptr_t from, std::uintptr_t to) {
  return from < to && ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
}

bool map_heap(std::size_t bytes) {
  if (bytes == 0) return false;
  const int limit = static_cast<int>(2 * bytes);
  // Blocks smaller than twice the mapped size stay on the heap instead of in
  // mappings of their own, and freed pages stay with the process.
  ::mallopt(M_MMAP_THRESHOLD, limit);
  ::mallopt(M_TRIM_THRESHOLD, limit);
  // One block of that size grows the heap by as much; freed, it leaves the
  // pages mapped for the blocks that follow.
  void* block = std::malloc(bytes);
  if (block == nullptr) return false;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const bool mapped = populate(page_start(start), page_start(start + bytes));
  std::free(block);
  return mapped;
}

// A range that reaches below the stack's mapping maps nothing.
[[gnu::noinline]] void map_stack(std::size_t bytes) {
  const auto frame = page_start(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
  if (bytes > 0 && bytes < frame) populate(frame - bytes, frame);
}

}  // namespace

bool map_working_memory_at_once(std::size_t heap_bytes, std::size_t stack_bytes) {
  // The address sanitizer keeps its own watch over the heap and the stack.
  if (kSanitized) return false;
  static bool done = false;
  if (done) return false;
  done = true;
  map_stack(stack_bytes);
  return map_heap(heap_bytes);
}

}  // namespace platform
