#include "tools/run_checks/summary_rows_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr char kCheck[] = "計算結果の値と各章の値";

// The chapters of each member the summary sums up.
using formats::kAnchorageCaseChapters;
using formats::kDistanceCaseChapters;
using formats::kEmbedmentChapters;
using formats::kMomentChapters;
const std::vector<std::string> kFrontWallChapters = {formats::kSheetPileDecisionChapter, kEmbedmentChapters[0],
                                                     kEmbedmentChapters[1], kMomentChapters[0], kMomentChapters[1]};
const std::vector<std::string> kAnchorChapters = {formats::kAnchorageChapter, kAnchorageCaseChapters[0],
                                                  kAnchorageCaseChapters[1], kAnchorageCaseChapters[2],
                                                  formats::kAnchorEmbedmentChapter};
const std::vector<std::string> kTieChapters = {formats::kTieChapter, kDistanceCaseChapters[0], kDistanceCaseChapters[1],
                                               kDistanceCaseChapters[2], formats::kDistanceChapter};
const std::vector<std::string> kWaleChapters = {formats::kWaleChapter};

// The member tables of the summary chapter, by the start of their template's
// name.
struct MemberTable {
  const char* prefix;
  const std::vector<std::string>* chapters;  // nullptr: the front wall's or the anchorage's by the caption
};
const MemberTable kTables[] = {
    {"YKEKKA", nullptr}, {"TKEKKA", &kTieChapters}, {"HKEKKA", &kWaleChapters},
    {"FKEKKA", &kAnchorChapters}, {"KKEKKA", &kAnchorChapters},
};

// Fields a table prints without a chapter printing the same value: an
// anchor pile's or sheet pile's required tip level (its length from the
// anchorage's level) and the coupled piles' tip level (the input's).
bool printed_from_input(const std::string& table, bool front_wall, int field) {
  if (table.starts_with("KKEKKA")) return field == 60;
  return table.starts_with("YKEKKA") && !front_wall && field % 10 == 2 && field < 30;
}

bool word_byte(unsigned char c) { return std::isalnum(c) || c == '.' || c == '$' || c == '_'; }

std::optional<Printed> as_number(const std::string& text) {
  Item cell;
  cell.fields[0] = text;
  return number(cell, 0);
}

// The numbers every chapter of `names` prints, in any field.
std::vector<Printed> chapter_numbers(const fs::path& program_folder, const std::vector<std::string>& names) {
  std::vector<Printed> numbers;
  for (const std::string& name : names) {
    const fs::path file = program_folder / name;
    if (!fs::exists(file)) continue;
    for (const Item& item : read_items(lines_of(file))) {
      for (const auto& [field, text] : item.fields) {
        for (const std::string& token : numbers_in(text)) {
          if (const auto value = as_number(token)) numbers.push_back(*value);
        }
      }
    }
  }
  return numbers;
}

// The sizes an H pile's catalog name gives: "H-" and its H, B, t1 and t2
// joined by "x", each to its printed width ("H- 300.0x 300.0x10.0x15.0",
// "H-1000.0x1000.0x10.0x10.0"); none for another name.
std::vector<std::string> h_pile_sizes(const std::string& name) {
  constexpr std::string_view kHead = "H-";
  constexpr std::size_t kSizes = 4;
  if (!name.starts_with(kHead)) return {};
  std::vector<std::string> sizes;
  for (std::size_t at = kHead.size(); at <= name.size();) {
    const std::size_t x = std::min(name.find('x', at), name.size());
    std::string size(platform::trim_blanks(name.substr(at, x - at)));
    if (!as_number(size)) return {};
    sizes.push_back(std::move(size));
    at = x + 1;
  }
  return sizes.size() == kSizes ? sizes : std::vector<std::string>();
}

// The catalog name of the member its caption gives after the colon
// ("腹起こし（前面矢板側）:2[150×75×6.5×10.0" names "2[150×75×6.5×10.0"), or
// none where the caption composes the member of several words ("高張力鋼690
// 径：60 mm", whose numbers are compared one by one). An H pile's name is
// one, whatever blanks the widths of its sizes leave in it.
std::string member_name(const std::string& caption) {
  const std::size_t colon = caption.find(':');
  const std::size_t wide_colon = caption.find("\x81\x46");  // ：
  std::string name;
  if (colon != std::string::npos && (wide_colon == std::string::npos || colon < wide_colon)) {
    name = caption.substr(colon + 1);
  } else if (wide_colon != std::string::npos) {
    name = caption.substr(wide_colon + 2);
  }
  name = std::string(platform::trim_blanks(name));
  return name.find(' ') == std::string::npos || !h_pile_sizes(name).empty() ? name : std::string();
}

