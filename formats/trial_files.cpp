#include "formats/trial_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "formats/printed_numbers.h"
#include "formats/readers.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

constexpr int kSeismicCaseCount = 2;

// The decimals the writers below print a case row's force or moment and
// stress with, and a trial's section property: a Z of a front-wall or anchor
// section, a wale's Z, a group pile's area (cm2), a tie rod's area (mm2).
constexpr int kLoadDecimals = 3;
constexpr int kStressDecimals = 1;
constexpr int kSectionZDecimals = 0;
constexpr int kWaleZDecimals = 1;
constexpr int kPileAreaDecimals = 1;
constexpr int kRodAreaDecimals = 2;

// A stress in N/mm2 is scale x |load| / property: kN·m over cm3, kN over mm2
// (tie rods) and kN over cm2 (group piles). A wale of a pair of channels,
// whose Z is that of one of them, takes half of it.
constexpr double kStressOfMomentOverZ = 1000.0;
constexpr double kStressOfChannelPair = kStressOfMomentOverZ / 2.0;
constexpr double kStressOfForceOverMm2 = 1000.0;
constexpr double kStressOfForceOverCm2 = 10.0;

// How the stress of a member's case rows follows from the row's force or
// moment and the section property of its trial: scale x |load| / property,
// for one of `scales` (none where the section is judged by its moment, or a
// tie member by its tension, and the row's stress stands for nothing).
struct StressRule {
  PrintedValue property;
  std::vector<double> scales;
};

// A section judged by its moment against an allowable moment: a PC sheet
// pile, whose trial rows carry no stress of their own.
bool judged_by_moment(int section_kind) { return section_kind == kPcKind || section_kind == kPortPcKind; }

// The rows an engine writes once in its file: a second one comes from a file
// put together from two runs, or written twice, whose trials would all be
// listed twice.
constexpr std::string_view kRowsWrittenOnce[] = {"TRLSW", "ZNEF1", "ZNEF2", "ZROW1", "ZROW2", "ZNEIR", "HKESW",
                                                 "HTTRL", "HBNF1", "HBNF2", "HBNF3", "T_LEN", "HNEIR", "HSJSW",
                                                 "HSIJ1", "HSIJ2", "HSIJ3", "HNEGA", "TIZAI"};

bool written_once(std::string_view key) {
  return std::find(std::begin(kRowsWrittenOnce), std::end(kRowsWrittenOnce), key) != std::end(kRowsWrittenOnce);
}

// One row split into its key, its unquoted values and its quoted texts.
struct TrialRow {
  std::string key;
  std::vector<std::string> values;
  std::vector<std::string> texts;
  // Characters outside the quotes of a quoted cell, which the writers never
  // put there: they would be taken into the name.
  bool text_beside_quotes = false;
};

TrialRow split_row(std::string_view line) {
  TrialRow row;
  std::vector<std::string> cells(1);
  std::vector<bool> quoted_cells(1, false);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        cells.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == ',') {
      cells.emplace_back();
      quoted_cells.push_back(false);
    } else if (quoted_cells.back() || (c == '"' && !cells.back().empty())) {
      row.text_beside_quotes = true;
    } else if (c == '"') {
      quoted = true;
      quoted_cells.back() = true;
    } else {
      cells.back() += c;
    }
  }
  row.key = cells.front();
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (quoted_cells[i]) {
      row.texts.push_back(platform::cut_at_char_boundary(cells[i], kTrialTextBytes));
    } else {
      row.values.push_back(cells[i]);
    }
  }
  return row;
}

bool same_key(std::string_view cell, std::string_view key, TrialReading reading) {
  if (cell.size() != key.size()) return false;
  if (reading == TrialReading::Tolerant) return cell == key;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(cell[i])) != static_cast<unsigned char>(key[i])) return false;
  }
  return true;
}

// The values of one row, read in order. A value missing or not a number
// reads as its leading number (0 without one) and marks the row as damaged,
// and so does, in the strict reading, an integer with a fraction.
class RowValues {
public:
  RowValues(const TrialRow& row, TrialReading reading) : row_(row), reading_(reading) {}

