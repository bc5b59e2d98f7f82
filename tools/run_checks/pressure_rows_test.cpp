#include "tools/run_checks/pressure_rows.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/text.h"

namespace sweep {
namespace {

using Lines = std::vector<std::string>;

// The seismic active table of an anchor plate in clay from +0.50 to -10.00 m
// (cohesion 29 rising to 50 kN/m2, apparent seismic coefficient 0.28,
// surcharge 5 kN/m2, Kc 0.6), the strengths compared: the rows as the
// chapter prints them, the bottom point given by the case.
struct BottomPoint {
  const char* angle;
  const char* a;
  const char* b;
  const char* pressure;
};

Lines plate_table(const BottomPoint& bottom) {
  return {"$M2 主働土圧の算定",
          "$0  JS_DTT1.PFM",
          "99    0.0",
          "98   15.0",
          "$0  JS_DTT2.PFM",
          "00    0.50",
          "01  -10.00",
          "02   10.50",
          "03  ───",
          "04    29.000",
          "05    50.000",
          "06     7.511",
          "07    78.870",
          "08    0.28",
          "10    15.6",
          "09    0.28",
          "11    15.6",
          "$0  1行.PFM",
          "$H",
          "$F",
          "$0  JS_DTK1.PFM",
          "$H  JS_DTK1.PFM",
          "$0  JS_DTK2.PFM",
          "00    0.50",
          "01  -10.00",
          "02    45.000",
          "03   123.870",
          "04     5.000",
          "05     5.000",
          "06    40.6",
          "08  ────",
          "10     7.597",
          "12    30.000",
          std::string("07  ") + bottom.angle,
          "09  ────",
          std::string("11  ") + bottom.a,
          std::string("13  ") + bottom.b,
          "14    30.000",
          std::string("15  ") + bottom.pressure,
          "$0  1行.PFM"};
}

ChapterContext plate_context() {
  ChapterContext context;
  context.methods.kc = 0.6;
  context.methods.seismic_clay = 1;
  context.methods.negative_root = 0;
  context.methods.given_seismic_angle = 44.0;
  context.reference_from_passive_table = false;
  return context;
}

// The findings one a line (code page 932, as the literals of this file).
std::string joined(const Lines& findings) {
  std::string text;
  for (const std::string& finding : findings) text += finding + "\n";
  return text;
}

TEST(PressureRowsTest, EachPointFollowsFromItsPrintedInputs) {
  struct Case {
    const char* name;
    BottomPoint bottom;
    std::vector<std::string> found;  // parts of the findings; none for a sound row
  } cases[] = {
      {"sound", {"  38.4", "   71.553", "   77.322", "   77.322"}, {}},
      // The angle of -1 radian and the strengths of a point never computed.
      {"not computed",
       {" -57.3", "    5.000", "    3.000", "    5.000"},
       {"下端: 崩壊角 -57.3 は計算された角度ではありません", "下端 崩壊角ζ: 印字 -57.3、入力から 38.4",
        "下端 a (地震時式、または基準面-10m以深の常時式 28.870): 印字 5.000",
        "下端 b = Kc(Σγh+w): 印字 3.000、入力から 77.322"}},
      // The default angle where the formula gives one.
      {"default angle", {"  44.0", "   66.069", "   77.322", "   77.322"}, {"下端 崩壊角ζ: 印字 44.0、入力から 38.4"}},
      {"pressure not the larger strength",
       {"  38.4", "   71.553", "   77.322", "   71.553"},
       {"下端 土圧強度: 印字 71.553、入力から 77.322"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines findings = check_pressure_rows(plate_table(c.bottom), plate_context());
    const std::string text = joined(findings);
    if (c.found.empty()) {
      EXPECT_EQ(platform::cp932_to_utf8(text), "");
    }
    for (const std::string& part : c.found) {
      EXPECT_NE(text.find(part), std::string::npos) << platform::cp932_to_utf8(text);
    }
  }
}

// Sand on both sides: the coefficient, the collapse angle and the pressure
// of each point from phi, the wall friction and the seismic coefficient.
TEST(PressureRowsTest, SandRowsFollowTheCoefficientFormulas) {
  const Lines chapter = {"$0  JO_DTT1.PFM", "99    0.0",    "98   15.0",       "$0  JO_DTT2.PFM", "00    3.00",
                         "01    1.00",      "02    2.00",   "03    30.0",      "04  ────",        "05  ────",
                         "06    18.000",    "07    36.000", "$0  JO_DTK1.PFM", "$0  JO_DTK2.PFM", "00    3.00",
                         "01    1.00",      "02     0.000", "03    36.000",    "04    10.000",    "05    10.000",
                         "14    56.9",      "15    56.9",   "06    0.2911",    "07    0.3100",    "08  ────",
                         "09  ────",        "10  ────",     "11  ────",        "12     2.911",    "13    13.865"};
  const std::string text = joined(check_pressure_rows(chapter, plate_context()));
  // K = 0.2911 for phi 30 and delta 15, not 0.3100; and 13.865 is not
  // 0.3100 x 46.
  const std::string shown = platform::cp932_to_utf8(text);
  EXPECT_EQ(text.find("上端"), std::string::npos) << shown;
  EXPECT_NE(text.find("下端 土圧係数K: 印字 0.3100、入力から 0.2911"), std::string::npos) << shown;
  EXPECT_NE(text.find("下端 土圧強度 = K(Σγh+w): 印字 13.865、入力から 14.260"), std::string::npos) << shown;
}

// The anchorage's distance chapter prints the soil constants of the land
// side and of the replacement soil one after the other, then their
// collapse-angle tables in the same order: each angle follows from the
// constants of its own table (55.5 for phi 28, 60.1 for phi 35, delta 15).
TEST(PressureRowsTest, AngleTablesPairWithTheConstantTablesInTheirOrder) {
  const auto constants = [](const char* phi_field) {
    return Lines{"$0  JO_DTT1.PFM", "99    0.0", "98   15.0", "$0  JO_DTT2.PFM", "00    3.00",   "01    0.67",
                 "02    2.33",      phi_field,   "04  ────",  "05  ────",        "06    19.000", "07    44.270"};
  };
  const auto angles = [](const char* angle_field) {
    return Lines{"$0  JO_ZITA1.PFM", "$0  JO_ZITA2.PFM", "00    3.00",   "01    0.67", "02     0.000",
                 "03    44.270",     "04    10.000",     "05    10.000", angle_field};
  };
  Lines chapter = {"$M2 主働崩壊角"};
  for (const Lines& part :
       {constants("03    28.0"), constants("03    35.0"), angles("06    55.5"), angles("06    60.1")}) {
    chapter.insert(chapter.end(), part.begin(), part.end());
  }
  EXPECT_EQ(platform::cp932_to_utf8(joined(check_pressure_rows(chapter, plate_context()))), "");
  // The angle of phi 28 in the replacement soil's table is found.
  chapter.back() = "06    55.5";
  EXPECT_EQ(check_pressure_rows(chapter, plate_context()).size(), 1u);
}

// A c-phi layer near the surface: cos 15 (13.906 - 15.417) is below 0 at its
// top, which acts as no pressure, as a clay's negative strength does.
TEST(PressureRowsTest, ANegativeStrengthOfCPhiSoilActsAsNoPressure) {
  const auto chapter = [](const char* top_pressure) {
    return Lines{"$0  JO_DTT1.PFM", "99    0.0",    "98   15.0",    "$0  JO_DTT2.PFM", "00    0.50",    "01   -6.00",
                 "02    6.50",      "03    30.0",   "04    15.000", "05    15.000",    "06     9.000",  "07    58.500",
                 "$0  JO_DTK1.PFM", "$0  JO_DTK2.PFM", "00    0.50", "01   -6.00",      "02    37.000", "03    95.500",
                 "04    10.000",    "05    10.000", "14    61.5",   "15    59.8",      "06  ────",      "07  ────",
                 "08    13.906",    "09    31.563", "10    15.417", "11    15.546",    top_pressure,    "13    15.471"};
  };
  EXPECT_EQ(platform::cp932_to_utf8(joined(check_pressure_rows(chapter("12     0.000"), plate_context()))), "");
  const std::string text = joined(check_pressure_rows(chapter("12     1.460"), plate_context()));
  EXPECT_NE(text.find("上端 土圧強度 = cosδ(P1-P2): 印字 1.460、入力から 0.000"), std::string::npos)
      << platform::cp932_to_utf8(text);
}

TEST(PressureRowsTest, MethodsComeFromTheExplanationOfTheChapter) {
  PrintedMethods methods;
  read_printed_methods(
      {"$0  JO_DTS2.PFM", "98   0.6", "$0  JS_DTS3.PFM     JS_DTS3.PZK", "$0  JS_DTS10.PFM", "99   44.0"}, methods);
  EXPECT_EQ(methods.ordinary_clay, 0);
  EXPECT_DOUBLE_EQ(methods.kc, 0.6);
  EXPECT_EQ(methods.seismic_clay, 2);
  EXPECT_EQ(methods.negative_root, 0);
  EXPECT_DOUBLE_EQ(methods.given_seismic_angle, 44.0);
  // Okabe's formula, and the given angle where it has none.
  read_printed_methods({"$0  JS_DTS11.PFM    JS_DTS11.PZK", "99   40.0"}, methods);
  EXPECT_EQ(methods.negative_root, 1);
  EXPECT_DOUBLE_EQ(methods.given_seismic_angle, 40.0);
  read_printed_methods({"$0  JS_DTS12.PFM", "99  -２ｃ"}, methods);
  EXPECT_EQ(methods.negative_root, 2);
  read_printed_methods({"$0  JS_DTS12.PFM"}, methods);
  EXPECT_EQ(methods.negative_root, 3);
}

// The apparent coefficient of one layer of the land side by the general
// formula: 0.10 x 18 / 8 = 0.225 at two decimals, and 0.150 x 18 / 8 =
// 0.3375 at three. Either falls on a tie of its rounding, which the run's
// rule settles: a half to the even neighbour (0.22, 0.338) or away from zero
// (0.23, 0.338); rounded to halves of the last digit twice the value is
// rounded one digit shorter (0.45 to 0.4 or 0.5, giving 0.20 or 0.25; 0.675 to
// 0.68 by either rule, giving 0.340). Nothing else is a value the input gives.
TEST(PressureRowsTest, ApparentCoefficientsRoundAsTheInputAsks) {
  struct Case {
    const char* design_k;
    int rounding;  // 0 to the digits, 1 to halves of the last digit
    int rule;      // 0 a half to the even neighbour, 1 away from zero
    const char* printed;
    const char* angle;
    bool found;
  } cases[] = {
      {"0.10", 1, 1, "0.25", "14.0", false},   {"0.10", 1, 1, "0.20", "11.3", true},
      {"0.10", 1, 0, "0.20", "11.3", false},   {"0.10", 1, 0, "0.25", "14.0", true},
      {"0.10", 1, 1, "0.23", "13.0", true},    {"0.10", 0, 1, "0.23", "13.0", false},
      {"0.10", 0, 1, "0.22", "12.4", true},    {"0.10", 0, 0, "0.22", "12.4", false},
      {"0.10", 0, 0, "0.23", "13.0", true},    {"0.10", 0, 0, "0.20", "11.3", true},
      {"0.150", 1, 1, "0.340", "18.8", false}, {"0.150", 1, 0, "0.340", "18.8", false},
      {"0.150", 1, 0, "0.335", "18.5", true},  {"0.150", 1, 1, "0.338", "18.7", true},
      {"0.150", 0, 0, "0.338", "18.7", false}, {"0.150", 0, 1, "0.338", "18.7", false},
      {"0.150", 0, 1, "0.340", "18.8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design_k) + " rounding " + std::to_string(c.rounding) + " rule " +
                 std::to_string(c.rule) + " printed " + c.printed);
    const Lines chapter = {"$0  ETCMDS.PFM",
                           "99    1) 主働側",
                           "$0  HYOJN1.PFM",
                           std::string("98    ") + c.design_k,
                           "$0  HYOJN2.PFM",
                           "00  -10.00",
                           "01  -14.00",
                           "02    4.00",
                           "03    18.000",
                           std::string("04    ") + c.printed,
                           std::string("06    ") + c.angle,
                           std::string("05    ") + c.printed,
                           std::string("07    ") + c.angle};
    ChapterContext context = plate_context();
    context.apparent_seismic = ApparentSeismicInputs{};
    context.apparent_seismic->method = 1;
    context.apparent_seismic->rounding = c.rounding;
    context.apparent_seismic->rounding_rule = c.rule;
    context.apparent_seismic->design_k = std::stod(c.design_k);
    const std::string text = joined(check_pressure_rows(chapter, context));
    EXPECT_EQ(text.find("見かけの震度: 印字") != std::string::npos, c.found) << platform::cp932_to_utf8(text);
  }
}

// The layer below the residual water level of 0.80 m, the overburden form:
// where the input takes the seismic coefficient in the air on both sides of
// that level, the layer's top keeps the design coefficient as it stands
// (0.216, which halves would make 0.215); otherwise the top takes the
// formula, rounded. The bottom takes the formula either way:
// 0.216 x (39.8 + 5 + 3.03) / (39.8 + 5) = 0.2306, 0.230 in halves.
TEST(PressureRowsTest, TheWaterLevelRowKeepsTheDesignCoefficientWhereTheInputSaysSo) {
  struct Case {
    const char* name;
    std::optional<double> kept_at;
    const char* printed_top;
    const char* angle_top;
    bool found;
  } cases[] = {
      {"kept, printed as the design coefficient", 0.80, "0.216", "12.2", false},
      {"kept, printed rounded", 0.80, "0.215", "12.1", true},
      {"apparent, printed rounded", std::nullopt, "0.215", "12.1", false},
      {"apparent, printed as the design coefficient", std::nullopt, "0.216", "12.2", true},
      {"kept at another level", 0.50, "0.216", "12.2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines chapter = {"$0  ETCMDS.PFM",
                           "99    1) 主働側",
                           "$0  NIKEN1.PFM",
                           "98   0.216",
                           "$0  NIKEN2.PFM",
                           "00    0.80",
                           "01    0.50",
                           "02    0.30",
                           "03     8.000",
                           "04    37.400",
                           "05    39.800",
                           "06     5.000",
                           "07     5.000",
                           "08     0.000",
                           std::string("10   ") + c.printed_top,
                           std::string("12    ") + c.angle_top,
                           "09     3.030",
                           "11   0.230",
                           "13    13.0"};
    ChapterContext context = plate_context();
    context.apparent_seismic = ApparentSeismicInputs{};
    context.apparent_seismic->method = 2;
    context.apparent_seismic->rounding = 1;
    context.apparent_seismic->design_k = 0.216;
    context.apparent_seismic->design_k_at_water_top[0] = c.kept_at;
    const std::string text = joined(check_pressure_rows(chapter, context));
    EXPECT_EQ(text.find("上端 見かけの震度: 印字") != std::string::npos, c.found) << platform::cp932_to_utf8(text);
    EXPECT_EQ(text.find("下端"), std::string::npos) << platform::cp932_to_utf8(text);
  }
}

// A soil-constant row from 3.00 to 0.80 m of 17 kN/m3: its thickness is
// 2.20 m and its weight 37.4 kN/m2; any of the three changed by 2 % is a
// finding.
TEST(PressureRowsTest, ALayerRowsThicknessAndWeightFollowFromItsLevels) {
  struct Case {
    const char* name;
    const char* h;
    const char* gamma;
    const char* gamma_h;
    bool found;
  } cases[] = {
      {"as printed", "2.20", "17.000", "37.400", false},
      {"the thickness", "2.24", "17.000", "37.400", true},
      {"the unit weight", "2.20", "17.340", "37.400", true},
      {"the weight", "2.20", "17.000", "38.148", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines chapter = {"$0  JO_DTT1.PFM",
                           "99    0.0",
                           "98   15.0",
                           "$0  JO_DTT2.PFM",
                           "00    3.00",
                           "01    0.80",
                           std::string("02    ") + c.h,
                           "03    30.0",
                           std::string("06    ") + c.gamma,
                           std::string("07    ") + c.gamma_h};
    const std::string text = joined(check_pressure_rows(chapter, plate_context()));
    EXPECT_EQ(!text.empty(), c.found) << platform::cp932_to_utf8(text);
  }
}

// The passive side's first layer below the sea bottom at -5.00 m, the
// overburden form: at its top there is no soil above, so the coefficient is
// the saturated weight's ratio of the input layer holding the row (passive
// side 20 kN/m3: 0.216 x 20 / 10 = 0.432, 0.430 in halves; the active
// side's 16 would give 0.576, 0.575), a surcharge alone changing nothing.
// The bottom takes the overburden form: 0.216 x (170 + 171.7) / 170 = 0.4342,
// 0.435.
TEST(PressureRowsTest, ATopWithoutOverburdenTakesTheSaturatedWeightsRatio) {
  struct Case {
    const char* name;
    const char* surcharge;
    const char* printed_top;
    const char* angle_top;
    bool found;
  } cases[] = {
      {"the passive layer's ratio", "0.000", "0.430", "23.3", false},
      {"the passive layer's ratio under a surcharge", "5.000", "0.430", "23.3", false},
      {"the coefficient x1.03", "0.000", "0.445", "24.0", true},
      {"the active side's layer", "0.000", "0.575", "29.9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines chapter = {"$0  ETCMDS.PFM",
                           "99    2) 受働側",
                           "$0  NIKEN1.PFM",
                           "98   0.216",
                           "$0  NIKEN2.PFM",
                           "00   -5.00",
                           "01  -22.00",
                           "02   17.00",
                           "03    10.000",
                           "04     0.000",
                           "05   170.000",
                           std::string("06     ") + c.surcharge,
                           "07     0.000",
                           "08     0.000",
                           std::string("10   ") + c.printed_top,
                           std::string("12    ") + c.angle_top,
                           "09   171.700",
                           "11   0.435",
                           "13    23.5"};
    ChapterContext context = plate_context();
    context.reference_from_passive_table = true;
    context.apparent_seismic = ApparentSeismicInputs{};
    context.apparent_seismic->method = 2;
    context.apparent_seismic->rounding = 1;
    context.apparent_seismic->design_k = 0.216;
    context.apparent_seismic->saturated_weights[0] = {{3.0, 18.0}, {-5.0, 16.0}};
    context.apparent_seismic->saturated_weights[1] = {{-5.0, 20.0}, {-22.0, 19.0}};
    const std::string text = joined(check_pressure_rows(chapter, context));
    EXPECT_EQ(text.find("上端 見かけの震度: 印字") != std::string::npos, c.found) << platform::cp932_to_utf8(text);
    EXPECT_EQ(text.find("下端"), std::string::npos) << platform::cp932_to_utf8(text);
  }
}

// A clay layer of the active side under the sea bottom at -9.00 m, whose
// seismic pressure changes over to the ordinary one 10 m down (-19.00 m),
// its coefficient by the general formula 0.20 x 18 / 8 = 0.45. The first
// method takes 0 at the bottom; the second keeps the layer's own value
// within the band and 0 at and below the band's lower end; the third falls
// linearly from the top's 0.45 to 0 at -19.00 m (0.36 at -11.00 m, 0.27 at
// -13.00 m); the fourth takes the value of the band's upper end at a top
// above the sea bottom (the layer's own under this formula) and 0 at the
// bottom.
TEST(PressureRowsTest, ClayUnderTheSeaBottomTakesTheCoefficientOfItsMethod) {
  struct Case {
    const char* name;
    int method;
    const char* top;
    const char* bottom;
    const char* printed_top;  // nullptr: dashed
    const char* printed_bottom;
    bool top_found;
    bool bottom_found;
  } cases[] = {
      {"first, 0 at the bottom", 1, "-9.00", "-20.00", "0.45", "0.00", false, false},
      {"first, the layer's own at the bottom", 1, "-9.00", "-20.00", "0.45", "0.45", false, true},
      {"second, own within the band", 2, "-9.00", "-13.00", "0.45", "0.45", false, false},
      {"second, 0 below the band", 2, "-12.00", "-20.00", "0.45", "0.00", false, false},
      {"second, the layer's own below the band", 2, "-12.00", "-20.00", "0.45", "0.45", false, true},
      {"second, a layer below the band", 2, "-19.00", "-22.00", "0.00", "0.00", false, false},
      {"second, the layer's own below the band all through", 2, "-19.00", "-22.00", "0.45", "0.45", true, true},
      {"third, interpolated", 3, "-9.00", "-13.00", "0.45", "0.27", false, false},
      {"third, the layer's own at the bottom", 3, "-9.00", "-13.00", "0.45", "0.45", false, true},
      {"third, interpolated at both ends", 3, "-11.00", "-13.00", "0.36", "0.27", false, false},
      {"third, the layer's own at both ends", 3, "-11.00", "-13.00", "0.45", "0.45", true, true},
      {"third, 0 at a bottom below the band", 3, "-11.00", "-20.00", "0.36", "0.00", false, false},
      {"third, the top's value at a bottom below the band", 3, "-11.00", "-20.00", "0.36", "0.36", false, true},
      {"fourth, top above the sea bottom", 4, "-8.00", "-20.00", "0.45", "0.00", false, false},
      {"fourth, another value at the top", 4, "-8.00", "-20.00", "0.40", "0.00", true, false},
      {"fourth, the layer's own at the bottom", 4, "-8.00", "-20.00", "0.45", "0.45", false, true},
      {"fourth, top in the band dashed", 4, "-9.00", "-20.00", nullptr, "0.00", false, false},
  };
  const auto angle = [](const char* k) {
    char text[16];
    std::snprintf(text, sizeof text, "%6.1f", std::atan(std::stod(k)) * 180.0 / 3.141592653589793);
    return std::string(text);
  };
  const auto cells = [&angle](int coefficient_field, int angle_field, const char* k) -> Lines {
    if (!k) return {"0" + std::to_string(coefficient_field) + "  ────", "0" + std::to_string(angle_field) + "  ────"};
    return {"0" + std::to_string(coefficient_field) + "    " + k, "0" + std::to_string(angle_field) + "  " + angle(k)};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines chapter = {"$M2 主働土圧の算定",
                     "$0  JS_DTT1.PFM",
                     "$0  JS_DTT2.PFM",
                     std::string("00  ") + c.top,
                     std::string("01  ") + c.bottom,
                     "03  ───",
                     "04    29.000",
                     "$M2 受働土圧の算定",
                     "$0  JS_DTT1.PFM",
                     "$0  JS_DTT2.PFM",
                     "00   -9.00",
                     "01  -22.00",
                     "$0  ETCMDS.PFM",
                     "99    1) 主働側",
                     "$0  HYOJN1.PFM",
                     "98    0.20",
                     "$0  HYOJN2.PFM",
                     std::string("00  ") + c.top,
                     std::string("01  ") + c.bottom,
                     "02    4.00",
                     "03    18.000"};
    for (const Lines& more : {cells(4, 6, c.printed_top), cells(5, 7, c.printed_bottom)}) {
      chapter.insert(chapter.end(), more.begin(), more.end());
    }
    ChapterContext context = plate_context();
    context.reference_from_passive_table = true;
    context.apparent_seismic = ApparentSeismicInputs{};
    context.apparent_seismic->method = 1;
    context.apparent_seismic->design_k = 0.20;
    context.apparent_seismic->clay_band_method = c.method;
    const std::string text = joined(check_pressure_rows(chapter, context));
    EXPECT_EQ(text.find("上端 見かけの震度: 印字") != std::string::npos, c.top_found) << platform::cp932_to_utf8(text);
    EXPECT_EQ(text.find("下端 見かけの震度: 印字") != std::string::npos, c.bottom_found)
        << platform::cp932_to_utf8(text);
  }
}

}  // namespace
}  // namespace sweep
