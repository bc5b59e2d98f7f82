// The programs of the chain, the viewer and the main program's anchor-plate
// check on damaged copies of the files a run of the sample project leaves:
// each case changes one value of one file, as a fault of the disk or a hand
// edit would, and runs the program that reads it with limits on its time,
// memory and file sizes. Whatever the damage, the program
// ends by itself with its message, without a sanitizer report, and leaves no
// number that is not finite ("nan", "inf") in any file it writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/limited_run.h"
#include "tests/support/mutations.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using FolderContents = std::map<std::string, std::string>;

// The folder's files but the chain's programs, which are links to the
// build's own: written back through a link, a program would be cut short
// while the other tests start it.
FolderContents contents_of(const fs::path& folder) {
  const std::vector<std::string> programs = test_support::chain_programs();
  FolderContents contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || std::find(programs.begin(), programs.end(), name) != programs.end()) continue;
    contents[name] = test_support::read_file(entry.path());
  }
  return contents;
}

// One changed value: in `file`, the line `lines_after` value lines below the
// first line that holds `anchor` (a line not starting with "$"; 0 is the
// anchor's own line), or, without an anchor, value line `lines_after` of the
// file; there the value number `value_index` (blank- or comma-separated; -1
// the last) becomes `value`.
struct Damage {
  const char* file;
  const char* anchor;
  int lines_after;
  int value_index;
  const char* value;
};

struct Case {
  const char* finding;
  const char* program;  // a program of the folder, or a path
  Damage damage;
  bool refused;  // ends with exit code 1 and its message; otherwise 0 or 1
  std::vector<std::string> arguments = {};
  const char* message = "(ERROR)-";  // what the refusal says
};

// `line` with its value number `index` replaced; false when it has none.
bool replace_value(std::string& line, int index, const std::string& value) {
  std::vector<std::pair<std::size_t, std::size_t>> values;  // start, end
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" ,\r\n", at);
    if (at == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(" ,\r\n", at), line.size());
    values.emplace_back(at, end);
    at = end;
  }
  if (values.empty()) return false;
  const std::size_t k = index < 0 ? values.size() - 1 : static_cast<std::size_t>(index);
  if (k >= values.size()) return false;
  line.replace(values[k].first, values[k].second - values[k].first, value);
  return true;
}

std::string damaged(const std::string& text, const Damage& damage) {
  std::vector<std::string> lines = test_support::split_lines(text);
  std::size_t line = 0;
  if (damage.anchor != nullptr) {
    while (line < lines.size() && lines[line].find(damage.anchor) == std::string::npos) ++line;
  } else {
    while (line < lines.size() && lines[line][0] == '$') ++line;
  }
  for (int k = 0; k < damage.lines_after && line < lines.size(); ++k) {
    do {
      ++line;
    } while (line < lines.size() && lines[line][0] == '$');
  }
  EXPECT_LT(line, lines.size()) << damage.file << " has no line for the damage";
  if (line >= lines.size()) return text;
  EXPECT_TRUE(replace_value(lines[line], damage.value_index, damage.value)) << lines[line];
  std::string out;
  for (const std::string& l : lines) out += l;
  return out;
}

