#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

constexpr double kStiffnessUnit = 1e4;  // EI printed in units of 10^4 kN·m2
constexpr double kCentimetresPerMetre = 100.0;

// The share of a printed value its rounding may take.
double share(const Printed& value) { return value.value != 0.0 ? value.half_unit / std::fabs(value.value) : 0.0; }

// The constants of a closed form of the standard curves, as its line prints
// them: 10^((a·log T ± b·log EI − m·log Bk)/d ± c).
struct ClosedForm {
  double a = 1.0, b = 1.0, m = 2.0, d = 1.0, c = 0.0;
  double value(double t, double ei, double bk) const {
    return std::pow(10.0, (a * std::log10(t) + b * std::log10(ei) - m * std::log10(bk)) / d + c);
  }
  // The share of the value the rounding of the printed inputs may take.
  double rounding(const Printed& t, const Printed& ei, const Printed& bk) const {
    return (std::fabs(a) * share(t) + std::fabs(b) * share(ei) + m * share(bk)) / d;
  }
};

// The constants of the closed forms by ground type, C and S: Mmax's a, d
// and c, lm1's d and c, y's a, b, d and c.
struct GroundConstants {
  double moment[3], zero[2], displacement[4];
};
constexpr GroundConstants kCType{{6.0, 5.0, 0.28846}, {5.0, 0.55205}, {8.0, 2.0, 5.0, 0.11328}};
constexpr GroundConstants kSType{{8.0, 7.0, 0.05825}, {7.0, 0.53473}, {10.0, 4.0, 7.0, 0.38958}};

class PhriRows {
public:
  PhriRows(const PhriPile& pile, MemberFindings out) : pile_(pile), out_(out) {}

  void visit(const Item& item) {
    const std::string& n = item.name;
    RowChecker check(out_.findings, "控え工(港研方式)");
    if (const auto meaning = item.fields.find(95); meaning != item.fields.end()) {
      if (meaning->second.find("Ｃ型地盤") != std::string::npos) ground_ = &kCType;
      if (meaning->second.find("Ｓ型地盤") != std::string::npos) ground_ = &kSType;
    }
    if (n == "HKKKNMO2") expect_constants(check, item, "Mmax", {97, 98, 99}, ground_ ? ground_->moment : nullptr);
    if (n == "HKKKNLNA") expect_constants(check, item, "lm1", {98, 99}, ground_ ? ground_->zero : nullptr);
    if (n == "HKKKNY02") {
      expect_constants(check, item, "y", {94, 97, 98, 99}, ground_ ? ground_->displacement : nullptr);
    }
    if (n == "HKEJYO1") {
      pile_data(check, item);
    } else if (n == "HKKKNMO2") {
      closed_form(check, item, 97, 1, 2, -1, 4, "Mmax", "log Mmax = (a･log T ＋ log EI － 2･log Bk)／d － c",
                  StiffnessAt{1, 0});
    } else if (n == "HKKKNLNA") {
      closed_form(check, item, 0, 1, 2, 1, 5, "lm1", "log lm1 = (log T ＋ log EI － 2･log Bk)／d ＋ c", StiffnessAt{0, 1});
    } else if (n == "HKKKNY02") {
      displacement(check, item);
    } else if (n == "HKKKNMO4") {
      const auto m = number(item, 4), z = number(item, 6), stress = number(item, 7);
      if (!m || !z || !stress || z->value <= 0.0) return;
      out_.rows_checked["港研方式 σ"] += 1;
      const double value = 1000.0 * m->value / z->value;
      check.expect("σ = Mmax／Z", *stress, value, value * (share(*m) + share(*z)), 1);
      if (max_moment_) check.expect("σ の Mmax (最大曲げモーメントから)", *m, *max_moment_, 0.0, 3);
    } else if (n == "K_ORYK2") {
      const auto m = number(item, 0), z = number(item, 1), stress = number(item, 2);
      if (!m || !z || !stress || z->value <= 0.0) return;
      out_.rows_checked["港研方式 σ"] += 1;
      const double value = 1000.0 * m->value / z->value;
      check.expect("σ = Mmax／Z", *stress, value, value * (share(*m) + share(*z)), 1);
    } else if (n == "KOKENLN") {
      const auto lm1 = number(item, 0), le = number(item, 1);
      if (!lm1 || !le) return;
      out_.rows_checked["港研方式 根入れ長"] += 1;
      check.expect("Le = 1.5･lm1", *le, 1.5 * lm1->value, 1.5 * lm1->half_unit, 3);
      if (first_zero_) check.expect("Le の lm1 (第一零点から)", *lm1, *first_zero_, 0.0, 3);
    } else if (n == "YTHLEN") {
      const auto h = number(item, 0), le = number(item, 1), length = number(item, 2);
      if (!h || !le || !length) return;
      out_.rows_checked["港研方式 根入れ長"] += 1;
      check.expect("所要長 = h ＋ Le", *length, h->value + le->value, h->half_unit + le->half_unit, 3);
    }
  }

private:
  const PhriPile& pile_;
  MemberFindings out_;
  std::optional<double> max_moment_, first_zero_;
  const GroundConstants* ground_ = nullptr;  // by the ground type the lines name

