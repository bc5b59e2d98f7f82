/*
 * Ends the run once count reaches capacity, as the next row's index would be count.
 */
#include "engines/epress/load_tables.h"

#include "engines/common/shell.h"

namespace epress {

void ensure_room(int count, int capacity, std::string_view message) {
  if (count >= capacity) platform::fatal_error(message);
}

}  // namespace epress
