#pragma once
// How item and property names compare: without regard to ASCII letter case, byte for byte
// otherwise, so the result never depends on the user's locale.

#include <string_view>

namespace velkaris::assets {

inline constexpr int kNameIndexBuckets = 256;

// The bucket of a name: 16 times its length in bytes plus, for names of two bytes or more, the
// byte values of its first and its last-but-one byte, all after ASCII lower-casing; modulo 256.
// Bytes from 0x80 on count as they are.
int HashItemName(std::string_view name) noexcept;

// ASCII case-insensitive equality; bytes from 0x80 on must match exactly.
bool SameItemName(std::string_view a, std::string_view b) noexcept;

}  // namespace velkaris::assets
