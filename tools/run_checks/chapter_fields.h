#pragma once
// A report chapter as the templates it places, each with its field lines,
// and the printed numbers of those fields with the half of their last digit;
// and a recomputation that compares a printed number with what its printed
// inputs give, widened by the rounding of each input.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sweep {

struct PlacedTemplate {
  std::string name;  // "FRE_NE5", without ".PFM"
  std::map<int, std::string> fields;
};

// The templates the chapter places ("$0", "$1", "$2" lines) in order; the
// repeated heads ("$H") are left out.
std::vector<PlacedTemplate> placed_templates(const std::vector<std::string>& lines);

// The placed templates of a chapter file of the program folder; empty when
// the run did not write it.
std::vector<PlacedTemplate> chapter_templates(const std::filesystem::path& program_folder, const std::string& name);

// The placements of one template.
std::vector<const PlacedTemplate*> placements(const std::vector<PlacedTemplate>& chapter, const std::string& name);

// A printed number and the half of its last digit.
struct PrintedNumber {
  double value = 0.0;
  double half_unit = 0.0;
  std::string text;
};

// The number a field prints (a trailing "x" of a load factor is allowed);
// nothing for a missing field, a dash or a text.
std::optional<PrintedNumber> printed_number(const PlacedTemplate& placed, int field);

// A number printed as its magnitude after a sign field ("   - ", "   + ");
// `reversed` where "+" stands for a negative value.
std::optional<PrintedNumber> printed_signed(const PlacedTemplate& placed, int sign_field, int value_field,
                                            bool reversed = false);

// The text of a field without its blanks.
std::string field_text(const PlacedTemplate& placed, int field);

// Compares printed numbers with what their printed inputs give, counting the
// comparisons per check and naming each that fails in a finding (code page
// 932) of the chapter.
class Recomputation {
public:
  Recomputation(std::string chapter, std::vector<std::string>& findings, std::map<std::string, int>& counts)
      : chapter_(std::move(chapter)), findings_(findings), counts_(counts) {}

  using Formula = std::function<double(const std::vector<double>&)>;

  // The printed value agrees with the formula over the inputs, each within
  // the half of its last digit, widened by `slack` (the roundings between
  // them). Nothing is compared when the value or an input is not printed.
  bool expect(const std::string& check, const std::string& what, const std::optional<PrintedNumber>& printed,
              const std::vector<std::optional<PrintedNumber>>& inputs, const Formula& formula, double slack = 0.0);

  // The printed value agrees with a value the sweep worked out, within
  // `tolerance` and the half of its last digit.
  bool expect_value(const std::string& check, const std::string& what, const std::optional<PrintedNumber>& printed,
                    double value, double tolerance = 0.0);

  // A verdict printed as `printed` ("OK"/"OUT") follows from whether the
  // check holds by the sweep's own value and limit.
  void expect_verdict(const std::string& check, const std::string& what, const std::string& printed, bool holds);

  void count(const std::string& check) { ++counts_[check]; }
  void fail(const std::string& what) { findings_.push_back(chapter_ + " " + what); }

private:
  std::string chapter_;
  std::vector<std::string>& findings_;
  std::map<std::string, int>& counts_;
};

// Rounds half away from zero to `decimals` decimals, as the engines round a
// value they store.
double rounded(double value, int decimals);

}  // namespace sweep
