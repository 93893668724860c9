// One editor frame on a full 15 x 15 board of the sample data: a floor tile and a piece on every
// cell, every kind among them, drawn onto the 1382 x 632 back surface, whole or as the window
// shows it; next to it the frame at rest, which finds the picture unchanged and draws nothing,
// and the frame at rest averaged over the animation's steps.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "assets/DibUnit.h"
#include "editor/model/BoardPicture.h"
#include "editor/model/EditorModel.h"
#include "render/PictureSurfaces.h"

namespace {

using namespace velkaris;

class SilentHost final : public editor::EditorHost {
public:
    void SetCaption(std::string_view) override {}
    void ShowMessage(editor::MessageKind, std::string_view text) override { throw std::runtime_error(std::string(text)); }
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path&) override { return {}; }
    std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path&) override { return {}; }
    void RunGridSizeDialog() override {}
    void RunAboutBox() override {}
    void SetFrameTimerEnabled(bool) override {}
    void CloseMainWindow() override {}
};

// The part of the board the window's scroll box shows at first.
constexpr render::Rect kShownPart{0, 0, 450, 461};

struct FullBoard {
    FullBoard()
    {
        for (std::size_t page = 0; page < editor::kKindPages.size(); ++page) {
            model.ImageList(page).BindDXDraw(device);
        }
        model.Show();
        const int floors = model.ImageList(editor::kSurfacePageIndex).ItemCount();
        for (std::int32_t i = 0; i < 15; ++i) {
            for (std::int32_t j = 0; j < 15; ++j) {
                const std::size_t page = static_cast<std::size_t>(i + j) % editor::kSurfacePageIndex;
                board::TLevelCell& cell =
                    model.State.Board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                cell.Kind.Assign(editor::kKindPages[page].Page);
                cell.Piece = (i * 15 + j) % model.ImageList(page).ItemCount();
                cell.SurfacePiece = (i + 2 * j) % floors;
            }
        }
    }

    assets::DibUnit dibUnit;
    SilentHost host;
    editor::EditorModel model{host, VELKARIS_RUNTIME_DIR "/"};
    render::PictureSurfaceDevice device{[] { return true; }};
    render::BackSurface back{model.State.SurfaceWidth, model.State.SurfaceHeight};
};

void FullBoardFrame(benchmark::State& state)
{
    FullBoard board;
    // Argument 1: only the part the window's scroll box shows is drawn, as on screen.
    if (state.range(0)) board.back.ClipTo(kShownPart);
    for (auto _ : state) {
        board.model.DrawFrame(board.back);
        benchmark::DoNotOptimize(board.back.Pixels());
    }
}
BENCHMARK(FullBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame's drawing when the picture shown is the state's: a comparison and nothing drawn.
void UnchangedFrame(benchmark::State& state)
{
    FullBoard board;
    editor::BoardPicture picture;
    picture.Update(board.model, board.back, kShownPart);
    for (auto _ : state) {
        if (!picture.HoldsStateOf(board.model)) picture.Update(board.model, board.back, kShownPart);
        benchmark::DoNotOptimize(board.back.Pixels());
    }
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

// Frames at rest as they run: a new picture at every sixth, when the animation steps.
void FrameAtRest(benchmark::State& state)
{
    FullBoard board;
    editor::BoardPicture picture;
    for (auto _ : state) {
        if (!picture.HoldsStateOf(board.model)) picture.Update(board.model, board.back, kShownPart);
        board.model.AdvanceAnimation();
        benchmark::DoNotOptimize(board.back.Pixels());
    }
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
