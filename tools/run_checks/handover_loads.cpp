#include "tools/run_checks/handover_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "formats/gairyok_dat.h"
#include "platform/file.h"
#include "platform/program_exit.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/embedment_inputs.h"
#include "tools/run_checks/load_summary.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace {

constexpr char kCheck[] = "受け渡し荷重と荷重のまとめ";
// The summary prints levels to 2 decimals and intensities to 3.
constexpr double kLevelDigit = 0.005;
constexpr double kIntensityDigit = 0.0005;

std::vector<formats::GairyokStripRow> rows_of(const formats::GairyokPressureTable& table) {
  std::vector<formats::GairyokStripRow> rows;
  for (int r = 0; r < table.count; ++r) {
    rows.push_back({table.rows[r].top, table.rows[r].bottom, {table.rows[r].intensity[0], table.rows[r].intensity[1]}});
  }
  return rows;
}

// The intensities of a summary strip a table of the file takes, at its top
// and bottom; nothing where the strip has none of that side.
using SideOf = std::function<std::optional<std::array<double, 2>>(const SummaryStrip&)>;

std::optional<std::array<double, 2>> active_of(const SummaryStrip& s) {
  return std::array<double, 2>{s.active_top, s.active_bottom};
}

std::optional<std::array<double, 2>> passive_of(const SummaryStrip& s) {
  if (!s.passive_top || !s.passive_bottom) return std::nullopt;
  return std::array<double, 2>{*s.passive_top, *s.passive_bottom};
}

std::optional<std::array<double, 2>> net_of(const SummaryStrip& s) {
  return std::array<double, 2>{s.active_top - s.passive_top.value_or(0.0),
                               s.active_bottom - s.passive_bottom.value_or(0.0)};
}

std::optional<PrintedNumber> handed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return PrintedNumber{value, 0.0, text};
}

bool same_level(double a, double b) { return std::fabs(a - b) <= kLevelDigit + 1e-9; }

std::string strip_name(const formats::GairyokStripRow& row) {
  char text[64];
  std::snprintf(text, sizeof text, " %.2f～%.2f の", row.top, row.bottom);
  return text;
}

// The strip of the summary that holds the row from its top to its bottom.
const SummaryStrip* holding(const std::vector<SummaryStrip>& strips, const formats::GairyokStripRow& row) {
  for (const SummaryStrip& strip : strips) {
    if (row.top <= strip.top + kLevelDigit && row.bottom >= strip.bottom - kLevelDigit) return &strip;
  }
  return nullptr;
}

// The rows of one table against the summary's strips of its side: each row
// within one strip, its intensities those of the strip at its levels (a
// strip the engine cuts at a level of its own, such as where the net load
// changes its sign, gives each part its share), the rows joining from a
// strip's top down, and to the summary's last strip where `to_the_end`.
// `tolerance` is that of the summary's digits for the table.
struct Table {
  std::string name;
  SideOf side;
  double tolerance = kIntensityDigit;
  bool to_the_end = true;
  bool no_negative = false;  // a value below 0 is taken as 0
};

void check_table(const std::vector<formats::GairyokStripRow>& rows, const std::vector<SummaryStrip>& strips,
                 const Table& t, Recomputation& check) {
  const SideOf& side = t.side;
  const std::string& table = t.name;
  if (rows.empty()) return;
  check.count(kCheck);
  if (std::ranges::none_of(strips, [&](const SummaryStrip& s) { return same_level(s.top, rows.front().top); })) {
    check.fail(table + strip_name(rows.front()) + "層の上端に当たる荷重のまとめの層がありません");
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const formats::GairyokStripRow& row = rows[r];
    const std::string where = table + strip_name(row);
    const SummaryStrip* strip = holding(strips, row);
    const auto values = strip ? side(*strip) : std::nullopt;
    check.count(kCheck);
    if (!values) {
      check.fail(where + "層に当たる荷重のまとめの層がありません");
      return;
    }
    if (r > 0 && std::fabs(rows[r - 1].bottom - row.top) > 1e-6) check.fail(where + "層が上の層に続いていません");
    const double slope = ((*values)[1] - (*values)[0]) / (strip->top - strip->bottom);
    const auto at = [&](double level) {
      const double value = (*values)[0] + slope * (strip->top - level);
      return t.no_negative ? std::max(value, 0.0) : value;
    };
    const double shift = std::fabs(slope) * kLevelDigit;  // the summary's levels to their digits
    check.expect_value(kCheck, where + "上端の荷重強度", handed(row.intensity[0]), at(row.top), t.tolerance + shift);
    check.expect_value(kCheck, where + "下端の荷重強度", handed(row.intensity[1]), at(row.bottom), t.tolerance + shift);
  }
  if (!t.to_the_end) return;
  check.count(kCheck);
  const auto last =
      std::ranges::find_if(strips.rbegin(), strips.rend(), [&](const SummaryStrip& s) { return side(s).has_value(); });
  if (last != strips.rend() && !same_level(last->bottom, rows.back().bottom)) {
    check.fail(table + strip_name(rows.back()) + "層より下の荷重のまとめの層がありません");
  }
}

