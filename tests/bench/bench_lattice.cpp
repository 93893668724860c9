// The lattice a play frame draws on a 15 x 15 board: 32 one-pixel lines on the 800 x 600 back
// surface at the view offsets the board reset gives that size. The lines run past the
// surface's edges, about a fifth of their steps off it.

#include <benchmark/benchmark.h>

#include "render/Surface.h"

namespace {

using velkaris::render::BackSurface;

constexpr int kSide = 15;
constexpr int kViewOffsetX = 290;
constexpr int kViewOffsetY = 15;

void BM_PlayLattice(benchmark::State& state) {
    BackSurface back(800, 600);
    back.FillColor(0);
    // Half the board's bounding box, as the frame works it out.
    const int hx = (kSide * 92 + 1) / 2;
    const int hy = (kSide * 42 + 1) / 2;
    const int vx = kViewOffsetX;
    const int vy = kViewOffsetY;
    for (auto _ : state) {
        for (int d = 0; d <= kSide; ++d) back.DrawLine(hx + 46 * d - vx, 21 * d - vy, 46 * d - vx, hy + 21 * d - vy, 0);
        for (int d = 0; d <= kSide; ++d)
            back.DrawLine(hx - 46 * d - vx, 21 * d - vy, hx + 46 * (kSide - d) - vx, hy + 21 * d - vy, 0);
        benchmark::DoNotOptimize(back.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayLattice);

}  // namespace

BENCHMARK_MAIN();
