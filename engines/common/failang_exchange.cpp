#include "engines/common/failang_exchange.h"

#include <filesystem>
#include <string>

#include "engines/common/shell.h"
#include "formats/failang_dat.h"
#include "platform/process.h"
#include "platform/text.h"

namespace engine {

namespace {

constexpr const char* kProgramName = "FAILANG";

// "(ERROR)-崩壊角データファイル(FAILANG.DAT)", the head of every error of the file.
std::string file_error_head() {
  return std::string("(ERROR)-崩壊角データファイル(") + formats::kCollapseAngleFile + ")";
}

// The angles FAILANG left; a file that cannot be read back, or an angle that
// is no angle of a layer, is fatal.
formats::CollapseAngleAnswer read_back_angles(const std::filesystem::path& folder) {
  const auto answer = formats::read_collapse_angle_answer(folder);
  if (answer.status == formats::CollapseAngleAnswer::Status::BadAngle) {
    platform::fatal_error(file_error_head() + "の崩壊角(" + platform::cut_at_char_boundary(answer.bad_angle, 32) +
                          ")が正しくありません.");
  }
  if (answer.status != formats::CollapseAngleAnswer::Status::Read)
    platform::fatal_error(file_error_head() + "が読み込めません.");
  return answer;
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
  const std::filesystem::path folder = std::filesystem::current_path();
  for (int asked = 0;; ++asked) {
    const formats::CollapseAngleRequest request{side_code,    case_code,     top_level,
                                                bottom_level, angle_top_deg, angle_bottom_deg};
    if (!formats::write_collapse_angle_request(folder, request))
      platform::fatal_error(file_error_head() + "が作成できません.");
    run_collapse_angle_program();
    const auto answer = read_back_angles(folder);
    angle_top_deg = answer.angle_top;
    angle_bottom_deg = answer.angle_bottom;
    if (angle_top_deg >= 0 && angle_bottom_deg >= 0) return;
    if (asked >= kMaxCollapseAngleRetries) platform::end_program(1);
    // The batch window is hidden, so the box comes up on its own, topmost.
    if (ask_ok_cancel("ﾒｯｾｰｼﾞ", "計算を終了します.")) platform::end_program(1);
  }
}

}  // namespace engine
