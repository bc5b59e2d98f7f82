#pragma once
// Numbers as the files and their messages print them: a value named in a
// message, and the checks that a printed quotient or product is the quotient
// or product of its printed parts.

#include <string>
#include <string_view>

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

// Whether `product` can be the product of two factors that print as the
// given ones, each of the three within half a unit of its last printed
// decimal.
bool printed_product_holds(PrintedValue product, PrintedValue first, PrintedValue second);

// Whether a load's printed moment is its printed force times its printed
// arm, the moment rounded to `moment_decimals` and the force and the arm
// printed with `decimals`.
bool printed_moment_holds(double moment, int moment_decimals, double force, double arm, int decimals);
// "荷重三角形のモーメント(-2147483648)が荷重(62.968)と腕の長さ(6.667)の積ではありません",
// `what` naming the load.
std::string moment_not_product(std::string_view what, double moment, double force, double arm);

}  // namespace formats
