// HIKAE as a program in a program folder: the shipped sample's CAL_HKE.DAT,
// changed per anchorage type, and hand-made NEIRE.DAT files of both embedment
// methods. HIKAE.SIK is read by the anchorage report's readers, HIKAE.TRL's
// keys are checked in their order and HIKAEBAN.DAT is read back by the
// anchor-plate check's reader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engines/hikae/test_support.h"
#include "formats/hikae_sik.h"
#include "formats/hikaeban_dat.h"
#include "formats/result_reader.h"
#include "formats/result_sections.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace hikae {
namespace {

namespace fs = std::filesystem;

// --- hand-made NEIRE.DAT ---------------------------------------------------

const char* const kCaseNames[] = {"[常  時]", "[地震時]"};

// One reaction section: two strips and the extra row, tie reaction `tie`.
std::string reaction_section(const std::string& title, int c, double tie) {
  std::ostringstream s;
  s << "$ " << title << kCaseNames[c] << "\n"
    << "2 " << tie << " 80.0 1.5\n10.0 20.0 9.0 30.0 40.0 1\n"
    << "0 0.0 0.0\n3.0 0.0 0.0 0.0 0.0\n-2.0 25.0 62.5 1.8 114.5\n"
    << "2 5.0 17.5\n-2.0 25.0 50.0 4.0 200.0\n-9.0 40.0 140.0 8.1 1143.3\n"
    << "0 0.0 0.0\n-9.0 0.0 150.0 10.5 0.0\n";
  return s.str();
}

// Reactions of 150 and 200 kN/m; virtual sea bottoms at -9.5 and -10.0 m
// (free earth support) or zero-moment points at -10.0 and -10.5 m
// (deflection curve).
std::string neire_dat(bool free_earth, int cases) {
  const double ties[] = {150.0, 200.0};
  std::string text = "$ 決定矢板幅\n400.000000\n";
  const std::string title = free_earth ? "フリーアースサポート法矢板反力データ" : "たわみ曲線法矢板反力データ";
  for (int c = 0; c < cases; ++c) text += reaction_section(title, c, ties[c]);
  for (int c = 0; c < cases; ++c) {
    const std::string level = c == 0 ? "-9.500000" : "-10.000000";
    if (free_earth) {
      text += std::string("$ 仮想海底面データ") + kCaseNames[c] + "\n1 " + level + "\n-9.0 -10.0 1.0 2.0 3.0 4.0\n";
    } else {
      text += std::string("$ たわみ曲線法最大曲げモーメントデータ") + kCaseNames[c] + "\n2 2 3\n" +
              "1.5 0.0 0.0\n-4.0 10.0 300.0\n-5.0 0.0 330.0\n" + (c == 0 ? "-10.0" : "-10.5") + " 0.0 0.0\n";
    }
  }
  return text;
}

// --- HIKAE.SIK as the anchorage report reads it ----------------------------

struct Section {
  std::string heading;
  std::vector<std::string> lines;
};

struct SikFile {
  std::vector<std::string> header;
  std::vector<Section> sections;
};

SikFile read_sik() {
  SikFile file;
  for (const std::string& line : platform::read_lines("HIKAE.SIK").value_or(std::vector<std::string>{})) {
    if (line.rfind('$', 0) == 0) {
      file.sections.push_back({line, {}});
    } else if (file.sections.empty()) {
      file.header.push_back(line);
    } else {
      file.sections.back().lines.push_back(line);
    }
  }
  return file;
}

// Reads `lines` (a section with its heading, or the header) with `read`, as
// the anchorage report reads them from HIKAE.SIK, and checks that the reader
// took every line of them and no more.
template <typename Read>
void read_whole(const std::vector<std::string>& lines, const std::string& what, Read read) {
  ASSERT_TRUE(platform::write_lines("SECTION.SIK", lines, platform::LineEnd::CrLf));
  const platform::File stream = platform::open_file("SECTION.SIK", "rb");
  ASSERT_NE(stream.get(), nullptr);
  formats::ResultFile file(stream.get(), formats::kHikaeSikFileName);
  ASSERT_NO_THROW(read(file)) << what;
  EXPECT_EQ(std::fgetc(stream.get()), EOF) << what << ": lines left after the reader";
}

// A record of the report's reader, zero-filled as the report allocates it.
template <typename Record>
std::unique_ptr<Record> record() {
  return std::make_unique<Record>();
}

struct Run {
  formats::AnchorageType type = kAnchorPile;
  bool chang = true;
  std::vector<int> cases;  // computed, in order
};

std::vector<std::string> tie_length_headings(const Run& run) {
  std::vector<std::string> h;
  for (int k : run.cases) {
    h.insert(h.end(), {"$ タイ材長さ用主働側土層データ", "$ タイ材長さ用受働側土層データ"});
    if (k == kSeismicCase) h.insert(h.end(), {"$ タイ材長さ用主働側震度データ", "$ タイ材長さ用受働側震度データ"});
    h.insert(h.end(), {"$ タイ材長さ用主働側置換え土層データ", "$ タイ材長さ用受働側置換え土層データ"});
    if (k == kSeismicCase) {
      h.insert(h.end(), {"$ タイ材長さ用主働側置換え土層震度データ", "$ タイ材長さ用受働側置換え土層震度データ"});
    }
    h.push_back("$ タイ材長さ用データ");
  }
  h.insert(h.end(), {"$ 決定タイ材長さデータ", "$ タイロッド許容応力データ", "$ 腹起こし許容応力データ[前面矢板側]",
                     "$ 腹起こし許容応力データ[控え矢板側]"});
  return h;
}

std::vector<std::string> expected_headings(const Run& run) {
  std::vector<std::string> h;
  if (run.type == kAnchorPile) {
    h.push_back(run.chang ? "$ 控え工（チャンの方式）データ" : "$ 控え工（港研方式）データ");
    if (!run.chang) h.push_back("$ 控え工（港研方式）データ[突出あり]");
  } else if (run.type == kAnchorPlate) {
    for (std::size_t k = 0; k < run.cases.size(); ++k) {
      h.insert(h.end(), {"$ 控え版計算用主働側土層データ", "$ 控え版計算用受働側土層データ",
                         "$ 控え版計算用主働側水平力データ", "$ 控え版計算用受働側水平力データ"});
    }
    h.insert(h.end(), {"$ 控え版計算用主働側震度データ", "$ 控え版計算用受働側震度データ", "$ 控え版安全率データ"});
  } else {
    h.insert(h.end(), {"$ 控え組杭データ", "$  支持力に対する検討", "$ 負の周辺摩擦の検討"});
  }
  const std::vector<std::string> tie = tie_length_headings(run);
  h.insert(h.end(), tie.begin(), tie.end());
  return h;
}

// The pile listings of the bearing block carry headings of their own.
bool bearing_listing(const std::string& heading) {
  return heading.rfind("$ケース", 0) == 0 || heading.rfind("$ 打ち込み鋼管杭", 0) == 0 ||
         heading.rfind("$   中堀杭", 0) == 0;
}

std::vector<std::string> with_heading(const Section& section) {
  std::vector<std::string> lines{section.heading};
  lines.insert(lines.end(), section.lines.begin(), section.lines.end());
  return lines;
}

// HIKAE.SIK read by the report's readers: the header and the sections the
// report reads for the run's anchorage, each whole, with the cases, the
// reactions of NEIRE.DAT and the tie spacing of the input in their places.
void expect_sik_layout(const Run& run) {
  const SikFile sik = read_sik();
  formats::HikaeSikHeader header{};
  read_whole(sik.header, "header", [&](formats::ResultFile& f) { formats::read_anchorage_report_header(f, header); });
  EXPECT_EQ(header.anchorage_type, run.type);
  for (int c = 0; c < kCaseCount; ++c) {
    const bool computed = std::find(run.cases.begin(), run.cases.end(), c) != run.cases.end();
    EXPECT_EQ(formats::case_computed(header, c), computed) << "case " << c;
  }
  std::vector<std::string> headings;
  std::map<std::string, const Section*> first;
  for (const Section& s : sik.sections) {
    if (bearing_listing(s.heading)) continue;
    headings.push_back(s.heading);
    first.emplace(s.heading, &s);
  }
  ASSERT_EQ(headings, expected_headings(run));

  if (run.type == kAnchorPile && run.chang) {
    // Chang's section, then all six moment tables whatever the cases.
    read_whole(with_heading(*first.at("$ 控え工（チャンの方式）データ")), "chang", [](formats::ResultFile& f) {
      formats::read_chang_section(f, *record<formats::ChangSection>());
      for (int t = 0; t < kCaseCount; ++t) {
        formats::read_moment_section(f, *record<formats::MomentTable>(), formats::MomentLevels::Rising);
      }
      for (int t = 0; t < kCaseCount; ++t) {
        formats::read_moment_section(f, *record<formats::MomentTable>(), formats::MomentLevels::AsGiven);
      }
    });
  }
  if (run.type == kAnchorPile && !run.chang) {
    read_whole(with_heading(*first.at("$ 控え工（港研方式）データ")), "phri",
               [](formats::ResultFile& f) { formats::read_phri_section(f, *record<formats::PhriSection>()); });
    read_whole(with_heading(*first.at("$ 控え工（港研方式）データ[突出あり]")), "curves", [&](formats::ResultFile& f) {
      for (std::size_t c = 0; c < run.cases.size(); ++c) {
        for (int e = 0; e < formats::kEfficiencySets; ++e) {
          formats::read_curve_block(f, *record<formats::PhriCurveBlock>(), e);
          formats::read_scaling_block(f, *record<formats::PhriScalingBlock>(), e);
        }
      }
    });
  }
  if (run.type == kAnchorPlate) {
    read_whole(with_heading(*first.at("$ 控え版安全率データ")), "safety", [](formats::ResultFile& f) {
      formats::read_plate_safety_factors(f, *record<formats::PlateSafetySection>());
    });
  }
  read_whole(with_heading(*first.at("$ 決定タイ材長さデータ")), "decided", [](formats::ResultFile& f) {
    formats::DecidedDistances decided{};
    formats::read_decided_distances(f, decided);
  });
  const auto rod = record<formats::TieRodSection>();
  read_whole(with_heading(*first.at("$ タイロッド許容応力データ")), "tie rod",
             [&](formats::ResultFile& f) { formats::read_tie_rod_section(f, *rod); });
  EXPECT_DOUBLE_EQ(rod->loads.reaction[0], 150.0);
  EXPECT_DOUBLE_EQ(rod->loads.reaction[1], header.case_count > 1 ? 200.0 : 0.0);
  EXPECT_DOUBLE_EQ(rod->loads.load_width, 1.8);
  const auto wale = record<formats::WaleSection>();
  read_whole(with_heading(*first.at("$ 腹起こし許容応力データ[前面矢板側]")), "wale",
             [&](formats::ResultFile& f) { formats::read_wale_section(f, *wale); });
  EXPECT_DOUBLE_EQ(wale->tie_spacing, 1.8);
  EXPECT_EQ(wale->loads.case_count, rod->loads.case_count);
}

// --- HIKAE.TRL --------------------------------------------------------------

std::vector<std::string> trl_keys() {
  std::vector<std::string> keys;
  for (const std::string& line : platform::read_lines("HIKAE.TRL").value_or(std::vector<std::string>{})) {
    keys.push_back(line.substr(0, 5));
  }
  return keys;
}

std::vector<std::string> case_keys(const std::string& stem, const Run& run) {
  std::vector<std::string> keys;
  for (int k : run.cases) keys.push_back(stem + std::to_string(k + 1));
  return keys;
}

// The keys in the order of the trial-result files: the anchorage's trials,
// T_LEN, then HNEIR and the bearing lines.
void expect_trl_order(const Run& run) {
  const std::vector<std::string> keys = trl_keys();
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0], "HKESW");
  std::size_t at = 1;
  if (run.type == kAnchorPlate) {
    for (const std::string& key : case_keys("HBNF", run)) EXPECT_EQ(keys.at(at++), key);
  } else {
    EXPECT_EQ(keys.at(at++), "HTTRL");
    const std::vector<std::string> per_case = case_keys("HSGM", run);
    int trials = 0;
    while (at < keys.size() && keys[at] == "HDNMN") {
      ++at;
      ++trials;
      for (const std::string& key : per_case) EXPECT_EQ(keys.at(at++), key);
    }
    EXPECT_TRUE(run.type == kAnchorPileGroup ? trials == 2 : trials >= 1) << trials << " trials";
  }
  EXPECT_EQ(keys.at(at++), "T_LEN");
  if (run.type != kAnchorPlate) {
    EXPECT_EQ(keys.at(at++), "HNEIR");
  }
  if (run.type == kAnchorPileGroup) {
    EXPECT_EQ(keys.at(at++), "HSJSW");
    while (at < keys.size() && keys[at].rfind("HSIJ", 0) == 0) ++at;
    if (at < keys.size()) {
      EXPECT_EQ(keys.at(at++), "HNEGA");
    }
  }
  EXPECT_EQ(at, keys.size());
}

