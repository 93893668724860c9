/*
 * Draws the three animated pieces of anm.dxg: a turning crystal, a flickering brazier and a
 * pulsing orb, each standing on a plinth. Each is a PatternStrip of kAnimatedPatterns cells of
 * kCellWidth x 96, and its lambda draws one pattern from AnimationPhase alone, so each pattern
 * depends only on its index. Pattern 0 holds the motion terms at their rest values. The animated
 * terms are chosen so the loop closes from pattern 10 back to 1: sines of whole multiples of the
 * phase, plus the crystal's third of a turn, which is two facets. OtherArchive returns the pieces
 * in the order crystal, brazier, orb.
 */
#include <cmath>
#include <numbers>

#include "tools/sampledata/Iso.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/PieceArt.h"
#include "tools/sampledata/Shapes3d.h"

namespace velkaris::sampledata {

namespace {

constexpr int kOtherHeight = 96;
constexpr float kPi = std::numbers::pi_v<float>;

Picture Crystal() {
    return PatternStrip("crystal", kCellWidth, kOtherHeight, kAnimatedPatterns, [](Image& img, int pattern) {
        const CellFrame frame{static_cast<float>(kOtherHeight)};
        const Point c = frame.Centre();
        DrawPlinth(img, c.x, c.y, 24, 11, 8, Rgba::Hex(0x5C6280), colours::kInk);
        const Box plinthTop{c.x - 26, c.y - 22, c.x + 26, c.y + 4};
        Fill(img, plinthTop, Ellipse(c.x, c.y - 8, 24, 11), Solid(Rgba::Hex(0x8C92AE)));
        Stroke(img, plinthTop, Ellipse(c.x, c.y - 8, 24, 11), 1.2f, Solid(colours::kInk));
        Fill(img, plinthTop, Ellipse(c.x, c.y - 8, 12, 5), Solid(Rgba::Hex(0x3A3F5C)));
        // A six-sided crystal hovering and turning: each facet shaded by where it faces.
        const float phase = AnimationPhase(pattern);
        // Pattern 1 has phase 0, so its spin (0.3) and bob (0) equal the rest values, and patterns
        // 0 and 1 come out alike. Over the loop the spin advances by phase / 3, up to a third of a
        // turn. That is two 60-degree facets, so the hexagon lines up again when the loop wraps.
        const float spin = pattern == 0 ? 0.3f : phase / 3 + 0.3f;
        const float cy = c.y - 44 + (pattern == 0 ? 0.0f : 3.0f * std::sin(phase));
        constexpr float kR = 13, kUp = 24, kDown = 16;
        const Box box{c.x - 20, cy - kUp - 4, c.x + 20, cy + kDown + 4};
        for (int f = 0; f < 6; ++f) {
            // Facet f spans the 60-degree arc from a0 to a1. Its rim points lie on an ellipse 13
            // wide and 3 tall, where cos > 0 means lower on screen, the near side.
            const float a0 = spin + static_cast<float>(f) * kPi / 3;
            const float a1 = a0 + kPi / 3;
            const float mid = (a0 + a1) / 2;
            // A facet is skipped when its middle points back; the -0.05 margin keeps the ones seen
            // edge-on at the sides.
            if (std::cos(mid) < -0.05f) {
                continue;  // facing away
            }
            const Point p0{c.x + kR * std::sin(a0), cy + 3 * std::cos(a0)};
            const Point p1{c.x + kR * std::sin(a1), cy + 3 * std::cos(a1)};
            // Light runs from 0.55 to 1 as the facet turns toward a direction 0.7 radians round
            // from the front. It sets both how far the upper colour mixes toward the pale tone and
            // how bright both halves are shaded.
            const float light = 0.55f + 0.45f * std::max(0.0f, std::cos(mid + 0.7f));
            const Rgba upper = Shade(Mix(Rgba::Hex(0x63E3F2), Rgba::Hex(0xC8F8FF), light - 0.5f), light + 0.25f);
            const Rgba lower = Shade(Rgba::Hex(0x2B9FC8), light + 0.1f);
            // Each facet is two triangles: one up to the top tip, kUp above the rim, and one down
            // to the bottom tip, kDown below, with a pale line along the shared rim edge.
            Fill(img, box, Polygon({{c.x, cy - kUp}, p0, p1}), Solid(upper));
            Fill(img, box, Polygon({p0, {c.x, cy + kDown}, p1}), Solid(lower));
            Stroke(img, box, Segment(p0, p1, 0), 0.8f, Solid(Rgba::Hex(0xE8FDFF).WithAlpha(0.7f)));
        }
        // After all facets are filled, a diamond through the two tips and the rim's widest points
        // outlines the whole crystal.
        std::vector<Point> outline;
        outline.push_back({c.x, cy - kUp});
        outline.push_back({c.x + kR, cy});
        outline.push_back({c.x, cy + kDown});
        outline.push_back({c.x - kR, cy});
        Stroke(img, box, Polygon(outline), 1.2f, Solid(Rgba::Hex(0x0B3B52)));
        if (pattern != 0) {
            // sin(2 * phase) > 0.3 holds only for patterns 2, 3, 7 and 8, so the star flashes
            // twice per loop, above and left of the crystal's middle.
            const float twinkle = std::sin(phase * 2);
            if (twinkle > 0.3f) {
                const float sx = c.x - 6;
                const float sy = cy - 10;
                Fill(img, {sx - 6, sy - 6, sx + 6, sy + 6},
                     Polygon({{sx, sy - 5}, {sx + 1.2f, sy - 1.2f}, {sx + 5, sy}, {sx + 1.2f, sy + 1.2f}, {sx, sy + 5},
                              {sx - 1.2f, sy + 1.2f}, {sx - 5, sy}, {sx - 1.2f, sy - 1.2f}}),
                     Solid(Rgba::Hex(0xFFFFFF)));
            }
        }
    });
}

Picture Brazier() {
    return PatternStrip("brazier", kCellWidth, kOtherHeight, kAnimatedPatterns, [](Image& img, int pattern) {
        const CellFrame frame{static_cast<float>(kOtherHeight)};
        const Point c = frame.Centre();
        DrawPlinth(img, c.x, c.y, 14, 6.5f, 20, Rgba::Hex(0x6A5A4C), colours::kInk);
        // The bowl.
        const float bowlY = c.y - 22;
        const Box box{c.x - 30, bowlY - 60, c.x + 30, bowlY + 16};
        // Cutting the 24 x 14 ellipse with a rectangle that starts at bowlY keeps only its lower
        // half, the body of the bowl.
        const Distance bowl = Intersect(Ellipse(c.x, bowlY, 24, 14), RoundRect({c.x - 25, bowlY, c.x + 25, bowlY + 15}, 0.1f));
        Fill(img, box, bowl, HorizontalGradient(c.x - 24, Rgba::Hex(0xC9A36A), c.x + 24, Rgba::Hex(0x6D4E2A)));
        Stroke(img, box, bowl, 1.2f, Solid(colours::kInk));
        // The rim is a flatter dark ellipse for the opening, outlined in a light tone.
        Fill(img, box, Ellipse(c.x, bowlY, 24, 8), Solid(Rgba::Hex(0x3A2414)));
        Stroke(img, box, Ellipse(c.x, bowlY, 24, 8), 1.4f, Solid(Rgba::Hex(0xE0BC7C)));
        // The flame: three tongues whose heights flicker with the pattern.
        const float phase = AnimationPhase(pattern);
        // Layers are drawn largest first, so the smaller, lighter tongues sit on top.
        const Rgba layers[3] = {Rgba::Hex(0xE0401C), Rgba::Hex(0xF79A1E), Rgba::Hex(0xFFE37A)};
        const float widths[3] = {15, 10.5f, 6};
        const float heights[3] = {40, 30, 19};
        for (int layer = 0; layer < 3; ++layer) {
            // Each layer flickers at its own whole multiple of the loop (1, 2 or 3 times) with an
            // offset, changing its height by up to 5. Lean sways the tip by up to 3 pixels
            // sideways. Both are 0 at rest.
            const float flicker = pattern == 0 ? 0.0f : std::sin(phase * (layer + 1) + static_cast<float>(layer));
            const float h = heights[layer] + 5 * flicker;
            const float lean = pattern == 0 ? 0.0f : 3 * std::sin(phase + static_cast<float>(layer) * 1.7f);
            const float w = widths[layer];
            const float base = bowlY + 2;
            // Up the right edge of the tongue and back down its left edge.
            auto edge = [&](int k, float side) {
                // t runs from 0 at the base to 1 at the tip in 16 steps. The half width starts at
                // w and narrows to almost nothing at t = 1, because sin(pi/2 * (1 - t)^0.7) falls
                // to 0; the tiny added angle keeps it from being exactly 0. The lean * t * t term
                // leaves the base fixed and bends the upper part.
                const float t = static_cast<float>(k) / 16;
                const float half = w * std::sin(kPi * std::pow(1 - t, 0.7f) * 0.5f + 0.0001f) * (1 - t * 0.15f);
                return Point{c.x + lean * t * t + side * half, base - h * t};
            };
            // The 17 points up the right side, followed by the same 17 in reverse down the left,
            // make one closed 34-point outline.
            std::vector<Point> tongue;
            for (int k = 0; k <= 16; ++k) {
                tongue.push_back(edge(k, 1));
            }
            for (int k = 16; k >= 0; --k) {
                tongue.push_back(edge(k, -1));
            }
            Fill(img, box, Polygon(tongue), Solid(layers[layer]));
        }
    });
}

Picture Orb() {
    return PatternStrip("orb", kCellWidth, kOtherHeight, kAnimatedPatterns, [](Image& img, int pattern) {
        const CellFrame frame{static_cast<float>(kOtherHeight)};
        const Point c = frame.Centre();
        DrawPlinth(img, c.x, c.y, 12, 5.5f, 30, Rgba::Hex(0x7C7FA0), colours::kInk);
        // A cap ellipse 31 above the centre tops the column, and the sphere floats at 50 above.
        const Box cap{c.x - 18, c.y - 44, c.x + 18, c.y - 20};
        Fill(img, cap, Ellipse(c.x, c.y - 31, 15, 7), Solid(Rgba::Hex(0xA6AAC8)));
        Stroke(img, cap, Ellipse(c.x, c.y - 31, 15, 7), 1.2f, Solid(colours::kInk));
        const float phase = AnimationPhase(pattern);
        // pulse is 0.5 at rest and swings through 0..1 once per loop. It blends the rim colour and
        // both stops of the inner gradient.
        const float pulse = pattern == 0 ? 0.5f : 0.5f + 0.5f * std::sin(phase);
        const float oy = c.y - 50;
        const Box box{c.x - 24, oy - 24, c.x + 24, oy + 24};
        Fill(img, box, Circle(c.x, oy, 15), Solid(Mix(Rgba::Hex(0x3A1F6E), Rgba::Hex(0x6B3FB8), pulse)));
        // The gradient's centre sits up and left of the sphere's middle, which gives the
        // highlight.
        Fill(img, box, Circle(c.x, oy, 13.5f),
             RadialGradient(c.x - 4, oy - 5, 17, Mix(Rgba::Hex(0xE8D7FF), Rgba::Hex(0xFFFFFF), pulse),
                            Mix(Rgba::Hex(0x7A3FD0), Rgba::Hex(0xB27BFF), pulse)));
        Stroke(img, box, Circle(c.x, oy, 14.5f), 1.2f, Solid(colours::kInk));
        // A ring of light orbiting the sphere.
        const float turn = pattern == 0 ? 0.0f : phase;
        // Three sparks 120 degrees apart travel an ellipse 20 wide and 6 tall around the sphere.
        for (int k = 0; k < 3; ++k) {
            const float a = turn + static_cast<float>(k) * 2 * kPi / 3;
            const float px = c.x + 20 * std::cos(a);
            const float py = oy + 6 * std::sin(a);
            // sin(a) < 0 puts a spark on the upper, far half of the ellipse. It is hidden only
            // while its x lies within 14 of the centre, inside the sphere's 15 radius.
            if (std::sin(a) < 0 && std::fabs(px - c.x) < 14) {
                continue;  // behind the sphere
            }
            Fill(img, box, Circle(px, py, 2.4f), Solid(Rgba::Hex(0xF4E9FF)));
        }
    });
}

}  // namespace

ArchiveArt OtherArchive() {
    // The pictures keep this push order in the archive.
    ArchiveArt archive{"anm.dxg", {}};
    archive.pictures.push_back(Crystal());
    archive.pictures.push_back(Brazier());
    archive.pictures.push_back(Orb());
    return archive;
}

}  // namespace velkaris::sampledata