  // A level, a length, a force, a moment, a limit...: within
  // formats::kLargestResultQuantity.
  double real() {
    const double value = finite();
    if (!(std::fabs(value) <= formats::kLargestResultQuantity)) beyond_range_ = true;
    return value;
  }
  // A moment that grows beyond the other quantities: within
  // formats::kMomentDomain.
  double moment() {
    const double value = finite();
    if (!formats::holds(formats::kMomentDomain, value)) beyond_range_ = true;
    return value;
  }
  // A section property of a trial section (Z, or the area of a group pile):
  // within formats::kResultSectionPropertyDomain, as a user-added section
  // may reach.
  double section_property() {
    const double value = finite();
    if (!formats::holds(formats::kResultSectionPropertyDomain, value)) beyond_range_ = true;
    return value;
  }
  // Any finite number: the stress of a trial section, M/Z or N/A, which no
  // wall bounds (a section far too weak for its moment fails its check with a
  // stress of any size).
  double finite() {
    const std::string* cell = next_value_ < row_.values.size() ? &row_.values[next_value_] : nullptr;
    ++next_value_;
    if (cell == nullptr) {
      damaged_ = true;
      return 0.0;
    }
    if (!decimal_number(*cell)) damaged_ = true;
    const double value = formats::to_real(*cell);
    if (!std::isfinite(value)) not_a_number_ = true;
    return value;
  }
  int integer() {
    if (reading_ == TrialReading::Tolerant) {
      // A whole number beyond the range of int marks the row as damaged.
      const double value = std::nearbyint(real());
      if (!(std::fabs(value) <= std::numeric_limits<int>::max())) {
        damaged_ = true;
        return 0;
      }
      return static_cast<int>(value);
    }
    const std::size_t cell = next_value_;
    if (const double value = real(); value != std::trunc(value)) damaged_ = true;
    return cell < row_.values.size() ? formats::to_int(row_.values[cell]) : 0;
  }
  std::string text() {
    if (next_text_ >= row_.texts.size()) {
      damaged_ = true;
      return {};
    }
    return row_.texts[next_text_++];
  }
  template <std::size_t N>
  void reals(std::array<double, N>& into) {
    for (double& v : into) v = real();
  }
  bool damaged() const { return damaged_; }
  // Values or texts the row holds beyond those its key has.
  bool values_left() const { return next_value_ < row_.values.size() || next_text_ < row_.texts.size(); }
  // A value such as "inf" or "nan", which no reading takes as a result.
  bool not_a_number() const { return not_a_number_; }
  // A value read by real() beyond formats::kLargestResultQuantity, or by
  // section_property() outside formats::kResultSectionPropertyDomain, which
  // no engine writes.
  bool beyond_range() const { return beyond_range_; }

private:
  // A decimal number, blanks around it aside: never a hexadecimal one, an
  // infinity or a NaN, which the engines never write.
  static bool decimal_number(std::string_view cell) {
    const std::string_view number = platform::trim_blanks(cell);
    return number != "-" && formats::is_number_token(number);
  }

  const TrialRow& row_;
  TrialReading reading_;
  std::size_t next_value_ = 0;
  std::size_t next_text_ = 0;
  bool damaged_ = false;
  bool not_a_number_ = false;
  bool beyond_range_ = false;
};

int case_of(std::string_view key) { return key.back() - '1'; }

std::string file_error(std::string_view file, std::string_view detail) {
  return "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(" + std::string(file) + ")" + std::string(detail);
}

// Where a trial came from and which of its case rows were read, for the
// strict reading's check that every printed case is there.
struct TrialSource {
  int row = 0;
  unsigned cases_seen = 0;  // bit k: the row of case k was read
  std::array<int, kCaseCount> case_rows{};

  void saw_case(int k, int case_row) {
    cases_seen |= 1U << k;
    case_rows[static_cast<std::size_t>(k)] = case_row;
  }
};

// A row that breaks the file: what the strict reading says about it.
struct RowFault {
  std::string detail;
};

class TrialReader {
public:
  TrialReader(const std::filesystem::path& folder, TrialReading reading, TrialRead& read)
      : folder_(folder), reading_(reading), read_(read), r_(read.results) {}

  void read_all() {
    read_file(kNeireTrlFileName, wall_rules());
    close_open_wall();
    read_file(kHikaeTrlFileName, anchorage_rules());
    read_file(kTaiharaTrlFileName, tie_and_wale_rules());
    if (reading_ == TrialReading::Strict) check_opening_rows();
    if (r_.anchorage_kind == formats::kAnchorPlate) r_.anchor_trials.resize(1);
    if (reading_ == TrialReading::Strict) {
      check_complete();
      check_promised_rows();
      check_stresses();
    }
  }

private:
  // A rule takes the key and the row's values; a fault when the row cannot
  // be placed.
  using Rule = std::function<std::optional<RowFault>(std::string_view key, RowValues&)>;
  struct KeyRule {
    std::string_view key;
    Rule apply;
  };

  // A rule that only stores the row's values.
  template <class Store>
  static Rule storing(Store store) {
    return [store](std::string_view key, RowValues& v) -> std::optional<RowFault> {
      store(key, v);
      return std::nullopt;
    };
  }

  void read_file(const char* name, const std::vector<KeyRule>& rules) {
    const std::filesystem::path path = platform::find_file_ci(folder_, name);
    auto lines = platform::read_lines(path);
    if (!lines) {
      if (reading_ == TrialReading::Strict) platform::fatal_error(file_error(name, "がｵｰﾌﾟﾝできません."));
      read_.problems.push_back(std::string(name) + " がありません.");
      return;
    }
    file_ = name;
    if (reading_ == TrialReading::Strict) refuse_damaging_carriage_return(path);
    row_number_ = 0;
    for (std::string& line : *lines) {
      ++row_number_;
      formats::strip_newlines(line);
      if (line.empty() || line.front() == '#') continue;
      const TrialRow row = split_row(line);
      for (const KeyRule& rule : rules) {
        if (!same_key(row.key, rule.key, reading_)) continue;
        if (reading_ == TrialReading::Strict) refuse_second(row.key, rule.key);
        first_rows_.emplace(rule.key, row_number_);
        RowValues values(row, reading_);
        const std::optional<RowFault> fault = rule.apply(rule.key, values);
        if (fault) {
          fail(row.key, fault->detail);
        } else if (row.text_beside_quotes) {
          fail(row.key, "に引用符の外にはみ出した文字があります.");
        } else if (values.not_a_number()) {
          fail(row.key, "に数値ではない値があります.");
        } else if (values.damaged()) {
          fail(row.key, "に欠けた値か数値ではない値があります.");
        } else if (values.values_left()) {
          fail(row.key, "の値の数が多すぎます.");
        } else if (values.beyond_range() && reading_ == TrialReading::Strict) {
          fail(row.key, "に範囲を超える値があります.");
        }
        break;
      }
    }
  }

