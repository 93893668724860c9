/*
 * Copies cell shapes and cell records to and from their fixed-size little-endian byte images.
 * Compile-time field offsets make each field come from, or go to, exactly its own place in the
 * image.
 */
#include "board/Records.h"

#include "board/ByteImage.h"

namespace velkaris::board {

namespace {

using ShapeImage = std::span<const std::uint8_t, TCellShape::kByteSize>;
using MutableShapeImage = std::span<std::uint8_t, TCellShape::kByteSize>;

template <std::size_t Offset>
TPoint LoadPoint(ShapeImage image) noexcept
{
    // A point takes 8 bytes: X at Offset, Y at Offset + 4.
    return {LoadLittleEndian<std::int32_t>(FieldOf<Offset, 4>(image)),
            LoadLittleEndian<std::int32_t>(FieldOf<Offset + 4, 4>(image))};
}

template <std::size_t Offset>
void StorePoint(MutableShapeImage image, TPoint point) noexcept
{
    StoreLittleEndian(FieldOf<Offset, 4>(image), point.X);
    StoreLittleEndian(FieldOf<Offset + 4, 4>(image), point.Y);
}

// Field offsets of the cell record.
constexpr std::size_t kKindAt = 0;
// Layout of the 76 bytes: Kind's 11 bytes at 0, its filler at 11, Marker at 12..15, Spare's 51
// bytes at 16, its filler at 67, Piece at 68..71, SurfacePiece at 72..75.
constexpr std::size_t kKindFillerAt = 11;
constexpr std::size_t kMarkerAt = 12;
constexpr std::size_t kSpareAt = 16;
constexpr std::size_t kSpareFillerAt = 67;
constexpr std::size_t kPieceAt = 68;
constexpr std::size_t kSurfacePieceAt = 72;

// These checks fail the build if a field size changes without its offsets, so the layout cannot
// drift from kByteSize.
static_assert(kSpareAt + ShortString<50>::kByteSize == kSpareFillerAt);
static_assert(kSurfacePieceAt + 4 == TLevelCell::kByteSize);

}  // namespace

void TCellShape::ReadFrom(ShapeImage image) noexcept
{
    // The corners sit top, left, bottom, right at 0, 8, 16 and 24, filling the 32 bytes.
    TopCorner = LoadPoint<0>(image);
    LeftCorner = LoadPoint<8>(image);
    BottomCorner = LoadPoint<16>(image);
    RightCorner = LoadPoint<24>(image);
}

void TCellShape::WriteTo(MutableShapeImage image) const noexcept
{
    StorePoint<0>(image, TopCorner);
    StorePoint<8>(image, LeftCorner);
    StorePoint<16>(image, BottomCorner);
    StorePoint<24>(image, RightCorner);
}

void TLevelCell::Empty() noexcept
{
    Marker = kNone;
    Spare.Clear();
    Kind.Clear();
    Piece = kNone;
    SurfacePiece = kNone;
}

void TLevelCell::ReadFrom(std::span<const std::uint8_t, kByteSize> image) noexcept
{
    Kind.ReadFrom(FieldOf<kKindAt, decltype(Kind)::kByteSize>(image));
    // The fillers are kept as read, so WriteTo puts the same bytes back.
    KindFiller = image[kKindFillerAt];
    Marker = LoadLittleEndian<std::int32_t>(FieldOf<kMarkerAt, 4>(image));
    Spare.ReadFrom(FieldOf<kSpareAt, decltype(Spare)::kByteSize>(image));
    SpareFiller = image[kSpareFillerAt];
    Piece = LoadLittleEndian<std::int32_t>(FieldOf<kPieceAt, 4>(image));
    SurfacePiece = LoadLittleEndian<std::int32_t>(FieldOf<kSurfacePieceAt, 4>(image));
}

void TLevelCell::WriteTo(std::span<std::uint8_t, kByteSize> image) const noexcept
{
    Kind.WriteTo(FieldOf<kKindAt, decltype(Kind)::kByteSize>(image));
    image[kKindFillerAt] = KindFiller;
    StoreLittleEndian(FieldOf<kMarkerAt, 4>(image), Marker);
    Spare.WriteTo(FieldOf<kSpareAt, decltype(Spare)::kByteSize>(image));
    image[kSpareFillerAt] = SpareFiller;
    StoreLittleEndian(FieldOf<kPieceAt, 4>(image), Piece);
    StoreLittleEndian(FieldOf<kSurfacePieceAt, 4>(image), SurfacePiece);
}

}  // namespace velkaris::board
