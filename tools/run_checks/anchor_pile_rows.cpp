/*
 * Compares what the anchorage's case chapters and length chapter print about the anchor pile with
 * one another and with the run's input. The pile's conditions are read first, since a case's
 * required length may need its projection; a CaseChapter then walks one case's items and yields
 * its required length, moment limit and steel stress. Comparisons between cases and the length
 * chapter come last, as they need those results. Findings and row counts gather in two containers
 * passed by reference, and a value that cannot be read skips its comparison unreported.
 */
#include "tools/run_checks/anchor_pile_rows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

// The index order is shared by the chapter names, the case words, the projections and the input's
// arrays of allowable stresses and displacements, so a change of order here has to be made in all
// of them.
constexpr std::size_t kCases = 3;  // ordinary, seismic, towing
const auto& kCaseChapters = formats::kAnchorageCaseChapters;
const std::array<const char*, kCases> kCaseWords = {"常  時", "地震時", "けん引"};
constexpr const char* kPileDataChapter = formats::kAnchorageChapter;
constexpr const char* kLengthChapter = formats::kAnchorEmbedmentChapter;

// A chapter not found gives an empty list, which the callers treat as nothing to compare.
std::vector<Item> chapter_items(const fs::path& program_folder, const char* name) {
  const fs::path file = platform::find_file_ci(program_folder, name);
  return file.empty() ? std::vector<Item>{} : read_items(lines_of(file));
}

std::optional<Printed> as_number(const std::string& text) {
  Item cell;
  cell.fields[0] = text;
  return number(cell, 0);
}

// The numbers a text prints (code page 932), each a run of digits with at
// most one decimal point after a blank, a sign or a symbol, whatever unit
// follows it ("2×165.500kN･m/m × 1.00m=331.000" gives 2, 165.500, 1.00 and
// 331.000).
std::vector<Printed> values_in(const std::string& text) {
  std::vector<Printed> values;
  std::size_t at = 0;
  // Set while the character just passed is a letter, a digit, a point or a dollar sign, so that a
  // digit belonging to a unit is no value: in "kN/m$U2$Z" the 2 follows U and is passed over.
  bool after_word = false;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    // The second byte of a two-byte character can have the code of a letter, which would hide the
    // number after it; both bytes are skipped and a number may start right behind, as after ×.
    if (platform::is_cp932_lead_byte(c)) {
      at += 2;
      after_word = false;
      continue;
    }
    if (!std::isdigit(c) || after_word) {
      after_word = std::isalnum(c) || c == '.' || c == '$';
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
    if (const auto value = as_number(text.substr(at, end - at))) values.push_back(*value);
    at = end;
    after_word = true;
  }
  return values;
}

// The last number a text prints ("h =   0.000 m" gives 0.000).
std::optional<Printed> last_number(const std::string& text) {
  const std::vector<Printed> all = values_in(text);
  return all.empty() ? std::nullopt : std::optional<Printed>(all.back());
}

// The case a caption names; none for another text.
std::optional<std::size_t> case_named(const std::string& text) {
  for (std::size_t c = 0; c < kCases; ++c) {
    if (text.find(kCaseWords[c]) != std::string::npos) return c;
  }
  return std::nullopt;
}

// A whole number in full-width digits ("10" as "１０").
std::string full_width(const std::string& digits) {
  static const std::array<const char*, 10> kDigits = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string wide;
  for (const char digit : digits) {
    // A sign, blank or point anywhere gives the text back unchanged instead of a mix of full-width
    // and plain characters.
    if (digit < '0' || digit > '9') return digits;
    wide += kDigits[static_cast<std::size_t>(digit - '0')];
  }
  return wide;
}

// The heads of the curves' closed forms and the lines under them.
bool formula_head(const std::string& name) { return name == "HKKKNMO1" || name == "HKKKNLN1" || name == "HKKKNY01"; }
// A head and the line under it hold the same constant under the same field number, so one number
// reads both.
constexpr std::array<int, 4> kConstantFields = {94, 97, 98, 99};

// The pile's conditions as the pile data chapter prints them.
struct PileData {
  std::optional<Printed> top, tie;
  std::array<std::optional<Printed>, kCases> projection;
};

PileData pile_data(const std::vector<Item>& items) {
  PileData data;
  for (const Item& item : items) {
    if (item.header || item.name != "HKEJKN") continue;
    data.top = number(item, 0);
    data.tie = number(item, 1);
    for (int field = 2; field <= 4; ++field) {
      // The case comes from the word in the text and not from the field's position: "突出長[地震時] h =
      // 0.500 m" sets projection[1] to 0.500.
      if (const auto c = case_named(field_text(item, field))) data.projection[*c] = last_number(field_text(item, field));
    }
  }
  return data;
}

