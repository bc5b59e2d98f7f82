/*
 * Recomputes the bearing capacity of coupled piles from the values the chapter prints, one pile
 * and one case at a time. The chapter's items are first cut into blocks, each starting at a pile's
 * head, and BearingRows then walks a block in printed order. Values met early (friction sums, tip
 * resistance, own weight, allowable capacity) are kept and compared with the later formulas that
 * copy or use them, so the order of the items matters. The axial forces come from the pile data
 * chapter and the section and water levels from the input, where these can be had. Blocks of the
 * same pile in different cases are finally compared with each other. A check whose values are not
 * printed is skipped.
 */
#include "tools/run_checks/pile_bearing_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr const char* kChapter = formats::kAnchorageCaseChapters[0];
constexpr const char* kPileDataChapter = formats::kAnchorageChapter;
constexpr char kPushPile[] = "押込み杭";
constexpr double kPi = 3.14159265358979;
constexpr double kSteelUnitWeight = 77.0;  // kN/m3
constexpr double kMillimetre = 1e-3;

// The required safety factor of a case (0 ordinary) and direction.
double required_safety(std::size_t case_index, bool push) {
  // Cases 1 and 2 share the lower factors, so a push pile under towing needs 1.5, as in an
  // earthquake.
  if (case_index == 0) return push ? 2.5 : 3.0;
  return push ? 1.5 : 2.5;
}

// The case a heading names: 0 ordinary, 1 seismic, 2 towing.
std::optional<std::size_t> case_of(const std::string& heading) {
  // The spacing inside the words is part of the match. A heading that names none of the three
  // cases gives nullopt, and pile_blocks then stays with the case it had.
  if (heading.find("常  時") != std::string::npos) return 0;
  if (heading.find("地震時") != std::string::npos) return 1;
  if (heading.find("けん引") != std::string::npos) return 2;
  return std::nullopt;
}

// The head of a pile's block, by the pile's style.
bool pile_head(const std::string& name) {
  // These names start a new block in pile_blocks, and friction_factors picks the factors by the
  // same names. A new pile style has to be added in both places.
  return name == "CW_SIJ04" || name == "CW_SIJ19" || name == "CW_SIJ23" || name == "CW_SIJ71";
}

// The fields of a template that depend on the case (Fs, Ra, the judgement).
bool depends_on_case(const std::string& name, int field) {
  // The field numbers must agree with the Fs and Ra fields that BearingRows::visit passes for the
  // same template. A case-dependent field left out here would be reported by expect_same_pile as
  // soon as two cases print different values.
  if (name == "CW_SIJ24" || name == "CW_SIJ10") return true;
  if (name == "CW_SIJ13" || name == "CW_SIJ08" || name == "CH_SIJ08") return field == 7 || field == 8;
  if (name == "CW_SIJ07" || name == "CH_SIJ07") return field == 9 || field == 10;
  if (name == "CW_SIJ52") return field == 11 || field == 12;
  if (name == "CW_SIJ53") return field == 13 || field == 14;
  if (name == "CW_SIJ54") return field == 10 || field == 11;
  return false;
}

// The share of a printed value its rounding may take.
double share(const Printed& v) { return v.value != 0.0 ? v.half_unit / std::fabs(v.value) : 0.0; }

// The steel area (m2) of the input's pile `p` (0 the push pile, 1 the
// pull-out pile), an H pile's or a steel pipe's.
double steel_area(const formats::CalHkeValues& v, std::size_t p, bool h_pile) {
  if (h_pile) {
    const formats::CalHkeGroupHPile& h = v.group_h_piles[p];
    // Two flanges and the web between them, from millimetres to m2: H 300, B 300, flange 15 and
    // web 10 give (9000 + 270·10)·1e-6 = 0.0117.
    return (2.0 * h.b * h.flange + (h.h - 2.0 * h.flange) * h.web) * kMillimetre * kMillimetre;
  }
  const double d = v.group_pipes[p].diameter * kMillimetre, t = v.group_pipes[p].thickness * kMillimetre;
  // The outer circle less the inner one: a diameter of 500 mm and a wall of 10 mm give π/4·(0.25 −
  // 0.2304) = 0.0154 m2.
  return kPi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
}

