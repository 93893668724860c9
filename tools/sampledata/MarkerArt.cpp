#include <cmath>

#include "tools/sampledata/Iso.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/PieceArt.h"

namespace velkaris::sampledata {

namespace {

// An arrow lying flat on the cell, pointing the way the ball will go. along is the screen step
// of one cell in that direction, across the step of one cell sideways.
Picture Marker(const std::string& name, Point along, Point across) {
    constexpr int kHeight = 42;
    return PatternStrip(name, kCellWidth, kHeight, kAnimatedPatterns, [&](Image& img, int pattern) {
        const CellFrame frame{static_cast<float>(kHeight)};
        const Point c = frame.Centre();
        const float phase = AnimationPhase(pattern);
        const float shift = pattern == 0 ? 0.0f : 0.06f * std::sin(phase);
        const float glow = pattern == 0 ? 0.5f : 0.5f + 0.5f * std::sin(phase);
        auto at = [&](float p, float q) {
            return Point{c.x + along.x * (p + shift) + across.x * q, c.y + along.y * (p + shift) + across.y * q};
        };
        const std::vector<Point> arrow = {at(-0.34f, -0.08f), at(0.04f, -0.08f), at(0.04f, -0.22f), at(0.37f, 0.0f),
                                          at(0.04f, 0.22f),   at(0.04f, 0.08f),  at(-0.34f, 0.08f)};
        const Box box{0, 0, static_cast<float>(kCellWidth), static_cast<float>(kHeight)};
        const Distance shape = Polygon(arrow);
        Fill(img, box, Grown(shape, 1.6f), Solid(Rgba::Hex(0x10301A)));
        Fill(img, box, shape, [&](float x, float y) {
            const float p = ((x - c.x) * along.x + (y - c.y) * along.y) / (along.x * along.x + along.y * along.y);
            return Mix(Rgba::Hex(0x3DBE3A), Mix(colours::kMarker, Rgba::Hex(0xF4FFD0), glow * 0.6f), p + 0.5f);
        });
    }, PixelRules{false, Rgba::Hex(0x10301A)});
}

}  // namespace

std::vector<Picture> MarkerPictures() {
    // On screen one cell along i is (46, 21) and along j is (-46, 21).
    return {
        Marker("arrow-upright", {46, -21}, {46, 21}),
        Marker("arrow-downleft", {-46, 21}, {46, 21}),
        Marker("arrow-downright", {46, 21}, {-46, 21}),
        Marker("arrow-upleft", {-46, -21}, {-46, 21}),
    };
}

}  // namespace velkaris::sampledata
