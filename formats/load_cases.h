#pragma once
// The load cases, numbered as every file of the chain numbers them. The front
// wall is checked for the ordinary and the seismic case; the anchorage also
// for the ship-towing case.

namespace formats {

inline constexpr int kOrdinaryCase = 0;
inline constexpr int kSeismicCase = 1;
inline constexpr int kTowingCase = 2;
inline constexpr int kCaseCount = 3;      // every case, ship towing included
inline constexpr int kWallCaseCount = 2;  // the front wall's cases: ordinary and seismic

}  // namespace formats
