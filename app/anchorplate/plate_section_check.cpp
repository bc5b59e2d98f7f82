#include "app/anchorplate/plate_section_check.h"

#include "app/anchorplate/plate_chapter.h"
#include "formats/cal_file_inf.h"
#include "platform/text.h"

namespace anchorplate {

namespace {

constexpr const char* kCheckCaption = "断面計算";

}  // namespace

PlateCheckOutcome check_anchor_plate(const app::ProjectData& data) {
  PlateCheckOutcome outcome;
  PlateLoads loads;
  if (const auto read = read_plate_loads(platform::find_file_ci(kPlateLoadsFileName), loads); !read) {
    outcome.refusal = PlateRefusal{read.message, kCheckCaption};
    return outcome;
  }
  auto checked = check_plate_sections(loads, data.anchor_plate, data.basic_conditions.rounding_rule);
  if (auto* refused = std::get_if<PlateRefusal>(&checked)) {
    outcome.refusal = std::move(*refused);
    return outcome;
  }
  auto checks = std::make_shared<const PlateChecks>(std::move(std::get<PlateChecks>(checked)));

  formats::JobHeader header;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  if (const formats::JobHeaderRead read = formats::read_job_header_checked(header);
      read.status == formats::JobHeaderRead::Status::Damaged) {
    outcome.refusal = PlateRefusal{std::string(formats::kJobHeaderFile) + " の " + std::to_string(read.damaged_line) +
                                  " 行目の途中に改行文字(CR)があります。",
                              kCheckCaption};
    return outcome;
  }
  if (!write_plate_chapter(header, *checks, loads, data.anchor_plate)) {
    outcome.chapter_problem =
        PlateRefusal{std::string("帳票ファイル(") + kPlateChapterName + ")が作成できません。", kCheckCaption};
  }
  outcome.results = {std::move(checks), loads.case_set, loads.towing_flag};
  return outcome;
}

}  // namespace anchorplate