  // A CR that does not end its line, or a CR LF line in a file of LF lines,
  // ends the program naming the file and the line: the lines read without
  // their line ends no longer show it.
  void refuse_damaging_carriage_return(const std::filesystem::path& path) const {
    const auto content = platform::read_whole_file(path);
    const int line = content ? formats::first_line_with_damaging_carriage_return(*content) : 0;
    if (line != 0) {
      platform::fatal_error(
          file_error(file_, "の" + std::to_string(line) + "行目: " + formats::kStrayCarriageReturn + "."));
    }
  }

  // A second row of a key the engine writes once.
  void refuse_second(const std::string& key, std::string_view rule_key) {
    const auto first = first_rows_.find(rule_key);
    if (first == first_rows_.end() || !written_once(rule_key)) return;
    fail(key, ": " + std::to_string(first->second) + "行目と同じ行がもう一度あります.");
  }

  void fail(const std::string& key, std::string_view detail) { fail_at(file_, row_number_, key, detail); }

  void fail_at(std::string_view file, int row, const std::string& key, std::string_view detail) {
    if (reading_ == TrialReading::Strict) {
      platform::fatal_error(file_error(file, "の" + std::to_string(row) + "行目(" + key + ")" + std::string(detail)));
    }
    read_.problems.push_back(std::string(file) + " の " + std::to_string(row) + " 行目(" + key + ")が読めません.");
  }

  std::optional<RowFault> too_many(std::size_t trials) const {
    if (reading_ == TrialReading::Strict && trials >= kMaxTrials) {
      return RowFault{": トライアル数が" + std::to_string(kMaxTrials) + "を超えています."};
    }
    return std::nullopt;
  }

  // The limit of a case (an allowable stress, moment or tension) outside its
  // domain, which no engine writes: the case's judgement would turn on it.
  template <std::size_t N>
  static std::optional<RowFault> limit_outside_domain(const std::array<double, N>& values) {
    const double limit = values[trial_value::kLimit];
    if (formats::holds(formats::kAllowableValueDomain, limit)) return std::nullopt;
    return RowFault{": " + formats::outside_domain(formats::kAllowableValueDomain, limit) + "."};
  }

  // The values of a case row at their trial_value places: the stress is only
  // to be finite, and so is an anchor trial's displacement (a section tried
  // before the one adopted, far too weak for its load, has one of any size), a
  // wale's moment M = T·l/X, which grows with the square of the tie's width,
  // lies within kMomentDomain, the others within kLargestResultQuantity.
  enum class Load { Quantity, Moment, Displacement };
  template <std::size_t N>
  static void read_case_values(RowValues& v, std::array<double, N>& values, Load load = Load::Quantity) {
    for (std::size_t i = 0; i < N; ++i) {
      if (i == trial_value::kStress) {
        values[i] = v.finite();
      } else if (i == trial_value::kMoment && load == Load::Moment) {
        values[i] = v.moment();
      } else if ((i == trial_value::kDisplacement || i == trial_value::kDisplacementLimit) &&
                 load == Load::Displacement) {
        // The allowable displacement is carried as the input held it where
        // the design does not check the displacement; check_stresses()
        // bounds it once the file's HTTRL row has said whether it does.
        values[i] = v.finite();
      } else {
        values[i] = v.real();
      }
    }
  }

  // A case row's stress that no engine writes: below 0, or other than
  // |M|/Z (|N|/A) of the row's moment (force) and its trial's section
  // property within the decimals they are printed with. A stress of any size
  // is taken where the property prints as 0.
  template <std::size_t N>
  static std::optional<RowFault> stress_outside_rule(const std::array<double, N>& values, const StressRule& rule) {
    const double stress = values[trial_value::kStress];
    const auto stress_text = [stress] { return formats::number_text(stress); };
    if (stress < 0.0) return RowFault{": 応力度(" + stress_text() + ")が負です."};
    if (rule.scales.empty()) return std::nullopt;
    const PrintedValue load{std::fabs(values[trial_value::kMoment]), kLoadDecimals};
    for (const double scale : rule.scales) {
      if (printed_quotient_holds({stress, kStressDecimals}, load, rule.property, scale)) return std::nullopt;
    }
    return RowFault{": 応力度(" + stress_text() + ")が断面力(" + formats::number_text(load.value) + ")と断面(" +
                    formats::number_text(rule.property.value) + ")から求まる値ではありません."};
  }

  static RowFault no_trial(std::string_view opening_key) {
    return RowFault{": 前にトライアルの行(" + std::string(opening_key) + ")がありません."};
  }

  // A switch, flag or kind of a row outside the values the engines write.
  static std::optional<RowFault> out_of_values(int value, int low, int high, std::string_view what) {
    if (formats::within(value, low, high)) return std::nullopt;
    return RowFault{": " + std::string(what) + "(" + std::to_string(value) + ")が正しくありません."};
  }

  std::optional<RowFault> bad_side(int side) const {
    if (side >= 0 && side < kWaleSides) return std::nullopt;
    return RowFault{": 腹起こしの側(" + std::to_string(side) + ")が正しくありません."};
  }