// One pile's block of one case.
struct PileBlock {
  std::size_t case_index = 0;
  bool push = true;
  std::string direction;
  // Points into the item list the blocks were cut from, which must outlive them and stay
  // unchanged. The first item is the pile's head, so a block from pile_blocks is not empty.
  std::vector<const Item*> items;
};

// Checks one block per call of check(). The findings, the counts and the input are held by
// reference and must outlive the object, while the remaining members describe the block in hand.
class BearingRows {
public:
  BearingRows(std::vector<std::string>& findings, std::map<std::string, int>& rows_checked,
              const std::optional<formats::CalHke>& input)
      : findings_(findings), rows_checked_(rows_checked), input_(input) {}

  // Clears what the last block left behind before visiting the items; otherwise a pile that prints
  // no weight or tip resistance would be judged by another pile's. An absent axial force only
  // drops the comparison of P.
  void check(const PileBlock& block, const std::optional<Printed>& axial_force) {
    block_ = &block;
    where_ = std::string(kChapter) + " [" + std::to_string(block.case_index) + "] " + block.direction;
    sums_ = {};
    layer_length_ = Sum{};
    weight_.reset();
    qd_.reset();
    pile_ra_.reset();
    friction_ = friction_factors(*block.items.front());
    for (const Item* item : block.items) visit(*item, axial_force);
  }

private:
  struct Sum {
    double value = 0.0, slack = 0.0;
    int rows = 0;
  };
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  const std::optional<formats::CalHke>& input_;
  const PileBlock* block_ = nullptr;
  std::string where_;  // the chapter, the case and the pile
  std::array<std::optional<Printed>, 2> sums_;  // Σ sand, Σ clay of the layer table
  Sum layer_length_;
  // These hold the latest value met in the block: the own weight, the tip resistance that goes
  // into Ru, and the Ra that the judgement copies.
  std::optional<Printed> weight_, qd_, pile_ra_;
  std::optional<std::array<double, 2>> friction_;  // the sandy and the cohesive layers' factor

  // The skin-friction factors of the pile's style, as its table's head
  // prints them: driven β·N·l and c·l, inner excavation N·l and 0.5·c·l (or
  // 2·N·l and 0.8·c·l), embedded 2·N·l and 10·N·l.
  static std::optional<std::array<double, 2>> friction_factors(const Item& head) {
    if (head.name == "CW_SIJ04") {
      // The driven pile's sandy factor is read from the head itself. Without it the block's layer
      // frictions go unchecked, while the layer lengths are still summed.
      const auto beta = number(head, 99);
      return beta ? std::optional<std::array<double, 2>>({beta->value, 1.0}) : std::nullopt;
    }
    if (head.name == "CW_SIJ19") return std::array<double, 2>{1.0, 0.5};
    if (head.name == "CW_SIJ71") return std::array<double, 2>{2.0, 0.8};
    if (head.name == "CW_SIJ23") return std::array<double, 2>{2.0, 10.0};
    return std::nullopt;
  }

  // A layer's friction: the factor times its soil value times its length.
  void layer_friction(const Item& item) {
    const auto l = number(item, 1);
    if (!l || !friction_) return;
    count();
    // Sand and clay have their own pair of fields, and a pair that is not fully printed is passed
    // over. With factor 2, N 10.0 and l 3.50 the friction is 70.0, and the rounding allows
    // 2·(0.05·3.5 + 10·0.005) = 0.45.
    for (const auto& [soil_field, friction_field, factor] :
         {std::tuple{2, 3, (*friction_)[0]}, std::tuple{4, 5, (*friction_)[1]}}) {
      const auto soil = number(item, soil_field), friction = number(item, friction_field);
      if (!soil || !friction) continue;
      check().expect("CW_SIJ05 " + field_text(item, 0) + " 摩擦 ＝ 係数･土の値･l", *friction, factor * soil->value * l->value,
                     factor * (soil->half_unit * l->value + soil->value * l->half_unit), 1);
    }
  }

  void count() { ++rows_checked_["組杭の支持力"]; }
  RowChecker check() { return RowChecker(findings_, where_); }

