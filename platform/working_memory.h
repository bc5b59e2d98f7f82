#pragma once
// The first pages of a short-lived program's heap and stack, mapped in one
// request each.
//
// A batch program runs for milliseconds and touches a few hundred kilobytes
// of heap and up to a hundred of stack. On a virtual machine the first touch
// of each page traps into the kernel, and those traps can cost more than the
// program's own work; mapping the pages in one request spares them. A page
// the program never uses costs only its zeroing.

#include <cstddef>

namespace platform {

// How much heap and stack a batch program maps at its start. The stack part
// stays within the 128 KiB the kernel lays out below a new program's
// arguments.
inline constexpr std::size_t kBatchProgramHeapBytes = 512 * 1024;
inline constexpr std::size_t kBatchProgramStackBytes = 112 * 1024;

// Maps `heap_bytes` of heap at once and keeps the heap from giving pages back
// or serving blocks below that size from mappings of their own, so that the
// program's blocks come from the mapped pages; maps `stack_bytes` of stack
// below the caller's frame. The first call of a process acts; later calls do
// nothing, and neither does a sanitized build, whose allocator and stack
// checks keep memory of their own. Returns whether the heap pages were
// mapped.
bool map_working_memory_at_once(std::size_t heap_bytes, std::size_t stack_bytes);

}  // namespace platform
