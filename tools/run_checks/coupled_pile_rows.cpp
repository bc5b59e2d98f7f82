#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "tools/run_checks/anchor_data_rows.h"
#include "tools/run_checks/summary_rows_check.h"

namespace sweep::anchor_data {

namespace {

// The coupled piles of the anchorage chapter: their conditions, sections,
// loads, axial forces, stresses and, by their lateral resistance, their
// constants and springs.
class CoupledPileData : public DataRows {
public:
  using DataRows::DataRows;

  void check() {
    for (const Item& item : items_) {
      if (!item.heading.empty()) follow_heading(item.heading);
      if (item.header) continue;
      const std::string& n = item.name;
      if (n == "CYAN2") group_beta_copies(item);
      if (n == "HKMJKN1") group_conditions(item);
      if (n == "KU_FSK" || n == "KU_FSK1") group_corrosion(item);
      if (n == "KU_DMN1" || n == "KU_DMN4") group_state_ = state_of(field_text(item, 0));
      if (n == "KU_DMN2" || n == "KU_DMN5") group_section(item);
      if (n == "HKMV2") cover_sum_ = Worked{};
      if (n == "HKMV3") cover_weight(item);
      if (n == "HKMV4") cap_weight_sum(item);
      if (n == "HKMORYK1") group_stress(item);
      if (n == "HKMV5") vertical_force(item);
      if (n == "HKMH2" || n == "HKMH3") horizontal_force(item);
      if (n == "HKMVC2") axial_forces(item);
      if (n == "KHKSKC3") group_constants(item);
      if (n == "CYANKH4B" || n == "CYANKH6B") kh_formula_row(item);
      if (n == "KHKSKC4") batter_corrections(item);
      if (n == "HKMHVC6") axial_springs(item);
      if (n == "HKMHVC9") lateral_springs(item);
    }
  }

private:
  // The coupled piles' conditions: the cap's levels and width, the tie
  // level, the concrete's weight and the surcharges the input's.
  void group_conditions(const Item& item) {
    if (!input_) return;
    const formats::CalHkeValues& v = input_->values;
    RowChecker check = checker("組杭の条件");
    expect_any(check, "上部工天端高 (入力から)", number(item, 1), {v.cap_top}, 0.0);
    expect_any(check, "上部工下端高 (入力から)", number(item, 2), {v.cap_bottom}, 0.0);
    expect_any(check, "上部工幅 (入力から)", number(item, 3), {v.cap_width}, 0.0);
    expect_any(check, "タイ材取付高 (入力から)", number(item, 4), {v.group_tie_level, v.tie_level}, 0.0);
    if (v.tie_spacing_flag != 1) expect_any(check, "タイ材負担幅 (入力から)", number(item, 5), {v.tie_spacing}, 0.0);
    expect_any(check, "コンクリートの単重 (入力から)", number(item, 7), {v.concrete_unit_weight}, 0.0);
    expect_any(check, "Ｅ (入力または既定値から)", number(item, 6), {young_modulus(false)}, 0.0);
    group_width_ = number(item, 3), group_spacing_ = number(item, 5);
    for (const int c : {0, 1}) {
      expect_any(check, "上載荷重 (入力から)", number(item, 8 + c), {v.surcharge[c], v.replacement_surcharge[c]}, 0.0);
    }
  }

  // The coupled piles' corrosion: the input's life and rate (or
  // allowance), the loss of both faces.
  void group_corrosion(const Item& item) {
    RowChecker check = checker(item.name);
    const bool port = item.name == "KU_FSK";
    const auto years = number(item, 0), rate = number(item, 1), loss = number(item, 2);
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      if (port) expect_any(check, "耐用年数 (入力から)", years, {static_cast<double>(v.anchor_life)}, 0.0);
      expect_any(check, port ? "腐食速度 (入力から)" : "腐食しろ (入力から)", rate,
                 {port ? v.anchor_corrosion_rate : v.anchor_corrosion_allowance}, 0.0);
    }
    if (input_) expect_any(check, "腐食しろ (両面の計)", loss, {both_faces_loss(port)}, 0.0);
    if (loss) group_loss_ = loss;
  }

