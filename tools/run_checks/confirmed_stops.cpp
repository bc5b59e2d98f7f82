/*
 * Decides whether a run's stop for want of an equilibrium depth is contradicted by its own load
 * summary. The printed output is first searched for that stop; only then are the inputs read and
 * each case's strips and point loads turned into one margin. The cases are taken in turn, and the
 * first without a clear balance ends the work with no finding. A finding, listing every case's
 * margin, needs all of them clear.
 */
#include "tools/run_checks/confirmed_stops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/cal_dat.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/embedment_inputs.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/run_output.h"

namespace sweep {

namespace {

constexpr char kNoBalance[] = "(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法つりあい深さが検索出来ませんでした.";
constexpr char kStopBox[] = "で計算を中止しました。";

// A share of F·Ma by which the sweep's balance must be clear: other loads
// act at the bottom of their strip in the engine, here at their level.
constexpr double kClearBalance = -0.02;

// The literals above are code page 932 and the boxes are searched as UTF-8, so each is converted
// before the comparison.
std::string utf8(const char* cp932) { return platform::cp932_to_utf8(cp932); }

bool stopped_without_balance(const std::string& output) {
  const std::vector<LoggedBox> boxes = logged_boxes(output);
  // Starts at 1 because the reason is looked for in the box just before the stop box; the first
  // stop box found decides.
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    if (boxes[i].text.find(utf8(kStopBox)) != std::string::npos) {
      return boxes[i - 1].text.find(utf8(kNoBalance)) != std::string::npos;
    }
  }
  return false;
}

}  // namespace

std::optional<double> balance_margin(const std::vector<SummaryStrip>& strips, const std::vector<PointLoad>& loads,
                                     double tie_level, double factor) {
  const auto first_passive =
      std::find_if(strips.begin(), strips.end(), [](const SummaryStrip& s) { return s.passive_top.has_value(); });
  if (first_passive == strips.end()) return std::nullopt;
  // Levels count upwards, so the lever arm is positive below the tie; a load above the tie reduces
  // the active moment.
  const auto depth = [tie_level](double level) { return tie_level - level; };
  double active = 0.0, passive = 0.0;
  std::size_t loads_added = 0;
  std::vector<PointLoad> by_level = loads;
  std::sort(by_level.begin(), by_level.end(), [](const PointLoad& a, const PointLoad& b) { return a.level > b.level; });
  const auto add_loads_above = [&](double level) {
    // The tolerance keeps a load lying on a strip boundary with the strip above. The running index
    // adds each load once at most.
    while (loads_added < by_level.size() && by_level[loads_added].level >= level - 1e-6) {
      active += by_level[loads_added].force * depth(by_level[loads_added].level);
      ++loads_added;
    }
  };
  for (auto strip = strips.begin(); strip != first_passive; ++strip) {
    active += strip_moment(depth(strip->top), depth(strip->bottom), strip->active_top, strip->active_bottom);
  }
  add_loads_above(first_passive->top);
  const double at_top = factor * active;
  // The margin is divided by this moment, so a zero or negative one gives no answer.
  if (at_top <= 0.0) return std::nullopt;
  double least = at_top;
  for (auto strip = first_passive; strip != strips.end(); ++strip) {
    active += strip_moment(depth(strip->top), depth(strip->bottom), strip->active_top, strip->active_bottom);
    add_loads_above(strip->bottom);
    passive += strip_moment(depth(strip->top), depth(strip->bottom), strip->passive_top.value_or(0.0),
                            strip->passive_bottom.value_or(0.0));
    // Tested at strip bottoms only. With F·Ma 600 at the passive top, then 2400 against Mp 25000
    // at the end, the result is -22600 / 600, about -37.7.
    least = std::min(least, factor * active - passive);
  }
  return least / at_top;
}

std::vector<std::string> check_confirmed_stop(const std::filesystem::path& program_folder, const std::string& output,
                                              int* checked) {
  if (!stopped_without_balance(output)) return {};
  const auto inputs = embedment_inputs(program_folder);
  const auto wall = front_wall_input(program_folder);
  if (!inputs || !wall) return {};
  std::string margins;
  for (int c = 0; c < inputs->cases; ++c) {
    const auto strips = case_load_summary(program_folder, c);
    // Without a summary or a margin for any one case nothing is judged, and the count stays as it
    // was.
    if (!strips) return {};
    std::vector<PointLoad> loads;
    const formats::CalDatOtherLoads& others = wall->other_loads[c];
    for (int k = 0; k < others.count; ++k) loads.push_back({others.rows[k].acting_level, others.rows[k].horizontal_force});
    const auto margin = balance_margin(*strips, loads, inputs->tie_level, inputs->free_earth_factor[c]);
    if (!margin) return {};
    // A margin of -0.01 still lets the stop stand, since it lies within the 2 % allowance.
    if (*margin >= kClearBalance) {
      if (checked != nullptr) ++*checked;
      return {};  // this case has no clear balance: the stop stands
    }
    char text[64];
    std::snprintf(text, sizeof text, " %s %.1f %%", c == 0 ? "常時" : "地震時", 100.0 * *margin);
    margins += text;
  }
  if (checked != nullptr) ++*checked;
  return {"つりあい深さがないとして中止しましたが、荷重のまとめから各ケースにつりあい深さがあります (F･Ma－Mp の最小値の F･Ma に対する比:" +
          margins + ")"};
}

}  // namespace sweep