  // NEIRE.TRL.
  std::vector<KeyRule> wall_rules() {
    const Rule wall_case = [this](std::string_view key, RowValues& v) -> std::optional<RowFault> {
      if (!open_wall_) return no_trial("ZDNMN");
      if (auto fault = case_seen_again(open_wall_source_, key)) return fault;
      const int k = case_of(key);
      auto& values = open_wall_->cases[static_cast<std::size_t>(k)];
      read_case_values(v, values);
      std::optional<RowFault> fault = limit_outside_domain(values);
      open_wall_source_.saw_case(k, row_number_);
      if (k + 1 >= std::max(r_.cases_computed, 1)) close_open_wall();
      return fault;
    };
    const Rule wall_safety = storing([this](std::string_view key, RowValues& v) {
      SafetyFactorCheck& check = r_.wall_safety[static_cast<std::size_t>(case_of(key))];
      check.checked = true;
      check.factor = v.real();
      check.required = v.real();
    });
    const Rule wall_rowe = storing([this](std::string_view key, RowValues& v) {
      DepthRatioCheck& check = r_.wall_rowe[static_cast<std::size_t>(case_of(key))];
      check.checked = true;
      check.ratio = v.real();
      check.required = v.real();
    });
    return {
        {"TRLSW",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           r_.cases_computed = v.integer();
           if (reading_ == TrialReading::Strict &&
               (r_.cases_computed < 1 || r_.cases_computed > formats::kWallCaseCount)) {
             return RowFault{": ケース数(" + std::to_string(r_.cases_computed) + ")が正しくありません."};
           }
           return std::nullopt;
         }},
        {"ZDNMN",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           // The strict reading keeps a trial its case rows never completed,
           // so that the check names it.
           if (reading_ == TrialReading::Strict) close_open_wall();
           if (auto fault = too_many(r_.wall_trials.size())) return fault;
           WallTrial& t = open_wall_.emplace();
           open_wall_source_ = TrialSource{row_number_, 0};
           t.kind = v.integer();
           t.value = v.section_property();
           t.name = v.text();
           return std::nullopt;
         }},
        {"ZSGM1", wall_case},
        {"ZSGM2", wall_case},
        {"ZNEIR", storing([this](std::string_view, RowValues& v) { v.reals(r_.wall_depths); })},
        {"ZNEF1", wall_safety},
        {"ZNEF2", wall_safety},
        {"ZROW1", wall_rowe},
        {"ZROW2", wall_rowe},
    };
  }

  // The front-wall trial at hand joins the list: complete, or, in the strict
  // reading, as far as it was read.
  void close_open_wall() {
    if (!open_wall_) return;
    r_.wall_trials.push_back(*open_wall_);
    wall_sources_.push_back(open_wall_source_);
    open_wall_.reset();
  }

  template <class Trial>
  std::optional<RowFault> open_trial(std::vector<Trial>& trials, std::vector<TrialSource>& sources) {
    if (auto fault = too_many(trials.size())) return fault;
    trials.emplace_back();
    sources.push_back(TrialSource{row_number_, 0});
    return std::nullopt;
  }

  template <class Trial>
  std::optional<RowFault> case_row(std::vector<Trial>& trials, std::vector<TrialSource>& sources,
                                   std::string_view opening_key, std::string_view key, RowValues& v,
                                   Load load = Load::Quantity) {
    if (trials.empty()) return no_trial(opening_key);
    const int k = case_of(key);
    if (auto fault = case_seen_again(sources.back(), key)) return fault;
    auto& values = trials.back().cases[static_cast<std::size_t>(k)];
    read_case_values(v, values, load);
    sources.back().saw_case(k, row_number_);
    return limit_outside_domain(values);
  }

  // A front-wall or anchor sheet pile's stress M/Z, its Z printed whole.
  static StressRule section_stress_rule(int section_kind, double section_modulus) {
    if (judged_by_moment(section_kind)) return {};
    return {{section_modulus, kSectionZDecimals}, {kStressOfMomentOverZ}};
  }

  StressRule anchor_stress_rule(const AnchorTrial& t) const {
    if (r_.anchorage_kind == formats::kAnchorPileGroup) {
      return {{t.value, kPileAreaDecimals}, {kStressOfForceOverCm2}};
    }
    return section_stress_rule(t.kind, t.value);
  }

  // A tie rod's stress T/A; a tie member is judged by its tension.
  StressRule tie_stress_rule(const TieTrial& t) const {
    if (r_.tie_member_kind != kTieRodCode) return {};
    return {{t.area, kRodAreaDecimals}, {kStressOfForceOverMm2}};
  }

  // A wale's stress M/Z, of a user-added section or of a pair of channels.
  static StressRule wale_stress_rule(const WaleTrial& t) {
    return {{t.value, kWaleZDecimals}, {kStressOfMomentOverZ, kStressOfChannelPair}};
  }

  // A trial holds one row of each case. A second one comes from a row
  // written twice or from a trial whose opening row is missing, whose case
  // rows would otherwise overwrite those of the trial before it and make it
  // the adopted one.
  static std::optional<RowFault> case_seen_again(const TrialSource& trial, std::string_view key) {
    if ((trial.cases_seen & (1U << case_of(key))) == 0) return std::nullopt;
    return RowFault{": " + std::to_string(trial.row) + "行目のトライアルに" + std::string(key) +
                    "の行がもう一度あります(トライアルの行が欠けているか、行が重なっています)."};
  }

  // HIKAE.TRL.
  std::vector<KeyRule> anchorage_rules() {
    const Rule anchor_case = [this](std::string_view key, RowValues& v) {
      return case_row(r_.anchor_trials, anchor_sources_, "HDNMN", key, v, Load::Displacement);
    };
    const Rule plate_case = storing([this](std::string_view key, RowValues& v) {
      if (r_.anchor_trials.empty()) r_.anchor_trials.emplace_back();
      const int k = case_of(key);
      auto& values = r_.anchor_trials.front().cases[static_cast<std::size_t>(k)];
      values[trial_value::kSafetyFactor] = v.real();
      values[trial_value::kRequiredFactor] = v.real();
      plate_cases_seen_ |= 1U << k;
    });
    const Rule bearing_case = storing([this](std::string_view key, RowValues& v) {
      for (PileBearing& pile : r_.bearing_values[static_cast<std::size_t>(case_of(key))]) {
        pile.acting = v.real();
        pile.allowable = v.real();
      }
    });
    return {
        {"HKESW",
         [this](std::string_view, RowValues& v) {
           const int code = v.integer();
           auto fault = out_of_values(code, formats::kFirstAnchorageType, formats::kLastAnchorageType, "控え工の種類");
           if (!fault) r_.anchorage_kind = formats::anchorage_type_of(code);
           return fault;
         }},
        {"T_LEN", storing([this](std::string_view, RowValues& v) { v.reals(r_.tie_lengths); })},
        {"HDNMN",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           if (auto fault = open_trial(r_.anchor_trials, anchor_sources_)) return fault;
           AnchorTrial& t = r_.anchor_trials.back();
           t.kind = v.integer();
           t.value = v.section_property();
           t.name = v.text();
           return std::nullopt;
         }},
        {"HSGM1", anchor_case},
        {"HSGM2", anchor_case},
        {"HSGM3", anchor_case},
        {"HNEIR", storing([this](std::string_view, RowValues& v) { v.reals(r_.anchor_depths); })},
        {"HTTRL", storing([this](std::string_view, RowValues& v) { r_.displacement_checked = v.integer(); })},
        {"HBNF1", plate_case},
        {"HBNF2", plate_case},
        {"HBNF3", plate_case},
        {"HSJSW",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           for (int& check : r_.bearing_checks) {
             check = v.integer();
             if (auto fault = out_of_values(check, 0, 1, "支持力の照査のフラグ")) return fault;
           }
           return std::nullopt;
         }},
        {"HSIJ1", bearing_case},
        {"HSIJ2", bearing_case},
        {"HSIJ3", bearing_case},
        {"HNEGA", storing([this](std::string_view, RowValues& v) { v.reals(r_.negative_friction); })},
    };
  }

  // TAIHARA.TRL.
  std::vector<KeyRule> tie_and_wale_rules() {
    const Rule tie_case = [this](std::string_view key, RowValues& v) {
      return case_row(r_.tie_trials, tie_sources_, "T_ELM", key, v);
    };
    const Rule wale_case = [this](std::string_view key, RowValues& v) -> std::optional<RowFault> {
      const int side = v.integer();
      if (auto fault = bad_side(side)) return fault;
      const auto s = static_cast<std::size_t>(side);
      return case_row(r_.wale_sides[s].trials, wale_sources_[s], "HROKS", key, v, Load::Moment);
    };
    return {
        {"TIZAI",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           r_.tie_member_kind = v.integer();
           r_.tie_steel_code = v.integer();
           r_.towing_computed = v.integer();
           r_.tie_steel_text = v.text();
           if (auto fault = out_of_values(r_.tie_member_kind, kTieRodCode, kTieRopeCode, "タイ材の種類")) return fault;
           return out_of_values(r_.towing_computed, 0, 1, "けん引時のフラグ");
         }},
        {"T_ELM",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           if (auto fault = open_trial(r_.tie_trials, tie_sources_)) return fault;
           TieTrial& t = r_.tie_trials.back();
           if (r_.tie_member_kind == kTieRodCode) {
             t.diameter = v.real();
             t.area = v.real();
           } else {
             t.name = v.text();
           }
           return std::nullopt;
         }},
        {"T_TA1", tie_case},
        {"T_TA2", tie_case},
        {"T_TA3", tie_case},
        {"HROKS",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           const int side = v.integer();
           if (auto fault = bad_side(side)) return fault;
           const auto s = static_cast<std::size_t>(side);
           if (auto fault = open_trial(r_.wale_sides[s].trials, wale_sources_[s])) return fault;
           WaleTrial& t = r_.wale_sides[s].trials.back();
           t.value = v.section_property();
           t.name = v.text();
           r_.wale_sides[s].wale_used = v.integer();
           return out_of_values(r_.wale_sides[s].wale_used, 0, 1, "腹起こしの照査のフラグ");
         }},
        {"RSGM1", wale_case},
        {"RSGM2", wale_case},
        {"RSGM3", wale_case},
        {"HRNOS",
         [this](std::string_view, RowValues& v) -> std::optional<RowFault> {
           const int side = v.integer();
           if (auto fault = bad_side(side)) return fault;
           r_.wale_sides[static_cast<std::size_t>(side)].refused.push_back(v.text());
           return std::nullopt;
         }},
    };
  }

  // Each file opens with the row that says what it holds (the case count,
  // the anchorage type, the tie member); a file without it, an empty one
  // above all, would print nothing of its member and drop its cases.
  void check_opening_rows() const {
    for (const auto& [file, key] : {std::pair{kNeireTrlFileName, "TRLSW"}, std::pair{kHikaeTrlFileName, "HKESW"},
                                    std::pair{kTaiharaTrlFileName, "TIZAI"}}) {
      if (first_rows_.count(key) == 0) {
        platform::fatal_error(file_error(file, std::string("に") + key + "の行がありません."));
      }
    }
  }

  // The rows that the opening row of each file promises, and the safety
  // factors of the front wall's cases, which come for every case or for none
  // (the deflection-curve method checks none): without them the report would
  // print 0.000 for the embedment levels and the tie lengths, or drop a
  // case's check.
  void check_promised_rows() const {
    check_promised(kNeireTrlFileName, "TRLSW", "ZNEIR");
    check_promised(kHikaeTrlFileName, "HKESW", "T_LEN");
    if (r_.anchorage_kind != formats::kAnchorPlate) {
      for (const char* key : {"HTTRL", "HNEIR"}) check_promised(kHikaeTrlFileName, "HKESW", key);
    }
    if (r_.anchorage_kind == formats::kAnchorPileGroup) check_promised(kHikaeTrlFileName, "HKESW", "HSJSW");
    for (const std::string_view prefix : {"ZNEF", "ZROW"}) {
      const auto first = std::find_if(first_rows_.begin(), first_rows_.end(),
                                      [prefix](const auto& row) { return row.first.substr(0, 4) == prefix; });
      if (first == first_rows_.end()) continue;
      for (int k : wall_cases(r_)) {
        check_promised(kNeireTrlFileName, first->first, std::string(prefix) + std::to_string(k + 1));
      }
    }
  }

  void check_promised(std::string_view file, std::string_view promising_key, const std::string& key) const {
    if (first_rows_.count(key) != 0) return;
    platform::fatal_error(file_error(file, "の" + std::to_string(first_rows_.at(promising_key)) + "行目(" +
                                               std::string(promising_key) + ")に続く" + key + "の行がありません."));
  }

  // Every trial, and the anchor plate, must hold the row of each case it
  // prints: a file cut short would otherwise print zeros as adopted values.
  void check_complete() const {
    const std::vector<int> wall = wall_cases(r_);
    const std::vector<int> members = member_cases(r_);
    for (const TrialSource& trial : wall_sources_) check_trial(kNeireTrlFileName, trial, wall, "ZSGM");
    for (const TrialSource& trial : tie_sources_) check_trial(kTaiharaTrlFileName, trial, members, "T_TA");
    for (const auto& side : wale_sources_) {
      for (const TrialSource& trial : side) check_trial(kTaiharaTrlFileName, trial, members, "RSGM");
    }
    if (r_.anchorage_kind == formats::kAnchorPlate) {
      check_cases(kHikaeTrlFileName, "に", plate_cases_seen_, members, "HBNF");
      return;
    }
    if (r_.anchorage_kind != formats::kAnchorPile && r_.anchor_trials.size() > kCoupledPiles) {
      platform::fatal_error(file_error(
          kHikaeTrlFileName, "の控え組杭の杭(HDNMN)が" + std::to_string(kCoupledPiles) + "本を超えています."));
    }
    for (const TrialSource& trial : anchor_sources_) check_trial(kHikaeTrlFileName, trial, members, "HSGM");
  }

  // The stress of every case row by its member's rule, once the file has
  // told what each member is (the anchorage type, the tie member).
  void check_stresses() {
    for (std::size_t t = 0; t < r_.wall_trials.size() && t < wall_sources_.size(); ++t) {
      const WallTrial& trial = r_.wall_trials[t];
      check_trial_stresses(kNeireTrlFileName, "ZSGM", trial.cases, wall_sources_[t],
                           section_stress_rule(trial.kind, trial.value));
    }
    for (std::size_t t = 0; t < r_.anchor_trials.size() && t < anchor_sources_.size(); ++t) {
      check_trial_stresses(kHikaeTrlFileName, "HSGM", r_.anchor_trials[t].cases, anchor_sources_[t],
                           anchor_stress_rule(r_.anchor_trials[t]));
      if (r_.displacement_checked == 1) check_displacement_limits(r_.anchor_trials[t].cases, anchor_sources_[t]);
    }
    for (std::size_t t = 0; t < r_.tie_trials.size(); ++t) {
      check_trial_stresses(kTaiharaTrlFileName, "T_TA", r_.tie_trials[t].cases, tie_sources_[t],
                           tie_stress_rule(r_.tie_trials[t]));
    }
    for (std::size_t s = 0; s < wale_sources_.size(); ++s) {
      const auto& trials = r_.wale_sides[s].trials;
      for (std::size_t t = 0; t < trials.size(); ++t) {
        check_trial_stresses(kTaiharaTrlFileName, "RSGM", trials[t].cases, wale_sources_[s][t],
                             wale_stress_rule(trials[t]));
      }
    }
  }

  template <class Cases>
  void check_trial_stresses(std::string_view file, std::string_view case_key, const Cases& cases,
                            const TrialSource& source, const StressRule& rule) {
    for (std::size_t k = 0; k < cases.size(); ++k) {
      if ((source.cases_seen & (1U << k)) == 0) continue;
      if (auto fault = stress_outside_rule(cases[k], rule)) {
        fail_at(file, source.case_rows[k], std::string(case_key) + std::to_string(k + 1), fault->detail);
      }
    }
  }

  // The allowable displacement of each case row of an anchor trial, where the
  // design checks the displacement: within kLargestResultQuantity.
  template <class Cases>
  void check_displacement_limits(const Cases& cases, const TrialSource& source) {
    for (std::size_t k = 0; k < cases.size(); ++k) {
      if ((source.cases_seen & (1U << k)) == 0) continue;
      if (!(std::fabs(cases[k][trial_value::kDisplacementLimit]) <= formats::kLargestResultQuantity)) {
        fail_at(kHikaeTrlFileName, source.case_rows[k], "HSGM" + std::to_string(k + 1), "に範囲を超える値があります.");
      }
    }
  }

  static void check_trial(std::string_view file, const TrialSource& trial, const std::vector<int>& cases,
                          std::string_view case_key) {
    check_cases(file, "の" + std::to_string(trial.row) + "行目のトライアルに", trial.cases_seen, cases, case_key);
  }

  static void check_cases(std::string_view file, const std::string& where, unsigned seen, const std::vector<int>& cases,
                          std::string_view case_key) {
    for (int k : cases) {
      if ((seen & (1U << k)) == 0) {
        platform::fatal_error(
            file_error(file, where + std::string(case_key) + std::to_string(k + 1) + "の行がありません."));
      }
    }
  }

  std::filesystem::path folder_;
  TrialReading reading_;
  TrialRead& read_;
  TrialResults& r_;
  std::string file_;
  int row_number_ = 0;

  std::optional<WallTrial> open_wall_;
  TrialSource open_wall_source_;
  std::vector<TrialSource> wall_sources_, tie_sources_, anchor_sources_;
  std::array<std::vector<TrialSource>, kWaleSides> wale_sources_;
  unsigned plate_cases_seen_ = 0;
  // The row of each key's first row, of all three files (their keys differ).
  std::map<std::string_view, int, std::less<>> first_rows_;
};

}  // namespace

