#pragma once
// The pieces of the board: land blocks, numbered balls with their rolling patterns, the glowing
// Object Balls, the animated Other pieces, floor tiles and the direction markers.

#include <numbers>

#include "tools/sampledata/Picture.h"
#include "tools/sampledata/Text.h"

namespace velkaris::sampledata {

inline constexpr int kBallCount = 16;
inline constexpr int kBallPatterns = 22;
inline constexpr int kAnimatedPatterns = 11;  // 0 at rest, then 1..10 looping

// How far through its loop an animated pattern stands, in radians: pattern 1 starts the turn.
inline float AnimationPhase(int pattern) {
    return pattern == 0 ? 0.0f : 2 * std::numbers::pi_v<float> * static_cast<float>(pattern - 1) / 10.0f;
}

ArchiveArt LandArchive();
ArchiveArt BallArchive(Fonts& fonts);
ArchiveArt ObjectBallArchive(Fonts& fonts);
ArchiveArt OtherArchive();
ArchiveArt SurfaceArchive();
// The four direction markers of main.dxg, in marker order 32, 33, 34, 35.
std::vector<Picture> MarkerPictures();

// A shaded ball of the sample set drawn at any size (menus and cursors reuse it).
void PaintBall(Image& image, float cx, float cy, float radius, int piece, const TextMask& number, int pattern = 0);

}  // namespace velkaris::sampledata