// --- the program folder -----------------------------------------------------

class HikaeProgram : public ::testing::Test {
public:
  void SetUp() override {
    test_support::copy_shipped_data(".");
    input_ = test_support::read_crlf_lines(test_support::source_folder() / "tests/fixtures/sample/CAL_HKE.DAT");
    for (const char* program : {"HIKAE", "FAILANG"}) {
      test_support::lay_out_program(test_support::program_folder(), ".", program);
    }
    answers("");
  }
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  void answers(const std::string& lines) {
    std::ofstream("ANSWERS.TXT") << lines;
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  // Sets the value of CAL_HKE.DAT line `number` (numbered from 1, its label kept).
  void set(std::size_t number, const std::string& value) {
    std::string& line = input_.at(number - 1);
    const auto label = line.find('$');
    line = value + (label == std::string::npos ? std::string() : " " + line.substr(label));
  }
  int run(const std::string& neire) {
    test_support::write_crlf_lines("CAL_HKE.DAT", input_);
    std::ofstream("NEIRE.DAT", std::ios::binary) << neire;
    const auto outcome = platform::process::run(folder_.path() / "HIKAE", {}, folder_.path());
    EXPECT_TRUE(outcome.started && outcome.exited);
    return outcome.exit_code;
  }
  // Replaces CAL_HKE.DAT line `number` whole, its label too.
  void replace(std::size_t number, const std::string& line) { input_.at(number - 1) = line; }
  // The labels the main program writes on the subgrade lines of an anchor
  // plate or a pile group.
  void plate_or_group_labels() {
    replace(102, " 3 $kh計算SW");
    replace(103, " 0 $地盤反力係数");
    replace(104, "10.0 $Ｎ値");
    replace(105, "0.0 $(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
  }
  // The anchor sheet pile by the port-research-institute method, with the
  // labels the main program writes for it on the road-bridge lines.
  void port_institute_method() {
    set(81, "1");
    set(102, "2");
    replace(105, "0 $(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
    replace(106, "0 $(道路橋)常時のα(ダミー)");
    replace(107, "0 $(道路橋)地震時のα(ダミー)");
  }
  void anchor_plate() {
    set(12, "1");
    plate_or_group_labels();
    set(141, "2.50");   // plate top
    set(142, "-0.50");  // plate bottom
    set(143, "1.50");   // tie on the plate
  }
  // Two steel pipe piles 600 x 12 at 15 degrees down to -25.0 m, driven into
  // the sand below -18.0 m, which carries both; N of the sandy layers given.
  void pile_group() {
    set(12, "2");
    plate_or_group_labels();
    set(147, "3.00");
    set(148, "1.00");
    set(149, "3.00");
    set(150, "2.00");
    for (std::size_t pile : {156u, 163u}) {
      for (const auto& [offset, value] : std::vector<std::pair<std::size_t, std::string>>{
               {0, "-25.00"}, {1, "600.0"}, {2, "12.0"}, {6, "15.0"}}) {
        set(pile + offset, value);
      }
    }
    set(200, "10.0");
    set(212, "15.0");
    set(236, "30.0");
    set(237, "2");
    set(238, "2");
    input_.at(257) = " 30  30  30  30 ";
  }

  std::vector<std::string> input_;
  testing::ScratchFolder folder_;
};

struct LayoutCase {
  const char* what;
  Run run;
  bool free_earth;
  std::function<void(HikaeProgram&)> change;
};

TEST_F(HikaeProgram, EveryAnchorageTypeWritesTheSectionsInTheOrderTheReportReadsThem) {
  const LayoutCase cases[] = {
      {"anchor sheet pile by Chang's method, free earth support",
       {kAnchorPile, true, {0, 1}},
       true,
       [](HikaeProgram&) {}},
      {"the same by the deflection curve", {kAnchorPile, true, {0, 1}}, false, [](HikaeProgram& p) { p.set(15, "2"); }},
      {"the same with the towing case",
       {kAnchorPile, true, {0, 1, 2}},
       true,
       [](HikaeProgram& p) {
         p.set(8, "1");
         p.set(9, "100.0");
       }},
      {"anchor sheet pile by the port-research-institute method",
       {kAnchorPile, false, {0, 1}},
       true,
       [](HikaeProgram& p) { p.port_institute_method(); }},
      {"anchor plate, ordinary case only",
       {kAnchorPlate, true, {0}},
       true,
       [](HikaeProgram& p) {
         p.set(7, "1");
         p.anchor_plate();
       }},
      {"anchor plate",
       {kAnchorPlate, true, {0, 1}},
       false,
       [](HikaeProgram& p) {
         p.set(15, "2");
         p.anchor_plate();
       }},
      {"anchor pile group with bearing",
       {kAnchorPileGroup, true, {0, 1}},
       true,
       [](HikaeProgram& p) { p.pile_group(); }},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    input_ = test_support::read_crlf_lines(test_support::source_folder() / "tests/fixtures/sample/CAL_HKE.DAT");
    c.change(*this);
    ASSERT_EQ(run(neire_dat(c.free_earth, c.run.cases.back() == 0 ? 1 : 2)), 0);
    expect_sik_layout(c.run);
    expect_trl_order(c.run);
    formats::PlateLoads loads;
    ASSERT_TRUE(formats::read_plate_loads("HIKAEBAN.DAT", loads));
    EXPECT_EQ(loads.case_set, c.run.cases.size() > 1 && c.run.cases[1] == 1 ? 2 : 1);
    EXPECT_DOUBLE_EQ(loads.tie_spacing, 1.8);
    EXPECT_DOUBLE_EQ(loads.tie_force[0], 1.8 * 150.0);
    EXPECT_DOUBLE_EQ(loads.tie_force[1], loads.seismic() ? 1.8 * 200.0 : 0.0);
    EXPECT_DOUBLE_EQ(loads.tie_force[2], loads.tie_force[0]);
  }
}

TEST_F(HikaeProgram, ATieLengthRoundedUpOrGivenAndTheTipAlwaysAnElevation) {
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  std::vector<std::string> lines = platform::read_lines("HIKAE.TRL").value_or(std::vector<std::string>{});
  ASSERT_GE(lines.size(), 2u);
  // T_LEN: the distances and the tie length rounded up to the unit 0.5.
  const std::string t_len = lines[lines.size() - 2];
  ASSERT_EQ(t_len.rfind("T_LEN,", 0), 0u);
  const double tie_length = std::stod(t_len.substr(t_len.rfind(',') + 1));
  EXPECT_DOUBLE_EQ(tie_length / 0.5, std::floor(tie_length / 0.5));
  // HNEIR: no towing, so its third value is 0.000; the fourth is the tip
  // elevation, below the tie level +1.5 by the pile length of the section.
  const std::string hneir = lines.back();
  ASSERT_EQ(hneir.rfind("HNEIR,", 0), 0u);
  EXPECT_NE(hneir.find(",0.000,"), std::string::npos) << hneir;
  const double tip = std::stod(hneir.substr(hneir.rfind(',') + 1));
  EXPECT_LT(tip, 1.5);

  // The embedment depth given: the tip still is an elevation (top minus the
  // given depth), not the pile length.
  set(121, "1");
  set(122, "7.0");
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  lines = platform::read_lines("HIKAE.TRL").value_or(std::vector<std::string>{});
  const double given_tip = std::stod(lines.back().substr(lines.back().rfind(',') + 1));
  const SikFile sik = read_sik();
  const std::vector<std::string>& chang = sik.sections.front().lines;
  std::istringstream levels(chang.at(16));
  double top = 0, length = 0, tip_back = 0;
  levels >> top >> length >> tip_back;
  EXPECT_DOUBLE_EQ(length, 7.0) << "line 17 holds the pile length";
  EXPECT_NEAR(tip_back, top - 7.0, 1e-6);
  EXPECT_NEAR(given_tip, top - 7.0, 0.0005);
}

TEST_F(HikaeProgram, AGivenDistanceShorterThanRequiredIsAskedAbout) {
  // Crossing point on the ground: no projection search, no adjustment.
  set(88, "1");
  set(65, "1");
  set(66, "5.0");
  EXPECT_EQ(run(neire_dat(true, 2)), 1) << "No ends the run";
  answers("yes\n");
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  const auto lines = platform::read_lines("HIKAE.TRL").value_or(std::vector<std::string>{});
  const auto t_len = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("T_LEN", 0) == 0; });
  ASSERT_NE(t_len, lines.end());
  EXPECT_EQ(t_len->substr(t_len->rfind(',') + 1), "5.000") << "the given distance after Yes";
}

// A cohesive layer without cohesion has no seismic passive collapse angle by
// the Okabe form: the user enters it once. Without replacement soil the
// replacement side is the land side, whose angles it takes without asking.
TEST_F(HikaeProgram, TheUserIsAskedOnceForAPassiveCollapseAngleOfALayer) {
  set(38, "1");       // the seismic passive angle by the Okabe form
  set(221, "0.000");  // the cohesive layer from -12.0 m without cohesion
  set(222, "0.000");
  answers("30\n30\n");
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  const std::string left = test_support::read_file("ANSWERS.TXT");
  EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 1) << "one entry asked";
}

