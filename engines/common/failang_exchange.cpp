#include "engines/common/failang_exchange.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engines/common/shell.h"
#include "formats/readers.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/text.h"

namespace engine {

namespace {

constexpr const char* kExchangeFile = "FAILANG.DAT";
constexpr const char* kProgramName = "FAILANG";
// A collapse plane at least this steep is no plane of a layer.
constexpr double kRightAngleDegrees = 90.0;

// The exchange file of the current folder under whatever case its name has, so
// that writing, FAILANG and reading back all meet the same file.
std::filesystem::path exchange_file() { return platform::find_file_ci(kExchangeFile); }

void write_exchange_file(int side_code, int case_code, double top_level, double bottom_level,
                         double angle_top_deg, double angle_bottom_deg) {
  char values[256];
  std::snprintf(values, sizeof values, "%lf %lf %lf %lf", top_level, bottom_level, angle_top_deg, angle_bottom_deg);
  platform::LineWriter file(exchange_file(), platform::LineEnd::Lf);
  file.line(std::to_string(side_code) + " " + std::to_string(case_code) + " 1 1");
  file.line(values);
  if (!file.commit()) fatal_error("(ERROR)-崩壊角データファイル(FAILANG.DAT)が作成できません.");
}

// The next data line, or false at the end of the file.
bool next_data_line(std::FILE* file, std::string& line) {
  line.clear();
  read_data_line(file, line);
  return !line.empty() && line[0] != '$';
}

// An angle of the answer in degrees: a number below 90 (a negative one leaves
// the angle to be asked again), never one read up to its first bad byte.
double collapse_angle(const std::string& token) {
  const double degrees = is_number_token(token) ? to_real(token) : std::nan("");
  if (!(degrees < kRightAngleDegrees)) {
    fatal_error("(ERROR)-崩壊角データファイル(FAILANG.DAT)の崩壊角(" + platform::cut_at_char_boundary(token, 32) +
                ")が正しくありません.");
  }
  return degrees;
}

void read_exchange_file(double& angle_top_deg, double& angle_bottom_deg) {
  const platform::File file = platform::open_file(exchange_file(), "r");
  std::string line;
  if (file == nullptr || !next_data_line(file.get(), line) || !next_data_line(file.get(), line)) {
    fatal_error("(ERROR)-崩壊角データファイル(FAILANG.DAT)が読み込めません.");
  }
  next_token(line);
  next_token(line);
  const std::string top = next_token(line);
  const std::string bottom = next_token(line);
  if (top.empty() || bottom.empty()) {
    fatal_error("(ERROR)-崩壊角データファイル(FAILANG.DAT)が読み込めません.");
  }
  angle_top_deg = collapse_angle(top);
  angle_bottom_deg = collapse_angle(bottom);
}

// Starts FAILANG of the program folder and waits for it; how it ended does not
// matter, the file tells.
void run_collapse_angle_program() {
  const std::filesystem::path program = platform::find_file_ci(kProgramName);
  platform::process::run(std::filesystem::absolute(program), {},
                         std::filesystem::current_path());
}

}  // namespace

void exchange_collapse_angles(int side_code, int case_code, double top_level,
                              double bottom_level, double& angle_top_deg,
                              double& angle_bottom_deg) {
  for (int asked = 0;; ++asked) {
    write_exchange_file(side_code, case_code, top_level, bottom_level, angle_top_deg,
                        angle_bottom_deg);
    run_collapse_angle_program();
    read_exchange_file(angle_top_deg, angle_bottom_deg);
    if (angle_top_deg >= 0 && angle_bottom_deg >= 0) return;
    if (asked >= kMaxCollapseAngleRetries) end_program(1);
    // The batch window is hidden, so the box comes up on its own, topmost.
    if (ask_ok_cancel("ﾒｯｾｰｼﾞ", "計算を終了します.")) end_program(1);
  }
}

}  // namespace engine
