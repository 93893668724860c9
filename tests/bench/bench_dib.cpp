// Decoding an 800 x 600 bitmap file image (24 and 8 bits per pixel) with our reader and with
// SDL's, from memory. "Read" stops at the pixel store, as SDL's loader stops at its surface;
// "ToRgb" goes on to the pixels the programs draw from, against SDL's load plus a conversion to
// 32-bit pixels.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "../assets/DibDataBuilder.h"
#include "assets/Bitmap.h"
#include "assets/Dib.h"
#include "assets/Stream.h"

namespace {

using namespace velkaris::assets;

// Picture size shared by every benchmark.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A bitmap file image with a busy, deterministic picture.
std::vector<std::uint8_t> MakeBitmapFile(int bitCount) {
    // Rows are padded to whole 4-byte groups: 800 × 24 bits is 2400 bytes per row and 800 × 8 bits
    // is 800. The 24-bit image therefore holds 1440000 pixel bytes.
    const int rowBytes = (kWidth * bitCount + 31) / 32 * 4;
    testing::DibFields fields{.width = kWidth, .height = kHeight, .bitCount = static_cast<std::uint16_t>(bitCount),
                              .imageSize = static_cast<std::uint32_t>(rowBytes * kHeight)};
    // The 8-bit image needs a 256-entry color table, and each entry is masked to its low 24 bits.
    if (bitCount == 8) {
        for (int i = 0; i < 256; ++i) fields.colors.push_back(static_cast<std::uint32_t>(i * 0x010203) & 0xFFFFFF);
    }
    // A fixed-seed multiply-and-add generator, taking bits 16 to 23 of each step, gives the same
    // noisy pixels on every run. Results can therefore be compared across runs and across readers.
    std::uint32_t seed = 12345;
    for (int i = 0; i < rowBytes * kHeight; ++i) {
        seed = seed * 1103515245u + 12345u;
        fields.pixels.push_back(static_cast<std::uint8_t>(seed >> 16));
    }
    return testing::BuildBitmapFile(std::move(fields));
}

// Both images are built once, on the first call, and shared by every benchmark. Any argument other
// than 24 gets the 8-bit image.
const std::vector<std::uint8_t>& BitmapFile(int bitCount) {
    static const std::vector<std::uint8_t> file24 = MakeBitmapFile(24);
    static const std::vector<std::uint8_t> file8 = MakeBitmapFile(8);
    return bitCount == 24 ? file24 : file8;
}

void OursRead(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = BitmapFile(static_cast<int>(state.range(0)));
    // The stream and the decoder are made inside the loop, so each iteration pays for the whole
    // decode from the first byte.
    for (auto _ : state) {
        TBytesViewStream stream(file);
        TDIB dib;
        dib.LoadFromStream(stream);
        // DoNotOptimize keeps the decoded pixels from being discarded as unused.
        benchmark::DoNotOptimize(dib.Image().Bits().data());
    }
    // Every variant counts throughput in bitmap file bytes, so the figures compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}

void OursReadPictureData(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = BitmapFile(static_cast<int>(state.range(0)));
    // ReadPictureData reads the form WithLength wraps around the file. Throughput still counts the
    // bare file size, so it matches the other reads.
    const std::vector<std::uint8_t> data = testing::WithLength(file);
    for (auto _ : state) {
        TBytesViewStream stream(data);
        TBitmap bitmap;
        bitmap.ReadPictureData(stream);
        benchmark::DoNotOptimize(bitmap.Dib().Image().Bits().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}

void OursToRgb(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = BitmapFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TBytesViewStream stream(file);
        TDIB dib;
        dib.LoadFromStream(stream);
        const RgbImage rgb = dib.ToRgbImage();
        benchmark::DoNotOptimize(rgb.pixels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}

void SdlRead(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = BitmapFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The second argument makes SDL close the memory reader itself, so nothing leaks per
        // iteration.
        SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        if (surface == nullptr) {
            // On a failed load, the run is marked with SDL's message and the loop stops.
            state.SkipWithError(SDL_GetError());
            break;
        }
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}

void SdlToRgb(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = BitmapFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        // The conversion runs only on a loaded surface. A null surface leaves rgb null and takes
        // the error path, where freeing a null surface does nothing in SDL.
        SDL_Surface* rgb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_XRGB8888, 0) : nullptr;
        if (rgb == nullptr) {
            state.SkipWithError(SDL_GetError());
            SDL_FreeSurface(surface);
            break;
        }
        benchmark::DoNotOptimize(rgb->pixels);
        SDL_FreeSurface(rgb);
        // Both surfaces are freed on every iteration, the converted one first.
        SDL_FreeSurface(surface);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}

// Each benchmark runs once at 24 and once at 8 bits per pixel, reported in microseconds.
BENCHMARK(OursRead)->Name("Read/ours/bits")->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlRead)->Name("Read/sdl/bits")->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursReadPictureData)->Name("ReadPictureData/ours/bits")->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursToRgb)->Name("ToRgb/ours/bits")->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlToRgb)->Name("ToRgb/sdl/bits")->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
