/*
 * Fills one record with the trials of the front wall, the anchorage, the ties and the wales, and
 * ends the program when a needed row is missing. Each file is stepped through row by row, and a
 * table of rules maps a row's key to a small action on the record. Opening rows raise a trial
 * count kept in the record, and case rows write to the slot opened last, so row order within a
 * member matters. A trace kept beside the record notes where a trial began and which cases it got,
 * and the completeness check reads it at the end.
 */
#include "reports/rqdx1trl/trial_reader.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/readers.h"
#include "engines/common/shell.h"
#include "platform/text.h"

namespace rqdx1trl {

namespace {

// Key, five value cells and a name.
constexpr std::size_t kNumericCells = 8;
constexpr std::size_t kTextCells = 2;

// Where a trial came from, for the check that it has all its case rows.
struct TrialSource {
  int row = 0;             // row number of its opening row
  // Reading cases 0 and 2 gives 1 | 4 = 5 in either order, and a repeated row changes nothing.
  unsigned cases_seen = 0;  // bit j: the row of case j was read
};

// What the reader saw beyond the record: the source of every trial.
struct ReadTrace {
  TrialSource wall[kMaxTrials];
  TrialSource tie[kMaxTrials];
  TrialSource wale[kWaleSides][kMaxTrials];
  TrialSource anchor[kMaxTrials];
  unsigned plate_cases_seen = 0;
};

std::string file_error(std::string_view file, std::string_view detail) {
  return "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(" + std::string(file) + ")" + std::string(detail);
}

// Folds ASCII letters only, so "ZdNmN" matches "ZDNMN" whatever the locale. Comparing the lengths
// first keeps cell[i] in range and stops a longer cell that merely begins with a key from
// matching.
bool same_key(std::string_view cell, std::string_view key) {
  if (cell.size() != key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = cell[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const char key_lower = (key[i] >= 'A' && key[i] <= 'Z') ? static_cast<char>(key[i] - 'A' + 'a') : key[i];
    if (lower != key_lower) return false;
  }
  return true;
}

// The rows of one trial-result file, with the row at hand and its number.
class TrialFile {
public:
  // Relies on name_ being declared before row_: members are initialised in declaration order, and
  // row_ is built from name_ after the move.
  explicit TrialFile(std::string name) : name_(std::move(name)), row_(kNumericCells, kTextCells, name_) {
    file_.reset(std::fopen(platform::find_file_ci(name_).c_str(), "rb"));
    if (!file_) engine::fatal_error(file_error(name_, "がｵｰﾌﾟﾝできません."));
  }

  // The next data row; false at the end of the file.
  bool next() {
    // Rows without data are counted too, so row_number_ stays the position in the file that an
    // error message can quote.
    for (;;) {
      const engine::CsvRead read = engine::read_csv_row(file_.get(), row_);
      if (read == engine::CsvRead::End) return false;
      ++row_number_;
      if (read == engine::CsvRead::Data) return true;
    }
  }

  bool key_is(std::string_view key) const { return same_key(row_.numeric[0], key); }
  // Refers to the single buffer that next() refills, so a rule must copy what it wants to keep
  // before the next row is read.
  const engine::CsvRow& row() const { return row_; }
  int row_number() const { return row_number_; }
  const std::string& name() const { return name_; }

  [[noreturn]] void fail(std::string_view detail) const {
    engine::fatal_error(file_error(name_, "の" + std::to_string(row_number_) + "行目(" +
                                              std::string(row_.numeric[0]) + ")" + std::string(detail)));
  }

private:
  std::string name_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
  engine::CsvRow row_;
  int row_number_ = 0;
};

// The case of a key that ends in 1, 2 or 3 ("HSGM2" is case 1).
int case_of(std::string_view key) { return key.back() - '1'; }

// One row per key: a key and what its row does.
struct KeyRule {
  std::string_view key;
  // Gets the rule's own key and not the cell as the file spells it, so one handler can serve
  // several keys and take the case from the last character.
  std::function<void(TrialFile&, std::string_view key)> apply;
};

// At most one rule runs per row, the first that matches. The rules may capture by reference
// because they are called only before this function returns.
void read_rows(TrialFile& file, const std::vector<KeyRule>& rules) {
  while (file.next()) {
    for (const KeyRule& rule : rules) {
      if (file.key_is(rule.key)) {
        rule.apply(file, rule.key);
        break;
      }
    }
  }
}

// Opens trial `count` of a member and counts it; more than kMaxTrials is fatal.
int open_trial(TrialFile& file, int& count, TrialSource* sources) {
  // Tested before anything is written: with 30 trials open, indices 0 to 29 are taken and the 31st
  // opening row ends here.
  if (count >= kMaxTrials) file.fail(": トライアル数が" + std::to_string(kMaxTrials) + "を超えています.");
  sources[count] = TrialSource{file.row_number(), 0};
  return count++;
}

// The trial a case row fills: the one opened last. A case row before any
// opening row of its member is fatal.
int current_trial(TrialFile& file, int count, std::string_view opening_key) {
  if (count == 0) file.fail(": 前にトライアルの行(" + std::string(opening_key) + ")がありません.");
  return count - 1;
}

// Holds the record and the trace across the three files. The read methods do not depend on each
// other's order, but check_complete needs all of them done.
class TrialReader {
public:
  explicit TrialReader(trial_results& results) : r_(results) {}

  void read_neire() {
    TrialFile file("NEIRE.TRL");
    read_rows(file, {
        {"TRLSW", [&](TrialFile& f, std::string_view) { r_.case_count = case_count(f); }},
        {"ZDNMN", [&](TrialFile& f, std::string_view) {
           // Must come before the other assignments, as it makes the check that keeps n inside the
           // arrays.
           const int n = open_trial(f, r_.wall_trial_count, trace_.wall);
           r_.wall_kind[n] = f.row().integer(1);
           r_.wall_modulus[n] = f.row().real(2);
           r_.wall_name[n].assign(f.row().text[0]);
         }},
        {"ZSGM1", [&](TrialFile& f, std::string_view key) { wall_case(f, key); }},
        {"ZSGM2", [&](TrialFile& f, std::string_view key) { wall_case(f, key); }},
        {"ZNEIR", [&](TrialFile& f, std::string_view) { reals(f, r_.wall_embedment, 3); }},
    });
  }

  void read_hikae() {
    TrialFile file("HIKAE.TRL");
    // Serves HSGM1 to HSGM3. An HSGM2 row after the second HDNMN writes element [1][1] of all five
    // arrays and sets bit 1 in that trial's mask.
    auto anchor_case = [&](TrialFile& f, std::string_view key) {
      const int m = current_trial(f, r_.anchor_trial_count, "HDNMN");
      const int k = case_of(key);
      r_.anchor_moment[m][k] = f.row().real(1);
      r_.anchor_stress[m][k] = f.row().real(2);
      r_.anchor_allowable[m][k] = f.row().real(3);
      r_.anchor_displacement[m][k] = f.row().real(4);
      r_.anchor_displacement_limit[m][k] = f.row().real(5);
      trace_.anchor[m].cases_seen |= 1U << k;
    };
    // Plate rows need no HDNMN before them. They use slot 0 of arrays shared with the anchor
    // trials and leave anchor_trial_count alone, so a count of 0 can go with filled values at
    // [0][k].
    auto plate_case = [&](TrialFile& f, std::string_view key) {
      const int k = case_of(key);
      r_.anchor_stress[0][k] = f.row().real(1);
      r_.anchor_allowable[0][k] = f.row().real(2);
      trace_.plate_cases_seen |= 1U << k;
    };
    // Cells 1 and 2 are the value and limit of the push-in pile, cells 3 and 4 those of the
    // pull-out pile. These rows are not traced, so check_complete does not look for them.
    auto bearing_case = [&](TrialFile& f, std::string_view key) {
      const int k = case_of(key);
      r_.bearing_value[k][0] = f.row().real(1);
      r_.bearing_limit[k][0] = f.row().real(2);
      r_.bearing_value[k][1] = f.row().real(3);
      r_.bearing_limit[k][1] = f.row().real(4);
    };
    read_rows(file, {
        {"HKESW", [&](TrialFile& f, std::string_view) { r_.anchorage_type = f.row().integer(1); }},
        {"T_LEN", [&](TrialFile& f, std::string_view) { reals(f, r_.tie_length, 4); }},
        {"HDNMN", [&](TrialFile& f, std::string_view) {
           const int m = open_trial(f, r_.anchor_trial_count, trace_.anchor);
           r_.anchor_kind[m] = f.row().integer(1);
           r_.anchor_modulus[m] = f.row().real(2);
           r_.anchor_name[m].assign(f.row().text[0]);
         }},
        {"HSGM1", anchor_case}, {"HSGM2", anchor_case}, {"HSGM3", anchor_case},
        {"HNEIR", [&](TrialFile& f, std::string_view) { reals(f, r_.anchor_embedment, 4); }},
        {"HTTRL", [&](TrialFile& f, std::string_view) { r_.allowable_displacement_switch = f.row().integer(1); }},
        {"HBNF1", plate_case}, {"HBNF2", plate_case}, {"HBNF3", plate_case},
        {"HSJSW", [&](TrialFile& f, std::string_view) {
           r_.bearing_push_flag = f.row().integer(1);
           r_.bearing_pull_flag = f.row().integer(2);
           r_.negative_friction_flag = f.row().integer(3);
         }},
        {"HSIJ1", bearing_case}, {"HSIJ2", bearing_case}, {"HSIJ3", bearing_case},
        {"HNEGA", [&](TrialFile& f, std::string_view) { reals(f, r_.negative_friction, 4); }},
    });
  }

  void read_taihara() {
    TrialFile file("TAIHARA.TRL");
    // Cells 4 and 5 go to the two diameter bands, and the band index sits between the trial and
    // the case.
    auto tie_case = [&](TrialFile& f, std::string_view key) {
      const int t = current_trial(f, r_.tie_trial_count, "T_ELM");
      const int k = case_of(key);
      r_.tie_tension[t][k] = f.row().real(1);
      r_.tie_stress[t][k] = f.row().real(2);
      r_.tie_allowable[t][k] = f.row().real(3);
      r_.tie_allowable_by_diameter[t][0][k] = f.row().real(4);
      r_.tie_allowable_by_diameter[t][1][k] = f.row().real(5);
      trace_.tie[t].cases_seen |= 1U << k;
    };
    // Cell 1 names the side, so the values start at cell 2. Each side has its own trial count, so
    // rows of the two sides may alternate: a row for side 1 fills the last trial of side 1 even if
    // side 0 has opened one since.
    auto wale_case = [&](TrialFile& f, std::string_view key) {
      const int s = wale_side(f);
      const int w = current_trial(f, r_.wale_trial_count[s], "HROKS");
      const int k = case_of(key);
      r_.wale_moment[s][w][k] = f.row().real(2);
      r_.wale_stress[s][w][k] = f.row().real(3);
      r_.wale_allowable[s][w][k] = f.row().real(4);
      trace_.wale[s][w].cases_seen |= 1U << k;
    };
    read_rows(file, {
        {"TIZAI", [&](TrialFile& f, std::string_view) {
           r_.tie_kind = f.row().integer(1);
           r_.tie_material = f.row().integer(2);
           r_.towing_flag = f.row().integer(3);
           r_.tie_material_name.assign(f.row().text[0]);
         }},
        {"T_ELM", [&](TrialFile& f, std::string_view) {
           const int t = open_trial(f, r_.tie_trial_count, trace_.tie);
           r_.tie_diameter[t] = f.row().real(1);
           r_.tie_area[t] = f.row().real(2);
           r_.tie_name[t].assign(f.row().text[0]);
         }},
        {"T_TA1", tie_case}, {"T_TA2", tie_case}, {"T_TA3", tie_case},
        {"HROKS", [&](TrialFile& f, std::string_view) {
           const int s = wale_side(f);
           const int w = open_trial(f, r_.wale_trial_count[s], trace_.wale[s]);
           r_.wale_modulus[s][w] = f.row().real(2);
           r_.wale_name[s][w].assign(f.row().text[0]);
           // Stored per side and not per trial, so a later HROKS row replaces it. The quoted name
           // is not counted among the numeric cells, which makes the cell after it number 3.
           r_.wale_check_flag[s] = f.row().integer(3);
         }},
        {"RSGM1", wale_case}, {"RSGM2", wale_case}, {"RSGM3", wale_case},
    });
  }

  // Every trial, and the anchor plate, must hold the row of each case it
  // prints: a file cut short would otherwise print zeros as the adopted values.
  void check_complete() const {
    // With case_count 2 and towing_flag 1 the wall needs {0, 1} and the other members {0, 1, 2}.
    // The towing flag comes from the file read last, so the anchorage cannot be checked while its
    // own file is read.
    const std::vector<int> wall = wall_cases(r_);
    const std::vector<int> members = member_cases(r_);
    for (int i = 0; i < r_.wall_trial_count; ++i) check_trial("NEIRE.TRL", trace_.wall[i], wall, "ZSGM");
    for (int t = 0; t < r_.tie_trial_count; ++t) check_trial("TAIHARA.TRL", trace_.tie[t], members, "T_TA");
    for (int s = 0; s < kWaleSides; ++s) {
      for (int w = 0; w < r_.wale_trial_count[s]; ++w) check_trial("TAIHARA.TRL", trace_.wale[s][w], members, "RSGM");
    }
    if (r_.anchorage_type == kAnchorPlate) {
      check_cases("HIKAE.TRL", "に", trace_.plate_cases_seen, members, "HBNF");
      return;
    }
    // For coupled piles an HDNMN row stands for a pile and not for another attempt, so the limit
    // is 2 instead of kMaxTrials.
    if (r_.anchorage_type != kAnchorPile && r_.anchor_trial_count > kCoupledPiles) {
      engine::fatal_error(file_error("HIKAE.TRL", "の控え組杭の杭(HDNMN)が" + std::to_string(kCoupledPiles) +
                                                      "本を超えています."));
    }
    for (int m = 0; m < r_.anchor_trial_count; ++m) check_trial("HIKAE.TRL", trace_.anchor[m], members, "HSGM");
  }

private:
  int case_count(const TrialFile& f) const {
    const int count = f.row().integer(1);
    if (count < 1 || count > kWallCaseCount) f.fail(": ケース数(" + std::to_string(count) + ")が正しくありません.");
    return count;
  }

  int wale_side(const TrialFile& f) const {
    const int side = f.row().integer(1);
    // Guards the index into the arrays sized kWaleSides, for opening rows and case rows alike.
    if (side < 0 || side >= kWaleSides) f.fail(": 腹起こしの側(" + std::to_string(side) + ")が正しくありません.");
    return side;
  }

  void wall_case(TrialFile& f, std::string_view key) {
    const int n = current_trial(f, r_.wall_trial_count, "ZDNMN");
    const int j = case_of(key);
    r_.wall_moment[n][j] = f.row().real(1);
    r_.wall_stress[n][j] = f.row().real(2);
    r_.wall_allowable[n][j] = f.row().real(3);
    trace_.wall[n].cases_seen |= 1U << j;
  }

  static void reals(const TrialFile& f, double* values, int count) {
    // Cell 0 is the key, so values[0] comes from cell 1. The count must not exceed the target's
    // length, which a bare pointer does not carry.
    for (int i = 0; i < count; ++i) values[i] = f.row().real(static_cast<std::size_t>(i) + 1);
  }

  static void check_trial(std::string_view file, const TrialSource& trial, const std::vector<int>& cases,
                          std::string_view case_key) {
    check_cases(file, "の" + std::to_string(trial.row) + "行目のトライアルに", trial.cases_seen, cases, case_key);
  }

  static void check_cases(std::string_view file, const std::string& where, unsigned seen,
                          const std::vector<int>& cases, std::string_view case_key) {
    // Ends at the first missing case. With seen = 1 and cases {0, 2}, 1 & 1 passes but 1 & 4 is 0,
    // and the message names the key ending in 3. Rows read for cases outside the list are ignored.
    for (int j : cases) {
      if ((seen & (1U << j)) == 0) {
        engine::fatal_error(file_error(file, where + std::string(case_key) + std::to_string(j + 1) +
                                                 "の行がありません."));
      }
    }
  }

  trial_results& r_;
  ReadTrace trace_;
};

}  // namespace

// Trial counts are raised from what the record already holds, so without the zero fill the first
// trial would land at a wrong index.
void read_trial_files(trial_results& results) {
  TrialReader reader(results);
  reader.read_neire();
  reader.read_hikae();
  reader.read_taihara();
  reader.check_complete();
}

}  // namespace rqdx1trl
