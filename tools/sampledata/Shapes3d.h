#pragma once
// Small solids seen from the board's camera: round plinths standing on the ground.

#include "tools/sampledata/Canvas.h"

namespace velkaris::sampledata {

// A round plinth whose base ellipse is centred on (cx, baseY) and whose top lies height higher.
// The side is shaded from lit (left) to dark (right); the top is left for the caller.
void DrawPlinth(Image& img, float cx, float baseY, float rx, float ry, float height, Rgba side, Rgba outline);

}  // namespace velkaris::sampledata