  // Sends each item to the check of its template, and passes over templates not named here. The
  // tip templates must come before the formulas that use qd, and the own weight before the
  // formulas for Ra that add or subtract it.
  void visit(const Item& item, const std::optional<Printed>& axial_force) {
    const std::string& n = item.name;
    if (n == "CW_SIJ05") {
      layer_friction(item);
      if (const auto l = number(item, 1)) {
        // The lengths are added up even where the friction cannot be checked, because own_weight
        // compares their sum with the pile's length.
        layer_length_.value += l->value;
        layer_length_.slack += l->half_unit;
        ++layer_length_.rows;
      }
    } else if (n == "CW_SIJ06") {
      sums_ = {number(item, 0), number(item, 1)};
    } else if (n == "CW_SIJ14") {
      tip_final_blow(item);
    } else if (n == "CW_SIJ15") {
      tip_cement_milk(item);
    } else if (n == "CW_SIJ17") {
      tip_product(item, 0, 3.0, 1, "qd = 3･qu");
    } else if (n == "CW_SIJ16" || n == "CW_SIJ72") {
      qd_ = number(item, 0);
    } else if (n == "CW_SIJ13") {
      pushed(item, PushFields{0, -1, -1, 1, 2, 4, 5, 6, 7, 8});
    } else if (n == "CW_SIJ07" || n == "CH_SIJ07") {
      driven_sandy(item);
    } else if (n == "CW_SIJ08" || n == "CH_SIJ08") {
      // Here qd is not read but formed as 8·cp, with the rounding of cp scaled by the same 8: cp
      // 50.0 gives 400 with a slack of 0.4.
      if (const auto cp = number(item, 3)) qd_ = Printed{8.0 * cp->value, 8.0 * cp->half_unit, ""};
      pushed(item, PushFields{n == "CW_SIJ08" ? 0 : -1, n == "CH_SIJ08" ? 97 : -1, 96, 1, 2, 4, 5, 6, 7, 8});
    } else if (n == "CW_SIJ18" || n == "CW_SIJ74" || n == "CW_SIJ09") {
      // Field numbers of -1 mark what the template does not print. A pull-out pile has no tip
      // term, so only its perimeter is checked before Ru.
      section(item, 0, -1, -1, -1, 1);
      pulled_ru(item, 1, 2, 3, 4);
    } else if (n == "CH_SIJ09") {
      section(item, -1, 97, 96, -1, 1);
      pulled_ru(item, 1, 2, 3, 4);
    } else if (n == "CW_SIJ21") {
      section(item, 0, -1, -1, 1, 2);
    } else if (n == "CW_SIJ22") {
      section(item, 0, -1, -1, -1, 1);
    } else if (n == "CW_SIJ50" || n == "CW_SIJ51") {
      own_weight(item, n == "CW_SIJ51");
    } else if (n == "CW_SIJ52") {
      pulled_ra(item, 4, 11, 12, 10);
    } else if (n == "CW_SIJ53") {
      embedded_push(item);
    } else if (n == "CW_SIJ54") {
      embedded_pull(item);
    } else if (n == "CW_SIJ24" || n == "CW_SIJ10") {
      judgement(item, axial_force);
    }
  }

  // A sum a formula copies is the layer table's.
  void expect_sums(const Item& item, int sand, int clay) {
    // The sums are compared only if the layer table's total row came earlier in the block.
    const std::array<int, 2> fields = {sand, clay};
    for (std::size_t k = 0; k < 2; ++k) {
      const auto printed = number(item, fields[k]);
      if (printed && sums_[k]) check().expect(item.name + " Σ (層の表から)", *printed, sums_[k]->value, sums_[k]->half_unit, 1);
    }
  }

  // Fs is the case's and the direction's.
  void expect_safety(const Item& item, int field) {
    if (const auto fs = number(item, field)) {
      check().expect(item.name + " Fs", *fs, required_safety(block_->case_index, block_->push), 0.0, 1);
    }
  }

