#include "app/ui/field_format.h"

#include <initializer_list>
#include <vector>

#include "app/ui/desktop.h"
#include "app/ui/field_table.h"
#include "app/ui/form.h"
#include "app/ui/format.h"
#include "app/ui/grid.h"
#include "app/ui/marks.h"
#include "formats/value_domains.h"
#include "platform/text.h"

namespace ui {

namespace {

struct PatternRow {
  const char* group;
  const char* pattern;
  std::vector<int> indexes;
};

// Every field with a number pattern; a field not listed keeps its text.
const std::vector<PatternRow>& pattern_rows() {
  static const std::vector<PatternRow> rows = {
      {"txt_gm1", "###0.00", {1, 2, 17, 3, 18}},
      {"txt_gm1", "###0.0", {4, 5, 6, 7, 11, 10, 9, 8, 16, 15, 14, 13}},
      {"txt_gm1", "###0.000", {19}},
      {"txt_gm2", "###0.00", {0, 1, 2, 7, 21, 9, 10, 3, 4, 5, 6, 20, 11, 12, 13, 16, 15, 14, 17, 18}},
      {"txt_gm2", "###0.0", {8}},
      {"txt_gm2", "###0.000", {19}},
      {"txt_gm3", "###0.00", {1, 2, 3}},
      {"txt_gm4", "###0.0", {0, 1, 2, 4, 6, 9, 10, 11, 12}},
      {"txt_gm4", "###0", {3}},
      {"txt_gm4", "###0.00", {5}},
      {"txt_gm4", "###0.000", {7, 8}},
      {"txt_gm8", "###0.000", {0, 1, 12}},
      {"txt_gm8", "###0", {11}},
      {"txt_gm8", "###0.0", {2, 4, 8, 5, 9, 13, 14, 7, 6, 15, 10}},
      {"txt_gm8", "###0.00", {3}},
      {"txt_gm9", "###0.0", {0, 1, 26, 2, 8, 9, 23, 34, 13, 11, 17, 19}},
      {"txt_gm9", "###0", {3, 29, 30}},
      {"txt_gm9", "###0.000", {4, 5, 6, 14, 28, 24, 15, 16}},
      {"txt_gm9", "###0.00", {20, 21, 27, 12, 18, 22, 31, 32, 33}},
      {"txt_gm9", "#####0.0", {7, 25, 10}},
      {"txt_gm14", "###0.00", {0}},
      {"txt_gm14", "###0", {1, 4, 8, 13, 15, 12, 5, 9, 10}},
      {"txt_gm14", "###0.000", {2, 3, 7, 6, 14, 11}},
      {"txt_gm14", "###0.0", {16, 17, 18, 21, 19, 20}},
      {"txt_gm16", "###0.0", {0}},
      {"txt_gm18", "###0.00", {0, 1, 2}},
      {"txt_gm18", "###0.0", {3}},
      {"txt_gm20", "###0.0", {0, 1, 36, 3, 4, 5, 6, 9, 10, 11, 12}},
      {"txt_gm20", "###0.00", {2, 7, 8, 37, 30, 31, 38, 32, 33, 39, 34, 35, 40, 13, 14, 15, 16,
                              17, 18, 19, 41, 42, 43, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
      {"txt_gm20", "###0.0000", {29}},
      {"txt_gm21", "###0.0", {0, 1, 3, 4, 5, 6, 8, 13, 9, 10, 11}},
      {"txt_gm21", "###0.000", {7}},
      {"txt_gm21", "###0", {2, 12}},
      {"txt_gm22", "0.00", {2, 12, 4, 14}},
      {"txt_gm22", "0.0", {0, 10, 1, 11, 3, 13, 5, 15, 6, 16, 7, 17, 8, 18, 9}},
  };
  return rows;
}

struct DomainRow {
  const char* group;
  const formats::ValueDomain& domain;
  std::vector<int> indexes;
  bool read_when_disabled = false;
};

// Every field of a quantity whose values the engines compute with only
// within a domain; 0, the default of many of them, lies within each domain
// but those of the rounding units and the wale's divisor, which have no
// default, of the tie's width and its count of sheet piles, whose boxes
// are enabled only while the tie's width is given that way, and of the joint
// efficiencies, whose default is 1. The values marked true reach the engines
// whatever the page enables: the wale's divisor whether a wale is fitted, the
// apparent seismic coefficient however it is found, the front wall's
// constants whichever checks are asked for, the plate's safety factors
// whichever cases are computed, the plate's structure factor of the
// serviceability limit state, which its page never shows but its section
// check takes, the road-bridge α whichever kh is chosen,
// the clay's Kc whichever pressure method is chosen, the significant digits
// of the corroded sections, and the anchor
// pile's tie level, which the anchorage engine's input and results carry in
// every design.
const std::vector<DomainRow>& domain_rows() {
  static const std::vector<DomainRow> rows = {
      {"txt_gm1", formats::kUnitWeightDomain, {1}},
      {"txt_gm1", formats::kCollapseAngleDomain, {4, 5, 6, 7}},
      {"txt_gm1", formats::kWallFrictionAngleDomain, {8, 9, 10, 11, 13, 14, 15, 16}},
      {"txt_gm1", formats::kSurchargeDomain, {2, 3, 17, 18}},
      {"txt_gm1", formats::kTowingForceDomain, {19}},
      {"txt_gm1", formats::kConsolidationCoefficientDomain, {12}, true},
      {"txt_gm2", formats::kBedSlopeDomain, {8}},
      {"txt_gm2", formats::kSlopeAngleDomain, {19}},
      {"txt_gm2", formats::kDesignLevelDomain, {0, 1, 2, 7, 21, 10, 3, 4, 5, 11, 12, 13, 16, 15, 17}},
      {"txt_gm2", formats::kReferenceLevelDomain, {9}},
      {"txt_gm2", formats::kDesignLevelDomain, {20}, true},
      {"txt_gm2", formats::kAnchoragePartDomain, {6, 18}},
      {"txt_gm2", formats::kCapWidthDomain, {14}},
      {"txt_gm3", formats::kSeismicCoefficientDomain, {0}},
      {"txt_gm3", formats::kSeismicCoefficientDomain, {4}, true},
      {"txt_gm3", formats::kSeismicCoefficientDomain, {1}},
      {"txt_gm3", formats::kSeismicFactorDomain, {2, 3}},
      {"txt_gm4", formats::kStressDomain, {0, 1}},
      {"txt_gm4", formats::kYoungMantissaDomain, {2}, true},
      {"txt_gm4", formats::kSubgradeReactionDomain, {4}, true},
      {"txt_gm4", formats::kRoundingUnitDomain, {6}},
      {"txt_gm4", formats::kGivenDepthDomain, {5}},
      {"txt_gm4", formats::kFreeEarthSafetyFactorDomain, {9, 10}, true},
      {"txt_gm4", formats::kDeflectionSafetyFactorDomain, {11, 12}, true},
      {"txt_gm8", formats::kTieSpacingDomain, {0}},
      {"txt_gm8", formats::kTiePileCountDomain, {11}},
      {"txt_gm8", formats::kSlopeAngleDomain, {12}},
      {"txt_gm8", formats::kStressDomain, {4, 8, 5, 9, 13, 14, 7, 6, 15}},
      {"txt_gm8", formats::kRoundingUnitDomain, {2}},
      {"txt_gm8", formats::kDivisorDomain, {10}, true},
      {"txt_gm9", formats::kStressDomain, {0, 1, 26}},
      {"txt_gm9", formats::kGivenAnchorWidthDomain, {4, 5}},
      {"txt_gm9", formats::kYoungMantissaDomain, {2}},
      {"txt_gm9", formats::kEmbedmentFactorDomain, {18}},
      {"txt_gm9", formats::kRoundingUnitDomain, {19}},
      {"txt_gm9", formats::kDisplacementDomain, {20, 21, 27}},
      {"txt_gm9", formats::kProjectionDomain, {6, 14, 28}},
      {"txt_gm9", formats::kGivenDepthDomain, {22}},
      {"txt_gm9", formats::kNValueDomain, {8, 9, 23, 34, 11}},
      {"txt_gm9", formats::kSubgradeReactionDomain, {7}},
      {"txt_gm9", formats::kKhCohesionDomain, {24}},
      {"txt_gm9", formats::kModulusE0Domain, {25}},
      {"txt_gm9", formats::kLateralConstantDomain, {10}},
      {"txt_gm9", formats::kRoadBridgeAlphaDomain, {29, 30}, true},
      {"txt_gm9", formats::kLengthDomain, {13}, true},
      {"txt_gm9", formats::kNIncreaseDomain, {12}},
      {"txt_gm9", formats::kJointEfficiencyDomain, {31, 32, 33}},
      {"txt_gm14", formats::kProtectionRateDomain, {0}},
      {"txt_gm14", formats::kServiceLifeDomain, {1, 4, 8, 12, 13, 15}},
      {"txt_gm14", formats::kCorrosionRateDomain, {2, 3, 7, 11, 14, 6}},
      {"txt_gm14", formats::kReductionPercentDomain, {5, 9}},
      {"txt_gm14", formats::kCorrosionLossDomain, {16, 17, 18, 19, 20, 21}},
      {"txt_gm14", formats::kSignificantDigitsDomain, {10}, true},
      {"txt_gm16", formats::kSubgradeReactionDomain, {0}, true},
      {"txt_gm18", formats::kDesignLevelDomain, {0, 1}},
      {"txt_gm18", formats::kBackfillTopWidthDomain, {2}},
      {"txt_gm18", formats::kBackfillSlopeDomain, {3}},
      {"txt_gm20", formats::kPlateSafetyFactorDomain, {0, 1, 36}, true},
      {"txt_gm20", formats::kLengthDomain, {2, 3, 4, 5, 6}},
      {"txt_gm20", formats::kStressDomain, {9, 7, 8, 37, 10, 30, 31, 38, 32, 33, 39, 34, 35, 40}},
      {"txt_gm20", formats::kYoungModulusDomain, {11, 12}},
      {"txt_gm20",
       formats::kPartialFactorDomain,
       {13, 14, 15, 16, 17, 18, 19, 41, 42, 43, 20, 21, 22, 23, 24, 25, 26, 27}},
      {"txt_gm20", formats::kPartialFactorDomain, {28}, true},
      {"txt_gm20", formats::kCrackWidthCoefficientDomain, {29}},
      {"txt_gm21", formats::kUnitWeightDomain, {0}},
      {"txt_gm21", formats::kQuDivisorDomain, {9}},
      {"txt_gm21", formats::kRoadBridgeAlphaDomain, {2, 12}, true},
      {"txt_gm21", formats::kYoungModulusDomain, {1}},
      {"txt_gm21", formats::kNValueDomain, {4, 5, 6, 13}},
      {"txt_gm21", formats::kSubgradeReactionDomain, {3}},
      {"txt_gm21", formats::kKhCohesionDomain, {7}},
      {"txt_gm21", formats::kModulusE0Domain, {8}},
      {"txt_gm22", formats::kNValueDomain, {0, 1, 3, 5, 6, 7, 10, 11, 13, 15, 16, 17}},
      {"txt_gm22", formats::kPluggingEfficiencyDomain, {2, 12}},
      {"txt_gm22", formats::kTipEmbedmentRatioDomain, {4, 14}},
      {"txt_gm22", formats::kUnconfinedStrengthDomain, {8, 18, 9}},
  };
  return rows;
}

// What entering and leaving a field does to the hint panel.
// HintedOnly shows the hint of a field that has one and takes it away as the
// field is left, leaving the panel as it is for the group's other fields.
enum class EnterHint { Untouched, HintIfAny, HintOrEmpty, OnlyIndex10, HintedOnly };

struct GroupBehaviour {
  const char* group;
  EnterHint enter;
  bool empties_on_leave;
  bool text_rule;  // txt_gm22: only a text that is a number as a whole is re-written
};

// Fields of these groups hold numbers but keep their text as typed and show
// no hint; they only refuse a text that is not a number.
constexpr const char* kPlainNumberGroups[] = {"txt_gm19"};

// The job title is the one text field among the groups above.
bool holds_number(const Control& field) { return !(field.name() == "txt_gm1" && field.index() == 0); }

constexpr const char* kRefusalTitle = "入力エラー";
constexpr const char* kKeptText = "入力前の値に戻します。";
constexpr const char* kNotANumberText = "数値ではありません。数値を入力してください。";
constexpr const char* kTooWideText = "桁数が多く、欄に全体を表示できません。";
// "範囲外です。内部摩擦角の入力できる範囲は0以上90未満です。"
constexpr const char* kOutsideDomainText = "範囲外です。";
constexpr const char* kDomainText = "の入力できる範囲は";
constexpr const char* kDomainTail = "です。";
// "欄の桁数で丸めると「0.00」になり、範囲外です。…"
constexpr const char* kRoundedText = "欄の桁数で丸めると";
constexpr const char* kRoundedTail = "になり、";
// A fraction in a whole-number field.
constexpr const char* kFractionText = "整数ではありません。この欄には整数を入力してください。";
// "この欄の桁数(小数1桁)より細かい値です。欄の桁数で入力してください。"
constexpr const char* kFinerText = "この欄の桁数(小数";
constexpr const char* kFinerTail = "桁)より細かい値です。欄の桁数で入力してください。";
constexpr const char* kNoBoreText =
    "鋼管の内側が残らない寸法です。鋼管の厚さは外径の半分より小さい値を入力してください。";

// The text a field's value is stored from: the text written back in the
// field's pattern, which may round the typed value onto a bound.
std::string text_as_stored(const Control& field) {
  const auto pattern = field_pattern(field.form(), field.name(), field.index());
  return pattern ? format_number(val(field.text()), *pattern) : field.text();
}

// Whether the field's value lies within the domain of its quantity; says in
// a box that it was refused when not.
bool accepted_by_domain(const Control& field, Desktop& desktop) {
  const formats::ValueDomain* domain = field_domain(field.name(), field.index());
  return domain == nullptr ||
         accept_within_domain(desktop, *domain, text_as_stored(field), field_caption(field), field.text());
}

// Tells why the field refuses its text, if it does: a text that is not a
// number; a number outside the domain of its quantity, which the box names
// also when the field could not show the number; a number it cannot show
// whole.
[[nodiscard]] bool told_refusal(const Control& field, Desktop& desktop) {
  const auto pattern = field_pattern(field.form(), field.name(), field.index());
  const auto refusal = number_refusal(field.text(), pattern.value_or(std::string()), field.geometry().width);
  if (refusal != Refusal::NotANumber && !accepted_by_domain(field, desktop)) return true;
  if (refusal) {
    tell_refusal(desktop, *refusal, field_caption(field), field.text());
    return true;
  }
  // A whole-number field would write a fraction back rounded to another
  // value than the one typed.
  if (pattern && pattern_decimals(*pattern) == 0 && !pattern_shows_whole(val(field.text()), *pattern)) {
    tell_refusal(desktop, field_caption(field), field.text(), kFractionText);
    return true;
  }
  return false;
}

// Brings back the text the program wrote into the field (the value it holds,
// as the open project gave it or as the field last took it) when the field
// refuses the text typed into it, and returns true; a text it takes becomes
// the one it holds. The program's own text, a value read from a project file
// included, is not judged here: Run refuses a value outside its domain.
[[nodiscard]] bool refuse_unless_number(Control& field, Desktop& desktop) {
  if (!holds_number(field) || field.text() == field.written_text()) return false;
  const bool refused = told_refusal(field, desktop);
  field.set_text(refused ? field.written_text() : field.text());
  return refused;
}

// A field judged while it keeps the focus (a command started from a menu or
// the toolbar) is refused as leaving it refuses it; the field keeps the focus
// and now holds the program's text again.
void validate_as_leaving(Form& form, const char* group, Desktop& desktop) {
  form.on_validate(group, [&desktop](Control& field) { return !refuse_unless_number(field, desktop); });
}

const std::vector<GroupBehaviour>& group_behaviours() {
  static const std::vector<GroupBehaviour> groups = {
      {"txt_gm1", EnterHint::Untouched, false, false},
      {"txt_gm2", EnterHint::HintedOnly, false, false},
      {"txt_gm3", EnterHint::Untouched, false, false},
      {"txt_gm18", EnterHint::Untouched, false, false},
      {"txt_gm22", EnterHint::Untouched, false, true},
      {"txt_gm4", EnterHint::HintIfAny, true, false},
      {"txt_gm14", EnterHint::OnlyIndex10, true, false},
      {"txt_gm8", EnterHint::HintOrEmpty, true, false},
      {"txt_gm9", EnterHint::HintOrEmpty, true, false},
      {"txt_gm16", EnterHint::HintOrEmpty, true, false},
      {"txt_gm21", EnterHint::HintOrEmpty, true, false},
      {"txt_gm20", EnterHint::HintOrEmpty, false, false},
  };
  return groups;
}

constexpr int kHintPanel = 1;

void enter_field(const GroupBehaviour& behaviour, Control& field, Control& status_bar, const HintSource& hints) {
  field.select_all();
  const auto hint = [&]() -> std::optional<std::string> {
    return hints ? hints(field.form(), field.name(), field.index()) : std::nullopt;
  };
  switch (behaviour.enter) {
    case EnterHint::Untouched:
      break;
    case EnterHint::HintIfAny:
    case EnterHint::HintedOnly:
      if (auto text = hint()) status_bar.set_panel_text(kHintPanel, *text);
      break;
    case EnterHint::HintOrEmpty:
      status_bar.set_panel_text(kHintPanel, hint().value_or(std::string()));
      break;
    case EnterHint::OnlyIndex10:
      if (field.index() == 10) status_bar.set_panel_text(kHintPanel, hint().value_or(std::string()));
      break;
  }
}

void rewrite_in_pattern(const GroupBehaviour& behaviour, Control& field) {
  const auto pattern = field_pattern(field.form(), field.name(), field.index());
  if (!pattern) return;
  if (!behaviour.text_rule) {
    field.set_text(format_number(val(field.text()), *pattern));
  } else if (const auto number = parse_number(field.text())) {
    field.set_text(format_number(*number, *pattern));
  }
}

void mark_if_outside_domain(Control& field);

void leave_field(const GroupBehaviour& behaviour, Control& field, Control& status_bar, const HintSource& hints,
                 Desktop& desktop) {
  // A refused text gives way to the program's text, which is shown as it was.
  // A value a project holds finer than the pattern stays as it is until
  // another is typed.
  const bool held_finer = field.text() == field.written_text() && finer_than_field_text(field);
  if (!refuse_unless_number(field, desktop)) {
    if (!held_finer) rewrite_in_pattern(behaviour, field);
    mark_if_outside_domain(field);
  }
  const bool hinted = behaviour.enter == EnterHint::HintedOnly && hints &&
                      hints(field.form(), field.name(), field.index()).has_value();
  if (behaviour.empties_on_leave || hinted) status_bar.set_panel_text(kHintPanel, std::string());
}

}  // namespace

std::optional<std::string> field_pattern(const Form& form, std::string_view group, int index) {
  if (group == "txt_gm3" && (index == 0 || index == 4)) {
    const Control* digits = form.find("cbo_gm3", 3);
    const int choice = digits ? digits->list_index() : -1;
    if (choice == 0) return std::string("###0.00");
    if (choice == 1) return std::string("###0.000");
    return std::nullopt;
  }
  if (const PatternRow* row = row_of_field(pattern_rows(), group, index)) return std::string(row->pattern);
  return std::nullopt;
}

void tell_refusal(Desktop& desktop, std::string_view caption, std::string_view typed, std::string_view why) {
  std::string text;
  if (!caption.empty()) text += "「" + std::string(caption) + "」に";
  text += "入力された「" + std::string(typed) + "」は" + std::string(why) + kKeptText;
  desktop.show_box({text, kRefusalTitle, Buttons::Ok, Icon::Exclamation});
}

std::vector<DomainField> domain_fields() {
  std::vector<DomainField> fields;
  for (const DomainRow& row : domain_rows()) {
    for (int index : row.indexes) fields.push_back({row.group, index, row.domain, row.read_when_disabled});
  }
  return fields;
}

void tell_refusal(Desktop& desktop, Refusal why, std::string_view caption, std::string_view typed) {
  tell_refusal(desktop, caption, typed, why == Refusal::TooWide ? kTooWideText : kNotANumberText);
}

const formats::ValueDomain* field_domain(std::string_view group, int index) {
  const DomainRow* row = row_of_field(domain_rows(), group, index);
  return row ? &row->domain : nullptr;
}

std::string outside_domain_text(const formats::ValueDomain& domain) {
  return std::string(kOutsideDomainText) + domain.what + kDomainText + formats::domain_text(domain) + kDomainTail;
}

namespace {

void mark_if_outside_domain(Control& field) {
  const formats::ValueDomain* domain = field_domain(field.name(), field.index());
  const auto finer = finer_than_field_text(field);
  if (domain == nullptr && !finer) return;
  const bool outside = domain != nullptr && outside_domain(*domain, field.text());
  Style style = field.style();
  style.has_colour = outside || finer;
  style.colour = style.has_colour ? kFailColour : 0;
  field.set_style(style);
  field.set_tooltip(outside ? outside_domain_text(*domain) : finer.value_or(std::string()));
}

}  // namespace

std::optional<std::string> finer_than_pattern_text(const std::string& text, std::string_view pattern) {
  if (is_blank_entry(text) || !parse_number(text)) return std::nullopt;
  const auto decimals = pattern_decimals(pattern);
  if (!decimals || pattern_shows_whole(val(text), pattern)) return std::nullopt;
  if (*decimals == 0) return std::string(kFractionText);
  return kFinerText + std::to_string(*decimals) + kFinerTail;
}

std::optional<std::string> finer_than_field_text(const Control& field) {
  const auto pattern = field_pattern(field.form(), field.name(), field.index());
  if (!pattern) return std::nullopt;
  return finer_than_pattern_text(field.text(), *pattern);
}

void mark_values_outside_domain(Form& form) {
  for (Control* control : form.controls()) {
    if (control->kind() != Kind::TextBox) continue;
    if (field_domain(control->name(), control->index()) != nullptr ||
        field_pattern(form, control->name(), control->index())) {
      mark_if_outside_domain(*control);
    }
  }
}

std::string domain_refusal_text(const formats::ValueDomain& domain, std::string_view typed, std::string_view stored) {
  const auto typed_number = parse_number(typed);
  if (!typed_number || !formats::holds(domain, *typed_number)) return outside_domain_text(domain);
  return std::string(kRoundedText) + "「" + std::string(stored) + "」" + kRoundedTail + outside_domain_text(domain);
}

bool accept_within_domain(Desktop& desktop, const formats::ValueDomain& domain, std::string_view stored,
                          std::string_view caption, std::string_view typed) {
  if (formats::holds(domain, val(stored))) return true;
  tell_refusal(desktop, caption, typed, domain_refusal_text(domain, typed, stored));
  return false;
}

bool accept_pipe_wall(Desktop& desktop, double diameter, double thickness, std::string_view caption,
                      std::string_view typed) {
  if (formats::leaves_bore(diameter, thickness)) return true;
  tell_refusal(desktop, caption, typed, kNoBoreText);
  return false;
}

void tell_refused_cells(Form& form, Desktop& desktop) {
  for (Control* control : form.controls()) {
    if (control->kind() != Kind::Grid) continue;
    GridModel& grid = control->grid();
    grid.set_number_refusal([&desktop, &grid](int row, int col, const std::string& typed, Refusal why) {
      tell_refusal(desktop, why, cell_caption(grid, row, col), typed);
    });
    grid.set_domain_refusal([&desktop, &grid](int row, int col, const std::string& typed, const std::string& stored,
                                              const formats::ValueDomain& domain) {
      tell_refusal(desktop, cell_caption(grid, row, col), typed, domain_refusal_text(domain, typed, stored));
    });
  }
}

bool is_number_text(std::string_view text) { return is_blank_entry(text) || parse_number(text).has_value(); }

std::optional<Refusal> number_refusal(std::string_view typed, std::string_view pattern, int width) {
  if (!is_number_text(typed)) return Refusal::NotANumber;
  const auto number = parse_number(typed);
  const std::string shown =
      number && pattern_decimals(pattern) ? format_number(*number, pattern) : std::string(platform::trim_blanks(typed));
  if (!fits_width(shown, width)) return Refusal::TooWide;
  return std::nullopt;
}

bool fits_width(std::string_view shown, int width) {
  return width <= 0 || static_cast<int>(shown.size()) * kDigitTwips + kTextMarginTwips <= width;
}

namespace {

// The controls whose caption names a field on its line.
bool is_line_caption(const Control& control) {
  return control.kind() == Kind::Label || control.kind() == Kind::OptionButton || control.kind() == Kind::CheckBox;
}

bool beside(const Control& control, const Control& field) {
  return control.parent() == field.parent() && control.tab_slot() == field.tab_slot() && control.visible() &&
         &control != &field && !control.caption().empty();
}

int right_of(const Rect& r) { return r.left + r.width; }
int bottom_of(const Rect& r) { return r.top + r.height; }

// The caption on the field's line that ends nearest to its left.
const Control* line_caption(const Control& field) {
  const Rect& f = field.geometry();
  const Control* nearest = nullptr;
  for (const Control* control : field.form().controls()) {
    if (!is_line_caption(*control) || !beside(*control, field)) continue;
    const Rect& c = control->geometry();
    const bool on_line = c.top < bottom_of(f) && bottom_of(c) > f.top;
    const bool left = c.left + c.width / 2 < f.left;
    if (on_line && left && (!nearest || right_of(c) > right_of(nearest->geometry()))) nearest = control;
  }
  return nearest;
}

// The label right above the field that spans its middle: a column head.
const Control* column_head(const Control& field) {
  const Rect& f = field.geometry();
  const int middle = f.left + f.width / 2;
  const Control* nearest = nullptr;
  for (const Control* control : field.form().controls()) {
    if (control->kind() != Kind::Label || !beside(*control, field)) continue;
    const Rect& c = control->geometry();
    const int gap = f.top - bottom_of(c);
    const bool above = gap >= -kTwipsPerPixel && gap <= f.height;
    const bool spans = c.left <= middle && middle <= right_of(c);
    if (above && spans && (!nearest || bottom_of(c) > bottom_of(nearest->geometry()))) nearest = control;
  }
  return nearest;
}

void append_part(std::string& caption, const std::string& part) {
  if (!caption.empty()) caption += ' ';
  caption += part;
}

}  // namespace

std::string field_caption(const Control& field) {
  std::vector<const Control*> frames;
  for (const Control* parent = field.parent(); parent; parent = parent->parent()) {
    if (parent->kind() == Kind::Frame && !parent->caption().empty()) frames.insert(frames.begin(), parent);
  }
  std::string caption;
  for (const Control* frame : frames) append_part(caption, frame->caption());
  if (const Control* line = line_caption(field)) append_part(caption, line->caption());
  if (const Control* head = column_head(field)) append_part(caption, head->caption());
  return caption;
}

namespace {

bool is_lead_byte(char byte) { return platform::is_cp932_lead_byte(static_cast<unsigned char>(byte)); }

// Whether the last character of `text` (code page 932) is a double-byte,
// full-width one; the text is walked from its start, since a trail byte may
// look like a lead byte.
bool ends_full_width(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < text.size(); i += is_lead_byte(text[i]) && i + 1 < text.size() ? 2 : 1) last = i;
  return text.size() - last == 2;
}

// A grid's head as its name is quoted: without the blanks that centre it or
// space it out in its cell ("  傾斜角  (度)" is 傾斜角 (度), "[常  時]" is
// [常時]): blanks at its ends go, and a run of blanks inside it is one blank,
// or none where it parts two full-width characters.
std::string without_layout_blanks(std::string_view head) {
  head = platform::trim_blanks(head);
  std::string name;
  for (std::size_t i = 0; i < head.size();) {
    if (head[i] != ' ') {
      name += head[i++];
      continue;
    }
    std::size_t end = i;
    while (end < head.size() && head[end] == ' ') ++end;
    const bool layout = end - i > 1;
    const bool between_full_width = ends_full_width(name) && is_lead_byte(head[end]);
    if (!layout || !between_full_width) name += ' ';
    i = end;
  }
  return name;
}

}  // namespace

std::string cell_caption(const GridModel& grid, int row, int col) {
  std::string caption = grid.fixed_rows() > 0 ? without_layout_blanks(grid.cell_text(0, col)) : std::string();
  const std::string row_head = grid.fixed_cols() > 0 ? grid.cell_text(row, 0) : std::string();
  const bool numbered = grid.number_col_enabled() || row_head.find_first_not_of(' ') == std::string::npos;
  append_part(caption,
              numbered ? std::to_string(row - grid.fixed_rows() + 1) + "行目" : without_layout_blanks(row_head));
  return caption;
}

std::string refusal_to_run(const std::string& where, const std::string& value, const formats::ValueDomain& domain) {
  return "計算を実行できません。\r\n" + where + "の値「" + value + "」は、" + domain.what + "の入力できる範囲(" +
         formats::domain_text(domain) + ")にありません。";
}

std::string refusal_to_run(const std::string& where, const std::string& value, const std::string& why) {
  return "計算を実行できません。\r\n" + where + "の値「" + value + "」は" + why;
}

std::optional<std::string> held_cell_refusal(const GridModel& grid, int row, int col, const std::string& where) {
  const std::string& text = grid.cell_text(row, col);
  if (const formats::ValueDomain* domain = grid.domain_missed(row, col)) return refusal_to_run(where, text, *domain);
  if (const auto finer = grid.finer_than_col(row, col)) return refusal_to_run(where, text, *finer);
  return std::nullopt;
}

void install_field_behaviour(Form& form, Control& status_bar, Desktop& desktop, HintSource hints) {
  for (const GroupBehaviour& behaviour : group_behaviours()) {
    form.on(Event::GotFocus, behaviour.group,
            [&status_bar, behaviour, hints](Control& field) { enter_field(behaviour, field, status_bar, hints); });
    form.on(Event::LostFocus, behaviour.group, [&status_bar, &desktop, behaviour, hints](Control& field) {
      leave_field(behaviour, field, status_bar, hints, desktop);
    });
    validate_as_leaving(form, behaviour.group, desktop);
  }
  for (const char* group : kPlainNumberGroups) {
    form.on(Event::LostFocus, group, [&desktop](Control& field) { (void)refuse_unless_number(field, desktop); });
    validate_as_leaving(form, group, desktop);
  }
  form.on(Event::GotFocus, "opt_gm14", [&status_bar, hints](Control& option) {
    if (option.index() != 0 && option.index() != 1) return;
    if (auto text = hints ? hints(option.form(), option.name(), option.index()) : std::nullopt) {
      status_bar.set_panel_text(kHintPanel, *text);
    }
  });
  form.on(Event::LostFocus, "opt_gm14",
          [&status_bar](Control&) { status_bar.set_panel_text(kHintPanel, std::string()); });
}

}  // namespace ui
