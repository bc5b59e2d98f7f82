/*
 * Turns three comma-separated trial files into one ResultSummary and reads tolerantly: what can be
 * read is stored, and each missing file or unreadable line adds one message. Reader goes through a
 * file line by line, finds the handler for the line's first field and hands it a Values cursor,
 * which converts the fields in order and remembers damage. The handlers write straight into the
 * summary that Reader refers to. Case lines go to a trial opened by an earlier line, and TRLSW and
 * TIZAI decide how later lines are taken, so the order of lines within a file matters.
 */
#include "app/results/result_summary.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "engines/common/load_cases.h"

namespace results {

namespace {

using engine::kWallCaseCount;
constexpr int kTieRod = 1;

// One line split at the commas outside double quotes; a quoted field loses
// its quotes.
std::vector<std::string> split_line(std::string_view line) {
  // Starts with one field, so that even an empty line has a front() to look up; its empty key is
  // in none of the tables.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      // Each quote toggles the state wherever it stands: a doubled quote inside a field vanishes,
      // and an unclosed one takes in the commas up to the end of the line.
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r') {
      // Carriage returns are left out because the files are opened in binary mode, where getline
      // leaves one at the end of a CRLF line.
      fields.back() += c;
    }
  }
  return fields;
}

// strtod stops at the first character it cannot use, so what follows the number is checked too: "
// 12.5 " gives 12.5, while "12x", an empty field and "inf" give nothing.
std::optional<double> number(const std::string& text) {
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end == ' ') ++end;
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The values of one known line, read in order; a value that is missing or not
// a number marks the line as damaged.
class Values {
public:
  explicit Values(std::vector<std::string> fields) : fields_(std::move(fields)) {}

  double real() {
    const auto value = next_ < fields_.size() ? number(fields_[next_]) : std::nullopt;
    // Moves on past a missing or bad value as well, so that the values after it keep their places.
    ++next_;
    if (!value) damaged_ = true;
    return value.value_or(0.0);
  }
  // Whole numbers are written as such; a half goes to the even neighbour. One
  // beyond the range of int marks the line as damaged.
  int integer() {
    const double value = std::nearbyint(real());
    // Tested before the cast, whose result would be undefined for a number that int cannot hold.
    if (std::fabs(value) > std::numeric_limits<int>::max()) {
      damaged_ = true;
      return 0;
    }
    return static_cast<int>(value);
  }
  std::string text() {
    if (next_ >= fields_.size()) {
      damaged_ = true;
      return {};
    }
    return fields_[next_++];
  }
  template <std::size_t N>
  void reals(std::array<double, N>& into) {
    for (double& v : into) v = real();
  }
  bool damaged() const { return damaged_; }

private:
  std::vector<std::string> fields_;
  std::size_t next_ = 1;  // after the key
  // Once set it stays set; Reader::read asks for it after the handler has taken its values.
  bool damaged_ = false;
};

// "ZSGM2" gives '2' - '1' = 1. Callers index the case arrays with the result unchecked, so a key
// bound to such a handler must end in a digit from 1 to the number of cases.
int case_of_key(std::string_view key) { return key.back() - '1'; }

class Reader {
public:
  explicit Reader(ResultSummary& s) : s_(s) {}

  void read(const std::filesystem::path& folder, const char* file_name, std::vector<std::string>& problems) {
    std::ifstream file(folder / file_name, std::ios::binary);
    if (!file) {
      problems.push_back(std::string(file_name) + " がありません.");
      return;
    }
    const auto& handlers = handlers_of(file_name);
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
      // Counts skipped lines too, so that a message gives the line's true place in the file, from
      // 1.
      ++number;
      std::vector<std::string> fields = split_line(line);
      const auto handler = handlers.find(fields.front());
      if (handler == handlers.end()) continue;
      Values values(std::move(fields));
      // The key is taken from the table entry, since the fields have already been moved into
      // values. What the handler stored stays in the summary even when the line is reported below.
      const bool placed = handler->second(handler->first, values);
      if (!placed || values.damaged()) {
        problems.push_back(std::string(file_name) + " の " + std::to_string(number) + " 行目(" + handler->first +
                           ")が読めません.");
      }
    }
  }

