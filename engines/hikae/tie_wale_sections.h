#pragma once
// The HIKAE.SIK sections of the tie member and of the wales, for the
// anchorage report: blank-separated values, reals with six decimals, a '$'
// heading before each section.

#include <string_view>

#include "engines/hikae/tie_members.h"
#include "engines/hikae/wales.h"
#include "formats/output_file.h"

namespace hikae {

inline constexpr std::string_view kTieRodHeading = "$ タイロッド許容応力データ";
inline constexpr std::string_view kTieMemberHeading = "$ タイロッド以外許容応力データ";
inline constexpr std::string_view kFrontWaleHeading = "$ 腹起こし許容応力データ[前面矢板側]";
inline constexpr std::string_view kAnchorageWaleHeading = "$ 腹起こし許容応力データ[控え矢板側]";

// The heading of a side's wale section.
std::string_view wale_heading(int side);

void write_tie_rod_stress_section(engine::OutputFile& sik, const tie_rod_record& record, std::string_view heading);
void write_tie_member_stress_section(engine::OutputFile& sik, const tie_member_record& record, std::string_view heading);
void write_wale_stress_section(engine::OutputFile& sik, const wale_record& record, std::string_view heading);

}  // namespace hikae
