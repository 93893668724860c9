#include <iostream>

#include "board/DrawOrder.h"
#include "editor/model/EditorModel.h"
#include "render/PictureSurfaces.h"

namespace velkaris::editor {

namespace {

constexpr std::int32_t kLatticeColor = 0xFFFFFF;

}  // namespace

void EditorModel::DrawFrame(render::BackSurface& back)
{
    back.FillColor(0);
    DrawGrid(back);
    DrawPieces(back);
    AdvanceAnimation();
}

void EditorModel::DrawGrid(render::BackSurface& back) const
{
    board::ForEachLatticeLine(State.Board, [&back](board::TPoint from, board::TPoint to) {
        back.DrawLine(from.X, from.Y, to.X, to.Y, kLatticeColor);
    });
}

void EditorModel::DrawPieces(render::BackSurface& back)
{
    const board::Board& board = State.Board;
    const auto cellAt = [&board](const board::CellVisit& visit) -> const board::TLevelCell& {
        return board.Cells[static_cast<std::size_t>(visit.i)][static_cast<std::size_t>(visit.j)];
    };
    board::ForEachCellBackToFront(board.GridWidth, board::CellOrder::Floor, [&](const board::CellVisit& visit) {
        const board::TLevelCell& cell = cellAt(visit);
        if (cell.SurfacePiece != board::kNone) {
            DrawItem(back, kSurfacePageIndex, cell.SurfacePiece, {visit.i, visit.j}, 0);
        }
    });
    board::ForEachCellBackToFront(board.GridWidth, board::CellOrder::Floor, [&](const board::CellVisit& visit) {
        const board::TLevelCell& cell = cellAt(visit);
        for (std::size_t page = 0; page < kSurfacePageIndex; ++page) {
            if (cell.Kind == kKindPages[page].Page) {
                DrawItem(back, page, cell.Piece, {visit.i, visit.j}, kKindPages[page].Animated ? State.AnimFrame : 0);
            }
        }
    });
}

void EditorModel::DrawItem(render::BackSurface& back, std::size_t page, std::int32_t index, board::CellIndex cell,
                           std::int32_t pattern)
{
    assets::TPictureCollection& list = imageLists_[page];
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
    const auto& shapes = State.Board.CellShapes;
    const board::TPoint anchor = board::PictureAnchor(
        shapes[static_cast<std::size_t>(cell.I)][static_cast<std::size_t>(cell.J)].TopCorner, item.ItemHeight(),
        State.Board.ViewOffsetX, State.Board.ViewOffsetY);
    render::DrawPattern(item, back, anchor.X, anchor.Y, pattern);
}

}  // namespace velkaris::editor
