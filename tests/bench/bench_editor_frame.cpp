// One editor frame on a full 15 x 15 board of the sample data: a floor tile and a piece on every
// cell, every kind among them, drawn onto the 1382 x 632 back surface, whole or as the window
// shows it.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "assets/DibUnit.h"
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

void FullBoardFrame(benchmark::State& state)
{
    assets::DibUnit dibUnit;
    SilentHost host;
    editor::EditorModel model(host, VELKARIS_RUNTIME_DIR "/");
    render::PictureSurfaceDevice device([] { return true; });
    for (std::size_t page = 0; page < editor::kKindPages.size(); ++page) {
        model.ImageList(page).BindDXDraw(device);
    }
    model.Show();
    const int floors = model.ImageList(editor::kSurfacePageIndex).ItemCount();
    for (std::int32_t i = 0; i < 15; ++i) {
        for (std::int32_t j = 0; j < 15; ++j) {
            const std::size_t page = static_cast<std::size_t>(i + j) % editor::kSurfacePageIndex;
            board::TLevelCell& cell = model.State.Board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            cell.Kind.Assign(editor::kKindPages[page].Page);
            cell.Piece = (i * 15 + j) % model.ImageList(page).ItemCount();
            cell.SurfacePiece = (i + 2 * j) % floors;
        }
    }
    render::BackSurface back(model.State.SurfaceWidth, model.State.SurfaceHeight);
    // Argument 1: only the part the window's scroll box shows at first is drawn, as on screen.
    if (state.range(0)) back.ClipTo({0, 0, 450, 461});
    for (auto _ : state) {
        model.DrawFrame(back);
        benchmark::DoNotOptimize(back.Pixels());
    }
}
BENCHMARK(FullBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
