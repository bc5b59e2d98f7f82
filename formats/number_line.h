#pragma once
// Lines of numbers as the result files hold them: ints as "%d" prints them,
// reals as "%f" prints them, one blank between. A result file holds thousands
// of such numbers; printf reads its format anew for each, which costs an
// engine more than much of its calculation, so the line is put together here
// digit for digit as printf would print it and goes to the file in one write.

#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace formats {

// `value` with `precision` decimals (0 to 40) as printf's "%.*f" prints it,
// written at `at`; the end of the text. `at` has room for kWidestFixed
// characters and the precision.
inline constexpr int kWidestFixed = 312;
char* put_fixed(char* at, double value, int precision);

class NumberLine {
public:
  explicit NumberLine(std::FILE* file) : file_(file) {}
  NumberLine(const NumberLine&) = delete;
  NumberLine& operator=(const NumberLine&) = delete;

  NumberLine& integer(int value);
  NumberLine& real(double value);
  NumberLine& reals(std::initializer_list<double> values);
  // A word that stands in a number's place ("0.0", "-9999.9"), as it is.
  NumberLine& word(std::string_view text);
  // The line feed; the line goes to the file.
  void end();

private:
  // "%f": six decimals.
  static constexpr int kRealDecimals = 6;
  // The widest number: "%f" of the largest double has 309 digits before the
  // point, a sign, the point and six decimals.
  static constexpr int kWidestNumber = kWidestFixed + kRealDecimals;
  static constexpr int kBufferBytes = 4 * kWidestNumber;

  // The blank before every number but the first, and room for the number.
  char* next_number();
  void flush();

  std::FILE* file_;
  char buffer_[kBufferBytes];
  char* end_ = buffer_;
  bool first_ = true;
};

// One line of numbers, e.g. write_numbers(file, count, level, force) for
// fprintf(file, "%d %f %f\n", count, level, force). Only ints and doubles
// are taken, so that each prints as its conversion would.
template <typename... Numbers>
void write_numbers(std::FILE* file, Numbers... numbers) {
  NumberLine line(file);
  const auto put = [&line](auto value) {
    using Value = decltype(value);
    static_assert(std::is_same_v<Value, int> || std::is_same_v<Value, double>, "an int or a double");
    if constexpr (std::is_same_v<Value, int>) {
      line.integer(value);
    } else {
      line.real(value);
    }
  };
  (put(numbers), ...);
  line.end();
}

}  // namespace formats
