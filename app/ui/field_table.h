#pragma once
// Tables that give some fields of the main window a value of their own (a
// number pattern, a domain, a hint): each row names a control array and the
// indexes of the fields it speaks for.

#include <algorithm>
#include <string_view>
#include <vector>

namespace ui {

// The first row of `rows` that lists field `group`(`index`), or nullptr
// when none does. A row holds `group`, the array's name, and `indexes`.
template <typename Row>
const Row* row_of_field(const std::vector<Row>& rows, std::string_view group, int index) {
  const auto lists_field = [&](const Row& row) {
    return group == row.group && std::ranges::find(row.indexes, index) != row.indexes.end();
  };
  const auto found = std::ranges::find_if(rows, lists_field);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace ui