  // U = π·D and Ap = π·D²/4, or U = 2·(H + B) and Ap = H·B (fields -1
  // where the template prints none).
  void section(const Item& item, int d_field, int h_field, int b_field, int ap_field, int u_field) {
    const auto u = number(item, u_field);
    const auto ap = ap_field >= 0 ? number(item, ap_field) : std::nullopt;
    count();
    if (const auto d = d_field >= 0 ? number(item, d_field) : std::nullopt) {
      if (u) check().expect(item.name + " Ｕ ＝ π･Ｄ", *u, kPi * d->value, kPi * d->half_unit, 3);
      // The slack is the change of π·D²/4 for a small change of D, that is π·D/2 times the half
      // unit: D 0.500 gives 0.196 with a slack of 0.0004.
      if (ap) check().expect(item.name + " Ａp ＝ π･Ｄ^2／4", *ap, kPi * d->value * d->value / 4.0, kPi * d->value / 2.0 * d->half_unit, 3);
    }
    const auto h = h_field >= 0 ? number(item, h_field) : std::nullopt;
    const auto b = b_field >= 0 ? number(item, b_field) : std::nullopt;
    if (h && b) {
      if (u) check().expect(item.name + " Ｕ ＝ 2･(Ｈ ＋ Ｂ)", *u, 2.0 * (h->value + b->value), 2.0 * (h->half_unit + b->half_unit), 3);
      if (ap) {
        check().expect(item.name + " Ａp ＝ Ｈ･Ｂ", *ap, h->value * b->value,
                      h->half_unit * b->value + h->value * b->half_unit, 3);
      }
    }
  }

  void tip_final_blow(const Item& item) {
    const auto n = number(item, 0), a = number(item, 1), qd = number(item, 2);
    // Kept before the early return, so that a later formula can still be compared with the printed
    // qd when N or a is missing.
    qd_ = qd;
    if (!n || !a || !qd) return;
    count();
    // The limit is widened by half a printed unit, so that rounding alone does not fail a value at
    // the limit.
    if (a->value > 5.0 + a->half_unit) check().fail("CW_SIJ14 a ＝ " + a->text + " が 5 を超えています");
    // For example a = 4 and N = 40 give 300·4/5·40 = 9600.
    const double value = 300.0 * a->value / 5.0 * n->value;
    check().expect("CW_SIJ14 qd ＝ 300･a／5･Ｎ", *qd, value, value * (share(*a) + share(*n)), 1);
  }

  void tip_cement_milk(const Item& item) {
    const auto coefficient = number(item, 1), n = number(item, 2);
    qd_ = number(item, 3);
    if (coefficient) {
      const bool gravel = field_text(item, 0).find("砂礫") != std::string::npos;
      // The coefficient follows from the tip soil's name: 200 if it contains gravel, otherwise
      // 150. With 150 and N 40 the tip resistance is 6000.
      check().expect("CW_SIJ15 係数 (先端の土から)", *coefficient, gravel ? 200.0 : 150.0, 0.0, 0);
    }
    if (n && n->value > 50.0 + n->half_unit) check().fail("CW_SIJ15 Ｎ ＝ " + n->text + " が 50 を超えています");
    // A missing coefficient is passed as 0, which tip_product takes as nothing to compute; it
    // still keeps the printed qd.
    tip_product(item, 2, coefficient ? coefficient->value : 0.0, 3, "qd ＝ 係数･Ｎ");
  }

  void tip_product(const Item& item, int input_field, double factor, int qd_field, const char* what) {
    const auto in = number(item, input_field), qd = number(item, qd_field);
    qd_ = qd;
    if (!in || !qd || factor == 0.0) return;
    count();
    check().expect(item.name + " " + what, *qd, factor * in->value, factor * in->half_unit, 1);
  }

  // The fields of a pushed pile's formula.
  struct PushFields {
    // Item field numbers in the order of the braces in visit: dimensions, tip area, perimeter, the
    // two friction sums, Ru, Fs and Ra. Swapping two entries would compile and check the wrong
    // fields.
    int d, h, b, ap, u, sand, clay, ru, fs, ra;
  };

  // Ru = qd·Ap + U·(Σ sand + Σ clay), Ra = Ru/Fs.
  void pushed(const Item& item, PushFields f) {
    // The width is dropped when there is no height field, so a round pile's section is not taken
    // for a rectangular one.
    section(item, f.d, f.h, f.h >= 0 ? f.b : -1, f.ap, f.u);
    if (item.name == "CW_SIJ13") {
      // This template prints its own qd, which is compared with the tip treatment's first. It then
      // replaces the kept value, so that Ru is judged from the figure its own formula shows.
      if (const auto qd = number(item, 3); qd && qd_) check().expect("CW_SIJ13 qd (先端処理から)", *qd, qd_->value, qd_->half_unit, 1);
      qd_ = number(item, 3);
    }
    expect_sums(item, f.sand, f.clay);
    expect_ru(item, f.ap, f.u, f.sand, f.clay, f.ru);
    expect_safety(item, f.fs);
    expect_quotient(item, f.ru, f.fs, f.ra, 0.0);
    pile_ra_ = number(item, f.ra);
  }

