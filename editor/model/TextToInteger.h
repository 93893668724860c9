#pragma once
// Text typed by the user, read as a whole number the way the editor has always read it: blanks
// before the number are skipped, then an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x". Anything else, a trailing blank included, is no number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkaris::editor {

// Nothing for text that is no number or lies outside the 32-bit range.
std::optional<std::int32_t> TextToInteger(std::string_view text);

}  // namespace velkaris::editor