  // A coupled pile's section: A, I and Z from the dimensions it prints, an
  // H pile's after corrosion each dimension less the loss; its batter the
  // input's.
  void group_section(const Item& item) {
    const bool pipe = item.name == "KU_DMN2";
    const int p = contains(field_text(item, 0), "引抜") ? 1 : 0;
    RowChecker check = checker(std::string("組杭の断面 ") + (p == 0 ? "押込み杭" : "引抜き杭"));
    std::vector<Printed> dims;
    if (pipe) {
      for (const int field : {1, 2}) {
        if (const auto d = number(item, field)) dims.push_back(*d);
      }
    } else {
      std::string text = field_text(item, 1);
      for (std::size_t at = 0; at <= text.size();) {
        const std::size_t mark = std::min(text.find("×", at), text.size());
        if (const auto d = number_of(text.substr(at, mark - at))) dims.push_back(*d);
        at = mark + std::string("×").size();
      }
    }
    group_area_[p] = number(item, 3);
    group_batter_[p] = number(item, 7);
    if (group_state_ == 0) group_area_before_[p] = number(item, 3), group_i_before_[p] = number(item, 4);
    if (dims.size() != (pipe ? 2u : 4u)) return;
    // After corrosion an H pile's dimensions each lose the loss of both
    // faces; a pipe, corroding on its outer face, loses it on its diameter
    // and half of it on its wall.
    if (group_state_ == 1 && group_loss_ && group_before_[p].size() == dims.size()) {
      for (std::size_t k = 0; k < dims.size(); ++k) {
        const double share = pipe && k == 1 ? 0.5 : 1.0;
        expect_worked(check, "腐食後の寸法 (腐食前 － 腐食しろ)", dims[k],
                      Worked{group_before_[p][k].value - share * group_loss_->value,
                             group_before_[p][k].half_unit + share * group_loss_->half_unit});
      }
    }
    if (group_state_ == 0) group_before_[p] = dims;
    std::vector<double> given_i, given_z;
    group_grade_[p] = contains(field_text(item, 6), "490") ? 1 : 0;
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      expect_any(check, "傾斜角 (入力から)", number(item, 7),
                 {pipe ? v.group_pipes[p].batter : v.group_h_piles[p].batter}, 0.0);
    }
    if (input_ && group_state_ == 0) {
      const formats::CalHkeValues& v = input_->values;
      given_i.push_back(pipe ? v.group_pipes[p].i : v.group_h_piles[p].i);
      given_z.push_back(pipe ? v.group_pipes[p].z : v.group_h_piles[p].z);
    }
    const auto cm = [](const std::vector<double>& x, std::size_t k) { return x[k] / 10.0; };
    const Formula area = pipe ? Formula([cm](const auto& x) {
      return kPi / 4.0 * (std::pow(cm(x, 0), 2) - std::pow(cm(x, 0) - 2.0 * cm(x, 1), 2));
    })
                              : Formula([cm](const auto& x) {
                                  return cm(x, 2) * (cm(x, 0) - 2.0 * cm(x, 3)) + 2.0 * cm(x, 3) * cm(x, 1);
                                });
    const Formula inertia =
        pipe ? Formula([cm](const auto& x) { return pipe_inertia(cm(x, 0), cm(x, 0) - 2.0 * cm(x, 1)); })
             : Formula([cm](const auto& x) { return h_inertia(cm(x, 0), cm(x, 1), cm(x, 2), cm(x, 3)); });
    const Worked a = worked(area, dims), i = worked(inertia, dims);
    if (given_i.empty() || given_i.front() < 0.001) expect_worked(check, "Ａ (寸法から)", number(item, 3), a, 0.05);
    const auto printed_i = number(item, 4);
    if (given_i.empty() || given_i.front() < 0.001) {
      expect_worked(check, "Ｉ (寸法から)", printed_i, i, kWholeUnit);
    } else {
      expect_any(check, "Ｉ (入力から)", printed_i, given_i, 0.0);
    }
    if (!printed_i || (!given_z.empty() && given_z.front() >= 0.001)) {
      if (!given_z.empty()) expect_any(check, "Ｚ (入力から)", number(item, 5), given_z, 0.0);
      return;
    }
    expect_worked(check, "Ｚ = Ｉ／(ｈ／2)", number(item, 5),
                  worked([](const auto& x) { return x[0] / (x[1] / 20.0); }, {*printed_i, dims[0]}), kWholeUnit);
  }

  void cap_weight_sum(const Item& item) {
    RowChecker check = checker("上部工の重量");
    expect_worked(check, "ΣＷ", number(item, 0), cover_sum_);
  }

