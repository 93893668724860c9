#pragma once
// Conversion between the single-byte text the programs use (the Western code page) and Unicode:
// the archive's wide and UTF-8 strings come in, UTF-8 goes out to the text renderer. Characters
// the code page lacks, and its unassigned bytes, become '?'.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkaris::assets {

// Unpaired surrogates become '?'.
std::string AnsiFromUtf16(const std::vector<std::uint16_t>& units);
// Malformed sequences become '?', one per byte that starts no valid sequence.
std::string AnsiFromUtf8(std::string_view utf8);
std::string Utf8FromAnsi(std::string_view ansi);

}  // namespace velkaris::assets
