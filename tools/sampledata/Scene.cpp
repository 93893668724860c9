/*
 * Paints a level board onto a screen image with the piece art, following the board's own cell
 * order and picture anchoring. DrawBoard runs two passes through one SceneDrawer: all floor tiles
 * first, then each cell's piece followed by its marker, so markers lie over pieces and pieces over
 * floors. Indexes that match no picture or pattern draw nothing.
 */
#include "tools/sampledata/Scene.h"

#include "board/DrawOrder.h"

namespace velkaris::sampledata {

namespace {

// Negative or too-large indexes give null, which Draw ignores, so a cell whose surface or piece
// index is out of range shows nothing for it.
const Picture* Find(const ArchiveArt& archive, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < archive.pictures.size()
               ? &archive.pictures[static_cast<std::size_t>(index)]
               : nullptr;
}

// The cell's pictures in the board's drawing order, each anchored on the cell's top corner.
class SceneDrawer {
public:
    SceneDrawer(Image& screen, int n, int viewOffsetX, int viewOffsetY)
        : screen_(screen), n_(n), viewOffsetX_(viewOffsetX), viewOffsetY_(viewOffsetY) {}

    template <class DrawCell>
    void Pass(board::CellOrder order, DrawCell drawCell) const {
        board::ForEachCellBackToFront(n_, order, [&](const board::CellVisit& visit) {
            // The game draws the middle diagonal twice to no effect on its hard-edged pictures; the
            // art's soft edges would blend a second time and darken.
            if (visit.half == board::DrawHalf::Second && visit.i + visit.j == n_ - 1) {
                return;
            }
            drawCell(visit.i, visit.j);
        });
    }

    void Draw(const Picture* picture, int pattern, int i, int j) const {
        if (picture == nullptr || pattern < 0 || pattern >= picture->PatternCount()) {
            return;
        }
        const Image image = picture->Pattern(pattern);
        const board::TPoint top = board::CellTopCorner(board::kHalfCellWidth * n_, i, j);
        const board::TPoint at = board::PictureAnchor(top, image.Height(), viewOffsetX_, viewOffsetY_);
        screen_.Draw(image, at.X, at.Y);
    }

private:
    Image& screen_;
    int n_;
    int viewOffsetX_;
    int viewOffsetY_;
};

}  // namespace

void DrawBoard(Image& screen, const PieceSet& pieces, const LevelBoard& board, int viewOffsetX, int viewOffsetY,
               int animFrame, const std::vector<int>& markers) {
    const int n = board.size;
    const SceneDrawer drawer(screen, n, viewOffsetX, viewOffsetY);
    drawer.Pass(board::CellOrder::Floor, [&](int i, int j) {
        drawer.Draw(Find(pieces.surface, board.At(i, j).surface), 0, i, j);
    });
    drawer.Pass(board::CellOrder::GamePieces, [&](int i, int j) {
        const LevelCell& cell = board.At(i, j);
        if (cell.kind == KindLand) {
            drawer.Draw(Find(pieces.land, cell.piece), 0, i, j);
        } else if (cell.kind == KindBall) {
            drawer.Draw(Find(pieces.ball, cell.piece), 0, i, j);
        } else if (cell.kind == KindOther) {
            // Other pieces and Object Balls are animated: animFrame picks their pattern, and a
            // frame beyond a picture's patterns draws nothing for it.
            drawer.Draw(Find(pieces.other, cell.piece), animFrame, i, j);
        } else if (cell.kind == KindObjectBall) {
            drawer.Draw(Find(pieces.target, cell.piece), animFrame, i, j);
        }
        // markers uses the cells' row-major index: with n = 8, cell (2, 5) is k = 21, and a value
        // of 34 there draws pieces.markers[2]; that index is not checked, so four marker pictures
        // must exist.
        const std::size_t k = static_cast<std::size_t>(i) * n + j;
        if (k < markers.size() && markers[k] >= 32 && markers[k] <= 35) {
            drawer.Draw(&pieces.markers[static_cast<std::size_t>(markers[k] - 32)], animFrame, i, j);
        }
    });
}

}  // namespace velkaris::sampledata