std::string quoted_trial_text(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    result += c;
    if (c == '"') result += '"';
  }
  return result + "\"";
}

TrialRead read_trial_results(const std::filesystem::path& folder, TrialReading reading) {
  TrialRead read;
  TrialReader(folder, reading, read).read_all();
  return read;
}

std::vector<int> member_cases(const TrialResults& results) {
  std::vector<int> cases{formats::kOrdinaryCase};
  if (results.cases_computed == kSeismicCaseCount) cases.push_back(formats::kSeismicCase);
  if (results.towing_computed == 1) cases.push_back(formats::kTowingCase);
  return cases;
}

std::vector<int> wall_cases(const TrialResults& results) {
  std::vector<int> cases;
  for (int k = 0; k < results.cases_computed && k < formats::kWallCaseCount; ++k) cases.push_back(k);
  return cases;
}

namespace {

// The suffix of a case line.
int suffix(int load_case) { return load_case + 1; }

}  // namespace

void write_hkesw(std::FILE* trl, AnchorageType anchorage_type) {
  std::fprintf(trl, "HKESW,%d\n", anchorage_code(anchorage_type));
}

void write_httrl(std::FILE* trl, int value) { std::fprintf(trl, "HTTRL,%d\n", value); }

void write_hdnmn_anchor_pile(std::FILE* trl, int section_kind, double section_modulus, std::string_view name) {
  std::fprintf(trl, "HDNMN,%d,%1.0lf,%s\n", section_kind, section_modulus, quoted_trial_text(name).c_str());
}