  void expect_ru(const Item& item, int ap_field, int u_field, int sand_field, int clay_field, int ru_field) {
    const auto ap = ap_field >= 0 ? number(item, ap_field) : std::nullopt, u = number(item, u_field),
               sand = number(item, sand_field), clay = number(item, clay_field), ru = number(item, ru_field);
    // Where the formula has a tip term, both Ap and a kept qd are needed; checking with friction
    // alone would report a sound Ru.
    if (!u || !sand || !clay || !ru || (ap_field >= 0 && (!ap || !qd_))) return;
    count();
    const double friction = sand->value + clay->value;
    double value = u->value * friction;
    double slack = u->half_unit * friction + u->value * (sand->half_unit + clay->half_unit);
    // With qd 6000, Ap 0.196, U 1.571 and friction sums of 500 together, Ru is 1176 + 785.5 =
    // 1961.5. The slack adds the effect of each factor's rounding in turn.
    if (ap) {
      value += qd_->value * ap->value;
      slack += qd_->half_unit * ap->value + qd_->value * ap->half_unit;
    }
    check().expect(item.name + " Ｒu ＝ qd･Ａp ＋ Ｕ･Σ", *ru, value, slack, 1);
  }

  // Ra = Ru/Fs + W·sign.
  void expect_quotient(const Item& item, int ru_field, int fs_field, int ra_field, double weight_sign) {
    const auto ru = number(item, ru_field), fs = number(item, fs_field), ra = number(item, ra_field);
    if (!ru || !fs || !ra || fs->value <= 0.0) return;
    count();
    // The slack is formed before the weight is added, because Fs divides only Ru and its rounding
    // must not be scaled by the weight.
    double value = ru->value / fs->value, slack = ru->half_unit / fs->value + value * share(*fs);
    if (weight_sign != 0.0) {
      if (!weight_) return;
      // The sign is 1 for a pull-out pile, whose weight helps to resist: Ru 750, Fs 3.0 and W 20
      // give 250 + 20 = 270. A sign of 0 leaves the weight out.
      value += weight_sign * weight_->value;
      slack += weight_->half_unit;
    }
    check().expect(item.name + " Ｒa", *ra, value, slack, 1);
  }

  // Nm = (N1 + N2)/2, Ru = α·Nm·Ap + U·Σ, Ra = Ru/Fs.
  void driven_sandy(const Item& item) {
    const bool h_pile = item.name == "CH_SIJ07";
    const auto alpha = number(item, 99), n1 = number(item, 2), n2 = number(item, 3), nm = number(item, 4);
    if (n1 && n2 && nm) {
      count();
      check().expect(item.name + " Ｎm ＝ (Ｎ1 ＋ Ｎ2)／2", *nm, (n1->value + n2->value) / 2.0, (n1->half_unit + n2->half_unit) / 2.0, 1);
    }
    if (alpha) check().expect(item.name + " α", *alpha, 300.0, 0.0, 0);
    // The template's tip resistance is formed from α and Nm for expect_ru: N1 30 and N2 40 give Nm
    // 35, and with α 300 qd is 10500. α counts as exact, so only the rounding of Nm is carried on.
    if (alpha && nm) qd_ = Printed{alpha->value * nm->value, alpha->value * nm->half_unit, ""};
    pushed(item, PushFields{h_pile ? -1 : 0, h_pile ? 97 : -1, 96, 1, 5, 6, 7, 8, 9, 10});
  }

  void pulled_ru(const Item& item, int u, int sand, int clay, int ru) {
    expect_sums(item, sand, clay);
    expect_ru(item, -1, u, sand, clay, ru);
  }

  void pulled_ra(const Item& item, int ru, int fs, int ra, int weight) {
    expect_weight_copy(item, weight);
    expect_safety(item, fs);
    expect_quotient(item, ru, fs, ra, 1.0);
    pile_ra_ = number(item, ra);
  }