// The other loads of the file against those of the front wall's input.
void check_other_loads(const formats::OtherLoadsTable& handed_loads, const formats::CalDatOtherLoads& input,
                       Recomputation& check) {
  check.count(kCheck);
  if (handed_loads.load_count != input.count) {
    check.fail("その他外力の数 " + std::to_string(handed_loads.load_count) + "、入力では " +
               std::to_string(input.count));
    return;
  }
  for (int k = 0; k < input.count; ++k) {
    const std::string where = "その他外力 " + std::to_string(k + 1) + " の";
    check.expect_value(kCheck, where + "作用位置", handed(handed_loads.load_level[k]), input.rows[k].acting_level);
    check.expect_value(kCheck, where + "水平力", handed(handed_loads.load_force[k]), input.rows[k].horizontal_force);
  }
}

}  // namespace

std::optional<std::vector<HandedCase>> handed_cases(const std::filesystem::path& program_folder, bool free_earth,
                                                    int cases) {
  const std::filesystem::path path = platform::find_file_ci(program_folder, formats::kGairyokDatFileName);
  if (path.empty()) return std::nullopt;
  const platform::File file = platform::open_file(path, "rb");
  if (!file) return std::nullopt;
  std::vector<HandedCase> handed(cases);
  try {
    formats::GairyokReader in(file.get());
    formats::read_gairyok_stage_flag(in);
    for (HandedCase& block : handed) {
      formats::read_gairyok_loads(in, block.loads);
      if (free_earth) {
        const auto reaction = std::make_unique<formats::GairyokReaction>();
        formats::read_gairyok_reaction(in, *reaction);
        for (int r = 0; r < reaction->strip_count; ++r) block.net.push_back(reaction->strips[r].strip);
      } else {
        const auto net = std::make_unique<formats::GairyokNetLoads>();
        formats::read_gairyok_net_loads(in, *net);
        for (int r = 0; r < net->count; ++r) block.net.push_back(net->rows[r]);
      }
    }
  } catch (const platform::ProgramExit&) {
    return std::nullopt;
  }
  return handed;
}

std::vector<std::string> check_handover_loads(const std::filesystem::path& program_folder,
                                              std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const auto inputs = embedment_inputs(program_folder);
  if (!inputs) return findings;
  const auto cases = handed_cases(program_folder, inputs->free_earth, inputs->cases);
  if (!cases) return findings;
  const auto wall = front_wall_input(program_folder);
  Recomputation check(formats::kGairyokDatFileName, findings, rows_checked);
  for (int c = 0; c < inputs->cases; ++c) {
    const auto summary = case_load_summary(program_folder, c);
    if (!summary) continue;
    const std::vector<SummaryStrip>& strips = *summary;
    const HandedCase& block = (*cases)[c];
    const std::string name = c == 0 ? "(常時)" : "(地震時)";
    check_table(rows_of(block.loads.active), strips, {name + "主働側", active_of}, check);
    check_table(rows_of(block.loads.passive), strips, {name + "受働側", passive_of}, check);
    // The deflection curve's open top above its first level carries no load;
    // the free-earth-support method's strips end at the virtual sea bottom,
    // their passive side at most the active one.
    std::vector<formats::GairyokStripRow> net = block.net;
    if (!inputs->free_earth && !net.empty()) {
      for (double intensity : net.front().intensity) {
        check.expect_value(kCheck, name + "正味の荷重の開いた上端の荷重強度", handed(intensity), 0.0);
      }
      net.erase(net.begin());
    }
    check_table(net, strips,
                {name + "正味の荷重", net_of, 2 * kIntensityDigit, !inputs->free_earth, inputs->free_earth}, check);
    if (wall) check_other_loads(block.loads.other_loads, wall->other_loads[c], check);
  }
  return findings;
}

}  // namespace sweep
