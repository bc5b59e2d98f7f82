#pragma once
// Damaged copies of a text file for the fuzz tests: cut short, a line dropped,
// doubled, blanked, replaced by another line or cut after its first value, a
// run of lines of zeros inserted, two lines or two values of a line swapped
// (levels out of order), a byte replaced by a Shift_JIS lead byte, or one
// value replaced by an extreme or malformed one (huge and negative numbers and
// kinds beyond int, NaN and infinity as text, hexadecimal, invalid Shift_JIS
// bytes).

#include <random>
#include <string>
#include <vector>

namespace test_support {

// `text` split after each line feed (the line ends kept).
std::vector<std::string> split_lines(const std::string& text);

// One damaged copy of `text`, drawn with `random` (seed it so that a failure
// can be repeated).
std::string mutate(const std::string& text, std::mt19937& random);

}  // namespace test_support