// A value summed from printed values: the value and the rounding it may hold.
struct Sum {
  double value = 0.0, slack = 0.0;
};

// Reads one case's chapter and keeps what later steps need. required_length fills the members
// behind per_metre_limit and steel_allowable, so it must run before them, and an object serves one
// chapter because nothing resets them.
class CaseChapter {
public:
  CaseChapter(std::vector<std::string>& findings, std::map<std::string, int>& rows_checked, std::string chapter)
      : findings_(findings), rows_checked_(rows_checked), chapter_(std::move(chapter)) {}

  // The required length below the tie point the chapter gives, with the
  // projection `projection` where its lines print none.
  std::optional<Sum> required_length(const std::vector<Item>& items, const std::optional<Printed>& projection) {
    // One pass in chapter order: moment_check compares with the last maximum moment read, so that
    // line must come before the check line. Without it that comparison is left out.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      if (item.header) continue;
      if (formula_head(item.name)) head_constants(item, next_line(items, i));
      if (item.name == "HKKKNMO2") max_moment_ = number(item, 4);
      if (item.name == "CYANMO21") max_moment_ = number(item, 3);
      if (item.name == "CYANMO41") max_moment_ = number(item, 4);
      if (item.name == "HKKKNMO6" || item.name == "CYANMO61") moment_check(item);
      if (item.name == "HKKKNMO4" || item.name == "CYANMO51") steel_allowable_ = number(item, 8);
      if (item.name == "YTHLEN") {
        // A printed total wins over the sum built below, whichever of the two lines comes first.
        if (const auto total = number(item, 2)) required_ = Sum{total->value, total->half_unit};
      }
      const auto embedment = item.name == "KOKENLN" ? number(item, 1)
                             : item.name == "CYANLEN" ? number(item, 2)
                                                      : std::nullopt;
      // Used while no total has been read, and the first embedment is kept. A projection of 0.500
      // and an embedment of 8.250 give 8.750, with their half units added as the slack.
      if (embedment && !required_ && projection) {
        required_ = Sum{projection->value + embedment->value, projection->half_unit + embedment->half_unit};
      }
    }
    return required_;
  }

  // The limit a per-metre moment check prints: the crack moment (ordinary)
  // or the breaking moment (seismic, towing).
  std::optional<Printed> per_metre_limit() const { return per_metre_limit_; }

  // The allowable stress a steel pile's stress check prints.
  std::optional<Printed> steel_allowable() const { return steel_allowable_; }

  void check_allowable_displacement(const std::vector<Item>& items, double allowable) {
    for (const Item& item : items) {
      // The displacement lines of both methods, with and without a projection.
      if (item.header || !(item.name == "HKKKNY02" || item.name.starts_with("CYANY0"))) continue;
      const std::vector<Printed> values = values_in(field_text(item, 95));
      if (values.empty()) continue;
      ++rows_checked_["控え工 許容変位量"];
      RowChecker(findings_, chapter_ + " " + item.name).expect("許容変位量 (入力から)", values.front(), allowable, 0.0, 3);
    }
  }

private:
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  std::string chapter_;
  std::optional<Printed> max_moment_, per_metre_limit_, steel_allowable_;
  std::optional<Sum> required_;

  static const Item* next_line(const std::vector<Item>& items, std::size_t i) {
    // Headers and unnamed items may stand between a head and its formula line; at the chapter's
    // end there is no such line and the head's constants go unchecked.
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (!items[j].header && !items[j].name.empty()) return &items[j];
    }
    return nullptr;
  }

  // The head prints the line's constants, whole numbers in full width.
  void head_constants(const Item& head, const Item* line) {
    if (line == nullptr) return;
    RowChecker check(findings_, chapter_ + " " + head.name);
    for (const int field : kConstantFields) {
      if (!head.fields.contains(field)) continue;
      ++rows_checked_["港研方式 式の定数"];
      const std::string value = field_text(*line, field);
      const std::string printed = field_text(head, field);
      // Compared as text, not as numbers: a value of 10 must stand in the head as １０, while 0.5
      // must stand there unchanged.
      const std::string expected = value.find('.') == std::string::npos ? full_width(value) : value;
      if (printed != expected) {
        check.fail("式の定数 (" + std::to_string(field) + "): 印字 " + printed + "、計算式の行では " + value);
      }
    }
  }

  // Mmax is the case's; the limit the one the derivation prints, a product
  // where it prints one ("2×a × w=r", "a × w=r").
  void moment_check(const Item& item) {
    RowChecker check(findings_, chapter_ + " " + item.name);
    const auto moment = number(item, 4), limit = number(item, 8);
    ++rows_checked_["PC矢板 曲げモーメントの照査"];
    if (moment && max_moment_) {
      check.expect("Mmax (最大曲げモーメントから)", *moment, std::fabs(max_moment_->value), max_moment_->half_unit, 3);
    }
    const std::string derivation = field_text(item, 6);
    const std::vector<Printed> values = values_in(derivation);
    if (!limit || values.empty()) return;
    check.expect("限界値 (算定式から)", *limit, values.back().value, values.back().half_unit, 3);
    // Places are counted from the end, so a leading factor does not shift them: "2×165.500kN･m/m ×
    // 1.00m=331.000" gives four numbers, with crack 165.500 and width 1.00, and 2 × 165.500 × 1.00
    // = 331.000. Without the 2, three numbers are enough.
    const std::size_t n = values.size();
    const bool doubled = derivation.find("2×") != std::string::npos;
    if (derivation.find("×") != std::string::npos && n >= (doubled ? 4u : 3u)) {
      const Printed& crack = values[n - 3];
      const Printed& width = values[n - 2];
      const double factor = doubled ? 2.0 : 1.0;
      // The slack is the first-order rounding of a product: half units of 0.0005 and 0.005 with
      // 165.500 × 1.00 give 0.0005 + 0.8275 = 0.828, doubled 1.656.
      check.expect("限界値 = Mγ × 幅", values.back(), factor * crack.value * width.value,
                   factor * (crack.half_unit * width.value + crack.value * width.half_unit), 3);
    } else if (!derivation.empty() && derivation.find("×") == std::string::npos) {
      // Kept where no width is multiplied in, because these limits are later compared between
      // cases and a product would carry the width.
      per_metre_limit_ = limit;
    }
  }
};

