#pragma once
// What the checks of the anchorage chapter's pile, plate and coupled-pile
// data share: values worked out from printed inputs with the swing their
// rounding leaves, the texts of the chapter, the section formulas and the
// charts, and a base that compares printed values with them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/cal_hke.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/printed_check.h"

namespace sweep::anchor_data {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kWholeUnit = 0.5;  // the half of a whole number's last digit

using Formula = std::function<double(const std::vector<double>&)>;

// A value a formula gives from printed inputs, and how far the rounding of
// each input may move it.
struct Worked {
  double value = 0.0, swing = 0.0;
};
Worked worked(const Formula& formula, const std::vector<Printed>& inputs);

// A value the engine rounds to `decimals` decimals by the input's rule
// (half up, half down or to even), known within `swing`: either neighbour
// of a tie.
Worked rounded_to(double value, int decimals, double swing);

// The decimals a printed number shows.
int decimals_of(const Printed& printed);

// A value cut down to `digits` significant digits (none at 0 or less).
double cut_to_digits(double value, int digits);

// The number of a text alone ("   1.000") or nothing.
std::optional<Printed> number_of(const std::string& text);

// The number that follows `mark` in a field ("h =   0.000 m").
std::optional<Printed> number_after(const Item& item, int field, const std::string& mark);

bool contains(const std::string& text, const char* part);

// The corrosion state a caption names: 0 before, 1 after.
int state_of(const std::string& caption);

// The case a caption names: 0 ordinary (and towing), 1 seismic.
int case_of(const std::string& caption);

// I of a pipe of outer diameter d and inner c (cm).
double pipe_inertia(double d, double c);

// I of an H section (cm): the flanges about the axis and the web between.
double h_inertia(double h, double b, double web, double flange);

// The lateral constant a chart gives N: a straight line in log-log scale
// through two points, or the Fukuoka-Uto curve; 1 the kh of Yokoyama's
// chart, 2 the ks of S-type ground, 3 the kc of C-type ground, 4 the
// Fukuoka-Uto kh. The swing is the one N's rounding leaves.
double chart_constant(int chart, double n);
Worked chart_constant(int chart, const Printed& n);

// The coefficient of subgrade reaction by the road-bridge formula,
// kH0·(BH/0.3)^(−3/4) with kH0 = α/0.3·E0; a pile's BH = √(B/β) with
// β = (k·B/(4·EI))^(1/4), k the value itself (the ordinary case) or
// `previous` (the seismic case takes the ordinary one's).
double road_bridge_kh(double alpha_e0, double width, double ei, std::optional<double> loading_width,
                      const double* previous);

// The default α of the road-bridge formula by case: from N 1 and 2, from
// c or E0 4 and 8.
double default_alpha(bool from_n, int c);

// E0 = 2800·N, or 210·c/α, as the engine rounds it.
Worked e0_from(bool from_n, const Printed& source, double alpha);

// The checks of one chapter: the run's anchorage input, the headings
// followed, and the comparisons, each counted.
class DataRows {
public:
  DataRows(const std::filesystem::path& folder, const std::vector<Item>& items, MemberFindings out);

protected:
  const std::filesystem::path& folder_;
  const std::vector<Item>& items_;
  MemberFindings out_;
  std::optional<formats::CalHke> input_;
  std::string heading_, case_heading_;  // the last heading, and the last naming a case

  // The plate's pages head each case and then each side.
  void follow_heading(const std::string& heading);

  RowChecker checker(const std::string& where);
  void count();

  // A printed copy equals one of the values it may be taken from.
  void expect_any(RowChecker& check, const std::string& what, const std::optional<Printed>& printed,
                  const std::vector<double>& values, double slack);
  // A printed value is the one worked out, within its swing and `slack`.
  void expect_worked(RowChecker& check, const std::string& what, const std::optional<Printed>& printed, const Worked& w,
                     double slack = 0.0);
  // A whole number cut to the input's significant digits after the
  // rounding of its unrounded value, known within its swing.
  void expect_cut(RowChecker& check, const std::string& what, const std::optional<Printed>& printed, const Worked& w);

  // E of the input (kN/mm2), or the default of steel or of PC.
  double young_modulus(bool pc) const;
  // The loss of both faces over the input's life at its rate, or twice its
  // allowance.
  double both_faces_loss(bool port) const;
};

// The coupled piles' data (coupled_pile_rows.cpp).
void check_coupled_pile_rows(const std::filesystem::path& folder, const std::vector<Item>& items, MemberFindings out);

}  // namespace sweep::anchor_data
