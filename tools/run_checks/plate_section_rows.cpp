/*
 * Recomputes the section, load, stress and limit-state tables of the anchor plate chapter from the
 * numbers they print, and collects a finding where a printed value disagrees. The entry function
 * reads the chapter's items and hands them in file order to one PlateRows, whose visit picks the
 * checks by template name. State links the tables: a section table sets the direction, a load
 * table the case, moment and shear, a service stress table σse, and later tables are compared with
 * these. Item order therefore matters. The inputs are printed values, with slack for their
 * rounding, and a missing value skips its check.
 */
#include "tools/run_checks/plate_section_rows.h"

#include <algorithm>
#include <array>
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

// Serves both as the file name looked up in the program folder and as the heading of the findings.
constexpr const char* kChapter = formats::kAnchorageCaseChapters[0];
constexpr double kPi = 3.14159265358979;
// The section is taken per metre of plate, so bar areas and perimeters are those of one bar times
// 1000/pitch.
constexpr double kStripWidth = 1000.0;       // b (mm)
constexpr double kAllowableModularRatio = 15.0;
constexpr double kCrackStrain = 0.00015;     // ε'csd
constexpr double kShearCrackShare = 0.7;     // of Vcd

// A bar: its name, nominal diameter (mm) and perimeter (cm).
struct Bar {
  // The perimeter is the nominal one in whole centimetres, not π times the diameter: D22 would
  // give 6.97 and the table holds 7. U must therefore come from this column.
  const char* name;
  double diameter, perimeter;
};
// Keep the array size equal to the number of rows. A leftover entry would hold a null name, which
// bar_named compares with a string.
constexpr std::array<Bar, 13> kBars = {{{"D6", 6.35, 2},   {"D10", 9.53, 3},  {"D13", 12.7, 4},  {"D16", 15.9, 5},
                                        {"D19", 19.1, 6},  {"D22", 22.2, 7},  {"D25", 25.4, 8},  {"D29", 28.6, 9},
                                        {"D32", 31.8, 10}, {"D35", 34.9, 11}, {"D38", 38.1, 12}, {"D41", 41.3, 13},
                                        {"D51", 50.8, 16}}};

const Bar* bar_named(const std::string& name) {
  for (const Bar& bar : kBars) {
    if (name == bar.name) return &bar;
  }
  // A null result makes the callers skip the checks of As, U and φ, so an unlisted bar gives no
  // finding by itself.
  return nullptr;
}

// The rounding of a printed value as a fraction of it: 40.0 with a half unit of 0.05 gives
// 0.00125. The shares of the factors in a product or quotient add up to the share of the result,
// to first order. Zero gives 0 and avoids the division.
double share(const Printed& v) { return v.value != 0.0 ? v.half_unit / std::fabs(v.value) : 0.0; }