TEST_F(HikaeProgram, AReactionFileOfOtherCasesOrAnotherMethodIsRefused) {
  struct Case {
    const char* what;
    std::string neire;
  };
  const Case cases[] = {{"ordinary case only", neire_dat(true, 1)},
                        {"the deflection curve", neire_dat(false, 2)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(c.neire), 1);
  }
  // Program mode 1: only the tie member and the wales; no HIKAE.TRL.
  input_.at(1) = "1";
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  EXPECT_FALSE(fs::exists("HIKAE.TRL"));
  const SikFile sik = read_sik();
  ASSERT_EQ(sik.sections.size(), 3u);
  EXPECT_EQ(sik.sections[0].heading, "$ タイロッド許容応力データ");
  EXPECT_TRUE(fs::exists("TAIHARA.TRL"));
  EXPECT_TRUE(fs::exists("HIKAEBAN.DAT"));
}

// The values of a line, as reals.
std::vector<double> reals_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> values;
  for (double v = 0; in >> v;) values.push_back(v);
  return values;
}

std::string trl_line(const char* key) {
  for (const std::string& line : platform::read_lines("HIKAE.TRL").value_or(std::vector<std::string>{})) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return "";
}

// The values after the key of a HIKAE.TRL line.
std::vector<double> trl_values(const char* key) {
  std::string line = trl_line(key);
  std::replace(line.begin(), line.end(), ',', ' ');
  return line.empty() ? std::vector<double>{} : reals_of(line.substr(5));
}

