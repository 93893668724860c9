#pragma once
// Value tags and fixed bytes of the archive container. The archive reader and the sample-data
// writer both use these, so the two can never drift apart.

#include <cstdint>

namespace velkaris::assets {

enum class ValueTag : std::uint8_t {
    End = 0,
    ListBegin = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LongString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16,
    Date = 17,
    WideString = 18,
    Int64 = 19,
    Utf8String = 20,
};

inline constexpr std::uint8_t kResourceHeaderMarker = 0xFF;
inline constexpr std::uint16_t kResourceTypeComponent = 10;
inline constexpr char kComponentSignature[4] = {'T', 'P', 'F', '0'};
inline constexpr std::uint8_t kPrefixMinimum = 0xF0;

}  // namespace velkaris::assets