  // A part of the cap's weight: the unit weight times the height, and
  // their sum.
  void cover_weight(const Item& item) {
    const auto unit = number(item, 1), weight = number(item, 3);
    const std::string text = field_text(item, 2);
    const std::size_t times = text.find("×");
    const auto height = number_of(times == std::string::npos ? text : text.substr(times + std::string("×").size()));
    if (unit && height) {
      RowChecker check = checker("上部工の重量");
      expect_worked(check, "Ｗ = γ × ｈ", weight, worked([](const auto& x) { return x[0] * x[1]; }, {*unit, *height}));
    }
    if (weight) cover_sum_.value += weight->value, cover_sum_.swing += weight->half_unit;
  }

  // A coupled pile's stress: the axial force over the corroded area.
  void group_stress(const Item& item) {
    const int p = contains(field_text(item, 99), "引抜") ? 1 : 0;
    RowChecker check = checker(std::string("組杭の応力度 ") + (p == 0 ? "押込み杭" : "引抜き杭"));
    const auto force = number(item, 0), area = number(item, 1);
    if (group_area_[p]) expect_any(check, "Ａ (断面性能から)", area, {group_area_[p]->value}, 0.0);
    const int c = contains(heading_, "けん引") ? 2 : case_of(heading_);
    if (axial_[c][p]) expect_any(check, "Ｎ (軸方向力の計算から)", force, {*axial_[c][p]}, 0.0);
    // The allowable stress of the pile's steel (N/mm2: grade 400 or 490),
    // half as much again in the seismic and towing cases.
    constexpr double kGrade400Allowable = 140.0, kGrade490Allowable = 185.0;
    const double base = group_grade_[p] == 1 ? kGrade490Allowable : kGrade400Allowable;
    expect_any(check, "許容応力度 (鋼種から)", number(item, 3), {c == 0 ? base : 1.5 * base}, 0.0);
    if (force && area && area->value > 0.0) {
      expect_worked(check, "σ = Ｎ／Ａ", number(item, 2),
                    worked([](const auto& x) { return 10.0 * std::fabs(x[0]) / x[1]; }, {*force, *area}));
    }
  }

  // V = B·l·(W + q) of a case: the cap's width and the tie's spacing those
  // of the conditions, W the cap's weight summed.
  void vertical_force(const Item& item) {
    RowChecker check = checker("組杭の鉛直力 " + field_text(item, 99));
    const auto width = number(item, 0), spacing = number(item, 1), weight = number(item, 2), extra = number(item, 3);
    if (group_width_) expect_any(check, "上部工幅 (条件から)", width, {group_width_->value}, 0.0);
    if (group_spacing_) expect_any(check, "負担幅 (条件から)", spacing, {group_spacing_->value}, 0.0);
    expect_worked(check, "Ｗ (上部工の重量の計から)", weight, cover_sum_);
    if (input_)
      expect_any(check, "上載荷重 (入力から)", extra, {input_->values.surcharge[case_of(field_text(item, 99))]}, 0.0);
    if (width && spacing && weight && extra) {
      expect_worked(
          check, "Ｖ = Ｂ･ｌ･(Ｗ ＋ ｑ)", number(item, 4),
          worked([](const auto& x) { return x[0] * x[1] * (x[2] + x[3]); }, {*width, *spacing, *weight, *extra}));
    }
  }

  // H = R·l/cos θ of the ordinary case; in the seismic case plus the cap's
  // and surcharge's inertia B·l·(W + q)·k.
  void horizontal_force(const Item& item) {
    const bool seismic = item.name == "HKMH3";
    RowChecker check = checker("組杭の水平力 " + field_text(item, 99));
    const auto reaction = number(item, 0), spacing = number(item, 1);
    if (group_spacing_) expect_any(check, "負担幅 (条件から)", spacing, {group_spacing_->value}, 0.0);
    if (!seismic) {
      const auto force = number(item, 2), angle = number(item, 3);
      if (reaction && spacing && angle) {
        expect_worked(check, "Ｈ = Ｒ･ｌ／cos θ", force,
                      worked([](const auto& x) { return x[0] * x[1] / std::cos(x[2] * kPi / 180.0); },
                             {*reaction, *spacing, *angle}));
      }
      return;
    }
    const auto width = number(item, 2), weight = number(item, 3), extra = number(item, 4), k = number(item, 5),
               force = number(item, 6), angle = number(item, 7);
    if (group_width_) expect_any(check, "上部工幅 (条件から)", width, {group_width_->value}, 0.0);
    expect_worked(check, "Ｗ (上部工の重量の計から)", weight, cover_sum_);
    if (input_) expect_any(check, "上載荷重 (入力から)", extra, {input_->values.surcharge[1]}, 0.0);
    if (reaction && spacing && width && weight && extra && k && angle) {
      expect_worked(check, "Ｈ = Ｒ･ｌ／cos θ ＋ Ｂ･ｌ･(Ｗ ＋ ｑ)･ｋ", force,
                    worked(
                        [](const auto& x) {
                          return x[0] * x[1] / std::cos(x[6] * kPi / 180.0) + x[2] * x[1] * (x[3] + x[4]) * x[5];
                        },
                        {*reaction, *spacing, *width, *weight, *extra, *k, *angle}));
    }
  }

