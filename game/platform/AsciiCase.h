#pragma once
// Names compared the way the system compares option keys and back-end names: ASCII letters in
// either case are the same, every other byte only itself.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace velkaris::game {

inline char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return LowerAscii(c); });
    return lower;
}

}  // namespace velkaris::game
