#pragma once
// Finding the cells under a point: the crossing-number test on one polygon, and the scan over the
// whole board that both programs' mouse handlers run.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "board/Board.h"

namespace velkaris::board {

// True when P lies inside the polygon of the first N points of Poly. Edges are half-open in Y, so
// two diamonds that share an edge never both hold a point of it. Corners may hold any values: the
// arithmetic cannot overflow. N beyond the points given counts only the points given.
bool PointInPolygon(TPoint P, std::span<const TPoint> Poly, std::int32_t N) noexcept;

struct CellIndex {
    std::int32_t I = 0;
    std::int32_t J = 0;

    bool operator==(const CellIndex&) const = default;
};

// A pointer position on the drawing surface, moved into board pixels by the view offset.
TPoint ToBoardPoint(const Board& board, std::int32_t pointerX, std::int32_t pointerY) noexcept;

// Whether the scan goes on along the current i after a hit.
enum class HitScan { Continue, EndColumn };

// Calls onHit(i, j) for every cell whose diamond holds boardPoint, i outer and j inner. Stored
// diamonds may overlap, so a point can hit several cells; where the caller overwrites one
// variable, the last hit counts. An onHit that returns HitScan::EndColumn skips the rest of that i.
template <class OnHit>
    requires std::invocable<OnHit&, std::int32_t, std::int32_t>
void ForEachCellAt(const Board& board, TPoint boardPoint, OnHit&& onHit)
{
    for (std::size_t i = 0; i < board.CellShapes.size(); ++i) {
        const auto& column = board.CellShapes[i];
        for (std::size_t j = 0; j < column.size(); ++j) {
            const auto corners = column[j].Corners();
            if (!PointInPolygon(boardPoint, corners, static_cast<std::int32_t>(corners.size()))) {
                continue;
            }
            const auto si = static_cast<std::int32_t>(i);
            const auto sj = static_cast<std::int32_t>(j);
            if constexpr (std::same_as<std::invoke_result_t<OnHit&, std::int32_t, std::int32_t>, HitScan>) {
                if (onHit(si, sj) == HitScan::EndColumn) {
                    break;
                }
            } else {
                onHit(si, sj);
            }
        }
    }
}

// The cell a scan would leave in one variable: the last one that holds boardPoint.
std::optional<CellIndex> LastCellAt(const Board& board, TPoint boardPoint);

}  // namespace velkaris::board