  // The constants a closed form prints are those of the ground type.
  void expect_constants(RowChecker& check, const Item& item, const std::string& name,
                        std::initializer_list<int> fields, const double* constants) {
    if (constants == nullptr) return;
    out_.rows_checked["港研方式 曲線の定数"] += 1;
    for (int field : fields) {
      if (const auto printed = number(item, field)) {
        const int decimals = static_cast<int>(std::lround(-std::log10(2.0 * printed->half_unit)));
        check.expect(name + " の定数 (" + std::to_string(field) + ")", *printed, *constants, 0.0, decimals);
      }
      ++constants;
    }
  }
  int efficiency_set_ = 0;

  // EI of a corrosion state and an efficiency set, as the pile data
  // chapter prints it.
  struct StiffnessAt {
    int state, set;
  };

  // EI = E·I (I in cm4) in units of 10^4, and Bk = B·k.
  void pile_data(RowChecker& check, const Item& item) {
    const auto e = number(item, 98), i = number(item, 0), ei = number(item, 1), b = number(item, 96),
               k = number(item, 4), bk = number(item, 5);
    const auto e_power = power_of_ten(item, 97);
    if (e && i && ei && e_power) {
      out_.rows_checked["港研方式 EI、Bk"] += 1;
      const double value = e->value * std::pow(10.0, *e_power) * i->value * 1e-8 / kStiffnessUnit;
      check.expect("EI = E･I", *ei, value, value * (share(*e) + share(*i)), 3);
    }
    if (b && k && bk) {
      out_.rows_checked["港研方式 EI、Bk"] += 1;
      check.expect("Bk = B･k", *bk, b->value * k->value, std::fabs(b->value * k->value) * (share(*b) + share(*k)), 3);
    }
  }

  // A value by a closed form of the curves from the T, EI and Bk its line
  // prints (fields 00, 01, 02), with the constants it prints (a in
  // `a_field`, none where 0; d in 98, c in 99, added with `c_sign`); EI
  // and Bk those of the pile data.
  void closed_form(RowChecker& check, const Item& item, int a_field, int ei_field, int bk_field, int c_sign,
                   int value_field, const char* name, const char* formula, StiffnessAt at) {
    const auto t = number(item, 0), ei = number(item, ei_field), bk = number(item, bk_field),
               value = number(item, value_field), d = number(item, 98), c = number(item, 99);
    const auto a = a_field > 0 ? number(item, a_field) : std::optional<Printed>(Printed{1.0, 0.0, "1"});
    if (!t || !ei || !bk || !value || !d || !c || !a || t->value <= 0.0 || ei->value <= 0.0 || bk->value <= 0.0) return;
    out_.rows_checked[std::string("港研方式 ") + name] += 1;
    const ClosedForm form{a->value, 1.0, 2.0, d->value, c_sign * c->value};
    const double expected = form.value(t->value, ei->value * kStiffnessUnit, bk->value);
    check.expect(formula, *value, expected, expected * form.rounding(*t, *ei, *bk), 3);
    expect_pile_values(check, name, *ei, *bk, at);
    if (value_field == 4) max_moment_ = value->value;
    if (value_field == 5) first_zero_ = value->value;
  }