  // Ra = (200·η·N·Ap + U·Σ)/Fs − W.
  void embedded_push(const Item& item) {
    expect_weight_copy(item, 8);
    expect_sums(item, 11, 12);
    expect_safety(item, 14);
    const auto ap = number(item, 1), u = number(item, 2), eta = number(item, 9), n = number(item, 10),
               sand = number(item, 11), clay = number(item, 12), ra = number(item, 13), fs = number(item, 14);
    pile_ra_ = ra;
    if (!ap || !u || !eta || !n || !sand || !clay || !ra || !fs || !weight_ || fs->value <= 0.0) return;
    count();
    const double qd = 200.0 * eta->value * n->value;
    const double ru = qd * ap->value + u->value * (sand->value + clay->value);
    // Adds up the rounding of each factor of Ru. The final 0.05 is half a unit of the first
    // decimal, the precision to which Ru is checked in the other templates.
    const double ru_slack = qd * (share(*eta) + share(*n)) * ap->value + qd * ap->half_unit +
                            u->half_unit * (sand->value + clay->value) + u->value * (sand->half_unit + clay->half_unit) + 0.05;
    // The weight is a load on a pushed pile, hence the minus: with η 0.8, N 30, Ap 0.2, U 1.6,
    // sums of 500, Fs 2.5 and W 24, Ru is 960 + 800 = 1760 and Ra 704 − 24 = 680.
    const double value = ru / fs->value - weight_->value;
    check().expect("CW_SIJ53 Ｒa ＝ (200･η･Ｎ･Ａp ＋ Ｕ･Σ)／Fs － Ｗ", *ra, value,
                  ru_slack / fs->value + ru / fs->value * share(*fs) + weight_->half_unit, 1);
  }

  // Ra = U·Σ/Fs + W.
  void embedded_pull(const Item& item) {
    expect_weight_copy(item, 7);
    expect_sums(item, 8, 9);
    expect_safety(item, 11);
    const auto u = number(item, 1), sand = number(item, 8), clay = number(item, 9), ra = number(item, 10),
               fs = number(item, 11);
    pile_ra_ = ra;
    if (!u || !sand || !clay || !ra || !fs || !weight_ || fs->value <= 0.0) return;
    count();
    const double ru = u->value * (sand->value + clay->value);
    const double ru_slack = u->half_unit * (sand->value + clay->value) + u->value * (sand->half_unit + clay->half_unit) + 0.05;
    // Friction only, with the weight added after the division by Fs: U 1.6, sums of 500, Fs 3.0
    // and W 20 give 800/3 + 20 = 286.7.
    check().expect("CW_SIJ54 Ｒa ＝ Ｕ･Σ／Fs ＋ Ｗ", *ra, ru / fs->value + weight_->value,
                  ru_slack / fs->value + ru / fs->value * share(*fs) + weight_->half_unit, 1);
  }

  void expect_weight_copy(const Item& item, int field) {
    const auto printed = number(item, field);
    if (printed && weight_) check().expect(item.name + " Ｗ (杭の自重から)", *printed, weight_->value, weight_->half_unit, 3);
  }

  // W = (γs·L − γw·Lw)·A of one section (fields from `first`: A, γs, L,
  // γw, Lw, W).
  std::optional<Printed> section_weight(const Item& item, int first) {
    const auto a = number(item, first), gs = number(item, first + 1), l = number(item, first + 2),
               gw = number(item, first + 3), lw = number(item, first + 4), w = number(item, first + 5);
    // An incomplete section is not recomputed, but its printed weight is still returned for the
    // later formulas.
    if (!a || !gs || !l || !gw || !lw || !w) return w;
    count();
    check().expect(item.name + " γs", *gs, kSteelUnitWeight, 0.0, 3);
    if (input_) check().expect(item.name + " γw (入力から)", *gw, input_->values.water_unit_weight, 0.0, 3);
    // Steel weight less the water's uplift over the length Lw: 77·20 − 10·18 = 1360, times an area
    // of 0.0154 gives 20.944.
    const double value = (gs->value * l->value - gw->value * lw->value) * a->value;
    const double slack = (gs->half_unit * l->value + gs->value * l->half_unit + gw->half_unit * lw->value +
                          gw->value * lw->half_unit) * a->value;
    check().expect(item.name + " Ｗ ＝ (γs･Ｌ － γw･Ｌw)･Ａ", *w, value, slack, 3);
    // The printed weight is returned, not the recomputed one, so a wrong W is reported here and
    // does not cause further findings in formulas that copy it faithfully.
    return w;
  }

