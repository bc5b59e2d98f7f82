#pragma once
// The caption of each batch program's window. It names the program's step of
// a run, so the main program shows it too while the step runs or when the
// run stops there.

#include <string_view>

namespace engine {

inline constexpr std::string_view kVerilistCaption = "帳票作成";
inline constexpr std::string_view kRqdx1sekCaption = "帳票作成";
inline constexpr std::string_view kEpressCaption = "土圧強度計算";
inline constexpr std::string_view kPresrepCaption = "土圧強度計算書作成";
inline constexpr std::string_view kNeireCaption = "根入れ長の計算";
inline constexpr std::string_view kEmbrepCaption = "報告書作成";
inline constexpr std::string_view kHikaeCaption = "タイ材、控え工の検討";
inline constexpr std::string_view kAncrepCaption = "報告書作成";
inline constexpr std::string_view kRqdx1trlCaption = "結果表作成";

}  // namespace engine
