/*
 * Turns the lines of a chapter file into a list of placed templates with numbered fields, reads
 * numbers out of those fields together with their rounding, and compares printed results with
 * recomputed ones. Data runs from chapter_templates through placed_templates to printed_number or
 * printed_signed, whose optional results go straight into Recomputation. An absent number
 * therefore skips a comparison instead of failing it. Recomputation adds to counters and findings
 * owned by its caller, which must outlive it.
 */
#include "tools/run_checks/chapter_fields.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text.h"

namespace sweep {

namespace {

std::string without_line_end(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return line;
}

bool field_line(const std::string& line) {
  return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
         std::isdigit(static_cast<unsigned char>(line[1])) && line.compare(2, 2, "  ") == 0;
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The decimals a comparison prints: those of the printed value.
int decimals_of(const PrintedNumber& printed) {
  const std::size_t dot = printed.text.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(printed.text.size() - dot - 1);
}

}  // namespace

std::vector<PlacedTemplate> placed_templates(const std::vector<std::string>& lines) {
  std::vector<PlacedTemplate> chapter;
  bool inside = false;
  for (const std::string& raw : lines) {
    const std::string line = without_line_end(raw);
    if (line.starts_with("$")) {
      const bool placed = line.size() > 4 && (line[1] == '0' || line[1] == '1' || line[1] == '2');
      // Any other line starting with "$" closes the current template, so the fields that follow it
      // are dropped and not added to the template before. While `inside` is true the chapter has
      // at least one entry, which the back() below relies on.
      inside = placed;
      if (placed) {
        std::string name(platform::trim_blanks(line.substr(4)));
        name = name.substr(0, name.find_first_of(" \t"));
        if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
        chapter.push_back({name, {}});
      }
      continue;
    }
    // A field number that occurs again within one placement replaces the earlier text.
    if (inside && field_line(line)) chapter.back().fields[std::stoi(line.substr(0, 2))] = line.substr(4);
  }
  return chapter;
}

std::vector<PlacedTemplate> chapter_templates(const std::filesystem::path& program_folder, const std::string& name) {
  const std::filesystem::path file = platform::find_file_ci(program_folder, name);
  if (file.empty()) return {};
  const auto lines = platform::read_lines(file);
  // A file that is not found and one that cannot be read both give an empty chapter.
  return lines ? placed_templates(*lines) : std::vector<PlacedTemplate>{};
}

// The pointers refer into `chapter`, so it must outlive the result and must not grow or be
// reassigned meanwhile.
std::vector<const PlacedTemplate*> placements(const std::vector<PlacedTemplate>& chapter, const std::string& name) {
  std::vector<const PlacedTemplate*> found;
  for (const PlacedTemplate& placed : chapter) {
    if (placed.name == name) found.push_back(&placed);
  }
  return found;
}

std::string field_text(const PlacedTemplate& placed, int field) {
  const auto found = placed.fields.find(field);
  return found == placed.fields.end() ? std::string() : std::string(platform::trim_blanks(found->second));
}

std::optional<PrintedNumber> printed_number(const PlacedTemplate& placed, int field) {
  std::string text = field_text(placed, field);
  if (!text.empty() && text.back() == 'x') text.pop_back();
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod also takes exponents, hexadecimal, "inf" and "nan"; the character test turns these
  // away. "1.25x" gives the value 1.25, the half unit 0.005 and the text "1.25".
  if (end != text.c_str() + text.size() || text.find_first_not_of("+-.0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const std::size_t dot = text.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  return PrintedNumber{value, 0.5 * std::pow(10.0, -decimals), text};
}

std::optional<PrintedNumber> printed_signed(const PlacedTemplate& placed, int sign_field, int value_field,
                                            bool reversed) {
  auto magnitude = printed_number(placed, value_field);
  const std::string sign = field_text(placed, sign_field);
  if (!magnitude || (sign != "+" && sign != "-")) return std::nullopt;
  // Negates for "-" normally and for "+" when reversed. The text changes with the value so that
  // findings show the signed number; the half unit stays as it is.
  if ((sign == "-") != reversed) {
    magnitude->value = -magnitude->value;
    magnitude->text = "-" + magnitude->text;
  }
  return magnitude;
}

bool Recomputation::expect(const std::string& check, const std::string& what,
                           const std::optional<PrintedNumber>& printed,
                           const std::vector<std::optional<PrintedNumber>>& inputs, const Formula& formula,
                           double slack) {
  // True here means only that nothing was compared, and the counter does not rise.
  if (!printed) return true;
  std::vector<double> values;
  for (const auto& input : inputs) {
    if (!input) return true;
    values.push_back(input->value);
  }
  const double value = formula(values);
  // Each input swung by the half of its last digit, one at a time.
  double swing = 0.0;
  // Each input adds the mean of its two deviations, and the inputs add up as if all erred the same
  // way. For a·b with 2.0 and 3.00, the first adds 0.15 and the second 0.01, giving a swing of
  // 0.16.
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (double step : {-1.0, 1.0}) {
      std::vector<double> swung = values;
      swung[i] += step * inputs[i]->half_unit;
      swing += std::fabs(formula(swung) - value) / 2.0;
    }
  }
  return expect_value(check, what, printed, value, swing + slack);
}

bool Recomputation::expect_value(const std::string& check, const std::string& what,
                                 const std::optional<PrintedNumber>& printed, double value, double tolerance) {
  if (!printed) return true;
  ++counts_[check];
  // The 1e-9 keeps a difference of exactly half a unit, such as 1.25 against 1.255, from failing
  // through binary representation. A value that is infinite or not a number always fails.
  if (std::isfinite(value) && std::fabs(printed->value - value) <= printed->half_unit + tolerance + 1e-9) return true;
  findings_.push_back(chapter_ + " " + what + ": 印字 " + printed->text + "、印字された入力から " +
                      fixed(value, decimals_of(*printed)));
  return false;
}

void Recomputation::expect_verdict(const std::string& check, const std::string& what, const std::string& printed,
                                   bool holds) {
  // A field with any other text, blank included, is neither counted nor judged.
  if (printed != "OK" && printed != "OUT") return;
  ++counts_[check];
  if ((printed == "OK") == holds) return;
  findings_.push_back(chapter_ + " " + what + ": 判定 " + printed + "、値と限度から " + (holds ? "OK" : "OUT"));
}

double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // With 2 decimals 1.125 scales to 112.5, rounds to 113 and comes back as 1.13; -1.125 gives
  // -1.13.
  return std::round(value * scale) / scale;
}

}  // namespace sweep
