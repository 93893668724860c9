#pragma once
// Names compared the way the system compares option keys and back-end names: ASCII letters in
// either case are the same, every other byte only itself.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "assets/ItemName.h"

namespace velkaris::game {

inline char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The archives' item names compare the same way.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) { return assets::SameItemName(a, b); }

inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return LowerAscii(c); });
    return lower;
}

}  // namespace velkaris::game
