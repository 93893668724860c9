#pragma once
// The level editor without its widgets: the board and everything the main window keeps about
// it, and every command of the window as a method with plain values in and out. The widgets'
// handlers only turn their events into these calls and show the state that results.

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/PictureCollection.h"
#include "board/Board.h"
#include "board/HitTest.h"
#include "editor/model/EditorHost.h"
#include "editor/model/EditorTexts.h"
#include "editor/model/Palette.h"
#include "render/Surface.h"

namespace velkaris::editor {

// The drawing control is one pixel larger each way than the board's bounding box.
inline constexpr std::int32_t kSurfaceMargin = 2;

struct EditorState {
    board::Board Board;
    // The page the notebook shows, "0" to "4": the kind placing writes. The last page until the
    // window is shown.
    std::string ActivePage{kSurfacePage};
    // The chosen palette item's index as decimal text.
    std::string SelectedPiece = "0";
    // Path of the current level file; empty while untitled.
    std::string LevelFileName;
    std::int32_t AnimFrame = 0;
    std::int32_t AnimTick = 0;
    std::int32_t AnimFrameCount = 0;
    // Size of the drawing control, which the board's surface always has.
    std::int32_t SurfaceWidth = 0;
    std::int32_t SurfaceHeight = 0;
    std::string Caption{kFormCaption};
    std::string SizeLabel{kInitialSizeLabel};
};

enum class MouseButton { Left, Right, Middle };

// True when two boards draw the same pixels: they agree in every field the drawing reads.
bool DrawsAlike(const board::Board& a, const board::Board& b) noexcept;

// What the picture reads from the state: two states with equal inputs draw the same pixels.
struct PictureInputs {
    board::Board Board;
    // The pattern the animated kinds show; 0 on a board without them, whose picture the
    // animation leaves alone.
    std::int32_t AnimatedPattern = 0;

    bool operator==(const PictureInputs& other) const noexcept
    {
        return AnimatedPattern == other.AnimatedPattern && DrawsAlike(Board, other.Board);
    }
};

struct PressResult {
    // Every cell written, in the order written.
    std::vector<board::CellIndex> ChangedCells;
    // One text per warning box the press calls for, in order.
    std::vector<std::string> Warnings;
};

class EditorModel {
public:
    // programFolder: the folder the data folders lie in, ending with "/". Runs the grid reset.
    EditorModel(EditorHost& host, std::string programFolder);
    EditorModel(const EditorModel&) = delete;
    EditorModel& operator=(const EditorModel&) = delete;

    EditorState State;

    // The picture collections of the five pages, in kKindPages order.
    assets::TPictureCollection& ImageList(std::size_t page) noexcept { return imageLists_[page]; }
    const assets::TPictureCollection& ImageList(std::size_t page) const noexcept { return imageLists_[page]; }

    // Empties the board at the current grid size and fits the drawing control and the view to it.
    void ResetGrid();
    // Showing the window: page "0", the animation restarted, the five palettes built and the
    // image lists loaded. An archive or picture that fails stops the rest, with an error box; the
    // palettes built so far, the last one perhaps cut short, are returned all the same.
    std::vector<Palette> Show();

    // One frame drawn into back, which has the drawing control's size: the picture, then the
    // animation counters step on.
    void DrawFrame(render::BackSurface& back);
    // The full redraw of the state as it is: black, the white lattice, floor tiles and pieces.
    void DrawPicture(render::BackSurface& back);
    // The full redraw of a state whose picture had these inputs.
    void DrawPicture(render::BackSurface& back, const PictureInputs& inputs);
    // What the state's picture is drawn from now, and whether that equals inputs: a cheap test
    // that needs no copy of the board.
    PictureInputs PictureNow() const;
    bool PictureNowIs(const PictureInputs& inputs) const;
    void AdvanceAnimation() noexcept;

    // A kind button: its page, then item 0.
    void ChooseKind(std::string_view page);
    // Shows a page without touching the selection.
    void ShowPage(std::string_view page);
    void ChoosePaletteItem(std::string_view caption);

    // A mouse button pressed at (x, y) on the drawing surface.
    PressResult Press(MouseButton button, std::int32_t x, std::int32_t y);

    void NewLevel();
    void SaveLevel();
    void SaveLevelAs();
    void OpenLevel();
    void Close();
    void ChangeGridSize();
    void ShowAbout();
    // The grid-size dialog's "OK" with the texts of its two edits. True when the dialog closes.
    bool ApplyGridSize(std::string_view widthText, std::string_view heightText);

    std::filesystem::path LevelFolder() const;

private:
    void BuildPalette(std::vector<Palette>& palettes, const KindPage& kind);
    void SaveTo(bool askForName);
    std::int32_t SelectedPieceValue() const;
    void DrawPicture(render::BackSurface& back, const board::Board& board, std::int32_t animFrame);
    void DrawGrid(render::BackSurface& back, const board::Board& board) const;
    void DrawPieces(render::BackSurface& back, const board::Board& board, std::int32_t animFrame);
    void DrawItem(render::BackSurface& back, const board::Board& board, std::size_t page, std::int32_t index,
                  board::CellIndex cell, std::int32_t pattern);
    std::int32_t AnimatedPatternNow() const noexcept;
    // Every caption goes to the window at once, so a box shown afterwards sits under it.
    void SetCaption(std::string_view caption);

    EditorHost& host_;
    std::string programFolder_;
    std::array<assets::TPictureCollection, kKindPages.size()> imageLists_;
    // Pictures a cell names that its list does not have, as (page, index), each reported once
    // per board.
    std::set<std::pair<std::size_t, std::int32_t>> reportedMissingItems_;
};

}  // namespace velkaris::editor
