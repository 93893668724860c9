#include "tools/sampledata/Scene.h"

namespace velkaris::sampledata {

namespace {

void DrawAnchored(Image& screen, const Picture& picture, int pattern, int x0, int y0) {
    if (pattern < 0 || pattern >= picture.PatternCount()) {
        return;
    }
    const Image image = picture.Pattern(pattern);
    screen.Draw(image, x0 - 46, y0 - image.Height() + 42);
}

const Picture* Find(const ArchiveArt& archive, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < archive.pictures.size()
               ? &archive.pictures[static_cast<std::size_t>(index)]
               : nullptr;
}

// Visits the cells diagonal by diagonal from the back, left to right along each, with the
// screen position of each cell's top corner.
template <class Visit>
void ForEachCellBackToFront(int n, int viewOffsetX, int viewOffsetY, Visit visit) {
    for (int s = 0; s <= 2 * n - 2; ++s) {
        for (int i = 0; i < n; ++i) {
            const int j = s - i;
            if (j < 0 || j >= n) {
                continue;
            }
            visit(i, j, 46 * n + 46 * (i - j) - viewOffsetX, 21 * (i + j) - viewOffsetY);
        }
    }
}

}  // namespace

void DrawBoard(Image& screen, const PieceSet& pieces, const LevelBoard& board, int viewOffsetX, int viewOffsetY,
               int animFrame, const std::vector<int>& markers) {
    const int n = board.size;
    ForEachCellBackToFront(n, viewOffsetX, viewOffsetY, [&](int i, int j, int x, int y) {
        if (const Picture* tile = Find(pieces.surface, board.At(i, j).surface)) {
            DrawAnchored(screen, *tile, 0, x, y);
        }
    });
    ForEachCellBackToFront(n, viewOffsetX, viewOffsetY, [&](int i, int j, int x, int y) {
        const LevelCell& cell = board.At(i, j);
        if (cell.kind == KindLand) {
            if (const Picture* p = Find(pieces.land, cell.piece)) DrawAnchored(screen, *p, 0, x, y);
        } else if (cell.kind == KindBall) {
            if (const Picture* p = Find(pieces.ball, cell.piece)) DrawAnchored(screen, *p, 0, x, y);
        } else if (cell.kind == KindOther) {
            if (const Picture* p = Find(pieces.other, cell.piece)) DrawAnchored(screen, *p, animFrame, x, y);
        } else if (cell.kind == KindObjectBall) {
            if (const Picture* p = Find(pieces.target, cell.piece)) DrawAnchored(screen, *p, animFrame, x, y);
        }
        const std::size_t k = static_cast<std::size_t>(i) * n + j;
        if (k < markers.size() && markers[k] >= 32 && markers[k] <= 35) {
            DrawAnchored(screen, pieces.markers[static_cast<std::size_t>(markers[k] - 32)], animFrame, x, y);
        }
    });
}

}  // namespace velkaris::sampledata
