/*
 * Reads and writes level files. A reader checks the signature field and the grid size before the
 * board is touched, then sets the size, lets the caller's reset rebuild the board and fills it
 * from the record block. The writer builds the same layout in memory and hands it to the atomic
 * file write.
 */
#include "board/LevelFile.h"

#include <array>

#include "board/BoardRecords.h"
#include "board/FileAccess.h"

namespace velkaris::board {

namespace {

using SignatureField = ShortString<kLevelSignatureSize - 1>;

// Only the length byte and the characters are examined; the rest of the field may hold anything.
bool HasLevelSignature(std::span<const std::uint8_t, kLevelSignatureSize> image)
{
    // The field's capacity is one below kLevelSignatureSize, so its byte image exactly fills the
    // signature bytes at the start of the file.
    SignatureField field;
    field.ReadFrom(image);
    return field == kLevelSignatureText;
}

void GameReset(Board& board)
{
    board.ResetBoard();
}

}  // namespace

LevelReadResult ReadLevel(ByteSource& source, Board& board, const BoardReset& reset)
{
    std::array<std::uint8_t, kLevelSignatureSize> signature{};
    // Read is called once; any bytes it does not fill stay zero and are judged as part of the
    // signature.
    source.Read(signature);
    if (!HasLevelSignature(signature)) {
        return LevelReadResult::NotALevelFile;
    }

    // Sizes missing from a cut-off file keep the board's current ones.
    const std::int32_t width = ReadInt32Over(source, board.GridWidth);
    const std::int32_t height = ReadInt32Over(source, board.GridHeight);
    if (!IsAcceptedGridSize(width, height)) {
        return LevelReadResult::NotALevelFile;
    }

    // The size is stored before the reset runs, so the reset works at the new size.
    board.GridWidth = width;
    board.GridHeight = height;
    reset(board);
    ReadBoardRecords(source, board);
    return LevelReadResult::Loaded;
}

LevelReadResult ReadLevel(ByteSource& source, Board& board)
{
    // GameReset stands in for the program's own reset, wrapping ResetBoard as a BoardReset.
    return ReadLevel(source, board, GameReset);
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
    return ReadLevel(path, board, GameReset);
}

std::vector<std::uint8_t> LevelFileBytes(const Board& board)
{
    const SignatureField signature(kLevelSignatureText);
    std::vector<std::uint8_t> bytes(signature.Bytes().begin(), signature.Bytes().end());
    AppendInt32(bytes, board.GridWidth);
    AppendInt32(bytes, board.GridHeight);
    AppendBoardRecords(bytes, board);
    return bytes;
}

bool SaveLevel(const std::filesystem::path& path, const Board& board, std::error_code& why)
{
    return WriteFileAtomically(path, LevelFileBytes(board), why);
}

bool SaveLevel(const std::filesystem::path& path, const Board& board)
{
    return WriteFileAtomically(path, LevelFileBytes(board));
}

}  // namespace velkaris::board