  // The axial forces of the two batter piles from V and H:
  // (V·sin θb ＋ H·cos θb)／sin(θa ＋ θb) and (V·sin θa － H·cos θa)／sin(θa ＋ θb).
  void axial_forces(const Item& item) {
    const std::string caption = field_text(item, 97);
    RowChecker check = checker("組杭の軸方向力 " + caption);
    const auto v = number(item, 0), h = number(item, 1), a = number(item, 2), b = number(item, 3),
               push = number(item, 4), pull = number(item, 5);
    const int c = contains(caption, "けん引") ? 2 : case_of(caption);
    if (push) axial_[c][0] = push->value;
    if (pull) axial_[c][1] = pull->value;
    if (!v || !h || !a || !b) return;
    const auto force = [](double sign) {
      return [sign](const std::vector<double>& x) {
        const double ta = x[2] * kPi / 180.0, tb = x[3] * kPi / 180.0;
        return sign > 0 ? (x[0] * std::sin(tb) + x[1] * std::cos(tb)) / std::sin(ta + tb)
                        : (x[0] * std::sin(ta) - x[1] * std::cos(ta)) / std::sin(ta + tb);
      };
    };
    const Worked in_push = worked(force(1.0), {*v, *h, *a, *b}), in_pull = worked(force(-1.0), {*v, *h, *a, *b});
    const Worked other_push = worked(force(1.0), {*v, *h, *b, *a}), other_pull = worked(force(-1.0), {*v, *h, *b, *a});
    const bool order = push && std::fabs(push->value - in_push.value) <= push->half_unit + in_push.swing + 1e-9;
    expect_worked(check, "Ｎ (押込み杭)", push, order ? in_push : other_push);
    expect_worked(check, "Ｎ (引抜き杭)", pull, order ? in_pull : other_pull);
  }

  // The constant of each coupled pile from N (the input's where none is
  // printed), and as used, times the correction of its batter.
  void group_constants(const Item& item) {
    RowChecker check = checker("組杭の横方向地盤反力係数");
    for (int p = 0; p < 2; ++p) {
      const auto n = number(item, 3 * p), k = number(item, 3 * p + 1), used = number(item, 3 * p + 2);
      if (input_) {
        const formats::CalHkeValues& v = input_->values;
        if (n) expect_any(check, "Ｎ値 (入力から)", n, {v.kh_value}, 0.0);
        if (!n) expect_any(check, "kh (入力から)", k, {v.subgrade_coefficient}, 0.0);
        const int chart = v.kh_switch == 2 ? 1 : v.kh_switch == 7 ? 4 : 0;
        if (n && chart > 0) {
          expect_worked(check, "kh (Ｎ値と図表から)", k, chart_constant(chart, *n), 0.05);
        } else if (n && v.kh_switch == 3) {
          expect_worked(check, "kh = 1500･Ｎ", k, worked([](const auto& x) { return 1500.0 * x[0]; }, {*n}), 0.005);
        }
      }
      if (k) group_k_[p] = *k;
      if (used) group_kh_used_[p] = used->value;
    }
  }