const Section& section(const SikFile& sik, const std::string& heading, int nth = 0) {
  for (const Section& s : sik.sections) {
    if (s.heading == heading && nth-- == 0) return s;
  }
  static const Section none;
  ADD_FAILURE() << "no section " << platform::cp932_to_utf8(heading);
  return none;
}

// Header line 7: the allowable displacements of the computed cases only; a
// case not computed holds 0.000000 whatever the input gives for it.
TEST_F(HikaeProgram, TheHeaderGivesNoAllowableDisplacementToACaseNotComputed) {
  struct Case {
    const char* what;
    const char* case_switch;
    const char* towing_flag;
    std::vector<double> expected;
  };
  const Case cases[] = {{"ordinary and seismic, no towing", "2", "0", {5.0, 6.5, 0.0}},
                        {"ordinary only, towing", "1", "1", {5.0, 0.0, 7.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input_ = test_support::read_crlf_lines(test_support::source_folder() / "tests/fixtures/sample/CAL_HKE.DAT");
    set(7, c.case_switch);
    set(8, c.towing_flag);
    set(9, "100.0");
    set(95, "5.0");
    set(96, "6.5");
    set(97, "7.5");
    ASSERT_EQ(run(neire_dat(true, c.case_switch[0] == '1' ? 1 : 2)), 0);
    const SikFile sik = read_sik();
    ASSERT_GE(sik.header.size(), 7u);
    std::vector<double> line = reals_of(sik.header[6]);
    ASSERT_EQ(line.size(), 4u) << sik.header[6];
    line.erase(line.begin());
    EXPECT_EQ(line, c.expected) << sik.header[6];
  }
}

// Chang's anchor pile is as long as the embedment factor over beta, and a
// soft ground gives a long one: the sample's sheet pile with kh 1.75 kN/m3
// given (beta 0.060 1/m) and a factor near 60. The report prints the pile's
// lengths and tip levels with three digits before the point. A pile of
// 999.500 m (its length rounded up to 0.5 m) runs; one of 1000.000 m, or one
// whose tip lies below -999.999 m (a tie at -1.00 m puts the pile's top at
// -0.500 m), stops HIKAE naming the length or the tip and that bound, before
// it writes a result.
TEST_F(HikaeProgram, AnAnchorPileTooLongForTheReportToPrintStopsNamingItsLength) {
  struct Case {
    const char* factor;
    const char* tie_level;
    const char* said;  // in the message of the stop; empty for a run to the end
  };
  const Case cases[] = {
      {"59.94", "1.50", ""},
      {"59.95", "1.50",
       "控え工の長さ L=1000.000m (控え工天端からタイ材取付点まで 0.500m ＋ タイ材取付点以下の所要長 "
       "999.167m、丸め単位 0.5m に切り上げ) が、計算書に書ける長さ 999.999m を超えています."},
      // The tip below the lowest level a design gives prints whole.
      {"59.94", "-1.00", ""},
  };
  std::string yes;
  for (int i = 0; i < 200; ++i) yes += "yes\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.factor) + " " + c.tie_level);
    fs::remove("HIKAE.SIK");
    answers(yes);   // go on with the heaviest section
    set(102, "1");  // kh given
    set(103, "1.75");
    set(119, c.factor);
    set(44, c.tie_level);
    ::testing::internal::CaptureStderr();
    const int code = run(neire_dat(true, 2));
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (std::string(c.said).empty()) {
      ASSERT_EQ(code, 0) << said;
      const std::vector<double> levels = reals_of(read_sik().sections.front().lines.at(16));
      ASSERT_GE(levels.size(), 3u);
      EXPECT_DOUBLE_EQ(levels[1], 999.5) << "the pile's length";
    } else {
      EXPECT_EQ(code, 1);
      EXPECT_NE(said.find(platform::cp932_to_utf8(c.said)), std::string::npos) << said;
      EXPECT_FALSE(fs::exists("HIKAE.SIK"));
    }
  }
}

// The report prints kh with one decimal in slots of ten columns and β with
// three in slots of six. The sample's anchor sheet pile with a kh given just
// within its slot runs; a kh one tenth beyond, or the same kh on a pile of a
// Young's modulus 1e-8 of steel's (β a hundred times larger), stops HIKAE
// naming the value and that bound, before it writes a result.
TEST_F(HikaeProgram, AKhOrBetaOfTheAdoptedPileBeyondWhatTheReportPrintsStopsNamingIt) {
  struct Case {
    const char* kh;
    const char* young_exponent;
    const char* said;  // in the message of the stop; empty for a run to the end
  };
  const Case cases[] = {
      {"99999999.9", "0", ""},
      {"100000000.0", "0",
       "の常時の横方向地盤反力係数 Kh=100000000.0kN/m3 が、計算書に書ける値 99999999.9kN/m3 を超えています."},
      {"99999999.9", "-8", "の常時の地盤の特性値 β="},
  };
  std::string yes;
  for (int i = 0; i < 200; ++i) yes += "yes\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kh) + " " + c.young_exponent);
    fs::remove("HIKAE.SIK");
    answers(yes);   // go on with the heaviest section
    set(98, "200.0");  // Young's modulus (kN/mm2), its mantissa and exponent
    set(99, c.young_exponent);
    set(102, "1");  // kh given
    set(103, c.kh);
    ::testing::internal::CaptureStderr();
    const int code = run(neire_dat(true, 2));
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (std::string(c.said).empty()) {
      EXPECT_EQ(code, 0) << said;
    } else {
      EXPECT_EQ(code, 1);
      EXPECT_NE(said.find(platform::cp932_to_utf8(c.said)), std::string::npos) << said;
      EXPECT_FALSE(fs::exists("HIKAE.SIK"));
    }
  }
}

