#pragma once
// An anchor plate needs its top above its bottom. The anchorage engine and
// the plate's section check refuse any other plate with the same words.

namespace hikae {

inline constexpr const char* kPlateWithoutHeight =
    "控え版の天端高が下端高より高くないため、控え版の断面計算ができません。";

}  // namespace hikae
