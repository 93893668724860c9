// The lattice a play frame draws on a 15 x 15 board: 32 one-pixel lines on the 800 x 600 back
// surface at the view offsets the board reset gives that size. The lines run past the
// surface's edges, about a fifth of their steps off it.

#include <benchmark/benchmark.h>

#include "board/Board.h"
#include "board/DrawOrder.h"
#include "render/Surface.h"

namespace {

using velkaris::render::BackSurface;

void BM_PlayLattice(benchmark::State& state) {
    BackSurface back(800, 600);
    back.FillColor(0);
    velkaris::board::Board board;  // 15 x 15, reset as the game resets it
    board.ResetBoard();
    for (auto _ : state) {
        velkaris::board::ForEachLatticeLine(board, [&back](auto from, auto to) {
            back.DrawLine(from.X, from.Y, to.X, to.Y, 0);
        });
        benchmark::DoNotOptimize(back.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayLattice);

}  // namespace

BENCHMARK_MAIN();
