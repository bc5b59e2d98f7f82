#pragma once
// The coupled piles' bearing chapter (RQDX3031) recomputed from what it
// prints: per pile and case the perimeter, the tip area, the tip resistance,
// Ru, Fs and Ra of the pile's style, the pile's own weight, and the
// judgement's values.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the case and the pile (code page 932).
// `rows_checked` counts the rows recomputed.
//  - U = π·D (or 2·(H + B)), Ap = π·D²/4 (or H·B), qd by the tip treatment
//    (300·a/5·N, 150 or 200·N, α·Nm with Nm = (N1 + N2)/2, 200·η·N),
//    Ru = qd·Ap + U·(Σ sand + Σ clay) with the sums of the pile's layer
//    table, Ra = Ru/Fs (push), Ru/Fs + W (pull-out), Ru/Fs − W (embedded
//    push), with Fs 2.5 (ordinary) or 1.5 pushed and 3.0 or 2.5 pulled;
//  - W = (γs·L − γw·Lw)·A with γs 77, γw the input's, Lw = L − (tie level −
//    residual water level) or L where the water stands at or above the tie
//    (the input's levels), A the steel area of the input's section, L the sum
//    of the layer lengths; each W a judgement or formula copies is this one;
//  - the judgement: Ra the pile's, P the axial force of the pile data
//    chapter, P + W their sum;
//  - the values that do not depend on the case (the layer table, the
//    section, Ru) the same for the pile in every case.
std::vector<std::string> check_pile_bearing_rows(const std::filesystem::path& program_folder,
                                                 std::map<std::string, int>& rows_checked);

}  // namespace sweep
