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
    const board::Board& board = State.Board;
    const std::int32_t hx = board.BoardPixelWidth / 2;
    const std::int32_t hy = board.BoardPixelHeight / 2;
    const auto line = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        back.DrawLine(x0 - board.ViewOffsetX, y0 - board.ViewOffsetY, x1 - board.ViewOffsetX,
                      y1 - board.ViewOffsetY, kLatticeColor);
    };
    const std::int32_t w = board::kHalfCellWidth;
    const std::int32_t h = board::kHalfCellHeight;
    for (std::int32_t c = 0; c <= board.GridWidth; ++c) {
        line(hx + w * c, h * c, w * c, hy + h * c);
    }
    for (std::int32_t c = 0; c <= board.GridHeight; ++c) {
        line(hx - w * c, h * c, hx + w * (board.GridHeight - c), hy + h * c);
    }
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
