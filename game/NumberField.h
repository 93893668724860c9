#pragma once
// The HUD's number fields: a value shown as a fixed count of digit patterns, leading zeros
// drawn, and a value too long for its field cut to its first digits (1234 steps show 123).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velkaris::game {

// The digit patterns of value in a field of Width digits, most significant first. A value below
// 10 fills the field with zeros before it; a negative one, which only a save file can give,
// yields its own negative pattern number, which draws nothing.
template <std::size_t Width>
std::array<int, Width> FieldDigits(std::int32_t value) {
    static_assert(Width == 2 || Width == 3);
    std::array<int, Width> digits{};
    if (value < 10) {
        digits[Width - 1] = value;
        return digits;
    }
    const std::string text = std::to_string(value);
    // Two-digit values in a three-digit field keep one leading zero.
    const std::size_t lead = text.size() < Width ? Width - text.size() : 0;
    for (std::size_t k = lead; k < Width; ++k) digits[k] = text[k - lead] - '0';
    return digits;
}

}  // namespace velkaris::game
