#pragma once
// The sections of the embedment result file NEIRE.SIK and of the reaction
// file NEIRE.DAT: one writer per record. Each section starts with its '$'
// heading; depths are written as levels (tie level - depth).

#include <cstdio>
#include <string_view>

#include "engines/neire/neire_records.h"
#include "formats/cal_nir.h"

namespace neire {

inline constexpr const char* kNeireSikFileName = "NEIRE.SIK";

// "常  時" or "地震時".
std::string_view case_name(int case_index);

// The heading of a per-case section: "$ <title>[<case name>]".
std::string case_heading(std::string_view title, int case_index);

// The five header lines of NEIRE.SIK.
void write_neire_sik_header(std::FILE* file, const formats::CalNir& settings);

// A strip table with `extra_rows` rows after its strips (NEIRE writes 1);
// the extra row has its strip line and its top line only.
void write_load_strips(std::FILE* file, const load_strip_table& table, int extra_rows, std::string_view heading);
void write_moment_table(std::FILE* file, const moment_table& table, std::string_view heading);
void write_other_loads(std::FILE* file, const other_loads_table& table, std::string_view heading);
void write_virtual_bottom(std::FILE* file, const virtual_bottom_record& record, std::string_view heading);
void write_embedment_length(std::FILE* file, const embedment_length_record& record, std::string_view heading);
void write_shear_zero_data(std::FILE* file, const shear_zero_record& record, std::string_view heading);
void write_deflection_embedment(std::FILE* file, const deflection_angle_table& table, std::string_view heading);
void write_section_properties(std::FILE* file, const section_check_record& record, std::string_view heading);
void write_rowe_data(std::FILE* file, const rowe_record& record, std::string_view heading);

}  // namespace neire
