/*
 * Maps pointer positions to board pixels and tests them against cell diamonds by counting edge
 * crossings; LastCellAt keeps the final hit of the board scan.
 */
#include "board/HitTest.h"

#include <algorithm>
#include <limits>

namespace velkaris::board {

bool PointInPolygon(TPoint P, std::span<const TPoint> Poly, std::int32_t N) noexcept
{
    if (N <= 0) {
        return false;
    }
    const std::size_t count = std::min(Poly.size(), static_cast<std::size_t>(N));
    bool inside = false;
    for (std::size_t i = 0; i < count; ++i) {
        const TPoint& from = Poly[i];
        const TPoint& to = Poly[i + 1 == count ? 0 : i + 1];
        // Only edges whose half-open Y range holds P.Y count; a horizontal edge never does, so dy
        // below is never zero.
        const bool spansY = (from.Y <= P.Y && P.Y < to.Y) || (to.Y <= P.Y && P.Y < from.Y);
        if (!spansY) {
            continue;
        }
        // Differences of 32-bit values fit in 64 bits. Their product goes through double: exact
        // while corners stay within 2^25 pixels (far beyond any board), rounded but never
        // undefined for corners a damaged file may hold.
        const auto dx = static_cast<std::int64_t>(to.X) - from.X;
        const auto dy = static_cast<std::int64_t>(to.Y) - from.Y;
        const auto dp = static_cast<std::int64_t>(P.Y) - from.Y;
        // A point left of where the edge crosses its row flips inside: edge (0,0)-(10,10) with P
        // (3,5) gives dp 5 and crossX 10*5/10 + 0 = 5, and 3 < 5 flips.
        const double crossX =
            static_cast<double>(dx) * static_cast<double>(dp) / static_cast<double>(dy) + from.X;
        if (static_cast<double>(P.X) < crossX) {
            inside = !inside;
        }
    }
    return inside;
}

TPoint ToBoardPoint(const Board& board, std::int32_t pointerX, std::int32_t pointerY) noexcept
{
    // The sum is taken in 64 bits and pinned to the int32 range, so a pointer plus a large offset
    // saturates instead of wrapping.
    const auto clamp = [](std::int64_t value) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()));
    };
    return {clamp(static_cast<std::int64_t>(pointerX) + board.ViewOffsetX),
            clamp(static_cast<std::int64_t>(pointerY) + board.ViewOffsetY)};
}

std::optional<CellIndex> LastCellAt(const Board& board, TPoint boardPoint)
{
    std::optional<CellIndex> last;
    // The callback returns nothing, so no column ends early and each hit overwrites the one
    // before; no hit leaves the result empty.
    ForEachCellAt(board, boardPoint, [&last](std::int32_t i, std::int32_t j) { last = CellIndex{i, j}; });
    return last;
}

}  // namespace velkaris::board
