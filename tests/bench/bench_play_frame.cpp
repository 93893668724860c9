// One play frame on a full 15 x 15 board during a slide, drawn in full and when it changes
// nothing: a floor tile, a piece and a marker on every cell, the sliding ball, the HUD with its clock and the pointer, drawn into the back
// surface from the sample archives. The reference makes the same blits straight through
// SDL_BlitSurface from the same item surfaces, with every position worked out beforehand.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/DibUnit.h"
#include "board/DrawOrder.h"
#include "game/Form1.h"
#include "game/NumberField.h"
#include "game/platform/NullPlatform.h"
#include "render/PictureSurfaces.h"

namespace {

using namespace velkaris;
using game::TForm1;

struct Blit {
    SDL_Surface* source;
    SDL_Rect from;
    int x, y;
};

class PlayFrameFixture {
public:
    PlayFrameFixture() : platform_(false), form_(platform_, std::string(VELKARIS_RUNTIME_DIR) + "/") {
        form_.FormCreate();
        auto& state = form_.State;
        state.GameScreen = game::ScreenPlay;
        state.ClockVisible = true;
        state.Steps = 123;
        state.ClockMinutes = 12;
        state.ClockSeconds = 34;
        auto& board = state.Board;
        board.ResetBoard();
        const char* kinds[] = {"0", "1", "2", "3"};
        for (int i = 0; i < 15; ++i) {
            for (int j = 0; j < 15; ++j) {
                auto& cell = board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                cell.SurfacePiece = (i + j) % 6;
                cell.Kind.Assign(kinds[(i + 2 * j) % 4]);
                cell.Piece = (i * 3 + j) % 3;
                cell.Marker = 32 + (i + j) % 4;
            }
        }
        platform_.MovePointer(400, 300);
    }

    // The slide stays under way, mid-board, at the same point of every frame.
    void Rewind() {
        auto& state = form_.State;
        state.Moving = true;
        state.Direction = 34;
        state.FromI = 3;
        state.FromJ = 7;
        state.MoveFrames = 1000;
        state.MoveFrame = 17;
        state.MoveTick = 17;
        state.BallPiece = 2;
        state.AnimFrame = 3;
        state.AnimTick = 0;
        state.RollPattern = 11;
        state.RollTick = 0;
    }

    void Frame() { form_.DXTimer1Timer(); }
    // Off: every frame drawn at once and presented, as when nothing is known of the screen.
    void KeepFramesAsLists(bool on) { form_.DXDraw1.KeepFramesAsLists = on; }
    int FramesAlreadyShown() const { return form_.DXDraw1.FramesAlreadyShown(); }

