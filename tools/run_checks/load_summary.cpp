#include "tools/run_checks/load_summary.h"

#include <cstdlib>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_fields.h"

namespace sweep {

namespace {

// Two levels of one boundary: the summary prints 2 decimals, other chapters 3.
constexpr double kSameLevel = 0.0005;
// The half of the last printed digit of an intensity (kN/m2).
constexpr double kIntensityDigit = 0.0005;

// The total of a summary cell "earth+ water= total".
std::optional<double> total_of(const PlacedTemplate& row, int field) {
  const std::string text = field_text(row, field);
  const std::size_t equals = text.rfind('=');
  if (equals == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const std::string number = text.substr(equals + 1);
  const double value = std::strtod(number.c_str(), &end);
  return end == number.c_str() ? std::nullopt : std::optional<double>(value);
}

std::optional<double> value_of(const std::optional<PrintedNumber>& number) {
  return number ? std::optional<double>(number->value) : std::nullopt;
}

double along(double at_top, double at_bottom, double share) { return at_top + (at_bottom - at_top) * share; }

// The strip from its top down to `level`, its intensities along its slope
// (beyond its bottom where `level` lies below it).
SummaryStrip cut_at(const SummaryStrip& strip, double level) {
  const double share = (strip.top - level) / (strip.top - strip.bottom);
  SummaryStrip cut = strip;
  cut.bottom = level;
  cut.active_bottom = along(strip.active_top, strip.active_bottom, share);
  if (strip.passive_top && strip.passive_bottom) {
    cut.passive_bottom = along(*strip.passive_top, *strip.passive_bottom, share);
  }
  return cut;
}

// The moment of the other loads acting on `strip`: those from its bottom up
// to its top, at its bottom.
double other_load_moment(const SummaryStrip& strip, const std::vector<PointLoad>& loads, double tie_level) {
  double moment = 0.0;
  for (const PointLoad& load : loads) {
    if (load.level < strip.top - kSameLevel && load.level >= strip.bottom - kSameLevel) {
      moment += load.force * (tie_level - strip.bottom);
    }
  }
  return moment;
}

}  // namespace

std::vector<SummaryStrip> load_summary_strips(const std::vector<std::string>& lines) {
  std::vector<SummaryStrip> strips;
  for (const PlacedTemplate& row : placed_templates(lines)) {
    if (row.name != "KAJYU2" && row.name != "KAJYUD2") continue;
    const auto top = printed_number(row, 0);
    const auto bottom = printed_number(row, 1);
    const auto active_top = total_of(row, 2);
    const auto active_bottom = total_of(row, 3);
    if (!top || !bottom || !active_top || !active_bottom) continue;
    strips.push_back({top->value, bottom->value, *active_top, *active_bottom, value_of(printed_number(row, 4)),
                      value_of(printed_number(row, 5))});
  }
  return strips;
}

double strip_moment(double top, double bottom, double p_top, double p_bottom) {
  const double h = bottom - top;
  return h * p_top / 2.0 * (top + h / 3.0) + h * p_bottom / 2.0 * (bottom - h / 3.0);
}

std::optional<MomentsAtLevel> moments_about_tie(std::vector<SummaryStrip> strips, const std::vector<PointLoad>& loads,
                                                double tie_level, double level) {
  if (strips.empty() || level > strips.front().top + kSameLevel) return std::nullopt;
  SummaryStrip& last = strips.back();
  if (level < last.bottom - kSameLevel && last.top > last.bottom) last = cut_at(last, level);
  MomentsAtLevel moments;
  for (const PointLoad& load : loads) {
    if (load.level >= strips.front().top - kSameLevel) moments.active += load.force * (tie_level - load.level);
  }
  for (std::size_t k = 0; k < strips.size() && strips[k].top > level + kSameLevel; ++k) {
    const SummaryStrip& whole = strips[k];
    const bool cut = whole.bottom < level - kSameLevel;
    const SummaryStrip strip = cut ? cut_at(whole, level) : whole;
    const double top = tie_level - strip.top;
    const double bottom = tie_level - strip.bottom;
    moments.active += strip_moment(top, bottom, strip.active_top, strip.active_bottom);
    moments.passive += strip_moment(top, bottom, strip.passive_top.value_or(0.0), strip.passive_bottom.value_or(0.0));
    moments.tolerance += kIntensityDigit * (bottom - top) * (top + bottom) / 2.0;
    // The loads of a strip reaching below the level act below it.
    if (!cut) moments.active += other_load_moment(whole, loads, tie_level);
  }
  return moments;
}

std::optional<std::vector<SummaryStrip>> case_load_summary(const std::filesystem::path& program_folder, int c) {
  const auto lines = platform::read_lines(platform::find_file_ci(program_folder, formats::kLoadSummaryChapters[c]));
  if (!lines) return std::nullopt;
  return load_summary_strips(*lines);
}

}  // namespace sweep
