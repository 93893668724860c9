#include "board/LevelFile.h"

#include <algorithm>
#include <array>

#include "board/BoardRecords.h"
#include "board/FileAccess.h"

namespace velkaris::board {

namespace {

// Only the length byte and the characters are examined; the rest of the field may hold anything.
bool HasLevelSignature(std::span<const std::uint8_t, kLevelSignatureSize> field)
{
    return field[0] == kLevelSignatureText.size() &&
           std::equal(kLevelSignatureText.begin(), kLevelSignatureText.end(), field.begin() + 1,
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

}  // namespace

LevelReadResult ReadLevel(ByteSource& source, Board& board, const BoardReset& reset)
{
    std::array<std::uint8_t, kLevelSignatureSize> signature{};
    source.Read(signature);
    if (!HasLevelSignature(signature)) {
        return LevelReadResult::BadSignature;
    }

    // Sizes missing from a cut-off file keep the board's current ones.
    const std::int32_t width = ReadInt32Over(source, board.GridWidth);
    const std::int32_t height = ReadInt32Over(source, board.GridHeight);
    if (!IsAcceptedGridSize(width, height)) {
        return LevelReadResult::BadSignature;
    }

    board.GridWidth = width;
    board.GridHeight = height;
    reset(board);
    ReadBoardRecords(source, board);
    return LevelReadResult::Loaded;
}

LevelReadResult ReadLevel(ByteSource& source, Board& board)
{
    return ReadLevel(source, board, [](Board& target) { target.ResetBoard(); });
}

LevelReadResult ReadLevel(const std::filesystem::path& path, Board& board, const BoardReset& reset)
{
    auto file = ReadOnlyFile::Open(path);
    if (!file) {
        return LevelReadResult::CannotOpen;
    }
    return ReadLevel(*file, board, reset);
}

LevelReadResult ReadLevel(const std::filesystem::path& path, Board& board)
{
    return ReadLevel(path, board, [](Board& target) { target.ResetBoard(); });
}

std::vector<std::uint8_t> LevelFileBytes(const Board& board)
{
    std::vector<std::uint8_t> bytes(kLevelSignatureSize, 0);
    bytes[0] = static_cast<std::uint8_t>(kLevelSignatureText.size());
    std::copy(kLevelSignatureText.begin(), kLevelSignatureText.end(), bytes.begin() + 1);
    AppendInt32(bytes, board.GridWidth);
    AppendInt32(bytes, board.GridHeight);
    AppendBoardRecords(bytes, board);
    return bytes;
}

bool SaveLevel(const std::filesystem::path& path, const Board& board)
{
    return WriteFileAtomically(path, LevelFileBytes(board));
}

}  // namespace velkaris::board