  // A row of the coupled piles' kh by the road-bridge formula: the source
  // the input's, α the input's or the default, E0 from the source, each
  // pile's kh from its width and EI (the seismic case taking the ordinary
  // one's β), and, for the ordinary case, the kh its batter corrects.
  void kh_formula_row(const Item& item) {
    const int c = case_of(field_text(item, 99));
    RowChecker check = checker(std::string("組杭の kh ") + (c == 0 ? "常時" : "地震時"));
    const std::string label = field_text(item, 98);
    const bool from_n = contains(label, "値");
    const auto source = number(item, 0), e0 = number(item, 1), alpha = number(item, 2);
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      expect_any(check, "Ｎ値、粘着力、Ｅ0 (入力から)", label.empty() ? e0 : source, {v.kh_value}, 0.0);
      const double given = v.road_alpha[c];
      expect_any(check, "α (入力または既定値から)", alpha, {given > 0.0 ? given : default_alpha(from_n, c)}, 0.0);
    }
    if (source && !label.empty() && (from_n || alpha)) {
      expect_worked(check, from_n ? "Ｅ0 = 2800･Ｎ" : "Ｅ0 = 210･c／α", e0,
                    e0_from(from_n, *source, alpha ? alpha->value : 1.0));
    }
    for (int p = 0; p < 2; ++p) {
      const auto width = number(item, 3 + 3 * p), kh = number(item, 4 + 3 * p), used = number(item, 5 + 3 * p);
      if (!kh) continue;
      if (c == 0) group_k_[p] = *kh, group_kh_used_[p] = used ? std::optional<double>(used->value) : std::nullopt;
      if (c == 1 && !formula_kh_[p]) continue;
      const double* previous = c == 1 ? &*formula_kh_[p] : nullptr;
      if (c == 0) formula_kh_[p] = kh->value;
      const auto& i = group_i_before_[p];
      if (!width || !e0 || !alpha || !i || i->value <= 0.0) continue;
      const double ei = young_modulus(false) * 1e6 * i->value * 1e-8;
      const double value = road_bridge_kh(alpha->value * e0->value, width->value / 1000.0, ei, std::nullopt, previous);
      expect_worked(check, "kh = α／0.3･Ｅ0･(√(Ｂ／β)／0.3)^(－3/4)", kh,
                    Worked{value, value * e0->half_unit / e0->value}, 0.05);
    }
  }

  // "θ ＝ 15.0°   補正係数 ＝ 0.98 － 0.024 × 15.0 ＝ 0.6200": the pile's
  // batter, the band's constants (a push-in pile leaning away, a pull-out
  // pile towards), the factor, and the constant used the constant times it.
  void batter_corrections(const Item& item) {
    RowChecker check = checker("組杭の傾斜による補正");
    for (const auto& [field, p] : {std::pair{99, 0}, std::pair{98, 1}}) {
      const auto found = item.fields.find(field);
      if (found == item.fields.end()) continue;
      const std::vector<std::string> texts = numbers_in(found->second);
      if (texts.size() != 5) continue;
      std::vector<Printed> values;
      for (const std::string& text : texts) values.push_back(*number_of(text));
      const double angle = values[0].value;
      if (const auto& batter = group_batter_[p])
        expect_any(check, "θ (杭の傾斜角から)", values[0], {batter->value}, 0.0);
      expect_any(check, "θ (式の中)", values[3], {angle}, 0.0);
      // The correction's constants a and b of the push-in (0) and the
      // pull-out pile (1) by the batter's band: up to 10, up to 20 degrees, beyond.
      constexpr double kConstantA[2][3] = {{1.0, 0.98, 0.84}, {1.0, 0.95, 0.71}};
      constexpr double kConstantB[2][3] = {{0.026, 0.024, 0.017}, {0.034, 0.039, 0.051}};
      const int band = angle <= 10 ? 0 : angle <= 20 ? 1 : 2;
      expect_any(check, "補正係数の定数", values[1], {kConstantA[p][band]}, 0.0);
      expect_any(check, "補正係数の定数", values[2], {kConstantB[p][band]}, 0.0);
      const double sign = p == 0 ? -1.0 : 1.0;
      expect_worked(
          check, "補正係数", values[4],
          worked([sign](const auto& x) { return x[0] + sign * x[1] * x[2]; }, {values[1], values[2], values[3]}));
      if (group_k_[p] && group_kh_used_[p]) {
        const Worked used = worked([](const auto& x) { return x[0] * x[1]; }, {*group_k_[p], values[4]});
        expect_worked(check, "補正後の kh", Printed{*group_kh_used_[p], 0.05, ""}, used, 0.05);
      }
    }
  }

  // The axial spring of each pile, f·A·E/l, f by the input's pile head
  // (1 on its tip, 2 by friction in clay, 1.5 in sand), A its area before
  // corrosion, l its length from the tie to the input's tip along its batter.
  void axial_springs(const Item& item) {
    RowChecker check = checker("組杭の軸方向ばね係数");
    const auto e = number(item, 99);
    expect_any(check, "Ｅ (入力または既定値から)", e, {young_modulus(false)}, 0.0);
    for (int p = 0; p < 2; ++p) {
      const auto area = number(item, 3 * p), length = number(item, 3 * p + 1), spring = number(item, 3 * p + 2);
      if (group_area_before_[p])
        expect_any(check, "Ａ (腐食前の断面性能から)", area, {group_area_before_[p]->value}, 0.0);
      if (input_ && group_batter_[p]) {
        const formats::CalHkeValues& v = input_->values;
        const double tip =
            v.group_pile_kind == formats::kGroupPipePiles ? v.group_pipes[p].tip : v.group_h_piles[p].tip;
        expect_worked(check, "ｌ (タイ材取付高から杭先端まで)", length,
                      Worked{(v.group_tie_level - tip) / std::cos(group_batter_[p]->value * kPi / 180.0), 0.0}, 0.0005);
      }
      if (!input_ || !e || !area || !length || length->value <= 0.0) continue;
      const int method = input_->values.pile_head_spring;
      const double factor = method == 0 ? 1.0 : method == 1 ? 2.0 : 1.5;
      expect_worked(
          check, "Ｋv = f･Ａ･Ｅ／ｌ", spring,
          worked([factor](const auto& x) { return factor * x[0] * 1e-4 * x[1] * 1e6 / x[2]; }, {*area, *e, *length}));
    }
  }

  // The lateral spring of each pile, kh·B/(2β).
  void lateral_springs(const Item& item) {
    RowChecker check = checker("組杭の軸直角方向ばね係数");
    for (const auto& [kh_field, first, p] : {std::tuple{99, 0, 0}, std::tuple{98, 3, 1}}) {
      const auto kh = number(item, kh_field), width = number(item, first), beta = number(item, first + 1),
                 spring = number(item, first + 2);
      if (group_kh_used_[p] && case_of(field_text(item, 97)) == 0) {
        expect_any(check, "kh (補正後の kh から)", kh, {*group_kh_used_[p]}, 0.0);
      }
      if (kh && width && beta && beta->value > 0.0) {
        expect_worked(check, "Ｋh = kh･Ｂ／(2β)", spring,
                      worked([](const auto& x) { return x[0] * x[1] / (2.0 * x[2]); }, {*kh, *width, *beta}));
      }
    }
  }

  // The β blocks of the coupled piles take each pile's kh as used, its I
  // before corrosion and the conditions' E.
  void group_beta_copies(const Item& item) {
    const int p = contains(field_text(item, 99), "引抜") ? 1 : 0;
    RowChecker check = checker("組杭の β の諸元");
    if (group_kh_used_[p] && case_of(field_text(item, 99)) == 0) {
      expect_any(check, "kh (補正後の kh から)", number(item, 0), {*group_kh_used_[p]}, 0.0);
    }
    if (group_i_before_[p])
      expect_any(check, "Ｉ (腐食前の断面性能から)", number(item, 1), {group_i_before_[p]->value}, 0.0);
    expect_any(check, "Ｅ (入力または既定値から)", number(item, 98), {young_modulus(false)}, 0.0);
  }

  std::array<std::optional<Printed>, 2> group_k_, group_batter_, group_area_before_, group_i_before_;
  std::array<std::optional<double>, 2> group_kh_used_, formula_kh_;
  int group_state_ = 0;
  std::array<int, 2> group_grade_{};
  std::array<std::array<std::optional<double>, 2>, 3> axial_{};  // [case][pile]
  std::optional<Printed> group_width_, group_spacing_;
  std::optional<Printed> group_loss_;
  std::array<std::vector<Printed>, 2> group_before_;
  std::array<std::optional<Printed>, 2> group_area_;
  Worked cover_sum_;
};

}  // namespace

void check_coupled_pile_rows(const std::filesystem::path& folder, const std::vector<Item>& items, MemberFindings out) {
  if (std::none_of(items.begin(), items.end(), [](const Item& item) { return item.name.starts_with("HKMJKN"); }))
    return;
  CoupledPileData(folder, items, out).check();
}

}  // namespace sweep::anchor_data
