/*
 * Draws the editor's board into a back surface. The surface is cleared, the lattice lines are
 * drawn, then two back-to-front floor passes follow: surface pieces first, then each cell's kind
 * piece. Pieces of animated kinds get the current animation frame, others frame 0. PictureNow and
 * PictureNowIs record and compare only the board and animation pattern a frame reads, so a caller
 * can tell whether a new frame would look the same. Pictures a level names but the archives lack
 * are skipped and reported once each.
 */
#include <iostream>

#include "board/DrawOrder.h"
#include "editor/model/EditorModel.h"
#include "render/PictureSurfaces.h"

namespace velkaris::editor {

namespace {

constexpr std::int32_t kLatticeColor = 0xFFFFFF;

bool IsAnimatedKind(const board::TLevelCell& cell) noexcept
{
    // Only the pages before the surface page hold kinds, so kSurfacePageIndex serves as their
    // count.
    for (std::size_t page = 0; page < kSurfacePageIndex; ++page) {
        if (kKindPages[page].Animated && cell.Kind == kKindPages[page].Page) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool DrawsAlike(const board::Board& a, const board::Board& b) noexcept
{
    // Checked sixty times a second, so only what the lattice and the pictures read: the markers
    // and spare texts of the cells draw nothing.
    if (a.GridWidth != b.GridWidth || a.GridHeight != b.GridHeight || a.BoardPixelWidth != b.BoardPixelWidth ||
        a.BoardPixelHeight != b.BoardPixelHeight || a.ViewOffsetX != b.ViewOffsetX || a.ViewOffsetY != b.ViewOffsetY ||
        a.Cells.size() != b.Cells.size() || a.CellShapes.size() != b.CellShapes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Cells.size(); ++i) {
        const auto& cellsA = a.Cells[i];
        const auto& cellsB = b.Cells[i];
        const auto& shapesA = a.CellShapes[i];
        const auto& shapesB = b.CellShapes[i];
        if (cellsA.size() != cellsB.size() || shapesA.size() != shapesB.size()) {
            return false;
        }
        for (std::size_t j = 0; j < cellsA.size(); ++j) {
            if (cellsA[j].Piece != cellsB[j].Piece || cellsA[j].SurfacePiece != cellsB[j].SurfacePiece ||
                !(cellsA[j].Kind == cellsB[j].Kind)) {
                return false;
            }
        }
        for (std::size_t j = 0; j < shapesA.size(); ++j) {
            if (!(shapesA[j].TopCorner == shapesB[j].TopCorner)) {
                return false;
            }
        }
    }
    return true;
}

void EditorModel::DrawFrame(render::BackSurface& back)
{
    DrawPicture(back);
    // Steps the animation after drawing, so each frame shows the frame number it was drawn with.
    AdvanceAnimation();
}

void EditorModel::DrawPicture(render::BackSurface& back)
{
    DrawPicture(back, State.Board, State.AnimFrame);
}

void EditorModel::DrawPicture(render::BackSurface& back, const PictureInputs& inputs)
{
    DrawPicture(back, inputs.Board, inputs.AnimatedPattern);
}

void EditorModel::DrawPicture(render::BackSurface& back, const board::Board& board, std::int32_t animFrame)
{
    // Cleared first, so nothing of the previous frame remains under the lattice.
    back.FillColor(0);
    DrawGrid(back, board);
    DrawPieces(back, board, animFrame);
}

void EditorModel::DrawGrid(render::BackSurface& back, const board::Board& board) const
{
    board::ForEachLatticeLine(board, [&back](board::TPoint from, board::TPoint to) {
        back.DrawLine(from.X, from.Y, to.X, to.Y, kLatticeColor);
    });
}

void EditorModel::DrawPieces(render::BackSurface& back, const board::Board& board, std::int32_t animFrame)
{
    const auto cellAt = [&board](const board::CellVisit& visit) -> const board::TLevelCell& {
        return board.Cells[static_cast<std::size_t>(visit.i)][static_cast<std::size_t>(visit.j)];
    };
    // Two full passes put every surface piece below every kind piece on the board, not just in its
    // own cell.
    board::ForEachCellBackToFront(board.GridWidth, board::CellOrder::Floor, [&](const board::CellVisit& visit) {
        const board::TLevelCell& cell = cellAt(visit);
        if (cell.SurfacePiece != board::kNone) {
            DrawItem(back, board, kSurfacePageIndex, cell.SurfacePiece, {visit.i, visit.j}, 0);
        }
    });
    board::ForEachCellBackToFront(board.GridWidth, board::CellOrder::Floor, [&](const board::CellVisit& visit) {
        const board::TLevelCell& cell = cellAt(visit);
        for (std::size_t page = 0; page < kSurfacePageIndex; ++page) {
            // Every kind page whose Page matches the cell's Kind draws.
            if (cell.Kind == kKindPages[page].Page) {
                // Pages that are not animated always draw pattern 0.
                DrawItem(back, board, page, cell.Piece, {visit.i, visit.j}, kKindPages[page].Animated ? animFrame : 0);
            }
        }
    });
}

void EditorModel::DrawItem(render::BackSurface& back, const board::Board& board, std::size_t page,
                           std::int32_t index, board::CellIndex cell, std::int32_t pattern)
{
    assets::TPictureCollection& list = imageLists_[page];
    // Piece is not checked against kNone before this call, so a cell whose piece index lies
    // outside the archive ends here and is skipped.
    if (index < 0 || index >= list.ItemCount()) {
        // Level files may name pictures the archives do not have. Such a picture is left out,
        // and said once rather than on every frame.
        if (reportedMissingItems_.emplace(page, index).second) {
            std::cerr << "Tilewright: " << kKindPages[page].ArchiveFile << " has no picture " << index
                      << " for cell [" << cell.I << "][" << cell.J << "]; it is left out\n";
        }
        return;
    }
    assets::TPictureCollectionItem& item = list.ItemAt(index);
    const auto& shapes = board.CellShapes;
    // The anchor comes from the cell's top corner, the picture's height and the view offset, so
    // taller pictures are placed differently on the same cell.
    const board::TPoint anchor = board::PictureAnchor(
        shapes[static_cast<std::size_t>(cell.I)][static_cast<std::size_t>(cell.J)].TopCorner, item.ItemHeight(),
        board.ViewOffsetX, board.ViewOffsetY);
    render::DrawPattern(item, back, anchor.X, anchor.Y, pattern);
}

std::int32_t EditorModel::AnimatedPatternNow() const noexcept
{
    // The frame counts only when some cell has an animated kind; a board without one gives 0 on
    // every tick, so its picture inputs stay equal and no new frame is needed.
    for (const auto& column : State.Board.Cells) {
        for (const board::TLevelCell& cell : column) {
            if (IsAnimatedKind(cell)) {
                return State.AnimFrame;
            }
        }
    }
    return 0;
}

PictureInputs EditorModel::PictureNow() const
{
    return {State.Board, AnimatedPatternNow()};
}

bool EditorModel::PictureNowIs(const PictureInputs& inputs) const
{
    // Both the board drawing and the animation pattern must match for the stored picture to be the
    // current one.
    return DrawsAlike(inputs.Board, State.Board) && inputs.AnimatedPattern == AnimatedPatternNow();
}

}  // namespace velkaris::editor