void write_hdnmn_group_pile(std::FILE* trl, double area_cm2, std::string_view name) {
  std::fprintf(trl, "HDNMN,1,%1.1lf,%s\n", area_cm2, quoted_trial_text(name).c_str());
}

void write_hsgm(std::FILE* trl, int load_case, const SectionCaseLine& l, bool limit_is_moment) {
  const char* format =
      limit_is_moment ? "HSGM%d,%1.3lf,%1.1lf,%1.3lf,%1.3lf,%1.3lf\n" : "HSGM%d,%1.3lf,%1.1lf,%1.1lf,%1.3lf,%1.3lf\n";
  std::fprintf(trl, format, suffix(load_case), l.force, l.stress, l.limit, l.displacement, l.allowable_displacement);
}

void write_zdnmn(std::FILE* trl, int section_kind, double section_modulus, std::string_view name) {
  std::fprintf(trl, "ZDNMN,%d,%1.0lf,%s\n", section_kind, section_modulus, quoted_trial_text(name).c_str());
}

void write_zsgm(std::FILE* trl, int load_case, double moment, double stress, double limit, bool limit_is_moment) {
  const char* format = limit_is_moment ? "ZSGM%d,%1.3lf,%1.1lf,%1.3lf\n" : "ZSGM%d,%1.3lf,%1.1lf,%1.1lf\n";
  std::fprintf(trl, format, suffix(load_case), moment, stress, limit);
}

