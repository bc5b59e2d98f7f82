#pragma once
// The numbered fields of a chapter file read back by the tests: a control
// line "$0  TEMPLATE" places a row template, and the field lines that follow
// it are "NN  text" until the next control line.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

using Lines = std::vector<std::string>;

// The text of field `field` ("01") of every placement of `row_template`, in order.
Lines field_values(const Lines& chapter, const std::string& row_template, const std::string& field);

// The field lines that follow the `occurrence`-th line equal to `placement`,
// up to the next control line.
Lines block_after(const Lines& lines, const std::string& placement, int occurrence = 0);

// The text of field `number` in a block, if it is there.
std::optional<std::string> field_of(const Lines& block, int number);

// How many lines equal `text`.
int count_of(const Lines& lines, const std::string& text);

// Multiplies by `factor` the number field `field` of the `nth` placement of
// `row_template` starts with, in the chapter file `file`, keeping its
// decimals and what follows it ("1.500 m"); the field's line before and
// after (both empty when the chapter has no such field).
std::pair<std::string, std::string> scale_field(const std::filesystem::path& file, const std::string& row_template,
                                                int nth, int field, double factor);

}  // namespace test_support
