#include <cstdint>
#include <exception>

#include "game/Form1.h"
#include "board/DrawOrder.h"

namespace velkaris::game {

void TForm1::DrawGrid() {
    // Black on the black fill: the lattice does not show, but the frame draws it all the same.
    board::ForEachLatticeLine(State.Board, [this](board::TPoint from, board::TPoint to) {
        DXDraw1.DrawLine(from.X, from.Y, to.X, to.Y, 0);
    });
}

void TForm1::DrawPieces() {
    const auto& board = State.Board;
    const int n = static_cast<int>(board.Cells.size());
    if (n == 0) return;
    const auto cellAt = [&](int i, int j) -> const board::TLevelCell& {
        return board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    const auto topOf = [&](int i, int j) {
        return board.CellShapes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].TopCorner;
    };

    board::ForEachCellBackToFront(n, board::CellOrder::Floor, [&](board::CellVisit visit) {
        const auto& cell = cellAt(visit.i, visit.j);
        if (cell.SurfacePiece != board::kNone)
            DrawBoardItem(DXImageList6, cell.SurfacePiece, topOf(visit.i, visit.j), 0);
    });

    // The sliding ball lies under the pieces of the second half while it is above the split
    // line, over them once it reaches it. Drawing it at each visit of its half shows what one
    // draw at the half's last visit shows: the later draws cover the earlier ones exactly.
    const auto ballHalf = State.BallY >= board.CellShapes[static_cast<std::size_t>(n - 1)][0].BottomCorner.Y
                              ? board::DrawHalf::Second
                              : board::DrawHalf::First;
    const board::CellVisit ballVisit{ballHalf == board::DrawHalf::Second ? n - 1 : 0, n - 1, ballHalf};
    const int animFrame = State.AnimFrame;
    board::ForEachCellBackToFront(n, board::CellOrder::GamePieces, [&](board::CellVisit visit) {
        if (State.Moving && visit == ballVisit)
            DrawBoardItem(DXImageList3, State.BallPiece, {State.BallX, State.BallY}, State.RollPattern);
        const auto& cell = cellAt(visit.i, visit.j);
        const auto top = topOf(visit.i, visit.j);
        if (cell.Kind == board::KindLand) DrawBoardItem(DXImageList2, cell.Piece, top, 0);
        if (cell.Kind == board::KindBall) DrawBoardItem(DXImageList3, cell.Piece, top, 0);
        if (cell.Kind == board::KindOther) DrawBoardItem(DXImageList4, cell.Piece, top, animFrame);
        if (cell.Kind == board::KindObjectBall) DrawBoardItem(DXImageList5, cell.Piece, top, animFrame);
        if (cell.Marker != board::kNone) DrawBoardItem(DXImageList1, cell.Marker, top, animFrame);
    });
}

void TForm1::DrawBoardItem(assets::TPictureCollection& list, int index, board::TPoint top, int pattern) {
    try {
        auto& item = list.ItemAt(index);
        const auto at = board::PictureAnchor(top, item.ItemHeight(), State.Board.ViewOffsetX, State.Board.ViewOffsetY);
        DXDraw1.DrawPattern(item, at.X, at.Y, pattern);
    } catch (const std::exception& error) {
        playFaults_.Report(error.what());
    }
}

}  // namespace velkaris::game
