#include <cstdint>
#include <exception>

#include "game/Form1.h"
#include "game/platform/PictureSurfaces.h"

namespace velkaris::game {
namespace {

// Back to front in two halves of N diagonals; the diagonal i + j = N - 1 closes the first half
// and opens the second. The game's piece pass walks its first half right to left.
template <class Visit>
void ForEachCellBackToFront(int n, bool firstHalfRightToLeft, Visit visit) {
    for (int s = 0; s < n; ++s) {
        for (int k = 0; k <= s; ++k) {
            const int i = firstHalfRightToLeft ? s - k : k;
            visit(i, s - i, false);
        }
    }
    for (int t = 0; t < n; ++t)
        for (int i = t; i < n; ++i) visit(i, n - 1 + t - i, true);
}

}  // namespace

void TForm1::DrawGrid() {
    // Black on the black fill: the lattice does not show, but the frame draws it all the same.
    auto& back = DXDraw1.Back();
    const auto& board = State.Board;
    const int hx = board.BoardPixelWidth / 2;
    const int hy = board.BoardPixelHeight / 2;
    const int vx = board.ViewOffsetX;
    const int vy = board.ViewOffsetY;
    constexpr int w = board::kHalfCellWidth;
    constexpr int h = board::kHalfCellHeight;
    for (int d = 0; d <= board.GridWidth; ++d)
        back.DrawLine(hx + w * d - vx, h * d - vy, w * d - vx, hy + h * d - vy, 0);
    for (int d = 0; d <= board.GridHeight; ++d)
        back.DrawLine(hx - w * d - vx, h * d - vy, hx + w * (board.GridHeight - d) - vx, hy + h * d - vy, 0);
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

    ForEachCellBackToFront(n, false, [&](int i, int j, bool) {
        const auto& cell = cellAt(i, j);
        if (cell.SurfacePiece != board::kNone) DrawBoardItem(DXImageList6, cell.SurfacePiece, topOf(i, j), 0);
    });

    // The sliding ball lies under the pieces of the second half while it is above the split
    // line T, over them once it reaches it. Drawing it at each visit of its half shows what one
    // draw at the last visit shows: the later draws cover the earlier ones exactly.
    const bool ballInSecondHalf = State.BallY >= board.CellShapes[static_cast<std::size_t>(n - 1)][0].BottomCorner.Y;
    const int ballLastI = ballInSecondHalf ? n - 1 : 0;
    const int animFrame = State.AnimFrame;
    ForEachCellBackToFront(n, true, [&](int i, int j, bool secondHalf) {
        if (State.Moving && secondHalf == ballInSecondHalf && i == ballLastI && j == n - 1)
            DrawBoardItem(DXImageList3, State.BallPiece, {State.BallX, State.BallY}, State.RollPattern);
        const auto& cell = cellAt(i, j);
        const auto top = topOf(i, j);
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
        // The picture stands on the cell's left corner with its lowest row just above the
        // bottom corner. Corners come from files: the sum may leave the int range, and a
        // picture that far away shows nowhere.
        const std::int64_t x = std::int64_t{top.X} - State.Board.ViewOffsetX - board::kHalfCellWidth;
        const std::int64_t y = std::int64_t{top.Y} - State.Board.ViewOffsetY - item.ItemHeight() + board::kCellHeight;
        constexpr std::int64_t kFar = 1 << 20;
        if (x < -kFar || x > kFar || y < -kFar || y > kFar) return;
        DrawPattern(item, DXDraw1.Back(), static_cast<int>(x), static_cast<int>(y), pattern);
    } catch (const std::exception& error) {
        ReportOnce(error);
    }
}

void TForm1::ReportOnce(const std::exception& error) {
    if (shownErrors_.insert(error.what()).second) platform_.ShowMessage(MessageKind::Error, error.what());
}

}  // namespace velkaris::game
