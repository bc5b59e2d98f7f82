#pragma once
// Numbers as the files and their messages print them: a value named in a
// message, and the check that a printed quotient is the quotient of its
// printed parts.

#include <string>

namespace formats {

// A value in a message: its shortest form to 15 significant digits
// ("1e+300", "160.2").
std::string number_text(double value);

// A value as a file prints it, rounded to its last decimal.
struct PrintedValue {
  double value = 0;
  int decimals = 0;
};

// Whether `quotient` can be `scale` x numerator / denominator of a numerator
// and a denominator that print as the given ones, each of the three within
// half a unit of its last printed decimal. A denominator that may be 0 (one
// printed as 0, such as a section property too small for its decimals) leaves
// any quotient possible.
bool printed_quotient_holds(PrintedValue quotient, PrintedValue numerator, PrintedValue denominator,
                            double scale = 1.0);

}  // namespace formats
