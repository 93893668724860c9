/*
 * Draws the object-ball targets: one animated strip per ball number, plus one strip for a target
 * whose ball has been sunk. Every strip holds kAnimatedPatterns frames of kCellWidth by
 * kTargetHeight pixels. Each frame first draws the shared socket with DrawSocket, which returns
 * the centre of the socket's top, and then places the numbered badge or the golden dome relative
 * to that point. Pattern 0 is drawn still, with a fixed pulse and no motion; later patterns take
 * their phase from AnimationPhase and use its sine for glow, bob and turning. ObjectBallArchive
 * stores the strips in ball order with the filled one last.
 */
#include <cmath>
#include <numbers>

#include "tools/sampledata/Iso.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/PieceArt.h"
#include "tools/sampledata/Shapes3d.h"

namespace velkaris::sampledata {

namespace {

// Height of every target frame in pixels; DrawSocket builds its frame from it.
constexpr int kTargetHeight = 64;

// Weighted brightness with weights summing to 1, so the result stays in the channels' own range;
// Target compares it with 0.55 to choose dark or light digits.
float Luminance(const Rgba& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The socket every Object Ball stands on; returns the centre of its top.
Point DrawSocket(Image& img, Rgba ring, float pulse) {
    const CellFrame frame{static_cast<float>(kTargetHeight)};
    const Point c = frame.Centre();
    // kRx and kRy are the radii of the socket's top ellipse, and kLift is how far that top sits
    // above the frame centre; the plinth is drawn with the same values so the two line up.
    constexpr float kRx = 29, kRy = 13, kLift = 7;
    DrawPlinth(img, c.x, c.y, kRx, kRy, kLift, Rgba::Hex(0x545B78), colours::kInk);
    const float topY = c.y - kLift;
    // Bounding area for every fill and stroke of the socket: the top ellipse plus 2 px, leaving
    // room for the antialiased edge and the 1.2 px outline.
    const Box box{c.x - kRx - 2, topY - kRy - 2, c.x + kRx + 2, topY + kRy + 2};
    Fill(img, box, Ellipse(c.x, topY, kRx, kRy),
         RadialGradient(c.x - 8, topY - 4, kRx * 1.3f, Rgba::Hex(0xB4B9CC), Rgba::Hex(0x6E748F)));
    Stroke(img, box, Ellipse(c.x, topY, kRx, kRy), 1.2f, Solid(colours::kInk));
    // The glowing ring in the ball's colour and the dark hole it surrounds.
    const Rgba bright = Mix(ring, Rgba::Hex(0xFFFFFF), 0.25f + 0.25f * pulse);
    Fill(img, box, Ellipse(c.x, topY, 23, 10.2f), Solid(bright));
    // The hole's radii (18 by 7.8) sit inside the ring's (23 by 10.2), so the ring shows as a band
    // about 5 px wide at the sides. The hole shades from near-black, offset 2 px down, towards the
    // ring colour at 55% to 90% strength as the pulse rises.
    Fill(img, box, Ellipse(c.x, topY, 18, 7.8f),
         RadialGradient(c.x, topY + 2, 18, Rgba::Hex(0x07080F), Mix(Rgba::Hex(0x07080F), ring, 0.55f + 0.35f * pulse)));
    Stroke(img, box, Ellipse(c.x, topY, 23, 10.2f), 1.0f, Solid(Shade(ring, 0.55f)));
    // Returns the raised top centre rather than the frame centre, so callers place things on the
    // socket's surface.
    return {c.x, topY};
}

Picture Target(Fonts& fonts, int piece) {
    // The colour index wraps at 8, so pieces 0 and 8 share a colour; from 8 up the badge is drawn
    // striped.
    const Rgba colour = colours::kBallColours[static_cast<std::size_t>(piece % 8)];
    const bool striped = piece >= 8;
    // The label is piece + 1; labels 10 and up (piece 9 and up) get 11 px digits instead of 13 px.
    const TextMask number = fonts.Render(std::to_string(piece + 1), piece >= 9 ? 11 : 13);
    return PatternStrip("target" + std::to_string(piece + 1), kCellWidth, kTargetHeight, kAnimatedPatterns,
                        [&](Image& img, int pattern) {
                            const float phase = AnimationPhase(pattern);
                            // On pattern 0 the pulse rests at 0.5; on other patterns it swings
                            // over 0..1 with the sine of the phase.
                            const float pulse = pattern == 0 ? 0.5f : 0.5f + 0.5f * std::sin(phase);
                            const Point top = DrawSocket(img, colour, pulse);
                            // A badge with the ball's number hovers over the socket.
                            const float bob = pattern == 0 ? 0.0f : -2.5f * std::sin(phase);
                            const float bx = top.x;
                            const float by = top.y - 19 + bob;
                            const Box box{bx - 14, by - 14, bx + 14, by + 14};
                            // A dark disc 1 px wider than the coloured disc drawn over it leaves a
                            // 1 px outline.
                            Fill(img, box, Circle(bx, by, 11.5f), Solid(colours::kInk));
                            if (striped) {
                                Fill(img, box, Circle(bx, by, 10.5f), Solid(colour));
                                Fill(img, box, Circle(bx, by, 7.5f), Solid(Rgba::Hex(0xF6F2E6)));
                            } else {
                                Fill(img, box, Circle(bx, by, 10.5f),
                                     RadialGradient(bx - 3, by - 4, 14, Mix(colour, Rgba::Hex(0xFFFFFF), 0.35f), colour));
                            }
                            // Striped badges always take dark digits, because the digits sit on
                            // the cream centre; solid badges take them only when the ball colour
                            // is brighter than 0.55.
                            const bool darkText = striped || Luminance(colour) > 0.55f;
                            TextStyle style;
                            style.fill = Solid(darkText ? Rgba::Hex(0x15151C) : Rgba::Hex(0xFFFFFF));
                            DrawTextCentred(img, number, bx, by, style);
                            // A small tick of light below the badge points into the socket.
                            Fill(img, {bx - 4, by + 10, bx + 4, top.y}, Polygon({{bx - 3, by + 11}, {bx + 3, by + 11}, {bx, top.y - 3}}),
                                 Solid(Mix(colour, Rgba::Hex(0xFFFFFF), 0.4f)));
                        });
}

Picture FilledTarget() {
    return PatternStrip("filled", kCellWidth, kTargetHeight, kAnimatedPatterns, [&](Image& img, int pattern) {
        const float phase = AnimationPhase(pattern);
        // The still pattern's pulse is 0.6, slightly brighter than the midpoint the animated
        // frames swing around.
        const float pulse = pattern == 0 ? 0.6f : 0.5f + 0.5f * std::sin(phase);
        const Point top = DrawSocket(img, colours::kGold, pulse);
        // The sunk ball: a golden dome filling the hole.
        const Box box{top.x - 20, top.y - 14, top.x + 20, top.y + 10};
        // The ellipse reaches 14 px below the socket top, but the rounded rectangle stops at 7 px,
        // so the intersection cuts off the dome's lower part at a straight edge inside the hole.
        Fill(img, box, Intersect(Ellipse(top.x, top.y + 1, 17, 13), RoundRect({top.x - 18, top.y - 14, top.x + 18, top.y + 7}, 0.1f)),
             RadialGradient(top.x - 6, top.y - 8, 20, Rgba::Hex(0xFFF4C2), Rgba::Hex(0xC98E1E)));
        Stroke(img, box, Ellipse(top.x, top.y + 1, 17, 13), 1.0f, Solid(Rgba::Hex(0x7A5210)));
        // A turning four-point sparkle above it.
        const float angle = pattern == 0 ? 0.0f : phase / 4;
        const float sx = top.x + 5;
        const float sy = top.y - 20;
        const float len = 7.0f + 2.0f * pulse;
        std::vector<Point> star;
        // Eight vertices 45 degrees apart alternate between long tips (7 to 9 px, growing with the
        // pulse) and 2.2 px inner corners, which gives a four-point star.
        for (int k = 0; k < 8; ++k) {
            const float a = angle + static_cast<float>(k) * std::numbers::pi_v<float> / 4;
            const float r = k % 2 == 0 ? len : 2.2f;
            star.push_back({sx + r * std::cos(a), sy + r * std::sin(a)});
        }
        Fill(img, {sx - 12, sy - 12, sx + 12, sy + 12}, Polygon(star), Solid(Rgba::Hex(0xFFF6C8)));
        Stroke(img, {sx - 12, sy - 12, sx + 12, sy + 12}, Polygon(star), 1.0f, Solid(Rgba::Hex(0xB58320)));
    });
}

}  // namespace

ArchiveArt ObjectBallArchive(Fonts& fonts) {
    ArchiveArt archive{"objectball.dxg", {}};
    for (int piece = 0; piece < kBallCount; ++piece) {
        archive.pictures.push_back(Target(fonts, piece));
    }
    // Appended after all kBallCount numbered targets, so its index comes right after theirs.
    archive.pictures.push_back(FilledTarget());  // index 16: a target whose ball has gone in
    return archive;
}

}  // namespace velkaris::sampledata