  // log y = (a･log T − b･log EI − 6･log Bk)/d + c, in metres and in
  // centimetres.
  void displacement(RowChecker& check, const Item& item) {
    const auto t = number(item, 0), ei = number(item, 1), bk = number(item, 2), centimetres = number(item, 4),
               metres = number(item, 5), a = number(item, 94), b = number(item, 97), d = number(item, 98),
               c = number(item, 99);
    if (!t || !ei || !bk || !metres || !a || !b || !d || !c || t->value <= 0.0 || ei->value <= 0.0 ||
        bk->value <= 0.0) {
      return;
    }
    out_.rows_checked["港研方式 変位量"] += 1;
    const ClosedForm form{a->value, -b->value, 6.0, d->value, c->value};
    const double expected = form.value(t->value, ei->value * kStiffnessUnit, bk->value);
    const double slack = expected * form.rounding(*t, *ei, *bk);
    check.expect("log y = (a･log T － b･log EI － 6･log Bk)／d ＋ c", *metres, expected, slack, 5);
    if (centimetres) {
      check.expect("y (cm) = 100･y (m)", *centimetres, kCentimetresPerMetre * expected,
                   kCentimetresPerMetre * slack, 3);
    }
    expect_pile_values(check, "y", *ei, *bk, StiffnessAt{1, 0});
  }

  // The EI and Bk a line copies are those of the pile data.
  void expect_pile_values(RowChecker& check, const std::string& name, const Printed& ei, const Printed& bk,
                          StiffnessAt at) {
    const int set = pile_.sets == 1 ? 0 : at.set;
    if (const auto& pile_ei = pile_.ei[at.state][set]) {
      check.expect(name + " の EI (控え工の諸元から)", ei, *pile_ei, 0.0005, 3);
    }
    if (const auto& pile_bk = pile_.bk[at.state]) check.expect(name + " の Bk (控え工の諸元から)", bk, *pile_bk, 0.0, 3);
  }
};

}  // namespace

PhriPile phri_pile(const std::vector<Item>& items) {
  PhriPile pile;
  int set = 0, state = 0;
  for (const Item& item : items) {
    if (item.header) continue;
    if (item.name == "HKEJYO2") {
      const auto label = item.fields.find(99);
      set = label != item.fields.end() && label->second.find("根入れ長") != std::string::npos ? 1 : 0;
      pile.sets = 2;
    }
    if (item.name != "HKEJYO1") continue;
    const auto label = item.fields.find(95);
    state = label != item.fields.end() && label->second.find("腐食後") != std::string::npos ? 1 : 0;
    if (const auto ei = number(item, 1)) pile.ei[state][set] = ei->value;
    if (const auto bk = number(item, 5)) pile.bk[state] = bk->value;
    // A pile without corrosion has one state, the same before and after.
    if (state == 0 && !pile.ei[1][set]) {
      pile.ei[1][set] = pile.ei[0][set];
      pile.bk[1] = pile.bk[0];
    }
  }
  return pile;
}

void check_phri_rows(const std::vector<Item>& items, const PhriPile& pile, MemberFindings out) {
  PhriRows rows(pile, out);
  for (const Item& item : items) {
    if (!item.header) rows.visit(item);
  }
}

}  // namespace sweep
