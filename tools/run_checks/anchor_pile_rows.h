#pragma once
// The anchor pile's case chapters (RQDX3031 to RQDX3033) and its length
// chapter (RQDX3034) against what they copy and sum: the constants of the
// curves' formula heads, the moment checks of a PC sheet pile, the allowable
// head displacement, and the pile's length from the cases' required lengths.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter and the row (code page 932).
// `rows_checked` counts the rows compared.
//  - A formula head of the port-research-institute method (HKKKNMO1,
//    HKKKNLN1, HKKKNY01) prints each constant of the line under it, a whole
//    number in full-width digits.
//  - A PC sheet pile's moment check (HKKKNMO6, CYANMO61) takes the case's
//    maximum moment, its limit is the one its derivation prints (a crack
//    moment times the width, a breaking moment twice the crack moment), the
//    breaking moment of the seismic and towing cases twice the crack moment
//    of the ordinary case.
//  - The allowable head displacement is the input's for the case; a steel
//    pile's allowable stress the input's, or 1.5 times the ordinary case's
//    in the seismic and the towing case where the input gives none.
//  - Each case's required length below the tie point is the projection plus
//    the embedment its chapter prints; the largest of them, the length from
//    the top to the tie point (the input's and the pile data's), their sum,
//    the pile length (the sum rounded up to the input's unit, or the given
//    embedment), and the tip level (the top level of the pile data less the
//    pile length).
std::vector<std::string> check_anchor_pile_rows(const std::filesystem::path& program_folder,
                                                std::map<std::string, int>& rows_checked);

}  // namespace sweep