double round_to(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// The templates by direction: 0 across the plate (horizontal bars), 1 along
// it (vertical bars).
bool across(const std::string& name) {
  // A load template that is not listed here is computed with the formulas along the plate.
  return name == "BANSGM01" || name == "BANSGM02" || name == "BANGNM6" || name == "BANGNM6A" || name == "BANGNM12" ||
         name == "BANGNM15";
}
bool load_template(const std::string& name) {
  // The prefixes let suffixed names such as BANGNM6A in. Another suffix of BANGNM6 would count as
  // a load table at once, but would get the vertical formulas until across lists it too.
  return name == "BANSGM02" || name == "BANSGM04" || name.starts_with("BANGNM6") || name.starts_with("BANGNM7") ||
         name == "BANGNM12" || name == "BANGNM13" || name == "BANGNM15" || name == "BANGNM16";
}

// The fields that do not depend on the direction: the allowable stresses of
// a case, the material and member factors and strengths of the limit states.
bool same_in_both_directions(const std::string& name, int field) {
  // Fields 9, 14, 18 and 23 are the limits that allowable_stresses passes to its verdicts. The
  // numbers here must follow the field numbers used in the check of the same template.
  if (name == "BANSGM02" || name == "BANSGM04") return field == 9 || field == 14 || field == 18 || field == 23;
  if (name == "BANGNM8") return (field >= 4 && field <= 10) || field == 12;
  if (name == "BANGNM9" || name == "BANGNM11") return (field >= 5 && field <= 10) || field == 12;
  if (name == "BANGNM10" || name == "BANGNM14") return field == 0 || field == 3 || field == 8 || field == 9 || field == 12 || field == 13;
  return false;
}

// The section of a direction as its table prints it.
struct Section {
  // PlateRows::section fills this by position. The members of the first line share one type, so a
  // changed order would still compile and silently compare the wrong quantities.
  std::optional<Printed> be, depth, area, perimeter, ratio, k, j, n, cover, pitch;
  const Bar* bar = nullptr;
};

// Holds what one table needs from earlier ones, so a single instance must see the whole chapter in
// order. The two references passed in must outlive it.
class PlateRows {
public:
  PlateRows(std::vector<std::string>& findings, std::map<std::string, int>& rows_checked)
      : findings_(findings), rows_checked_(rows_checked) {}

  void visit(const Item& item) {
    const std::string& n = item.name;
    if (n == "BANSGM01" || n == "BANSGM03") {
      // Only section tables switch the direction. Every other template is checked against the
      // section of the direction set last.
      direction_ = n == "BANSGM01" ? 0 : 1;
      section(item);
    }
    // Runs before the stress checks because BANSGM02 and BANSGM04 are load and stress table in
    // one: loads stores the case, moment and shear that allowable_stresses then uses for the same
    // item. The crack width likewise relies on service_stress having seen an earlier item.
    if (load_template(n)) loads(item);
    if (n == "BANSGM02" || n == "BANSGM04") allowable_stresses(item);
    if (n == "BANGNM12" || n == "BANGNM13" || n == "BANGNM15" || n == "BANGNM16") service_stress(item);
    if (n == "BANGNM8") bending_capacity(item);
    if (n == "BANGNM9" || n == "BANGNM11") shear_capacity(item, n == "BANGNM11");
    if (n == "BANGNM10" || n == "BANGNM14") crack_width(item, n == "BANGNM14");
    // Comes last so that case_ already names the case of this item when the key is built.
    if (n.starts_with("BANGNM") || n == "BANSGM02" || n == "BANSGM04") same_factors(item);
  }

private:
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  std::size_t direction_ = 0;
  std::array<Section, 2> sections_;
  std::optional<Printed> span_, height_;            // the tie spacing, the plate's height
  std::map<std::string, Printed> tie_forces_;       // by the case's caption
  std::optional<Printed> moment_, shear_;           // of the last load template
  std::optional<Printed> service_stress_;           // σse of the direction
  std::string case_;                                // the caption of the last load template
  std::map<std::string, std::string> factors_;      // the direction-free fields of the first direction

  RowChecker check(const Item& item) {
    // Uses the direction and case at the time of the call, so a method that changes either must do
    // so before it builds its checker.
    return RowChecker(findings_, std::string(kChapter) + " [" + (direction_ == 0 ? "水平" : "鉛直") + "] " + item.name +
                                     (case_.empty() ? "" : " " + case_));
  }
  Section& own() { return sections_[direction_]; }

  // A printed copy equals the value printed before.
  void expect_copy(RowChecker& c, const std::string& what, const std::optional<Printed>& printed,
                   const std::optional<Printed>& source) {
    // An absent field, or a source that has not been read, passes without a finding. The tolerance
    // is the rounding of the source.
    if (printed && source) c.expect(what, *printed, source->value, source->half_unit, 6);
  }

  void section(const Item& item) {
    ++rows_checked_["控え版の断面"];
    RowChecker c = check(item);
    Section& s = own();
    const auto t = number(item, 0), be = number(item, 1), t_cm = number(item, 2), cover = number(item, 3),
               depth = number(item, 4), pitch = number(item, 6), area = number(item, 7), perimeter = number(item, 8),
               ratio = number(item, 9), k = number(item, 10), j = number(item, 11), n = number(item, 99);
    // The printed values are stored before they are tested, so later tables are compared with what
    // the section table shows even if one of its own lines fails.
    s = Section{be, depth, area, perimeter, ratio, k, j, n, cover, pitch, bar_named(field_text(item, 5))};
    if (direction_ == 1) s.be = sections_[0].be;
    if (t && be) c.expect("Ｂe ＝ 2･ｔ", *be, 2.0 * t->value, 2.0 * t->half_unit, 2);
    if (t && t_cm) c.expect("版厚 (cm) ＝ 100･ｔ", *t_cm, 100.0 * t->value, 100.0 * t->half_unit, 1);
    // The thickness is one and the same for both directions, so the horizontal d plus its cover
    // must give it back. This needs the horizontal section table to have come first.
    if (t_cm && direction_ == 1 && sections_[0].depth && sections_[0].cover) {
      c.expect("版厚 (水平方向から)", *t_cm, sections_[0].depth->value + sections_[0].cover->value,
               sections_[0].depth->half_unit + sections_[0].cover->half_unit, 1);
    }
    if (t_cm && cover && depth) c.expect("ｄ ＝ 版厚 － ｃ", *depth, t_cm->value - cover->value, t_cm->half_unit + cover->half_unit, 1);
    if (s.bar && pitch && pitch->value > 0.0) {
      // The division by 100 turns mm2 into cm2. D16 at a pitch of 200 mm: π·15.9²/4 = 198.6 mm2,
      // times 1000/200 = 992.8 mm2, so 9.93 cm2; U is 5 cm times 5 bars = 25.0 cm.
      if (area) c.expect("Ａs", *area, kPi * s.bar->diameter * s.bar->diameter / 4.0 * kStripWidth / pitch->value / 100.0, 0.0, 2);
      if (perimeter) c.expect("Ｕ", *perimeter, s.bar->perimeter * 10.0 * kStripWidth / pitch->value / 10.0, 0.0, 1);
    }
    if (area && depth && ratio && depth->value > 0.0) {
      const double raw = area->value / 100.0 / depth->value;
      // The ratio may be held rounded to four decimals or in full, so both values are offered. As
      // 9.93 cm2 and d 40 cm give 0.0024825 in full and 0.0025 rounded.
      c.expect_either("ｐ ＝ Ａs／(ｂ･ｄ)", *ratio, Range{round_to(raw, 4), raw}, raw * share(*depth), 6);
    }
    if (n && ratio && k) {
      // With n = 15 and p = 0.0025, np is 0.0375 and k = √0.07641 − 0.0375 = 0.239; the next check
      // then gives j = 1 − 0.239/3 = 0.920.
      const double np = n->value * ratio->value;
      const double value = std::sqrt(2.0 * np + np * np) - np;
      c.expect("ｋ ＝ √(2np ＋ (np)^2) － np", *k, value, value * (share(*n) + share(*ratio)), 3);
    }
    if (k && j) c.expect("ｊ ＝ 1 － ｋ／3", *j, 1.0 - k->value / 3.0, k->half_unit / 3.0, 3);
  }

  // Td = γf·T (+ γf'·Tp); M and S of the direction; the spans and the tie
  // force the same wherever printed.
  void loads(const Item& item) {
    ++rows_checked_["控え版の荷重"];
    // The serviceability loads are the ordinary case's of their own limit
    // state.
    const bool service = item.name == "BANGNM12" || item.name == "BANGNM13" || item.name == "BANGNM15" ||
                         item.name == "BANGNM16";
    const std::string caption = field_text(item, 99);
    // A load table without a caption keeps the case before it. The service tables get a fixed name
    // instead, so that both directions meet under one key in the tie force comparison and apart
    // from the captioned cases.
    if (!caption.empty() || service) case_ = service ? "使用限界状態" : caption;
    RowChecker c = check(item);
    const bool limit_states = item.name.starts_with("BANGNM");
    auto force = number(item, 0);
    if (limit_states) {
      const auto factor = number(item, 98), tie = number(item, 97), towing_factor = number(item, 96),
                 towing = number(item, 95);
      if (factor && tie && force) {
        // The slack of a product is each factor's half unit times the other factor. The towing
        // term joins only when its factor and its force are both printed.
        double value = factor->value * tie->value, slack = factor->half_unit * tie->value + factor->value * tie->half_unit;
        if (towing_factor && towing) {
          value += towing_factor->value * towing->value;
          slack += towing_factor->half_unit * towing->value + towing_factor->value * towing->half_unit;
        }
        c.expect("Ｔd ＝ γf･Ｔ", *force, value, slack, 3);
      }
      // The unfactored tie force is compared here, while the allowable-stress tables print T
      // itself in field 0.
      expect_tie_force(c, "BANGNM", tie);
    } else {
      expect_tie_force(c, "BANSGM", force);
    }
    const auto first = number(item, 1), second = number(item, 2), moment = number(item, 3), shear = number(item, 4);
    // Assigned even when the field is absent: an empty value then skips the later comparisons,
    // where the moment of the previous case would give false findings.
    moment_ = moment;
    shear_ = shear;
    if (across(item.name)) {
      expect_same(c, "Ｌ (タイ材の間隔)", first, span_);
      expect_copy(c, "Ｂe (断面から)", second, own().be);
    } else {
      expect_same(c, "ｈ (控え版の高さ)", first, height_);
      expect_same(c, "Ｌ (タイ材の間隔)", second, span_);
    }
    if (!force || !first || !second || !moment || !shear || second->value <= 0.0) return;
    // Both directions share one formula because the fields swap roles: across, T·L/12 is divided
    // by Be; along, T·h/8 is divided by L. T = 100, h = 1.6 and L = 2 give M = 100·1.6/8/2 = 10
    // and S = 100/2/2 = 25.
    const double divisor = across(item.name) ? 12.0 : 8.0;
    const double m = force->value * first->value / divisor / second->value;
    c.expect(across(item.name) ? "Ｍ ＝ Ｔ･Ｌ／(12･Ｂe)" : "Ｍ ＝ Ｔ･ｈ／(8･Ｌ)", *moment, m,
             m * (share(*force) + share(*first) + share(*second)), 3);
    const double s = force->value / 2.0 / second->value;
    c.expect(across(item.name) ? "Ｓ ＝ Ｔ／(2･Ｂe)" : "Ｓ ＝ Ｔ／(2･Ｌ)", *shear, s, s * (share(*force) + share(*second)), 3);
  }

  // The tie force of a case is the same in both directions.
  void expect_tie_force(RowChecker& c, const std::string& method, const std::optional<Printed>& tie) {
    if (!tie) return;
    // The method is part of the key, so equal captions in the allowable-stress and limit-state
    // tables stay apart. The first print under a key is the reference for the later ones.
    const std::string key = method + case_;
    const auto known = tie_forces_.find(key);
    if (known == tie_forces_.end()) {
      tie_forces_[key] = *tie;
    } else {
      c.expect("Ｔ (他の方向から)", *tie, known->second.value, known->second.half_unit, 3);
    }
  }

  void expect_same(RowChecker& c, const std::string& what, const std::optional<Printed>& printed,
                   std::optional<Printed>& first) {
    // The reference stays the first print and is not moved along, so small rounding differences
    // cannot add up from table to table.
    if (!printed) return;
    if (!first) {
      first = printed;
    } else {
      c.expect(what + " (先の印字から)", *printed, first->value, first->half_unit, 3);
    }
  }

  // The section's values a stress table copies.
  void section_copies(RowChecker& c, const Item& item, int area, int j, int depth, int k, int perimeter) {
    const Section& s = own();
    expect_copy(c, "Ａs (断面から)", number(item, area), s.area);
    expect_copy(c, "ｊ (断面から)", number(item, j), s.j);
    expect_copy(c, "ｄ (断面から)", number(item, depth), s.depth);
    if (k >= 0) expect_copy(c, "ｋ (断面から)", number(item, k), s.k);
    if (perimeter >= 0) expect_copy(c, "Ｕ (断面から)", number(item, perimeter), s.perimeter);
  }

  // σ = force·10^6 or 10^3 over the product of the section values (mm).
  void expect_stress(RowChecker& c, const char* what, const Item& item, int field, const std::optional<Printed>& load,
                     double load_scale, std::initializer_list<std::optional<Printed>> factors, double constant) {
    const auto printed = number(item, field);
    if (!printed || !load) return;
    // M, S, As, U, k and j are kept as they print; d (thickness less
    // cover), at most squared, may hold more digits than its line.
    double product = constant;
    // A missing or non-positive factor drops the check, which also keeps the product away from
    // zero.
    for (const auto& f : factors) {
      if (!f || f->value <= 0.0) return;
      product *= f->value;
    }
    // Twice the share of d covers the tables where d is squared. The 1e-9 below leaves room for
    // floating-point noise when d has no rounding.
    const double rounding = own().depth ? 2.0 * share(*own().depth) : 0.0;
    const double value = load->value * load_scale / product;
    c.expect(what, *printed, value, std::fabs(value) * rounding + 1e-9, 2);
  }

  void verdict(RowChecker& c, const Item& item, const char* what, int value, int limit, int relation, int result) {
    const auto v = number(item, value), l = number(item, limit);
    if (v && l) c.expect_at_most(what, *v, *l, field_text(item, relation), field_text(item, result));
  }

  void allowable_stresses(const Item& item) {
    ++rows_checked_["控え版の応力度"];
    RowChecker c = check(item);
    section_copies(c, item, 5, 6, 7, 12, 21);
    const auto area = number(item, 5), j = number(item, 6), d = number(item, 7), k = number(item, 12),
               perimeter = number(item, 21);
    // M in kN·m, S in kN; As in cm2, U in cm, d in cm.
    expect_stress(c, "σs ＝ Ｍ／(Ａs･ｊ･ｄ)", item, 8, moment_, 1e6, {area, j, d}, 100.0 * 10.0);
    expect_stress(c, "σc ＝ 2･Ｍ／(ｋ･ｊ･ｂ･ｄ^2)", item, 13, moment_, 2e6, {k, j, d, d}, kStripWidth * 100.0);
    expect_stress(c, "τ ＝ Ｓ／(ｂ･ｊ･ｄ)", item, 17, shear_, 1000.0, {j, d}, kStripWidth * 10.0);
    expect_stress(c, "τ0 ＝ Ｓ／(Ｕ･ｊ･ｄ)", item, 22, shear_, 1000.0, {perimeter, j, d}, 10.0 * 10.0);
    verdict(c, item, "σs ≦ σsa", 8, 9, 10, 11);
    verdict(c, item, "σc ≦ σca", 13, 14, 15, 16);
    verdict(c, item, "τ ≦ τa", 17, 18, 19, 20);
    verdict(c, item, "τ0 ≦ τ0a", 22, 23, 24, 25);
  }

  void service_stress(const Item& item) {
    RowChecker c = check(item);
    // The −1 marks values this template does not compare: k and U.
    section_copies(c, item, 5, 6, 7, -1, -1);
    expect_stress(c, "σse ＝ Ｍd／(Ａs･ｊ･ｄ)", item, 8, moment_, 1e6, {number(item, 5), number(item, 6), number(item, 7)},
                  100.0 * 10.0);
    // The printed stress is kept, not the recomputed one, because the crack width table copies the
    // print.
    service_stress_ = number(item, 8);
  }

  // f = fk/γ of a strength and its factor.
  void expect_design_strength(RowChecker& c, const char* what, const Item& item, int strength, int factor, int design) {
    const auto fk = number(item, strength), g = number(item, factor), fd = number(item, design);
    if (fk && g && fd && g->value > 0.0) {
      const double value = fk->value / g->value;
      c.expect(what, *fd, value, value * (share(*fk) + share(*g)), 2);
    }
  }

  // The ratio γi·load/capacity (over `share`) and its verdict against 1.
  void expect_ratio(RowChecker& c, const Item& item, const char* what, int factor, int load, int capacity, double divisor) {
    // An absent factor field counts as exactly 1, without rounding. The ratio, the result and the
    // relation sign sit in fields 13, 14 and 15 of every template that comes here.
    const auto gi = item.fields.contains(factor) ? number(item, factor) : std::optional<Printed>(Printed{1.0, 0.0, "1"});
    const auto l = number(item, load), cap = number(item, capacity), ratio = number(item, 13);
    if (!gi || !l || !cap || !ratio || cap->value <= 0.0) return;
    const double value = gi->value * l->value / cap->value / divisor;
    c.expect(what, *ratio, value, value * (share(*gi) + share(*l) + share(*cap)), 2);
    c.expect_at_most(std::string(what) + " ≦ 1.0", *ratio, Printed{1.0, 0.0, "1.0"}, field_text(item, 15), field_text(item, 14));
  }

  void bending_capacity(const Item& item) {
    ++rows_checked_["控え版の限界状態"];
    RowChecker c = check(item);
    const Section& s = own();
    expect_copy(c, "Ｍd (荷重から)", number(item, 0), moment_);
    expect_copy(c, "ｄ (断面から)", number(item, 1), s.depth);
    expect_copy(c, "Ａs (断面から)", number(item, 2), s.area);
    expect_copy(c, "ｐ (断面から)", number(item, 3), s.ratio);
    expect_design_strength(c, "ｆyd ＝ ｆyk／γs", item, 4, 5, 6);
    expect_design_strength(c, "ｆ'cd ＝ ｆ'ck／γc", item, 7, 8, 9);
    const auto d = number(item, 1), area = number(item, 2), p = number(item, 3), fyd = number(item, 6),
               fcd = number(item, 9), gb = number(item, 10), mud = number(item, 11);
    if (d && area && p && fyd && fcd && gb && mud && fcd->value > 0.0 && gb->value > 0.0) {
      // Converts to kN and m: cm2/10000, N/mm2·1000, cm/100. As 9.93, fyd 345, d 40, p 0.0025,
      // f'cd 20 and γb 1.1 give 342.6·0.4·(1 − 0.0254)/1.1 = 121.4 kN·m.
      const double value = area->value / 10000.0 * fyd->value * 1000.0 * d->value / 100.0 *
                           (1.0 - p->value / 1.7 * fyd->value / fcd->value) / gb->value;
      c.expect("Ｍud ＝ Ａs･ｆyd･ｄ･(1 － ｐ･ｆyd／(1.7･ｆ'cd))／γb", *mud, value,
               value * (share(*area) + share(*fyd) + share(*d) + share(*gb) + share(*p) + share(*fcd)), 3);
    }
    expect_ratio(c, item, "γi･Ｍd／Ｍud", 12, 0, 11, 1.0);
  }

  void shear_capacity(const Item& item, bool service) {
    ++rows_checked_["控え版の限界状態"];
    RowChecker c = check(item);
    const Section& s = own();
    if (!service) expect_copy(c, "Ｖd (荷重から)", number(item, 0), shear_);
    expect_copy(c, "ｄ (断面から)", number(item, 1), s.depth);
    expect_copy(c, "ｐ (断面から)", number(item, 2), s.ratio);
    const auto d = number(item, 1), p = number(item, 2), bd = number(item, 3), bp = number(item, 4), bn = number(item, 5),
               fcd = number(item, 8), fvcd = number(item, 9), gb = number(item, 10), capacity = number(item, 11);
    if (d && bd && d->value > 0.0) {
      // d is in cm, so 100/d is 1 m over d: d = 40 gives 2.5^(1/4) = 1.257, and the limit of 1.5
      // governs below about 19.75 cm. The fourth root leaves a quarter of the share of d as slack.
      c.expect("βd ＝ (100／ｄ)^(1/4) ≦ 1.5", *bd, std::min(std::pow(100.0 / d->value, 0.25), 1.5),
               0.25 * bd->value * share(*d), 3);
    }
    if (p && bp) c.expect("βp ＝ (100･ｐ)^(1/3) ≦ 1.5", *bp, std::min(std::cbrt(100.0 * p->value), 1.5), 0.0, 3);
    if (bn) c.expect("βn", *bn, 1.0, 0.0, 3);
    expect_design_strength(c, "ｆ'cd ＝ ｆ'ck／γc", item, 6, 7, 8);
    if (fcd && fvcd) c.expect("ｆvcd ＝ 0.2･ｆ'cd^(1/3)", *fvcd, 0.2 * std::cbrt(fcd->value), 0.2 / 3.0 * share(*fcd), 2);
    if (d && bd && bp && bn && fcd && fvcd && gb && capacity && gb->value > 0.0) {
      // The serviceability capacity takes f'vcd unrounded.
      const double fv = service ? 0.2 * std::cbrt(fcd->value) : fvcd->value;
      // The width is 100 cm, the second 100 turns cm2 into mm2 and 1000 turns N into kN. For βd
      // 1.257, βp 0.630, βn 1, f'vcd 0.54, d 40 and γb 1.3 this is 131.6 kN.
      const double value = bd->value * bp->value * bn->value * fv * 100.0 * 100.0 * d->value / 1000.0 / gb->value;
      c.expect(service ? "Ｖcd ＝ βd･βp･βn･ｆvcd･ｂw･ｄ／γb" : "Ｖyd ＝ βd･βp･βn･ｆvcd･ｂw･ｄ／γb", *capacity, value,
               value * (share(*bd) + share(*bp) + share(*d) + share(*gb) + (service ? share(*fcd) / 3.0 : share(*fvcd))), 3);
    }
    expect_ratio(c, item, service ? "γi･Ｖd／(0.7･Ｖcd)" : "γi･Ｖd／Ｖyd", 12, 0, 11, service ? kShearCrackShare : 1.0);
  }

  // w = k1 (·1.1·k2·k3)·(4c + 0.7(cs − φ))·(σse/Es + ε'csd); wa = k·c.
  void crack_width(const Item& item, bool with_k2) {
    ++rows_checked_["控え版の限界状態"];
    RowChecker c = check(item);
    const Section& s = own();
    expect_copy(c, "Ｍd (荷重から)", number(item, 2), moment_);
    expect_copy(c, "ｃ (断面から)", number(item, 4), s.cover);
    expect_copy(c, "ｃs (断面から)", number(item, 5), s.pitch);
    expect_copy(c, "σse (応力度から)", number(item, 7), service_stress_);
    const auto wk = number(item, 0), wa = number(item, 1), k1 = number(item, 3), cover = number(item, 4),
               pitch = number(item, 5), phi = number(item, 6), stress = number(item, 7), es = number(item, 8),
               strain = number(item, 9), w = number(item, 10);
    if (phi && s.bar) c.expect("φ (鉄筋から)", *phi, s.bar->diameter, 0.0, 2);
    if (strain) c.expect("ε'csd", *strain, kCrackStrain, 0.0, 5);
    // The coefficients (k, k1, k2, k3, Es, ε'csd), the bar's diameter and σse
    // print every digit they hold; only the cover may hold more.
    if (wk && cover && wa) c.expect("ｗa ＝ ｋ･ｃ", *wa, wk->value * cover->value, wk->value * cover->half_unit, 6);
    // Without k2 and k3 in the template both stand as exact ones, so the guard below serves both
    // forms.
    const auto k2 = with_k2 ? number(item, 12) : std::optional<Printed>(Printed{1.0, 0.0, "1"});
    const auto k3 = with_k2 ? number(item, 13) : std::optional<Printed>(Printed{1.0, 0.0, "1"});
    if (with_k2 && k3) c.expect("ｋ3", *k3, 1.0, 0.0, 3);
    if (k1 && k2 && k3 && cover && pitch && phi && stress && es && strain && w && es->value > 0.0) {
      // In mm: the cover is printed in cm and the pitch and diameter in mm. Cover 7, pitch 200 and
      // φ 15.9 give 280 + 128.87 = 408.87.
      const double length = 4.0 * cover->value * 10.0 + 0.7 * (pitch->value - phi->value);
      // Es is in kN/mm2, hence the 1000. σse 100 and Es 200 give 0.0005, plus 0.00015 makes
      // 0.00065; with k1 = 1 the width is 408.87·0.00065/10 = 0.0266 cm.
      const double e = stress->value / es->value / 1000.0 + strain->value;
      const double value = (with_k2 ? 1.1 * k2->value * k3->value : 1.0) * k1->value * length * e / 10.0;
      const double rounding = 4.0 * cover->half_unit * 10.0 / length;
      c.expect(with_k2 ? "ｗ ＝ 1.1･ｋ1･ｋ2･ｋ3･ｌ･(σse／Ｅs ＋ ε'csd)" : "ｗ ＝ ｋ1･ｌ･(σse／Ｅs ＋ ε'csd)", *w, value,
               value * rounding, 6);
    }
    if (w && wa) c.expect_at_most("ｗ ≦ ｗa", *w, *wa, field_text(item, 15), field_text(item, 11));
  }

  // A limit-state factor of a case prints the same in both directions.
  void same_factors(const Item& item) {
    for (const auto& [field, text] : item.fields) {
      if (!same_in_both_directions(item.name, field)) continue;
      // The allowable-stress tables of the two directions are one kind.
      const std::string kind = item.name.starts_with("BANSGM") ? "BANSGM" : item.name;
      const std::string key = kind + "/" + case_ + "/" + std::to_string(field);
      // Compared as text, so a different number of decimals is a finding too. The first print
      // under the key remains the reference.
      const std::string own_text = field_text(item, field);
      const auto known = factors_.find(key);
      if (known == factors_.end()) {
        factors_[key] = own_text;
      } else if (known->second != own_text) {
        check(item).fail("(" + std::to_string(field) + "): 印字 " + own_text + "、他の方向では " + known->second);
      }
    }
  }
};

}  // namespace

std::vector<std::string> check_plate_section_rows(const fs::path& program_folder, std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const fs::path file = platform::find_file_ci(program_folder, kChapter);
  // A program without this chapter gives no findings and leaves rows_checked as it was, so only
  // the counts tell it from a chapter that agrees.
  if (file.empty()) return findings;
  PlateRows rows(findings, rows_checked);
  for (const Item& item : read_items(lines_of(file))) {
    if (!item.header && !item.name.empty()) rows.visit(item);
  }
  return findings;
}

}  // namespace sweep
