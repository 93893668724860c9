/*
 * Converts between the tool's LevelBoard and board::Board, so that level files are written and
 * read by the board library's own code. Both directions copy kind, piece and surface cell by cell
 * with the same [i][j] indexing. Decoding accepts only square boards that the reader reports as
 * Loaded.
 */
#include "tools/sampledata/LevelBoard.h"

#include "board/Board.h"
#include "board/ByteSource.h"
#include "board/LevelFile.h"

namespace velkaris::sampledata {

namespace {

board::Board ToBoard(const LevelBoard& level) {
    board::Board out;
    out.GridWidth = level.size;
    out.GridHeight = level.size;
    // Called after both sizes are set and before any cell is written.
    out.ResetBoard();
    for (int i = 0; i < level.size; ++i) {
        for (int j = 0; j < level.size; ++j) {
            const LevelCell& cell = level.At(i, j);
            board::TLevelCell& record = out.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // An empty kind string is passed through to Assign like any other code.
            record.Kind.Assign(cell.kind);
            record.Piece = cell.piece;
            record.SurfacePiece = cell.surface;
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeLevelFile(const LevelBoard& board) { return board::LevelFileBytes(ToBoard(board)); }

std::optional<LevelBoard> DecodeLevelFile(const std::vector<std::uint8_t>& bytes) {
    board::SpanByteSource source(bytes);
    board::Board read;
    // LevelBoard has one side, so a file the reader loads but whose width differs from its height
    // is also refused.
    if (board::ReadLevel(source, read) != board::LevelReadResult::Loaded || read.GridWidth != read.GridHeight) {
        return std::nullopt;
    }
    // Every cell of the new board is overwritten below, so its defaults never survive.
    LevelBoard level(read.GridWidth);
    for (int i = 0; i < level.size; ++i) {
        for (int j = 0; j < level.size; ++j) {
            const board::TLevelCell& record = read.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            LevelCell& cell = level.At(i, j);
            cell.kind = record.Kind.Text();
            cell.piece = record.Piece;
            cell.surface = record.SurfacePiece;
        }
    }
    return level;
}

}  // namespace velkaris::sampledata
