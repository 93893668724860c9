#pragma once
// Conversion of the archive's wide and UTF-8 strings to the single-byte text the programs use
// (the Western code page). Characters the code page lacks become '?'.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkaris::assets {

// Unpaired surrogates become '?'.
std::string AnsiFromUtf16(const std::vector<std::uint16_t>& units);
// Malformed sequences become '?', one per byte that starts no valid sequence.
std::string AnsiFromUtf8(std::string_view utf8);

}  // namespace velkaris::assets
