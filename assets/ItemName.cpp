/*
 * Folds only the ASCII letters, so bucket choice and name comparison agree for every byte.
 */
#include "assets/ItemName.h"

#include <cstddef>

namespace velkaris::assets {

namespace {

// Only the ASCII letters fold, so lower-casing for the index and comparison always agree.
unsigned char FoldAscii(unsigned char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

}  // namespace

int HashItemName(std::string_view name) noexcept {
    const std::size_t n = name.size();
    // For example, "Hello" gives 5*16 + 'l' (108) + 'h' (104) = 292, which is bucket 36. The empty
    // name lands in bucket 0.
    std::size_t h = 16 * n;
    if (n >= 2) {
        h += FoldAscii(static_cast<unsigned char>(name[n - 2]));
        h += FoldAscii(static_cast<unsigned char>(name[0]));
    }
    return static_cast<int>(h % kNameIndexBuckets);
}

bool SameItemName(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(static_cast<unsigned char>(a[i])) != FoldAscii(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace velkaris::assets
