#pragma once
// The files that Run hands to the batch programs: the three engine input
// files CAL_DAT.DAT (earth pressures, EPRESS), CAL_NIR.DAT (embedment, NEIRE)
// and CAL_HKE.DAT (anchorage, HIKAE), written from the project data, code
// page 932 with CR LF line ends.
//
// The engines read the value lines strictly by position, so a file must never
// lose or gain a line. check_engine_inputs refuses, before anything is
// written, the codes and counts for which the files could not be written in
// full; write_engine_inputs checks first and then writes all three files or
// none.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/cal_dat.h"
#include "formats/cal_hke.h"
#include "formats/cal_nir.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace run {

// The records of the earth-pressure, embedment and anchorage inputs, filled
// from the project.
formats::CalDat cal_dat_record(const app::ProjectData& project);
formats::CalNir cal_nir_record(const app::ProjectData& project);
formats::CalHke cal_hke_record(const app::ProjectData& project, const app::TaiZaiTable& ties,
                               const app::HroksTable& wales);

// The lines of each file, without line ends. The design seismic coefficient
// and the residual water level are rounded by the project's rounding rule.
std::vector<std::string> cal_dat_lines(const app::ProjectData& project);
std::vector<std::string> cal_nir_lines(const app::ProjectData& project);
std::vector<std::string> cal_hke_lines(const app::ProjectData& project, const app::TaiZaiTable& ties,
                                       const app::HroksTable& wales);

// Each writes its file at `path` (through a temporary file renamed into
// place, CR LF). False when the file could not be written; the file that was
// there before is then left as it was. The caller runs check_engine_inputs
// first.
[[nodiscard]] bool WriteCalDat(const std::filesystem::path& path, const app::ProjectData& project);
[[nodiscard]] bool WriteCalNir(const std::filesystem::path& path, const app::ProjectData& project);
[[nodiscard]] bool WriteCalHke(const std::filesystem::path& path, const app::ProjectData& project,
                               const app::TaiZaiTable& ties, const app::HroksTable& wales);

// The first code or count that the writers cannot put into a file the engines
// read correctly, as a message for the user (code page 932) that names the
// input item and its value; nullopt when the project can be written.
// Refused: kh_digits other than 2 and 3; a residual-water rule outside 0 to
// 2; a tie kind outside 0 to 3; for an anchor sheet pile a calculation method
// outside 0 to 2, and with Chang's method a subgrade method outside 0 to 6;
// for an anchor plate or pile group a subgrade method outside 0 to 6; a
// section list or moment-level count beyond its table (101 entries), an
// earth-pressure table beyond 16 rows, a tie or wale catalog beyond 100 rows;
// a design seismic coefficient from its factors outside 0 to 1; a cathodic
// protection longer than the front wall's service life in a port design;
// a cohesion reference level further than formats::kLargestLevelSpan from
// the crown in a design with a clay whose cohesion grows with depth;
// a reduction rate of 0 % for the front wall's or an anchor sheet pile's
// user-added steel sheet piles (the share of the section that corrosion
// leaves them); a corrosion loss of the front wall's or the anchorage's faces
// that leaves one of its steel pipes no wall (the loss from the rate over the
// service life in a port design, as given in a river design).
std::optional<std::string> check_engine_inputs(const app::ProjectData& project,
                                               const app::TaiZaiTable& ties,
                                               const app::HroksTable& wales);

// Checks the project, then writes CAL_DAT.DAT, CAL_NIR.DAT and CAL_HKE.DAT in
// `folder`. Returns nullopt when all three were written. Otherwise returns
// the message to show: the check's message (nothing written), or a failed
// write, after which none of the three files is left in the folder, so no
// engine can start on a mix of new and old input.
[[nodiscard]]
std::optional<std::string> write_engine_inputs(const std::filesystem::path& folder,
                                               const app::ProjectData& project,
                                               const app::TaiZaiTable& ties,
                                               const app::HroksTable& wales);

}  // namespace run