void write_trlsw(std::FILE* trl, int case_count) { std::fprintf(trl, "TRLSW,%d\n", case_count); }

void write_zkeka(std::FILE* trl, int verdict) { std::fprintf(trl, "ZKEKA,%d\n", verdict); }

void write_znef(std::FILE* trl, int load_case, double safety_factor, double required) {
  std::fprintf(trl, "ZNEF%d,%1.2lf,%1.2lf\n", suffix(load_case), safety_factor, required);
}

void write_zrow(std::FILE* trl, int load_case, double ratio, double required) {
  std::fprintf(trl, "ZROW%d,%1.4lf,%1.4lf\n", suffix(load_case), ratio, required);
}

void write_zneir(std::FILE* trl, double ordinary, double seismic, double tip_level) {
  std::fprintf(trl, "ZNEIR,%1.3lf,%1.3lf,%1.3lf\n", ordinary, seismic, tip_level);
}

void write_hbnf(std::FILE* trl, int load_case, double safety_factor, double required) {
  std::fprintf(trl, "HBNF%d,%1.2lf,%1.2lf\n", suffix(load_case), safety_factor, required);
}

void write_t_len(std::FILE* trl, double ordinary, double seismic, double towing, double tie_length) {
  std::fprintf(trl, "T_LEN,%1.3lf,%1.3lf,%1.3lf,%1.3lf\n", ordinary, seismic, towing, tie_length);
}