// Whether one of the chapters prints the text as it stands: a number of the
// name changed is matched by a number near it, the name is not.
bool chapters_print(const fs::path& program_folder, const std::vector<std::string>& names, const std::string& text) {
  for (const std::string& name : names) {
    const fs::path file = program_folder / name;
    if (!fs::exists(file)) continue;
    for (const std::string& line : lines_of(file)) {
      if (line.find(text) != std::string::npos) return true;
    }
  }
  return false;
}

// Whether a chapter prints the value: to as many decimals at least, or
// exactly with fewer (a required factor 1.2 the summary prints 1.20); a
// coarser number would take many values.
bool printed_among(const Printed& value, const std::vector<Printed>& numbers) {
  for (const Printed& n : numbers) {
    const double difference = std::fabs(std::fabs(n.value) - std::fabs(value.value));
    if (difference <= 1e-9 || (n.half_unit <= value.half_unit + 1e-12 && difference <= n.half_unit + value.half_unit + 1e-9)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> numbers_in(const std::string& text) {
  std::vector<std::string> numbers;
  std::size_t at = 0;
  unsigned char before = ' ';  // the character before `at`, a two-byte one as a blank
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (platform::is_cp932_lead_byte(c)) {
      at += 2;
      before = ' ';
      continue;
    }
    if (!std::isdigit(c) || word_byte(before)) {
      before = c;
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end + 1 < text.size() && text[end] == '.' && std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
      ++end;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    }
    if (end == text.size() || !word_byte(static_cast<unsigned char>(text[end]))) {
      const bool minus = at > 0 && text[at - 1] == '-' && (at < 2 || !word_byte(static_cast<unsigned char>(text[at - 2])));
      numbers.push_back((minus ? "-" : "") + text.substr(at, end - at));
    }
    before = static_cast<unsigned char>(text[end - 1]);
    at = end;
  }
  return numbers;
}

std::vector<std::string> check_summary_rows(const fs::path& program_folder, std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const fs::path summary = program_folder / kSummaryChapter;
  if (!fs::exists(summary)) return findings;
  std::map<const std::vector<std::string>*, std::vector<Printed>> numbers;  // by member, read once
  const auto numbers_of = [&](const std::vector<std::string>& chapters) -> const std::vector<Printed>& {
    auto found = numbers.find(&chapters);
    if (found == numbers.end()) found = numbers.emplace(&chapters, chapter_numbers(program_folder, chapters)).first;
    return found->second;
  };
  std::string caption;  // the member's caption above its table, until a table takes it
  bool front_wall = false;
  for (const Item& item : read_items(lines_of(summary))) {
    if (item.header) continue;
    if (item.name == "1行" && item.fields.contains(99)) {
      caption = item.fields.at(99);
      front_wall = caption.starts_with("前面矢板");
      continue;
    }
    const MemberTable* table = nullptr;
    for (const MemberTable& t : kTables) {
      if (item.name.starts_with(t.prefix)) table = &t;
    }
    if (table == nullptr) continue;
    const std::vector<std::string>& chapters =
        table->chapters != nullptr ? *table->chapters : (front_wall ? kFrontWallChapters : kAnchorChapters);
    // A folder holding none of the member's chapters (a stored run kept to
    // the chapters its test needs) has nothing to compare the row with.
    if (std::none_of(chapters.begin(), chapters.end(),
                     [&](const std::string& name) { return fs::exists(program_folder / name); })) {
      caption.clear();
      continue;
    }
    const std::vector<Printed>& printed = numbers_of(chapters);
    const auto expect_printed = [&](const std::string& where, const std::string& token) {
      const auto value = as_number(token);
      if (!value || value->value == 0.0) return;
      ++rows_checked[kCheck];
      if (!printed_among(*value, printed)) {
        findings.push_back(kSummaryChapter + " " + where + " の " + token + " が " + chapters.front() +
                           " などの章に印字されていません");
      }
    };
    for (const std::string& token : numbers_in(caption)) expect_printed(caption, token);
    const std::string name = member_name(caption);
    const std::vector<std::string> sizes = h_pile_sizes(name);
    if (!sizes.empty() && !chapters_print(program_folder, chapters, name)) {
      // The coupled piles' section table prints the sizes joined by "×".
      for (const std::string& size : sizes) expect_printed(caption, size);
    } else if (!name.empty()) {
      ++rows_checked["計算結果の部材名と各章の部材名"];
      if (!chapters_print(program_folder, chapters, name)) {
        findings.push_back(kSummaryChapter + " " + caption + " の部材名が " + chapters.front() +
                           " などの章に印字されていません");
      }
    }
    caption.clear();
    for (const auto& [field, text] : item.fields) {
      if (printed_from_input(item.name, front_wall, field)) continue;
      for (const std::string& token : numbers_in(text)) {
        expect_printed(item.name + " の欄 " + std::to_string(field), token);
      }
    }
  }
  return findings;
}

}  // namespace sweep
