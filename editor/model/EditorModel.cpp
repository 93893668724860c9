/*
 * Holds the editor commands that fit the grid, load the palettes and step the animation, all
 * working on the public State and reporting through the host. The constructor runs ResetGrid, so
 * the board is sized before any drawing. Show then reads every archive twice: once per palette
 * through the first image list, and once into each page's own list.
 */
#include "editor/model/EditorModel.h"

#include <exception>

#include "assets/Errors.h"
#include "editor/model/TextToInteger.h"

namespace velkaris::editor {

namespace {

// The animated pieces step through patterns 1 to AnimFrameCount - 1, one every six frames.
constexpr std::int32_t kFramesPerPattern = 6;
constexpr std::int32_t kAnimFrameCountWhenShown = 11;

}  // namespace

EditorModel::EditorModel(EditorHost& host, std::string programFolder)
    : host_(host), programFolder_(std::move(programFolder))
{
    ResetGrid();
}

void EditorModel::ResetGrid()
{
    board::Board& board = State.Board;
    State.SelectedPiece = "0";
    reportedMissingItems_.clear();
    board.ResizeArrays();
    board.EmptyCells();
    board.SetPixelSize();
    State.SurfaceWidth = board.GridWidth * board::kCellWidth + kSurfaceMargin;
    State.SurfaceHeight = board.GridHeight * board::kCellHeight + kSurfaceMargin;
    // SurfaceWidth is the grid's pixel width plus kSurfaceMargin, so this is always -2 / 2 = -1:
    // the grid starts one pixel inside the control.
    board.ViewOffsetX = (board.GridWidth * board::kCellWidth - State.SurfaceWidth) / 2;
    board.ViewOffsetY = (board.GridHeight * board::kCellHeight - State.SurfaceHeight) / 2;
    board.ComputeCellShapes();
}

std::vector<Palette> EditorModel::Show()
{
    std::vector<Palette> palettes;
    State.ActivePage = kLandPage;
    State.AnimFrame = 0;
    State.AnimFrameCount = kAnimFrameCountWhenShown;
    try {
        for (const KindPage& kind : kKindPages) {
            BuildPalette(palettes, kind);
        }
        // The first list served the palettes as scratch, so the lists are only filled now.
        for (std::size_t page = 0; page < kKindPages.size(); ++page) {
            imageLists_[page].ReadFromFile(programFolder_ + "dxg/" + std::string(kKindPages[page].ArchiveFile));
        }
        SetCaption(kUntitledCaption);
    } catch (const assets::Exception& error) {
        // An error in any archive skips the remaining palettes, all image lists and the untitled
        // caption.
        host_.ShowMessage(MessageKind::Error, error.Message());
    }
    return palettes;
}

void EditorModel::BuildPalette(std::vector<Palette>& palettes, const KindPage& kind)
{
    assets::TPictureCollection& scratch = imageLists_.front();
    scratch.ReadFromFile(programFolder_ + "dxg/" + std::string(kind.ArchiveFile));
    AppendPalette(palettes, kind.ScrollBox, scratch);
}

void EditorModel::SetCaption(std::string_view caption)
{
    State.Caption = caption;
    host_.SetCaption(State.Caption);
}

void EditorModel::AdvanceAnimation() noexcept
{
    // With six ticks per pattern and eleven frames after Show, AnimFrame stays 0 for the first
    // five calls and reaches 1 on the sixth. After 10 it wraps back to 1, so pattern 0 is not
    // shown again.
    if (++State.AnimTick == kFramesPerPattern) {
        ++State.AnimFrame;
        State.AnimTick = 0;
    }
    if (State.AnimFrame >= State.AnimFrameCount) {
        State.AnimFrame = 1;
    }
}

void EditorModel::ChooseKind(std::string_view page)
{
    ShowPage(page);
    State.SelectedPiece = "0";
}

void EditorModel::ShowPage(std::string_view page)
{
    State.ActivePage = page;
}

void EditorModel::ChoosePaletteItem(std::string_view caption)
{
    State.SelectedPiece = caption;
}

std::int32_t EditorModel::SelectedPieceValue() const
{
    // Only ever an item index or the "0" of a reset, so this cannot fail short of a fault.
    const auto value = TextToInteger(State.SelectedPiece);
    if (!value) {
        throw assets::EConvertError("'" + State.SelectedPiece + "' is not a valid integer value");
    }
    return *value;
}

std::filesystem::path EditorModel::LevelFolder() const
{
    // The empty last element gives the path a trailing separator, as in programFolder/level/.
    return std::filesystem::path(programFolder_) / "level" / "";
}

}  // namespace velkaris::editor