// A steel pile's allowable stress of a case is the input's where it gives
// one, else the ordinary case's times 1.5 (seismic, towing).
void check_steel_allowables(const std::array<std::optional<Printed>, kCases>& printed,
                            const std::array<double, kCases>& given, std::vector<std::string>& findings,
                            std::map<std::string, int>& rows_checked) {
  constexpr double kExtraordinaryFactor = 1.5;
  for (std::size_t c = 0; c < kCases; ++c) {
    if (!printed[c]) continue;
    RowChecker check(findings, std::string(kCaseChapters[c]) + " 許容応力度");
    if (given[c] > 0.0) {
      ++rows_checked["控え工 許容応力度"];
      check.expect("σa (入力から)", *printed[c], given[c], 0.0, 1);
    } else if (c > 0 && given[0] <= 0.0 && printed[0]) {
      // Applies when the input leaves both this case and the ordinary one open. A printed 140.0
      // with a half unit of 0.05 gives 210.0 with a slack of 0.075. Where the input gives the
      // ordinary stress alone, the other cases are not compared.
      ++rows_checked["控え工 許容応力度"];
      check.expect("σa ＝ 1.5･σa(常時)", *printed[c], kExtraordinaryFactor * printed[0]->value,
                   kExtraordinaryFactor * printed[0]->half_unit, 1);
    }
  }
}