  void own_weight(const Item& item, bool two_sections) {
    // Reads fields 11 to 16; the second section of a two-part pile follows in 17 to 22, and the
    // total in 23.
    weight_ = section_weight(item, 11);
    const auto a = number(item, 11), l = number(item, 13), lw = number(item, 15);
    // A style that leaves the area out prints 0.
    if (a && a->value != 0.0 && input_) {
      // The head does not tell an H pile from a pipe, so the whole block is searched for a
      // template of the H pile's kind.
      const bool h_pile = std::any_of(block_->items.begin(), block_->items.end(),
                                      [](const Item* i) { return i->name.starts_with("CH_"); });
      check().expect(item.name + " Ａ (入力の断面から)", *a, steel_area(input_->values, block_->push ? 0 : 1, h_pile), 0.0, 3);
    }
    // With two sections this length is only the first one's, so it is not compared with the sum of
    // the layers.
    if (l && layer_length_.rows > 0 && !two_sections) {
      check().expect(item.name + " Ｌ (層の長さの和)", *l, layer_length_.value, layer_length_.slack, 3);
    }
    if (const auto copy = number(item, 24); copy && l) check().expect(item.name + " Ｌ", *copy, l->value, 0.0, 3);
    const auto tie = number(item, 25), water = number(item, 26);
    if (l && lw && tie && water) {
      // The part between the tie and the residual water level is dry: L 20.0, tie level 2.0 and
      // water level 1.4 give Lw 19.4.
      check().expect(item.name + " Ｌw ＝ Ｌ －(タイ材取付高 － 残留水位)", *lw, l->value - (tie->value - water->value),
                    l->half_unit + tie->half_unit + water->half_unit, 3);
    }
    // A layout that prints field 27 takes the uplift over the whole length, so Lw must equal L.
    if (number(item, 27) && l && lw) check().expect(item.name + " Ｌw ＝ Ｌ", *lw, l->value, l->half_unit, 3);
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      for (const auto& [field, level] : {std::pair{25, v.tie_level}, {26, v.residual_water}, {27, v.residual_water}, {28, v.tie_level}}) {
        if (const auto printed = number(item, field)) check().expect(item.name + " 水位・取付高 (入力から)", *printed, level, 0.0, 2);
      }
    }
    if (two_sections) {
      const auto second = section_weight(item, 17), total = number(item, 23);
      if (weight_ && second && total) {
        check().expect("CW_SIJ51 Ｗ ＝ Ｗ1 ＋ Ｗ2", *total, weight_->value + second->value, weight_->half_unit + second->half_unit, 3);
      }
      // From here on the pile's weight is the total of both sections, which is what the formulas
      // for Ra and the judgement copy. If no total is printed, the checks that need a weight are
      // skipped.
      weight_ = total;
    }
  }

  // Ra the pile's, P the axial force, P + W (push).
  void judgement(const Item& item, const std::optional<Printed>& axial_force) {
    const bool push_layout = item.name == "CW_SIJ24";
    const auto ra = number(item, 0), p = number(item, 1);
    count();
    if (ra && pile_ra_) check().expect(item.name + " Ｒa (支持力の式から)", *ra, pile_ra_->value, pile_ra_->half_unit, 1);
    // The sign is dropped before comparing, since P is checked as a magnitude: an axial force of
    // -312.456 is matched by 312.456.
    if (p && axial_force) check().expect(item.name + " Ｐ (軸方向力から)", *p, std::fabs(axial_force->value), axial_force->half_unit, 3);
    if (push_layout) {
      expect_weight_copy(item, 2);
      const auto w = number(item, 2), total = number(item, 3);
      if (p && w && total) check().expect("CW_SIJ24 Ｐ ＋ Ｗ", *total, p->value + w->value, p->half_unit + w->half_unit, 3);
    }
  }
};

