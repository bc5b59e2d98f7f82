/*
 * Walks the trial listing item by item and recomputes what each trial row prints from the values
 * beside it. A MemberTrials object carries the context from one item to the next: a title clears
 * the remembered moments, a heading item sets the member's name, and the trial rows after it are
 * checked under that name. The listing must therefore be visited in printed order. The tie
 * tensions are read before the walk starts, and a row that lacks a value skips the checks that
 * need it.
 */
#include "tools/run_checks/member_trial_rows.h"

#include <array>
#include <optional>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/tie_rod_trial_rows.h"

namespace sweep {

namespace {

constexpr char kMemberCheck[] = "部材のトライアル";

using CaseValues = std::array<std::optional<Printed>, 3>;

// The result indexes three-element arrays, so a caption must map to 0, 1 or 2.
std::size_t case_of(const std::string& caption) { return static_cast<std::size_t>(trial_case(caption)); }

// The trials of one table of the listing, read in order.
class MemberTrials {
public:
  MemberTrials(std::vector<std::string>& findings, std::map<std::string, int>& rows_checked, CaseValues tensions)
      : findings_(findings), rows_checked_(rows_checked), tensions_(tensions) {}

  void visit(const Item& item) {
    if (item.header) return;
    const std::string& n = item.name;
    // The wales of another table may carry other moments, so the comparison starts afresh at each
    // title.
    if (n == "TRI_TITL") moments_ = {};
    if (n == "ZTRIAL10" || n == "ZTRIAL20" || n == "TTRIAL20") member_ = field_text(item, 99);
    if (n == "ZTRIAL11") stress_trial(item);
    if (n == "ZTRIAL21") capacity_trial(item);
    if (n == "TTRIAL21") tension_trial(item);
  }

private:
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  CaseValues tensions_;
  std::string member_;
  CaseValues moments_;  // of the table's first trial

  RowChecker checker(const Item& item) {
    ++rows_checked_[kMemberCheck];
    return RowChecker(findings_, std::string(formats::kTrialTablesChapter) + " " + member_ + " " + field_text(item, 98));
  }

  // A wale is two channels ("2[150×75×6.5×10.0").
  bool wale() const { return member_.starts_with("2["); }

  // A wale's moment of a case is the one of the table's first trial of that
  // case.
  void same_moment(RowChecker& check, const Item& item, const Printed& moment) {
    if (!wale()) return;
    auto& first = moments_[case_of(field_text(item, 98))];
    // The first trial of a case sets the reference and then agrees with itself; later trials of
    // the table are held to it.
    if (!first) first = moment;
    check.expect("Ｍ (表の最初のトライアルと同じ)", moment, first->value, first->half_unit, 3);
  }

  void stress_trial(const Item& item) {
    RowChecker check = checker(item);
    const auto z = number(item, 0), m = number(item, 1), stress = number(item, 2), allowable = number(item, 3);
    if (m) same_moment(check, item, *m);
    const double n = wale() ? 2.0 : 1.0;
    if (z && m && stress && z->value > z->half_unit) {
      // The bounds come from the rounding of both inputs: M 66.607 and Z 89.1 give 66606.5/178.3 =
      // 373.6 to 66607.5/178.1 = 374.0, which admits a printed 373.8. The condition above keeps
      // the lower divisor positive.
      const Range range{1000.0 * (m->value - m->half_unit) / (n * (z->value + z->half_unit)),
                        1000.0 * (m->value + m->half_unit) / (n * (z->value - z->half_unit))};
      check.expect("σ = 1000･Ｍ／(n･Ｚ)", *stress, range, 0.0, 1);
    }
    if (stress && allowable) {
      check.expect_at_most("σ ≦ σa", *stress, *allowable, field_text(item, 20), field_text(item, 21));
    }
  }

  void capacity_trial(const Item& item) {
    RowChecker check = checker(item);
    const auto m = number(item, 1), capacity = number(item, 3);
    if (m && capacity) check.expect_at_most("Ｍ ≦ 耐力", *m, *capacity, field_text(item, 20), field_text(item, 21));
  }

  void tension_trial(const Item& item) {
    RowChecker check = checker(item);
    const auto t = number(item, 1), allowable = number(item, 3);
    // Where the tie chapter gives no tension for the case, only the verdict is checked.
    const auto& table = tensions_[case_of(field_text(item, 98))];
    if (t && table) check.expect("Ｔ (張力の表から)", *t, table->value, table->half_unit, 3);
    if (t && allowable) check.expect_at_most("Ｔ ≦ Ｔa", *t, *allowable, field_text(item, 20), field_text(item, 21));
  }
};

}  // namespace

std::vector<std::string> check_member_trials(const std::filesystem::path& program_folder,
                                             std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  MemberTrials trials(findings, rows_checked, case_tensions(program_folder));
  for (const Item& item : read_items(lines_of(platform::find_file_ci(program_folder, formats::kTrialTablesChapter)))) {
    trials.visit(item);
  }
  return findings;
}

}  // namespace sweep