TEST_F(HikaeProgram, AnAnchorPlateWithoutHeightsEndsTheRunBeforeAnyResult) {
  anchor_plate();
  for (std::size_t line : {141u, 142u, 143u}) set(line, "0.00");
  EXPECT_EQ(run(neire_dat(true, 2)), 1);
  EXPECT_FALSE(fs::exists("HIKAE.SIK"));
  EXPECT_FALSE(fs::exists("HIKAE.TRL"));
}

TEST_F(HikaeProgram, AGivenDistanceIsMetByAProjectionOfTheAnchorPile) {
  // Without a projection the seismic case needs 16.100 m (Chang) and
  // 14.781 m (port-research-institute method).
  struct Case {
    const char* what;
    bool port_institute;
    const char* distance;
  };
  const Case cases[] = {{"Chang's method", false, "15.95"}, {"port-research-institute method", true, "14.75"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input_ = test_support::read_crlf_lines(test_support::source_folder() / "tests/fixtures/sample/CAL_HKE.DAT");
    if (c.port_institute) port_institute_method();
    set(65, "1");
    set(66, c.distance);
    ASSERT_EQ(run(neire_dat(true, 2)), 0);
    const double given = std::stod(c.distance);
    const std::vector<double> t_len = trl_values("T_LEN");
    ASSERT_EQ(t_len.size(), 4u);
    EXPECT_DOUBLE_EQ(t_len[3], given);
    EXPECT_LE(t_len[1], given + 0.002) << "the seismic case meets the given distance";
    EXPECT_EQ(trl_keys().front(), "HKESW") << "HIKAE.TRL holds the last run of the method only";
    const SikFile sik = read_sik();
    const std::vector<double> levels = reals_of(sik.sections.front().lines.at(1));
    ASSERT_GE(levels.size(), 5u);
    EXPECT_GT(levels[3], 0.0) << "the seismic projection";
  }
  // A distance no projection can meet.
  set(66, "12.0");
  EXPECT_EQ(run(neire_dat(true, 2)), 1);
}

TEST_F(HikaeProgram, APlateCloserThanRequiredHasItsPassiveResistanceReduced) {
  set(12, "1");
  plate_or_group_labels();
  set(141, "2.80");
  set(142, "1.20");
  set(143, "2.00");
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  const std::vector<double> full = trl_values("HBNF2");
  const double required = trl_values("T_LEN").at(1);
  ASSERT_GT(required, 14.0);
  set(65, "1");
  set(66, "14.0");
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  EXPECT_LT(trl_values("HBNF2").at(0), full.at(0));
  EXPECT_DOUBLE_EQ(trl_values("T_LEN").at(3), 14.0);
  // The passive forces of the seismic case carry the reduction.
  const SikFile sik = read_sik();
  const std::vector<double> head = reals_of(section(sik, "$ 控え版計算用受働側水平力データ", 1).lines.at(1));
  ASSERT_EQ(head.size(), 6u);
  EXPECT_GT(head[3], 0.0) << "reduction depth";
  EXPECT_GT(head[4], 0.0) << "reduction force";
  EXPECT_EQ(head[5], 1.0) << "reduced";
}

TEST_F(HikaeProgram, AGroundBelowTheTieGivesTheAnchorPileItsActualProjection) {
  set(42, "0.50");  // the ground 1.0 m below the tie level +1.5
  set(88, "1");     // the crossing point on the ground
  std::string yes;
  for (int i = 0; i < 200; ++i) yes += "yes\n";
  answers(yes);  // go on with the heaviest section, however often asked
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  const SikFile sik = read_sik();
  EXPECT_EQ(sik.header.at(12), "1") << "the ground lies below the tie";
  const std::vector<double> levels = reals_of(sik.sections.front().lines.at(1));
  ASSERT_GE(levels.size(), 5u);
  EXPECT_GT(levels[2], 0.0);
  EXPECT_GT(levels[3], 0.0);
  EXPECT_DOUBLE_EQ(levels[2], std::ceil(levels[2] * 1000) / 1000) << "rounded up to the millimetre";
}

// The adjustment to a ground below the tie runs the anchor-pile method again
// on every pass; when no section passes, the user is asked once per run.
TEST_F(HikaeProgram, NoPassingSectionIsAskedAboutOnceWhileTheProjectionIsAdjusted) {
  set(42, "0.50");  // the ground 1.0 m below the tie level +1.5
  set(88, "1");     // the crossing point on the ground
  set(92, "1.0");   // allowable stresses no section meets
  set(93, "1.0");
  std::string yes;
  for (int i = 0; i < 200; ++i) yes += "yes\n";
  answers(yes);
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  const std::string left = test_support::read_file("ANSWERS.TXT");
  EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 199) << "one question asked";
}

TEST_F(HikaeProgram, APileGroupBySpringsFindsItsTieAngle) {
  pile_group();
  set(152, "1");      // springs
  set(102, "1");      // the subgrade coefficient given
  set(103, "20000");
  ASSERT_EQ(run(neire_dat(true, 2)), 0);
  EXPECT_EQ(trl_line("HTTRL"), "HTTRL,1");
  const SikFile sik = read_sik();
  const Section& length = section(sik, "$ タイ材長さ用データ");
  ASSERT_FALSE(length.lines.empty());
  const double head_offset = reals_of(length.lines.back()).at(0);
  EXPECT_GT(head_offset, 0.0) << "the offset of the group's head";
  // The passive plane starts 1/beta along the push-in pile (15 degrees) below
  // its head: the section gives that length, whose horizontal part is the
  // head's offset sin/beta.
  const std::vector<double> lengths = reals_of(length.lines.at(1));
  ASSERT_EQ(lengths.size(), 5u);
  EXPECT_NEAR(lengths[4] * std::sin(15.0 * std::acos(-1.0) / 180.0), head_offset, 0.001) << length.lines.at(1);
}

}  // namespace
}  // namespace hikae