// The piles' blocks in chapter order.
std::vector<PileBlock> pile_blocks(const std::vector<Item>& items) {
  // A heading only changes the current case and does not close a block; the items after it go to
  // the last block until the next pile's head. Heads and items before the first case heading are
  // dropped.
  std::vector<PileBlock> blocks;
  std::optional<std::size_t> case_index;
  for (const Item& item : items) {
    if (!item.heading.empty()) {
      if (const auto c = case_of(item.heading)) case_index = c;
      continue;
    }
    if (item.header || item.name.empty()) continue;
    if (pile_head(item.name) && case_index) {
      const std::string direction = field_text(item, 0);
      // Only an exact match of the name counts as a push pile; other names are treated as pull-out
      // piles, with their higher safety factors and the second section of the input.
      blocks.push_back(PileBlock{*case_index, direction == kPushPile, direction, {}});
    }
    if (!blocks.empty()) blocks.back().items.push_back(&item);
  }
  return blocks;
}

// The piles' axial forces the pile data chapter prints, by pile, in order.
std::vector<std::pair<std::string, Printed>> axial_forces(const std::vector<Item>& items) {
  std::vector<std::pair<std::string, Printed>> forces;
  for (const Item& item : items) {
    if (item.header || item.name != "HKMORYK1") continue;
    if (const auto p = number(item, 0)) forces.emplace_back(field_text(item, 99), *p);
  }
  return forces;
}

// The values that do not depend on the case are those of the pile's first
// block, where the two blocks place the same templates.
void expect_same_pile(const PileBlock& first, const PileBlock& block, std::vector<std::string>& findings,
                      std::map<std::string, int>& rows_checked) {
  if (first.items.size() != block.items.size()) return;
  // The whole sequence of templates is compared before the first value, because fields of
  // different templates at the same position have nothing in common.
  for (std::size_t i = 0; i < block.items.size(); ++i) {
    if (first.items[i]->name != block.items[i]->name) return;
  }
  ++rows_checked["組杭の支持力 ケースによらない値"];
  for (std::size_t i = 0; i < block.items.size(); ++i) {
    const Item& item = *block.items[i];
    for (const auto& [field, text] : item.fields) {
      if (depends_on_case(item.name, field)) continue;
      // The printed texts are compared, not the numbers, so 1.5 and 1.50 count as different.
      const std::string own = field_text(item, field), theirs = field_text(*first.items[i], field);
      if (own == theirs) continue;
      findings.push_back(std::string(kChapter) + " [" + std::to_string(block.case_index) + "] " + block.direction + " " +
                         item.name + " (" + std::to_string(field) + "): 印字 " + own + "、[" +
                         std::to_string(first.case_index) + "] では " + theirs);
    }
  }
}

}  // namespace

std::vector<std::string> check_pile_bearing_rows(const fs::path& program_folder, std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const fs::path file = platform::find_file_ci(program_folder, kChapter);
  // A chapter that is not there, or that holds no pile blocks, gives no findings and leaves the
  // counts as they were.
  if (file.empty()) return findings;
  const std::vector<Item> items = read_items(lines_of(file));
  const std::vector<PileBlock> blocks = pile_blocks(items);
  if (blocks.empty()) return findings;
  const fs::path data_file = platform::find_file_ci(program_folder, kPileDataChapter);
  const auto forces = data_file.empty() ? std::vector<std::pair<std::string, Printed>>{}
                                        : axial_forces(read_items(lines_of(data_file)));
  // The forces carry no case, so they are paired with the blocks by position. Count and pile names
  // must agree throughout, for instance push, pull, push, pull for two cases; otherwise no force
  // is used, rather than one of another pile.
  const bool forces_match = forces.size() == blocks.size() && [&] {
    for (std::size_t k = 0; k < blocks.size(); ++k) {
      if (forces[k].first != blocks[k].direction) return false;
    }
    return true;
  }();
  const auto input = anchorage_input(program_folder);
  BearingRows rows(findings, rows_checked, input);
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    rows.check(blocks[k], forces_match ? std::optional<Printed>(forces[k].second) : std::nullopt);
    // Compares with the earliest block of the same pile and stops there. For blocks push, pull,
    // push, pull the third is held to the first and the fourth to the second.
    for (std::size_t j = 0; j < k; ++j) {
      if (blocks[j].direction == blocks[k].direction) {
        expect_same_pile(blocks[j], blocks[k], findings, rows_checked);
        break;
      }
    }
  }
  return findings;
}

}  // namespace sweep