// Each case's required length, the largest, the pile's length and tip.
void check_length_chapter(const std::vector<Item>& items, const std::array<std::optional<Sum>, kCases>& required,
                          const PileData& data, const std::optional<formats::CalHke>& input,
                          std::vector<std::string>& findings, std::map<std::string, int>& rows_checked) {
  // Running state over the chapter's lines: the largest listed length feeds the maximum line and
  // then the sum line, and the length read there feeds the tip line, so the result depends on the
  // items' order.
  std::optional<Printed> largest_listed;
  std::optional<Printed> length;
  for (const Item& item : items) {
    if (item.header) continue;
    RowChecker check(findings, std::string(kLengthChapter) + " " + item.name + " " + field_text(item, 99));
    if (item.name == "HKETLN1" || item.name == "HKETLN2") {
      // HKETLN2 is taken as the ordinary case whatever its caption and prints its length in field
      // 3; HKETLN1 names its case in field 99 and prints the length in field 0.
      const auto c = item.name == "HKETLN2" ? std::optional<std::size_t>(0) : case_named(field_text(item, 99));
      const auto printed = number(item, item.name == "HKETLN2" ? 3 : 0);
      if (!c || !printed) continue;
      if (!largest_listed || printed->value > largest_listed->value) largest_listed = printed;
      if (!required[*c]) continue;
      ++rows_checked["控え工の長さ"];
      check.expect("所要長 = h0 ＋ Le (各ケースの章から)", *printed, required[*c]->value, required[*c]->slack, 3);
    } else if (item.name == "HKETLN3") {
      const auto printed = number(item, 3);
      if (!printed || !largest_listed) continue;
      ++rows_checked["控え工の長さ"];
      check.expect("所要長の最大値", *printed, largest_listed->value, largest_listed->half_unit, 3);
      // From here on the printed maximum stands for the list, so a wrong maximum is not reported a
      // second time by the sum line.
      largest_listed = printed;
    } else if (item.name == "HKKKNLN5") {
      const auto top = number(item, 0), longest = number(item, 1), sum = number(item, 2);
      // Stored before the test below, so the tip line can use it even if another field of this
      // line cannot be read.
      length = number(item, 3);
      if (!top || !longest || !sum || !length) continue;
      ++rows_checked["控え工の長さ"];
      if (largest_listed) check.expect("所要長 (最大値から)", *longest, largest_listed->value, largest_listed->half_unit, 3);
      if (data.top && data.tie) {
        check.expect("頭部からタイ材取付点まで (控え工の条件から)", *top, data.top->value - data.tie->value,
                     data.top->half_unit + data.tie->half_unit, 3);
      }
      check.expect("頭部からタイ材取付点まで ＋ 所要長", *sum, top->value + longest->value,
                   top->half_unit + longest->half_unit, 3);
      if (!input) continue;
      const formats::CalHkeValues& v = input->values;
      check.expect("頭部からタイ材取付点まで (入力から)", *top, v.anchorage_top_offset, 0.0, 3);
      // With an embedment depth from the input the length is compared with that depth directly,
      // and the rounding unit plays no part.
      if (v.embedment_depth_input == 1) {
        check.expect("控え工の長さ (入力の根入れ深度)", *length, v.embedment_depth, 0.0, 3);
      } else if (v.pile_length_rounding > 0.0) {
        const double unit = v.pile_length_rounding;
        // The least multiple of the unit at or above the sum, by the
        // sum's rounding either way.
        const double low = std::ceil((sum->value - sum->half_unit) / unit - 1e-9) * unit;
        const double high = std::ceil((sum->value + sum->half_unit) / unit - 1e-9) * unit;
        check.expect("控え工の長さ (丸め単位に切り上げ)", *length, Range{low, high}, 0.0, 3);
      }
    } else if (item.name == "HKKKNLN6") {
      const auto top = number(item, 0), pile = number(item, 1), tip = number(item, 2);
      if (!top || !pile || !tip) continue;
      ++rows_checked["控え工の長さ"];
      if (data.top) check.expect("頭部天端高 (控え工の条件から)", *top, data.top->value, data.top->half_unit, 3);
      if (length) check.expect("Ｌ (控え工の全長から)", *pile, length->value, length->half_unit, 3);
      // Levels count upwards, so a top of 2.000 and a length of 11.500 put the tip at -9.500.
      check.expect("先端高 ＝ 頭部天端高 － Ｌ", *tip, top->value - pile->value, top->half_unit + pile->half_unit, 3);
    }
  }
}

}  // namespace

std::vector<std::string> check_anchor_pile_rows(const fs::path& program_folder, std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const PileData data = pile_data(chapter_items(program_folder, kPileDataChapter));
  const auto input = anchorage_input(program_folder);
  std::array<std::optional<Sum>, kCases> required;
  std::array<std::optional<Printed>, kCases> per_metre_limit, steel_allowable;
  for (std::size_t c = 0; c < kCases; ++c) {
    const std::vector<Item> items = chapter_items(program_folder, kCaseChapters[c]);
    // A chapter with one item or none is passed over, and the case's results stay empty for the
    // steps below.
    if (items.size() <= 1) continue;
    CaseChapter chapter(findings, rows_checked, kCaseChapters[c]);
    required[c] = chapter.required_length(items, data.projection[c]);
    per_metre_limit[c] = chapter.per_metre_limit();
    steel_allowable[c] = chapter.steel_allowable();
    if (input && input->values.displacement_switch == 1) {
      chapter.check_allowable_displacement(items, input->values.allowable_displacement[c]);
    }
  }
  // The breaking moment is twice the crack moment of the ordinary case.
  for (std::size_t c = 1; c < kCases; ++c) {
    // An ordinary limit of 165.500 asks for 331.000 in the seismic and towing chapters; with
    // either limit absent the pair is passed over.
    if (!per_metre_limit[0] || !per_metre_limit[c]) continue;
    ++rows_checked["PC矢板 曲げモーメントの照査"];
    RowChecker(findings, std::string(kCaseChapters[c]) + " 破壊規定モーメント")
        .expect("2･Mγ (常時のひび割れモーメントから)", *per_metre_limit[c], 2.0 * per_metre_limit[0]->value,
                2.0 * per_metre_limit[0]->half_unit, 3);
  }
  if (input) check_steel_allowables(steel_allowable, input->values.anchor_allowable, findings, rows_checked);
  check_length_chapter(chapter_items(program_folder, kLengthChapter), required, data, input, findings, rows_checked);
  return findings;
}

}  // namespace sweep
