#pragma once
// The anchor plate's reinforced-concrete section chapter (RQDX3031 of an
// anchor plate) recomputed from what it prints, by allowable stresses or by
// limit states.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the direction and the template (code page
// 932). `rows_checked` counts the rows recomputed.
//  - The section of each direction: Be = 2·t, the thickness in cm, d = t −
//    cover; As and U of the bar and pitch; p = As/(b·d); k = √(2np + (np)²)
//    − np; j = 1 − k/3; every later copy of d, As, p, k, j, U, the cover,
//    the pitch and the bar's diameter the section's.
//  - The loads: Td = γf·T (+ γf'·Tp); M = T·L/(12·Be) and S = T/(2·Be)
//    across the plate, M = T·h/(8·L) and S = T/(2·L) along it; the span, the
//    height, Be and each case's T the same wherever printed.
//  - Allowable stresses: σs = M/(As·j·d), σc = 2M/(k·j·b·d²), τ = S/(b·j·d),
//    τ0 = S/(U·j·d), each verdict from the value and its allowable.
//  - Limit states: fyd = fyk/γs, f'cd = f'ck/γc, Mud, βd, βp, βn, f'vcd, Vyd
//    and Vcd, the ratios γi·Md/Mud, γi·Vd/Vyd and γi·Vd/(0.7·Vcd), σse, the
//    crack width and its limit k·c, each verdict from its ratio; the
//    material and member factors of a case the same in both directions.
std::vector<std::string> check_plate_section_rows(const std::filesystem::path& program_folder,
                                                  std::map<std::string, int>& rows_checked);

}  // namespace sweep
