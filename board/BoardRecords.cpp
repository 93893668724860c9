/*
 * Converts a board's records to and from byte images of kByteSize bytes each: shapes first, then
 * cells, each array walked i outer and j inner. Reads overlay the values already held, so a short
 * source keeps what was there before.
 */
#include "board/BoardRecords.h"

#include <array>

#include "board/ByteImage.h"

namespace velkaris::board {

namespace {

// Lays the record's current image under the bytes read, so a cut-off read changes only its front.
template <class Record>
void ReadRecordOver(ByteSource& source, Record& record)
{
    std::array<std::uint8_t, Record::kByteSize> image{};
    // The count Read returns is not needed: what it did not fill still holds the record's own
    // bytes.
    record.WriteTo(image);
    source.Read(image);
    record.ReadFrom(image);
}

template <class Record>
void ReadAll(ByteSource& source, BoardArray<Record>& array)
{
    for (auto& column : array) {
        for (auto& record : column) {
            ReadRecordOver(source, record);
        }
    }
}

template <class Record>
void AppendAll(std::vector<std::uint8_t>& out, const BoardArray<Record>& array)
{
    // One image serves every record, rewritten by WriteTo before each append.
    std::array<std::uint8_t, Record::kByteSize> image{};
    for (const auto& column : array) {
        for (const auto& record : column) {
            record.WriteTo(image);
            out.insert(out.end(), image.begin(), image.end());
        }
    }
}

}  // namespace

void ReadBoardRecords(ByteSource& source, Board& board)
{
    ReadAll(source, board.CellShapes);
    ReadAll(source, board.Cells);
}

void AppendBoardRecords(std::vector<std::uint8_t>& out, const Board& board)
{
    AppendAll(out, board.CellShapes);
    AppendAll(out, board.Cells);
}

std::int32_t ReadInt32Over(ByteSource& source, std::int32_t previous)
{
    std::array<std::uint8_t, 4> image{};
    // With previous 300 (bytes 2C 01 00 00) and a source that yields only one byte b, the other
    // three bytes stay, so the result is b + 256.
    StoreLittleEndian(image, previous);
    source.Read(image);
    return LoadLittleEndian<std::int32_t>(image);
}

void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    std::array<std::uint8_t, 4> image{};
    StoreLittleEndian(image, value);
    out.insert(out.end(), image.begin(), image.end());
}

}  // namespace velkaris::board