void write_hneir_anchor_pile(std::FILE* trl, double ordinary, double seismic, double towing, double pile) {
  std::fprintf(trl, "HNEIR,%1.3lf,%1.3lf,%1.3lf,%1.3lf\n", ordinary, seismic, towing, pile);
}

void write_hneir_group(std::FILE* trl, double push_in_tip, double pull_out_tip) {
  std::fprintf(trl, "HNEIR,%1.3lf,%1.3lf,0.0,0.0\n", push_in_tip, pull_out_tip);
}

void write_hsjsw(std::FILE* trl, int push_in_checked, int pull_out_checked, int negative_friction_checked) {
  std::fprintf(trl, "HSJSW,%d,%d,%d\n", push_in_checked, pull_out_checked, negative_friction_checked);
}

void write_hsij(std::FILE* trl, int bearing_case, const BearingCaseLine& l) {
  if (l.push_in_checked && l.pull_out_checked) {
    std::fprintf(trl, "HSIJ%d,%f,%f,%f,%f\n", bearing_case, l.push_in_load, l.push_in_capacity, l.pull_out_load,
                 l.pull_out_capacity);
  } else if (l.push_in_checked) {
    std::fprintf(trl, "HSIJ%d,%f,%f,0.0,0.0\n", bearing_case, l.push_in_load, l.push_in_capacity);
  } else if (l.pull_out_checked) {
    std::fprintf(trl, "HSIJ%d,0.0,0.0,%f,%f\n", bearing_case, l.pull_out_load, l.pull_out_capacity);
  }
}

void write_hnega(std::FILE* trl, double ra, double bearing_left, double ra_again, double body_left) {
  std::fprintf(trl, "HNEGA,%f,%f,%f,%f\n", ra, bearing_left, ra_again, body_left);
}

void write_tizai(std::FILE* trl, int tie_kind, int steel, int towing, std::string_view name) {
  std::fprintf(trl, "TIZAI,%d,%d,%d,%s\n", tie_kind, steel, towing, quoted_trial_text(name).c_str());
}

void write_t_elm_rod(std::FILE* trl, double diameter, double area) {
  std::fprintf(trl, "T_ELM,%1.0lf,%1.2lf\n", diameter, area);
}

void write_t_elm_member(std::FILE* trl, std::string_view name) {
  std::fprintf(trl, "T_ELM,%s\n", quoted_trial_text(name).c_str());
}

namespace {

// A tie case row, its values at the places the reader takes them from. A
// member's limit is an allowable tension in kN, a rod's an allowable stress.
void write_t_ta(std::FILE* trl, int load_case, const TieCaseValues& v, bool limit_is_tension) {
  using namespace trial_value;
  const char* format =
      limit_is_tension ? "T_TA%d,%1.3lf,%1.1lf,%1.3lf,%1.1lf,%1.1lf\n" : "T_TA%d,%1.3lf,%1.1lf,%1.1lf,%1.1lf,%1.1lf\n";
  std::fprintf(trl, format, suffix(load_case), v[kForce], v[kStress], v[kLimit], v[kLimitUpTo40], v[kLimitOver40]);
}

}  // namespace

void write_t_ta_rod(std::FILE* trl, int load_case, double tie_force, double stress, double allowable,
                    double allowable_up_to_40, double allowable_over_40) {
  TieCaseValues v{};
  v[trial_value::kForce] = tie_force;
  v[trial_value::kStress] = stress;
  v[trial_value::kLimit] = allowable;
  v[trial_value::kLimitUpTo40] = allowable_up_to_40;
  v[trial_value::kLimitOver40] = allowable_over_40;
  write_t_ta(trl, load_case, v, false);
}

void write_t_ta_member(std::FILE* trl, int load_case, double tie_force, double allowable_tension) {
  TieCaseValues v{};
  v[trial_value::kForce] = tie_force;
  v[trial_value::kLimit] = allowable_tension;
  write_t_ta(trl, load_case, v, true);
}

void write_hroks(std::FILE* trl, int side, double section_modulus, std::string_view name, int present) {
  std::fprintf(trl, "HROKS,%d,%1.1lf,%s,%d\n", side, section_modulus, quoted_trial_text(name).c_str(), present);
}

void write_rsgm(std::FILE* trl, int load_case, int side, double moment, double stress, double allowable) {
  std::fprintf(trl, "RSGM%d,%d,%1.3lf,%1.1lf,%1.1lf\n", suffix(load_case), side, moment, stress, allowable);
}

void write_hrnos(std::FILE* trl, int side, std::string_view name) {
  std::fprintf(trl, "HRNOS,%d,%s\n", side, quoted_trial_text(name).c_str());
}

}  // namespace formats
