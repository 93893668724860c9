#pragma once
// The two records a board is made of, and their byte images in level and save files.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "board/ShortString.h"

namespace velkaris::board {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    bool operator==(const TPoint&) const = default;
};

// Kind codes of a cell; anything else draws and plays as an empty cell.
inline constexpr std::string_view KindLand = "0";
inline constexpr std::string_view KindBall = "1";
inline constexpr std::string_view KindOther = "2";
inline constexpr std::string_view KindObjectBall = "3";
inline constexpr std::string_view KindEmptiedInPlay = "-1";

// The diamond of one cell, corners in board pixels.
struct TCellShape {
    static constexpr std::size_t kByteSize = 32;

    TPoint TopCorner;
    TPoint LeftCorner;
    TPoint BottomCorner;
    TPoint RightCorner;

    // The corners in the order the hit test walks the outline.
    std::array<TPoint, 4> Corners() const noexcept { return {TopCorner, LeftCorner, BottomCorner, RightCorner}; }

    void ReadFrom(std::span<const std::uint8_t, kByteSize> image) noexcept;
    void WriteTo(std::span<std::uint8_t, kByteSize> image) const noexcept;

    bool operator==(const TCellShape&) const = default;
};

// One cell of the board. A value-initialised record is all zero bytes, which is what a cell that
// did not exist before a resize starts as.
struct TLevelCell {
    static constexpr std::size_t kByteSize = 76;

    ShortString<10> Kind;
    std::uint8_t KindFiller = 0;
    std::int32_t Marker = 0;
    ShortString<50> Spare;
    std::uint8_t SpareFiller = 0;
    std::int32_t Piece = 0;
    std::int32_t SurfacePiece = 0;

    // What every reset writes; the string tails and the fillers keep their bytes.
    void Empty() noexcept;

    void ReadFrom(std::span<const std::uint8_t, kByteSize> image) noexcept;
    void WriteTo(std::span<std::uint8_t, kByteSize> image) const noexcept;

    bool operator==(const TLevelCell&) const = default;
};

// Value of Marker, Piece and SurfacePiece that means "none".
inline constexpr std::int32_t kNone = -1;

}  // namespace velkaris::board