private:
  // A handler takes the key and the line's values; false when the line has
  // no trial to belong to.
  using Handler = std::function<bool(const std::string&, Values&)>;
  using Handlers = std::map<std::string, Handler>;

  const Handlers& handlers_of(std::string_view file_name) {
    if (file_name == "NEIRE.TRL") return wall_;
    if (file_name == "HIKAE.TRL") return anchorage_;
    return tie_and_wales_;
  }

  // NEIRE.TRL: a ZDNMN line fills the trial after the last complete one,
  // which the normal-case line completes with one case, the seismic one with
  // two.
  Handlers wall_handlers() {
    const auto wall_case = [this](const std::string& key, Values& v) {
      if (!open_wall_) return false;
      const int c = case_of_key(key);
      for (double& x : open_wall_->cases[static_cast<std::size_t>(c)]) x = v.real();
      // With two cases, ZSGM1 (1 >= 2) leaves the trial open and ZSGM2 (2 >= 2) stores it; with
      // one case, ZSGM1 stores it at once. A count still at 0 is treated as one case, so TRLSW has
      // to come before the trials.
      if (c + 1 >= std::max(s_.cases_computed, 1)) {
        s_.wall_trials.push_back(*open_wall_);
        open_wall_.reset();
      }
      return true;
    };
    return {
        {"TRLSW", [this](const std::string&, Values& v) { return (s_.cases_computed = v.integer()), true; }},
        {"ZDNMN",
         [this](const std::string&, Values& v) {
           WallTrial& t = open_wall_.emplace();
           t.kind = v.integer();
           t.value = v.real();
           t.name = v.text();
           return true;
         }},
        {"ZSGM1", wall_case},
        {"ZSGM2", wall_case},
        {"ZNEIR", [this](const std::string&, Values& v) { return v.reals(s_.wall_depths), true; }},
    };
  }

  template <class Trial>
  static bool case_line(std::vector<Trial>& trials, const std::string& key, Values& v) {
    // Case values go to the trial opened last; without one the line is refused and read() reports
    // it.
    if (trials.empty()) return false;
    for (double& x : trials.back().cases[static_cast<std::size_t>(case_of_key(key))]) x = v.real();
    return true;
  }

  Handlers anchorage_handlers() {
    const auto anchor_case = [this](const std::string& key, Values& v) {
      return case_line(s_.anchor_trials, key, v);
    };
    // The anchor plate's safety factors are values 2 and 3 of trial 0.
    const auto plate_case = [this](const std::string& key, Values& v) {
      // A plate's factors can come without any HDNMN line, so trial 0 is made here when needed.
      if (s_.anchor_trials.empty()) s_.anchor_trials.emplace_back();
      auto& values = s_.anchor_trials.front().cases[static_cast<std::size_t>(case_of_key(key))];
      values[1] = v.real();
      values[2] = v.real();
      return true;
    };
    const auto bearing_case = [this](const std::string& key, Values& v) {
      // HSIJ1,10,20,30,40 gives the push-in pile 10 acting and 20 allowable, and the pull-out pile
      // 30 and 40.
      for (PileBearing& pile : s_.bearing_values[static_cast<std::size_t>(case_of_key(key))]) {
        pile.acting = v.real();
        pile.allowable = v.real();
      }
      return true;
    };
    return {
        {"HKESW", [this](const std::string&, Values& v) { return (s_.anchorage_kind = v.integer()), true; }},
        {"T_LEN", [this](const std::string&, Values& v) { return v.reals(s_.tie_lengths), true; }},
        {"HDNMN",
         [this](const std::string&, Values& v) {
           AnchorTrial& t = s_.anchor_trials.emplace_back();
           t.kind = v.integer();
           t.value = v.real();
           t.name = v.text();
           return true;
         }},
        {"HSGM1", anchor_case},
        {"HSGM2", anchor_case},
        {"HSGM3", anchor_case},
        {"HNEIR", [this](const std::string&, Values& v) { return v.reals(s_.anchor_depths), true; }},
        {"HTTRL", [this](const std::string&, Values& v) { return (s_.displacement_checked = v.integer()), true; }},
        {"HBNF1", plate_case},
        {"HBNF2", plate_case},
        {"HBNF3", plate_case},
        {"HSJSW",
         [this](const std::string&, Values& v) {
           for (int& check : s_.bearing_checks) check = v.integer();
           return true;
         }},
        {"HSIJ1", bearing_case},
        {"HSIJ2", bearing_case},
        {"HSIJ3", bearing_case},
        {"HNEGA", [this](const std::string&, Values& v) { return v.reals(s_.negative_friction), true; }},
    };
  }

  Handlers tie_and_wale_handlers() {
    const auto tie_case = [this](const std::string& key, Values& v) { return case_line(s_.tie_trials, key, v); };
    const auto wale_case = [this](const std::string& key, Values& v) {
      // The side comes before the case values and is checked because it indexes wale_sides:
      // RSGM1,1,10.0,100.5,140.0 fills case 0 of the anchorage side.
      const int side = v.integer();
      if (side < 0 || side > 1) return false;
      return case_line(s_.wale_sides[static_cast<std::size_t>(side)].trials, key, v);
    };
    return {
        {"TIZAI",
         [this](const std::string&, Values& v) {
           s_.tie_member_kind = v.integer();
           s_.tie_steel_code = v.integer();
           s_.towing_computed = v.integer();
           s_.tie_steel_text = v.text();
           return true;
         }},
        {"T_ELM",
         [this](const std::string&, Values& v) {
           TieTrial& t = s_.tie_trials.emplace_back();
           // The kind was set by the TIZAI line, which therefore has to stand before the T_ELM
           // lines.
           if (s_.tie_member_kind == kTieRod) {
             t.diameter = v.real();
             t.area = v.real();
           } else {
             t.name = v.text();
           }
           return true;
         }},
        {"T_TA1", tie_case},
        {"T_TA2", tie_case},
        {"T_TA3", tie_case},
        {"HROKS",
         [this](const std::string&, Values& v) {
           const int side = v.integer();
           if (side < 0 || side > 1) return false;
           WaleSide& s = s_.wale_sides[static_cast<std::size_t>(side)];
           WaleTrial& t = s.trials.emplace_back();
           t.value = v.real();
           t.name = v.text();
           // Kept per side and not per trial, so the side's last HROKS line decides.
           s.wale_used = v.integer();
           return true;
         }},
        {"RSGM1", wale_case},
        {"RSGM2", wale_case},
        {"RSGM3", wale_case},
    };
  }

  ResultSummary& s_;
  // The wall trial whose case lines are still being read; it enters the summary only when its last
  // case has come.
  std::optional<WallTrial> open_wall_;
  // The handlers capture this, so a copy of a Reader would still write through the object it was
  // copied from.
  const Handlers wall_ = wall_handlers();
  const Handlers anchorage_ = anchorage_handlers();
  const Handlers tie_and_wales_ = tie_and_wale_handlers();
};

}  // namespace

SummaryRead read_result_summary(const std::filesystem::path& folder) {
  SummaryRead read;
  Reader reader(read.summary);
  for (const char* file : {"NEIRE.TRL", "HIKAE.TRL", "TAIHARA.TRL"}) reader.read(folder, file, read.problems);
  // Leaves trial 0 alone, where plate_case puts the factors: a zeroed trial is added if there was
  // none, and further ones are dropped, so that the last trial is also the one with the factors.
  if (read.summary.anchorage_kind == kAnchorPlateKind) read.summary.anchor_trials.resize(1);
  return read;
}

}  // namespace results
