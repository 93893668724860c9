/*
 * Turns a mouse press into cell writes: the right button clears a cell's kind and piece, and the
 * floor page sets its floor piece. Other pages write their kind and the selected item. The target
 * page goes through PlaceObjectBall, which needs a ball of the same number. Middle presses change
 * nothing.
 */
#include "editor/model/EditorModel.h"

namespace velkaris::editor {

namespace {

// A target is only placed where a ball of its number lies somewhere on the board; the cell
// takes the target whatever it held, even that very ball.
bool PlaceObjectBall(board::Board& board, board::TLevelCell& hit, std::int32_t piece)
{
    bool written = false;
    for (const auto& column : board.Cells) {
        for (const board::TLevelCell& cell : column) {
            // Every matching ball rewrites the same hit cell, so duplicates only repeat the write.
            if (cell.Kind == board::KindBall && cell.Piece == piece) {
                hit.Kind.Assign(board::KindObjectBall);
                hit.Piece = piece;
                written = true;
            }
        }
    }
    return written;
}

}  // namespace

PressResult EditorModel::Press(MouseButton button, std::int32_t x, std::int32_t y)
{
    PressResult result;
    if (button == MouseButton::Middle) {
        return result;
    }
    board::Board& board = State.Board;
    const std::string page = State.ActivePage;
    board::ForEachCellAt(board, board::ToBoardPoint(board, x, y), [&](std::int32_t i, std::int32_t j) {
        board::TLevelCell& cell = board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        if (button == MouseButton::Right) {
            cell.Kind.Clear();
            cell.Piece = board::kNone;
        } else if (page == kSurfacePage) {
            cell.SurfacePiece = SelectedPieceValue();
        } else if (page == kObjectBallPage) {
            if (PlaceObjectBall(board, cell, SelectedPieceValue())) {
                result.ChangedCells.push_back({i, j});
            }
            // A target that found no ball leaves an empty cell empty, so that cell gets a warning
            // and ends its scan with EndColumn. A placed target is recorded above rather than at
            // the common push below.
            if (cell.Kind.LengthByte() == 0) {
                result.Warnings.emplace_back(kPlaceBallFirstMessage);
                return board::HitScan::EndColumn;
            }
            return board::HitScan::Continue;
        } else {
            cell.Kind.Assign(page);
            cell.Piece = SelectedPieceValue();
        }
        result.ChangedCells.push_back({i, j});
        return board::HitScan::Continue;
    });
    return result;
}

}  // namespace velkaris::editor