    // The blits the frame above makes, in its order, from the state it leaves.
    std::vector<Blit> SameBlits() {
        std::vector<Blit> blits;
        auto& state = form_.State;
        const auto& board = state.Board;
        const auto add = [&](assets::TPictureCollectionItem& item, int x, int y, int pattern) {
            const auto rect = item.PatternRect(pattern);
            auto* surface = dynamic_cast<render::PictureSurface*>(item.Surfaces().front().get());
            if (!rect || !surface) throw std::runtime_error("item without surface or pattern");
            blits.push_back({&surface->Raw(), {rect->left, rect->top, rect->width, rect->height}, x, y});
        };
        const auto onCell = [&](assets::TPictureCollectionItem& item, board::TPoint top, int pattern) {
            const auto at = board::PictureAnchor(top, item.ItemHeight(), board.ViewOffsetX, board.ViewOffsetY);
            add(item, at.X, at.Y, pattern);
        };
        const auto topOf = [&](board::CellVisit v) { return board.CellShapes[v.i][v.j].TopCorner; };
        const auto cellOf = [&](board::CellVisit v) -> const board::TLevelCell& { return board.Cells[v.i][v.j]; };

        board::ForEachCellBackToFront(15, board::CellOrder::Floor, [&](board::CellVisit v) {
            onCell(form_.DXImageList6.ItemAt(cellOf(v).SurfacePiece), topOf(v), 0);
        });
        const bool second = state.BallY >= board.CellShapes[14][0].BottomCorner.Y;
        const board::CellVisit ballVisit{second ? 14 : 0, 14, second ? board::DrawHalf::Second : board::DrawHalf::First};
        const int anim = 3;
        board::ForEachCellBackToFront(15, board::CellOrder::GamePieces, [&](board::CellVisit v) {
            if (v == ballVisit) onCell(form_.DXImageList3.ItemAt(state.BallPiece), {state.BallX, state.BallY}, state.RollPattern);
            const auto& cell = cellOf(v);
            if (cell.Kind == board::KindLand) onCell(form_.DXImageList2.ItemAt(cell.Piece), topOf(v), 0);
            if (cell.Kind == board::KindBall) onCell(form_.DXImageList3.ItemAt(cell.Piece), topOf(v), 0);
            if (cell.Kind == board::KindOther) onCell(form_.DXImageList4.ItemAt(cell.Piece), topOf(v), anim);
            if (cell.Kind == board::KindObjectBall) onCell(form_.DXImageList5.ItemAt(cell.Piece), topOf(v), anim);
            onCell(form_.DXImageList1.ItemAt(cell.Marker), topOf(v), anim);
        });
        auto& main = form_.DXImageList1;
        add(main.FindByName("lpad"), 0, 0, 0);
        add(main.FindByName("tpad"), 728, 0, 0);
        add(main.FindByName("steps"), 0, 531, 0);
        add(main.FindByName("menu"), 728, 531, 0);
        add(main.FindByName("undo"), 331, 560, 0);
        const auto steps = game::FieldDigits<3>(state.Steps);
        const auto level = game::FieldDigits<3>(state.LevelNumber);
        for (int k = 0; k < 3; ++k) add(main.FindByName("num2"), 6 + 18 * k, 561, steps[static_cast<std::size_t>(k)]);
        for (int k = 0; k < 3; ++k) add(main.FindByName("num2"), 6 + 18 * k, 31, level[static_cast<std::size_t>(k)]);
        const auto seconds = game::FieldDigits<2>(state.ClockSeconds);
        const auto minutes = game::FieldDigits<2>(state.ClockMinutes);
        add(main.FindByName("timer"), 757, 38, 10);
        for (int k = 0; k < 2; ++k) add(main.FindByName("timer"), 768 + 10 * k, 38, seconds[static_cast<std::size_t>(k)]);
        for (int k = 0; k < 2; ++k) add(main.FindByName("timer"), 737 + 10 * k, 38, minutes[static_cast<std::size_t>(k)]);
        add(main.FindByName("cursor"), 400, 300, 0);
        return blits;
    }

    // The reference draws on a surface of its own, so the game's picture stays its own.
    SDL_Surface& Back() { return reference_.Raw(); }

private:
    assets::DibUnit dibUnit_;
    game::NullPlatform platform_;
    TForm1 form_;
    render::BackSurface reference_{800, 600};
};

PlayFrameFixture& Fixture() {
    static PlayFrameFixture fixture;
    return fixture;
}

// Every frame drawn in full and presented.
void BM_PlayFrame(benchmark::State& state) {
    auto& fixture = Fixture();
    fixture.KeepFramesAsLists(false);
    for (auto _ : state) {
        fixture.Rewind();
        fixture.Frame();
        benchmark::ClobberMemory();
    }
    fixture.KeepFramesAsLists(true);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The same frame when it changes nothing: the screen already shows it, so it is only listed and
// compared, neither drawn nor presented.
void BM_PlayFrameAlreadyShown(benchmark::State& state) {
    auto& fixture = Fixture();
    fixture.Rewind();
    fixture.Frame();
    const int before = fixture.FramesAlreadyShown();
    for (auto _ : state) {
        fixture.Rewind();
        fixture.Frame();
        benchmark::ClobberMemory();
    }
    if (fixture.FramesAlreadyShown() - before != static_cast<int>(state.iterations()))
        state.SkipWithError("a frame that changed nothing was drawn");
}
BENCHMARK(BM_PlayFrameAlreadyShown)->Unit(benchmark::kMicrosecond);

void BM_SameBlitsThroughSdl(benchmark::State& state) {
    auto& fixture = Fixture();
    fixture.Rewind();
    fixture.Frame();
    const auto blits = fixture.SameBlits();
    state.counters["blits"] = static_cast<double>(blits.size());
    SDL_Surface& back = fixture.Back();
    for (auto _ : state) {
        SDL_FillRect(&back, nullptr, 0);
        for (const auto& blit : blits) {
            SDL_Rect from = blit.from;
            SDL_Rect to{blit.x, blit.y, blit.from.w, blit.from.h};
            SDL_BlitSurface(blit.source, &from, &back, &to);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SameBlitsThroughSdl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