class DamagedInput : public ::testing::Test {
protected:
  // One run of the sample project for every case: its files are put back
  // before each one.
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("pmv_damaged_input_" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    fs::create_directories(*folder_);
    test_support::copy_shipped_data(*folder_);
    test_support::copy_chain_programs(test_support::program_folder(), *folder_);
    std::ofstream(*folder_ / "ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (*folder_ / "ANSWERS.TXT").c_str(), 1);
    commands::ConsoleSession session;
    ran_ = session.open(*folder_, *folder_ / "SAMPLE.zd2") &&
           session.program.run().stage == commands::RunOutcome::Stage::Completed;
    intact_ = new FolderContents(contents_of(*folder_));
  }
  static void TearDownTestSuite() {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(*folder_);
    delete folder_;
    delete intact_;
  }

  void SetUp() override { ASSERT_TRUE(ran_) << "the sample project's run"; }

  // The folder as the run left it.
  static void put_back() {
    const std::vector<std::string> programs = test_support::chain_programs();
    for (const auto& entry : fs::directory_iterator(*folder_)) {
      const std::string name = entry.path().filename().string();
      const bool program = std::find(programs.begin(), programs.end(), name) != programs.end();
      if (!program && intact_->count(name) == 0) fs::remove_all(entry.path());
    }
    for (const auto& [name, bytes] : *intact_) std::ofstream(*folder_ / name, std::ios::binary) << bytes;
  }

  // Runs `program` on the folder and checks how it ends and what it wrote.
  static void run_and_check(const Case& c) {
    const test_support::RunLimits limits{30, rlim_t{64} << 20, 1024};
    const auto outcome = test_support::expect_sound_end(*folder_, c.program, c.finding, limits, c.arguments);
    if (c.refused) {
      EXPECT_EQ(outcome.exit_code, 1) << c.finding << "\n" << outcome.output;
      EXPECT_NE(platform::utf8_to_cp932(outcome.output).find(c.message), std::string::npos)
          << c.finding << "\n" << outcome.output;
    }
  }

  static fs::path* folder_;
  static FolderContents* intact_;
  static bool ran_;
};

fs::path* DamagedInput::folder_ = nullptr;
FolderContents* DamagedInput::intact_ = nullptr;
bool DamagedInput::ran_ = false;

constexpr const char* kNeireSikLine = "(ERROR)-結果ファイル(NEIRE.SIK)の";
// A value that makes its line too long to be read in one part.
const std::string kLongValue(300, '0');
constexpr const char* kSnapshotRefused = "(ERROR)-設計条件ﾌｧｲﾙ(CAL_PMV.DAT)が読み込めません.";

TEST_F(DamagedInput, EachDamagedValueIsRefusedOrBoundedAndNothingNotFiniteIsWritten) {
  const Case cases[] = {
      // Decimal places read as a printf precision.
      {"decimals of the pressure report", "PRESREP", {"DOATSU.SIK", nullptr, 3, 0, "2000000000"}, true},
      {"decimals of the anchorage report", "ANCREP", {"HIKAE.SIK", nullptr, 11, 0, "2000000000"}, true},
      {"decimals of the seismic coefficient in the check list",
       "VERILIST",
       {"CAL_PMV.DAT", nullptr, 266, 0, "32767"},
       true},
      {"decimals of the seismic coefficient in the design conditions",
       "RQDX1SEK",
       {"CAL_PMV.DAT", nullptr, 266, 0, "32767"},
       true},
      // A moment table with one position far from the others, or one value
      // not wholly a number: refused, never drawn or read up to its first bad
      // byte.
      {"a far point of the moment diagram",
       "EMBREP",
       {"NEIRE.SIK", "フリーアースサポート法曲げモーメントデータ", 3, 0, "-1e10"},
       true,
       {},
       kNeireSikLine},
      {"a far top of the moment diagram",
       "EMBREP",
       {"NEIRE.SIK", "フリーアースサポート法曲げモーメントデータ", 2, 0, "1e10"},
       true,
       {},
       kNeireSikLine},
      {"a decimal point of a level replaced by a lead byte",
       "EMBREP",
       {"NEIRE.SIK", "フリーアースサポート法曲げモーメントデータ", 3, 0,
        "-4\x82"
        "500000"},
       true,
       {},
       kNeireSikLine},
      {"a moment beyond int",
       "EMBREP",
       {"NEIRE.SIK", "フリーアースサポート法曲げモーメントデータ", 3, 2, "-2147483649"},
       true,
       {},
       kNeireSikLine},
      {"a level of a pressure block in hexadecimal",
       "PRESREP",
       {"DOATSU.SIK", "土圧データ", 2, 3, "0x7fffffff"},
       true,
       {},
       "(ERROR)-結果ファイル(DOATSU.SIK)の"},
      {"a switch line short of a value",
       "PRESREP",
       {"DOATSU.SIK", nullptr, 0, 2, ""},
       true,
       {},
       "行目の値が足りません."},
      {"a layer thickness near the end of a double",
       "ANCREP",
       {"HIKAE.SIK", "主働側土層データ", 3, 0, "1e308"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の"},
      // Kinds read by the engines, beyond int or beyond their values.
      {"a soil kind beyond int",
       "EPRESS",
       {"CAL_DAT.DAT", "$土性", 0, 0, "2147483647"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の"},
      {"a coupled-pile kind beyond int",
       "HIKAE",
       {"CAL_HKE.DAT", "$控え組杭杭フラグ", 0, 0, "999999999999"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_HKE.DAT)の"},
      // A snapshot of a fixed layout with lines inserted, and a rate far
      // beyond any structure's.
      {"zeros inserted into the design conditions",
       "RQDX1SEK",
       {"CAL_PMV.DAT", nullptr, 26, 0, "0\r\n0\r\n0\r\n0"},
       true,
       {},
       kSnapshotRefused},
      {"a real near the end of a double in the design conditions",
       "VERILIST",
       {"CAL_PMV.DAT", nullptr, 120, 0, "1e308"},
       true,
       {},
       kSnapshotRefused},
      // Switches and flags outside the values they can take, and tables whose
      // levels do not run as the engine writes them: refused, not taken as a
      // default that skips chapters or drawn.
      {"a displacement switch of HIKAE.SIK out of its values",
       "ANCREP",
       {"HIKAE.SIK", nullptr, 6, 0, "-999"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の7行目の許容変位量SW(-999)"},
      {"a tie-rod steel of HIKAE.SIK out of its values",
       "ANCREP",
       {"HIKAE.SIK", nullptr, 0, 8, "9"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の1行目のタイ材材質(9)"},
      {"a wale of HIKAE.SIK whose ties serve no width",
       "ANCREP",
       {"HIKAE.SIK", "腹起こし許容応力データ[前面矢板側]", 1, 3, "0.000000"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の383行目のタイ材負担幅(0)"},
      {"a structure mode of the design conditions out of its values",
       "RQDX1SEK",
       {"CAL_PMV.DAT", nullptr, 2, 0, "5"},
       true,
       {},
       "3 行目: 区分値 5 が範囲（0～1）にありません。"},
      {"a clay method of DOATSU.SIK out of its values",
       "PRESREP",
       {"DOATSU.SIK", nullptr, 0, 6, "-999"},
       true,
       {},
       "(ERROR)-結果ファイル(DOATSU.SIK)の1行目の地震時粘性土土圧計算方法(-999)"},
      {"an embedment method of NEIRE.SIK out of its values",
       "EMBREP",
       {"NEIRE.SIK", nullptr, 0, 3, "7"},
       true,
       {},
       "(ERROR)-結果ファイル(NEIRE.SIK)の1行目の矢板計算SW(7)"},
      {"a load strip whose bottom lies above its top",
       "EMBREP",
       {"NEIRE.SIK", "主働側根入れ計算用荷重データ[常  時]", 5, 0, "1500"},
       true,
       {},
       "荷重分割の標高の順序"},
      // A value a chapter prints lies within the domain of its quantity, a
      // triangle's moment is its force times its arm, and a rate and a
      // thickness a design works with are none or more.
      {"a strip pressure of 1e11 beside its force",
       "EMBREP",
       {"NEIRE.SIK", "主働側根入れ計算用荷重データ[常  時]", 4, 1, "1e11"},
       true,
       {},
       "(ERROR)-結果ファイル(NEIRE.SIK)の11行目の荷重強度(100000000000)が範囲(-1000000以上1000000以下)を超えています."},
      {"a triangle moment of the reaction loads other than its force times its arm",
       "NEIRE",
       {"GAIRYOK.DAT", "地盤反力計算用曲げモーメントデータ", 2, -1, "-2147483648"},
       true,
       {},
       "(ERROR)-外力データファイル(GAIRYOK.DAT)の"},
      {"a port wall's negative corrosion rate",
       "EMBREP",
       {"NEIRE.SIK", "矢板の断面性能データ", 5, 0, "-1.000000"},
       true,
       {},
       "(ERROR)-結果ファイル(NEIRE.SIK)の452行目の腐食速度(-1)が範囲(0以上100未満)を超えています."},
      {"a negative layer thickness of the anchorage",
       "ANCREP",
       {"HIKAE.SIK", "主働側土層データ", 3, 0, "-5.000000"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の"},
      {"a segment of the collapse plane out of order",
       "ANCREP",
       {"HIKAE.SIK", "タイ材長さ用データ", 3, 0, "5.0"},
       true,
       {},
       "崩壊面の標高の順序"},
      {"a switch of the earth-pressure input out of its values",
       "EPRESS",
       {"CAL_DAT.DAT", "$地震時粘性土土圧計算方法", 0, 0, "-999"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の"},
      {"a sheet-pile designation beyond its values",
       "NEIRE",
       {"CAL_NIR.DAT", "$矢板の指定方法", 0, 0, "99"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の"},
      {"a soil kind of the anchorage input at the end of int",
       "HIKAE",
       {"CAL_HKE.DAT", "$土性", 0, 0, "-2147483648"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_HKE.DAT)の"},
      {"a dynamic-water flag of the loads out of its values",
       "NEIRE",
       {"GAIRYOK.DAT", "動水圧の作用の有無", 1, 0, "-999"},
       true,
       {},
       "(ERROR)-外力データファイル(GAIRYOK.DAT)の"},
      {"a moment that is not a number",
       "EMBREP",
       {"NEIRE.SIK", "フリーアースサポート法曲げモーメントデータ", 3, 2, "1e999"},
       true},
      // A stress of a section under its check has no bound, but it is a number.
      {"a wale's stress that is not a number",
       "ANCREP",
       {"HIKAE.SIK", "腹起こし許容応力データ[前面矢板側]", 5, 6, "nan"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の387行目の値(nan)が数値ではありません"},
      {"a trial stress that is not a number",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZSGM1", 0, 2, "nan"},
       true,
       {},
       "(NEIRE.TRL)の3行目(ZSGM1)に欠けた値か数値ではない値があります"},
      // A stress is |M|/Z or |N|/A: never below 0, and in a trial row the
      // quotient of its moment and its trial's Z as printed. A trial row holds
      // the values of its key, a quoted name nothing beside its quotes.
      {"a negative trial stress",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZSGM1", 0, 2, "-191.0"},
       true,
       {},
       "(NEIRE.TRL)の3行目(ZSGM1): 応力度(-191)が負です."},
      {"a trial stress other than M/Z",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZSGM1", 0, 2, "19.1"},
       true,
       {},
       "(NEIRE.TRL)の3行目(ZSGM1): 応力度(19.1)が断面力(443.175)と断面(2320)から求まる値ではありません."},
      {"a trial stress written 1,5",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZSGM1", 0, 2, "1,5"},
       true,
       {},
       "(NEIRE.TRL)の3行目(ZSGM1)の値の数が多すぎます."},
      {"text after a trial section's name",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZDNMN", 0, 3, "\"SP\" nan"},
       true,
       {},
       "(NEIRE.TRL)の2行目(ZDNMN)に引用符の外にはみ出した文字があります."},
      {"a negative stress of the decided section",
       "EMBREP",
       {"NEIRE.SIK", "矢板の断面性能データ", 9, 2, "-191.000000"},
       true,
       {},
       "(NEIRE.SIK)の456行目の応力度(-191)が負です."},
      {"a negative passive moment at the decided tip",
       "EMBREP",
       {"NEIRE.SIK", "矢板の断面性能データ", 12, 1, "-25275.821000"},
       true,
       {},
       "(NEIRE.SIK)の459行目の受働側のモーメント(-25275.821)が負です."},
      {"a safety factor other than the ratio of its moments",
       "EMBREP",
       {"NEIRE.SIK", "矢板の断面性能データ", 12, 3, "1.990000"},
       true,
       {},
       "(NEIRE.SIK)の459行目の根入れ安全率(1.99)が受働側と主働側のモーメントの比(25275.821/15076.05)ではありません."},
      {"a wale's negative stress",
       "ANCREP",
       {"HIKAE.SIK", "腹起こし許容応力データ[前面矢板側]", 5, 6, "-1.0"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の387行目の応力度(-1)が負です"},
      // Values of the engines' inputs and of the catalogs that describe no
      // design: refused by the engine that reads them, naming that file and
      // line, never computed on into the files of later programs.
      {"a design seismic coefficient beyond any ground",
       "EPRESS",
       {"CAL_DAT.DAT", "$設計震度", 0, 0, "1e11"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の44行目の震度(100000000000)"},
      {"a cohesion at the end of int",
       "EPRESS",
       {"CAL_DAT.DAT", "$基準粘着力", 0, 0, "2147483647"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の56行目の粘着力(2147483647)"},
      {"a corrosion rate below nothing",
       "NEIRE",
       {"CAL_NIR.DAT", "$腐食速度[海側]", 0, 0, "-5"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の32行目の腐食速度(-5)"},
      {"an anchor pile's allowable stress beyond int",
       "HIKAE",
       {"CAL_HKE.DAT", "$許容応力[常時]", 0, 0, "-2147483649"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_HKE.DAT)の94行目の応力度(-2147483649)"},
      {"a reduction rate beyond any percentage",
       "HIKAE",
       {"CAL_HKE.DAT", "$低減率", 0, 0, "999999999999"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_HKE.DAT)の114行目の低減率(999999999999)"},
      {"a seismic alpha of the road-bridge method at the end of int",
       "HIKAE",
       {"CAL_HKE.DAT", "地震時のα", 0, 0, "-2147483648"},
       true,
       {},
       "(ERROR)-入力データファイル(CAL_HKE.DAT)の109行目の係数α(-2147483648)"},
      {"a triangle moment of the reaction loads at the end of int64",
       "NEIRE",
       {"GAIRYOK.DAT", "地盤反力計算用曲げモーメントデータ", 3, 5, "-9223372036854775808"},
       true,
       {},
       "(ERROR)-外力データファイル(GAIRYOK.DAT)の"},
      {"a section modulus beyond int64 in a steel catalog",
       "NEIRE",
       {"YAITA.D04", "Ⅱw型", 0, 2, "9223372036854775808"},
       true,
       {},
       "(ERROR)-矢板データファイル(YAITA.D04)の"},
      {"a tie rod thicker than any wall",
       "HIKAE",
       {"TIRDD.DAT", "TR-25", 0, 1, "2147483647"},
       true,
       {},
       "(ERROR)-入力データファイル(TIRDD.DAT)の6行目の"},
      // Out-of-range values of the anchorage engine's inputs.
      {"a corrosion rate beyond a double", "HIKAE", {"CAL_HKE.DAT", "$控え矢板腐食速度", 0, 0, "-1e309"}, true},
      {"an extra-row count beyond int",
       "HIKAE",
       {"NEIRE.DAT", "フリーアースサポート法矢板反力データ", 2, -1, "99999999999999999999"},
       true},
      {"a pile material beyond the grades", "HIKAE", {"CAL_HKE.DAT", "$鋼管杭材質", 0, 0, "2147483647"}, true},
      // Results that cannot be computed are never written as results.
      {"significant digits beyond a double", "HIKAE", {"CAL_HKE.DAT", "$有効桁数", 0, 0, "2147483647"}, true},
      {"a load near the end of a double",
       "NEIRE",
       {"GAIRYOK.DAT", "フリーアースサポート法根入れ計算用[受働側]", 4, 3, "1e308"},
       true},
      {"an infinite embedment length", "RQDX1TRL", {"NEIRE.TRL", "ZNEIR", 0, 1, "inf"}, true},
      // Lines that are not what their writer wrote: the label of another
      // line, a CR that ends no line.
      {"the label of another line in the anchorage input",
       "HIKAE",
       {"CAL_HKE.DAT", "$設計海底面高[常時]", 0, -1, "$設計海底面高[地震時]"},
       true,
       {},
       "の見出し($設計海底面高[地震時])が正しくありません"},
      {"a CR inside a number of the job header",
       "PRESREP",
       {"CAL_FILE.INF", nullptr, 2, 0, "2\r6"},
       true,
       {},
       "(ERROR)-ファイル(CAL_FILE.INF)の3行目の行の途中に改行文字(CR)があります."},
      {"a CR inside a value of the design conditions",
       "VERILIST",
       {"CAL_PMV.DAT", nullptr, 26, 0, "0\r0"},
       true,
       {},
       kSnapshotRefused},
      {"a CR inside a quoted text of the design conditions",
       "RQDX1SEK",
       {"CAL_PMV.DAT", nullptr, 1, 0, "\"a\rb"},
       true,
       {},
       "2 行目: 行の途中に改行文字(CR)があります。"},
      {"a line longer than a part",
       "PRESREP",
       {"DOATSU.SIK", nullptr, 0, 0, kLongValue.c_str()},
       true,
       {},
       "(ERROR)-結果ファイル(DOATSU.SIK)の1行目の行が長すぎます."},
      // Computed values beyond any design, printed as they stand before.
      {"the slope of the seismic block head",
       "PRESREP",
       {"DOATSU.SIK", "土圧データ[地震時][主働側]", 1, 4, "2147483648.0"},
       true,
       {},
       "傾斜角(2147483648)が範囲(-90を超え90未満)を超えています."},
      // A collapse angle is an angle of a plane through the soil, never a
      // value kept in its place.
      {"a collapse angle of -1e12 in the seismic active block",
       "PRESREP",
       {"DOATSU.SIK", "土圧データ[地震時][主働側]", 7, -1, "-1000000000000.0"},
       true,
       {},
       "(ERROR)-結果ファイル(DOATSU.SIK)の173行目の崩壊角(-1000000000000)が範囲(-90以上90以下)を超えています."},
      {"a collapse angle of -1e12 in the tie length's active layers",
       "ANCREP",
       {"HIKAE.SIK", "タイ材長さ用主働側土層データ", 7, -1, "-1000000000000.0"},
       true,
       {},
       "(ERROR)-結果ファイル(HIKAE.SIK)の83行目の崩壊角(-1000000000000)が範囲(-90以上90以下)を超えています."},
      {"a tie rod's allowable stress of -1e11",
       "ANCREP",
       {"HIKAE.SIK", "タイロッド許容応力データ", 4, 3, "-100000000000.0"},
       true,
       {},
       "許容値(-100000000000)が範囲(0以上1000000以下)を超えています."},
      {"a seismic angle of the tie length's passive side",
       "ANCREP",
       {"HIKAE.SIK", "タイ材長さ用受働側震度データ", 10, 0, "2147483648.0"},
       true,
       {},
       "角度(2147483648)が範囲(-360以上360以下)を超えています."},
      // Trial files with a row missing or repeated, and numbers that are
      // not decimal or not what a design gives.
      {"a trial file without its ZNEIR row",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZNEIR", 0, 0, "ZNEIX"},
       true,
       {},
       "(NEIRE.TRL)の1行目(TRLSW)に続くZNEIRの行がありません."},
      {"a trial file without its T_LEN row",
       "RQDX1TRL",
       {"HIKAE.TRL", "T_LEN", 0, 0, "T_LEX"},
       true,
       {},
       "(HIKAE.TRL)の1行目(HKESW)に続くT_LENの行がありません."},
      {"a trial file without its ZNEF2 row",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZNEF2", 0, 0, "ZNEFX"},
       true,
       {},
       "(NEIRE.TRL)の5行目(ZNEF1)に続くZNEF2の行がありません."},
      {"a trial file with a row repeated",
       "RQDX1TRL",
       {"NEIRE.TRL", "ZNEF2", 0, 0, "ZNEF1"},
       true,
       {},
       "(NEIRE.TRL)の6行目(ZNEF1): 5行目と同じ行がもう一度あります."},
      {"a hexadecimal anchorage type",
       "RQDX1TRL",
       {"HIKAE.TRL", "HKESW", 0, 1, "0x0"},
       true,
       {},
       "(HIKAE.TRL)の1行目(HKESW)に欠けた値か数値ではない値があります."},
      {"a tie's allowable stress of -1e11",
       "RQDX1TRL",
       {"TAIHARA.TRL", "T_TA1", 0, 3, "-100000000000.0"},
       true,
       {},
       "(TAIHARA.TRL)の3行目(T_TA1): 許容値(-100000000000)が範囲(0以上1000000以下)を超えています."},
      // The anchor-plate check of the main program, by both design methods.
      {"a seismic tie force near the end of a double",
       PLATE_CHECK_RUN,
       {"HIKAEBAN.DAT", nullptr, 4, 0, "1e308"},
       true,
       {"1"},
       "タイの張力が大きすぎるため、控え版の断面計算ができません。"},
      {"a tie spacing near the end of a double",
       PLATE_CHECK_RUN,
       {"HIKAEBAN.DAT", nullptr, 2, 0, "1e308"},
       true,
       {"0"},
       "タイの間隔が大きすぎるため、控え版の断面計算ができません。"},
      {"a CR inside a number of the job header the check prints",
       PLATE_CHECK_RUN,
       {"CAL_FILE.INF", nullptr, 2, 0, "2\r6"},
       true,
       {"0"},
       "CAL_FILE.INF の 3 行目の途中に改行文字(CR)があります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finding);
    put_back();
    const fs::path file = *folder_ / c.damage.file;
    const std::string intact = test_support::read_file(file);
    const std::string changed = damaged(intact, c.damage);
    ASSERT_NE(changed, intact);
    std::ofstream(file, std::ios::binary) << changed;
    run_and_check(c);
  }
}

// The stand-ins end as the chain's programs do (the table above holds a
// refusal of each of them): on a request they refuse, with exit code 1 and
// their message, never by a signal.
TEST_F(DamagedInput, TheStandInsEndWithTheirMessageOnARequestTheyRefuse) {
  const struct {
    const char* program;
    const char* file;
    const char* request;
    const char* message;
  } cases[] = {
      {"FAILANG", "FAILANG.DAT", "0 1 1 1\n100000.000000 -12.000000 -1.000000 -1.000000\n",
       "(ERROR)-FAILANG.DATの2行目の標高(100000)が範囲"},
      {"FAILANG", "FAILANG.DAT", "0 1 1 1\n", "(ERROR)-FAILANG.DATが読み込めません."},
      {"CANDPICK", "CANDPICK.DAT", "0\n", "(ERROR)-CANDPICK.DATが読み込めません."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    put_back();
    test_support::write_file(*folder_ / c.file, c.request);
    const auto outcome = test_support::expect_sound_end(*folder_, c.program, c.file);
    EXPECT_EQ(outcome.exit_code, 1) << outcome.output;
    EXPECT_NE(platform::utf8_to_cp932(outcome.output).find(c.message), std::string::npos) << outcome.output;
  }
}

}  // namespace

namespace {

// Damaged copies of each file: a handful in CI, more when PMV_FUZZ_MUTATIONS
// asks for them (the seeds stay, so the first copies are the same).
int mutations_per_file() {
  const char* asked = std::getenv("PMV_FUZZ_MUTATIONS");
  return asked != nullptr ? std::max(1, std::atoi(asked)) : 4;
}

struct FuzzedFile {
  const char* program;  // a program of the folder, or a path
  std::vector<std::string> arguments;
  const char* file;
  unsigned seed;
};

// Runs the program on seeded damaged copies of its file in `folder`, the
// other files as they are; stops at the first copy that does not end soundly
// and shows it. The file is left damaged.
void fuzz(const fs::path& folder, const FuzzedFile& f) {
  const test_support::RunLimits limits{20, rlim_t{64} << 20, 1024};
  const fs::path path = folder / f.file;
  const std::string intact = test_support::read_file(path);
  ASSERT_FALSE(intact.empty()) << f.file;
  std::mt19937 random(f.seed);
  for (int k = 0; k < mutations_per_file(); ++k) {
    const std::string damaged = test_support::mutate(intact, random);
    test_support::write_file(path, damaged);
    const std::string input =
        std::string(f.file) + ", seed " + std::to_string(f.seed) + ", mutation " + std::to_string(k);
    test_support::expect_sound_end(folder, f.program, input, limits, f.arguments);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "the damaged " << f.file << ":\n" << damaged;
      return;
    }
  }
}

// Each program on seeded damaged copies of one file it reads, the others as
// the run left them: the report programs on the results, the engines on the
// job header, and the main program's anchor-plate check on the tie forces the
// anchorage engine left for it, by both design methods.
TEST_F(DamagedInput, SeededDamageOfEachFileAProgramReadsEndsSoundly) {
  const FuzzedFile files[] = {
      {"PRESREP", {}, "DOATSU.SIK", 4401},         {"PRESREP", {}, "CAL_FILE.INF", 4402},
      {"EMBREP", {}, "NEIRE.SIK", 4403},           {"EMBREP", {}, "PRT_NO.TMP", 4404},
      {"ANCREP", {}, "HIKAE.SIK", 4405},           {"RQDX1TRL", {}, "NEIRE.TRL", 4406},
      {"RQDX1TRL", {}, "HIKAE.TRL", 4407},         {"RQDX1TRL", {}, "TAIHARA.TRL", 4408},
      {"VERILIST", {}, "CAL_PMV.DAT", 4409},       {"RQDX1SEK", {}, "CAL_PMV.DAT", 4410},
      {"EPRESS", {}, "CAL_FILE.INF", 4411},        {"NEIRE", {}, "CAL_FILE.INF", 4412},
      {"HIKAE", {}, "CAL_FILE.INF", 4413},         {PLATE_CHECK_RUN, {"0"}, "HIKAEBAN.DAT", 4414},
      {PLATE_CHECK_RUN, {"1"}, "HIKAEBAN.DAT", 4415},
  };
  for (const FuzzedFile& f : files) {
    put_back();
    fuzz(*folder_, f);
    if (HasFailure()) return;
  }
}

// The viewer on seeded damaged copies of a chapter, a figure and templates,
// writing the report as PDF without a display. It lays out two short chapters
// of the run (the whole report takes seconds a copy) with the templates and
// figures that ship with it: the anchorage chapter with its moment diagram and
// an authored template, and the design conditions with the templates their
// program generated.
TEST_F(DamagedInput, SeededDamageOfTheViewersFilesEndsSoundly) {
  const fs::path viewer = folder_->string() + "_viewer";
  const fs::path report = folder_->string() + "_report.pdf";
  fs::remove_all(viewer);
  fs::create_directories(viewer);
  test_support::copy_viewer_data(viewer);
  test_support::lay_out_program(test_support::program_folder(), viewer, "VIEWQVE2");
  for (const auto& [name, bytes] : *intact_) {
    const std::string extension = fs::path(name).extension().string();
    if (extension == ".PZK" || extension == ".PFM" || name == "RQDX3031.PDT" || name == "RQDX1000.PDT") {
      test_support::write_file(viewer / name, bytes);
    }
  }
  const FuzzedFile files[] = {
      {"VIEWQVE2", {"/PDTOPEN", "/PDF", report.string()}, "RQDX3031.PDT", 4421},
      {"VIEWQVE2", {"/PDTOPEN", "/PDF", report.string()}, "ZM_CMT00.PZK", 4422},
      {"VIEWQVE2", {"/PDTOPEN", "/PDF", report.string()}, "CYANY021.PFM", 4423},
      {"VIEWQVE2", {"/PDTOPEN", "/PDF", report.string()}, "SEKLST0.PFM", 4424},
  };
  for (const FuzzedFile& f : files) {
    const std::string intact = test_support::read_file(viewer / f.file);
    fuzz(viewer, f);
    test_support::write_file(viewer / f.file, intact);
    if (HasFailure()) break;
  }
  fs::remove_all(viewer);
  fs::remove(report);
}

}  // namespace
