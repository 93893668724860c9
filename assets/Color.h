#pragma once
// Colour values as the archives store them: red in the low byte, then green, then blue;
// 0x80000000 + i names system colour i, and two special values mean "none" and "default".

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkaris::assets {

using TColor = std::int32_t;

inline constexpr TColor kColorNone = 0x1FFFFFFF;
inline constexpr TColor kColorDefault = 0x20000000;
inline constexpr std::uint32_t kSystemColorBase = 0x80000000u;

// The value of one of the 49 colour identifiers ("clFuchsia", "clBtnFace", ...), matched
// without regard to ASCII letter case; nothing for any other text.
std::optional<TColor> ColorFromIdent(std::string_view ident) noexcept;

}  // namespace velkaris::assets
